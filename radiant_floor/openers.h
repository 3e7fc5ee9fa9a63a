#pragma once
// Wiring of the hall-heating and floor-heating forms to the main menu.

namespace zp::radiant {

// Registers the opener of every form of this library (core/menuwiring.h). A program that
// shows these forms calls it from main, before its first window exists.
void registerForms();

// One function per source file, each registering the forms defined in that file.
namespace openers {
void in_mfcalculpardoseli();
void in_mfofertaradiatie();
void in_mfradaer();
} // namespace openers

} // namespace zp::radiant
