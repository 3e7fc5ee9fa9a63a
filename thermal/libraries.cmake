# Element libraries group: climate and wind pickers, mounted window/door/
# skylight pickers and libraries, the layer calculator, the wall, floor and
# ceiling libraries, the ceiling composer, the condensation check and the
# surface resistance table.
set(_d ${CMAKE_CURRENT_LIST_DIR})
list(APPEND ZP_THERMAL_SOURCES
  ${_d}/layers.h ${_d}/layers.cpp
  ${_d}/libraryhandover.h ${_d}/librarytables.cpp
  ${_d}/formbits.h ${_d}/surfacetable.h ${_d}/surfacetable.cpp
  ${_d}/materialpanel.h ${_d}/materialpanel.cpp
  ${_d}/mfclima.h ${_d}/mfclima.cpp ${_d}/mfeoliana.h ${_d}/mfeoliana.cpp
  ${_d}/mountedpicker.h ${_d}/mountedpicker.cpp ${_d}/mffereastraexterioara.h ${_d}/mfusaexterioara.h
  ${_d}/mfluminatoare.h
  ${_d}/mfpereteexterior.h ${_d}/mfpereteexterior.cpp ${_d}/formtabelrezist.h ${_d}/formtabelrezist.cpp
  ${_d}/elementlibrary.h ${_d}/elementlibrary.cpp ${_d}/mfperetiexteriori.h ${_d}/mfpardoseli.h ${_d}/mftavane.h
  ${_d}/mftavan.h ${_d}/mftavan.cpp ${_d}/mfrezistentaro.h ${_d}/mfrezistentaro.cpp
  ${_d}/mountedlibrary.h ${_d}/mountedlibrary.cpp ${_d}/mfferestre.h ${_d}/mfusi.h ${_d}/mfluminator.h)
list(APPEND ZP_THERMAL_LIBS zp_text zp_table zp_forms zp_desktop zp_core)
# Their unscoped field enumerators and table names repeat in other library files:
# compiled alone in a unity build.
set_source_files_properties(${_d}/elementlibrary.cpp ${_d}/mountedlibrary.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
