#pragma once
// The start of Zantrel_Plenora up to the first paint of the main window, shared by the
// program block and the start-up benchmark.

#include <QString>

class Tmfdesign;
class QWidget;

namespace zp::core {

// Seeds the program folder from the installed data (never over a file) and registers the
// vector font RomanC.fnt as CAD font 0. Returns an empty string, or the message that names
// the font file when it cannot be read (the program then does not start).
QString prepareProgram();

// The splash window: borderless 414 x 257, centred, showing splasha.jpg when the program
// folder has it and a plain dark panel with the program's name otherwise.
QWidget *showSplash();

// Creates the main window (the first form, so the application's main form).
Tmfdesign *createMainWindow();

} // namespace zp::core
