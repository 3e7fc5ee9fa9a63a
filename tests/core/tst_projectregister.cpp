// The project register window: filters, searches, the list report and the deletion of a
// client's project with its folder.
#include "core/context.h"
#include "core/coretables.h"
#include "core/mfdesign.h"
#include "core/mfgestiune.h"
#include "core/mfpreluarecompleta.h"
#include "core/projectdeletion.h"
#include "core/raportlistacompleta.h"
#include "coretest.h"
#include "tests/designerinput.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/report/render.h"
#include "platform/table/tablefile.h"
#include "tests/platform/table/tablehelpers.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <unistd.h>

using namespace zp::core;
using zp::Answer;
using zp::DialogScript;
using zp::table::TableFile;

// Each test slot runs against a fresh program folder and main window that the fixture builds in
// init and tears down in cleanup. The helpers seed the register file "proiecte.dbf", open the
// project register form and read back what it lists or stores.
class TestProjectRegister : public QObject {
    Q_OBJECT
    coretest::MainWindowCase fixture;
    // Bound by reference to the fixture's own field, so the folder that setUp assigns for each
    // test is the one the helpers see, with no copy to refresh.
    QString &program = fixture.program;
    // A reference to the fixture's pointer, not a copy of it, so it follows the main window that
    // each setUp creates.
    Tmfdesign *&main = fixture.main;

