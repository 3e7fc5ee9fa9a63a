#pragma once
// Wiring of the tool forms of the main program (register, take-over, design steps, unit
// converter, image centre, access codes, about box) to the main menu.

namespace zp::core {

// Registers the opener of every form of this library (core/menuwiring.h). A program that
// shows these forms calls it from main, before its first window exists.
void registerForms();

// Registers the openers of the design program's main window's own entries: the register
// ("mfinitializare") and the plan editor's tools ("plan.*"), which reach the window through
// mfdesign(). Zantrel_Plenora calls it beside registerForms(); rerovi, which has no such
// window, does not. The window calls it too when it is built, so that it stands on its own.
void registerMainWindowForms();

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
