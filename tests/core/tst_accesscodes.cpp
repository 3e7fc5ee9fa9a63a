// Access codes: hashed storage, the one-time move of an old clear code to its hash, the
// empty code, widening an older table; the access-data window, the password prompt and
// the about box.
#include "core/accesscodes.h"
#include "core/coretables.h"
#include "core/menuwiring.h"
#include "core/mfacces.h"
#include "core/mfdespre.h"
#include "core/mfparola.h"
#include "coretest.h"
#include "core/openers.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/table/tabledata.h"
#include "platform/table/tablefile.h"

#include <QApplication>
#include <cerrno>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

using namespace zp::core;
using namespace zp::core::access;
using zp::DialogScript;
using zp::table::TableFile;

namespace {
// An initializare.db with the given codes, in the layout of an older installation
// (code fields 20 wide) or the current one.
void writeDesignerData(const QString &folder, const QString &admin, const QString &password, bool narrow) {
    // The old file is removed first so create starts from nothing; the last two of the six fields
    // hold the codes and take the chosen width, 20 as in an older installation or the 128 that
    // narrowTableIsWidenedInPlace expects after widening.
    QDir().mkpath(folder);
    QFile::remove(QDir(folder).filePath(QStringLiteral("initializare.db")));
    const int w = narrow ? 20 : 128;
    const QByteArray n1 = "Codintrare", n2 = "Codparola";
    auto t = TableFile::create(folder, QStringLiteral("initializare.db"),
                               {{QStringLiteral("Firma"), 100}, {QStringLiteral("Autorizat"), 40},
                                {QStringLiteral("Codfisc"), 20}, {QStringLiteral("Sediu"), 150},
                                {QString::fromLatin1(n1), w}, {QString::fromLatin1(n2), w}});
    // A single row, which stored reads as row 0.
    t->appendRow({QStringLiteral("Termo SRL"), QStringLiteral("A-12"), QStringLiteral("RO123"),
                  QStringLiteral("Brasov"), admin, password});
    t->save();
}
QByteArray fileBytes(const QString &folder) {
    // Raw bytes of the table, or empty when it cannot be opened; the tests use them to prove a
    // clear code is gone and that a refused save changed nothing.
    QFile f(TableFile::resolvedPath(folder, QStringLiteral("initializare.db")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QString stored(const QString &folder, Field field) {
    // The table is opened afresh for each read, so it sees what checkCode or the window wrote to
    // disk.
    return TableFile::openUnshared(folder, QStringLiteral("initializare.db"))->value(0, field);
}
} // namespace

// The fixture builds a new program folder and main window before every slot and destroys the forms
// after it, so codes written by one row never reach the next; program aliases the fixture's
// folder.
class TestAccessCodes : public QObject {
    Q_OBJECT
    coretest::MainWindowCase fixture;
    QString &program = fixture.program;

private slots:
    // Forms are registered once for the whole run, before the first init.
    void initTestCase() { zp::core::registerForms(); }
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void codes_data() {
        QTest::addColumn<QString>("storedCode");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("accepted");
        // The comparison is case sensitive, and an empty stored code accepts only an empty entry.
        QTest::newRow("clear, other case") << "Termo2024" << "termo2024" << false;
        QTest::newRow("clear, exact") << "Termo2024" << "Termo2024" << true;
        QTest::newRow("empty code, empty entry") << "" << "" << true;
        QTest::newRow("empty code, any entry") << "" << "x" << false;
        QTest::newRow("clear code, empty entry") << "Termo2024" << "" << false;
    }
    void codes() {
        QFETCH(QString, storedCode);
        QFETCH(QString, entry);
        QFETCH(bool, accepted);
        // Every row starts from the narrow layout of an older table that holds the code in the
        // clear.
        writeDesignerData(program, storedCode, QString(), true);
        QCOMPARE(checkCode(program, Codintrare, entry), accepted);
        const QString now = stored(program, Codintrare);
        // An accepted non-empty clear code is replaced by an argon2id hash on its first success:
        // the clear text no longer appears in the file, and the hash still accepts the same entry
        // and still refuses another case.
        if (accepted && !storedCode.isEmpty()) {
            QVERIFY(now.startsWith(QStringLiteral("$argon2id$")));
            QVERIFY(!fileBytes(program).contains(storedCode.toUtf8()));
            QVERIFY(checkCode(program, Codintrare, entry)); // the next start still accepts it
            QVERIFY(!checkCode(program, Codintrare, entry.toLower()));
        } else {
            QCOMPARE(now, storedCode); // a refusal or an empty code writes nothing
        }
    }

    void narrowTableIsWidenedInPlace() {
        writeDesignerData(program, QStringLiteral("Termo2024"), QStringLiteral("P1"), true);
        // A successful check widens both code fields to 128 in place, keeping the names, the
        // company data and the other code, which stays in the clear until it is checked itself;
        // only one file whose name holds initializare remains, so no temporary copy is left.
        QVERIFY(checkCode(program, Codintrare, QStringLiteral("Termo2024")));
        auto t = TableFile::openUnshared(program, QStringLiteral("initializare.db"));
        QCOMPARE(t->fieldWidth(Codintrare), 128);
        QCOMPARE(t->fieldWidth(Codparola), 128);
        QCOMPARE(t->fieldName(Codparola), QStringLiteral("Codparola"));
        QCOMPARE(t->value(0, Firma), QStringLiteral("Termo SRL"));
        QCOMPARE(t->value(0, Codparola), QStringLiteral("P1")); // untouched until it is checked
        QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).filter(
                     QStringLiteral("initializare")).size(), 1); // no scratch left
    }

    // A right code still stored in the clear opens where its hash cannot be written (a
    // read-only folder): nothing is said and the clear code stays for a later rewrite.
    void rightCodeOpensWhenItsHashCannotBeWritten_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("check") << "check";
        QTest::newRow("access window") << "mfacces";
        QTest::newRow("password prompt") << "mfparola";
    }
    void rightCodeOpensWhenItsHashCannotBeWritten() {
        QFETCH(QString, where);
        const QString catalog = zp::desktop::catalogFolder();
        writeDesignerData(program, QStringLiteral("Termo2024"), QString(), false);
        writeDesignerData(catalog, QString(), QStringLiteral("Termo2024"), false);
        // The prompt reads the program password from the catalog folder and the other two paths
        // the administrator code from the program folder, so the bytes compared at the end come
        // from that folder.
        const QByteArray before = fileBytes(where == QLatin1String("mfparola") ? catalog : program);
        int opened = 0;
        // The opener stands in for the room form and only counts calls.
        registerOpener(QStringLiteral("mfprincipal"), [&](const OpenRequest &) { ++opened; });
        DialogScript script;
        // Every write step throws EACCES, as a read-only folder would.
        zp::table::setWriteHook([](zp::table::WriteStep) { throw int(EACCES); });
        bool accepted = false;
        if (where == QLatin1String("check")) {
            accepted = checkCode(program, Codintrare, QStringLiteral("Termo2024"));
        } else if (where == QLatin1String("mfacces")) {
            Tmfacces *f = mfacces();
            f->FormActivate();
            f->MaskEdit1->setText(QStringLiteral("Termo2024"));
            f->BitBtn1Click();
            accepted = !f->Panel2->isVisibleTo(f);
            QCOMPARE(f->Label8->text(), QStringLiteral("Securitatea administratorului"));
        } else {
            Tmfparola *f = mfparola();
            f->MaskEdit1->setText(QStringLiteral("Termo2024"));
            f->BitBtn1Click();
            accepted = opened == 1;
        }
        // The hook and the opener are removed before the first QVERIFY, since a failed check
        // returns from the slot and would leave them in place for later slots.
        zp::table::setWriteHook({});
        unregisterOpener(QStringLiteral("mfprincipal"));
        QVERIFY(accepted);
        // No dialog was shown and the table bytes are unchanged.
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(fileBytes(where == QLatin1String("mfparola") ? catalog : program), before);
        // Once the folder takes writes again, the next success stores the hash.
        QVERIFY(checkCode(program, Codintrare, QStringLiteral("Termo2024")));
        QVERIFY(stored(program, Codintrare).startsWith(QStringLiteral("$argon2id$")));
    }

