find_package(benchmark QUIET)
if(benchmark_FOUND)
  zp_bench(bench_libraries QT_MAIN SOURCES bench_libraries.cpp LIBS zp_thermal)
endif()
# The same pickers in a fresh process: each action for the first time.
zp_bench(libraries_once SOURCES libraries_once.cpp LIBS zp_thermal)
