// rerovi: the program password of the start window, client folders and their collisions,
// the current row across activations, the project register's lock and deletion, the
// access data that end the program, and the shared forms' edition differences.
#include "core/accesscodes.h"
#include "core/context.h"
#include "core/coretables.h"
#include "core/menuwiring.h"
#include "core/raportlistacompleta.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/report/render.h"
#include "platform/table/cursor.h"
#include "platform/table/tabledata.h"
#include "platform/table/tablefile.h"
#include "tests/designerinput.h"
#include "tests/platform/table/tablehelpers.h"
#include "rerovi/clients.h"
#include "rerovi/mfacces.h"
#include "rerovi/mfgestiune.h"
#include "rerovi/mfinitializare.h"
#include "rerovi/programforms.h"
#include "thermal/accessories.h"
#include "thermal/heatreports.h"
#include "thermal/hotwater.h"
#include "thermal/mfaccesorii.h"
#include "thermal/mfconsum.h"
#include "thermal/mfrapid.h"
#include "thermal/quicksizing.h"
#include "thermal/roomhandover.h"

#include <QComboBox>
#include <cerrno>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

using namespace zp::core;
using zp::Answer;
using zp::DialogScript;
using zp::table::TableFile;

namespace {

// The register folder follows ctx().edition, so every helper here must run after init has set the
// edition.
QString registerDir() { return registerFolder(); }

// Recreates initializare.db with a single designer row: the administrator code goes to Codintrare
// and the program password to Codparola, the sixth field (index 5). The old file is removed first,
// so create never meets an existing table and each call leaves exactly this one row.
void writeDesignerData(const QString &admin, const QString &password) {
    const QString folder = registerDir();
    QDir().mkpath(folder);
    QFile::remove(QDir(folder).filePath(QStringLiteral("initializare.db")));
    auto t = TableFile::create(folder, QStringLiteral("initializare.db"),
                               {{QStringLiteral("Firma"), 100}, {QStringLiteral("Autorizat"), 40},
                                {QStringLiteral("Codfisc"), 20}, {QStringLiteral("Sediu"), 150},
                                {QStringLiteral("Codintrare"), 128}, {QStringLiteral("Codparola"), 128}});
    t->appendRow({QStringLiteral("Termo SRL"), QStringLiteral("A-12"), QStringLiteral("RO123"),
                  QStringLiteral("Brasov"), admin, password});
    t->save();
}

// The register with one row per (surname, first name, resolved mark).
void writeRegister(const QList<QStringList> &clients) {
    // Removing the old file first leaves the register holding only the given rows. A client given
    // no third entry is stored as unresolved "NU", and every row gets the same address.
    const QString folder = registerDir();
    QFile::remove(QDir(folder).filePath(QStringLiteral("proiecte.dbf")));
    auto t = TableFile::create(folder, QStringLiteral("proiecte.dbf"), registerLayout().fields);
    for (const QStringList &c : clients) {
        const int r = t->appendRow();
        t->setValue(r, reg::Numele, c.value(0));
        t->setValue(r, reg::Prenumele, c.value(1));
        t->setValue(r, reg::Adresa, QStringLiteral("Str. Lunga 5, Brasov"));
        t->setValue(r, reg::Rezolvat, c.value(2, QStringLiteral("NU")));
    }
    t->save();
}

// Reads the register from disk rather than through a form, so the list shows what was really
// stored, as "surname|first name" in row order.
QStringList names() {
    auto t = TableFile::openUnshared(registerDir(), QStringLiteral("proiecte.dbf"));
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->value(r, reg::Numele) + QLatin1Char('|') + t->value(r, reg::Prenumele);
    return out;
}

// Creates the folder if needed and writes one byte into the named file. A failed open fails the
// running test through QVERIFY and returns from touch early.
void touch(const QString &folder, const QString &name) {
    QDir().mkpath(folder);
    QFile f(QDir(folder).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

// opened_ records each mfrapid request that reaches the stub opener, so tests can count quick
// projects started without building the real form.
class TestRerovi : public QObject {
    Q_OBJECT
    QStringList opened_;

private slots:
    // Forms are destroyed and the context reset first, since both keep state from the previous
    // test. The edition is set before the program folder is wiped and rewritten, because
    // registerDir depends on it. Every test so starts with password Termo2024, administrator code
    // Admin1 and three clients, of whom only Maria Ionescu is resolved.
    void init() {
        zp::FormRegistry::destroyAll();
        resetContext();
        ctx().edition = Edition::Rerovi;
        ctx().quickProjectMode = 1;
        QDir(zp::desktop::programFolder(zp::desktop::Program::Rerovi)).removeRecursively();
        writeDesignerData(QStringLiteral("Admin1"), QStringLiteral("Termo2024"));
        writeRegister({{"Ion", "Popescu"}, {"Maria", "Ionescu", "DA"}, {"Dan", "Pop"}});
        opened_.clear();
        registerOpener(QStringLiteral("mfrapid"), [this](const OpenRequest &) { opened_ << QStringLiteral("mfrapid"); });
    }
    // Removes the stub opener and the program-end callback so neither outlives the test that set
    // it.
    void cleanup() {
        zp::FormRegistry::destroyAll();
        unregisterOpener(QStringLiteral("mfrapid"));
        rerovi::setProgramEnd({});
    }

    void registerFolderIsUnderTheProgram() {
        QVERIFY(registerDir().endsWith(QStringLiteral("/rerovi/application/database")));
        // Switching the edition moves the register to another folder.
        ctx().edition = Edition::Plenora;
        QVERIFY(registerFolder().endsWith(QStringLiteral("/rerovi/plenora")));
    }

    // The password is compared case-sensitively, and a stored empty code accepts only an empty
    // entry.
    void programPassword_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("open");
        QTest::newRow("other case refused") << "Termo2024" << QStringList{"termo2024"} << false;
        QTest::newRow("exact accepted") << "Termo2024" << QStringList{"Termo2024"} << true;
        QTest::newRow("wrong, then right") << "Termo2024" << QStringList{"x", "Termo2024"} << true;
        QTest::newRow("no code, empty entry") << "" << QStringList{""} << true;
        QTest::newRow("no code, any entry") << "" << QStringList{"a"} << false;
    }
    // BitBtn2Click checks each entry and empties the box afterwards. The window counts as open
    // when Panel3 is hidden and BitBtn3 and SpeedButton2 show. The stored code is read back to
    // check that an accepted non-empty clear code has been replaced by its argon2id hash, while a
    // refused or empty code is left as it was.
    void programPassword() {
        QFETCH(QString, stored);
        QFETCH(QStringList, entries);
        QFETCH(bool, open);
        writeDesignerData(QStringLiteral("Admin1"), stored);
        auto *w = rerovi::mfinitializare();
        w->FormActivate();
        QVERIFY(!w->BitBtn3->isVisibleTo(w));
        for (const QString &e : entries) {
            w->MaskEdit1->setText(e);
            w->BitBtn2Click();
            QVERIFY(w->MaskEdit1->text().isEmpty());
        }
        QCOMPARE(!w->Panel3->isVisibleTo(w), open);
        QCOMPARE(w->BitBtn3->isVisibleTo(w), open);
        QCOMPARE(w->SpeedButton2->isVisibleTo(w), open);
        if (!open || entries.size() > 1)
            QVERIFY(!open ? w->Label12->text() == QStringLiteral("Acces interzis") : true);
        const QString now =
            TableFile::openUnshared(registerDir(), QStringLiteral("initializare.db"))->value(0, access::Codparola);
        // An accepted clear code is stored as its hash from then on.
        QCOMPARE(now.startsWith(QStringLiteral("$argon2id$")), open && !stored.isEmpty());
    }

    // Label15 counts the register rows and is read again at every activation: 3 for the register
    // init wrote, then 0 once it is rewritten empty.
    void countShowsTheRegisterRows() {
        auto *w = rerovi::mfinitializare();
        w->FormActivate();
        QCOMPARE(w->Label15->text(), QStringLiteral("3"));
        writeRegister({});
        w->FormActivate();
        QCOMPARE(w->Label15->text(), QStringLiteral("0"));
    }

    void quickProjectStartsInTheJoinedFolder() {
        // With row 0 current, SpeedButton2 opens Ion Popescu's quick project. The folder name is
        // surname and first name joined and is created under the register. The client's data are
        // copied into the context, and both quick-kind flags and the existing-project flag are
        // cleared.
        auto *w = rerovi::mfinitializare();
        w->FormActivate();
        ctx().quickForAssociations = 1; // the kind chosen for the client before
        {
            DialogScript script;
            w->SpeedButton2Click();
            QCOMPARE(script.texts(), QStringList{}); // the kind is chosen in the quick sizing
        }
        QCOMPARE(opened_, QStringList{QStringLiteral("mfrapid")});
        QCOMPARE(ctx().projectFolder, registerDir() + QStringLiteral("/IonPopescu"));
        QVERIFY(QFileInfo(ctx().projectFolder).isDir());
        QCOMPARE(ctx().clientSurname, QStringLiteral("Ion"));
        QCOMPARE(ctx().clientFirstName, QStringLiteral("Popescu"));
        QCOMPARE(ctx().clientAddress, QStringLiteral("Str. Lunga 5, Brasov"));
        QCOMPARE(ctx().quickForDwellings, 0);
        QCOMPARE(ctx().quickForAssociations, 0);
        QCOMPARE(ctx().existingProjectOpened, 0);
    }

    // The quick sizing of another client starts from nothing the forms held of the client
    // before (the wind term and outdoor temperature the room forms hand on); the same client
    // again, or a click through the records and back, keeps them. A folder made again at the
    // path is another project.
    void anotherClientIsAProjectStart_data() {
        QTest::addColumn<QString>("moves"); // record buttons clicked before the second choice
        QTest::addColumn<bool>("madeAgain");
        QTest::addColumn<bool>("started");
        QTest::newRow("another client") << ">" << false << true;
        QTest::newRow("same client again") << "" << false << false;
        QTest::newRow("away and back") << "><" << false << false;
        QTest::newRow("same client, folder made again") << "" << true << true;
    }
    // The first SpeedButton2 opens the first client, and the test then sets the two room-handover
    // values. The moves and a possibly remade folder decide whether the second SpeedButton2 is a
    // new project start. A new start raises projectStarts by one and clears both values; otherwise
    // they stay.
    void anotherClientIsAProjectStart() {
        QFETCH(QString, moves);
        QFETCH(bool, madeAgain);
        QFETCH(bool, started);
        // The forms of the program as it ships, the quick sizing still counted by the probe.
        rerovi::registerProgramForms();
        // Registered again after registerProgramForms so that the counting stub answers the
        // mfrapid request; both clicks must reach it.
        registerOpener(QStringLiteral("mfrapid"), [this](const OpenRequest &) { opened_ << QStringLiteral("mfrapid"); });
        auto *w = rerovi::mfinitializare();
        w->FormActivate();
        DialogScript script;
        w->SpeedButton2Click();
        const QString first = ctx().projectFolder;
        zp::thermal::RoomHandover &h = zp::thermal::roomHandover();
        h.buildingWindValue = 4.5;
        h.outdoorTemperatureText = QStringLiteral("-18");
        const int starts = ctx().projectStarts;

        for (const QChar m : moves)
            (m == QLatin1Char('>') ? w->DBNavigator5 : w->DBNavigator4)->click();
        if (madeAgain) {
            // Removing the folder and creating it again at the same path counts as another
            // project, even for the same client.
            QVERIFY(QDir(first).removeRecursively());
            QVERIFY(QDir().mkpath(first));
        }
        w->SpeedButton2Click();
        QCOMPARE(opened_.size(), 2);
        // Only a net move to the next client changes the folder; going away and back returns to
        // the first one.
        QCOMPARE(ctx().projectFolder == first, moves != QLatin1String(">"));
        QCOMPARE(ctx().projectStarts, starts + (started ? 1 : 0));
        QCOMPARE(h.buildingWindValue, started ? 0.0 : 4.5);
        QCOMPARE(h.outdoorTemperatureText, started ? QString() : QStringLiteral("-18"));
    }

    // One question is asked for each saved quick table found in the client's folder,
    // daterapide.dbf and then asociatii.dbf. A Cancel to either question stops the opening.
    void savedProjectIsAskedForOnce_data() {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("started");
        QTest::newRow("dwellings kept") << QStringList{"daterapide.dbf"} << QList<Answer>{Answer::Ok} << true;
        QTest::newRow("dwellings cancelled") << QStringList{"daterapide.dbf"} << QList<Answer>{Answer::Cancel} << false;
        QTest::newRow("both, second cancelled") << QStringList{"daterapide.dbf", "asociatii.dbf"}
                                                << QList<Answer>{Answer::Ok, Answer::Cancel} << false;
        QTest::newRow("both kept") << QStringList{"daterapide.dbf", "asociatii.dbf"}
                                   << QList<Answer>{Answer::Ok, Answer::Ok} << true;
    }
    void savedProjectIsAskedForOnce() {
        QFETCH(QStringList, tables);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, started);
        for (const QString &t : tables)
            touch(registerDir() + QStringLiteral("/IonPopescu"), t);
        auto *w = rerovi::mfinitializare();
        w->FormActivate();
        DialogScript script;
        for (Answer a : answers)
            script.answer(a);
        w->SpeedButton2Click();
        // Every scripted answer must be used up, so with two tables exactly two questions were
        // asked.
        QCOMPARE(script.pendingAnswers(), 0);
        QCOMPARE(opened_.size(), started ? 1 : 0);
        // existingProjectOpened follows the first answer alone, even when a later Cancel stops the
        // opening.
        QCOMPARE(ctx().existingProjectOpened, answers.first() == Answer::Ok ? 1 : 0);
    }

    // SpeedButton6, confirmed with Yes, starts a new client row.
    void collidingNamesAreRefused() {
        auto *w = rerovi::mfinitializare();
        w->FormActivate();
        {
            DialogScript script;
            script.answer(Answer::Yes);
            w->SpeedButton6Click();
        }
        QVERIFY(w->newClientPending());
        // "IonP" and "opescu" join to IonPopescu, the folder of the existing first client. The
        // quick project is therefore refused with a message, and nothing is stored.
        QTest::keyClicks(w->DBEdit1, QStringLiteral("IonP"));
        QTest::keyClicks(w->DBEdit2, QStringLiteral("opescu"));
        DialogScript script;
        w->SpeedButton2Click();
        QCOMPARE(script.lastText(), QStringLiteral("Clientul Ion Popescu foloseste deja dosarul IonPopescu. "
                                                   "Modificati numele sau prenumele."));
        QVERIFY(opened_.isEmpty());
        QCOMPARE(names().size(), 3); // not stored
        // Letter case does not make another folder either.
        w->DBEdit2->clear();
        // "OPESCU" gives IonPOPESCU, which differs from IonPopescu only in letter case, so posting
        // is refused as well.
        QTest::keyClicks(w->DBEdit2, QStringLiteral("OPESCU"));
        QVERIFY(!w->postPending());
        w->DBEdit2->clear();
        // "onescu" gives the free folder IonPonescu: the row is stored last and the quick project
        // opens in that folder.
        QTest::keyClicks(w->DBEdit2, QStringLiteral("onescu"));
        w->SpeedButton2Click();
        QCOMPARE(names().last(), QStringLiteral("IonP|onescu"));
        QCOMPARE(ctx().projectFolder, registerDir() + QStringLiteral("/IonPonescu"));
    }

    // Two clients of an older register whose names join to one folder: both open their shared
    // quick project, and deleting one keeps the folder for the other.
    void sharedFolderOfAnOlderRegister() {
        // Both rows join to IonPopescu. The existing daterapide.dbf makes each opening ask once
        // about the saved quick project.
        writeRegister({{"Ion", "Popescu"}, {"IonP", "opescu"}});
        const QString folder = registerDir() + QStringLiteral("/IonPopescu");
        touch(folder, QStringLiteral("daterapide.dbf"));
        auto *w = rerovi::mfinitializare();
        w->FormActivate();
        // DBNavigator1 goes to the first row and DBNavigator6 to the last, so each client is
        // opened once, and both land in the one folder.
        for (QToolButton *move : {w->DBNavigator1, w->DBNavigator6}) {
            move->click();
            DialogScript script;
            script.answer(Answer::Ok);
            w->SpeedButton2Click();
            QCOMPARE(script.texts(), QStringList{"Deja exista un proiect rapid salvat sub acest nume"});
            QCOMPARE(ctx().projectFolder, folder);
        }
        QCOMPARE(opened_.size(), 2);
        // A change of another box of one of them is stored as before.
        QTest::keyClicks(w->DBEdit3, QStringLiteral(" bis"));
        // An edit of the address alone is posted even though the two names still share a folder.
        QVERIFY(w->postPending());

        auto *g = unlockedProjectRegister();
        DialogScript script;
        // DupaNume1Click asks for a surname; the script answers "IonP", and the register moves to
        // row 1.
        script.text(QStringLiteral("IonP"));
        g->DupaNume1Click();
        QCOMPARE(g->currentRow(), 1);
        script.answer(Answer::Ok);
        // Deleting IonP while Ion Popescu still maps to the same folder removes only the record.
        // The message says so, and the saved table stays.
        g->BitBtn6Click();
        QVERIFY2(script.lastText().contains(QStringLiteral("a fost stearsa doar inregistrarea")),
                 qPrintable(script.lastText()));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/daterapide.dbf")));
        QCOMPARE(names(), QStringList{"Ion|Popescu"});
    }

    // In the project register, one of two clients that share a folder takes new names: the
    // folder stays with the other; names no folder can take are refused.
    void registerRenameLeavesASharedFolder() {
        writeRegister({{"Ion", "Popescu"}, {"IonP", "opescu"}});
        const QString folder = registerDir() + QStringLiteral("/IonPopescu");
        touch(folder, QStringLiteral("daterapide.dbf"));
        auto *g = unlockedProjectRegister();
        DialogScript script;
        script.text(QStringLiteral("IonP"));
        g->DupaNume1Click();
        g->DBEdit1->selectAll();
        QTest::keyClick(g->DBEdit1, Qt::Key_Delete);
        QTest::keyClick(g->DBEdit2, Qt::Key_End);
        g->DBEdit2->selectAll();
        QTest::keyClick(g->DBEdit2, Qt::Key_Delete);
        // With both name boxes emptied, posting is refused with a message. The new names Vasile
        // and Ene are then accepted, and the shared folder stays with Ion Popescu.
        QVERIFY(!g->postEdits());
        QCOMPARE(script.lastText(), QStringLiteral("Numele clientului nu poate fi gol"));
        QTest::keyClicks(g->DBEdit1, QStringLiteral("Vasile"));
        QTest::keyClicks(g->DBEdit2, QStringLiteral("Ene"));
        QVERIFY(g->postEdits());
        QCOMPARE(names(), (QStringList{"Ion|Popescu", "Vasile|Ene"}));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/daterapide.dbf")));
    }

    // "+" and "Proiectare rapida" with no name store no row; a move drops the untouched row.
    void newRowWithoutNamesIsNotStored() {
        // The new client's empty names are refused on SpeedButton2 with one message. Moving to the
        // first row afterwards drops the untouched new row without a second message, and the first
        // client shows again.
        auto *w = rerovi::mfinitializare();
        w->FormActivate();
        {
            DialogScript script;
            script.answer(Answer::Yes);
            w->SpeedButton6Click();
        }
        DialogScript script;
        w->SpeedButton2Click();
        QCOMPARE(script.texts(), QStringList{"Numele clientului nu poate fi gol"});
        QVERIFY(opened_.isEmpty());
        QCOMPARE(names().size(), 3);
        w->DBNavigator1->click();
        QCOMPARE(script.texts().size(), 1);
        QCOMPARE(names().size(), 3);
        QVERIFY(!w->newClientPending());
        QCOMPARE(w->DBEdit1->text(), QStringLiteral("Ion"));
    }

    // A right program password still stored in the clear opens where its hash cannot be
    // written; the clear code stays.
    void rightPasswordOpensWhenItsHashCannotBeWritten() {
        // While the password is checked, the write hook throws EACCES at every table write step,
        // so the hash cannot be stored; the window still opens and shows no message. The hook is
        // cleared right after so later writes work, and the sixth field still holds the clear
        // code.
        writeDesignerData(QStringLiteral("Admin1"), QStringLiteral("Termo2024"));
        auto *w = rerovi::mfinitializare();
        w->FormActivate();
        DialogScript script;
        zp::table::setWriteHook([](zp::table::WriteStep) { throw int(EACCES); });
        w->MaskEdit1->setText(QStringLiteral("Termo2024"));
        w->BitBtn2Click();
        zp::table::setWriteHook({});
        QVERIFY(!w->Panel3->isVisibleTo(w));
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(TableFile::openUnshared(registerDir(), QStringLiteral("initializare.db"))->value(0, 5),
                 QStringLiteral("Termo2024"));
    }

    // Appending "-Vasile" to the first name and posting moves the existing folder, with its table,
    // to IonPopescu-Vasile; the old path no longer exists.
    void renamingMovesTheFolder() {
        touch(registerDir() + QStringLiteral("/IonPopescu"), QStringLiteral("daterapide.dbf"));
        auto *w = rerovi::mfinitializare();
        w->FormActivate();
        QTest::keyClicks(w->DBEdit2, QStringLiteral("-Vasile"));
        QVERIFY(w->postPending());
        QVERIFY(!QFileInfo::exists(registerDir() + QStringLiteral("/IonPopescu")));
        QVERIFY(QFileInfo::exists(registerDir() + QStringLiteral("/IonPopescu-Vasile/daterapide.dbf")));
    }

    // Rows count from 0, so the third client, Dan, is row 2, and activation keeps that row. A new
    // client being typed also survives activation and is then posted with an empty first name.
    void currentRowSurvivesActivation() {
        auto *w = rerovi::mfinitializare();
        w->FormActivate();
        w->DBNavigator6->click(); // last: row 3
        QCOMPARE(w->cursor()->row(), 2);
        w->FormActivate(); // back from "Transformari"
        QCOMPARE(w->cursor()->row(), 2);
        QCOMPARE(w->DBEdit1->text(), QStringLiteral("Dan"));
        {
            DialogScript script;
            script.answer(Answer::Yes);
            w->SpeedButton6Click();
        }
        QTest::keyClicks(w->DBEdit1, QStringLiteral("Ana"));
        w->FormActivate();
        QVERIFY(w->newClientPending());
        QCOMPARE(w->DBEdit1->text(), QStringLiteral("Ana"));
        QVERIFY(w->postPending());
        QCOMPARE(names().last(), QStringLiteral("Ana|"));
    }

    // SpeedButton7 asks for a surname through the script. "Maria" moves to row 1 and "maria"
    // matches nothing. Only the two prompts are shown, so a failed search adds no message.
    void searchBySurname() {
        auto *w = rerovi::mfinitializare();
        w->FormActivate();
        DialogScript script;
        script.text(QStringLiteral("Maria"));
        w->SpeedButton7Click();
        QCOMPARE(w->cursor()->row(), 1);
        script.text(QStringLiteral("maria")); // case-sensitive: no move, no message
        w->SpeedButton7Click();
        QCOMPARE(w->cursor()->row(), 1);
        QCOMPARE(script.shown().size(), 2);
    }

    // The register opens locked: Panel3 shows and editing is off until BitBtn4 accepts the
    // administrator code. "admin1" is refused with Label14 shown, because the code is compared
    // case-sensitively. "Admin1" unlocks the form and shows BitBtn6, and the next activation locks
    // everything again.
    void registerLocksAgainAtEveryActivation() {
        auto *g = rerovi::mfgestiune();
        g->FormActivate();
        QVERIFY(g->Panel3->isVisibleTo(g));
        QVERIFY(!g->DBEdit1->isEnabled());
        QVERIFY(!g->BitBtn1->isEnabled());
        g->MaskEdit1->setText(QStringLiteral("admin1"));
        g->BitBtn4Click();
        QVERIFY(g->Label14->isVisibleTo(g));
        QVERIFY(g->Panel3->isVisibleTo(g));
        g->MaskEdit1->setText(QStringLiteral("Admin1"));
        g->BitBtn4Click();
        QVERIFY(!g->Panel3->isVisibleTo(g));
        QVERIFY(g->DBEdit1->isEnabled());
        QVERIFY(g->BitBtn6->isVisibleTo(g));
        g->FormActivate();
        QVERIFY(g->Panel3->isVisibleTo(g));
        QVERIFY(!g->DBEdit1->isEnabled());
        QVERIFY(!g->BitBtn6->isVisibleTo(g));
    }

    // Row 2 gets a date. BitBtn1 lists only the resolved row 1, and BitBtn2 lists the unresolved
    // rows 0 and 2. DupaData1Click asks for year, month and day in that order and lists only the
    // matching row.
    void registerFiltersAndDate() {
        writeRegister({{"Ion", "Popescu"}, {"Maria", "Ionescu", "DA"}, {"Dan", "Pop"}});
        {
            auto t = TableFile::open(registerDir(), QStringLiteral("proiecte.dbf"));
            t->setValue(2, reg::Anul, QStringLiteral("2005"));
            t->setValue(2, reg::Luna, QStringLiteral("3"));
            t->setValue(2, reg::Ziua, QStringLiteral("15"));
            t->save();
        }
        auto *g = unlockedProjectRegister();
        g->BitBtn1Click();
        QCOMPARE(g->listedRows(), QList<int>{1});
        QCOMPARE(g->Label12->text(), QStringLiteral("Proiecte rezolvate"));
        g->BitBtn2Click();
        QCOMPARE(g->listedRows(), (QList<int>{0, 2}));
        DialogScript script;
        script.text(QStringLiteral("2005")).text(QStringLiteral("3")).text(QStringLiteral("15"));
        g->DupaData1Click();
        QCOMPARE(g->listedRows(), QList<int>{2});
    }

    // Known project tables and the folder's lock file let the whole folder go. Any other file,
    // such as a picture, keeps both the folder and the register row.
    void deletion_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("removed");
        QTest::newRow("project tables only") << QStringList{"daterapide.dbf", "asociatii.dbf"} << true;
        QTest::newRow("tables and the folder's lock file")
            << QStringList{"daterapide.dbf", zp::table::folderLockName()} << true;
        QTest::newRow("a picture stays") << QStringList{"daterapide.dbf", "asociatii.dbf", "poza.jpg"} << false;
        // The draw-point mark that earlier versions made in every project reaching hot water.
        QTest::newRow("draw-point mark of earlier versions")
            << QStringList{"daterapide.dbf", "debite.dbf", "rezultat.dbf", "accm.db"} << true;
    }
    // Row 0, Ion Popescu, is current after unlocking, so BitBtn6 with OK deletes that client.
    void deletion() {
        QFETCH(QStringList, files);
        QFETCH(bool, removed);
        const QString folder = registerDir() + QStringLiteral("/IonPopescu");
        for (const QString &f : files)
            touch(folder, f);
        auto *g = unlockedProjectRegister();
        QCOMPARE(g->currentRow(), 0);
        DialogScript script;
        script.answer(Answer::Ok);
        g->BitBtn6Click();
        QCOMPARE(QFileInfo::exists(folder), !removed);
        QCOMPARE(names().contains(QStringLiteral("Ion|Popescu")), !removed);
        QVERIFY(ctx().projectFolder.isEmpty()); // the deletion never sets the project
        if (removed) {
            QCOMPARE(script.lastText(), QStringLiteral("Proiectul a fost sters"));
        } else {
            // When the folder stays, the message names the file that kept it, yet the project's
            // daterapide.dbf has already been removed.
            QVERIFY(script.lastText().startsWith(QStringLiteral("Nu pot sterge inregistrarea")));
            QVERIFY(script.lastText().contains(QStringLiteral("poza.jpg")));
            QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/daterapide.dbf")));
        }
    }