    // Hashing the same code twice gives different texts because each hash carries its own salt,
    // and matches checks an entry against such a text.
    void hashesAreSaltedAndVerified() {
        const QString a = hashCode(QStringLiteral("Termo2024"));
        const QString b = hashCode(QStringLiteral("Termo2024"));
        QVERIFY(a != b);
        QVERIFY(matches(a, QStringLiteral("Termo2024")));
        QVERIFY(!matches(a, QStringLiteral("Termo2025")));
    }

    // ---- The access-data window

    void windowLocksAndStoresHashes() {
        // Panel2 covers the window while it is locked; the company box is disabled and the code
        // boxes start empty in password mode.
        writeDesignerData(program, QStringLiteral("admin"), QStringLiteral("intrare"), false);
        Tmfacces *f = mfacces();
        f->FormActivate();
        QVERIFY(f->Panel2->isVisibleTo(f));
        QVERIFY(!f->DBEdit1->isEnabled());
        QVERIFY(f->DBEdit5->text().isEmpty());
        QCOMPARE(f->DBEdit5->echoMode(), QLineEdit::Password);
        // Admin differs from admin only in case, so it is refused with Acces interzis and the
        // panel stays up.
        f->MaskEdit1->setText(QStringLiteral("Admin"));
        f->BitBtn1Click();
        QCOMPARE(f->Label8->text(), QStringLiteral("Acces interzis"));
        QVERIFY(f->Panel2->isVisibleTo(f));
        f->MaskEdit1->setText(QStringLiteral("admin"));
        f->BitBtn1Click();
        QVERIFY(!f->Panel2->isVisibleTo(f));
        QVERIFY(f->DBEdit5->text().isEmpty()); // never filled from the table
        QVERIFY(f->DBEdit5->isEnabled());
        QVERIFY(f->DBEdit6->isEnabled());
        // The company data stay read-only in the main program, also unlocked, and are not saved.
        for (QLineEdit *e : {f->DBEdit1, f->DBEdit2, f->DBEdit3, f->DBEdit4})
            QVERIFY2(!e->isEnabled(), qPrintable(e->objectName()));
        QCOMPARE(f->DBEdit1->text(), QStringLiteral("Termo SRL"));
        f->DBEdit1->setText(QStringLiteral("Noua Firma SRL"));
        f->DBEdit6->setText(QStringLiteral("Parola2"));
        f->ConfirmEdit6->setText(QStringLiteral("Parola2"));
        // Saving keeps the stored company name despite the edit, stores the new program password
        // as a hash and keeps the administrator code, whose box was left empty.
        f->DBNavigator1Click();
        QCOMPARE(stored(program, Firma), QStringLiteral("Termo SRL"));
        QCOMPARE(stored(program, Sediu), QStringLiteral("Brasov"));
        QVERIFY(stored(program, Codparola).startsWith(QStringLiteral("$argon2id$")));
        QVERIFY(checkCode(program, Codparola, QStringLiteral("Parola2")));
        QVERIFY(checkCode(program, Codintrare, QStringLiteral("admin"))); // empty box kept the code
        // The new password appears nowhere in the file in the clear.
        QVERIFY(!fileBytes(program).contains("Parola2"));
        // Locked again at the next activation, the boxes empty.
        f->FormActivate();
        QVERIFY(f->Panel2->isVisibleTo(f));
        QVERIFY(f->DBEdit6->text().isEmpty());
    }

