#pragma once
// The help page of a program: a short Romanian HTML page in its program folder,
// handed to the desktop's browser.

#include "platform/desktop/folders.h"

#include <QString>
#include <functional>

namespace zp::desktop {

// File name of the help page in every program folder.
inline constexpr const char *kHelpPage = "ajutor.html";

// What the designer is told when there is no help to show: the page is missing,
// or the desktop has no program that shows it.
inline constexpr const char *kHelpNotInstalled = "Fisierul de ajutor nu este instalat pe acest calculator.";

// Opens the help page of the program. When the page is missing, `notShown`
// runs at once with kHelpNotInstalled; when the desktop's browser cannot be
// run or refuses the page, it runs with the same text once the desktop
// helper has answered (from the event loop).
void openHelpPage(Program program, std::function<void(const QString &message)> notShown);

} // namespace zp::desktop
