// Room multiplication, the calculation data view, libraries from another
// client, the element lists and blank forms, and the KA coefficients, over
// the office project of the quick-sizing tests.
#include "quickfixture.h"

#include "core/context.h"
#include "core/coretables.h"
#include "core/menuwiring.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/stringgrid.h"
#include "platform/report/render.h"
#include "platform/table/cursor.h"
#include "platform/text/numbers.h"
#include "thermal/heatloss.h"
#include "thermal/heatreports.h"
#include "thermal/kacoefficients.h"
#include "thermal/mfcoeficientdecorectie.h"
#include "thermal/mfdate.h"
#include "thermal/libraryhandover.h"
#include "thermal/mfmultiplicare.h"
#include "thermal/mfpereteexterior.h"
#include "thermal/mfpreluaredate.h"
#include "thermal/openers.h"
#include "thermal/projectreports.h"
#include "thermal/quicksizing.h"
#include "thermal/roomhandover.h"
#include "tests/designerinput.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

using namespace zp::thermal;
using namespace quickfixture;
using zp::Answer;
using zp::core::ctx;

namespace {

// Activation runs inside zp::guard, so whatever FormActivate raises is handled as the running
// program would handle it, and a test can go on to check the form's state afterwards.
void activate(zp::Form *form) { zp::guard(form, [form] { form->FormActivate(); }); }

// Returns the raw bytes of a project table so that a test can check that a refused operation left
// the file byte for byte as it was. If the file cannot be opened, readAll on the unopened QFile
// gives an empty array.
QByteArray bytesOf(const QString &folder, const char *table)
{
    QFile f(TableFile::resolvedPath(folder, QString::fromLatin1(table)));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The program folder holds the client register and the client project folders. init empties it
// before each test, so clients added by one test never reach another.
QString program() { return zp::desktop::programFolder(zp::desktop::Program::Plenora); }

// A client of the register with its project folder.
QString addClient(const QString &surname, const QString &first)
{
    const auto reg = zp::core::openRegister(program());
    QStringList row(reg->fieldCount());
    row[zp::core::reg::Numele] = surname;
    row[zp::core::reg::Prenumele] = first;
    reg->appendRow(row);
    reg->save();
    const QString folder = zp::core::projectFolderFor(program(), surname, first);
    QDir().mkpath(folder);
    return folder;
}

// The form up and active, as the designer has it in front of them.
bool showActive(QWidget *form)
{
    // Some checks send real mouse and key events through designerinput. Those events reach the
    // form only once it is the active window, so callers wrap this in QVERIFY.
    form->show();
    QApplication::setActiveWindow(form);
    return QTest::qWaitForWindowActive(form);
}

// A click on a row of a grid, at its first cell.
void clickRow(zp::StringGrid *g, int row)
{
    // Grid row 0 holds the column titles, so the data rows start at grid row 1. The click lands at
    // the centre of the row's first cell, in viewport coordinates.
    designerinput::clickAt(g->viewport(), g->visualRect(g->model()->index(row, 0)).center());
}

} // namespace

// Each slot works on a fresh copy of the office project in dir_. The forms read it through the
// core context, and init resets that context before every slot.
class TestRoomTools : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Records every opener request for "mfpereteexterior". The layer calculator is never really
    // opened unless a test replaces this opener, so a test can check that "Simulare" asked for it
    // without showing it.
    QStringList opened_;

private slots:
    // The forms are registered once for the whole run. The per-test state is rebuilt in init.
    void initTestCase() { zp::thermal::registerForms(); }
    void init()
    {
        // The context is reset and every form instance destroyed, so the singletons returned by
        // mfdate(), mfmultiplicare() and the others start with no state left from the test before.
        zp::core::resetContext();
        zp::FormRegistry::destroyAll();
        opened_.clear();
        // A registered opener replaces the real opening of the wall calculator.
        // simulationOpensTheChosenElement registers a real one again for its own run.
        zp::core::registerOpener(QStringLiteral("mfpereteexterior"),
                                 [this](const zp::core::OpenRequest &) { opened_ << QStringLiteral("mfpereteexterior"); });
        // The office project is rewritten before each slot, because several slots delete, multiply
        // or retype rows of the element and additions tables.
        writeOfficeProject(dir_.path());
        // The program folder is emptied and recreated. Register rows and client folders added by
        // addClient in one slot do not remain for the next.
        QDir(program()).removeRecursively();
        QDir().mkpath(program());
        // The room forms act on ctx().currentRoomName, and the office project's first room is
        // Birou.
        ctx().currentRoomName = QStringLiteral("Birou");
    }

    // ---------------------------------------------------------------- multiplication

