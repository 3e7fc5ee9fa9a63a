/*
 * Registers the openers of the core forms, then the thermal ones.
 */
#include "rerovi/programforms.h"

#include "core/openers.h"
#include "thermal/openers.h"

void rerovi::registerProgramForms() {
    zp::core::registerForms();
    zp::thermal::registerForms();
}
