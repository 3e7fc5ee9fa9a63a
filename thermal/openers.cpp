/*
 * registerForms calls the registration function of each source file once, one after another, so
 * every form and report of this library gets its menu opener; the header requires the call from
 * main before the first window exists.
 */
#include "thermal/openers.h"

void zp::thermal::registerForms() {
    openers::in_elementlibrary();
    openers::in_mfaccesorii();
    openers::in_mfacm();
    openers::in_mfacmpersoane();
    openers::in_mfadaoscompensare();
    openers::in_mfclima();
    openers::in_mfcoeficientdecorectie();
    openers::in_mfconsum();
    openers::in_mfdate();
    openers::in_mfeoliana();
    openers::in_mffinal();
    openers::in_mfmultiplicare();
    openers::in_mfpereteexterior();
    openers::in_mfpreluaredate();
    openers::in_mfprincipal();
    openers::in_mfrapid();
    openers::in_mountedlibrary();
    openers::in_mountedpicker();
    openers::in_projectreports();
    openers::in_raportstas();
}
