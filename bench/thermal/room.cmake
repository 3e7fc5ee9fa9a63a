find_package(benchmark QUIET)
if(benchmark_FOUND)
  zp_bench(bench_room SOURCES bench_room.cpp LIBS zp_thermal benchmark::benchmark)
endif()
# Pictures of the room form, for looking at by eye.
zp_bench(room_screenshot SOURCES room_screenshot.cpp LIBS zp_thermal)
