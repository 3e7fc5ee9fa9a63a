#pragma once
// The start of rerovi up to its start window, shared by the program block and the
// start-up benchmark.

class QWidget;

namespace rerovi {

class Tmfinitializare;

// Marks the process as the reduced edition, seeds the program folder from the installed
// data (never over a file) and registers the installation's table password.
void prepareProgram();

// The splash: borderless 415 x 284, centred, a picture with "Proiectare Bilanturi ",
// "Revurov" and "Zantrel-Proiectare Zavorer".
QWidget *showSplash();

// The start window, the first form (so the program's main window).
Tmfinitializare *createStartWindow();

} // namespace rerovi
