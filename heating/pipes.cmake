# Pipe group: the pipe sizing rules, the quick pipe list, the balancing check,
# the ring pressure diagram, the fitting choice and the tree and ring networks.
list(APPEND ZP_HEATING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/pipesizing.h ${CMAKE_CURRENT_LIST_DIR}/pipesizing.cpp)
list(APPEND ZP_HEATING_LIBS zp_text zp_table zp_forms zp_core zp_thermal)
list(APPEND ZP_HEATING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mfteavarapid.h ${CMAKE_CURRENT_LIST_DIR}/mfteavarapid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfechilibrare.h ${CMAKE_CURRENT_LIST_DIR}/mfechilibrare.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfgraficainelara.h ${CMAKE_CURRENT_LIST_DIR}/mfgraficainelara.cpp)
list(APPEND ZP_HEATING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/mffiting.h ${CMAKE_CURRENT_LIST_DIR}/mffiting.cpp)
list(APPEND ZP_HEATING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/segmentform.h ${CMAKE_CURRENT_LIST_DIR}/segmentform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfteavaamanuntit.h ${CMAKE_CURRENT_LIST_DIR}/mfteavaamanuntit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mfconducteinel.h ${CMAKE_CURRENT_LIST_DIR}/mfconducteinel.cpp)
