find_package(benchmark QUIET)
if(benchmark_FOUND)
  zp_bench(bench_roomtools SOURCES bench_roomtools.cpp LIBS zp_thermal QT_MAIN)
endif()
