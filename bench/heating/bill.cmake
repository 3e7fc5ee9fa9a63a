find_package(benchmark QUIET)
if(benchmark_FOUND)
  zp_bench(bench_heating_bill SOURCES bench_heating_bill.cpp LIBS zp_heating zp_sanitary QT_MAIN)
endif()
# The bill's two files under kill -9: mixed pairs and temporaries left.
zp_bench(bill_kills SOURCES bill_kills.cpp LIBS zp_heating zp_sanitary)
