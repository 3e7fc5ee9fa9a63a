/*
 * Registers the menu opener of every sanitary form by calling each file's registration function in
 * turn.
 */
#include "sanitary/openers.h"

void zp::sanitary::registerForms() {
    openers::in_mfaparecemenajera();
    openers::in_mfcalcululpompei();
    openers::in_mfcanalizaremenajera();
    openers::in_mfhidrofor();
    openers::in_mfrezervordeinaltime();
    openers::in_mftronsoanereceinterm();
}
