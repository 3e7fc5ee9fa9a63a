find_package(benchmark QUIET)
if(benchmark_FOUND)
  zp_bench(bench_floorzones SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_floorzones.cpp LIBS zp_radiant_floor QT_MAIN)
endif()
