/*
 * Registers each form's opener by calling the three per-file functions in turn.
 */
#include "radiant_floor/openers.h"

void zp::radiant::registerForms() {
    openers::in_mfcalculpardoseli();
    openers::in_mfofertaradiatie();
    openers::in_mfradaer();
}
