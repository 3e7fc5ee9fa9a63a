#include "platform/desktop/help.h"

#include "platform/desktop/launch.h"

#include <QDir>

namespace zp::desktop {

bool openHelpPage(Program program, QString *error) {
    const QString folder = programFolder(program);
    const QString name = QString::fromLatin1(kHelpPage);
    if (!fileExists(folder, name)) {
        if (error)
            *error = QStringLiteral("Pagina de ajutor lipseste: ") +
                     QDir::toNativeSeparators(folder + QLatin1Char('/') + name);
        return false;
    }
    openDocument(resolveFile(folder, name));
    return true;
}

} // namespace zp::desktop
