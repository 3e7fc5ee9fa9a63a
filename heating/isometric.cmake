# Isometric group: the sketch of the tree network and the membership list.
list(APPEND ZP_HEATING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/isometric.h ${CMAKE_CURRENT_LIST_DIR}/isometric.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfschitaizometrica.h ${CMAKE_CURRENT_LIST_DIR}/mfschitaizometrica.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfapartenente.h ${CMAKE_CURRENT_LIST_DIR}/mfapartenente.cpp)
list(APPEND ZP_HEATING_LIBS zp_text zp_table zp_forms zp_report zp_core zp_thermal)
