#pragma once
// Wiring of the cold-water and sewage forms to the main menu.

namespace zp::sanitary {

// Registers the opener of every form of this library (core/menuwiring.h). A program that
// shows these forms calls it from main, before its first window exists.
void registerForms();

// One function per source file, each registering the forms defined in that file.
namespace openers {
void in_mfaparecemenajera();
void in_mfcalcululpompei();
void in_mfcanalizaremenajera();
void in_mfhidrofor();
void in_mfrezervordeinaltime();
void in_mftronsoanereceinterm();
} // namespace openers

} // namespace zp::sanitary
