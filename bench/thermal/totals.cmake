find_package(benchmark QUIET)
if(benchmark_FOUND)
  zp_bench(bench_totals SOURCES bench_totals.cpp LIBS zp_thermal Qt6::Test QT_MAIN)
endif()
# The same actions in a fresh process: each for the first time.
zp_bench(totals_once SOURCES totals_once.cpp LIBS zp_thermal Qt6::Test)
