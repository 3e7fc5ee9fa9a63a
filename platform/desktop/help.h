#pragma once
// The help page of a program: a short Romanian HTML page in its program folder,
// handed to the desktop's browser.

#include "platform/desktop/folders.h"

#include <QString>

namespace zp::desktop {

// File name of the help page in every program folder.
inline constexpr const char *kHelpPage = "ajutor.html";

// Opens the help page of the program. False when the page is missing, with the
// message to show in `error`.
bool openHelpPage(Program program, QString *error = nullptr);

} // namespace zp::desktop
