zp_test(tst_heating_tables SOURCES tst_heating_tables.cpp LIBS zp_heating)
zp_test(tst_heating_radiators SOURCES tst_heating_radiators.cpp LIBS zp_heating)
