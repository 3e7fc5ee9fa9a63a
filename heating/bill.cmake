# Bill group: the bill of materials of a project and its price.
list(APPEND ZP_HEATING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/bill.h ${CMAKE_CURRENT_LIST_DIR}/bill.cpp)
list(APPEND ZP_HEATING_LIBS zp_text zp_table zp_core)
