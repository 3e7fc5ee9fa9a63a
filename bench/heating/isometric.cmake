find_package(benchmark QUIET)
if(benchmark_FOUND)
  zp_bench(bench_heating_isometric SOURCES bench_heating_isometric.cpp LIBS zp_heating QT_MAIN)
endif()
