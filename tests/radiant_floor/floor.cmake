zp_test(tst_floorzones SOURCES tst_floorzones.cpp floortest.h LIBS zp_radiant_floor)
zp_test(tst_floorform SOURCES tst_floorform.cpp floortest.h LIBS zp_radiant_floor)
