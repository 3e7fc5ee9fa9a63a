/*
 * Starts installed program files detached, and hands paths, addresses and queries to desktop
 * helpers found on PATH. handOff goes through a replaceable runner kept in a function-local
 * static. When no runner is set, realHandOff runs the helper without blocking and reports exactly
 * one outcome from the event loop. runQuery is the blocking counterpart, and openDocument and
 * openUrl are handOff calls to xdg-open.
 */
#include "platform/desktop/launch.h"
#include "platform/desktop/folders.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace zp::desktop {

bool startProgram(const QString &folder, const QString &name, QString *error)
{
    // Cleared first, so a missing file returns false with an empty error, which callers can tell
    // apart from a failed start.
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
    // The working folder is taken from the resolved path, so it carries the file's real letter
    // case.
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

void realHandOff(const QString &program, const QStringList &args, HandOffDone done)
{
    // findExecutable searches PATH; a helper that is not found reports a default HandOff (started
    // false) at once, inside this call.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        if (done)
            done(HandOff{});
        return;
    }
    auto *process = new QProcess;
    process->setProgram(path);
    process->setArguments(args);
    // Merged channels let readAll in the finished handler collect standard output and standard
    // error together.
    process->setProcessChannelMode(QProcess::MergedChannels);
    // Exactly one outcome: a start failure, or the exit status.
    auto reported = std::make_shared<bool>(false);
    // The process is deleted through deleteLater, and the connections made with it as context go
    // away with it.
    auto report = [process, reported, done](const HandOff &outcome) {
        if (*reported)
            return;
        *reported = true;
        process->deleteLater();
        if (done)
            done(outcome);
    };
    // Only a failure to start is reported here; any other error is left to the finished handler.
    QObject::connect(process, &QProcess::errorOccurred, process, [report](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            report(HandOff{});
    });
    QObject::connect(process, &QProcess::finished, process,
                     [report, process](int exitCode, QProcess::ExitStatus status) {
                         report(HandOff{true, status == QProcess::NormalExit ? exitCode : -1,
                                        QString::fromLocal8Bit(process->readAll()).trimmed()});
                     });
    process->start();
}
} // namespace

void handOff(const QString &program, const QStringList &args, HandOffDone done)
{
    if (runnerSlot())
        runnerSlot()(program, args, std::move(done));
    else
        realHandOff(program, args, std::move(done));
}

void setHandOffRunner(HandOffRunner runner)
{
    runnerSlot() = std::move(runner);
}

HandOff runQuery(const QString &program, const QStringList &args, int timeoutMs)
{
    HandOff r;
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return r;
    QProcess p;
    p.start(path, args);
    if (!p.waitForStarted(timeoutMs))
        return r;
    r.started = true;
    // Each wait has its own timeout, so the call may block for about twice timeoutMs plus a second
    // after the kill. A helper that times out returns started with exit code -1.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    return r;
}

void openDocument(const QString &path, HandOffDone done)
{
    // Made absolute so the helper gets the same file whatever its own working folder is.
    handOff(QStringLiteral("xdg-open"), {QFileInfo(path).absoluteFilePath()}, std::move(done));
}

void openUrl(const QUrl &url, HandOffDone done)
{
    handOff(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)}, std::move(done));
}

} // namespace zp::desktop