    // NUMELE, PRENUMELE, ADRESA, PERSOANA, ZIUA, LUNA, ANUL, REZOLVAT
    void seed(const QList<QStringList> &rows) {
        // Positions in each seed row follow the comment above. A row may be shorter than eight
        // cells, and the fields it leaves out keep whatever appendRow gave them. For example,
        // {"Alfa", "Beta"} fills only NUMELE and PRENUMELE.
        auto t = openRegister(program);
        // Maps the position of a cell in a seed row to its register field: cell 0 goes to
        // reg::Numele and cell 7 to reg::Rezolvat.
        const int fields[] = {reg::Numele, reg::Prenumele, reg::Adresa, reg::Persoana,
                              reg::Ziua,   reg::Luna,      reg::Anul,   reg::Rezolvat};
        for (const QStringList &r : rows) {
            const int row = t->appendRow();
            for (int i = 0; i < r.size(); ++i)
                t->setValue(row, fields[i], r[i]);
        }
        // All rows are saved in one go after appending, so the form opened next reads every seeded
        // row from disk.
        t->save();
    }
    // Activates the form before returning it, because the tests read listedRows and the bound
    // boxes right after this call and expect them to reflect the register as seeded.
    Tmfgestiune *form() {
        Tmfgestiune *f = mfgestiune();
        f->FormActivate();
        return f;
    }
    // listedRows yields register row numbers, so a fresh open of the register turns them into
    // surnames. For example, with Alfa DA, Beta NU and Gama DA, the "rezolvate" filter lists rows
    // 0 and 2, which read back as {"Alfa", "Gama"}.
    QStringList listedNames(Tmfgestiune *f) {
        auto t = openRegister(program);
        QStringList out;
        for (int r : f->listedRows())
            out << t->value(r, reg::Numele);
        return out;
    }
    // Counts rows as stored in the file, which shows whether a deletion reached the register and
    // not just the form.
    int registerRows() { return TableFile::open(program, QStringLiteral("proiecte.dbf"))->rowCount(); }
    // Builds the project folder path from the program folder and the client's display name. For
    // example, "Alfa Beta" becomes program + "/Alfa Beta".
    QString projectOf(const QString &display) const { return program + QLatin1Char('/') + display; }
    // Creates the folder and writes one byte "x" into each named file. A file that fails to open
    // stops only this helper through QVERIFY, so the calling test goes on.
    void makeProject(const QString &display, const QStringList &files) {
        QDir().mkpath(projectOf(display));
        for (const QString &name : files) {
            QFile f(projectOf(display) + QLatin1Char('/') + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
    }
    // Answers the name-search box with the surname, runs the search and checks that the form now
    // shows that record. Other tests use it to move the cursor before acting.
    void standOn(Tmfgestiune *f, const QString &surname) {
        DialogScript script;
        script.text(surname);
        f->DupaNume1Click();
        QCOMPARE(f->DBEdit1->text(), surname);
    }

private slots:
    // Each test starts from a freshly set up program folder and main window.
    void init() { fixture.setUp(); }
    void cleanup() {
        // Clears any removal guard first, so a guard that refuses removals in one test cannot
        // block the deletions of the next one.
        setRemovalGuard({});
        fixture.tearDown();
    }

    // SpeedButton1 filters the list to REZOLVAT "DA" and SpeedButton2 to "NU", and Label9 names
    // the filter in force.
    void filtersAndTheirLabel() {
        seed({{"Alfa", "A", "", "Ion", "1", "1", "2005", "DA"},
              {"Beta", "B", "", "Ana", "2", "2", "2005", "NU"},
              {"Gama", "C", "", "Ion", "3", "3", "2006", "DA"}});
        Tmfgestiune *f = form();
        QCOMPARE(listedNames(f), (QStringList{"Alfa", "Beta", "Gama"}));
        f->SpeedButton1Click();
        QCOMPARE(listedNames(f), (QStringList{"Alfa", "Gama"}));
        QCOMPARE(f->Label9->text(), QStringLiteral("Proiecte rezolvate"));
        // The filter stays in force across activations.
        f->FormActivate();
        QCOMPARE(listedNames(f), (QStringList{"Alfa", "Gama"}));
        f->SpeedButton2Click();
        QCOMPARE(listedNames(f), QStringList{"Beta"});
        QCOMPARE(f->Label9->text(), QStringLiteral("Proiecte nerezolvate"));
        // "Cautare" removes the filter first: the name search runs over every row.
        f->SpeedButton4Click();
        f->PopupMenu2->hide();
        // After "Cautare", all three rows are listed again while Label9 still reads "Proiecte
        // nerezolvate": removing the filter leaves the label as it was.
        QCOMPARE(f->listedRows().size(), 3);
        standOn(f, QStringLiteral("Gama"));
        QCOMPARE(f->Label9->text(), QStringLiteral("Proiecte nerezolvate"));
    }

    // Each of the other rows misses by exactly one part of the deadline: Beta by its day, Gama by
    // its month and Delta by its year. Only Alfa (15.3.2005) matches the answers 2005, 3 and 15.
    void searchByDeadline() {
        seed({{"Alfa", "A", "", "Ion", "15", "3", "2005", "NU"},
              {"Beta", "B", "", "Ana", "16", "3", "2005", "NU"},
              {"Gama", "C", "", "Ion", "15", "4", "2005", "NU"},
              {"Delta", "D", "", "Ion", "15", "3", "2004", "NU"}});
        Tmfgestiune *f = form();
        DialogScript script;
        script.text(QStringLiteral("2005")).text(QStringLiteral("3")).text(QStringLiteral("15"));
        f->DupaData1Click();
        QCOMPARE(listedNames(f), QStringList{"Alfa"});
        // The three boxes are asked in this order, year, then month, then day, and no message
        // follows them.
        QCOMPARE(script.texts(), (QStringList{"Introduceti anul", "Introduceti luna", "Introduceti ziua"}));
    }

    // Each null string cancels one of the three input boxes. The search then runs on the values
    // the boxes were prefilled with, and here those select Alfa alone, since Beta differs only by
    // its day.
    void cancelledBoxesUseTheirPrefill() {
        seed({{"Alfa", "A", "", "Ion", "15", "3", "2005", "NU"}, {"Beta", "B", "", "Ana", "16", "3", "2005", "NU"}});
        Tmfgestiune *f = form();
        DialogScript script;
        script.text(QString()).text(QString()).text(QString());
        f->DupaData1Click();
        QCOMPARE(listedNames(f), QStringList{"Alfa"});
    }

    // Two rows share the person name with an apostrophe. Both must be listed, and no error may
    // appear, so the quote is taken as text in the filter.
    void personWithApostrophe() {
        seed({{"Alfa", "A", "", "O'Brien"}, {"Beta", "B", "", "Ion"}, {"Gama", "C", "", "O'Brien"}});
        Tmfgestiune *f = form();
        DialogScript script;
        script.text(QStringLiteral("O'Brien"));
        f->Dupapersoanaresponsabila1Click();
        QCOMPARE(listedNames(f), (QStringList{"Alfa", "Gama"}));
        QCOMPARE(script.texts().size(), 1); // the prompt alone: no error shown
    }

    // The name search is case-sensitive: "beta" finds nothing, and the form stays on the Beta
    // record that it stood on before.
    void nameSearchMissLeavesTheRow() {
        seed({{"Alfa", "A"}, {"Beta", "B"}});
        Tmfgestiune *f = form();
        standOn(f, QStringLiteral("Beta"));
        DialogScript script;
        script.text(QStringLiteral("beta"));
        f->DupaNume1Click();
        QCOMPARE(f->DBEdit1->text(), QStringLiteral("Beta"));
    }

    // Posting through the navigator button nbPost stores the combo box value. openUnshared then
    // reads the file itself, so the check sees what was written to disk.
    void markFinished() {
        seed({{"Alfa", "A", "", "", "", "", "", "NU"}});
        Tmfgestiune *f = form();
        f->DBComboBox1->setCurrentText(QStringLiteral("DA"));
        QTest::mouseClick(f->nbPost, Qt::LeftButton);
        QCOMPARE(TableFile::openUnshared(program, QStringLiteral("proiecte.dbf"))->value(0, reg::Rezolvat),
                 QStringLiteral("DA"));
    }

    // A cell typed into the grid and refused as busy stays typed; a "Proiect rezolvat"
    // posted while the folder is still held is refused too and keeps it, and once the
    // other program let go, the next post stores both, once.
    void solvedPostRefusedKeepsTheTypedCell() {
        // Holding the program folder's lock makes every store of the register fail as busy until
        // the descriptor is closed.
        seed({{"Alfa", "A", "", "Ion", "", "", "", "NU"}, {"Beta", "B", "", "Vasile", "", "", "", "NU"}});
        Tmfgestiune *f = form();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->DBEdit1->text(), QStringLiteral("Alfa"));
        int held = holdFolderLock(program);
        QVERIFY(held >= 0);
        // The guard closes the lock if a check fails early. Setting held to -1 after each manual
        // close keeps the guard from closing the descriptor twice.
        const auto letGo = qScopeGuard([&] {
            if (held >= 0)
                ::close(held);
            held = -1;
        });
        DialogScript script;
        zp::DBGrid *grid = f->DBGrid1;
        // Column 1 of the grid model is PERSOANA. The index is kept so its shown value can be read
        // again after the refused post.
        const QModelIndex person = grid->model()->index(0, 1); // PERSOANA
        designerinput::clickAt(grid->viewport(), grid->visualRect(person).center());
        QVERIFY(designerinput::pressKey(Qt::Key_F2));
        QVERIFY(designerinput::typeOver(QStringLiteral("Ana")));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        // The busy message is the last text shown. It is saved so the refusal of the later "DA"
        // post can be matched against it.
        const QString busy = script.lastText();
        QVERIFY(!busy.isEmpty());
        QCOMPARE(person.data().toString(), QStringLiteral("Ana"));
        designerinput::clickAt(f->DBComboBox1);
        QVERIFY(designerinput::typeOver(QStringLiteral("DA")));
        designerinput::clickAt(f->nbPost);
        // Exactly two texts: the same busy message again for the post of "DA", with the cell and
        // the combo box both keeping what was typed.
        QCOMPARE(script.texts().size(), 2);
        QCOMPARE(script.lastText(), busy);
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("Ana"));
        QCOMPARE(f->DBComboBox1->currentText(), QStringLiteral("DA"));
        ::close(held);
        held = -1;
        // With the lock released, the next post shows no further message. Two rows with both edits
        // on row 0 and row 1 untouched prove that the stored values were written once.
        designerinput::clickAt(f->nbPost);
        QCOMPARE(script.texts().size(), 2);
        const auto stored = TableFile::openUnshared(program, QStringLiteral("proiecte.dbf"));
        QCOMPARE(stored->rowCount(), 2);
        QCOMPARE(stored->value(0, reg::Persoana), QStringLiteral("Ana"));
        QCOMPARE(stored->value(0, reg::Rezolvat), QStringLiteral("DA"));
        QCOMPARE(stored->value(1, reg::Persoana), QStringLiteral("Vasile"));
        QCOMPARE(stored->value(1, reg::Rezolvat), QStringLiteral("NU"));
    }

