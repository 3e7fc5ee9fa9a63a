# Room form group: building data, the elements of every room and their heat
# loss, and the masivity form.
list(APPEND ZP_THERMAL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/heatloss.h ${CMAKE_CURRENT_LIST_DIR}/heatloss.cpp
  ${CMAKE_CURRENT_LIST_DIR}/masivity.h ${CMAKE_CURRENT_LIST_DIR}/masivity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/roomtables.h
  ${CMAKE_CURRENT_LIST_DIR}/roomrows.h ${CMAKE_CURRENT_LIST_DIR}/roomrows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/roomhandover.h ${CMAKE_CURRENT_LIST_DIR}/roomhandover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfprincipal.h ${CMAKE_CURRENT_LIST_DIR}/mfprincipal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfindicererovi.h ${CMAKE_CURRENT_LIST_DIR}/mfindicererovi.cpp)
list(APPEND ZP_THERMAL_LIBS zp_text zp_table zp_forms zp_desktop zp_core)
