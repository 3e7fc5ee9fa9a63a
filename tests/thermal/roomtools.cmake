zp_test(tst_roomtools SOURCES tst_roomtools.cpp LIBS zp_thermal)
