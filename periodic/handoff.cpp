/*
 * Builds the texts and links for reminder e-mails and phone calls and hands them to desktop
 * programs. mailtoUrl and telUrl expect values already checked by isValidEmailAddress and
 * dialableNumber. The launcher and the phone-handler query live in function-local statics.
 * setUrlLauncher and setPhoneHandlerQuery replace them and fall back to the desktop versions when
 * given an empty function. desktopUrlLauncher reports through its callback and turns xdg-utils
 * exit statuses into user-facing text with launchFailureDetail.
 */
#include "periodic/handoff.h"

#include "platform/desktop/launch.h"

#include <QRegularExpression>
#include <QUrlQuery>


namespace periodic {

QString reminderSubject()
{
    return QStringLiteral("Zantrel Comunicator ");
}

QString reminderText(const QString& work, const QString& doneOn)
{
    return QStringLiteral("Va anuntam ca lucrarea ") + work + QStringLiteral(" realizata pe data de ")
        + doneOn + QStringLiteral(" trebuie reactualizata! ");
}

bool isValidEmailAddress(const QString& address)
{
    // One plain address: a dotted local part of the usual characters, then a
    // domain of at least two labels ending in a top-level name of letters.
    static const QRegularExpression pattern(QStringLiteral(
        "^[A-Za-z0-9!$'*+=^_`{|}~-]+(\\.[A-Za-z0-9!$'*+=^_`{|}~-]+)*"
        "@([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\\.)+[A-Za-z]{2,}$"));
    // 254 characters is the usual limit for a whole address. The length test runs first, so an
    // overlong text is refused without being matched.
    return address.size() <= 254 && pattern.match(address).hasMatch();
}

namespace {

QString encoded(const QString& text, const QByteArray& keep = {})
{
    // Every character outside the unreserved URL set and `keep` becomes %XX of its UTF-8 bytes;
    // for example a space becomes %20 and '+' becomes %2B.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

} // namespace

QUrl mailtoUrl(const QString& address, const QString& subject, const QString& body)
{
    // Line ends travel as CR LF in a mail link.
    QString text = body;
    // CR LF and lone CR are first made LF, and only then is every LF made CR LF; doing it in this
    // order keeps an existing CR LF from doubling. Example: "a\r\nb\rc" becomes "a\nb\nc" and then
    // "a\r\nb\r\nc".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));

    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // '@' stays literal so the path reads local@domain. StrictMode takes the percent sequences as
    // already encoded.
    url.setPath(encoded(address, "@"), QUrl::StrictMode);
    // The values go in already encoded, so that '+', '&', '=', '#' and '%'
    // reach the mail client as the characters they are.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), encoded(subject));
    query.addQueryItem(QStringLiteral("body"), encoded(text));
    url.setQuery(query);
    return url;
}

std::optional<QString> dialableNumber(const QString& phone)
{
    QString number;
    // Separators are skipped wherever they stand, not only between digits. '+' is accepted only
    // while nothing has been kept yet, so "+40 (21) 123" gives "+4021123" and "40+1" gives
    // nothing.
    for (const QChar c : phone.trimmed()) {
        if (c == u' ' || c == u'.' || c == u'-' || c == u'/' || c == u'(' || c == u')')
            continue;
        const bool digit = c >= u'0' && c <= u'9';
        const bool plus = c == u'+' && number.isEmpty();
        if (!digit && !plus && c != u'*' && c != u'#')
            return std::nullopt;
        number += c;
    }
    // A number has at most 15 digits; more means two numbers in one field.
    int digits = 0;
    for (const QChar c : number)
        digits += c.isDigit() ? 1 : 0;
    // Only digits count towards the limit, so "*#" alone has none and is refused, as is an empty
    // field.
    if (digits == 0 || digits > 15)
        return std::nullopt;
    return number;
}

QUrl telUrl(const QString& dialable)
{
    QString path = dialable;
    // A bare '#' would start the fragment of the link; the other characters kept by dialableNumber
    // may stand in a tel: path as they are.
    path.replace(QLatin1Char('#'), QLatin1String("%23"));
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    url.setPath(path, QUrl::StrictMode);
    return url;
}

QString launchFailureDetail(int code)
{
    switch (code) {
    // -1 is what desktopUrlLauncher passes when the tool could not be started. 3 and 4 are the
    // xdg-utils statuses for a missing handler and a failed action.
    case -1:
        return QStringLiteral("Programul de legatura cu desktop-ul (xdg-utils) nu poate fi pornit.");
    case 3:
        return QStringLiteral("Pe acest calculator nu exista un program care sa preia legatura.");
    case 4:
        return QStringLiteral("Programul care preia legatura a raportat o eroare sau a fost anulat.");
    default:
        return QStringLiteral("Predarea catre programul desktop-ului a esuat.");
    }
}

namespace {

UrlLauncher& launcherSlot()
{
    // The static is initialised on first use, so the desktop launcher is in place before any
    // replacement.
    static UrlLauncher launcher = desktopUrlLauncher;
    return launcher;
}

} // namespace

UrlLauncher urlLauncher()
{
    return launcherSlot();
}

void setUrlLauncher(UrlLauncher launcher)
{
    // An empty function restores the default, so the slot always holds something callable.
    launcherSlot() = launcher ? std::move(launcher) : UrlLauncher(desktopUrlLauncher);
}

void desktopUrlLauncher(const QUrl& url, LaunchDone done)
{
    // mailto: links go to xdg-email, which opens a composer with the address, subject and body.
    // Every other scheme goes to xdg-open.
    const QString tool = url.scheme() == QLatin1String("mailto") ? QStringLiteral("xdg-email")
                                                                  : QStringLiteral("xdg-open");
    zp::desktop::handOff(tool, {QString::fromLatin1(url.toEncoded())}, [done](const zp::desktop::HandOff& h) {
        // A tool that never started is reported as -1, so it cannot pass for exit status 0.
        const int code = h.started ? h.exitCode : -1;
        done({code == 0, code, code == 0 ? QString() : launchFailureDetail(code)});
    });
}

namespace {

PhoneHandlerQuery& querySlot()
{
    static PhoneHandlerQuery query = desktopPhoneHandler;
    return query;
}

} // namespace

PhoneHandlerQuery phoneHandlerQuery()
{
    return querySlot();
}

void setPhoneHandlerQuery(PhoneHandlerQuery query)
{
    querySlot() = query ? std::move(query) : PhoneHandlerQuery(desktopPhoneHandler);
}

QString desktopPhoneHandler()
{
    const zp::desktop::HandOff answer = zp::desktop::runQuery(
        QStringLiteral("xdg-mime"),
        {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/tel")});
    // A failed query gives an empty text, the same as no configured handler, which Button1Click
    // reports as such.
    return answer.ok() ? answer.output : QString();
}

} // namespace periodic
