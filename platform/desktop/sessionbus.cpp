#include "platform/desktop/sessionbus.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace zp::desktop {

namespace {
constexpr char kBusAddress[] = "DBUS_SESSION_BUS_ADDRESS";
} // namespace

bool skipFutileSessionBusLaunch() {
    if (!qEnvironmentVariableIsEmpty(kBusAddress))
        return false;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return false;
    // The library looks for its launcher in its own folder first, then along the path.
    if (QFileInfo::exists(QStringLiteral("/usr/bin/dbus-launch")) ||
        !QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
        return false;
    return qputenv(kBusAddress, "disabled:");
}

void restoreSessionBusAddress(bool skipped) {
    if (skipped)
        qunsetenv(kBusAddress);
}

} // namespace zp::desktop
