#pragma once
// Starting other programs and handing documents, web addresses, mail and phone
// links to the desktop. Nothing goes through a shell: programs get an argument
// list, so no user text can change what is run.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace zp::desktop {

// Starts the program file `name` of `folder` (matched without regard to case),
// detached, without arguments, with `folder` as its working folder, but only
// when the file exists. Returns false when it is missing or cannot start;
// `error` then says why (empty when the file is simply missing).
bool startProgram(const QString &folder, const QString &name, QString *error = nullptr);

// The result of handing something to a desktop helper program.
struct HandOff {
    bool started = false; // the helper could be run at all
    int exitCode = -1;    // its exit status (0: it took the link)
    QString output;       // what it printed
    bool ok() const { return started && exitCode == 0; }
};
using HandOffDone = std::function<void(const HandOff &)>;

// Hands something to a desktop helper (xdg-open, xdg-email…) run with an
// argument list. The window is never blocked: the helper may keep running in
// the foreground (a mail program opening its compose window), and `done`
// receives its exit status from the event loop once it ends, or at once when
// it cannot be started. Tests replace the runner to see what is handed over.
using HandOffRunner = std::function<void(const QString &program, const QStringList &args, HandOffDone done)>;
void handOff(const QString &program, const QStringList &args, HandOffDone done = {});
void setHandOffRunner(HandOffRunner runner); // an empty runner restores the real one

// Runs a short query helper (xdg-mime…) and waits for its answer, at most
// `timeoutMs`. Not for anything that may open a window.
HandOff runQuery(const QString &program, const QStringList &args, int timeoutMs = 5000);

// Opens a document (a PDF data sheet, a picture) or a web address with the
// desktop's default program, through xdg-open.
void openDocument(const QString &path, HandOffDone done = {});
void openUrl(const QUrl &url, HandOffDone done = {});

} // namespace zp::desktop
