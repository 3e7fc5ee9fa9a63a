# Bill group: the bill of materials of a project, its price, its form and reports.
list(APPEND ZP_HEATING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/bill.h ${CMAKE_CURRENT_LIST_DIR}/bill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raportnecesar.h ${CMAKE_CURRENT_LIST_DIR}/raportnecesar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfnecesar.h ${CMAKE_CURRENT_LIST_DIR}/mfnecesar.cpp)
list(APPEND ZP_HEATING_LIBS zp_text zp_table zp_forms zp_report zp_core zp_thermal)
