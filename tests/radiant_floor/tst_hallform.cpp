// The hall form, the infrared heater offer and the hall report, driven
// headless by their controls' names on a project folder made for each test.
#include "core/context.h"
#include "core/menuwiring.h"
#include "heating/equipment.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/report/render.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "radiant_floor/mfofertaradiatie.h"
#include "radiant_floor/mfradaer.h"
#include "radiant_floor/openers.h"
#include "radiant_floor/raportaercald.h"

#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include "tests/designerinput.h"
#include "tests/pdfpages.h"
#include "tests/platform/table/tablehelpers.h"

#include <QSignalSpy>
#include <QRegularExpression>
#include <QApplication>
#include <QFileInfo>
#include <QDateTime>
#include <QAbstractItemView>
#include <QTest>

#include <unistd.h>

using zp::Answer;
using zp::DialogScript;
using zp::core::ctx;
using zp::table::TableFile;

namespace {

// Replaces a table with the given rows.
void writeTable(const QString &folder, const QString &name, const QList<QStringList> &rows)
{
    // Removing the file first keeps rows from an earlier test out of the table. With an empty rows
    // list, openOrCreate then leaves a table with no rows at all.
    QFile::remove(zp::desktop::resolveFile(folder, name));
    // The folder may not exist yet in a fresh project or catalogue location, so it is created
    // before the table is opened.
    QDir().mkpath(folder);
    const auto t = TableFile::openOrCreate(folder, name);
    for (const QStringList &r : rows)
        t->appendRow(r);
    // Rows reach disk only on save, so the form under test sees them when it opens the same table
    // by itself.
    t->save();
}

// Builds one six-field catalogue row: maker, type, power, a fixed fuel, a fixed "1000" and the
// code. The offer tests read the "1000" back from column 13 of the parts list and the code from
// column 17.
QStringList heater(const char *type, const char *power, const char *code)
{
    return {QStringLiteral("Generic"), QString::fromLatin1(type), QString::fromLatin1(power),
            QStringLiteral("gaz natural"), QStringLiteral("1000"), QString::fromLatin1(code)};
}

} // namespace

// The temporary folder lives for the whole run. init() recreates its "proiect" subfolder and a new
// hall form before every test function, so no test sees another's files or inputs.
class TestHallForm : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // The hall form under test, rebuilt in init() before each test.
    Tmfradaer *f = nullptr;

    // Boxes are addressed by the number edit(n) takes. Every value is text and uses a decimal
    // comma.
    QString text(int n) const { return f->edit(n)->text(); }
    void set(int n, const QString &t) { f->edit(n)->setText(t); }
    // Sets the boxes one at a time in list order, so handlers that recompute on a text change see
    // each step in between.
    void fill(std::initializer_list<std::pair<int, const char *>> values)
    {
        for (const auto &[n, t] : values)
            set(n, QString::fromUtf8(t));
    }
    // The acceptance hall: 50 x 24 x 8 m with doors, windows and roof windows.
    void acceptanceHall()
    {
        // Worked areas: 50 × 24 gives 1200 in boxes 16 and 17, and 2 × (50 + 24) × 8 gives 1184 in
        // box 18.
        fill({{1, "16"}, {2, "18"}, {3, "0,5"}, {4, "4,80"}, {5, "186"}, {13, "50"}, {14, "24"}, {15, "8"}});
        // Four opening columns, each holding width, height and count: 4 × 4 × 2 = 32 in box 22, 2
        // × 1,5 × 12 = 36 in box 40, and 2 × 2 × 5 = 20 in box 52.
        fill({{19, "4"}, {20, "4"}, {21, "2"}, {31, "2"}, {34, "1,5"}, {37, "12"}, {43, "2"}, {46, "2"}, {49, "5"}});
    }
    // Returns whether the page really changed. A page change refused over an invalid input leaves
    // the current index as it was, and several tests rely on that.
    bool switchTo(int page)
    {
        f->TabbedNotebook1->setCurrentIndex(page);
        return f->TabbedNotebook1->currentIndex() == page;
    }
    QString catalogue() const { return zp::desktop::catalogFolder(); }
    // Emptied and recreated in init(), so each test starts from a project with no parts list.
    QString project() const { return dir_.filePath(QStringLiteral("proiect")); }
    // Opens the parts list afresh on each call, so the count shows what the offer form has saved
    // to disk.
    int partsRows() const { return TableFile::openUnshared(project(), QStringLiteral("tbpiese.db"))->rowCount(); }

