zp_test(tst_heatloss SOURCES tst_heatloss.cpp LIBS zp_thermal)
zp_test(tst_mfprincipal SOURCES tst_mfprincipal.cpp LIBS zp_thermal zp_coretools)
zp_test(tst_roomform_safety SOURCES tst_roomform_safety.cpp LIBS zp_thermal)
zp_test(tst_roomrows SOURCES tst_roomrows.cpp LIBS zp_thermal)
