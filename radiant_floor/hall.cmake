# Hall group: heat need of a hall for hot air and infrared heaters (the hall
# form, its U-value library and its report) and the infrared heater offer.
list(APPEND ZP_RADIANT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/hallheat.h ${CMAKE_CURRENT_LIST_DIR}/hallheat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/heateroffer.h ${CMAKE_CURRENT_LIST_DIR}/heateroffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raportaercald.h ${CMAKE_CURRENT_LIST_DIR}/raportaercald.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfradaer.h ${CMAKE_CURRENT_LIST_DIR}/mfradaer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfofertaradiatie.h ${CMAKE_CURRENT_LIST_DIR}/mfofertaradiatie.cpp)
list(APPEND ZP_RADIANT_LIBS zp_text zp_table zp_forms zp_report zp_desktop zp_core zp_heating Qt6::Widgets)
