# Floor group: zoning of a room, zone design by pipe, covering and spacing, the
# nomogram, the zone file and its table report.
list(APPEND ZP_RADIANT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/floorzones.h ${CMAKE_CURRENT_LIST_DIR}/floorzones.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nomogram.h ${CMAKE_CURRENT_LIST_DIR}/nomogram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raporttabel.h ${CMAKE_CURRENT_LIST_DIR}/raporttabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfcalculpardoseli.h ${CMAKE_CURRENT_LIST_DIR}/mfcalculpardoseli.cpp)
list(APPEND ZP_RADIANT_LIBS zp_core zp_thermal zp_forms zp_report zp_table zp_text zp_desktop Qt6::Widgets)