    void multiplicationCopiesTheRoom()
    {
        // Before multiplying, the whole building needs 2755. Two copies of Birou, at 1804,90 each,
        // add 3609,8 and bring it to 6364,8, as checked at the end.
        QCOMPARE(zp::text::floatToText(zp::core::buildingHeatLoadOf(dir_.path())), QStringLiteral("2755"));
        Tmfmultiplicare *f = mfmultiplicare();
        activate(f);
        QCOMPARE(f->Label2->text(), QStringLiteral("Birou"));
        // Cell (12, 4) of the room's element grid and cell (13, 1) of its totals grid show Birou's
        // data loaded on activation, with a room total of 1804,90.
        QCOMPARE(f->StringGrid1->cell(12, 4), QStringLiteral("120"));
        QCOMPARE(f->StringGrid2->cell(13, 1), QStringLiteral("1804,90"));
        // A factor of 2 makes two copies. The script answers the two name prompts in order with
        // "Birou 2" and "Birou 3".
        f->Edit1->setText(QStringLiteral("2"));
        {
            zp::DialogScript script;
            script.text(QStringLiteral("Birou 2")).text(QStringLiteral("Birou 3"));
            f->BitBtn3->click();
            // Exactly two dialogs appear, the two name prompts. Any warning about the declared
            // room count or a duplicate name would make this three or more.
            QCOMPARE(script.shown().size(), 2); // the two names, no warning
        }
        const auto e = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kElementTable));
        // The five original element rows gain eight copies, Birou's four rows once for each of the
        // two new rooms, appended after the original rows.
        QCOMPARE(e->rowCount(), 5 + 8);
        QStringList numbers, tipul;
        for (int r = 5; r < 13; ++r) {
            numbers << e->value(r, element::NumarInc);
            tipul << e->value(r, element::Tipul);
        }
        // The copies take room numbers 3 and 4, continuing after the two existing rooms, four rows
        // apiece in the order of the new names.
        QCOMPARE(numbers, (QStringList{"3", "3", "3", "3", "4", "4", "4", "4"}));
        QCOMPARE(e->value(12, element::NumeIncape), QStringLiteral("Birou 3"));
        // The copied rows keep the element type of the source row. The first copy is "Zid 30",
        // like Birou's wall.
        QCOMPARE(tipul.first(), QStringLiteral("Zid 30"));
        const auto a = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kAdditionsTable));
        // The additions table grows from Birou and Hol to four rooms. Rows 2 and 3 are the copies,
        // and each carries Birou's total, specific loss and column.
        QCOMPARE(a->rowCount(), 4);
        for (int r : {2, 3}) {
            QCOMPARE(a->value(r, AddTotal), QStringLiteral("1804,90"));
            QCOMPARE(a->value(r, AddSpecific), QStringLiteral("36,10"));
            QCOMPARE(a->value(r, AddColumn), QStringLiteral("C1"));
        }
        QCOMPARE(zp::text::floatToText(zp::core::buildingHeatLoadOf(dir_.path())), QStringLiteral("6364,8"));
    }

    void multiplicationRefusals()
    {
        Tmfmultiplicare *f = mfmultiplicare();
        activate(f);
        // The raw bytes of both tables are taken before any refusal. unchanged() then proves that
        // a refused click wrote nothing to either file.
        const QByteArray elements = bytesOf(dir_.path(), kElementTable);
        const QByteArray additions = bytesOf(dir_.path(), kAdditionsTable);
        auto unchanged = [&] {
            QCOMPARE(bytesOf(dir_.path(), kElementTable), elements);
            QCOMPARE(bytesOf(dir_.path(), kAdditionsTable), additions);
        };
        {   // 2 rooms + 3 copies exceed the 4 declared: Yes abandons.
            zp::DialogScript script;
            script.answer(Answer::Yes);
            f->Edit1->setText(QStringLiteral("3"));
            f->BitBtn3->click();
            QVERIFY(script.lastText().startsWith(QStringLiteral("Atentie depasiti numarul de camere declarate!")));
            unchanged();
        }
        f->Edit1->setText(QStringLiteral("2"));
        {   // A name of another room is refused.
            zp::DialogScript script;
            script.text(QStringLiteral("Hol"));
            f->BitBtn3->click();
            QCOMPARE(script.lastText(), QStringLiteral("Camera Hol exista deja in proiect"));
            unchanged();
        }
        {   // A cancelled name cancels everything.
            // An empty answer to the second prompt counts as a cancel. The first name, although
            // accepted, is not written either, so the rows are written only after every name is
            // in.
            zp::DialogScript script;
            script.text(QStringLiteral("Birou 2")).text(QString());
            f->BitBtn3->click();
            unchanged();
        }
        {   // The same name twice.
            // Two prompts given the same name are refused, and the message names it. A duplicate
            // within one run is caught as well as a clash with an existing room.
            zp::DialogScript script;
            script.text(QStringLiteral("Birou 2")).text(QStringLiteral("Birou 2"));
            f->BitBtn3->click();
            QVERIFY(script.lastText().contains(QStringLiteral("Birou 2")));
            unchanged();
        }
        // The factor must be a whole number in the accepted range. Zero, 1001, a decimal with a
        // comma and letters are each refused with the same leading message.
        for (const char *n : {"0", "1001", "1,5", "x"}) {
            zp::DialogScript script;
            f->Edit1->setText(QString::fromLatin1(n));
            f->BitBtn3->click();
            QVERIFY(script.lastText().startsWith(QStringLiteral("Factorul de multiplicare")));
            unchanged();
        }
        {   // A room without element rows.
            // "Nimic" has no element rows in the project, so even a factor of 1 is refused,
            // because there would be nothing to copy.
            ctx().currentRoomName = QStringLiteral("Nimic");
            zp::DialogScript script;
            f->Edit1->setText(QStringLiteral("1"));
            f->BitBtn3->click();
            QCOMPARE(script.lastText(), QStringLiteral("Camera Nimic nu are elemente constructive de multiplicat"));
            unchanged();
        }
    }

    // ---------------------------------------------------------------- data view

    void dataViewPicksAreasToSubtract()
    {
        const auto e = TableFile::open(dir_.path(), QString::fromLatin1(kElementTable));
        // Element rows 1 and 2 are given areas 1,5 and 1,8, so picking both should sum to 3,3.
        e->setValue(1, element::Suprafata, QStringLiteral("1,5"));
        e->setValue(2, element::Suprafata, QStringLiteral("1,8"));
        e->save();
        // Pick mode 1 makes cell clicks in the element grid add the row's area to the running sum
        // in Label2, rather than only selecting the row.
        roomHandover().subtractPickMode = 1;
        double handed = -1;
        QObject requester;
        // The requester object registers the callback for subtracted-area picks. handed stays -1
        // until the view delivers a sum.
        awaitPick(PickKind::SubtractedArea, &requester, [&](const ElementPick &p) { handed = p.area_m2; });
        Tmfdate *f = mfdate();
        activate(f);
        // On activation the view stands on the first element row of the current room, Birou.
        QCOMPARE(f->currentElement(), 0); // Birou's first row
        // Grid rows 2 and 3 are table rows 1 and 2, because grid row 0 holds the titles. 1,5 + 1,8
        // = 3,3.
        f->zebdbgrid1CellClick(2);
        f->zebdbgrid1CellClick(3);
        QCOMPARE(f->Label2->text(), QStringLiteral("3,3"));
        {
            zp::DialogScript script;
            script.answer(Answer::No);
            // A double click on the sum asks before clearing it. Answering No keeps 3,3.
            f->Label2DblClick();
            QCOMPARE(f->Label2->text(), QStringLiteral("3,3"));
        }
        // OK hands the sum to the waiting requester as an area in square metres.
        f->BitBtn1->click();
        QCOMPARE(handed, 3.3);
    }

    void gridsShowReadableTitles()
    {
        Tmfdate *f = mfdate();
        activate(f);
        // Each column's title in grid row 0 is a readable label rather than the stored field name,
        // for example "Numele incaperii" for NumeIncape.
        QCOMPARE(f->zebdbgrid1->cell(element::NumeIncape, 0), QStringLiteral("Numele incaperii"));
        QCOMPARE(f->zebdbgrid1->cell(element::RezistO, 0), QStringLiteral("Rezistenta Ro"));
        QCOMPARE(f->zebdbgrid1->cell(0, 0), QStringLiteral("Nr."));
        for (int c = 0; c < f->zebdbgrid1->colCount(); ++c) {
            const QString title = f->zebdbgrid1->cell(c, 0);
            // A title written wholly in capitals and longer than three characters is taken to be a
            // raw field name. Short titles such as "Nr." pass.
            QVERIFY2(title != title.toUpper() || title.size() <= 3, qPrintable(title)); // no raw field name
            // Every column is at least as wide as its title text in the grid's own font, so no
            // title is cut off.
            QVERIFY(f->zebdbgrid1->columnWidth(c) >= f->zebdbgrid1->fontMetrics().horizontalAdvance(title));
        }
    }

    void simulationRewritesTheChosenRow()
    {
        // With pick mode 0, a cell click only selects the row and adds no area to the sum.
        roomHandover().subtractPickMode = 0;
        Tmfdate *f = mfdate();
        activate(f);
        // Birou's wall is table row 0 with length 4 and width 2,3, so its area is 4 x 2,3 = 9,2.
        f->zebdbgrid1CellClick(1); // Birou's wall: Sc 9,2, m 1, dT 40
        f->Simulare1Click();
        // "Simulare" requests the wall calculator through the opener registered in init, exactly
        // once.
        QCOMPARE(opened_, QStringList{QStringLiteral("mfpereteexterior")});
        // Another row becomes current before the calculator answers. The result must still go to
        // the row that was current when "Simulare" was chosen.
        f->zebdbgrid1CellClick(2); // another row is current when the result comes
        {
            zp::DialogScript script;
            ElementPick p;
            // A resistance of zero is refused with kResistanceNotPositive, and nothing is written.
            p.resistance_m2K_W = 0;
            deliverPick(PickKind::LayerCalculator, p);
            QCOMPARE(script.lastText(), QString::fromUtf8(kResistanceNotPositive));
        }
        f->zebdbgrid1CellClick(1);
        // The chosen row is set again. The refused result above does not by itself keep the view
        // waiting for a result for row 0.
        f->Simulare1Click();
        f->zebdbgrid1CellClick(2);
        zp::DialogScript script;
        ElementPick p;
        p.resistance_m2K_W = 2.3;
        deliverPick(PickKind::LayerCalculator, p);
        const auto e = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kElementTable));
        // The result goes to table row 0 even though grid row 2 is current. Its loss becomes 9,2 x
        // 40 / 2,3 = 160.
        QCOMPARE(e->value(0, element::RezistO), QStringLiteral("2,3"));
        QCOMPARE(e->value(0, element::Qt), QStringLiteral("160"));
        // Row 1 keeps its loss of 120. Only the chosen row is recomputed, and the designer is
        // reminded to redo Birou's compensation additions.
        QCOMPARE(e->value(1, element::Qt), QStringLiteral("120"));
        QCOMPARE(script.lastText(), QStringLiteral("Reluati adaosurile de compensare pentru camera Birou"));
    }

    // "Simulare" opens the layer calculator on the element type of the row its result is
    // written to, not on the element the calculator showed last; back in the view the
    // calculator serves it no longer, so the wall library's next opening shows its wall.
    void simulationOpensTheChosenElement()
    {
        // The program folder is seeded so that the wall calculator finds its material catalogue
        // when it is really activated.
        zp::desktop::seedProgramFolder(zp::desktop::Program::Plenora); // the material catalogue
        {
            const auto e = TableFile::open(dir_.path(), QString::fromLatin1(kElementTable));
            // Row 1 is given the element type PereteA, so the calculator has to show this type and
            // not the PereteB it was left on.
            e->setValue(1, element::Tipul, QStringLiteral("PereteA"));
            e->save();
        }
        // The recording opener from init is replaced by one that activates the real wall
        // calculator.
        zp::core::registerOpener(QStringLiteral("mfpereteexterior"),
                                 [](const zp::core::OpenRequest &) { activate(mfpereteexterior()); });
        Tmfpereteexterior *calc = mfpereteexterior();
        calc->Label45->setText(QStringLiteral("PereteB")); // as the wall library's "Ro" leaves it
        activate(calc);
        Tmfdate *f = mfdate();
        activate(f);
        f->zebdbgrid1CellClick(2);
        f->Simulare1Click();
        // The view passes the chosen row's element type through the library handover, and the
        // calculator's label takes it.
        QCOMPARE(libraryHandover().roomDataValue, QStringLiteral("PereteA"));
        QCOMPARE(calc->Label45->text(), QStringLiteral("PereteA"));
        {
            zp::DialogScript script;
            // With no layers the calculator's resistance is only the two surface terms, 0,125 +
            // 0,044 = 0,169. Leaving the calculator writes that value to the chosen row.
            calc->SpeedButton5->click(); // "Iesire": Ro = 0,125 + 0,044 without layers
            QCOMPARE(script.lastText(), QStringLiteral("Reluati adaosurile de compensare pentru camera Birou"));
        }
        activate(f); // back in the view
        // Activating the view again clears the handover flag, so the calculator no longer writes
        // its results into the room data.
        QCOMPARE(libraryHandover().layerCalcFromRoomData, 0);
        const auto e = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kElementTable));
        // Only row 1, the row chosen for "Simulare", takes 0,169. Row 0 keeps its resistance of
        // 1,6.
        QCOMPARE(e->value(1, element::RezistO), QStringLiteral("0,169"));
        QCOMPARE(e->value(0, element::RezistO), QStringLiteral("1,6"));
        calc->Label45->setText(QStringLiteral("PereteB"));
        activate(calc);
        // With the flag cleared, the calculator keeps the label it was given, PereteB, instead of
        // loading a row's type from the view.
        QCOMPARE(calc->Label45->text(), QStringLiteral("PereteB"));
    }

    // Back from "Simulare", with or without a result, the view keeps its picked sum and
    // its room filter; a later activation starts afresh.
    void returnFromSimulationKeepsSumAndFilter_data()
    {
        // Both rows check the same state after the view is activated again, whether or not the
        // calculator delivered a resistance.
        QTest::addColumn<bool>("result");
        QTest::newRow("with a result") << true;
        QTest::newRow("calculator closed without one") << false;
    }
    void returnFromSimulationKeepsSumAndFilter()
    {
        QFETCH(bool, result);
        roomHandover().subtractPickMode = 1;
        Tmfdate *f = mfdate();
        activate(f);
        // Clicking Birou in the room grid filters the element grid to Birou's four rows.
        f->zebdbgrid2CellClick(1); // Birou
        QCOMPARE(f->shownElements().size(), 4);
        f->zebdbgrid1CellClick(1);
        f->zebdbgrid1CellClick(2);
        // Grid rows 1 and 2 are Birou's first two elements, and their areas add up to 18,4.
        QCOMPARE(f->Label2->text(), QStringLiteral("18,4"));
        f->Simulare1Click();
        QCOMPARE(opened_, QStringList{QStringLiteral("mfpereteexterior")});
        if (result) {
            zp::DialogScript script;
            ElementPick p;
            p.resistance_m2K_W = 2.3;
            deliverPick(PickKind::LayerCalculator, p);
        }
        // The first activation after "Simulare" counts as a return. The sum, the room filter and
        // the current element all stay as they were.
        activate(f);
        QCOMPARE(f->Label2->text(), QStringLiteral("18,4"));
        QCOMPARE(f->subtractedAreaSum(), 18.4);
        QCOMPARE(f->shownElements(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(f->currentElement(), 1);
        QCOMPARE(libraryHandover().layerCalcFromRoomData, 0);
        // A second activation is a fresh opening. The sum returns to 0 and all five element rows
        // of the project are shown again.
        activate(f);
        QCOMPARE(f->Label2->text(), QStringLiteral("0"));
        QCOMPARE(f->shownElements().size(), 5);
    }

    // The navigator's delete in a grid filtered to a room keeps the filter and stands on
    // the row after the deleted one, or on the new last row.
    void deletionKeepsTheRoomFilter_data()
    {
        // gridRow is the grid row deleted among Birou's four. next is the name of the element the
        // view must stand on after the deletion.
        QTest::addColumn<int>("gridRow");
        QTest::addColumn<QString>("next");
        QTest::newRow("first") << 1 << "Fereastra exterioara";
        QTest::newRow("middle") << 2 << "Pardoseala";
        QTest::newRow("last") << 4 << "Pardoseala";
    }
    void deletionKeepsTheRoomFilter()
    {
        QFETCH(int, gridRow);
        QFETCH(QString, next);
        // roomDataFromMenu set to 1 opens the view as from the menu, with the navigators usable
        // for editing.
        ctx().roomDataFromMenu = 1;
        Tmfdate *f = mfdate();
        activate(f);
        f->zebdbgrid2CellClick(1); // Birou, four rows
        f->zebdbgrid1CellClick(gridRow);
        zp::DialogScript script;
        script.answer(Answer::Yes);
        // Button 4 of the element navigator deletes the current row. The script confirms the
        // single question with Yes.
        QTest::mouseClick(f->DBNavigator1[4], Qt::LeftButton);
        QCOMPARE(script.shown().size(), 1);
        const auto e = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kElementTable));
        // One of the project's five element rows is gone, and the filter still shows Birou's three
        // remaining rows and no row of another room.
        QCOMPARE(e->rowCount(), 4);
        QCOMPARE(f->shownElements().size(), 3);
        for (int r : f->shownElements())
            QCOMPARE(e->value(r, element::NumeIncape), QStringLiteral("Birou"));
        QCOMPARE(e->value(f->currentElement(), element::Denumire), next);
        // The grid's highlighted line, found from the shown list plus one for the title row, names
        // the same element as the current row.
        QCOMPARE(f->zebdbgrid1->cell(element::Denumire, f->shownElements().indexOf(f->currentElement()) + 1), next);
    }

    // The rooms' navigator deletes the room highlighted: a room clicked (Hol), then the
    // view activated again stands on the first room, highlighted and acted on alike.
    void roomNavigatorDeletesTheHighlightedRoom()
    {
        ctx().roomDataFromMenu = 1;
        Tmfdate *f = mfdate();
        // The form is shown and active, so the real click through designerinput reaches the room
        // grid's viewport.
        QVERIFY(showActive(f));
        activate(f);
        zp::StringGrid *g = f->zebdbgrid2;
        // Grid row 2 of the room grid is Hol, the second row of the additions table.
        clickRow(g, 2);
        QCOMPARE(g->cell(AddRoom, g->row()), QStringLiteral("Hol"));
        // Activating the view again moves the room grid back to its first room. The checks below
        // show that the room highlighted is the one that is deleted.
        activate(f); // back from another window
        const QString highlighted = g->cell(AddRoom, g->row());
        zp::DialogScript script;
        script.answer(Answer::Yes);
        designerinput::clickAt(f->DBNavigator2[4]);
        // Exactly one confirmation appears. Any other warning during the deletion would show up in
        // this list.
        QCOMPARE(script.texts(), QStringList{QStringLiteral("Doriti sa stergeti inregistrarea?")});
        const auto a = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kAdditionsTable));
        QCOMPARE(a->rowCount(), 1);
        QVERIFY(a->value(0, AddRoom) != highlighted); // the highlighted room went
        // The highlighted room was Birou, and Birou is the one deleted. Hol is the single room
        // left, and the grid stands on it.
        QCOMPARE(highlighted, QStringLiteral("Birou"));
        QCOMPARE(g->cell(AddRoom, g->row()), a->value(0, AddRoom));
        f->close();
    }

    // However the view is closed, the room form that opened it takes the picked sum. Escape
    // does not close it: the sum goes over only when the view is then closed.
    void closingHandsThePickedSum_data()
    {
        // All three ways of closing must hand over the sum. "Escape" checks first that the key
        // alone does not close the view.
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "OK";
        QTest::newRow("close box") << "close";
        QTest::newRow("Escape, then the close box") << "Escape";
    }
    void closingHandsThePickedSum()
    {
        QFETCH(QString, how);
        roomHandover().subtractPickMode = 1;
        double handed = -1;
        QObject requester;
        awaitPick(PickKind::SubtractedArea, &requester, [&](const ElementPick &p) { handed = p.area_m2; });
        Tmfdate *f = mfdate();
        // Shown and waited on directly rather than through activate, so the view is in front
        // before any key is sent.
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->zebdbgrid1CellClick(1);
        f->zebdbgrid1CellClick(2);
        QCOMPARE(f->Label2->text(), QStringLiteral("18,4"));
        if (how == QLatin1String("OK")) {
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        } else if (how == QLatin1String("close")) {
            f->close();
        } else {
            QVERIFY(QApplication::focusWidget());
            // The Escape key goes to whichever widget of the view has the focus, just as the
            // designer would press it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QApplication::processEvents();
            QVERIFY(f->isVisible());
            QCOMPARE(handed, -1.0);
            // The request for the sum is still pending after Escape, so closing the view later can
            // still answer it.
            QVERIFY(pickAwaited(PickKind::SubtractedArea));
            f->close();
        }
        QVERIFY(!f->isVisible());
        // Whichever way the view closed, the requester received 18,4 exactly once, and the request
        // is no longer pending.
        QCOMPARE(handed, 18.4);
        QVERIFY(!pickAwaited(PickKind::SubtractedArea));
    }

    void gridEditsRecomputeAndFilterByRoom()
    {
        // Only two element rows are written, one for Birou and one for the guest bedroom. The
        // bedroom's name has an apostrophe, so filtering and reports are checked on a name that
        // needs quoting.
        writeRows(dir_.path(), QString::fromLatin1(kElementTable),
                  {elementRow(QStringLiteral("1"), QStringLiteral("Birou"), QStringLiteral("Perete exterior"), QStringLiteral("230")),
                   elementRow(QStringLiteral("3"), QStringLiteral("Dormitor d'oaspeti"), QStringLiteral("Pardoseala"),
                              QStringLiteral("250"))});
        writeRows(dir_.path(), QString::fromLatin1(kAdditionsTable),
                  {additionsRow(QStringLiteral("Birou"), QStringLiteral("1804,90")),
                   additionsRow(QStringLiteral("Dormitor d'oaspeti"), QStringLiteral("500"))},
                  additionsFields());
        ctx().roomDataFromMenu = 1;
        Tmfdate *f = mfdate();
        activate(f);
        // Grid row 2 of the room grid is the bedroom, the second additions row. The filter leaves
        // its single floor row.
        f->zebdbgrid2CellClick(2);
        QCOMPARE(f->shownElements().size(), 1);
        QCOMPARE(f->zebdbgrid1->cell(element::NumeIncape, 1), QStringLiteral("Dormitor d'oaspeti"));
        // The floor keeps its band term: 250 - 230 = 20 on top of the plain term. The edit is
        // stored when the navigator posts it.
        f->zebdbgrid1->setCell(element::Lungime, 1, QStringLiteral("5"));
        // Button 5 of the element navigator posts the edit. The area and loss are recomputed only
        // then, and the row is written to the table.
        f->DBNavigator1[5]->click();
        auto e = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kElementTable));
        // A length of 5 gives an area of 11,5, and the calculated area SCalculat follows it. The
        // loss of 307,5 is the plain term of 287,5 plus the band term of 20.
        QCOMPARE(e->value(1, element::Suprafata), QStringLiteral("11,5"));
        QCOMPARE(e->value(1, element::SCalculat), QStringLiteral("11,5"));
        QCOMPARE(e->value(1, element::Qt), QStringLiteral("307,5"));
        {
            // Refused, the post keeps what was typed; corrected, it stores the row.
            zp::DialogScript script;
            // A resistance typed as letters is refused at the post with the number conversion
            // message. The cell keeps "abc" in the grid.
            f->zebdbgrid1->setCell(element::RezistO, 1, QStringLiteral("abc"));
            f->DBNavigator1[5]->click();
            QVERIFY(script.lastText().contains(QStringLiteral("is not a valid floating point value")));
            QCOMPARE(f->zebdbgrid1->cell(element::RezistO, 1), QStringLiteral("abc"));
            f->zebdbgrid1->setCell(element::RezistO, 1, QStringLiteral("1,6"));
            f->DBNavigator1[5]->click();
            // The corrected value posts without a second message, and the stored row now holds
            // 1,6.
            QCOMPARE(script.texts().size(), 1);
        }
        e = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kElementTable));
        QCOMPARE(e->value(1, element::RezistO), QStringLiteral("1,6"));

        std::vector<zp::report::Page> shown;
        // The handler takes the pages the reports would show, so they can be inspected without a
        // preview window.
        zp::report::ScopedPreviewHandler handler(
            [&](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &pages) { shown = pages; });
        f->BitBtn2->click();
        QVERIFY(shown.at(0).findText(QStringLiteral("Calculul Elementelor Constructive")));
        // The element report follows the room filter: it has one NUMEINCAPE item, the bedroom.
        QCOMPARE(int(shown.at(0).itemsOf(QStringLiteral("NUMEINCAPE")).size()), 1);
        QVERIFY(shown.at(0).findText(QStringLiteral("Dormitor d'oaspeti")));
        f->BitBtn3->click();
        QVERIFY(shown.at(0).findText(QStringLiteral("Adaosuri de compensare")));
        // The additions report lists both rooms, one QTOTAL item for each, whatever the element
        // grid's filter.
        QCOMPARE(int(shown.at(0).itemsOf(QStringLiteral("QTOTAL")).size()), 2);
    }

    // The designer corrects the length of Birou's exterior wall in the upper grid: the cell
    // opened by F2, a double click or a digit typed over it; Enter ends the edit. The row is
    // stored when posted by the navigator or left by a key: its area and loss follow.
    void elementGridTakesTyping_data()
    {
        // "F2" and "double" open the editor before the value is typed over it. "type" starts the
        // edit by typing the digit straight into the selected cell.
        QTest::addColumn<QString>("open"); // how the cell's editor opens
        QTest::addColumn<bool>("leaveRow"); // posted by leaving the row, else by the navigator
        QTest::newRow("F2, navigator") << "F2" << false;
        QTest::newRow("double click, row left") << "double" << true;
        QTest::newRow("typed over, navigator") << "type" << false;
        QTest::newRow("typed over, row left") << "type" << true;
    }
    void elementGridTakesTyping()
    {
        QFETCH(QString, open);
        QFETCH(bool, leaveRow);
        ctx().roomDataFromMenu = 1;
        Tmfdate *f = mfdate();
        QVERIFY(showActive(f));
        zp::StringGrid *g = f->zebdbgrid1;
        const QRect cell = g->visualRect(g->model()->index(1, element::Lungime));
        // A real click selects grid row 1 at the Lungime column, Birou's exterior wall of length
        // 4.
        designerinput::clickAt(g->viewport(), cell.center());
        QCOMPARE(g->cell(element::Lungime, 1), QStringLiteral("4"));
        if (open == QLatin1String("F2")) {
            QVERIFY(designerinput::pressKey(Qt::Key_F2));
            QVERIFY(designerinput::typeOver(QStringLiteral("6")));
        } else if (open == QLatin1String("double")) {
            QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, designerinput::pointInWindow(g->viewport(), cell.center()));
            QApplication::processEvents();
            QVERIFY(designerinput::typeOver(QStringLiteral("6")));
        } else {
            QVERIFY(designerinput::type(QStringLiteral("6")));
        }
        zp::DialogScript script;
        // Enter closes the cell editor. It must neither post the row nor act as the form's default
        // button, so the view stays open.
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        QCOMPARE(g->cell(element::Lungime, 1), QStringLiteral("6"));
        QVERIFY(f->isVisible()); // Enter ended the edit, nothing else
        auto stored = [this] { return TableFile::openUnshared(dir_.path(), QString::fromLatin1(kElementTable)); };
        // The stored length is still 4 until the row is posted.
        QCOMPARE(stored()->value(0, element::Lungime), QStringLiteral("4")); // not posted yet
        if (leaveRow)
            QVERIFY(designerinput::pressKey(Qt::Key_Down));
        else
            designerinput::clickAt(f->DBNavigator1[5]);
        QVERIFY2(script.texts().isEmpty(), qPrintable(script.texts().join('\n')));
        const auto e = stored();
        QCOMPARE(e->value(0, element::Lungime), QStringLiteral("6"));
        // The area becomes 6 x 2,3 = 13,8.
        QCOMPARE(e->value(0, element::Suprafata), QStringLiteral("13,8"));
        QCOMPARE(e->value(0, element::Qt), QStringLiteral("345")); // 13,8 x 40 / 1,6
        QCOMPARE(g->cell(element::Qt, 1), QStringLiteral("345"));
        // Posting by Down also moves the grid to row 2. Posting by the navigator leaves it on row
        // 1.
        QCOMPARE(g->row(), leaveRow ? 2 : 1);
        f->close();
    }

    // A length typed below zero: the post (navigator or leaving the row) is refused with the
    // message of the room form's boxes, naming the cell; the cell keeps what was typed and the
    // grid stays on the row. Corrected, the row is left and stored.
    void refusedPostKeepsTheTypedCell()
    {
        ctx().roomDataFromMenu = 1;
        Tmfdate *f = mfdate();
        QVERIFY(showActive(f));
        zp::StringGrid *g = f->zebdbgrid1;
        // Grid row 2 at Lungime is table row 1.
        designerinput::clickAt(g->viewport(), g->visualRect(g->model()->index(2, element::Lungime)).center());
        QVERIFY(designerinput::type(QStringLiteral("-2")));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        const QByteArray before = bytesOf(dir_.path(), kElementTable);
        zp::DialogScript script;
        // The refusal names the field, the grid line and the typed text, as the room form's boxes
        // word it.
        const QString refusal = QStringLiteral("Lungimea, linia 2: valoarea nu poate fi negativa ('-2')");
        designerinput::clickAt(f->DBNavigator1[5]);
        QCOMPARE(script.texts(), QStringList{refusal});
        QVERIFY(designerinput::pressKey(Qt::Key_Down));
        // Trying to leave the row posts again and is refused again, so the same message appears
        // twice. The grid stays on row 2 and the file is unchanged.
        QCOMPARE(script.texts(), (QStringList{refusal, refusal}));
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->cell(element::Lungime, 2), QStringLiteral("-2"));
        QCOMPARE(bytesOf(dir_.path(), kElementTable), before);
        // The question before the work goes (another project, the program's end).
        QCOMPARE(zp::core::unsavedWorkQuestions(),
                 QStringList{QStringLiteral("Datele de calcul ale incaperii Birou au modificari nesalvate. Doriti sa "
                                            "renuntati la ele?")});
        // Corrected: F2 on the cell still current, the length typed over.
        QVERIFY(designerinput::pressKey(Qt::Key_F2));
        // F2 opens the same cell again, because the refused post kept the grid on it.
        QVERIFY(designerinput::typeOver(QStringLiteral("2")));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        // Up leaves the row, and the post now succeeds with no new message.
        QVERIFY(designerinput::pressKey(Qt::Key_Up));
        QCOMPARE(script.texts().size(), 2);
        QCOMPARE(g->row(), 1);
        const auto e = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kElementTable));
        QCOMPARE(e->value(1, element::Lungime), QStringLiteral("2"));
        // The area follows the new length: 2 x 2,3 = 4,6. The pending change is gone from
        // unsavedWorkQuestions.
        QCOMPARE(e->value(1, element::Suprafata), QStringLiteral("4,6"));
        QCOMPARE(zp::core::unsavedWorkQuestions(), QStringList());
        f->close();
    }

    // A cell whose post was refused can be dropped: Escape on the grid (no editor open) while
    // the row's last post was refused shows the stored values again; "OK" and the close box
    // ask whether the typed cells go (Da: they go and the view closes; Nu, or the question
    // closed unanswered: the view stays with them). Escape before any post leaves the cell
    // as typed, as it did. After the drop no move is refused and nothing is stored.
    void refusedCellIsDroppedByEscapeOrAtClosing_data()
    {
        // grid picks which table the typed cell belongs to. answer is the scripted reply to the
        // closing question. Answer::None makes the question close unanswered.
        QTest::addColumn<QString>("grid");   // "elements" or "rooms"
        QTest::addColumn<QString>("how");    // "Escape", "Escape first", "OK", "close box"
        QTest::addColumn<int>("answer");     // the answer to the question at closing
        QTest::newRow("Escape on the grid") << "elements" << "Escape" << int(Answer::None);
        QTest::newRow("Escape before the post, then OK, Da") << "elements" << "Escape first" << int(Answer::Yes);
        QTest::newRow("OK, Da") << "elements" << "OK" << int(Answer::Yes);
        QTest::newRow("OK, Nu") << "elements" << "OK" << int(Answer::No);
        QTest::newRow("close box, Da") << "elements" << "close box" << int(Answer::Yes);
        QTest::newRow("close box, the question closed") << "elements" << "close box" << int(Answer::None);
        QTest::newRow("room grid, Escape") << "rooms" << "Escape" << int(Answer::None);
        QTest::newRow("room grid, OK, Da") << "rooms" << "OK" << int(Answer::Yes);
    }
    void refusedCellIsDroppedByEscapeOrAtClosing()
    {
        QFETCH(QString, grid);
        QFETCH(QString, how);
        QFETCH(int, answer);
        const bool rooms = grid == QLatin1String("rooms");
        ctx().roomDataFromMenu = 1;
        Tmfdate *f = mfdate();
        QVERIFY(showActive(f));
        // Each table has its own grid and navigator. The room grid's volume column is edited on
        // Hol's line, where 40 is stored.
        zp::StringGrid *g = rooms ? f->zebdbgrid2 : f->zebdbgrid1;
        const auto &nav = rooms ? f->DBNavigator2 : f->DBNavigator1;
        const int column = rooms ? int(AddVolume) : int(element::Lungime);
        const int line = rooms ? 2 : 1;
        const QString stored = rooms ? QStringLiteral("40") : QStringLiteral("4");
        const char *table = rooms ? kAdditionsTable : kElementTable;
        // Letters in the volume fail the number conversion. A negative length is refused by the
        // range rule.
        const QString refusal = rooms ? QStringLiteral("Volum camera, linia 2: 'x' is not a valid floating point value")
                                      : QStringLiteral("Lungimea, linia 1: valoarea nu poate fi negativa ('-2')");
        const QString question =
            rooms ? QStringLiteral("Celula Volum camera, linia 2 nu a putut fi salvata. Doriti sa renuntati la "
                                   "valorile tastate?")
                  : QStringLiteral("Celula Lungimea, linia 1 nu a putut fi salvata. Doriti sa renuntati la valorile "
                                   "tastate?");
        // The column may lie outside the visible part of the grid, so it is scrolled into view
        // before the click.
        g->scrollTo(g->model()->index(line, column));
        designerinput::clickAt(g->viewport(), g->visualRect(g->model()->index(line, column)).center());
        QVERIFY(designerinput::pressKey(Qt::Key_F2));
        QVERIFY(designerinput::typeOver(rooms ? QStringLiteral("x") : QStringLiteral("-2")));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        const QString typed = g->cell(column, line);
        const QByteArray before = bytesOf(dir_.path(), table);
        zp::DialogScript script;
        script.answer(Answer(answer));
        // Escape with no refused post does nothing. OK then posts the row, is refused, and asks at
        // once whether to drop the typed cells.
        if (how == QLatin1String("Escape first")) {
            // No post refused yet: Escape leaves the typed cell, and the view, as they are.
            QVERIFY(designerinput::pressKey(Qt::Key_Escape));
            QCOMPARE(g->cell(column, line), typed);
            QVERIFY(f->isVisible());
            QVERIFY(script.texts().isEmpty());
            designerinput::clickAt(f->BitBtn1); // "OK": posted, refused, then asked
            QCOMPARE(script.texts(), (QStringList{refusal, question}));
        } else {
            designerinput::clickAt(nav[5]); // the post
            QCOMPARE(script.texts(), QStringList{refusal});
            // Escape on the grid, with no editor open, after a refused post brings back the stored
            // values without asking anything.
            if (how == QLatin1String("Escape")) {
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(g));
                QVERIFY(designerinput::pressKey(Qt::Key_Escape));
                QCOMPARE(script.texts(), QStringList{refusal});
                QVERIFY(f->isVisible());
            } else {
                if (how == QLatin1String("OK"))
                    designerinput::clickAt(f->BitBtn1);
                else
                    designerinput::closeBox(f);
                // Asked at once: the refusal is not repeated.
                QCOMPARE(script.texts(), (QStringList{refusal, question}));
            }
        }
        QCOMPARE(bytesOf(dir_.path(), table), before);
        // Answering No, or closing the question unanswered, keeps the view with the typed cell.
        // One unsaved-work question is then pending until Escape drops the cell.
        if (how != QLatin1String("Escape") && answer != int(Answer::Yes)) {
            // The view stays with the cell as typed; Escape on the grid then drops it.
            QVERIFY(f->isVisible());
            QCOMPARE(g->cell(column, line), typed);
            QCOMPARE(zp::core::unsavedWorkQuestions().size(), 1);
            designerinput::clickAt(g->viewport(), g->visualRect(g->model()->index(line, column)).center());
            QVERIFY(designerinput::pressKey(Qt::Key_Escape));
        }
        QCOMPARE(zp::core::unsavedWorkQuestions(), QStringList());
        // If the view is still open, the cell shows the stored value again. Navigator button 0 now
        // moves to row 1 without a refusal, and OK closes silently.
        if (f->isVisible()) {
            QCOMPARE(g->cell(column, line), stored);
            // Nothing refused any more: "|<" moves, "OK" closes without a word.
            designerinput::clickAt(nav[0]);
            QCOMPARE(g->row(), 1);
            const int messages = int(script.texts().size());
            designerinput::clickAt(f->BitBtn1);
            QCOMPARE(script.texts().size(), messages);
        }
        QVERIFY(!f->isVisible());
        // Whichever way the cell was dropped, the table file holds exactly what it held before the
        // typing.
        QCOMPARE(bytesOf(dir_.path(), table), before);
        // Opened again: the stored value.
        QVERIFY(showActive(f));
        // Shown again, the view reloads the stored value rather than the dropped text.
        QCOMPARE(g->cell(column, line), stored);
        f->close();
    }

    // Another program changes the row a length was typed into (that very cell, or another of
    // the row): the view's tables name their rows by no field, so the row is gone to the
    // table, and every post is refused, never writing into another row; the typed cell stays
    // on its line until Escape drops it, which shows the other program's values. A row the
    // other program inserted before it leaves the row its own: the post stores the length
    // and its area there.
    void typedCellOverAnotherProgramsChangeOfItIsRefused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("the same cell") << "same";
        QTest::newRow("another cell of the row") << "width";
        QTest::newRow("a row inserted before it") << "insert";
    }
    void typedCellOverAnotherProgramsChangeOfItIsRefused()
    {
        QFETCH(QString, change);
        ctx().roomDataFromMenu = 1;
        Tmfdate *f = mfdate();
        QVERIFY(showActive(f));
        zp::StringGrid *g = f->zebdbgrid1;
        designerinput::clickAt(g->viewport(), g->visualRect(g->model()->index(1, element::Lungime)).center());
        QVERIFY(designerinput::pressKey(Qt::Key_F2));
        QVERIFY(designerinput::typeOver(QStringLiteral("6")));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        {
            // openUnshared stands for another program writing the file, outside the rows the
            // program shares with the view.
            const auto other = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kElementTable));
            if (change == QLatin1String("same"))
                other->setValue(0, element::Lungime, QStringLiteral("5"));
            else if (change == QLatin1String("width"))
                other->setValue(0, element::Latime, QStringLiteral("3"));
            else
                other->insertRow(0, elementRow(QStringLiteral("2"), QStringLiteral("Hol"), QStringLiteral("Usa interioara"),
                                               QStringLiteral("10")));
            other->save();
        }
        zp::DialogScript script;
        designerinput::clickAt(f->DBNavigator1[5]);
        const auto stored = [this] { return TableFile::openUnshared(dir_.path(), QString::fromLatin1(kElementTable)); };
        const int at = 1;
        if (change != QLatin1String("insert")) {
            const QString refusal = QStringLiteral("datecalcul.dbf: inregistrarea a fost modificata sau stearsa de alt "
                                                   "program intre timp; modificarea nu a fost salvata");
            // Any change to the row by another program makes the post fail. The view cannot tell
            // its row from a changed one, so nothing is written anywhere.
            QCOMPARE(script.texts(), QStringList{refusal});
            const QByteArray theirs = bytesOf(dir_.path(), kElementTable);
            QCOMPARE(g->cell(element::Lungime, 1), QStringLiteral("6"));
            // A second post of the same typed cell is refused in the same way. The file keeps
            // exactly the other program's bytes.
            designerinput::clickAt(f->DBNavigator1[5]); // posted again: refused again
            QCOMPARE(script.texts(), (QStringList{refusal, refusal}));
            QCOMPARE(bytesOf(dir_.path(), kElementTable), theirs);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(g));
            QVERIFY(designerinput::pressKey(Qt::Key_Escape));
            // Escape drops the typed 6 and shows the other program's row: length 5 with the width
            // of 2,3 for "same", or length 4 with width 3 for "width".
            QCOMPARE(g->cell(element::Lungime, 1), change == QLatin1String("same") ? QStringLiteral("5")
                                                                                  : QStringLiteral("4"));
            QCOMPARE(g->cell(element::Latime, 1), change == QLatin1String("same") ? QStringLiteral("2,3")
                                                                                 : QStringLiteral("3"));
            QCOMPARE(zp::core::unsavedWorkQuestions(), QStringList());
            // Nothing is pending after the drop, so OK closes without a message and the file is
            // untouched.
            designerinput::clickAt(f->BitBtn1); // "OK": nothing to post, closed
            QCOMPARE(script.texts().size(), 2);
            QVERIFY(!f->isVisible());
            QCOMPARE(bytesOf(dir_.path(), kElementTable), theirs);
            return;
        }
        QVERIFY2(script.texts().isEmpty(), qPrintable(script.texts().join('\n')));
        const auto e = stored();
        // With a row inserted ahead of it, Birou's wall still posts correctly at its new row 1:
        // length 6, area 13,8. The Hol row at row 0 keeps length 4.
        QCOMPARE(e->value(at, element::NumeIncape), QStringLiteral("Birou"));
        QCOMPARE(e->value(at, element::Denumire), QStringLiteral("Perete exterior"));
        QCOMPARE(e->value(at, element::Lungime), QStringLiteral("6"));
        QCOMPARE(e->value(at, element::Suprafata), QStringLiteral("13,8"));
        QCOMPARE(e->value(0, element::Lungime), QStringLiteral("4"));
        QCOMPARE(e->value(0, element::NumeIncape), QStringLiteral("Hol"));
        QCOMPARE(zp::core::unsavedWorkQuestions(), QStringList());
        f->close();
    }

    // A cell typed over a value that another form of the program then stores anew in the same
    // row (the rows it shares with the view, so the row stays the same row): the post stores
    // nothing, names the field and the row, and keeps the typed cell; posted again, the text
    // typed is stored over the value the designer was told of ("OK" posts it as it closes).
    void typedCellOverAnotherFormsChangeOfItIsToldOnce_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("byOk"); // posted again by "OK", else by the navigator
        QTest::newRow("element grid") << "elements" << false;
        QTest::newRow("room grid") << "rooms" << false;
        QTest::newRow("element grid, OK") << "elements" << true;
    }
    void typedCellOverAnotherFormsChangeOfItIsToldOnce()
    {
        QFETCH(QString, grid);
        QFETCH(bool, byOk);
        const bool rooms = grid == QLatin1String("rooms");
        ctx().roomDataFromMenu = 1;
        Tmfdate *f = mfdate();
        QVERIFY(showActive(f));
        zp::StringGrid *g = rooms ? f->zebdbgrid2 : f->zebdbgrid1;
        // Post is the navigator's button 5 of the grid the cell was typed in.
        QToolButton *post = rooms ? f->DBNavigator2[5] : f->DBNavigator1[5];
        const int column = rooms ? int(AddVolume) : int(element::Lungime);
        const int line = rooms ? 2 : 1;
        const QString table = QString::fromLatin1(rooms ? kAdditionsTable : kElementTable);
        g->scrollTo(g->model()->index(line, column));
        designerinput::clickAt(g->viewport(), g->visualRect(g->model()->index(line, column)).center());
        QVERIFY(designerinput::pressKey(Qt::Key_F2));
        QVERIFY(designerinput::typeOver(QStringLiteral("6")));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        {
            // Another form stores the row anew, through the rows the program shares.
            const auto shared = TableFile::open(dir_.path(), table);
            // TableFile::open gives the rows shared with the view, so the view still recognizes
            // the row as its own. The table row is the grid line minus the title row.
            shared->setValue(line - 1, column, QStringLiteral("5"));
            shared->save();
        }
        zp::DialogScript script;
        designerinput::clickAt(post);
        // The first post stores nothing. The message names the table, the field, the record's key
        // fields and the grid line.
        QCOMPARE(script.texts(),
                 QStringList{rooms ? QStringLiteral("tbadaosuri.dbf: alt program a modificat intre timp campul Volum "
                                                    "camera al inregistrarii \"Hol\" (linia 2); modificarea nu a fost "
                                                    "salvata")
                                   : QStringLiteral("datecalcul.dbf: alt program a modificat intre timp campul Lungimea "
                                                    "al inregistrarii \"Birou, Perete exterior\" (linia 1); modificarea "
                                                    "nu a fost salvata")});
        const auto stored = [&] { return TableFile::openUnshared(dir_.path(), table); };
        // The other form's value of 5 stays stored, while the grid still shows the 6 typed.
        QCOMPARE(stored()->value(line - 1, column), QStringLiteral("5"));
        QCOMPARE(g->cell(column, line), QStringLiteral("6"));
        // The second post, by the navigator or by OK, stores the typed 6 over the value the
        // designer was told about, with no second message.
        designerinput::clickAt(byOk ? static_cast<QWidget *>(f->BitBtn1) : post); // told once: stored
        QCOMPARE(script.texts().size(), 1);
        QCOMPARE(stored()->value(line - 1, column), QStringLiteral("6"));
        if (!rooms)
            QCOMPARE(stored()->value(0, element::Suprafata), QStringLiteral("13,8"));
        QCOMPARE(zp::core::unsavedWorkQuestions(), QStringList());
        // OK posts and also closes the view. The navigator only posts.
        QCOMPARE(f->isVisible(), !byOk);
        f->close();
    }

    // The room grid is typed into the same way: the column of Hol typed over, Enter, posted by
    // the navigator; a volume typed as letters is refused with the boxes' message and kept.
    void roomGridTakesTyping()
    {
        ctx().roomDataFromMenu = 1;
        Tmfdate *f = mfdate();
        QVERIFY(showActive(f));
        zp::StringGrid *g = f->zebdbgrid2;
        QVERIFY(f->DBNavigator2[5]->isVisible());
        // Typing into a selected cell of the room grid starts its editor, just as in the element
        // grid.
        g->scrollTo(g->model()->index(2, AddColumn));
        designerinput::clickAt(g->viewport(), g->visualRect(g->model()->index(2, AddColumn)).center());
        QVERIFY(designerinput::type(QStringLiteral("C2")));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        QCOMPARE(g->cell(AddColumn, 2), QStringLiteral("C2"));
        zp::DialogScript script;
        designerinput::clickAt(f->DBNavigator2[5]);
        auto stored = [this] { return TableFile::openUnshared(dir_.path(), QString::fromLatin1(kAdditionsTable)); };
        // Hol is table row 1 of the additions table, shown at grid row 2. The column code C2 is
        // stored without any message.
        QCOMPARE(stored()->value(1, AddColumn), QStringLiteral("C2"));
        QVERIFY(script.texts().isEmpty());

        g->scrollTo(g->model()->index(2, AddVolume));
        designerinput::clickAt(g->viewport(), g->visualRect(g->model()->index(2, AddVolume)).center());
        QVERIFY(designerinput::pressKey(Qt::Key_F2));
        // A volume typed as letters fails to convert. The message names the field and the line,
        // the cell keeps "x" and the file keeps 40.
        QVERIFY(designerinput::typeOver(QStringLiteral("x")));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        designerinput::clickAt(f->DBNavigator2[5]);
        QCOMPARE(script.texts(),
                 QStringList{QStringLiteral("Volum camera, linia 2: 'x' is not a valid floating point value")});
        QCOMPARE(g->cell(AddVolume, 2), QStringLiteral("x"));
        QCOMPARE(stored()->value(1, AddVolume), QStringLiteral("40"));
        QVERIFY(designerinput::pressKey(Qt::Key_F2));
        QVERIFY(designerinput::typeOver(QStringLiteral("42")));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        // Up leaves Hol's row and posts the corrected 42 with no new message.
        QVERIFY(designerinput::pressKey(Qt::Key_Up)); // the row left: posted
        QCOMPARE(stored()->value(1, AddVolume), QStringLiteral("42"));
        QCOMPARE(script.texts().size(), 1);
        f->close();
    }

    // ---------------------------------------------------------------- libraries of another client

    void librariesComeFromAnotherClient()
    {
        // The other client's folder comes from the register, so the form finds the client in its
        // list.
        const QString other = addClient(QStringLiteral("Dan"), QStringLiteral("Ionescu"));
        const auto wallFields = zp::table::alphaFields({{"Denumirea", 40}, {"Masivitatea", 10}, {"Rezistenta", 10},
                                                        {"Numar de straturi", 10}, {"Rprim", 10}});
        // The other client's wall library has a single wall, Zid 30. The project itself has no
        // wall library, so the walls are taken from the other client.
        writeRows(other, QStringLiteral("pereti.db"),
                  {{QStringLiteral("Zid 30"), QStringLiteral("1"), QStringLiteral("1,8"), QStringLiteral("2"), QStringLiteral("2")}},
                  wallFields);
        // The other client's layer table has two rows for Zid 30 and one for Zid 3. Only the rows
        // of Zid 30, the wall taken, end up in the project.
        writeRows(other, QStringLiteral("tbstraturi.db"),
                  {{QStringLiteral("Zid 30"), QStringLiteral("1")}, {QStringLiteral("Zid 30"), QStringLiteral("2")},
                   {QStringLiteral("Zid 3"), QStringLiteral("1")}});
        writeRows(other, QStringLiteral("usimontate.db"), {{QStringLiteral("Usa 1")}},
                  zp::table::alphaFields({{"Denumire", 40}, {"Cod", 10}, {"Rezistenta", 10}}));
        writeRows(dir_.path(), QStringLiteral("tbstraturi.db"), {{QStringLiteral("Propriu"), QStringLiteral("1")}});
        // The project already has its own door in usimontate.db, so that table is kept rather than
        // overwritten.
        writeRows(dir_.path(), QStringLiteral("usimontate.db"), {{QStringLiteral("Usa mea")}},
                  zp::table::alphaFields({{"Denumire", 40}, {"Cod", 10}, {"Rezistenta", 10}}));
        Tmfpreluaredate *f = mfpreluaredate();
        activate(f);
        // Three libraries are checked for transfer: the walls, the doors and the floors, judging
        // by the summary below.
        f->checkBoxes[0]->setChecked(true);
        f->checkBoxes[2]->setChecked(true);
        f->checkBoxes[5]->setChecked(true);
        {
            zp::DialogScript script;
            // With no client chosen yet, the transfer is refused and asks for a client from the
            // list.
            f->BitBtn1->click();
            QCOMPARE(script.lastText(), QStringLiteral("Alegeti din lista clientul de la care preluati datele"));
        }
        // Selecting the first row of the client list chooses Dan Ionescu, shown in Label1.
        f->DBGrid1CellClick(0);
        QCOMPARE(f->Label1->text(), QStringLiteral("Dan Ionescu"));
        zp::DialogScript script;
        f->BitBtn1->click();
        // The summary sorts each checked library into taken, kept because the project already has
        // it filled in, and missing at the chosen client.
        QVERIFY(script.lastText().contains(QStringLiteral("Preluate: pereti.db")));
        QVERIFY(script.lastText().contains(QStringLiteral("Pastrate (proiectul le are deja completate): usimontate.db")));
        QVERIFY(script.lastText().contains(QStringLiteral("Lipsesc la clientul ales: pardoseli.db")));
        QCOMPARE(TableFile::openUnshared(dir_.path(), QStringLiteral("pereti.db"))->rowCount(), 1);
        QCOMPARE(TableFile::openUnshared(dir_.path(), QStringLiteral("usimontate.db"))->value(0, 0), QStringLiteral("Usa mea"));
        const auto layers = TableFile::openUnshared(dir_.path(), QStringLiteral("tbstraturi.db"));
        QStringList names;
        for (int r = 0; r < layers->rowCount(); ++r)
            names << layers->value(r, 0);
        // The project's own layer row comes first. The two Zid 30 layers are appended after it,
        // and Zid 3's layer is left out.
        QCOMPARE(names, (QStringList{"Propriu", "Zid 30", "Zid 30"}));
    }

    // ---------------------------------------------------------------- element lists and blank forms

    void wallListRunsOverTwoPages()
    {
        // The designer's firm and address appear on every page, together with the name "Pop Ion"
        // the report shows.
        writeDesigner(QStringLiteral("Termo Proiect SRL"), QStringLiteral("Cluj, Str. Mica 2"));
        QList<QStringList> walls;
        for (int k = 1; k <= 70; ++k)
            walls << QStringList{QStringLiteral("Perete %1").arg(k), QStringLiteral("1"), QStringLiteral("1,8"),
                                 QStringLiteral("3"), QStringLiteral("2")};
        writeRows(dir_.path(), QStringLiteral("pereti.db"), walls,
                  zp::table::alphaFields({{"Denumirea", 40}, {"Masivitatea", 10}, {"Rezistenta", 10},
                                          {"Numar de straturi", 10}, {"Rprim", 10}}));
        // Seventy walls do not fit on one Letter page, so the report runs to exactly two pages.
        const auto pages = Raportpereti().pages();
        QCOMPARE(pages.size(), size_t(2));
        QCOMPARE(Raportpereti().description().paper, zp::report::Paper::Letter);
        for (const auto &p : pages) {
            QVERIFY(p.findText(QStringLiteral("Termo Proiect SRL")));
            QVERIFY(p.findText(QStringLiteral("Pop Ion")));
        }
        // Each wall appears once across the two pages, 70 Denumirea items in all, and the last one
        // on page two is "Perete 70".
        QCOMPARE(int(pages[0].itemsOf(QStringLiteral("Denumirea")).size() +
                     pages[1].itemsOf(QStringLiteral("Denumirea")).size()),
                 70);
        QCOMPARE(pages[1].itemsOf(QStringLiteral("Denumirea")).back()->text, QStringLiteral("Perete 70"));
        // The PDF check needs pdftotext from poppler-utils on the path. Without it the rest of the
        // test is skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString pdf = dir_.filePath(QStringLiteral("pereti.pdf"));
        QVERIFY(zp::report::exportPdf(pdf, Raportpereti().description(), pages));
        QProcess p;
        p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char *t : {"Termo Proiect SRL", "Pop Ion", "Perete 1", "Perete 70",
                              "Baza de date a Peretilor introdusi in constructie"})
            QVERIFY2(text.contains(QString::fromUtf8(t)), t);
        // pdftotext writes a form feed after each page, so two form feeds mean a two-page PDF.
        QCOMPARE(text.count(QLatin1Char('\f')), 2);
    }

    void missingLibraryNamesItsTable()
    {
        // The door report cannot build its pages without the project's usimontate.db and throws a
        // ReportError.
        QVERIFY_THROWS_EXCEPTION(zp::report::ReportError, raportusi().pages());
        try {
            // Called again to catch the error and check that its message names the table.
            raportusi().pages();
        } catch (const zp::report::ReportError &e) {
            QVERIFY(e.message().contains(QStringLiteral("usimontate.db")));
        }
    }

    void blankFormsAreOneLandscapePage()
    {
        // Every blank form, each with no project data, must come out as exactly one page in
        // landscape.
        const HeatReport *forms[] = {&formular(), &raportformular2(), &peretiinteriori(), &raportrestul(),
                                     &raportpardoseli(), &raportavan(), &raportformularcamere()};
        for (const HeatReport *r : forms) {
            const auto pages = r->pages();
            QCOMPARE(pages.size(), size_t(1));
            QCOMPARE(r->description().orientation, zp::report::Orientation::Landscape);
            // The page size confirms the landscape orientation: the width in millimetres is larger
            // than the height.
            QVERIFY(pages[0].size_mm.width() > pages[0].size_mm.height());
        }
        QVERIFY(formular().pages()[0].findText(QStringLiteral("Zantrel - Formular de Date de Proiectare")));
        QVERIFY(raportrestul().pages()[0].findText(QStringLiteral("Numele luminatorului")));
        // The skylight form has its own title, and it has no "Completat de" line.
        QVERIFY(!raportrestul().pages()[0].findText(QStringLiteral("Completat de")));
        QVERIFY(raportpardoseli().pages()[0].findText(QStringLiteral("h=")));
        QVERIFY(zp::core::hasOpener(QStringLiteral("raportformularcamere")));
    }

    // ---------------------------------------------------------------- KA coefficients

    void kaCoefficientsOfTheBlock()
    {
        const QString ana = addClient(QStringLiteral("Ana"), QStringLiteral("Pop"));
        // Ana's quick-sizing rooms carry needs of 1500, 2000 and 2500, which add up to 6000, and
        // areas of 30, 40 and 50, which add up to 120.
        writeRows(ana, QString::fromLatin1(kQuickRoomsTable),
                  {{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("A"), QString(), QString(), QStringLiteral("50"),
                    QStringLiteral("30"), QStringLiteral("1500")},
                   {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("B"), QString(), QString(), QStringLiteral("50"),
                    QStringLiteral("40"), QStringLiteral("2000")},
                   {QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("C"), QString(), QString(), QStringLiteral("50"),
                    QStringLiteral("50"), QStringLiteral("2500")}},
                  quickRoomFields());
        const QString dan = addClient(QStringLiteral("Dan"), QStringLiteral("Ionescu"));
        // Dan's rooms are Birou, with a total of 1804,90, and Hol, with 2250,35 and a volume of
        // 45. Together they need 4055,25, and the volumes add up to 85.
        QStringList r1 = additionsRow(QStringLiteral("Birou"), QStringLiteral("1804,90"));
        QStringList r2 = additionsRow(QStringLiteral("Hol"), QStringLiteral("2250,35"));
        r2[AddVolume] = QStringLiteral("45");
        writeRows(dan, QString::fromLatin1(kAdditionsTable), {r1, r2}, additionsFields());
        // The client Gol Fara has a folder but no tables in it.
        addClient(QStringLiteral("Gol"), QStringLiteral("Fara"));

        Tmfcoeficientdecorectie *f = mfcoeficientdecorectie();
        activate(f);
        // The reference need starts at 0 before any apartment is in the list.
        QCOMPARE(f->Edit1->text(), QStringLiteral("0"));
        f->zebdbgrid1CellClick(0);
        QCOMPARE(f->zebdbgrid2->cell(0, 1), QStringLiteral("Ana Pop"));
        QCOMPARE(f->zebdbgrid2->cell(1, 1), QStringLiteral("6000,00"));
        QCOMPARE(f->zebdbgrid2->cell(2, 1), QStringLiteral("120"));
        // The first apartment added sets the reference need to its own need, 6000.
        QCOMPARE(f->Edit1->text(), QStringLiteral("6000"));
        f->zebdbgrid1CellClick(1);
        QCOMPARE(f->zebdbgrid2->cell(1, 2), QStringLiteral("4055,25"));
        QCOMPARE(f->zebdbgrid2->cell(2, 2), QStringLiteral("85"));
        {
            zp::DialogScript script;
            f->zebdbgrid1CellClick(2); // no table in its folder
            // A client with no table is refused, and the message names the client.
            QVERIFY(script.lastText().contains(QStringLiteral("Gol Fara")));
            f->zebdbgrid1CellClick(1);
            // Adding a client already in the list is refused, and nothing is added twice.
            QCOMPARE(script.lastText(), QStringLiteral("Apartamentul Dan Ionescu este deja in lista"));
        }
        // Typing 150 into Edit2 updates Edit3 at once, to 40.
        f->Edit2->setText(QStringLiteral("150"));
        QCOMPARE(f->Edit3->text(), QStringLiteral("40"));
        // BitBtn4 computes the KA of each row against the reference need: 0,800 for Ana and 0,838
        // for Dan.
        f->BitBtn4->click();
        QCOMPARE(f->zebdbgrid2->cell(3, 1), QStringLiteral("0,800"));
        QCOMPARE(f->zebdbgrid2->cell(3, 2), QStringLiteral("0,838"));
        // Ana goes; Refresh lowers the reference need to Dan's.
        f->DBNavigator1Click(0);
        {
            zp::DialogScript script;
            script.answer(Answer::Yes);
            f->DBNavigator1Click(4);
        }
        // BitBtn3 refreshes the reference need, which drops to Dan's 4055,25 now that only his
        // apartment remains. His KA becomes 0,567.
        f->BitBtn3->click();
        QCOMPARE(f->Edit1->text(), QStringLiteral("4055,25"));
        f->BitBtn4->click();
        QCOMPARE(f->zebdbgrid2->cell(3, 1), QStringLiteral("0,567"));
        {
            zp::DialogScript script;
            // A reference need of 0 is refused with the "Valorile nominale" warning, and the
            // stored KA stays 0,567.
            f->Edit1->setText(QStringLiteral("0"));
            f->BitBtn4->click();
            QVERIFY(script.lastText().startsWith(QStringLiteral("Valorile nominale")));
            QCOMPARE(TableFile::openUnshared(dir_.path(), QString::fromLatin1(kCoefficientTable))->value(0, KaValue),
                     QStringLiteral("0,567"));
        }
        // A need that is no number gets no KA and is named once.
        const auto list = TableFile::open(dir_.path(), QString::fromLatin1(kCoefficientTable));
        // A row whose need is the text "x" is appended. The computation skips it and names it at
        // the end of its message.
        list->appendRow({QStringLiteral("Rau"), QStringLiteral("x"), QStringLiteral("10"), QStringLiteral("9")});
        list->save();
        f->Edit1->setText(QStringLiteral("4055,25"));
        zp::DialogScript script;
        f->BitBtn4->click();
        QVERIFY(script.lastText().endsWith(QStringLiteral("Rau")));
        // The skipped row keeps an empty KA value.
        QCOMPARE(TableFile::openUnshared(dir_.path(), QString::fromLatin1(kCoefficientTable))->value(1, KaValue), QString());

        const auto pages = raportcoeficientiKA().pages();
        QVERIFY(pages.at(0).findText(QStringLiteral("Coeficienti de corectie KA pentru apartamentele din lista")));
        // The KA report numbers its rows, and the second row is numbered 2.
        QCOMPARE(pages.at(0).itemsOf(QStringLiteral("number")).at(1)->text, QStringLiteral("2"));
    }

    // The navigator deletes the apartment the list highlights: a row clicked in one
    // client's list, then the form activated on another client's list (shorter or
    // longer) or on the same one again, stands on the first row, highlighted and acted
    // on alike; the designer's next click and deletion agree as well.
    void kaNavigatorDeletesTheHighlightedRow_data()
    {
        QTest::addColumn<QStringList>("first");  // the apartments of the list clicked in
        QTest::addColumn<int>("clicked");        // its grid row clicked
        QTest::addColumn<QStringList>("second"); // the list the form is activated on
        const QStringList a{"A1", "A2", "A3"};
        // The three cases activate the form on another client's list with fewer rows, on one with
        // more rows, or on the same list again. Either way, after activation the first row must be
        // highlighted and the one deleted.
        QTest::newRow("another client, fewer rows") << a << 3 << QStringList{"B1", "B2"};
        QTest::newRow("another client, more rows") << a << 3 << QStringList{"B1", "B2", "B3", "B4"};
        QTest::newRow("the same client again") << a << 2 << QStringList();
    }
    void kaNavigatorDeletesTheHighlightedRow()
    {
        QFETCH(QStringList, first);
        QFETCH(int, clicked);
        QFETCH(QStringList, second);
        // Each list row holds a name, a need of 1000,00, a value of 50 and an empty KA.
        const auto writeList = [](const QString &folder, const QStringList &names) {
            QList<QStringList> rows;
            for (const QString &n : names)
                rows << QStringList{n, QStringLiteral("1000,00"), QStringLiteral("50"), QString()};
            writeRows(folder, QString::fromLatin1(kCoefficientTable), rows, coefficientFields());
        };
        const auto stored = [](const QString &folder) {
            QStringList names;
            const auto t = TableFile::openUnshared(folder, QString::fromLatin1(kCoefficientTable));
            for (int r = 0; r < t->rowCount(); ++r)
                names << t->value(r, 0);
            return names;
        };
        // The project folder acts as client A's folder, and its list holds the first apartments.
        const QString clientA = dir_.path();
        writeList(clientA, first);
        Tmfcoeficientdecorectie *f = mfcoeficientdecorectie();
        QVERIFY(showActive(f));
        activate(f);
        zp::StringGrid *g = f->zebdbgrid2;
        // Grid row 1 is the first data row, under the title row.
        QCOMPARE(g->row(), 1); // opened at the first row
        clickRow(g, clicked);
        QCOMPARE(g->row(), clicked);

        QString folder = clientA;
        QStringList expected = first;
        if (!second.isEmpty()) {
            // The second client's list goes into a subfolder B, rebuilt on each run. The context's
            // project folder is then switched to it before the form is activated.
            folder = QDir(clientA).filePath(QStringLiteral("B"));
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
            writeList(folder, second);
            ctx().projectFolder = folder;
            expected = second;
        }
        activate(f);
        // The name highlighted after activation is read from the grid's current row.
        const QString highlighted = g->cell(0, g->row());
        zp::DialogScript script;
        script.answer(Answer::Yes);
        designerinput::clickAt(f->DBNavigator1[4]);
        QCOMPARE(script.lastText(), QStringLiteral("Doriti sa stergeti inregistrarea?"));
        QStringList kept = expected;
        kept.removeOne(highlighted);
        // Only the highlighted apartment is gone from the stored list. All the others stay, in
        // their order.
        QCOMPARE(stored(folder), kept); // the highlighted apartment went, and only it
        QCOMPARE(highlighted, expected.first()); // activation stood on the first row
        // After the deletion the grid stands on the next apartment, which is now the first. The
        // form's Table3 cursor points at the same record.
        QCOMPARE(g->cell(0, g->row()), kept.first()); // the row after it, highlighted and current
        QCOMPARE(f->Table3()->value(0), kept.first());

        // The designer's next choice: the last row clicked, then deleted.
        clickRow(g, int(kept.size()));
        script.answer(Answer::Yes);
        designerinput::clickAt(f->DBNavigator1[4]);
        kept.removeLast();
        QCOMPARE(stored(folder), kept);
        // If the list is now empty, the grid has no current row, -1. Otherwise the highlighted
        // cell and Table3 agree again.
        if (kept.isEmpty())
            QCOMPARE(g->row(), -1);
        else
            QCOMPARE(g->cell(0, g->row()), f->Table3()->value(0));
        f->close();
        // The project folder is restored to client A, because the context is changed here outside
        // init.
        ctx().projectFolder = clientA;
    }
};

// QTEST_MAIN builds the QApplication that the windows, focus and events above need, and runs every
// private slot of TestRoomTools in turn.
QTEST_MAIN(TestRoomTools)
#include "tst_roomtools.moc"
