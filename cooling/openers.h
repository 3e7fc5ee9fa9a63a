#pragma once
// Wiring of the cooling-load form to the main menu.

namespace zp::cooling {

// Registers the opener of every form of this library (core/menuwiring.h). A program that
// shows these forms calls it from main, before its first window exists.
void registerForms();

// One function per source file, each registering the forms defined in that file.
namespace openers {
void in_mfaporturidecaldura();
} // namespace openers

} // namespace zp::cooling
