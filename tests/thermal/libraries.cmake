zp_test(tst_layers SOURCES tst_layers.cpp LIBS zp_thermal)
zp_test(tst_libraries SOURCES tst_libraries.cpp LIBS zp_thermal)
