# Offers group: the sanitary offer and the direct offer without design, on their shared base.
list(APPEND ZP_HEATING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/offers.h ${CMAKE_CURRENT_LIST_DIR}/offers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/offerform.h ${CMAKE_CURRENT_LIST_DIR}/offerform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfofertaaparece.h ${CMAKE_CURRENT_LIST_DIR}/mfofertaaparece.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfofertadirectafaraproiectare.h ${CMAKE_CURRENT_LIST_DIR}/mfofertadirectafaraproiectare.cpp)
list(APPEND ZP_HEATING_LIBS zp_text zp_table zp_forms zp_desktop zp_core zp_thermal)
