zp_test(tst_heating_bill SOURCES tst_heating_bill.cpp LIBS zp_heating zp_sanitary)
zp_test(tst_heating_billform SOURCES tst_heating_billform.cpp LIBS zp_heating zp_sanitary zp_coretools)
