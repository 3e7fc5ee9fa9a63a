# Hall group: heat need of a hall for hot air and infrared heaters, and the
# infrared heater offer's figures.
list(APPEND ZP_RADIANT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/hallheat.h ${CMAKE_CURRENT_LIST_DIR}/hallheat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/heateroffer.h ${CMAKE_CURRENT_LIST_DIR}/heateroffer.cpp)
list(APPEND ZP_RADIANT_LIBS zp_text)
