// The reminder e-mail and phone links, their checks, and the hand-off to the
// desktop's helper programs with their exit status observed.
#include "periodic/handoff.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace periodic;

// Each case works on plain values or on the real launcher with PATH pointed at a temporary folder
// of shell scripts, so the machine's own mail and phone programs are not run.
class TestHandoff : public QObject {
    Q_OBJECT
private slots:
    void reminderTexts()
    {
        // The subject and the body both end in a blank, and the body puts the job and the date
        // inside fixed text.
        QCOMPARE(reminderSubject(), QStringLiteral("Zantrel Comunicator "));
        QCOMPARE(reminderText(QStringLiteral("Revizie centrala"), QStringLiteral("15.01.2025")),
                 QStringLiteral("Va anuntam ca lucrarea Revizie centrala realizata pe data de 15.01.2025 "
                                "trebuie reactualizata! "));
    }

    // Only one plain address is valid: lists by comma or semicolon, query and fragment parts, line
    // breaks, leading or doubled dots, non-ASCII letters, a domain without a dot and a prefix
    // before the address are all refused.
    void emailAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "client@example.ro" << true;
        QTest::newRow("dots and plus") << "ion.pop+centrala@mail.example.ro" << true;
        QTest::newRow("hyphenated domain") << "a@firma-termo.com" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no at") << "client.example.ro" << false;
        QTest::newRow("two ats") << "a@b@example.ro" << false;
        QTest::newRow("no domain dot") << "client@localhost" << false;
        QTest::newRow("blank inside") << "ion pop@example.ro" << false;
        QTest::newRow("two recipients") << "a@example.ro,b@example.ro" << false;
        QTest::newRow("semicolon list") << "a@example.ro;b@example.ro" << false;
        QTest::newRow("query smuggled") << "a@example.ro?cc=b@example.ro" << false;
        QTest::newRow("fragment") << "a@example.ro#x" << false;
        QTest::newRow("line break") << "a@example.ro\nBcc: b@example.ro" << false;
        QTest::newRow("leading dot") << ".a@example.ro" << false;
        QTest::newRow("double dot") << "a..b@example.ro" << false;
        QTest::newRow("diacritics") << "stefan.ș@example.ro" << false;
        QTest::newRow("old SMTP prefix") << "SMTP:a@example.ro" << false;
    }
    void emailAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(isValidEmailAddress(address), valid);
    }

    void mailtoEncodesEveryPart()
    {
        // The job text holds each character with a meaning in a URL (&, ?, #, %, +), a line break
        // and Romanian diacritics.
        const QString body = reminderText(QStringLiteral("Revizie & verificare? #2 la 100% +apa\nșiț ăî"),
                                          QStringLiteral("15.01.2025"));
        const QUrl url = mailtoUrl(QStringLiteral("ion+test@example.ro"), reminderSubject(), body);
        // Each such character is percent-encoded in the address and the body alike: '+' becomes
        // %2B, the line break %0D%0A and the diacritics their UTF-8 bytes.
        QCOMPARE(QString::fromLatin1(url.toEncoded()),
                 QStringLiteral("mailto:ion%2Btest@example.ro"
                                "?subject=Zantrel%20Comunicator%20"
                                "&body=Va%20anuntam%20ca%20lucrarea%20Revizie%20%26%20verificare%3F%20%232"
                                "%20la%20100%25%20%2Bapa%0D%0A%C8%99i%C8%9B%20%C4%83%C3%AE"
                                "%20realizata%20pe%20data%20de%2015.01.2025%20trebuie%20reactualizata%21%20"));
        // Read back, the parts are the texts given.
        QUrlQuery query(url);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), reminderSubject());
        // Decoding gives the body back with each line feed as CR LF, so the expected text is the
        // given one with that replacement.
        QString crlf = body;
        crlf.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), crlf);
        // The path decodes to the address with its '+' restored.
        QCOMPARE(url.path(QUrl::FullyDecoded), QStringLiteral("ion+test@example.ro"));
    }

    void mailtoLineEnds()
    {
        // A CR LF pair, a lone LF and a lone CR each become exactly one %0D%0A: "1\r\n2\n3\r4"
        // ends as "1%0D%0A2%0D%0A3%0D%0A4", the pair not doubled.
        const QUrl url = mailtoUrl(QStringLiteral("a@example.ro"), QStringLiteral("s"),
                                   QStringLiteral("1\r\n2\n3\r4"));
        QVERIFY(url.toEncoded().endsWith("body=1%0D%0A2%0D%0A3%0D%0A4"));
    }

    // Blanks, parentheses, hyphens, dots and an area slash are dropped, while a leading '+', '*'
    // and '#' stay; a '+' after the start, letters, list separators, URL characters, line breaks,
    // non-ASCII and texts that leave nothing or only '+' are refused, and a slash between two
    // whole numbers is refused though an area slash is not.
    void dialableNumber_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("national") << "0232123456" << "0232123456";
        QTest::newRow("blanks") << " 0722 123 456 " << "0722123456";
        QTest::newRow("international") << "+40 (722) 123-456" << "+40722123456";
        QTest::newRow("dotted") << "0722.123.456" << "0722123456";
        QTest::newRow("old area slash") << "0232/123456" << "0232123456";
        QTest::newRow("star and hash") << "*100#" << "*100#";
        QTest::newRow("extension hash") << "0232123456#12" << "0232123456#12";
        QTest::newRow("plus in the middle") << "0722+123" << "";
        QTest::newRow("letters") << "0722 ABC" << "";
        QTest::newRow("two numbers") << "0722123456 / 0232123456" << "";
        QTest::newRow("comma list") << "0722123456,0232" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("separators only") << " - ( ) " << "";
        QTest::newRow("only plus") << "+" << "";
        QTest::newRow("ampersand") << "0722&123" << "";
        QTest::newRow("query") << "0722?x=1" << "";
        QTest::newRow("percent") << "0722%20" << "";
        QTest::newRow("line break") << "0722\n123" << "";
        QTest::newRow("diacritics") << "0722 ș" << "";
    }
    void dialableNumber()
    {
        QFETCH(QString, phone);
        QFETCH(QString, expected);
        // A refusal is an empty optional; value_or maps it to the empty text the data uses for it.
        QCOMPARE(periodic::dialableNumber(phone).value_or(QString()), expected);
    }

    void telLinks_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("url");
        QTest::newRow("national") << "0232123456" << "tel:0232123456";
        QTest::newRow("international") << "+40722123456" << "tel:+40722123456";
        // In the tel link '#' is encoded as %23, while '+' and '*' pass as they are.
        QTest::newRow("service code") << "*100#" << "tel:*100%23";
    }
    void telLinks()
    {
        QFETCH(QString, number);
        QFETCH(QString, url);
        QCOMPARE(QString::fromLatin1(telUrl(number).toEncoded()), url);
    }

    // The real launcher, with helper scripts standing in for xdg-utils: the
    // link arrives as one argument and the exit status decides the outcome.
    void desktopLauncher_data()
    {
        // mailto links must reach a helper named xdg-email and tel links one named xdg-open; exit
        // codes 3 and 4 are failures to report, 0 is success, and the %26 and %20 in the first
        // link must arrive still encoded.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("helper");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("mail taken") << "mailto:a@example.ro?subject=a%26b%20c" << "xdg-email" << 0;
        QTest::newRow("mail: no handler") << "mailto:a@example.ro" << "xdg-email" << 3;
        QTest::newRow("mail: cancelled") << "mailto:a@example.ro" << "xdg-email" << 4;
        QTest::newRow("phone taken") << "tel:+40722123456" << "xdg-open" << 0;
        QTest::newRow("phone: no handler") << "tel:*100%23" << "xdg-open" << 3;
    }
    void desktopLauncher()
    {
        QFETCH(QString, link);
        QFETCH(QString, helper);
        QFETCH(int, exitCode);
        QTemporaryDir bin;
        const QString argsFile = bin.filePath(QStringLiteral("args"));
        // The script writes its argument count and first argument as "count|argument" into
        // argsFile and exits with the code given; '%s' survives arg(), which replaces only %1 and
        // %2.
        writeHelper(bin.filePath(helper),
                    QStringLiteral("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '%1'\nexit %2\n").arg(argsFile).arg(exitCode));
        // PATH holds only the temporary folder until the end of the test, so the launcher finds no
        // helper but the script just written.
        PathOverride path(bin.path());

        std::optional<LaunchOutcome> outcome;
        desktopUrlLauncher(QUrl::fromEncoded(link.toLatin1()), [&](const LaunchOutcome& o) { outcome = o; });
        // The outcome arrives through the callback after the helper ends, so
        // QTRY_VERIFY_WITH_TIMEOUT spins the event loop for up to ten seconds waiting for it.
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);
        QCOMPARE(outcome->ok, exitCode == 0);
        QCOMPARE(outcome->code, exitCode);
        // A detail text exists only for failures.
        QCOMPARE(outcome->detail.isEmpty(), exitCode == 0);
        QFile args(argsFile);
        QVERIFY(args.open(QIODevice::ReadOnly));
        // "1|" followed by the link proves the launcher passed exactly one argument holding the
        // link in its encoded form.
        QCOMPARE(QString::fromLatin1(args.readAll()), QStringLiteral("1|") + link);
    }

    void desktopLauncherWithoutHelper()
    {
        QTemporaryDir emptyBin;
        // With PATH naming an empty folder no helper can start; the outcome is still delivered,
        // with code -1 and a detail text.
        PathOverride path(emptyBin.path());
        std::optional<LaunchOutcome> outcome;
        desktopUrlLauncher(QUrl(QStringLiteral("mailto:a@example.ro")), [&](const LaunchOutcome& o) { outcome = o; });
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);
        QVERIFY(!outcome->ok);
        QCOMPARE(outcome->code, -1);
        QVERIFY(!outcome->detail.isEmpty());
    }

    void phoneHandlerQueryNamesTheDesktopEntry()
    {
        QTemporaryDir bin;
        // The script prints the entry name only when its arguments are exactly "query default
        // x-scheme-handler/tel", so a match proves those arguments; the newline echo adds is gone
        // from the result.
        writeHelper(bin.filePath(QStringLiteral("xdg-mime")),
                    QStringLiteral("#!/bin/sh\n[ \"$*\" = 'query default x-scheme-handler/tel' ] && "
                                   "echo org.example.Phone.desktop\n"));
        PathOverride path(bin.path());
        QCOMPARE(desktopPhoneHandler(), QStringLiteral("org.example.Phone.desktop"));
    }

    void phoneHandlerQueryWithoutHandler()
    {
        QTemporaryDir bin;
        // A helper that prints nothing and succeeds yields an empty name.
        writeHelper(bin.filePath(QStringLiteral("xdg-mime")), QStringLiteral("#!/bin/sh\nexit 0\n"));
        PathOverride path(bin.path());
        QCOMPARE(desktopPhoneHandler(), QString());
    }

private:
    // Saves PATH on construction and puts it back in the destructor, which also runs when a
    // failing check returns from the test early.
    struct PathOverride {
        explicit PathOverride(const QString& dir) : saved(qgetenv("PATH")) { qputenv("PATH", dir.toLocal8Bit()); }
        ~PathOverride() { qputenv("PATH", saved); }
        QByteArray saved;
    };

    static void writeHelper(const QString& path, const QString& script)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(script.toLocal8Bit());
        f.close();
        // Without the owner-execute bit the script could not be run through PATH.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

// The guiless main gives a QCoreApplication: these tests need an event loop for the process
// callbacks but no widgets.
QTEST_GUILESS_MAIN(TestHandoff)
#include "test_handoff.moc"
