/*
 * Calls the thirteen per-file registering functions one after another, so one call from main
 * registers the openers of every form file of this library.
 */
#include "heating/openers.h"

void zp::heating::registerForms() {
    openers::in_boilerroom();
    openers::in_catalogueforms();
    openers::in_mfapartenente();
    openers::in_mfconducteinel();
    openers::in_mfexpansiune();
    openers::in_mfnecesar();
    openers::in_mfofertaaparece();
    openers::in_mfofertadirectafaraproiectare();
    openers::in_mfpompe();
    openers::in_mfproiectare();
    openers::in_mfschitaizometrica();
    openers::in_mfteavaamanuntit();
    openers::in_mfteavarapid();
}
