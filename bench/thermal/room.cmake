find_package(benchmark QUIET)
if(benchmark_FOUND)
  zp_bench(bench_room SOURCES bench_room.cpp LIBS zp_thermal benchmark::benchmark)
endif()
