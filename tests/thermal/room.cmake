zp_test(tst_heatloss SOURCES tst_heatloss.cpp LIBS zp_thermal)