    // The project register's "-" on its first client, given the administrator code and OK;
    // returns the last message.
    // The project register, opened with the administrator's code.
    static rerovi::Tmfgestiune *unlockedProjectRegister() {
        auto *g = rerovi::mfgestiune();
        g->FormActivate();
        g->MaskEdit1->setText(QStringLiteral("Admin1"));
        g->BitBtn4Click();
        return g;
    }
    static QString deleteFirstProject() {
        auto *g = unlockedProjectRegister();
        DialogScript script;
        script.answer(Answer::Ok);
        g->BitBtn6Click();
        return script.lastText();
    }

    // The draw-point form keeps no room-by-room mark in a project of rerovi.
    void drawPointsMakeNoMarkTable() {
        const QString folder = registerDir() + QStringLiteral("/IonPopescu");
        QDir().mkpath(folder);
        ctx().projectFolder = folder;
        // Activating the draw-point form in this project creates the draw-points table but no mark
        // table, so the deletion finds only known files.
        auto *c = mfconsum();
        {
            DialogScript quiet; // no receiver catalogue here: one message
            c->FormActivate();
        }
        QVERIFY(TableFile::exists(folder, QString::fromLatin1(zp::thermal::kDrawPointsTable)));
        QVERIFY(!TableFile::exists(folder, QString::fromLatin1(zp::thermal::kDrawPointMarkTable)));
        // Deleting the project leaves nothing behind.
        QCOMPARE(deleteFirstProject(), QStringLiteral("Proiectul a fost sters"));
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!names().contains(QStringLiteral("Ion|Popescu")));
    }

    // Before the program password is given, what is typed into the client boxes never
    // reaches the register: the next activation drops it, and the client's folder stays.
    void typingBeforeThePasswordChangesNothing_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("surname") << "DBEdit1" << "escu";
        QTest::newRow("first name") << "DBEdit2" << "-Vasile";
        QTest::newRow("address") << "DBEdit3" << " bis";
        QTest::newRow("resolved mark") << "DBComboBox4" << "DA";
    }
    // Real input events go through the shown window, so the window must be exposed before clicking
    // into the chosen box, and End moves past the stored text first. Typing puts the cursor in
    // Edit, and the next activation returns it to Browse without writing. The register file stays
    // byte for byte as it was read before.
    void typingBeforeThePasswordChangesNothing() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        const QString folder = registerDir() + QStringLiteral("/IonPopescu");
        touch(folder, QStringLiteral("daterapide.dbf"));
        // The raw file bytes, read before any form opens, are the reference for "nothing written";
        // a file that cannot be opened reads as empty.
        const QByteArray before = [] {
            QFile f(TableFile::resolvedPath(registerDir(), QStringLiteral("proiecte.dbf")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        auto *w = rerovi::mfinitializare();
        w->show();
        w->FormActivate();
        QVERIFY(w->Panel3->isVisibleTo(w));
        QWidget *target = w->findChild<QWidget *>(box);
        QVERIFY(target);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        designerinput::clickAt(target);
        QVERIFY(designerinput::pressKey(Qt::Key_End));
        QVERIFY(designerinput::type(typed));
        QCOMPARE(w->cursor()->state(), zp::table::Cursor::State::Edit);
        w->FormActivate(); // back from another window
        QCOMPARE(w->cursor()->state(), zp::table::Cursor::State::Browse);
        QFile f(TableFile::resolvedPath(registerDir(), QStringLiteral("proiecte.dbf")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QCOMPARE(names().first(), QStringLiteral("Ion|Popescu"));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/daterapide.dbf")));
        QCOMPARE(w->DBEdit1->text(), QStringLiteral("Ion"));
        QCOMPARE(w->DBEdit2->text(), QStringLiteral("Popescu"));
        QCOMPARE(w->DBComboBox4->currentText(), QStringLiteral("NU"));
        // With the password given, an edit goes to the register as before.
        w->MaskEdit1->setText(QStringLiteral("Termo2024"));
        w->BitBtn2Click();
        QTest::keyClick(w->DBEdit3, Qt::Key_End); // the box shows the start of the address
        QTest::keyClicks(w->DBEdit3, QStringLiteral(" bis"));
        // Once the password has been given, this activation posts the pending address edit.
        w->FormActivate();
        QCOMPARE(TableFile::openUnshared(registerDir(), QStringLiteral("proiecte.dbf"))->value(0, reg::Adresa),
                 QStringLiteral("Str. Lunga 5, Brasov bis"));
        w->close();
    }

    // A shown mfrapid whose project is this folder makes the deletion refuse, saying the project
    // is active. The files and all three rows stay.
    void openProjectIsNotDeleted() {
        const QString folder = registerDir() + QStringLiteral("/IonPopescu");
        touch(folder, QStringLiteral("daterapide.dbf"));
        ctx().projectFolder = folder;
        ctx().quickForDwellings = 1;
        zp::formInstance<Tmfrapid>()->show();
        QCOMPARE(deleteFirstProject(), QStringLiteral("Nu am reusit sa sterg proiectul! El este activ!"));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/daterapide.dbf")));
        QCOMPARE(names().size(), 3);
    }

    // Another program holds the project's folder (a save under way, a stuck one): the
    // deletion removes nothing, says the project is active, and the row stays.
    void projectHeldByAnotherProgramIsNotDeleted() {
        const QString folder = registerDir() + QStringLiteral("/IonPopescu");
        touch(folder, QStringLiteral("daterapide.dbf"));
        // The descriptor must be valid. It is closed only after the deletion attempt, so the
        // folder stays held throughout that attempt.
        const int held = holdFolderLock(folder);
        QVERIFY(held >= 0);
        const QString said = deleteFirstProject();
        ::close(held);
        QCOMPARE(said, QStringLiteral("Nu am reusit sa sterg proiectul! El este activ!"));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/daterapide.dbf")));
        QVERIFY(QFileInfo::exists(folder + QLatin1Char('/') + zp::table::folderLockName()));
        QCOMPARE(names().size(), 3);
        // Once the other program let go, the project goes with its lock file.
        QCOMPARE(deleteFirstProject(), QStringLiteral("Proiectul a fost sters"));
        QVERIFY(!QFileInfo::exists(folder));
    }

    // BitBtn1 accepts the administrator code, and the new code, typed twice, is posted by
    // DBNavigator1Click, which ends the program once. The file afterwards does not contain the new
    // code in clear. After every form is destroyed, a fresh start window refuses the old password
    // and opens with the new one.
    void newCodeEndsTheProgramAndIsRequired() {
        int ended = 0;
        rerovi::setProgramEnd([&] { ++ended; });
        auto *a = rerovi::mfacces();
        a->FormActivate();
        // The access form works in the same folder as the register.
        QVERIFY(a->designerFolder() == registerDir());
        a->MaskEdit1->setText(QStringLiteral("Admin1"));
        a->BitBtn1Click();
        a->DBEdit6->setText(QStringLiteral("Nou2025"));
        a->ConfirmEdit6->setText(QStringLiteral("Nou2025"));
        a->DBNavigator1Click();
        QCOMPARE(ended, 1);
        QFile db(TableFile::resolvedPath(registerDir(), QStringLiteral("initializare.db")));
        QVERIFY(db.open(QIODevice::ReadOnly));
        QVERIFY(!db.readAll().contains("Nou2025"));
        // The next start asks for the new password.
        zp::FormRegistry::destroyAll();
        auto *w = rerovi::mfinitializare();
        w->FormActivate();
        w->MaskEdit1->setText(QStringLiteral("Termo2024"));
        w->BitBtn2Click();
        QVERIFY(w->Panel3->isVisibleTo(w));
        w->MaskEdit1->setText(QStringLiteral("Nou2025"));
        w->BitBtn2Click();
        QVERIFY(!w->Panel3->isVisibleTo(w));
    }

    // With a quick total heat of 10000 and the default 90/70 °C, activating the accessories form
    // writes rezultat.dbf with seven fields, debitinc first and Qacm last. The report header joins
    // surname and first name for the client, and firm and seat for the designer, giving "Termo SRL
    // Brasov".
    void singleFlowResultAndHeaders() {
        const QString folder = registerDir() + QStringLiteral("/IonPopescu");
        QDir().mkpath(folder);
        ctx().projectFolder = folder;
        ctx().clientSurname = QStringLiteral("Ion");
        ctx().clientFirstName = QStringLiteral("Popescu");
        ctx().clientAddress = QStringLiteral("Str. Lunga 5, Brasov");
        auto &hw = ctx().part<zp::thermal::HotWaterHandover>();
        hw.quickTotalHeat = QStringLiteral("10000");
        Tmfaccesorii *a = mfaccesorii();
        a->FormActivate(); // 90/70 °C by default
        QCOMPARE(a->Edit1->text(), QStringLiteral("90"));
        QCOMPARE(a->Edit2->text(), QStringLiteral("70"));
        auto t = TableFile::openUnshared(folder, QStringLiteral("rezultat.dbf"));
        QCOMPARE(t->fieldCount(), 7);
        QCOMPARE(t->fieldName(0), QStringLiteral("debitinc"));
        QCOMPARE(t->fieldName(6), QStringLiteral("Qacm"));
        QCOMPARE(t->value(0, 0), QStringLiteral("0,430622009569378"));
        const zp::thermal::ReportHeader h = zp::thermal::currentReportHeader();
        QCOMPARE(h.client, QStringLiteral("Ion Popescu"));
        QCOMPARE(h.address, QStringLiteral("Str. Lunga 5, Brasov"));
        QCOMPARE(h.designer, QStringLiteral("Termo SRL Brasov"));
        // The quick menu offers only the reports whose tables the project has.
        a->updateReportMenus();
        // Only rezultat.dbf was written in this folder, and only the accessories report is
        // enabled.
        QVERIFY(!a->RaportRapid1->isEnabled());
        QVERIFY(!a->Raportasociatiideproprietari1->isEnabled());
        QVERIFY(a->Raportaccesorii2->isEnabled());
    }

    // Writes the project's base data, with Brasov in ORAS, and an element table with no rows. The
    // first page of raport1 must then carry the "Localitatea" label, the town and the placement.
    void detailedReportPrintsTheLocality() {
        const QString folder = registerDir() + QStringLiteral("/IonPopescu");
        QDir().mkpath(folder);
        ctx().projectFolder = folder;
        auto b = TableFile::create(folder, QStringLiteral("datebaza.dbf"),
                                   {{QStringLiteral("ZONACLIMA"), 20}, {QStringLiteral("TEMPEXT"), 20},
                                    {QStringLiteral("ZONAEOL"), 20}, {QStringLiteral("AMPLASARE"), 40},
                                    {QStringLiteral("VITEZAVANT"), 20}, {QStringLiteral("NUMAR_INCA"), 20},
                                    {QStringLiteral("ORAS"), 100}});
        b->appendRow({QStringLiteral("II"), QStringLiteral("-18"), QStringLiteral("III"), QStringLiteral("adapostit"),
                      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("Brasov")});
        b->save();
        zp::table::Fields elements;
        for (const char *n : {"NUMARINC", "NUMEINCAPE", "DENUMIRE", "ORIENTARE", "LUNGIME", "LATIME", "SUPRAFATA",
                              "SUPRAFSCAZ", "SCALCULAT", "REZISTO", "MASIVIT", "TEMPI", "VARIATT", "QT"})
            elements.append({QString::fromLatin1(n), 20});
        TableFile::create(folder, QStringLiteral("datecalcul.dbf"), elements)->save();
        const auto pages = zp::thermal::raport1().pages();
        QVERIFY(!pages.empty());
        const QStringList texts = pages.front().texts();
        QVERIFY(texts.contains(QStringLiteral("Localitatea")));
        QVERIFY(texts.contains(QStringLiteral("Brasov")));
        QVERIFY(texts.contains(QStringLiteral("adapostit")));
    }

    // The full register list prints the surname column on its own: "Ion" appears, never joined
    // with the first name, next to the heading text.
    void registerListPrintsTheSurnameAlone() {
        const auto d = Traportlistacompleta::description(registerDir(), ListChoice::All);
        const auto pages = zp::report::layoutReport(d, Traportlistacompleta::data(ListChoice::All));
        QStringList texts;
        for (const auto &p : pages)
            texts << p.texts();
        QVERIFY(texts.contains(QStringLiteral("Ion")));
        QVERIFY(!texts.contains(QStringLiteral("Ion Popescu")));
        QVERIFY(texts.contains(QStringLiteral("Proiectare Bilanturi Revurov")));
    }

    // The start window unlocked with the program password.
    static rerovi::Tmfinitializare *unlockedStartWindow() {
        // Shown so keyboard events reach the window, and unlocked with the Termo2024 password
        // written by init.
        auto *w = rerovi::mfinitializare();
        w->show();
        w->FormActivate();
        w->MaskEdit1->setText(QStringLiteral("Termo2024"));
        w->BitBtn2Click();
        return w;
    }
    // Counts the register rows straight from the file.
    static int registerRows() {
        return TableFile::openUnshared(registerDir(), QStringLiteral("proiecte.dbf"))->rowCount();
    }

    // With no rows, text typed into the surname box creates no client: the next activation stores
    // nothing, and the count stays 0.
    void textTypedIntoAnEmptyRegisterIsNoClient() {
        writeRegister({});
        auto *w = unlockedStartWindow();
        QTest::keyClicks(w->DBEdit1, QStringLiteral("Rataci"));
        w->FormActivate();
        QCOMPARE(registerRows(), 0);
        QCOMPARE(w->Label15->text(), QStringLiteral("0"));
    }

    // Escape never ends the program: a client being entered is given up only when the
    // designer says so, and the window stays.
    void escapeAsksBeforeAClientIsGivenUp() {
        int ended = 0;
        rerovi::setProgramEnd([&] { ++ended; });
        auto *w = unlockedStartWindow();
        {
            DialogScript script;
            script.answer(Answer::Yes);
            w->SpeedButton6Click();
        }
        QTest::keyClicks(w->DBEdit1, QStringLiteral("Nou"));
        DialogScript script;
        script.answer(Answer::No);
        // With a new client typed, Escape asks before giving it up. Answering No keeps the text,
        // and the row is still being edited.
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(script.texts(), QStringList{QStringLiteral("Renuntati la datele scrise?")});
        QVERIFY(w->isVisible());
        QCOMPARE(w->DBEdit1->text(), QStringLiteral("Nou"));
        QVERIFY(w->cursor()->state() != zp::table::Cursor::State::Browse);
        // Answering Yes returns the cursor to Browse without storing the row, so the register
        // still holds three rows.
        script.answer(Answer::Yes);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QCOMPARE(w->cursor()->state(), zp::table::Cursor::State::Browse);
        QCOMPARE(registerRows(), 3);
        // Nothing pending: Escape does nothing at all.
        QTest::keyClick(w, Qt::Key_Escape);
        // The message count stays at 2, so this Escape asked nothing.
        QCOMPARE(script.texts().size(), 2);
        QVERIFY(w->isVisible());
        QCOMPARE(ended, 0);
        w->close();
    }

    // A new project's quick sizing: the first room is number 1 and "+" counts on from it;
    // a height that is no number leaves volume and heat empty and is refused, naming its box;
    // a negative area is refused and nothing is stored.
    void quickSizingOfANewProject() {
        const QString folder = registerDir() + QStringLiteral("/IonPopescu");
        QDir().mkpath(folder);
        ctx().projectFolder = folder;
        ctx().quickForDwellings = 1;
        auto *r = zp::formInstance<Tmfrapid>();
        r->FormActivate();
        // A new project's first room number is 1. After "+", the number shown is 2 and no message
        // appears.
        QCOMPARE(r->Edit2->text(), QStringLiteral("1"));
        r->Edit1->setText(QStringLiteral("2"));
        DialogScript script;
        r->SpeedButton5Click();
        QVERIFY2(script.texts().isEmpty(), qPrintable(script.texts().join('|')));
        QCOMPARE(r->Edit2->text(), QStringLiteral("2"));
        r->Edit4->setText(QStringLiteral("16"));
        r->Edit5->setText(QStringLiteral("2,5"));
        // Volume follows area × height at once, 16 × 2,5 = 40, and the heat box is filled in as
        // well.
        QCOMPARE(r->Edit6->text(), QStringLiteral("40"));
        QVERIFY(!r->Edit7->text().isEmpty());
        // A point is not read as the decimal separator, so volume and heat go empty with no
        // message until the save is tried.
        r->Edit5->setText(QStringLiteral("2.6"));
        QVERIFY(r->Edit6->text().isEmpty());
        QVERIFY(r->Edit7->text().isEmpty());
        QVERIFY(script.texts().isEmpty());
        const auto before = TableFile::openUnshared(folder, QString::fromLatin1(zp::thermal::kQuickRoomsTable))->rowCount();
        // SpeedButton6 refuses the bad height with a message naming its box, and then refuses a
        // negative area the same way. The quick rooms table keeps its row count through both.
        r->SpeedButton6->click();
        QCOMPARE(script.lastText(), QStringLiteral("Inaltimea incaperii (m): '2.6' is not a valid floating point value"));
        r->Edit5->setText(QStringLiteral("2,5"));
        r->Edit4->setText(QStringLiteral("-5"));
        r->SpeedButton6->click();
        QCOMPARE(script.lastText(), QStringLiteral("Suprafata incaperii (m2): valoarea nu poate fi negativa ('-5')"));
        QCOMPARE(TableFile::openUnshared(folder, QString::fromLatin1(zp::thermal::kQuickRoomsTable))->rowCount(), before);
    }

    // The rerovi quick sizing labels SpeedButton16 "Accesorii" and SpeedButton17 "Transformari".
    void quickSizingShowsRerovisButtons() {
        auto *r = zp::formInstance<Tmfrapid>();
        QCOMPARE(r->SpeedButton16->text(), QStringLiteral("Accesorii"));
        QVERIFY(r->SpeedButton17);
        QCOMPARE(r->SpeedButton17->text(), QStringLiteral("Transformari"));
    }
};

// QTEST_MAIN gives a full widget application, which the shown windows and keyboard events need.
QTEST_MAIN(TestRerovi)
#include "tst_rerovi.moc"
