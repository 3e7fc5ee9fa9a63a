/*
 * Registers the forms of the core, its main window and each installation module, in this order,
 * before main creates the main window.
 */
#include "plenora/programforms.h"

#include "cooling/openers.h"
#include "core/openers.h"
#include "heating/openers.h"
#include "radiant_floor/openers.h"
#include "sanitary/openers.h"
#include "thermal/openers.h"

void zp::plenora::registerProgramForms() {
    zp::core::registerForms();
    zp::core::registerMainWindowForms();
    zp::thermal::registerForms();
    zp::cooling::registerForms();
    zp::heating::registerForms();
    zp::radiant::registerForms();
    zp::sanitary::registerForms();
}
