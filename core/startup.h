#pragma once
// The start of Zantrel_Plenora up to the first paint of the main window, shared by the
// program block and the start-up benchmark.

#include <QString>

#include <thread>

class Tmfdesign;
class QWidget;

namespace zp::core {

// Reads the system's font configuration on a worker thread, started before the
// application connects to the display: that first reading goes through the configuration
// and cache of every installed font, and the splash's text would otherwise wait for it.
// The thread is joined when the returned object goes; an empty one where there is no
// font configuration library.
std::jthread warmFontConfiguration();

// Loads the picture format plug-ins on a worker thread while the splash is drawn: the
// main window's first tool bar asks for them (for its extension button's icon) and would
// otherwise wait for every plug-in and its library to load. Call once the application
// exists; the thread is joined when the returned object goes.
std::jthread preloadPictureFormats();

// Seeds the program folder from the installed data (never over a file) and registers the
// vector font RomanC.fnt as CAD font 0. Returns an empty string, or the message that names
// the font file when it cannot be read (the program then does not start).
QString prepareProgram();

// Shows a splash window drawn at once, before the event loop runs. Showing a splash
// window already handles its expose and draws it; a second drawing would first wait for
// the display to finish reading the first, so it is asked for only when the display had
// not exposed the window yet.
void showDrawnOnce(QWidget *splash);

// Hides the splash at once and deletes it once `window` has been drawn for the first time:
// destroying the splash's window and picture memory waits on the display, and the designer
// is waiting for the main window's first drawing.
void retireSplash(QWidget *splash, QWidget *window);

// The splash window: borderless 414 x 257, centred, showing splasha.jpg when the program
// folder has it and a plain dark panel with the program's name otherwise.
QWidget *showSplash();

// Creates the main window (the first form, so the application's main form).
Tmfdesign *createMainWindow();

} // namespace zp::core
