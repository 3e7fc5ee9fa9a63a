zp_test(tst_quick_calc SOURCES tst_quick_calc.cpp LIBS zp_thermal)
zp_test(tst_quick_forms SOURCES tst_quick_forms.cpp LIBS zp_thermal)
zp_test(tst_heat_reports SOURCES tst_heat_reports.cpp LIBS zp_thermal)
