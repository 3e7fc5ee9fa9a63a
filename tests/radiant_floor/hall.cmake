zp_test(tst_hallheat SOURCES tst_hallheat.cpp LIBS zp_radiant_floor)
zp_test(tst_hallform SOURCES tst_hallform.cpp LIBS zp_radiant_floor)
