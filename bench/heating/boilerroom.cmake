find_package(benchmark QUIET)
if(benchmark_FOUND)
  zp_bench(bench_heating_boilerroom SOURCES bench_heating_boilerroom.cpp LIBS zp_heating QT_MAIN)
endif()
