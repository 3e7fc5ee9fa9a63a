#pragma once
// The project the thermal form tests start from: the client folder "Pop Ion"
// of the main program, empty, chosen in a fresh context.
#include "core/context.h"
#include "platform/desktop/folders.h"

#include <QDir>
#include <QString>

namespace thermaltest {

inline QString projectFolder()
{
    return QDir(zp::desktop::dataRoot()).filePath(QStringLiteral("rerovi/plenora/Pop Ion"));
}

inline void startEmptyProject()
{
    zp::core::resetContext();
    QDir(projectFolder()).removeRecursively();
    QDir().mkpath(projectFolder());
    zp::core::ctx().projectFolder = projectFolder();
}

} // namespace thermaltest
