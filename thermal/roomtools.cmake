# Room-tools group: room multiplication, the calculation data view, element
# tables from another client, the element-list reports and blank data forms,
# and the heat-cost allocation coefficients.
list(APPEND ZP_THERMAL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/multiplication.h ${CMAKE_CURRENT_LIST_DIR}/multiplication.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kacoefficients.h ${CMAKE_CURRENT_LIST_DIR}/kacoefficients.cpp
  ${CMAKE_CURRENT_LIST_DIR}/projectreports.h ${CMAKE_CURRENT_LIST_DIR}/projectreports.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfmultiplicare.h ${CMAKE_CURRENT_LIST_DIR}/mfmultiplicare.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfcoeficientdecorectie.h ${CMAKE_CURRENT_LIST_DIR}/mfcoeficientdecorectie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/datasheet.h ${CMAKE_CURRENT_LIST_DIR}/datasheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfdate.h ${CMAKE_CURRENT_LIST_DIR}/mfdate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/librarycopy.h ${CMAKE_CURRENT_LIST_DIR}/librarycopy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfpreluaredate.h ${CMAKE_CURRENT_LIST_DIR}/mfpreluaredate.cpp)
list(APPEND ZP_THERMAL_LIBS zp_text zp_table zp_forms zp_report zp_desktop zp_core)
# Its navigator buttons and hints repeat those of mfacmpersoane.cpp: compiled
# alone in a unity build.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/mfdate.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
