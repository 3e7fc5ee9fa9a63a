/*
 * Tests the desktop helpers: how program folders map under one data root, case-blind file lookup,
 * which client folder names are accepted, seeding from shipped data, starting programs and handing
 * work to outside helpers, and the session bus check. initTestCase must run first, because it
 * points ZANTREL_ROOT at a temporary root that every folder call in later tests resolves under.
 * The slots share that root, so files one test creates in the Plenora folder are still there for
 * the tests after it.
 */
#include "platform/desktop/folders.h"
#include "platform/desktop/launch.h"
#include "platform/desktop/sessionbus.h"

#include <QTest>
#include <QTemporaryDir>

using namespace zp::desktop;

class TestDesktop : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;

    // QVERIFY here returns only from this helper, so a failed open is recorded but the calling
    // test carries on; the file is closed when f goes out of scope.
    static void touch(const QString &path, const QByteArray &content = "x")
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // Set before any folder function is called, so every path below is built under the
        // temporary root.
        qputenv("ZANTREL_ROOT", m_root.path().toUtf8());
    }

    void programFolders()
    {
        // The root comes back canonical (links resolved), so the expected paths are built from
        // dataRoot() and not from m_root.path().
        QCOMPARE(dataRoot(), QDir(m_root.path()).canonicalPath());
        QCOMPARE(programFolder(Program::Plenora), dataRoot() + "/rerovi/plenora");
        QCOMPARE(programFolder(Program::Rerovi), dataRoot() + "/rerovi/application");
        QCOMPARE(catalogFolder(), dataRoot() + "/rerovi/application/database");
        // Nothing in the test creates this folder, so asking for a program folder is expected to
        // create it.
        QVERIFY(QFileInfo(programFolder(Program::Periodic)).isDir());
        // Drive-letter paths map under the root in lower case with slashes, and a trailing
        // backslash stays as a trailing slash: "c:\rerovi\application\database\" gives root +
        // "/rerovi/application/database/".
        QCOMPARE(windowsPath("c:\\rerovi\\application\\database\\"), dataRoot() + "/rerovi/application/database/");
        QCOMPARE(windowsPath("C:\\Rerovi\\Application"), dataRoot() + "/rerovi/application");
    }

    void resolverIgnoresCase()
    {
        const QString folder = programFolder(Program::Plenora);
        touch(folder + "/tbadaosuri.dbf");
        // The file on disk is found whatever the case of the name asked for, and its real name is
        // returned.
        QCOMPARE(resolveFile(folder, "Tbadaosuri.DBF"), folder + "/tbadaosuri.dbf");
        QVERIFY(fileExists(folder, "TBADAOSURI.dbf"));
        QVERIFY(!fileExists(folder, "rezultat.dbf"));
        // A missing file keeps the name as given, so it is created so.
        QCOMPARE(resolveFile(folder, "Rezultat.dbf"), folder + "/Rezultat.dbf");
    }

    // Accepted names may carry diacritics; refused ones are empty or blank, dot names, names with
    // either separator, absolute paths, control characters, NUL, or a drive.
    void childFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "Popescu Ion" << true;
        QTest::newRow("romanian") << QString::fromUtf8("Ţăran Ştefan") << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("climb") << "../../etc" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("absolute") << "/tmp" << false;
        QTest::newRow("newline") << "Pop\nescu" << false;
        QTest::newRow("tab") << "Pop\tescu" << false;
        QTest::newRow("nul") << QString(QChar(0)) + "x" << false;
        QTest::newRow("drive") << "c:" << false;
    }

    void childFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        const QString parent = programFolder(Program::Plenora);
        QString error;
        // A refused name gives an empty path together with an error text; an accepted one gives an
        // empty error.
        const QString child = safeChildFolder(parent, name, &error);
        QCOMPARE(!child.isEmpty(), accepted);
        QCOMPARE(error.isEmpty(), accepted);
        // An accepted child sits directly under the parent, one level down, never above or beside
        // it.
        if (accepted)
            QCOMPARE(QFileInfo(child).absolutePath(), parent);
    }

    // A client folder is named from the names as the register stores them (Ș/Ț with
    // a cedilla), and a folder an older version named with the comma letters is the
    // same client's folder.
    void childFolderNamedAsStored_data()
    {
        QTest::addColumn<QString>("existing"); // folder already there, or empty
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folder");
        // With no folder present, comma letters typed are turned into the cedilla ones; an
        // existing folder that differs only in comma or cedilla letters, or in case, is reused
        // under its own name.
        QTest::newRow("new, comma typed") << "" << QStringLiteral("Ștefan Țăndărei") << QStringLiteral("Ştefan Ţăndărei");
        QTest::newRow("new, cedilla typed") << "" << QStringLiteral("Ştefan Ion") << QStringLiteral("Ştefan Ion");
        QTest::newRow("older comma folder") << QStringLiteral("Ștefan Ion") << QStringLiteral("Ştefan Ion")
                                            << QStringLiteral("Ștefan Ion");
        QTest::newRow("older folder, other case") << QStringLiteral("ȘTEFAN ION") << QStringLiteral("Ştefan Ion")
                                                  << QStringLiteral("ȘTEFAN ION");
    }

    void childFolderNamedAsStored()
    {
        QFETCH(QString, existing);
        QFETCH(QString, typed);
        QFETCH(QString, folder);
        // A fresh root for each row, so a folder made by an earlier row cannot be matched.
        QTemporaryDir root;
        if (!existing.isEmpty())
            QVERIFY(QDir(root.path()).mkdir(existing));
        QCOMPARE(safeChildFolder(root.path(), typed), root.path() + QLatin1Char('/') + folder);
    }

    void fileNamePartAsStored_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("part");
        QTest::newRow("comma below") << QStringLiteral("Ștefan") << QStringLiteral("Ştefan");
        QTest::newRow("cedilla") << QStringLiteral("Ştefan") << QStringLiteral("Ştefan");
        // Comma letters become cedilla letters and a slash is escaped as %2F, so the part cannot
        // name a subfolder.
        QTest::newRow("both and a slash") << QStringLiteral("Țăndărei/ș") << QStringLiteral("Ţăndărei%2Fş");
    }

    void fileNamePartAsStored()
    {
        QFETCH(QString, text);
        QFETCH(QString, part);
        QCOMPARE(escapedFileNamePart(text), part);
    }

    // Seeding copies the shipped tree under ZANTREL_DATA_DIR into the program folder and the
    // catalogue folder.
    void seedingNeverOverwrites()
    {
        QTemporaryDir data;
        qputenv("ZANTREL_DATA_DIR", data.path().toUtf8());
        QDir().mkpath(data.path() + "/rerovi/plenora/sub");
        QDir().mkpath(data.path() + "/rerovi/application/database");
        touch(data.path() + "/rerovi/plenora/Proiecte.dbf", "shipped");
        touch(data.path() + "/rerovi/plenora/sub/a.txt", "shipped");
        touch(data.path() + "/rerovi/application/database/materiale.dbf", "catalogue");
        const QString folder = programFolder(Program::Plenora);
        touch(folder + "/proiecte.dbf", "designer's own");
        const QStringList copied = seedProgramFolder(Program::Plenora);
        // Three files are shipped; a count of two, together with the unchanged contents checked
        // below, shows that Proiecte.dbf was skipped because proiecte.dbf, which differs only in
        // case, already exists.
        QCOMPARE(copied.size(), 2);
        QFile own(folder + "/proiecte.dbf");
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(own.readAll(), QByteArray("designer's own"));
        QVERIFY(QFileInfo::exists(folder + "/sub/a.txt"));
        QVERIFY(QFileInfo::exists(catalogFolder() + "/materiale.dbf"));
        // A second run finds everything already in place and copies nothing.
        QVERIFY(seedProgramFolder(Program::Plenora).isEmpty());
        // Unset so that later tests do not seed from this temporary folder.
        qunsetenv("ZANTREL_DATA_DIR");
    }

    void startsOnlyExistingPrograms()
    {
        const QString folder = programFolder(Program::Plenora);
        QString error;
        // A program that is not there is refused without an error text; a file that is there but
        // cannot run is refused with one.
        QVERIFY(!startProgram(folder, "zoom.exe", &error));
        QVERIFY(error.isEmpty());
        const QString script = folder + "/Arhivator.exe";
        // The script writes started-here into its working directory, so finding it in the program
        // folder also shows the program runs from there; it is named in other case than the call
        // uses.
        touch(script, "#!/bin/sh\ntouch started-here\n");
        QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
        QVERIFY(startProgram(folder, "arhivator.exe", &error));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder + "/started-here"), 5000);
        touch(folder + "/notrunnable.exe");
        QVERIFY(!startProgram(folder, "notrunnable.exe", &error));
        QVERIFY(!error.isEmpty());
    }

    void handOffUsesArgumentList()
    {
        QString seenProgram;
        QStringList seenArgs;
        // The runner is replaced with one that records its arguments and reports at once, so ok is
        // already set when openUrl returns.
        setHandOffRunner([&](const QString &p, const QStringList &a, HandOffDone done) {
            seenProgram = p;
            seenArgs = a;
            done(HandOff{true, 0, {}});
        });
        bool ok = false;
        openUrl(QUrl("https://example.org/a b?x=1&y=2"), [&](const HandOff &h) { ok = h.ok(); });
        QVERIFY(ok);
        QCOMPARE(seenProgram, QStringLiteral("xdg-open"));
        // The URL is handed over encoded (the space becomes %20) as one argument, so & and ? reach
        // the helper unchanged.
        QCOMPARE(seenArgs, QStringList{"https://example.org/a%20b?x=1&y=2"});
        // An empty runner puts back the real one for the tests that follow.
        setHandOffRunner({});
    }

    void handOffReportsExitStatus()
    {
        // A helper that fails, one that succeeds, and one that does not exist.
        QTemporaryDir bin;
        touch(bin.path() + "/fails", "#!/bin/sh\necho no handler\nexit 3\n");
        touch(bin.path() + "/works", "#!/bin/sh\nexit 0\n");
        for (const char *n : {"/fails", "/works"})
            QFile::setPermissions(bin.path() + n, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        int calls = 0;
        HandOff failed, worked, missing;
        // The three hand-offs report asynchronously, so the test waits until all three callbacks
        // have run.
        handOff(bin.path() + "/fails", {"mailto:a@b.ro"}, [&](const HandOff &h) { failed = h; ++calls; });
        handOff(bin.path() + "/works", {}, [&](const HandOff &h) { worked = h; ++calls; });
        handOff("/nonexistent/helper", {}, [&](const HandOff &h) { missing = h; ++calls; });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 3, 5000);
        QVERIFY(failed.started && !failed.ok());
        QCOMPARE(failed.exitCode, 3);
        // The helper's output comes back without the trailing newline that echo writes.
        QCOMPARE(failed.output, QStringLiteral("no handler"));
        QVERIFY(worked.ok());
        // A helper that cannot start is reported as not started, both here and from the
        // synchronous runQuery.
        QVERIFY(!missing.started);
        QVERIFY(!runQuery("/nonexistent/helper", {}).started);
    }

    // The session bus is marked absent only where starting its launcher could not succeed.
    void sessionBusLaunchSkippedOnlyWhenFutile_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("busSocket");
        QTest::addColumn<bool>("launcherOnPath");
        QTest::addColumn<bool>("skipped");
        QTest::newRow("nothing announced, no launcher") << QString() << false << false << true;
        QTest::newRow("address given") << QStringLiteral("unix:path=/run/user/1000/bus") << false << false << false;
        QTest::newRow("bus socket in the runtime folder") << QString() << true << false << false;
        QTest::newRow("launcher installed") << QString() << false << true << false;
    }

    void sessionBusLaunchSkippedOnlyWhenFutile()
    {
        QFETCH(QString, address);
        QFETCH(bool, busSocket);
        QFETCH(bool, launcherOnPath);
        QFETCH(bool, skipped);
        // This row expects no launcher to be found; one installed at this place would make the
        // expected skip wrong on this machine.
        if (skipped && QFileInfo::exists("/usr/bin/dbus-launch"))
            QSKIP("the D-Bus launcher is installed on this machine");
        // The environment is saved and put back before any comparison, because a failing QCOMPARE
        // returns at once and would otherwise leave the process with the test's PATH and bus
        // address.
        const QByteArray oldAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray oldPath = qgetenv("PATH");
        QTemporaryDir runtime, bin;
        if (busSocket)
            touch(runtime.path() + "/bus");
        if (launcherOnPath) {
            touch(bin.path() + "/dbus-launch", "#!/bin/sh\nexit 1\n");
            QFile::setPermissions(bin.path() + "/dbus-launch", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        if (address.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        // PATH holds only the temporary bin, so whether a launcher is found depends only on this
        // row.
        qputenv("PATH", bin.path().toUtf8());

        // When the launch is futile, the address is set to "disabled:" for the moment;
        // restoreSessionBusAddress then returns it to what it was, unset staying unset.
        const bool result = skipFutileSessionBusLaunch();
        const QByteArray during = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        restoreSessionBusAddress(result);
        const QByteArray after = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("PATH", oldPath);
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        if (oldAddress.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", oldAddress);

        QCOMPARE(result, skipped);
        QCOMPARE(during, skipped ? QByteArray("disabled:") : address.toUtf8());
        QCOMPARE(after, address.toUtf8()); // as it was, for the programs started later
    }
};

QTEST_GUILESS_MAIN(TestDesktop)
#include "test_desktop.moc"
