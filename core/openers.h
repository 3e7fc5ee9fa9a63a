#pragma once
// Wiring of the tool forms of the main program (register, take-over, design steps, unit
// converter, image centre, access codes, about box) to the main menu.

namespace zp::core {

// Registers the opener of every form of this library (core/menuwiring.h). A program that
// shows these forms calls it from main, before its first window exists.
void registerForms();

// One function per source file, each registering the forms defined in that file.
namespace openers {
void in_mfacces();
void in_mfdesenare();
void in_mfdespre();
void in_mffluxdeproiectare();
void in_mfgestiune();
void in_mfpreluarecompleta();
void in_mftransformari();
} // namespace openers

} // namespace zp::core
