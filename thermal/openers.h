#pragma once
// Wiring of the thermal-balance forms and reports to the main menu.

namespace zp::thermal {

// Registers the opener of every form of this library (core/menuwiring.h). A program that
// shows these forms calls it from main, before its first window exists.
void registerForms();

// One function per source file, each registering the forms defined in that file.
namespace openers {
void in_elementlibrary();
void in_mfaccesorii();
void in_mfacm();
void in_mfacmpersoane();
void in_mfadaoscompensare();
void in_mfclima();
void in_mfcoeficientdecorectie();
void in_mfconsum();
void in_mfdate();
void in_mfeoliana();
void in_mffinal();
void in_mfmultiplicare();
void in_mfpereteexterior();
void in_mfpreluaredate();
void in_mfprincipal();
void in_mfrapid();
void in_mountedlibrary();
void in_mountedpicker();
void in_projectreports();
void in_raportstas();
} // namespace openers

} // namespace zp::thermal
