# Totals group: the compensation addition, the room additions and the heating
# accessories, with the tables of room totals and heating results.
list(APPEND ZP_THERMAL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/compensation.h ${CMAKE_CURRENT_LIST_DIR}/compensation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/additions.h ${CMAKE_CURRENT_LIST_DIR}/additions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accessories.h ${CMAKE_CURRENT_LIST_DIR}/accessories.cpp
  ${CMAKE_CURRENT_LIST_DIR}/totalstables.h ${CMAKE_CURRENT_LIST_DIR}/totalstables.cpp)
list(APPEND ZP_THERMAL_LIBS zp_text zp_table)
list(APPEND ZP_THERMAL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mfadaoscompensare.h ${CMAKE_CURRENT_LIST_DIR}/mfadaoscompensare.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mffinal.h ${CMAKE_CURRENT_LIST_DIR}/mffinal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfaccesorii.h ${CMAKE_CURRENT_LIST_DIR}/mfaccesorii.cpp
  ${CMAKE_CURRENT_LIST_DIR}/totalsui.h)
list(APPEND ZP_THERMAL_LIBS zp_forms zp_core)
