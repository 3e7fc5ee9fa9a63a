zp_test(tst_totals_calc SOURCES tst_totals_calc.cpp LIBS zp_thermal)
