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
    QString errorText;    // what it printed on failure, or why it did not run
    bool ok() const { return started && exitCode == 0; }
};

// Runs a helper (xdg-open, xdg-email, xdg-mime…) with an argument list and
// waits for its exit status. Tests replace the runner to see what is handed over.
using HandOffRunner = std::function<HandOff(const QString &program, const QStringList &args)>;
HandOff runHandOff(const QString &program, const QStringList &args);
void setHandOffRunner(HandOffRunner runner); // an empty runner restores the real one

// Opens a document (a PDF data sheet, a picture) or a web address with the
// desktop's default program, through xdg-open.
HandOff openDocument(const QString &path);
HandOff openUrl(const QUrl &url);

} // namespace zp::desktop
