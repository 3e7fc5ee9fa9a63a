find_package(benchmark QUIET)
if(benchmark_FOUND)
  zp_bench(bench_heating_bill SOURCES bench_heating_bill.cpp LIBS zp_heating zp_sanitary QT_MAIN)
endif()
