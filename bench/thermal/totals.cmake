find_package(benchmark QUIET)
if(benchmark_FOUND)
  zp_bench(bench_totals SOURCES bench_totals.cpp LIBS zp_thermal QT_MAIN)
endif()
