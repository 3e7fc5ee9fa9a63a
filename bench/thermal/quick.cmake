find_package(benchmark QUIET)
if(benchmark_FOUND)
  zp_bench(bench_quick SOURCES bench_quick.cpp LIBS zp_thermal QT_MAIN)
endif()
# Pictures of the quick-sizing, hot-water and STAS forms and of report pages,
# for looking at by eye (run under xvfb-run with QT_QPA_PLATFORM=xcb).
zp_bench(quick_screenshot SOURCES quick_screenshot.cpp LIBS zp_thermal)
