zp_test(tst_hallheat SOURCES tst_hallheat.cpp LIBS zp_radiant_floor)