    // A new code typed differently in its confirmation box is refused and nothing is stored.
    void codesThatDifferAreRefused_data() {
        QTest::addColumn<QString>("admin");
        QTest::addColumn<QString>("adminAgain");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("passwordAgain");
        QTest::newRow("administrator code") << "Nou1" << "Nou2" << "" << "";
        QTest::newRow("program password") << "" << "" << "Parola2" << "Parola3";
        QTest::newRow("confirmation alone") << "" << "" << "" << "Parola3";
    }
    void codesThatDifferAreRefused() {
        QFETCH(QString, admin);
        QFETCH(QString, adminAgain);
        QFETCH(QString, password);
        QFETCH(QString, passwordAgain);
        writeDesignerData(program, QStringLiteral("admin"), QStringLiteral("intrare"), false);
        Tmfacces *f = mfacces();
        f->FormActivate();
        f->MaskEdit1->setText(QStringLiteral("admin"));
        f->BitBtn1Click();
        const QByteArray before = fileBytes(program); // the clear code stored as its hash by now
        f->DBEdit1->setText(QStringLiteral("Alta Firma SRL"));
        f->DBEdit5->setText(admin);
        f->ConfirmEdit5->setText(adminAgain);
        f->DBEdit6->setText(password);
        f->ConfirmEdit6->setText(passwordAgain);
        DialogScript script;
        // One mismatch refuses the whole save: a single Codurile nu coincid message and an
        // unchanged file, company edit included; a confirmation typed with its code box empty also
        // counts as a mismatch.
        f->DBNavigator1Click();
        QCOMPARE(script.texts(), QStringList{QStringLiteral("Codurile nu coincid")});
        QCOMPARE(fileBytes(program), before);
        QVERIFY(checkCode(program, Codintrare, QStringLiteral("admin")));
        // Both confirmation boxes hide what is typed.
        QCOMPARE(f->ConfirmEdit5->echoMode(), QLineEdit::Password);
        QCOMPARE(f->ConfirmEdit6->echoMode(), QLineEdit::Password);
    }

