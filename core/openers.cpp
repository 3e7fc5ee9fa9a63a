/*
 * Registers every tool form's opener by calling each file's registration function in turn.
 */
#include "core/openers.h"

void zp::core::registerForms() {
    openers::in_mfacces();
    openers::in_mfdesenare();
    openers::in_mfdespre();
    openers::in_mffluxdeproiectare();
    openers::in_mfgestiune();
    openers::in_mfpreluarecompleta();
    openers::in_mftransformari();
}
