find_package(benchmark QUIET)
if(benchmark_FOUND)
  zp_bench(bench_libraries QT_MAIN SOURCES bench_libraries.cpp LIBS zp_thermal)
endif()
