# Quick-sizing group: the quick sizing by volume, domestic hot water, the
# report menu's reports of the heat balance and the STAS 1907 table.
list(APPEND ZP_THERMAL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/quicksizing.h ${CMAKE_CURRENT_LIST_DIR}/quicksizing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hotwater.h ${CMAKE_CURRENT_LIST_DIR}/hotwater.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stas1907.h ${CMAKE_CURRENT_LIST_DIR}/stas1907.cpp
  ${CMAKE_CURRENT_LIST_DIR}/heatreports.h ${CMAKE_CURRENT_LIST_DIR}/heatreports.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfrapid.h ${CMAKE_CURRENT_LIST_DIR}/mfrapid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfacm.h ${CMAKE_CURRENT_LIST_DIR}/mfacm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfacmpersoane.h ${CMAKE_CURRENT_LIST_DIR}/mfacmpersoane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfconsum.h ${CMAKE_CURRENT_LIST_DIR}/mfconsum.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raportstas.h ${CMAKE_CURRENT_LIST_DIR}/raportstas.cpp)
list(APPEND ZP_THERMAL_LIBS zp_text zp_table zp_forms zp_report zp_desktop zp_core)
