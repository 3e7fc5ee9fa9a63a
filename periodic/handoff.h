// Reminder e-mail and phone call handed to the desktop's own programs:
// the mailto: and tel: links, the checks made before anything is handed over,
// and the launcher that starts the desktop's handler and reports its outcome.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace periodic {

// The reminder of a work: subject and text as the mail client receives them.
QString reminderSubject();
QString reminderText(const QString& work, const QString& doneOn);

// An e-mail address fit for one recipient: local@domain, printable ASCII,
// no blanks, no separators of several recipients or of a link.
bool isValidEmailAddress(const QString& address);

// The mailto: link of one recipient with subject and text; every part is
// percent-encoded (a plus sign as %2B, line ends as %0D%0A).
QUrl mailtoUrl(const QString& address, const QString& subject, const QString& body);

// The number to dial out of a phone field: digits, '*', '#' and one leading
// '+'; blanks, dots, hyphens, slashes and brackets between digits are dropped.
// Nothing when the text holds anything else or no digit at all.
std::optional<QString> dialableNumber(const QString& phone);

// The tel: link of a dialable number ('#' written as %23).
QUrl telUrl(const QString& dialable);

// What became of a hand-off. `code` is the handler's exit status, or -1 when
// no handler could be started.
struct LaunchOutcome {
    bool ok = false;
    int code = 0;
    QString detail; // why it failed, in the user's words
};
using LaunchDone = std::function<void(const LaunchOutcome&)>;

// Hands `url` to the desktop and calls `done` once the outcome is known
// (possibly later, from the event loop).
using UrlLauncher = std::function<void(const QUrl& url, LaunchDone done)>;

// The launcher in use: by default `desktopUrlLauncher`; tests put their own.
UrlLauncher urlLauncher();
void setUrlLauncher(UrlLauncher launcher);

// Starts `xdg-email` for mailto: links and `xdg-open` for every other link,
// with the link as the only argument, and waits for its exit status without
// blocking the window.
void desktopUrlLauncher(const QUrl& url, LaunchDone done);

// The program of the desktop that takes phone links, as a desktop entry name
// ("org.gnome.Calls.desktop"), or an empty text when none does. By default
// `desktopPhoneHandler`; tests put their own.
using PhoneHandlerQuery = std::function<QString()>;
PhoneHandlerQuery phoneHandlerQuery();
void setPhoneHandlerQuery(PhoneHandlerQuery query);
QString desktopPhoneHandler(); // asks `xdg-mime query default x-scheme-handler/tel`

// The user's words for a failed hand-off of the given xdg-utils exit status.
QString launchFailureDetail(int code);

} // namespace periodic
