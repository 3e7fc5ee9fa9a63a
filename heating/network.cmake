# Network group: the project's heating tables, the network design hub and the
# radiator choice per room.
list(APPEND ZP_HEATING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/heatingproject.h ${CMAKE_CURRENT_LIST_DIR}/heatingproject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/networktables.h ${CMAKE_CURRENT_LIST_DIR}/networktables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tablegrid.h ${CMAKE_CURRENT_LIST_DIR}/tablegrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radiatorchoice.h ${CMAKE_CURRENT_LIST_DIR}/radiatorchoice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfproiectare.h ${CMAKE_CURRENT_LIST_DIR}/mfproiectare.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfalegerecamere.h ${CMAKE_CURRENT_LIST_DIR}/mfalegerecamere.cpp)
list(APPEND ZP_HEATING_LIBS zp_text zp_table zp_forms zp_desktop zp_core zp_thermal)
