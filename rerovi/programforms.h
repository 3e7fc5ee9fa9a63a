#pragma once
// The forms of rerovi: its own start window and register, and the quick-sizing, hot-water,
// accessories and unit-converter forms it shares with the main program, which reach each
// other through their openers.

namespace rerovi {

// Registers the openers of the shared forms. Called by main before the start window exists.
void registerProgramForms();

} // namespace rerovi
