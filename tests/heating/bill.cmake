zp_test(tst_heating_bill SOURCES tst_heating_bill.cpp LIBS zp_heating zp_sanitary)
