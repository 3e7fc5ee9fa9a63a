zp_test(tst_totals_calc SOURCES tst_totals_calc.cpp LIBS zp_thermal)
zp_test(tst_totals_forms SOURCES tst_totals_forms.cpp LIBS zp_thermal)
