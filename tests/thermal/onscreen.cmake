zp_test(tst_onscreen SOURCES tst_onscreen.cpp LIBS zp_thermal)
