#pragma once
// The forms of Zantrel_Plenora: every subsystem library of the program registers the openers
// of its forms here, so that each menu entry and quick-access button reaches its form.

namespace zp::plenora {

// Registers the openers of every form of the program. Called by main before the main window
// exists (the window enables the entries whose target has an opener).
void registerProgramForms();

} // namespace zp::plenora