    // A cell typed into the register's grid and refused as busy stays in the register,
    // which every window of the program shares. The take-over window, which only reads the
    // register, shown meanwhile, lists it too and drops nothing; back in the register
    // window the cell still shows, and the next post stores it once.
    void readingWindowKeepsRowsTheRegisterKept() {
        // The same busy refusal as in the previous test, followed by a visit to the window that
        // only reads the register.
        seed({{"Alfa", "A", "", "Ion", "", "", "", "NU"}, {"Beta", "B", "", "Vasile", "", "", "", "NU"}});
        Tmfgestiune *f = form();
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f));
        DialogScript script;
        zp::DBGrid *grid = f->DBGrid1;
        const QModelIndex person = grid->model()->index(0, 1); // PERSOANA
        designerinput::clickAt(grid->viewport(), grid->visualRect(person).center());
        // The lock is taken after the click and released right after Return, so only the store
        // triggered by Return is refused.
        int held = holdFolderLock(program);
        QVERIFY(held >= 0);
        QVERIFY(designerinput::pressKey(Qt::Key_F2));
        QVERIFY(designerinput::typeOver(QStringLiteral("Ana")));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        ::close(held);
        QCOMPARE(script.texts().size(), 1); // busy

        Tmfpreluarecompleta *reader = mfpreluarecompleta();
        reader->show();
        reader->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(reader));
        // The reader lists both rows: showing a read-only window drops neither the refused edit
        // nor the other client.
        QCOMPARE(reader->zebdbgrid1->count(), 2);
        // openRegister already yields "Ana", which has not been stored yet, so it returns the
        // shared register with its unsaved cell and not a fresh copy of the file.
        QCOMPARE(openRegister(program)->value(0, reg::Persoana), QStringLiteral("Ana"));
        reader->close();

        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("Ana"));
        designerinput::clickAt(f->DBComboBox1);
        QVERIFY(designerinput::typeOver(QStringLiteral("DA")));
        designerinput::clickAt(f->nbPost);
        // Still a single message: the post after the reader closed is not refused.
        QCOMPARE(script.texts().size(), 1);
        const auto stored = TableFile::openUnshared(program, QStringLiteral("proiecte.dbf"));
        QCOMPARE(stored->rowCount(), 2);
        QCOMPARE(stored->value(0, reg::Persoana), QStringLiteral("Ana"));
        QCOMPARE(stored->value(0, reg::Rezolvat), QStringLiteral("DA"));
        QCOMPARE(stored->value(1, reg::Persoana), QStringLiteral("Vasile"));
        f->close();
    }

    // The grid takes typing over a cell: a click on a row's LUNA cell and "4" typed start
    // its edit with the "4", Enter stores it and the "Luna" box shows it; F2 and a double
    // click edit it as well, and Escape in the cell's editor gives the cell back its month.
    void gridTakesTypingOverACell_data() {
        // "start" picks how typeIntoCell opens the editor, and "escape" picks whether the edit
        // ends with Escape or with Enter.
        QTest::addColumn<QString>("start"); // "type", "F2" or "double click"
        QTest::addColumn<bool>("escape");   // else Enter
        QTest::newRow("typed, Enter") << "type" << false;
        QTest::newRow("typed, Escape") << "type" << true;
        QTest::newRow("F2, Enter") << "F2" << false;
        QTest::newRow("double click, Enter") << "double click" << false;
    }
    void gridTakesTypingOverACell() {
        QFETCH(QString, start);
        QFETCH(bool, escape);
        seed({{"Alfa", "A", "", "Ion", "10", "3", "2025", "NU"}, {"Beta", "B", "", "Vasile", "12", "5", "2025", "NU"}});
        Tmfgestiune *f = form();
        f->show();
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        DialogScript script;
        zp::DBGrid *grid = f->DBGrid1;
        // Column 3 of row 1 is Beta's LUNA, month 5, while row 0 holds month 3 and must stay
        // untouched.
        const QModelIndex month = grid->model()->index(1, 3); // LUNA of "Beta"
        QCOMPARE(month.data().toString(), QStringLiteral("5"));
        QVERIFY(designerinput::typeIntoCell(grid, month, start, QStringLiteral("4")));
        // Starting the edit moves the record to Beta, so the bound "Numele" box follows the row
        // being edited.
        QCOMPARE(f->DBEdit1->text(), QStringLiteral("Beta"));
        QVERIFY(designerinput::pressKey(escape ? Qt::Key_Escape : Qt::Key_Return));
        // Escape must restore month 5, and Enter must store 4. The grid, the file and the "Luna"
        // box DBEdit7 are then checked against the same value.
        const QString now = escape ? QStringLiteral("5") : QStringLiteral("4");
        QCOMPARE(grid->model()->index(1, 3).data().toString(), now);
        const auto stored = TableFile::openUnshared(program, QStringLiteral("proiecte.dbf"));
        QCOMPARE(stored->value(1, reg::Luna), now);
        QCOMPARE(stored->value(0, reg::Luna), QStringLiteral("3"));
        QCOMPARE(f->DBEdit7->text(), now);
        // No dialog may appear and the window must stay open, whichever key ended the edit.
        QCOMPARE(script.shown().size(), 0);
        QVERIFY(f->isVisible());
    }

    void namesAreReadOnlyInTheGrid() {
        seed({{"Alfa", "A", "", "Ion"}});
        Tmfgestiune *f = form();
        QAbstractItemModel *m = f->DBGrid1->model();
        // The grid shows five columns. NUMELE in column 0 is not editable, while PERSOANA in
        // column 1 is, and setData on it reaches the file at once.
        QCOMPARE(m->columnCount(), 5);
        QVERIFY(!(m->flags(m->index(0, 0)) & Qt::ItemIsEditable)); // NUMELE
        QVERIFY(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);    // PERSOANA
        QVERIFY(m->setData(m->index(0, 1), QStringLiteral("Ana")));
        QCOMPARE(TableFile::openUnshared(program, QStringLiteral("proiecte.dbf"))->value(0, reg::Persoana),
                 QStringLiteral("Ana"));
    }

    // ---- Deletion

    void deletesClosedTables() {
        // A two-cell row gives surname and first name, so the first client's project folder is
        // "Alfa Beta", and the second row shows that only one row goes.
        seed({{"Alfa", "Beta"}, {"Gama", "Delta"}});
        makeProject(QStringLiteral("Alfa Beta"), {"datebaza.dbf", "datecalcul.dbf", "tbpiese.db", "poza.jpg"});
        // An empty sub-folder shows that the removal reaches nested folders as well.
        QDir().mkpath(projectOf("Alfa Beta") + QStringLiteral("/sub"));
        Tmfgestiune *f = form();
        DialogScript script;
        script.answer(Answer::Ok);
        f->SpeedButton5Click();
        // The confirmation question and then the success message, with nothing else in between.
        QCOMPARE(script.texts(), (QStringList{"Chiar doriti stergerea proiectului?", "Proiectul a fost sters"}));
        QVERIFY(!QFileInfo::exists(projectOf("Alfa Beta")));
        QCOMPARE(registerRows(), 1);
        // The deleted project was never selected, so the context holds no project folder
        // afterwards.
        QVERIFY(ctx().projectFolder.isEmpty()); // never pointed at the deleted folder
    }

    void cancelDeletesNothing() {
        seed({{"Alfa", "Beta"}});
        makeProject(QStringLiteral("Alfa Beta"), {"datebaza.dbf"});
        Tmfgestiune *f = form();
        DialogScript script;
        script.answer(Answer::Cancel);
        f->SpeedButton5Click();
        QVERIFY(QFileInfo::exists(projectOf("Alfa Beta") + QStringLiteral("/datebaza.dbf")));
        QCOMPARE(registerRows(), 1);
    }

    // With no project folder on disk, the register row is still removed and success is reported.
    void noFolderStillDeletesTheRow() {
        seed({{"Alfa", "Beta"}});
        Tmfgestiune *f = form();
        DialogScript script;
        script.answer(Answer::Ok);
        f->SpeedButton5Click();
        QCOMPARE(script.lastText(), QStringLiteral("Proiectul a fost sters"));
        QCOMPARE(registerRows(), 0);
    }

    void unremovableFileKeepsRowAndFolder() {
        seed({{"Alfa", "Beta"}});
        makeProject(QStringLiteral("Alfa Beta"), {"datebaza.dbf", "poza.jpg"});
        const QString folder = projectOf("Alfa Beta");
        // Mode 0500 removes the owner's write permission on the folder, so the files inside it
        // cannot be unlinked.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner); // mode 0500
        if (::geteuid() == 0) // the super-user is not stopped by the mode: refuse as the kernel would
            setRemovalGuard([folder](const QString &path) { return QFileInfo(path).absolutePath() != folder; });
        Tmfgestiune *f = form();
        DialogScript script;
        script.answer(Answer::Ok);
        f->SpeedButton5Click();
        // Write permission is restored before any check, because a failing check returns at once
        // and the folder must stay removable for teardown.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The message starts with the refusal to delete the record and names poza.jpg. Both the
        // folder and the row must remain.
        QVERIFY(script.lastText().startsWith(QStringLiteral("Nu pot sterge inregistrarea")));
        QVERIFY(script.lastText().contains(QStringLiteral("poza.jpg")));
        QVERIFY(QFileInfo::exists(folder));
        QCOMPARE(registerRows(), 1);
    }

    void openProjectIsRefused() {
        seed({{"Alfa", "Beta"}});
        makeProject(QStringLiteral("Alfa Beta"), {"datebaza.dbf"});
        // The context and the main window are set as if "Alfa Beta" were the open project, which
        // makes the deletion refuse it as active.
        ctx().projectSelected = 1;
        ctx().projectFolder = projectOf("Alfa Beta");
        main->setClient(QStringLiteral("Alfa Beta"));
        Tmfgestiune *f = form();
        DialogScript script;
        script.answer(Answer::Ok);
        f->SpeedButton5Click();
        QCOMPARE(script.lastText(), QStringLiteral("Nu am reusit sa sterg proiectul! El este activ!"));
        QVERIFY(QFileInfo::exists(projectOf("Alfa Beta") + QStringLiteral("/datebaza.dbf")));
        QCOMPARE(registerRows(), 1);
    }

    // Another register row names the same folder (an older register, letter case, Ș and Ş
    // alike), also when the filter does not list it: the folder stays with that client and
    // only the row deleted goes, with a message that says so.
    void folderNamedByAnotherRowStays_data() {
        // "kept" and "deleted" are surnames that lead to one folder: identical, differing only in
        // case, or spelled with the cedilla Ş and the comma Ș.
        QTest::addColumn<QString>("kept");    // surname of the row that stays
        QTest::addColumn<QString>("deleted"); // surname of the row deleted
        QTest::newRow("same names") << "Alfa" << "Alfa";
        QTest::newRow("other case") << "Alfa" << "ALFA";
        QTest::newRow("comma and cedilla") << QStringLiteral("Ştefan") << QStringLiteral("Ștefan");
    }
    void folderNamedByAnotherRowStays() {
        QFETCH(QString, kept);
        QFETCH(QString, deleted);
        seed({{kept, "Beta", "", "", "", "", "", "NU"}, {deleted, "Beta", "", "", "", "", "", "DA"}});
        // The folder is computed from the kept row's names, so the deleted row must map to this
        // same folder for the test to pass.
        const QString folder = projectFolderFor(program, kept, QStringLiteral("Beta"));
        makeProject(QFileInfo(folder).fileName(), {"datebaza.dbf", "oferta.doc"});
        Tmfgestiune *f = form();
        // The "DA" filter lists only row 1, the row to delete. The row that stays is hidden, yet
        // still counts as sharing the folder.
        f->SpeedButton1Click(); // "Proiecte rezolvate": the other client is not listed
        QCOMPARE(f->listedRows(), QList<int>{1});
        DialogScript script;
        script.answer(Answer::Ok);
        f->SpeedButton5Click();
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/oferta.doc")));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/datebaza.dbf")));
        QCOMPARE(registerRows(), 1);
        // The row left is the "NU" one, so the deletion removed the listed row and not the hidden
        // one.
        QCOMPARE(openRegister(program)->value(0, reg::Rezolvat), QStringLiteral("NU"));
        // The confirmation plus one message saying that only the record was deleted.
        QCOMPARE(script.texts().size(), 2);
        QVERIFY2(script.lastText().contains(QStringLiteral("a fost stearsa doar inregistrarea")),
                 qPrintable(script.lastText()));
        // The last row of the folder deletes it.
        f->SpeedButton2Click();
        script.clear();
        script.answer(Answer::Ok);
        f->SpeedButton5Click();
        QCOMPARE(script.lastText(), QStringLiteral("Proiectul a fost sters"));
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(registerRows(), 0);
    }

    // Another program holds the project's folder (a save under way, a stuck one): the
    // deletion removes nothing, says the project is active, and the row stays.
    void projectHeldByAnotherProgramIsNotDeleted() {
        seed({{"Alfa", "Beta"}});
        makeProject(QStringLiteral("Alfa Beta"), {"datebaza.dbf", "poza.jpg"});
        // Holds the lock inside the project folder itself, which creates its ".zp-folder.lck"
        // file.
        const int held = holdFolderLock(projectOf("Alfa Beta"));
        QVERIFY(held >= 0);
        Tmfgestiune *f = form();
        DialogScript script;
        script.answer(Answer::Ok);
        f->SpeedButton5Click();
        ::close(held);
        QCOMPARE(script.lastText(), QStringLiteral("Nu am reusit sa sterg proiectul! El este activ!"));
        // Every file survives, the lock file included, because nothing is removed while the lock
        // is held.
        for (const char *name : {"datebaza.dbf", "poza.jpg", ".zp-folder.lck"})
            QVERIFY(QFileInfo::exists(projectOf("Alfa Beta") + QLatin1Char('/') + QLatin1String(name)));
        QCOMPARE(registerRows(), 1);
        // Once the other program let go, the project goes with its lock file.
        script.answer(Answer::Ok);
        f->SpeedButton5Click();
        QCOMPARE(script.lastText(), QStringLiteral("Proiectul a fost sters"));
        QVERIFY(!QFileInfo::exists(projectOf("Alfa Beta")));
        QCOMPARE(registerRows(), 0);
    }

    void hostileNamesTouchNothing_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("firstName");
        // These names give the program folder itself, its parent, or an entry in its parent, so
        // none of them is a direct child of the program folder.
        QTest::newRow("empty") << "" << "";
        QTest::newRow("parent") << ".." << "";
        QTest::newRow("separator") << "../.." << "x";
    }
    void hostileNamesTouchNothing() {
        QFETCH(QString, surname);
        QFETCH(QString, firstName);
        seed({{surname, firstName}});
        // A file in the program folder that must survive, showing that the refused deletion
        // touched nothing there.
        QFile sentinel(program + QStringLiteral("/pastreaza.txt"));
        QVERIFY(sentinel.open(QIODevice::WriteOnly));
        sentinel.close();
        Tmfgestiune *f = form();
        DialogScript script;
        script.answer(Answer::Ok);
        // A real mouse click, so the deletion runs through the button's click connection and not
        // through a direct call of the slot.
        QTest::mouseClick(f->SpeedButton5, Qt::LeftButton);
        QVERIFY2(script.lastText().startsWith(QStringLiteral("Numele clientului")), qPrintable(script.lastText()));
        QVERIFY(QFileInfo::exists(sentinel.fileName()));
        QVERIFY(TableFile::exists(program, QStringLiteral("proiecte.dbf")));
        QCOMPARE(registerRows(), 1);
    }

    void linksAreRemovedNotFollowed() {
        QTemporaryDir outside;
        QFile keep(outside.path() + QStringLiteral("/keep.txt"));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        makeProject(QStringLiteral("Alfa Beta"), {"datebaza.dbf"});
        // A symbolic link inside the project folder that points to a folder outside it.
        QVERIFY(QFile::link(outside.path(), projectOf("Alfa Beta") + QStringLiteral("/legatura")));
        // Calls the removal directly, without any register row. Removing the folder must delete
        // the link and leave its target's file in place.
        const DeletionResult r = deleteProjectFolder(program, projectOf("Alfa Beta"));
        QVERIFY(r.removed);
        QVERIFY(QFileInfo::exists(keep.fileName()));
    }

    void onlyDirectChildrenOfTheProgramFolder() {
        // Both the program folder itself and a path two levels below it are rejected with
        // CoreError, and the program folder must still exist afterwards.
        QVERIFY_THROWS_EXCEPTION(CoreError, deleteProjectFolder(program, program));
        QVERIFY_THROWS_EXCEPTION(CoreError, deleteProjectFolder(program, program + QStringLiteral("/a/b")));
        QVERIFY(QFileInfo::exists(program));
    }

    // ---- The list report

    void listReportPages() {
        QList<QStringList> rows;
        // Sixty clients, where odd numbers are "DA", gives 30 finished projects for the Finished
        // list below.
        for (int i = 1; i <= 60; ++i)
            rows.append({QStringLiteral("Nume%1").arg(i), QStringLiteral("Prenume%1").arg(i), QStringLiteral("Str. %1").arg(i),
                         QStringLiteral("Ion"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2005"),
                         i % 2 ? QStringLiteral("DA") : QStringLiteral("NU")});
        seed(rows);
        std::vector<zp::report::Page> pages;
        {
            // While the handler is in scope, the preview hands its pages to the lambda. The block
            // ends the handler's scope before the pages are checked.
            zp::report::ScopedPreviewHandler handler(
                [&](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &p) { pages = p; });
            Tmfgestiune *f = form();
            f->findChild<QAction *>(QStringLiteral("Listacompleta1"))->trigger();
        }
        // Sixty rows need at least two pages. Every page must carry the title, the column heading,
        // its own page number and the footer, with or without a trailing blank.
        QVERIFY(pages.size() >= 2);
        int printed = 0;
        for (const auto &page : pages) {
            QVERIFY(page.findText(QStringLiteral("Lista completa a Clientilor")));
            QVERIFY(page.findText(QStringLiteral("Numele si Prenumele")));
            QVERIFY(page.findText(QStringLiteral("Pagina nr. %1").arg(page.number)));
            QVERIFY(page.findText(QStringLiteral("ZANTREL PLENORA - Proiectare Instalatii")) ||
                    page.findText(QStringLiteral("ZANTREL PLENORA - Proiectare Instalatii ")));
            // The "names" items summed over all pages must come to 60, so every client is printed
            // exactly once across the page breaks.
            printed += int(page.itemsOf(QStringLiteral("names")).size());
        }
        QCOMPARE(printed, 60);
        // The surname alone under "Numele si Prenumele": the first name is not printed.
        const auto firstNames = pages.front().itemsOf(QStringLiteral("names"));
        QCOMPARE(firstNames.front()->text, QStringLiteral("Nume1"));
        for (const auto &page : pages)
            for (const auto *item : page.itemsOf(QStringLiteral("names")))
                QVERIFY2(!item->text.contains(QStringLiteral("Prenume")), qPrintable(item->text));

        // Finished projects only, with their subtitle.
        const auto finished = zp::report::layoutReport(
            Traportlistacompleta::description(program, ListChoice::Finished), Traportlistacompleta::data(ListChoice::Finished));
        int n = 0;
        for (const auto &page : finished)
            n += int(page.itemsOf(QStringLiteral("names")).size());
        QCOMPARE(n, 30);
        QVERIFY(finished.front().findText(QStringLiteral("Proiecte Rezolvate")));

        const QString pdf = program + QStringLiteral("/lista.pdf");
        QString error;
        QVERIFY2(zp::report::exportPdf(pdf, Traportlistacompleta::description(program, ListChoice::All),
                                       Traportlistacompleta::data(ListChoice::All), &error),
                 qPrintable(error));
        // The text of the exported PDF is checked with pdftotext when that tool is installed, and
        // the test is skipped otherwise. The process gets 30 seconds to finish.
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess p;
        p.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY(text.contains(QStringLiteral("Pagina nr. 2")));
        QVERIFY(text.contains(QStringLiteral("Nume60")));
        QVERIFY(!text.contains(QStringLiteral("Prenume60")));
    }

    void emptyListStillPrints() {
        // The only client is "NU", so the Finished list has no rows, yet the layout still gives
        // one page numbered 1.
        seed({{"Alfa", "A", "", "", "", "", "", "NU"}});
        const auto pages = zp::report::layoutReport(Traportlistacompleta::description(program, ListChoice::Finished),
                                                    Traportlistacompleta::data(ListChoice::Finished));
        QCOMPARE(pages.size(), size_t(1));
        QVERIFY(pages.front().findText(QStringLiteral("Pagina nr. 1")));
    }
};

// Generates main(), which runs every private slot of the class as a test, with init before each
// one and cleanup after each one.
QTEST_MAIN(TestProjectRegister)
#include "tst_projectregister.moc"
