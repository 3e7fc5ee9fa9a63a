# Shared helpers of the build.

# One precompiled header for every target: the Qt headers all of them use.
# Every target gets the same Qt module macros, so the header stays valid for all.
add_compile_definitions(QT_CORE_LIB QT_GUI_LIB QT_WIDGETS_LIB)
add_library(zp_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_link_libraries(zp_pch PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
set(ZP_PCH_HEADERS
  <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QHash> <QtCore/QMap>
  <QtCore/QVariant> <QtCore/QObject> <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo>
  <QtCore/QDate> <QtCore/QDebug> <QtGui/QPainter> <QtWidgets/QWidget> <QtWidgets/QDialog>
  <string> <vector> <memory> <functional> <optional>)
target_precompile_headers(zp_pch PRIVATE ${ZP_PCH_HEADERS})

function(zp_use_pch target)
  target_precompile_headers(${target} REUSE_FROM zp_pch)
endfunction()

# The tests' precompiled header: the same headers, QTest and the widgets the tests
# drive, which every test would otherwise read again (about a second each).
# Qt's test target gives each test the paths of its own folders as macros that
# qtest.h tests, which would make one header invalid for all but one test; the
# tests find their files through ZP_TEST_FIXTURES, not QFINDTESTDATA, so the
# macros are left out.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
add_library(zp_pch_test STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_link_libraries(zp_pch_test PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Test)
target_compile_options(zp_pch_test PRIVATE $<$<CONFIG:Release>:-O1>)
target_precompile_headers(zp_pch_test PRIVATE ${ZP_PCH_HEADERS}
  <QtTest/QTest> <QtTest/QSignalSpy> <QtCore/QTemporaryDir> <QtCore/QTimer>
  <QtWidgets/QApplication> <QtWidgets/QLineEdit> <QtWidgets/QPushButton> <QtWidgets/QLabel>
  <QtWidgets/QComboBox> <QtWidgets/QCheckBox> <QtWidgets/QToolButton> <QtWidgets/QMenu>
  <QtWidgets/QMessageBox> <QtWidgets/QTableView>)

# A test's or a benchmark's classes with signals live in its own sources (with
# `#include "x.moc"`), so the moc file CMake compiles beside them is nearly
# empty: loading the large precompiled header would be most of its cost.
function(zp_moc_without_pch target)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# In a unity build the sources of a batch share one translation unit, so a
# file that pulls a platform layer's names into the global namespace
# (`using namespace zp::report;`, `zp::cad`) would make their names (ElementKind,
# Layer, ...) ambiguous in the files after it: such a file compiles alone.
function(zp_unity_exclusions)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  foreach(src IN LISTS ARGN)
    get_filename_component(path ${src} ABSOLUTE)
    if(path MATCHES "\\.cpp$" AND EXISTS ${path})
      file(STRINGS ${path} spill REGEX "^using namespace zp::(report|cad)( |;)" LIMIT_COUNT 1)
      if(spill)
        set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endif()
  endforeach()
endfunction()

# A library of the suite: zp_library(name SOURCES ... LIBS ...)
function(zp_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  zp_unity_exclusions(${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  zp_use_pch(${name})
endfunction()

# A QtTest executable registered with CTest, run headless.
# zp_test(name SOURCES ... LIBS ... [XCB])
function(zp_test name)
  cmake_parse_arguments(A "XCB" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE Qt6::Test ${A_LIBS})
  target_compile_definitions(${name} PRIVATE
    ZP_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
    ZP_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZP_DATA_OUT="${ZP_DATA_OUT}")
  target_precompile_headers(${name} REUSE_FROM zp_pch_test)
  zp_moc_without_pch(${name})
  # A test's own code is compiled with light optimisation: it runs once per build and
  # spends its time in the libraries (optimised as shipped), while -O2 made up a
  # fifth of compiling it. The tests' precompiled header is built the same way.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O1>)
  # Every test runs on a data root seeded from the installed data (catalogues, templates):
  # building a test builds that data too, so one test can be built and run alone.
  if(TARGET zp_data)
    add_dependencies(${name} zp_data)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(A_XCB)
    set(platform xcb)
  else()
    set(platform offscreen)
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};ZANTREL_ROOT=${CMAKE_BINARY_DIR}/testroot/${name};LC_ALL=C.UTF-8"
    TIMEOUT 600)
endfunction()

# A benchmark target: built, never run as a test.
# zp_bench(name SOURCES ... LIBS ... [QT_MAIN]); QT_MAIN runs Google Benchmark
# inside a QApplication (bench/qt_bench_main.cpp) instead of a main of its own.
function(zp_bench name)
  cmake_parse_arguments(A "QT_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  if(A_QT_MAIN)
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/bench/qt_bench_main.cpp)
    target_link_libraries(${name} PRIVATE benchmark::benchmark Qt6::Widgets)
  endif()
  zp_use_pch(${name})
  zp_moc_without_pch(${name})
endfunction()

# A fuzz target's entry point run as a test by a plain driver (default
# compiler, no libFuzzer): its corpus, then a fixed set of mutations.
# zp_fuzz_smoke(name ENTRY file.cpp CORPUS folder [MUTATIONS n] LIBS ...)
function(zp_fuzz_smoke name)
  cmake_parse_arguments(A "" "ENTRY;CORPUS;MUTATIONS" "LIBS" ${ARGN})
  if(NOT A_MUTATIONS)
    set(A_MUTATIONS 3000)
  endif()
  add_executable(${name} ${CMAKE_SOURCE_DIR}/tests/fuzzsmoke/fuzz_smoke_main.cpp ${A_ENTRY})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  add_test(NAME ${name} COMMAND ${name} ${A_CORPUS} ${A_MUTATIONS})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
endfunction()

# moc through a wrapper that drops the compiler's own include folders from its
# command line: the project's and Qt's headers are all moc needs, and the C++
# library's headers were most of every moc run (2.6 s against 0.3 s for a test).
option(ZP_MOC_WRAPPER "Run moc without the compiler's own include folders" ON)
function(zp_moc_without_system_headers dir)
  if(NOT ZP_MOC_WRAPPER)
    return()
  endif()
  get_target_property(real Qt6::moc IMPORTED_LOCATION)
  if(NOT real)
    get_target_property(real Qt6::moc IMPORTED_LOCATION_RELEASE)
  endif()
  set(ZP_MOC_REAL ${real})
  list(JOIN CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES " " ZP_MOC_SKIP_DIRS)
  set(wrapper ${CMAKE_BINARY_DIR}/moc_wrapper.sh)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc_wrapper.sh.in ${wrapper}
    @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  zp_set_moc_in(${dir} ${wrapper})
endfunction()

function(zp_set_moc_in dir wrapper)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(automoc ${t} AUTOMOC)
    if(automoc)
      set_target_properties(${t} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    zp_set_moc_in(${sub} ${wrapper})
  endforeach()
endfunction()
