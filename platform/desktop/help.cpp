/*
 * Opens a program's help page with the desktop's default program, reporting kHelpNotInstalled
 * through the callback when it cannot be shown.
 */
#include "platform/desktop/help.h"

#include "platform/desktop/launch.h"

namespace zp::desktop {

void openHelpPage(Program program, std::function<void(const QString &message)> notShown) {
    const QString folder = programFolder(program);
    const QString name = QString::fromLatin1(kHelpPage);
    const QString message = QString::fromLatin1(kHelpNotInstalled);
    if (!fileExists(folder, name)) {
        if (notShown)
            notShown(message);
        return;
    }
    // The existing file's own letter case is used; a helper that cannot run or refuses the page
    // gets the same message.
    openDocument(resolveFile(folder, name), [notShown, message](const HandOff &h) {
        if (!h.ok() && notShown)
            notShown(message);
    });
}

} // namespace zp::desktop
