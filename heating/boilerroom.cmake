# Boiler-room group: the product catalogues and their maintenance forms, the
# boiler-room hub and the equipment choice forms (heat sources, pumps, vessel).
list(APPEND ZP_HEATING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/equipment.h ${CMAKE_CURRENT_LIST_DIR}/equipment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/boilerroom.h ${CMAKE_CURRENT_LIST_DIR}/boilerroom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pumpchoice.h ${CMAKE_CURRENT_LIST_DIR}/pumpchoice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfpompe.h ${CMAKE_CURRENT_LIST_DIR}/mfpompe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfexpansiune.h ${CMAKE_CURRENT_LIST_DIR}/mfexpansiune.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogueforms.h ${CMAKE_CURRENT_LIST_DIR}/catalogueforms.cpp)
list(APPEND ZP_HEATING_LIBS zp_text zp_table zp_forms zp_desktop zp_core zp_thermal)
