/*
 * Registers the cooling-load form's menu opener through its file's registration function.
 */
#include "cooling/openers.h"

void zp::cooling::registerForms() {
    openers::in_mfaporturidecaldura();
}
