#pragma once
// Wiring of the heating-installation forms (radiators, pipe networks, boiler room, catalogues,
// bill of materials, offers) to the main menu.

namespace zp::heating {

// Registers the opener of every form of this library (core/menuwiring.h). A program that
// shows these forms calls it from main, before its first window exists.
void registerForms();

// One function per source file, each registering the forms defined in that file.
namespace openers {
void in_boilerroom();
void in_catalogueforms();
void in_mfapartenente();
void in_mfconducteinel();
void in_mfexpansiune();
void in_mfnecesar();
void in_mfofertaaparece();
void in_mfofertadirectafaraproiectare();
void in_mfpompe();
void in_mfproiectare();
void in_mfschitaizometrica();
void in_mfteavaamanuntit();
void in_mfteavarapid();
} // namespace openers

} // namespace zp::heating
