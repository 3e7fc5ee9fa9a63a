#include "platform/desktop/launch.h"
#include "platform/desktop/folders.h"

#include <QFileInfo>
#include <QProcess>

namespace zp::desktop {

bool startProgram(const QString &folder, const QString &name, QString *error)
{
    if (error)
        error->clear();
    const QString path = resolveFile(folder, name);
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return false;
    if (!info.isExecutable()) {
        if (error)
            *error = QStringLiteral("Programul %1 nu poate fi pornit").arg(name);
        return false;
    }
    qint64 pid = 0;
    const bool ok = QProcess::startDetached(info.absoluteFilePath(), {}, QFileInfo(path).absolutePath(), &pid);
    if (!ok && error)
        *error = QStringLiteral("Programul %1 nu poate fi pornit").arg(name);
    return ok;
}

namespace {
HandOffRunner &runnerSlot()
{
    static HandOffRunner runner;
    return runner;
}

HandOff realRun(const QString &program, const QStringList &args)
{
    HandOff r;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000)) {
        r.errorText = p.errorString();
        return r;
    }
    r.started = true;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(1000);
        r.errorText = QStringLiteral("timeout");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (r.exitCode != 0)
        r.errorText = QString::fromLocal8Bit(p.readAll()).trimmed();
    return r;
}
} // namespace

HandOff runHandOff(const QString &program, const QStringList &args)
{
    if (runnerSlot())
        return runnerSlot()(program, args);
    return realRun(program, args);
}

void setHandOffRunner(HandOffRunner runner)
{
    runnerSlot() = std::move(runner);
}

HandOff openDocument(const QString &path)
{
    return runHandOff(QStringLiteral("xdg-open"), {QFileInfo(path).absoluteFilePath()});
}

HandOff openUrl(const QUrl &url)
{
    return runHandOff(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

} // namespace zp::desktop