    void reachedFromTheFileMenu() {
        writeDesignerData(program, QString(), QString(), false);
        // runEntry triggers the File menu item by its object name and returns true when it was
        // found.
        QVERIFY(fixture.main->runEntry(QStringLiteral("Initializareacces1")));
        QVERIFY(mfacces()->isVisible());
        mfacces()->close();
    }

    // ---- Password prompt and about box

    void promptOpensTheRoomForm() {
        const QString catalog = zp::desktop::catalogFolder();
        // The prompt checks the program password stored in the catalog folder.
        writeDesignerData(catalog, QString(), QStringLiteral("Termo2024"), false);
        int opened = 0;
        registerOpener(QStringLiteral("mfprincipal"), [&](const OpenRequest &) { ++opened; });
        Tmfparola *f = mfparola();
        QCOMPARE(f->MaskEdit1->echoMode(), QLineEdit::Password);
        DialogScript script;
        // The script answers the retry question with Ok.
        script.answer(zp::Answer::Ok);
        f->MaskEdit1->setText(QStringLiteral("termo2024"));
        // A wrong case is refused and opens nothing; the right code then opens the room form once
        // and clears the box.
        f->BitBtn1Click();
        QCOMPARE(script.lastText(), QStringLiteral("Parola nu este corecta. Incercati din nou?"));
        QCOMPARE(opened, 0);
        f->MaskEdit1->setText(QStringLiteral("Termo2024"));
        f->BitBtn1Click();
        QCOMPARE(opened, 1);
        QVERIFY(f->MaskEdit1->text().isEmpty());
        unregisterOpener(QStringLiteral("mfprincipal"));
    }

    void aboutBoxes() {
        OpenRequest rq;
        // Opening the about box twice gives two separate visible boxes rather than one reused box.
        QVERIFY(openTarget(QStringLiteral("mfdespre"), rq));
        QVERIFY(openTarget(QStringLiteral("mfdespre"), rq));
        QList<Tmfdespre *> boxes;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *b = qobject_cast<Tmfdespre *>(w); b && b->isVisible())
                boxes << b;
        QCOMPARE(boxes.size(), 2);
        // Clicking the picture closes that box; posted deferred deletions are run before the
        // recount so a box scheduled for deletion no longer counts.
        QTest::mouseClick(boxes.first()->Image1, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int open = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *b = qobject_cast<Tmfdespre *>(w); b && b->isVisible())
                ++open;
        QCOMPARE(open, 1);
    }
};

// QTEST_MAIN creates a full application object, needed here for the windows, unlike the
// application-less and widget-less mains of the cooling tests.
QTEST_MAIN(TestAccessCodes)
#include "tst_accesscodes.moc"
