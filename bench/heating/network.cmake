find_package(benchmark QUIET)
if(benchmark_FOUND)
  zp_bench(bench_heating_network SOURCES bench_heating_network.cpp LIBS zp_heating QT_MAIN)
endif()
