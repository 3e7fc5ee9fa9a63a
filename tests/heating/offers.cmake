zp_test(tst_heating_offers SOURCES tst_heating_offers.cpp LIBS zp_heating)
