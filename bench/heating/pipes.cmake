find_package(benchmark QUIET)
if(benchmark_FOUND)
  zp_bench(bench_heating_pipes SOURCES bench_heating_pipes.cpp LIBS zp_heating QT_MAIN)
endif()