private slots:
    // Registers the forms' openers once for the whole run; wiredToTheMenu checks two of them by
    // name.
    void initTestCase() { zp::radiant::registerForms(); }
    void init()
    {
        // The context and all forms are reset first, so folders, the chosen report and the library
        // target left by the previous test do not carry over.
        zp::core::resetContext();
        zp::FormRegistry::destroyAll();
        QDir(project()).removeRecursively();
        QDir().mkpath(project());
        // Both the project folder and the design folder point at the per-test folder. The client
        // name is searched for later in the reports.
        ctx().projectFolder = project();
        ctx().designFolder = project();
        ctx().clientName = QStringLiteral("POPESCU ION");
        f = mfradaer();
        zp::guard(f, [this] { f->FormActivate(); });
    }

    void wiredToTheMenu()
    {
        QVERIFY(zp::core::hasOpener(QStringLiteral("mfradaer")));
        QVERIFY(zp::core::hasOpener(QStringLiteral("mfofertaradiatie")));
    }

    void acceptanceHallBothMethods()
    {
        DialogScript script;
        acceptanceHall();
        QCOMPARE(text(16), QStringLiteral("1200"));
        QCOMPARE(text(17), QStringLiteral("1200"));
        QCOMPARE(text(18), QStringLiteral("1184"));
        QCOMPARE(text(22), QStringLiteral("32"));
        QCOMPARE(text(40), QStringLiteral("36"));
        QCOMPARE(text(52), QStringLiteral("20"));
        // Moving to page 1 runs the full computation. Because the script was created before any
        // input, its empty text list proves that neither typing nor the page change raised a
        // dialog.
        QVERIFY(switchTo(1));
        QVERIFY(script.texts().isEmpty());
        // Results as the form shows them, with decimal commas and no fixed number of decimals. For
        // example, box 60 reads 1180, which is 1200 less the 20 of roof windows.
        const QList<std::pair<int, const char *>> expected = {
            {55, "36,45"},        {56, "2,45"},        {57, "0"},           {58, "0,5"},        {59, "9600"},
            {60, "1180"},         {66, "34408,8"},     {61, "1116"},        {67, "32542,56"},   {68, "3280,5"},
            {69, "4665,6"},       {70, "2041,2"},      {71, "18722,4"},     {72, "95661,06"},   {73, "59,4864"},
            {74, "155,14746"},    {81, "2538,9"},      {82, "36,45"},       {85, "0,3"},        {86, "31,60425"},
            {87, "2,22425"},      {92, "29834,412"},   {94, "28216,2744"},  {96, "2844,3825"},  {98, "4045,344"},
            {100, "1769,838"},    {102, "11977,116"},  {103, "78687,3669"}, {104, "51,578136"}, {105, "130,2655029"},
            {112, "1637,5905"},   {113, "31,60425"},   {115, "0,05"},       {26, "0"},          {54, "0"},
        };
        // On a mismatch, QVERIFY2 reports the box number and its actual text, which a bare
        // comparison inside the loop would not name.
        for (const auto &[n, t] : expected)
            QVERIFY2(text(n) == QString::fromUtf8(t), qPrintable(QStringLiteral("Edit%1: %2").arg(n).arg(text(n))));
    }

    void workedHallWithoutOpenings()
    {
        // Only the three dimensions are set; every opening box keeps its starting value.
        fill({{13, "40"}, {14, "20"}, {15, "8"}});
        // Jumping straight to page 2 computes as well, not only page 1.
        QVERIFY(switchTo(2));
        QCOMPARE(text(55), QStringLiteral("45,85"));
        QCOMPARE(text(72), QStringLiteral("79265,6"));
        QCOMPARE(text(74), QStringLiteral("179,0352"));
        QCOMPARE(text(81), QStringLiteral("2985,3"));
        QCOMPARE(text(86), QStringLiteral("40,92925"));
        QCOMPARE(text(103), QStringLiteral("67770,728"));
        QCOMPARE(text(105), QStringLiteral("156,832776"));
        // Any direction recomputes; the return drop alone changes only the infrared page.
        set(88, QStringLiteral("3"));
        // The page change after the return drop recomputes. Box 74 keeps 179,0352, while box 105
        // on the infrared side moves away from 156,832776.
        QVERIFY(switchTo(0));
        QCOMPARE(text(74), QStringLiteral("179,0352"));
        QVERIFY(text(105) != QStringLiteral("156,832776"));
    }

    // Each row names a box, a bad value and a fragment of the single message expected for it.
    void refusedInputs_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("height empty") << 15 << "" << "Inaltime maxima";
        QTest::newRow("height 0") << 15 << "0" << "mai mare decat 0";
        QTest::newRow("interior unreadable") << 1 << "1,2,3" << "Temperatura interioara normata";
        QTest::newRow("wall U empty") << 8 << "" << "Perete";
        QTest::newRow("return drop") << 88 << "x" << "Temperatura de retur";
        QTest::newRow("coefficient") << 75 << "," << "Coeficient cazan";
        QTest::newRow("windows over the wall") << 42 << "2000" << "peretele exterior";
        QTest::newRow("roof windows over the roof") << 54 << "900" << "acoperisul";
        // The opening boxes take every key: what is no number, or below zero, is named whole.
        QTest::newRow("door width a word") << 19 << "abc" << "Latime (m) Usi exterioare U1: 'abc' is not a valid";
        QTest::newRow("window height commas") << 34 << ",," << "Inaltime (m) Ferestre exterioare F1: ',,' is not a valid";
        QTest::newRow("roof window count negative") << 49 << "-5" << "Bucati Ferestre de acoperis FA1: valoarea nu poate fi negativa";
        // "1e400" overflows a double, and it is refused with the same "not a valid" wording as a
        // word.
        QTest::newRow("door area beyond the range") << 22 << "1e400" << "Suprafata Usi exterioare U1: '1e400' is not a valid";
    }
    void refusedInputs()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        // A 40 × 20 × 8 baseline. Visiting page 1 and then page 0 leaves its computed results in
        // the boxes.
        fill({{13, "40"}, {14, "20"}, {15, "8"}});
        QVERIFY(switchTo(1));
        QVERIFY(switchTo(0));
        // The results from before the bad input, compared once the refusal has happened.
        const QString before = text(74);
        set(13, QStringLiteral("30")); // a change that would alter every result
        set(field, value);
        DialogScript script;
        // The refused change must keep page 0 and show exactly one message containing the row's
        // fragment.
        QVERIFY(!switchTo(2));
        QCOMPARE(f->TabbedNotebook1->currentIndex(), 0);
        QCOMPARE(script.texts().size(), 1);
        QVERIFY2(script.lastText().contains(message), qPrintable(script.lastText()));
        QCOMPARE(text(74), before);
        // No partial recompute takes place. Box 60 still holds the 40 × 20 = 800 figure; had the
        // new length of 30 been used, it would read 600.
        QCOMPARE(text(60), QStringLiteral("800"));
    }

    void derivedAreasFollowAnyOrder_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("L W H") << "LWH";
        QTest::newRow("H L W") << "HLW";
        QTest::newRow("W H L") << "WHL";
    }
    void derivedAreasFollowAnyOrder()
    {
        QFETCH(QString, order);
        DialogScript script;
        // keyClicks types one character at a time, so the areas are recomputed from partly typed
        // values along the way.
        for (QChar c : order)
            QTest::keyClicks(f->edit(c == 'L' ? 13 : c == 'W' ? 14 : 15), c == 'L' ? "40" : c == 'W' ? "20" : "8");
        // Whatever the typing order: 40 × 20 = 800 in boxes 16 and 17, and 2 × (40 + 20) × 8 = 960
        // in box 18.
        QCOMPARE(text(16), QStringLiteral("800"));
        QCOMPARE(text(17), QStringLiteral("800"));
        QCOMPARE(text(18), QStringLiteral("960"));
        // Emptied or half-typed inputs leave the areas, silently.
        set(15, QString());
        set(13, QStringLiteral(","));
        // Both areas keep the last values computed from complete inputs, and no message is raised.
        QCOMPARE(text(16), QStringLiteral("800"));
        QCOMPARE(text(18), QStringLiteral("960"));
        QVERIFY(script.texts().isEmpty());
    }

    void openingColumnNeedsAllThree()
    {
        // 4 × 4,5 × 2 gives 36 for this column.
        fill({{23, "4"}, {24, "4,5"}, {25, "2"}});
        QCOMPARE(text(26), QStringLiteral("36"));
        set(25, QString());
        QCOMPARE(text(26), QString()); // no area from a count that is not there
        // Box 22 is empty as well once the count is gone.
        QCOMPARE(text(22), QString());
    }

    void keyFilter()
    {
        // keyClicks appends to the existing text, so each box is cleared first.
        f->edit(15)->clear();
        QTest::keyClicks(f->edit(15), "4.5");
        // The filter turns the typed point into the decimal comma.
        QCOMPARE(text(15), QStringLiteral("4,5"));
        f->edit(2)->clear();
        QTest::keyClicks(f->edit(2), "-5");
        // The minus sign is dropped, leaving ",5".
        QCOMPARE(text(2), QStringLiteral(",5"));
        f->edit(19)->clear();
        QTest::keyClicks(f->edit(19), "4.5"); // the opening boxes have no filter
        QCOMPARE(text(19), QStringLiteral("4.5"));
    }

    void coefficientSumWhileTyping()
    {
        set(75, QStringLiteral("0,2"));
        // Typing 0,2 into box 75 brings the sum in box 85 to 0,4 straight away, without a page
        // change.
        QCOMPARE(text(85), QStringLiteral("0,4"));
        set(106, QStringLiteral("0,2"));
        QCOMPARE(text(115), QStringLiteral("0,3"));
        set(75, QString());
        // Emptying the box leaves the last sum in place rather than a smaller total.
        QCOMPARE(text(85), QStringLiteral("0,4"));
    }

    void libraryPick()
    {
        // The U-value library lives in the program folder. It is checked to exist before the test
        // overwrites it.
        const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
        QVERIFY(TableFile::exists(program, QStringLiteral("tbmatwm2k.db")));
        // An empty library, or no U-value box chosen yet: nothing changes.
        writeTable(program, QStringLiteral("tbmatwm2k.db"), {});
        // Activation reloads the grid from the rewritten table.
        f->FormActivate();
        // Clicking box 8 chooses it as the target for the next pick from the library.
        QTest::mouseClick(f->Edit8, Qt::LeftButton);
        f->zebdbgrid1DblClick();
        // With an empty library, the double click finds no row, and box 8 keeps its starting value
        // 0,80.
        QCOMPARE(text(8), QStringLiteral("0,80"));
        // The reset clears the chosen target, so the double click on row 1 that follows has no box
        // to fill.
        zp::core::resetContext();
        writeTable(program, QStringLiteral("tbmatwm2k.db"),
                   {{QStringLiteral("Panou sandwich 100 mm"), QStringLiteral("0,35")},
                    {QStringLiteral("Luminator"), QStringLiteral("3,45")}});
        f->FormActivate();
        f->zebdbgrid1->setPosition(1);
        f->zebdbgrid1DblClick();
        // None of the six U-value boxes, 7 through 12, took the row's 3,45.
        for (int n = 7; n <= 12; ++n)
            QVERIFY(text(n) != QStringLiteral("3,45"));
        // With box 8 chosen again, the double click writes the current row's value into it.
        QTest::mouseClick(f->Edit8, Qt::LeftButton);
        f->zebdbgrid1DblClick();
        QCOMPARE(text(8), QStringLiteral("3,45"));
        // The target outlives closing and showing the form again.
        f->close();
        f->FormActivate();
        f->zebdbgrid1->setPosition(0);
        // A single click shows the current row's name as the grid's tooltip.
        f->zebdbgrid1CellClick();
        QCOMPARE(f->zebdbgrid1->toolTip(), QStringLiteral("Panou sandwich 100 mm"));
        f->zebdbgrid1DblClick();
        QCOMPARE(text(8), QStringLiteral("0,35"));
        // Only the target box changes; box 7 keeps its starting value.
        QCOMPARE(text(7), QStringLiteral("0,80"));
    }

    // A double click that takes a U-value opens no cell editor and stores
    // nothing; a cell is still edited in place with F2 or by typing.
    void libraryDoubleClickPicksWithoutEditing()
    {
        // Any Qt warning mentioning closeEditor fails the test, which catches an editor being
        // closed when none should be open.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("closeEditor")));
        const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
        writeTable(program, QStringLiteral("tbmatwm2k.db"),
                   {{QStringLiteral("Panou sandwich 100 mm"), QStringLiteral("0,35")},
                    {QStringLiteral("Luminator"), QStringLiteral("3,45")}});
        // The form is shown and made active so that real mouse and key events reach the grid's
        // viewport.
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->FormActivate();
        // The spy counts every cell edit the grid reports. The stored modification time later
        // proves the file was not saved again.
        QSignalSpy edited(f->zebdbgrid1, &zp::DBGrid::cellEdited);
        const QDateTime stored = QFileInfo(zp::desktop::resolveFile(program, QStringLiteral("tbmatwm2k.db"))).lastModified();
        QTest::mouseClick(f->Edit8, Qt::LeftButton);
        QAbstractItemView *grid = f->zebdbgrid1;
        auto editing = [grid] { return grid->indexWidget(grid->currentIndex()) != nullptr; };
        // The centre of row 1, column 1: the U-value of "Luminator".
        const QPoint cell = grid->visualRect(grid->model()->index(1, 1)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        // A single click followed by a double click, as a user produces them.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(text(8), QStringLiteral("3,45"));
        QVERIFY(!editing());
        QTest::qWait(QApplication::doubleClickInterval() + 50); // no editor opens late either
        QVERIFY(!editing());
        // Moving the focus away would commit an open editor. With none open, no edit is counted
        // and the file keeps its time.
        f->Edit1->setFocus();
        QApplication::processEvents();
        QCOMPARE(edited.count(), 0);
        QCOMPARE(QFileInfo(zp::desktop::resolveFile(program, QStringLiteral("tbmatwm2k.db"))).lastModified(), stored);
        // Editing in place: F2 on the current cell, a new text, Enter.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, 1));
        // F2 opens the editor on the current cell. It is a QLineEdit whose whole text is then
        // replaced.
        QTest::keyClick(grid, Qt::Key_F2);
        QVERIFY(editing());
        auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("2,9"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        // Exactly one edit is reported, and the new text is on disk at row 1, column 1.
        QCOMPARE(edited.count(), 1);
        QCOMPARE(TableFile::openUnshared(program, QStringLiteral("tbmatwm2k.db"))->value(1, 1), QStringLiteral("2,9"));
        // An editor closed on its own text stores nothing again, by Enter or by
        // moving the focus away.
        for (bool enter : {true, false}) {
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_F2);
            QVERIFY(editing());
            if (enter)
                QTest::keyClick(grid->indexWidget(grid->currentIndex()), Qt::Key_Return);
            else
                f->Edit1->setFocus();
            QApplication::processEvents();
            QVERIFY(!editing());
            QCOMPARE(edited.count(), 1);
        }
        f->close();
    }

    // A U-value typed over the library's second row while another program holds the program
    // folder is refused as busy and kept; another program adds a material meanwhile. The
    // designer looks at another window and comes back: the library shows the other program's
    // material, the typed value stays on its row and the grid on that row; the navigator's
    // post then stores it once, beside the other program's row.
    void activationKeepsACellKeptOverABusyRefusal()
    {
        const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
        const QString name = QStringLiteral("tbmatwm2k.db");
        writeTable(program, name,
                   {{QStringLiteral("Panou sandwich 100 mm"), QStringLiteral("0,35")},
                    {QStringLiteral("Luminator"), QStringLiteral("3,45")}});
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        DialogScript script;
        zp::DBGrid *grid = f->zebdbgrid1;
        const QModelIndex value = grid->model()->index(1, 1);
        designerinput::clickAt(grid->viewport(), grid->visualRect(value).center());
        // holdFolderLock from the table test helpers returns a descriptor, negative on failure.
        // While it is open, the save that Enter triggers is refused as busy.
        int held = holdFolderLock(program);
        QVERIFY(held >= 0);
        QVERIFY(designerinput::pressKey(Qt::Key_F2));
        QVERIFY(designerinput::typeOver(QStringLiteral("2,9")));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        ::close(held);
        QCOMPARE(script.texts().size(), 1); // busy
        {
            // A separate unshared handle appends a row and saves it, as another program would.
            const auto other = TableFile::openUnshared(program, name);
            other->appendRow({QStringLiteral("Usa sectionala"), QStringLiteral("1,5")});
            other->save();
        }
        // Activating another window and then the form again runs the form's activation, which
        // reloads the library.
        QWidget away;
        away.resize(200, 100);
        away.show();
        away.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&away));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(script.texts().size(), 1);
        // Three rows after the reload, with the typed 2,9 still on row 1 and the grid still
        // positioned on that row.
        QCOMPARE(grid->count(), 3);
        QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("2,9"));
        QCOMPARE(grid->position(), 1);
        // Post stores the kept value without a further message.
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Post));
        QCOMPARE(script.texts().size(), 1);
        const auto stored = TableFile::openUnshared(program, name);
        QStringList rows;
        for (int r = 0; r < stored->rowCount(); ++r)
            rows << stored->value(r, 0).trimmed() + QStringLiteral("/") + stored->value(r, 1).trimmed();
        // The value is stored once, on its own row, beside the row the other handle added.
        QCOMPARE(rows, (QStringList{"Panou sandwich 100 mm/0,35", "Luminator/2,9", "Usa sectionala/1,5"}));
        f->close();
    }

    void shippedLibraryHasHallPanels()
    {
        // ZP_DATA_OUT is a build-time path to the generated data. The shipped library is read
        // there, not in the program folder the other tests overwrite.
        const QString data = QStringLiteral(ZP_DATA_OUT);
        const auto t = TableFile::openUnshared(data + QStringLiteral("/rerovi/plenora"), QStringLiteral("tbmatwm2k.db"));
        QVERIFY(t->rowCount() > 20);
        int calculated = 0;
        for (int r = 0; r < t->rowCount(); ++r) {
            double u = 0;
            // Every U-value must parse, and must lie strictly between 0,1 and 7.
            QVERIFY(zp::text::tryParseFloat(t->value(r, 1), u) && u > 0.1 && u < 7);
            // The bool adds 1 for each row whose name contains "(calculat)".
            calculated += t->value(r, 0).contains(QStringLiteral("(calculat)"));
        }
        QVERIFY(calculated >= 10);
    }

    void offer()
    {
        // The third heater has an empty power field.
        writeTable(catalogue(), QStringLiteral("radianteinfrarosu.db"),
                   {heater("Panou ceramic", "24", "RC-24"), heater("Panou ceramic", "12", "RC-12"),
                    heater("Tub radiant", "", "TR-0")});
        acceptanceHall();
        QVERIFY(switchTo(2));
        Tmfofertaradiatie *o = mfofertaradiatie();
        o->FormActivate();
        // Edit1 takes the need from the hall form's box 105, which is 130,2655029 for the
        // acceptance hall. Edit2 holds the power covered by the parts list, 0 while that list is
        // empty.
        QCOMPARE(o->Edit1->text(), QStringLiteral("130,2655029"));
        QCOMPARE(o->Edit2->text(), QStringLiteral("0"));
        {
            DialogScript script;
            // The first confirmation is answered No, so nothing is asked or added.
            script.answer(Answer::No); // not this one
            o->zebdbgrid1->setPosition(0);
            o->zebdbgrid1CellClick();
            // Yes, then an empty text in the count box, which is treated as cancelled.
            script.answer(Answer::Yes).text(QString()); // count box cancelled
            o->zebdbgrid1CellClick();
            // "abc" and then "0" are both refused as counts; the last message quotes the '0'.
            script.answer(Answer::Yes).text(QStringLiteral("abc"));
            o->zebdbgrid1CellClick();
            script.answer(Answer::Yes).text(QStringLiteral("0"));
            o->zebdbgrid1CellClick();
            // None of the four attempts added a part.
            QCOMPARE(partsRows(), 0);
            QCOMPARE(script.texts().first(), QStringLiteral("Ati ales Generic tip Panou ceramic si cod RC-24! De acord?"));
            QVERIFY(script.lastText().contains(QStringLiteral("'0'")));
            o->zebdbgrid1->setPosition(2); // no power
            o->zebdbgrid1CellClick();
            QVERIFY(script.lastText().contains(QStringLiteral("Tub radiant")));
            QCOMPARE(partsRows(), 0);
            QCOMPARE(o->Edit2->text(), QStringLiteral("0"));
        }
        DialogScript script;
        o->zebdbgrid1->setPosition(0);
        // 5 × 24 = 120 is below the need of about 130,27, so the over-need message does not
        // appear.
        script.answer(Answer::Yes).text(QStringLiteral("5"));
        o->zebdbgrid1CellClick();
        QCOMPARE(o->Edit2->text(), QStringLiteral("120"));
        QVERIFY(!script.texts().contains(QStringLiteral("Ati depasit necesarul calculat")));
        o->zebdbgrid1->setPosition(1);
        // Adding 1 × 12 brings the total to 132, above the need. The message appears, and the part
        // is still added, making two rows.
        script.answer(Answer::Yes).text(QStringLiteral("1"));
        o->zebdbgrid1CellClick();
        QCOMPARE(o->Edit2->text(), QStringLiteral("132"));
        QCOMPARE(script.lastText(), QStringLiteral("Ati depasit necesarul calculat"));
        QCOMPARE(partsRows(), 2);
        const auto parts = TableFile::openUnshared(project(), QStringLiteral("tbpiese.db"));
        QCOMPARE(parts->value(1, 0), QStringLiteral("Generic"));
        QCOMPARE(parts->value(1, 1), QStringLiteral("Panou ceramic"));
        // Row 1 holds the second heater: the count in column 12, the catalogue's "1000" in column
        // 13 and the code in column 17.
        QCOMPARE(parts->value(1, 12), QStringLiteral("1"));
        QCOMPARE(parts->value(1, 13), QStringLiteral("1000"));
        QCOMPARE(parts->value(1, 17), QStringLiteral("RC-12"));
        // Deleting the last row lowers the covered power.
        o->zebdbgrid2->last();
        // The delete confirmation is answered Ok. The covered power drops back to 120.
        script.answer(Answer::Ok);
        QVERIFY(o->DBNavigator2->doDelete());
        QCOMPARE(o->Edit2->text(), QStringLiteral("120"));
        // Activation rebuilds it; another project starts from its own list.
        o->FormActivate();
        QCOMPARE(o->Edit2->text(), QStringLiteral("120"));
        // A second project folder with no parts list gives a covered power of 0.
        const QString other = dir_.filePath(QStringLiteral("altul"));
        QDir().mkpath(other);
        ctx().projectFolder = other;
        o->FormActivate();
        QCOMPARE(o->Edit2->text(), QStringLiteral("0"));
        // An overwritten Edit1 is restored from the hall form on the next activation.
        o->Edit1->setText(QStringLiteral("1"));
        o->FormActivate();
        QCOMPARE(o->Edit1->text(), QStringLiteral("130,2655029"));
    }

    // Types longer than the parts list's 20-character Tip count in the covered
    // power, and going over the need says so.
    void offerCountsHeatersWithLongTypes()
    {
        // The types are 21, 22 and 23 characters long, all over the parts list's 20.
        writeTable(catalogue(), QStringLiteral("radianteinfrarosu.db"),
                   {heater("Panou ceramic luminos", "24", "RI-C24"), heater("Radiant electric cuart", "3", "RI-E3"),
                    heater("Radiant electric carbon", "6", "RI-K6")});
        acceptanceHall();
        QVERIFY(switchTo(2));
        Tmfofertaradiatie *o = mfofertaradiatie();
        o->FormActivate();
        QCOMPARE(o->Edit1->text(), QStringLiteral("130,2655029"));
        DialogScript script;
        o->zebdbgrid1->setPosition(0);
        script.answer(Answer::Yes).text(QStringLiteral("5"));
        o->zebdbgrid1CellClick();
        QCOMPARE(o->Edit2->text(), QStringLiteral("120"));
        o->zebdbgrid1->setPosition(1);
        script.answer(Answer::Yes).text(QStringLiteral("2"));
        o->zebdbgrid1CellClick();
        // 120 + 2 × 3 = 126, still below the need, so no message yet.
        QCOMPARE(o->Edit2->text(), QStringLiteral("126"));
        QVERIFY(!script.texts().contains(QStringLiteral("Ati depasit necesarul calculat")));
        o->zebdbgrid1->setPosition(2);
        script.answer(Answer::Yes).text(QStringLiteral("1"));
        o->zebdbgrid1CellClick();
        // Adding 6 gives 132, which is over the need.
        QCOMPARE(o->Edit2->text(), QStringLiteral("132"));
        QCOMPARE(script.lastText(), QStringLiteral("Ati depasit necesarul calculat"));
        const auto parts = TableFile::openUnshared(project(), QStringLiteral("tbpiese.db"));
        QCOMPARE(parts->rowCount(), 3);
        QCOMPARE(parts->value(0, 1), QStringLiteral("Panou ceramic lumino")); // as the 20 characters hold it
        QCOMPARE(parts->value(2, 1), QStringLiteral("Radiant electric car"));
        // Reopened, the list gives the same power.
        o->FormActivate();
        // The stored types are cut to 20 characters, yet the sum rebuilt on activation is still
        // 132.
        QCOMPARE(o->Edit2->text(), QStringLiteral("132"));
    }

    void necesarFinalOpensTheBill()
    {
        Tmfofertaradiatie *o = mfofertaradiatie();
        int opened = 0;
        // Registers a counting opener under "mfnecesar". The button is enabled while that opener
        // is registered and disabled once it is removed.
        zp::core::registerOpener(QStringLiteral("mfnecesar"), [&](const zp::core::OpenRequest &) { ++opened; });
        o->FormActivate();
        QVERIFY(o->BitBtn1->isEnabled());
        o->BitBtn1->click();
        QCOMPARE(opened, 1);
        QCOMPARE(ctx().clientName, QStringLiteral("POPESCU ION")); // the reports still print the client
        zp::core::unregisterOpener(QStringLiteral("mfnecesar"));
        o->FormActivate();
        QVERIFY(!o->BitBtn1->isEnabled());
    }

    void offerLayoutHalves()
    {
        Tmfofertaradiatie *o = mfofertaradiatie();
        // 677 / 2 in integer pixels gives 338 for Panel1. The short wait lets the layout settle
        // after show.
        o->resize(677, 500);
        o->show();
        QTest::qWait(20);
        QCOMPARE(o->Panel1->width(), 338);
        o->close();
    }

    void report_data()
    {
        QTest::addColumn<bool>("infrared");
        QTest::addColumn<QStringList>("texts");
        // Figures appear with three decimals in the report, e.g. 36,45 as 36,450 and 155,14746 as
        // 155,147.
        QTest::newRow("hot air") << false
                                 << QStringList{"Proiectarea necesarului de caldura pentru Aer Cald Insuflat",
                                                "POPESCU ION", "36,450", "2,450", "155,147", "0", "95661,06",
                                                "59,4864", "1116", "32542,56", "Raport de Dimensionare energetica"};
        QTest::newRow("infrared") << true
                                  << QStringList{"Proiectarea necesarului de caldura pentru Radiatie Infrarosie",
                                                 "POPESCU ION", "31,604", "2,224", "130,266", "4,62", "78687,3669",
                                                 "51,578136", "28216,2744", "9600"};
    }
    void report()
    {
        QFETCH(bool, infrared);
        QFETCH(QStringList, texts);
        acceptanceHall();
        QVERIFY(switchTo(1));
        // The two flags choose which report is built; each data row sets one of them to 1 and the
        // other to 0.
        zp::radiant::hallFormValues().hotAirReportSelected = infrared ? 0 : 1;
        zp::radiant::hallFormValues().infraredReportSelected = infrared ? 1 : 0;
        // reportValues collects the form's boxes, and pages lays them out. One page is expected.
        const auto pages = raportaercald()->pages(f->reportValues());
        QCOMPARE(int(pages.size()), 1);
        for (const QString &t : texts)
            QVERIFY2(pages[0].findText(t), qPrintable(t));
        // The report title must appear exactly once on the page.
        QCOMPARE(pages[0].texts().count(QStringLiteral("Raport de Dimensionare energetica")), 1);
    }

    void reportRefusesAnEmptiedFigure()
    {
        acceptanceHall();
        QVERIFY(switchTo(1));
        set(74, QString());
        zp::radiant::hallFormValues().hotAirReportSelected = 1;
        bool refused = false;
        try {
            // reportValues throws ConvertError for the empty figure, and the message must contain
            // "QN= ".
            f->reportValues();
        } catch (const zp::ConvertError &e) {
            refused = e.message().contains(QStringLiteral("QN= "));
        }
        QVERIFY(refused);
    }

    void reportPdf()
    {
        acceptanceHall();
        QVERIFY(switchTo(2));
        zp::radiant::hallFormValues().infraredReportSelected = 1;
        const QString pdf = dir_.filePath(QStringLiteral("hala.pdf"));
        QString error;
        const auto pages = raportaercald()->pages(f->reportValues());
        // On failure, exportPdf fills error, which is printed with the failed check.
        QVERIFY2(zp::report::exportPdf(pdf, raportaercald()->description(), pages, &error), qPrintable(error));
        // pdfPages returns one text per page through pdftotext. An empty list means the tool is
        // missing, so the test skips.
        const QStringList text = zptest::pdfPages(pdf);
        if (text.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QCOMPARE(text.size(), 1);
        for (const char *t : {"Radiatie Infrarosie", "POPESCU ION", "Necesarul total", "130,266", "31,604", "78687,3669",
                              "Zantrel PLENORA - Proiectare Zavorer Completa"})
            QVERIFY2(text[0].contains(QString::fromLatin1(t)), t);
    }

    // ZP_SHOT_DIR set: the forms are saved as pictures to look at.
    // The form with a door width that is no number, and the message the page change shows
    // over it, as one picture (with ZP_SHOT_DIR set).
    void refusedOpeningScreenshot()
    {
        // The picture is taken only when ZP_SHOT_DIR names a folder to write to.
        const QString shots = qEnvironmentVariable("ZP_SHOT_DIR");
        if (shots.isEmpty())
            QSKIP("ZP_SHOT_DIR not set");
        QDir().mkpath(shots);
        acceptanceHall();
        f->show();
        set(19, QStringLiteral("4.5m"));
        QImage picture;
        // The timer fires while the refused page change is showing its modal message. It grabs the
        // form, paints the message on it and closes the message so the page change can return.
        QTimer::singleShot(200, [&] {
            QWidget *message = QApplication::activeModalWidget();
            picture = f->grab().toImage();
            if (message) {
                QPainter p(&picture);
                const QPixmap m = message->grab();
                // Centres the message: for a form 800 pixels wide and a message 300 wide, it is
                // drawn at x = 250.
                p.drawPixmap((picture.width() - m.width()) / 2, (picture.height() - m.height()) / 2, m);
                message->close();
            }
        });
        QVERIFY(!switchTo(1));
        QVERIFY(!picture.isNull());
        picture.save(QDir(shots).filePath(QStringLiteral("mfradaer-refused-door.png")));
    }

    void screenshots()
    {
        const QString shots = qEnvironmentVariable("ZP_SHOT_DIR");
        if (shots.isEmpty())
            QSKIP("ZP_SHOT_DIR not set");
        QDir().mkpath(shots);
        writeTable(catalogue(), QStringLiteral("radianteinfrarosu.db"),
                   {heater("Panou ceramic", "24", "RC-24"), heater("Tub radiant", "30", "TR-30")});
        DialogScript script;
        acceptanceHall();
        f->show();
        QTest::qWait(150);
        // Page 0 first, then pages 1 and 2 under their own names.
        f->grab().save(QDir(shots).filePath(QStringLiteral("24-mfradaer.png")));
        for (int page : {1, 2}) {
            switchTo(page);
            QTest::qWait(100);
            f->grab().save(QDir(shots).filePath(QStringLiteral("24-mfradaer-%1.png").arg(page)));
        }
        Tmfofertaradiatie *o = mfofertaradiatie();
        o->show();
        o->FormActivate();
        QTest::qWait(150);
        o->grab().save(QDir(shots).filePath(QStringLiteral("24-mfofertaradiatie.png")));
        zp::radiant::hallFormValues().infraredReportSelected = 1;
        const auto pages = raportaercald()->pages(f->reportValues());
        // 794 × 1123 pixels is an A4 page at 96 dpi. The scales are pixels per millimetre over 210
        // × 297 mm, about 3,78 each.
        QImage img(794, 1123, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        zp::report::paintPage(p, pages[0], 794 / 210.0, 1123 / 297.0);
        p.end();
        img.save(QDir(shots).filePath(QStringLiteral("24-raportaercald.png")));
    }
};

QTEST_MAIN(TestHallForm)
#include "tst_hallform.moc"
