// The network design hub and the radiator choice driven headless by their
// controls' names, on a project folder made for each test.
#include "heatingtest.h"
#include "core/openers.h"

#include "core/context.h"
#include "core/coretables.h"
#include "core/menuwiring.h"
#include "core/mfdesign.h"
#include "heating/mfalegerecamere.h"
#include "heating/mfproiectare.h"
#include "heating/openers.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "tests/designerinput.h"
#include "tests/platform/table/tablehelpers.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QScopeGuard>
#include <QTest>

#include <unistd.h>

using namespace zp::heating;
using zp::core::ctx;
using zp::table::TableFile;
using heatingtest::activate;

namespace {

QList<heatingtest::Radiator> shopRadiators()
{
    return {{"Panou", "22", 600, 500, 1500}, {"Panou", "22", 1000, 600, 600}, {"Panou", "21", 1200, 600, 1400},
            {"Panou", "33", 1000, 600, 1700}, {"Panou", "11", 700, 600, 1450}, {"Panou", "22", 400, 600, 200},
            {"Panou", "22", 800, 600, 1800}};
}

} // namespace

class TestHeatingRadiators : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString folder() const { return dir_.path(); }

    // The radiator choice opened from the hub for one room.
    Tmfalegerecamere *chooseFor(const QString &room, const QString &need)
    {
        // The room and its need must be in the context before the form is activated, because
        // activation reads them into the room label and the need box.
        ctx().part<RoomChoice>() = {room, need};
        Tmfalegerecamere *f = mfalegerecamere();
        activate(f);
        return f;
    }

    // Searches with the boxes as given and picks the candidate of this output.
    void pick(Tmfalegerecamere *f, int output_W, const QString &column = QStringLiteral("1"))
    {
        // An empty column box makes a row selection end in a message instead of a choice, so the
        // default "1" keeps tests that do not care about the column working.
        f->Edit4->setText(column);
        f->SpeedButton1->click(); // several radiators: every row is a candidate
        // Runs the search with whatever size and output limits the boxes hold; the candidate grid
        // is refilled from the catalogue written in init.
        f->BitBtn2->click();
        // Column 3 is the output column, headed "Putere (W)", so a test picks by watts. In
        // shopRadiators each output occurs once, so at most one row matches.
        for (int line = 0; line < f->StringGrid1->rowCountTotal(); ++line)
            if (f->StringGrid1->cell(3, line) == QString::number(output_W)) {
                // Selecting the cell runs the whole choice, with its confirmation and any power
                // question. The caller must queue the DialogScript answers before calling pick.
                f->StringGrid1SelectCell(0, line);
                return;
            }
        // QFAIL records the failure and returns from this helper only, so the calling test goes on
        // after it.
        QFAIL("no candidate of that output");
    }

    // Returns the row indices of the parts table whose room field equals the name exactly. Tests
    // count these rows to see how many radiators a room holds.
    QList<int> partsOf(const QString &room)
    {
        const auto t = TableFile::openUnshared(folder(), QString::fromLatin1(kPartsTable));
        return t->rowsWhereEqual({{t->fieldName(part::Camera), room}});
    }

private slots:
    // Registers the heating openers once per run; menuEntryOpensHub relies on this when it looks
    // up "mfproiectare".
    void initTestCase() { zp::heating::registerForms(); }
    // dir_ lives as long as the test object, so every test uses the same path. init lays a fresh
    // empty project and the seven-radiator catalogue in it before each test.
    void init()
    {
        heatingtest::startEmptyProject(folder());
        heatingtest::writeCatalogue(shopRadiators());
    }
    // Destroying every registered form makes the next mfproiectare() or mfalegerecamere() call
    // build a new instance. Without this, state from one test would leak into the next.
    void cleanup() { zp::FormRegistry::destroyAll(); }

    // The main menu's entry: client check passed, its log row, then the hub over the project.
    void menuEntryOpensHub()
    {
        QVERIFY(zp::core::hasOpener(QStringLiteral("mfproiectare")));
        // Builds the main window over a project in the test folder, with a selected project and a
        // client, so the menu entry passes its check.
        zp::core::registerMainWindowForms();
        auto *main = new Tmfdesign;
        zp::core::createProjectTables(folder());
        ctx().clientFolder = folder();
        ctx().projectSelected = 1;
        main->setClient(QStringLiteral("Alfa Beta"));
        main->FormActivate();
        // The additions are written after the main window is activated but before the entry runs,
        // because the hub reads them only when it is itself activated.
        heatingtest::writeAdditions(folder(), {{QStringLiteral("Birou"), QStringLiteral("1523,5")}});
        QVERIFY(main->runEntry(QStringLiteral("Corpurideincalzire1")));
        // The entry appends its log row to Table6. The leading space in the expected step text is
        // part of what the entry writes.
        QCOMPARE(main->Table6.steps().last(), QStringLiteral(" Dimensionarea retelei - calorifere in camere"));
        QCOMPARE(ctx().designFolder, folder());
        QVERIFY(mfproiectare()->isVisible());
        activate(mfproiectare());
        QCOMPARE(mfproiectare()->StringGrid1->cell(0, 1), QStringLiteral("Birou"));
        // The forms are destroyed before main is deleted. main was made with new and no parent, so
        // the test deletes it by hand.
        zp::FormRegistry::destroyAll();
        delete main;
    }

    // The detailed project "Birou": rooms and needs from the additions table.
    void hubDetailedProject()
    {
        // Two rooms, so the grid below has a header row 0 and room rows 1 and 2. The need keeps
        // its decimal comma as text.
        heatingtest::writeAdditions(folder(), {{QStringLiteral("Birou"), QStringLiteral("1523,5")},
                                               {QStringLiteral("Hol"), QStringLiteral("800")}});
        Tmfproiectare *hub = mfproiectare();
        // The title differs before and after activation, so this line shows that the title is set
        // on activation.
        QCOMPARE(hub->windowTitle(), QStringLiteral("Proiectare Retea"));
        // The script is set up before activation so that it captures every dialog activation might
        // show. An empty list means a complete project raises none.
        zp::DialogScript script;
        activate(hub);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(hub->windowTitle(), QStringLiteral("Camere din Proiect"));
        QCOMPARE(hub->StringGrid1->cell(0, 0), QStringLiteral("Numele Incaperii"));
        QCOMPARE(hub->StringGrid1->cell(1, 1), QStringLiteral("1523,5"));
        QCOMPARE(hub->StringGrid1->cell(0, 2), QStringLiteral("Hol"));
        // Row 3 is past the two rooms. The grid still has at least 100 rows, blank below the data.
        QVERIFY(hub->StringGrid1->cell(0, 3).isEmpty());
        QVERIFY(hub->StringGrid1->rowCountTotal() >= 100);
        const auto rooms = TableFile::openUnshared(folder(), QString::fromLatin1(kRoomTable));
        // Activation rebuilds the room table from the additions, one row per room, with the OK
        // field left empty.
        QCOMPARE(rooms->rowCount(), 2);
        QCOMPARE(rooms->value(0, room::Camera), QStringLiteral("Birou"));
        QVERIFY(rooms->value(0, room::OK).isEmpty());
        // The parts table does not exist in the empty project, so its presence shows the hub
        // creates it.
        QVERIFY(tableExists(folder(), kPartsTable));
    }

    // A quick project lists the quick-sizing rooms; switching kinds replaces the room table.
    void hubQuickProject()
    {
        heatingtest::writeAdditions(folder(), {{QStringLiteral("Birou"), QStringLiteral("1523,5")}});
        heatingtest::writeQuickRooms(folder(), {{QStringLiteral("Dormitor"), QStringLiteral("1200")},
                                                {QStringLiteral("Baie"), QStringLiteral("600")},
                                                {QStringLiteral("Bucatarie"), QStringLiteral("900")}});
        activate(mfproiectare());
        // The first activation, in the default detailed mode, lists the additions room.
        QCOMPARE(mfproiectare()->StringGrid1->cell(0, 1), QStringLiteral("Birou"));
        // Switching to quick mode and reactivating takes the rooms from the quick-sizing table
        // instead. The room table then ends with exactly those 3 rows, with no leftover detailed
        // room.
        ctx().quickProjectMode = 1;
        activate(mfproiectare());
        const auto *g = mfproiectare()->StringGrid1;
        QCOMPARE(g->cell(0, 1), QStringLiteral("Dormitor"));
        QCOMPARE(g->cell(1, 3), QStringLiteral("900"));
        QVERIFY(g->cell(0, 4).isEmpty());
        QCOMPARE(TableFile::openUnshared(folder(), QString::fromLatin1(kRoomTable))->rowCount(), 3);
    }

    // A missing thermal balance is named; the room table keeps what it held.
    void hubMissingSource()
    {
        // Only a room table is made; with no additions table the hub has no thermal balance to
        // read.
        auto rooms = openOrCreateTable(folder(), kRoomTable);
        rooms->appendRow({QStringLiteral("Birou"), QStringLiteral("1500")});
        rooms->save();
        zp::DialogScript script;
        activate(mfproiectare());
        // Exactly one dialog, naming the missing source file. The prefilled room row survives and
        // is not shown in the grid.
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(script.lastText().contains(QStringLiteral("tbadaosuri.dbf")));
        QCOMPARE(TableFile::openUnshared(folder(), QString::fromLatin1(kRoomTable))->rowCount(), 1);
        QVERIFY(mfproiectare()->StringGrid1->cell(0, 1).isEmpty());
    }

    // Every room is listed, past the list's first hundred rows.
    void hubManyRooms()
    {
        // Needs run from 1001 to 1150, so room k has need 1000 + k. Row 150 of the grid, after the
        // header row, must hold the last room with 1150.
        QList<std::pair<QString, QString>> many;
        for (int k = 1; k <= 150; ++k)
            many.append({QStringLiteral("Camera %1").arg(k), QString::number(1000 + k)});
        heatingtest::writeAdditions(folder(), many);
        activate(mfproiectare());
        QCOMPARE(mfproiectare()->StringGrid1->cell(0, 150), QStringLiteral("Camera 150"));
        QCOMPARE(mfproiectare()->StringGrid1->cell(1, 150), QStringLiteral("1150"));
    }

    // An existing parts list keeps its rows.
    void hubKeepsPartsList()
    {
        heatingtest::writeAdditions(folder(), {{QStringLiteral("Birou"), QStringLiteral("1500")}});
        auto parts = openOrCreateTable(folder(), kPartsTable);
        // A one-field row in a parts table the hub would create if absent; activation must neither
        // recreate nor empty it.
        parts->appendRow({QStringLiteral("Cazan")});
        parts->save();
        activate(mfproiectare());
        QCOMPARE(TableFile::openUnshared(folder(), QString::fromLatin1(kPartsTable))->rowCount(), 1);
    }

    // The radiator choice of a room, then a client chosen in the register. Another client:
    // the choice lets go of the room handed over and of the typed column and closes, the hub
    // lists no room of the previous client, and a radiator picked for a room of the new
    // client is stored for that room alone. The same client chosen again keeps all of it.
    void clientChangeLetsGoOfTheRoom_data()
    {
        QTest::addColumn<bool>("same");
        QTest::newRow("another client") << false;
        QTest::newRow("same client again") << true;
    }
    void clientChangeLetsGoOfTheRoom()
    {
        QFETCH(bool, same);
        // TwoClients sets up two client projects, both with need "1500". The later checks read
        // folders[0] as the first client chosen and folders[1] as the other.
        const heatingtest::TwoClients clients(QStringLiteral("1500"));
        const QStringList &folders = clients.folders;
        zp::DialogScript script;
        QVERIFY(heatingtest::chooseInRegister(QStringLiteral("Pop"), script));
        Tmfproiectare *hub = mfproiectare();
        // Shown modeless so the hub stays open while the register is used again below.
        hub->showModeless();
        activate(hub);
        // Selecting the room row hands the room to the context; the choice form then shows it on
        // activation.
        hub->StringGrid1SelectCell(0, 1);
        Tmfalegerecamere *f = mfalegerecamere();
        activate(f);
        QCOMPARE(f->DBText1->text(), QStringLiteral("Birou"));
        // Column typed in the choice form, to see whether a client change clears it.
        f->Edit4->setText(QStringLiteral("3"));

        // The same client keeps the form open with room, need, column and the hub's "*" mark.
        // Another client closes the form and blanks all of them, including the hub's first row.
        QVERIFY(heatingtest::chooseInRegister(same ? QStringLiteral("Pop") : QStringLiteral("Rus"), script));
        const QString room = same ? QStringLiteral("Birou") : QString();
        QCOMPARE(f->isVisible(), same);
        QCOMPARE(ctx().part<RoomChoice>().room, room);
        QCOMPARE(f->DBText1->text(), room);
        QCOMPARE(f->Edit3->text(), same ? QStringLiteral("1500") : QString());
        QCOMPARE(f->Edit4->text(), same ? QStringLiteral("3") : QString());
        QCOMPARE(hub->StringGrid1->cell(0, 1), room);
        QCOMPARE(hub->StringGrid1->cell(2, 1), same ? QStringLiteral("*") : QString());

        // The hub over the project now current, its room chosen, a radiator picked for it.
        activate(hub);
        // Reactivating the hub lists the current client's rooms, so its first row becomes the
        // other client's room when the client changed.
        const QString chosen = same ? QStringLiteral("Birou") : QStringLiteral("Living");
        QCOMPARE(hub->StringGrid1->cell(0, 1), chosen);
        hub->StringGrid1SelectCell(0, 1);
        activate(f);
        QVERIFY(f->isVisible());
        QCOMPARE(f->DBText1->text(), chosen);
        script.clear();
        // One Yes is enough: the 1500 W radiator matches the 1500 need, so only the confirmation
        // is asked.
        script.answer(zp::Answer::Yes);
        pick(f, 1500, QStringLiteral("3"));
        // The radiator lands in the current client's parts table. In the changed case the first
        // client's table stays empty.
        const auto parts = TableFile::openUnshared(folders[same ? 0 : 1], QString::fromLatin1(kPartsTable));
        QCOMPARE(parts->rowCount(), 1);
        QCOMPARE(parts->value(0, part::Camera), chosen);
        if (!same)
            QCOMPARE(TableFile::openUnshared(folders[0], QString::fromLatin1(kPartsTable))->rowCount(), 0);
    }

    // A click on the need cell opens the same room, marks the row and hands the need over.
    void hubOpensRoom()
    {
        // The apostrophe and percent sign check that the name is handed over and shown exactly as
        // spelt.
        const QString odd = QStringLiteral("Camera lui Ion's 100%");
        heatingtest::writeAdditions(folder(), {{QStringLiteral("Birou"), QStringLiteral("1523,5")},
                                               {odd, QStringLiteral("900")}});
        activate(mfproiectare());
        // Column 1 is the need cell. A click there selects the room just as a click on its name
        // would, and puts "*" in column 2.
        mfproiectare()->StringGrid1SelectCell(1, 2);
        QCOMPARE(mfproiectare()->StringGrid1->cell(2, 2), QStringLiteral("*"));
        QCOMPARE(ctx().part<RoomChoice>().room, odd);
        activate(mfalegerecamere());
        QCOMPARE(mfalegerecamere()->DBText1->text(), odd);
        QCOMPARE(mfalegerecamere()->Edit3->text(), QStringLiteral("900"));
        // The mark stays over the next refill.
        activate(mfproiectare());
        QCOMPARE(mfproiectare()->StringGrid1->cell(2, 2), QStringLiteral("*"));
        // An empty row opens nothing.
        ctx().part<RoomChoice>() = {};
        mfproiectare()->StringGrid1SelectCell(0, 10);
        QVERIFY(ctx().part<RoomChoice>().room.isEmpty());
    }

    // The power questions: need, installed before, radiator chosen, answer.
    void candidatesHaveTitles()
    {
        zp::DialogScript script;
        Tmfalegerecamere *f = chooseFor(QStringLiteral("Birou"), QStringLiteral("1500"));
        QVERIFY(!f->StringGrid1->horizontalHeader()->isHidden());
        QStringList titles;
        for (int c = 0; c < 4; ++c)
            titles << f->StringGrid1->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"Tip", "Denumire", "Latime x Inaltime (mm)", "Putere (W)"}));
        // Each title shows whole: its column is as wide as the header draws it.
        QHeaderView *header = f->StringGrid1->horizontalHeader();
        for (int c = 0; c < 4; ++c) {
            QVERIFY2(f->StringGrid1->columnWidth(c) >= header->sectionSizeHint(c), qPrintable(titles[c]));
            QVERIFY2(f->StringGrid1->columnWidth(c) >= header->fontMetrics().horizontalAdvance(titles[c]) + 12,
                     qPrintable(titles[c]));
        }
        for (int c = 0; c < 4; ++c)
            QCOMPARE(f->StringGrid1->model()->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString(), titles[c]);
    }

    void powerQuestions_data()
    {
        // Each row gives the output already in the room, the output picked, the power question
        // expected (empty for none), its answer, and the room's total and row count afterwards.
        // The need is always 1500.
        QTest::addColumn<int>("installedBefore");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("installedAfter");
        QTest::addColumn<int>("rowsAfter");
        const QString much = QString::fromLatin1(kTooMuchPower);
        const QString little = QString::fromLatin1(kTooLittlePower);
        // 1200 + 600 = 1800 exceeds the need and draws the too-much question. Yes stores it (total
        // 1800, 2 rows); No leaves only the earlier radiator (1200, 1 row).
        QTest::newRow("1800 kept") << 1200 << 600 << much << int(zp::Answer::Yes) << 1800 << 2;
        QTest::newRow("1800 refused") << 1200 << 600 << much << int(zp::Answer::No) << 1200 << 1;
        // 1400 alone falls short of 1500 and draws the too-little question. Either answer stores
        // the radiator, so the total is 1400 and there is 1 row.
        QTest::newRow("1400, more to come") << 0 << 1400 << little << int(zp::Answer::Yes) << 1400 << 1;
        QTest::newRow("1400, no more") << 0 << 1400 << little << int(zp::Answer::No) << 1400 << 1;
        // 1700 above and 1450 below the 1500 need raise no power question, while 1800 and 1400 do.
        // Only the confirmation is shown for these two.
        QTest::newRow("exactly 1700") << 0 << 1700 << QString() << 0 << 1700 << 1;
        QTest::newRow("exactly 1450") << 0 << 1450 << QString() << 0 << 1450 << 1;
    }
    void powerQuestions()
    {
        QFETCH(int, installedBefore);
        QFETCH(int, chosen);
        QFETCH(QString, question);
        QFETCH(int, answer);
        QFETCH(int, installedAfter);
        QFETCH(int, rowsAfter);
        // The parts table must exist before the form opens even when no earlier radiator is added.
        openOrCreateTable(folder(), kPartsTable);
        const QString room = QStringLiteral("Birou");
        if (installedBefore > 0) {
            auto parts = openOrCreateTable(folder(), kPartsTable);
            // A full-width row of an earlier radiator in the room. Its Echipament text is used
            // below to skip it, since it has no width.
            QStringList v(part::FieldCount);
            v[part::Echipament] = QStringLiteral("22 Panou de 1200 W");
            v[part::PutereCalorifer] = QString::number(installedBefore);
            v[part::Camera] = room;
            parts->appendRow(v);
            parts->save();
        }
        Tmfalegerecamere *f = chooseFor(room, QStringLiteral("1500"));
        // Label8 shows the output already installed in the room, summed from its parts rows.
        QCOMPARE(f->Label8->text(), QString::number(installedBefore));
        zp::DialogScript script;
        // The first answer always goes to the confirmation of the radiator; the optional second
        // goes to the power question.
        script.answer(zp::Answer::Yes); // "Ati ales caloriferul ..."
        if (!question.isEmpty())
            script.answer(zp::Answer(answer));
        pick(f, chosen);
        QStringList expected{QStringLiteral("Ati ales caloriferul ")};
        QCOMPARE(script.shown().size(), question.isEmpty() ? 1 : 2);
        QVERIFY(script.shown()[0].text.startsWith(expected[0]));
        QVERIFY(script.shown()[0].text.endsWith(QStringLiteral(" Sunteti de acord?")));
        if (!question.isEmpty())
            QCOMPARE(script.shown()[1].text, question);
        QCOMPARE(f->Label8->text(), QString::number(installedAfter));
        QCOMPARE(partsOf(room).size(), installedBefore > 0 ? rowsAfter : rowsAfter);
        // Every stored radiator carries its width, after a warning as without one.
        const auto t = TableFile::openUnshared(folder(), QString::fromLatin1(kPartsTable));
        // Every row the form stored for the room, whether or not a question came before it, has a
        // width in LungimeaTevii.
        for (int r : partsOf(room))
            if (t->value(r, part::Echipament) != QStringLiteral("22 Panou de 1200 W"))
                QVERIFY(!t->value(r, part::LungimeaTevii).isEmpty());
    }

    // The stored row of a choice and its tree receptor, byte for byte; deleting it
    // removes both.
    void storedRowAndReceptor()
    {
        // The parts, tree and ring tables are created up front so the form writes into existing
        // tables that the checks below can count.
        openOrCreateTable(folder(), kPartsTable);
        openOrCreateTable(folder(), kTreeTable);
        openOrCreateTable(folder(), kRingTable);
        const QString room = QStringLiteral("Birou");
        Tmfalegerecamere *f = chooseFor(room, QStringLiteral("1500"));
        zp::DialogScript script;
        script.answer(zp::Answer::Yes);
        pick(f, 1500, QStringLiteral("3"));
        QCOMPARE(script.shown().size(), 1);
        // The confirmation spells out type, kind, width x height and output of the candidate, with
        // the spacing shown.
        QCOMPARE(script.shown()[0].text,
                 QStringLiteral("Ati ales caloriferul 22  Panou  600 x 500   1500 Sunteti de acord?"));

        const auto parts = TableFile::openUnshared(folder(), QString::fromLatin1(kPartsTable));
        QCOMPARE(parts->rowCount(), 1);
        // The stored name joins type, kind and output. LungimeaTevii holds the 600 mm width as
        // "0,6", in metres with a decimal comma.
        QCOMPARE(parts->value(0, part::Echipament), QStringLiteral("22 Panou de 1500 W"));
        QCOMPARE(parts->value(0, part::LungimeaTevii), QStringLiteral("0,6"));
        QCOMPARE(parts->value(0, part::NumarDeEchipamente), QStringLiteral("1"));
        QCOMPARE(parts->value(0, part::PutereCalorifer), QStringLiteral("1500"));
        // Tronson takes the column typed in Edit4 ("3"); Tip and PretFinal stay empty.
        QCOMPARE(parts->value(0, part::Tronson), QStringLiteral("3"));
        QCOMPARE(parts->value(0, part::Camera), room);
        QVERIFY(parts->value(0, part::Tip).isEmpty());
        QVERIFY(parts->value(0, part::PretFinal).isEmpty());
        const auto tree = TableFile::openUnshared(folder(), QString::fromLatin1(kTreeTable));
        QCOMPARE(tree->rowCount(), 1);
        // The receptor row is empty apart from its name, which equals the parts row's Echipament,
        // and Debit, which holds the 1500 W output.
        QStringList receptor(seg::FieldCount);
        receptor[seg::Nume] = QStringLiteral("22 Panou de 1500 W");
        receptor[seg::Debit] = QStringLiteral("1500");
        QCOMPARE(tree->rowValues(0), receptor);
        // The choice also adds two rows to the ring table, which deletion must remove as well.
        QCOMPARE(TableFile::openUnshared(folder(), QString::fromLatin1(kRingTable))->rowCount(), 2);
        QCOMPARE(f->DBGrid2->rowCount(), 1);

        // A click on the parts row gives its column for the next radiator.
        f->Edit4->clear();
        // Clicking a parts row copies its Tronson back into the column box, ready for the next
        // radiator in the same column.
        f->DBGrid2CellClick(0, 0);
        QCOMPARE(f->Edit4->text(), QStringLiteral("3"));

        script.clear();
        script.answer(zp::Answer::Yes);
        // Deleting the current parts row asks once and then empties the parts, tree and ring
        // tables. The room total drops back to 0.
        f->DBGrid2->setCurrentCell(0, 0);
        f->DBNavigator2Click();
        QCOMPARE(TableFile::openUnshared(folder(), QString::fromLatin1(kPartsTable))->rowCount(), 0);
        QCOMPARE(TableFile::openUnshared(folder(), QString::fromLatin1(kTreeTable))->rowCount(), 0);
        QCOMPARE(TableFile::openUnshared(folder(), QString::fromLatin1(kRingTable))->rowCount(), 0);
        QCOMPARE(f->Label8->text(), QStringLiteral("0"));
        QCOMPARE(script.shown().size(), 1); // the delete question alone
    }

    // Deleting a radiator whose final segment is sized tells the designer.
    void deleteSizedRadiator()
    {
        openOrCreateTable(folder(), kPartsTable);
        auto tree = openOrCreateTable(folder(), kTreeTable);
        const QString room = QStringLiteral("Birou");
        Tmfalegerecamere *f = chooseFor(room, QStringLiteral("1500"));
        zp::DialogScript script;
        script.answer(zp::Answer::Yes);
        pick(f, 1500);
        // The tree table is reopened after the pick, because the form wrote the receptor row after
        // the earlier open.
        tree = TableFile::open(folder(), QString::fromLatin1(kTreeTable));
        // Marking the receptor's segment type "Final" makes it sized. Deletion then shows a second
        // dialog after the question, and the tree row is kept.
        tree->setValue(0, seg::TipTronson, QStringLiteral("Final"));
        tree->save();
        script.clear();
        script.answer(zp::Answer::Yes);
        f->DBGrid2->setCurrentCell(0, 0);
        f->DBNavigator2Click();
        QCOMPARE(script.shown().size(), 2);
        QVERIFY(script.lastText().contains(QStringLiteral("dimensionati din nou")));
        QCOMPARE(TableFile::openUnshared(folder(), QString::fromLatin1(kTreeTable))->rowCount(), 1);
    }

    // Edit4 is never filled here, so selecting a candidate only shows the message about defining a
    // column first and stores nothing.
    void noColumnNoPick()
    {
        openOrCreateTable(folder(), kPartsTable);
        Tmfalegerecamere *f = chooseFor(QStringLiteral("Birou"), QStringLiteral("1500"));
        f->BitBtn2->click();
        QVERIFY(f->StringGrid1->rowCountTotal() > 0);
        zp::DialogScript script;
        f->StringGrid1SelectCell(0, 0);
        QCOMPARE(script.texts(), QStringList{QStringLiteral("Definiti in primul rand numarul unei coloane")});
        QCOMPARE(partsOf(QStringLiteral("Birou")).size(), 0);
    }

    // Search through the boxes: the output test and the size limits.
    void searchThroughBoxes()
    {
        openOrCreateTable(folder(), kPartsTable);
        Tmfalegerecamere *f = chooseFor(QStringLiteral("Birou"), QStringLiteral("1500"));
        // With the need 1500 and empty boxes, the output test keeps three catalogue radiators.
        f->BitBtn2->click();
        QCOMPARE(f->StringGrid1->rowCountTotal(), 3); // 1500, 1700 and 1800 W
        // A value of 700 in Edit2 leaves only the 600 x 500 radiator of the three; the 1000- and
        // 800-wide ones drop out.
        f->Edit2->setText(QStringLiteral("700"));
        f->BitBtn2->click();
        QCOMPARE(f->StringGrid1->rowCountTotal(), 1);
        QCOMPARE(f->StringGrid1->cell(2, 0), QStringLiteral("600 x 500"));
        zp::DialogScript script;
        // The value "5,5" in Edit1 brings one dialog and leaves the candidate list empty.
        f->Edit1->setText(QStringLiteral("5,5"));
        f->BitBtn2->click();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(f->StringGrid1->rowCountTotal(), 0);
    }

    // Two radiators of a room add up; a room whose name holds an apostrophe and a
    // percent sign is filtered as it is spelt.
    void twoRadiatorsOddRoom()
    {
        openOrCreateTable(folder(), kPartsTable);
        const QString odd = QStringLiteral("Ion's 100%");
        {
            auto parts = openOrCreateTable(folder(), kPartsTable);
            // A 999 W row in a room whose name shares the apostrophe but differs after it. The 0
            // on Label8 shows the room filter matches the exact name, not a prefix or pattern.
            QStringList v(part::FieldCount);
            v[part::PutereCalorifer] = QStringLiteral("999");
            v[part::Camera] = QStringLiteral("Ion's 1000");
            parts->appendRow(v);
            parts->save();
        }
        Tmfalegerecamere *f = chooseFor(odd, QStringLiteral("3000"));
        QCOMPARE(f->Label8->text(), QStringLiteral("0"));
        zp::DialogScript script;
        // Four answers are queued to cover both picks' confirmations and any power question they
        // raise. The 1500 W pick falls far short of the 3000 need.
        script.answer(zp::Answer::Yes).answer(zp::Answer::Yes).answer(zp::Answer::Yes).answer(zp::Answer::Yes);
        pick(f, 1500);
        pick(f, 1400);
        // 1500 + 1400 = 2900, and reactivating the form recomputes the same total from the two
        // stored rows.
        QCOMPARE(f->Label8->text(), QStringLiteral("2900"));
        QCOMPARE(partsOf(odd).size(), 2);
        activate(f);
        QCOMPARE(f->Label8->text(), QStringLiteral("2900"));
        QCOMPARE(f->DBGrid2->rowCount(), 2);
        // Screenshots of both forms are taken only when ZP_SHOT_DIR is set. The waits let the
        // shown windows paint before they are grabbed.
        if (!qEnvironmentVariableIsEmpty("ZP_SHOT_DIR")) {
            f->SpeedButton1->click();
            f->BitBtn2->click();
            f->resize(900, 620);
            f->show();
            QTest::qWait(200);
            QDir().mkpath(qEnvironmentVariable("ZP_SHOT_DIR"));
            f->grab().save(qEnvironmentVariable("ZP_SHOT_DIR") + QStringLiteral("/17-mfalegerecamere.png"));
            heatingtest::writeAdditions(folder(), {{odd, QStringLiteral("3000")}, {QStringLiteral("Hol"),
                                                                                   QStringLiteral("800")}});
            mfproiectare()->show();
            activate(mfproiectare());
            QTest::qWait(200);
            mfproiectare()->grab().save(qEnvironmentVariable("ZP_SHOT_DIR") + QStringLiteral("/17-mfproiectare.png"));
        }
    }

    // The grid's navigator stores an edited row of the room.
    void navigatorEditsRow()
    {
        openOrCreateTable(folder(), kPartsTable);
        Tmfalegerecamere *f = chooseFor(QStringLiteral("Birou"), QStringLiteral("1500"));
        zp::DialogScript script;
        script.answer(zp::Answer::Yes);
        pick(f, 1500);
        f->DBGrid2->setCurrentCell(0, 0);
        // The navigator is driven by button name. Edit, change the Tronson cell, then Post writes
        // the row back, and the other fields such as Echipament stay as stored.
        f->navigate(QStringLiteral("nbEdit"));
        f->DBGrid2->item(0, part::Tronson)->setText(QStringLiteral("7"));
        f->navigate(QStringLiteral("nbPost"));
        const auto t = TableFile::openUnshared(folder(), QString::fromLatin1(kPartsTable));
        QCOMPARE(t->value(0, part::Tronson), QStringLiteral("7"));
        QCOMPARE(t->value(0, part::Echipament), QStringLiteral("22 Panou de 1500 W"));
    }

    // Another form's correction of the parts list kept over a save refused as busy (the
    // column "7" of a chosen radiator) stays, in the list and in memory, over a post, a
    // pick or a deletion refused as busy, or a text the list cannot hold; once the folder
    // is free, the next pick stores it once, beside the new radiator.
    void correctionKeptOverARefusal_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("post refused as busy") << "post";
        QTest::newRow("pick refused as busy") << "pick";
        QTest::newRow("deletion refused as busy") << "delete";
        QTest::newRow("unstorable room") << "unstorable";
    }
    void correctionKeptOverARefusal()
    {
        QFETCH(QString, step);
        openOrCreateTable(folder(), kPartsTable);
        Tmfalegerecamere *f = chooseFor(QStringLiteral("Birou"), QStringLiteral("1500"));
        zp::DialogScript script;
        script.answer(zp::Answer::Yes);
        pick(f, 1500);
        // The form is shown and exposed because the steps below click real buttons and type keys
        // into the grid.
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QTableWidget *grid = f->DBGrid2;
        QCOMPARE(grid->rowCount(), 1);
        auto button = [&](const char *name) { designerinput::clickAt(f->findChild<QPushButton *>(name)); };
        // Scrolls the cell into view, clicks it, opens the editor with F2 and types over its text.
        auto typeCell = [&](int column, const QString &text) {
            grid->scrollTo(grid->model()->index(0, column));
            designerinput::clickAt(grid->viewport(), grid->visualRect(grid->model()->index(0, column)).center());
            QVERIFY(designerinput::pressKey(Qt::Key_F2));
            QVERIFY(designerinput::typeOver(text));
        };
        // Another form's shared handle on the parts table. While the folder lock is held, its save
        // of Tronson "7" is refused with a TableError, yet the value stays in memory.
        const auto shared = TableFile::open(folder(), QString::fromLatin1(kPartsTable));
        int held = holdFolderLock(folder());
        QVERIFY(held >= 0);
        // Closes the lock if the test leaves early. held is set to -1 after each close so the
        // descriptor is never closed twice.
        const auto letGo = qScopeGuard([&] {
            if (held >= 0)
                ::close(held);
            held = -1;
        });
        shared->setValue(0, part::Tronson, QStringLiteral("7"));
        QVERIFY_THROWS_EXCEPTION(zp::table::TableError, shared->saveTyped());
        // Refresh shows the shared in-memory correction, "7", in the grid even though it never
        // reached disk.
        button("nbRefresh");
        QCOMPARE(grid->item(0, part::Tronson)->text(), QStringLiteral("7"));
        if (step == QLatin1String("post")) {
            button("nbEdit");
            // Editing the count and posting while the lock is held shows a message. The shared
            // handle takes the 2 while still keeping the 7.
            typeCell(part::NumarDeEchipamente, QStringLiteral("2"));
            QVERIFY(designerinput::pressKey(Qt::Key_Return));
            button("nbPost");
            QVERIFY(!script.lastText().isEmpty());
            QCOMPARE(shared->value(0, part::NumarDeEchipamente), QStringLiteral("2"));
        } else if (step == QLatin1String("pick")) {
            // Picking 1500 W more on top of the installed 1500 asks for confirmation and then the
            // too-much question. The store is refused, so the shared handle keeps one row.
            script.answer(zp::Answer::Yes).answer(zp::Answer::Yes); // the radiator, then too much output
            zp::guard(f, [&] { pick(f, 1500); });
            QVERIFY(!script.lastText().isEmpty());
            QCOMPARE(shared->rowCount(), 1);
        } else if (step == QLatin1String("delete")) {
            script.answer(zp::Answer::Yes);
            grid->setCurrentCell(0, 0);
            button("nbDelete");
            QVERIFY(!script.lastText().isEmpty());
            QCOMPARE(shared->rowCount(), 1);
        } else {
            button("nbEdit");
            typeCell(part::Camera, QStringLiteral("Birou "));
            // The lambda character cannot be stored in the table, so Post reports it by name. The
            // grid keeps the typed text, while the shared room field stays "Birou".
            QKeyEvent lambda(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u03bb"));
            QApplication::sendEvent(QApplication::focusWidget(), &lambda);
            QVERIFY(designerinput::pressKey(Qt::Key_Return));
            button("nbPost");
            QVERIFY2(script.lastText().contains(QStringLiteral("caracterul \"\u03bb\" nu poate fi pastrat in tabela")),
                     qPrintable(script.lastText()));
            QCOMPARE(grid->item(0, part::Camera)->text(), QStringLiteral("Birou \u03bb"));
        }
        // Whatever step was refused, the shared handle and the grid still show Tronson 7 and the
        // room unchanged.
        QCOMPARE(shared->value(0, part::Tronson), QStringLiteral("7"));
        QCOMPARE(shared->value(0, part::Camera), QStringLiteral("Birou"));
        QCOMPARE(grid->item(0, part::Tronson)->text(), QStringLiteral("7"));
        ::close(held);
        held = -1;
        // Once the lock is released, a pick in column "2" stores the new radiator beside the kept
        // correction. The room then has exactly two rows, Tronson 7 and 2.
        script.answer(zp::Answer::Yes).answer(zp::Answer::Yes);
        pick(f, 1500, QStringLiteral("2"));
        const QList<int> stored = partsOf(QStringLiteral("Birou"));
        QCOMPARE(stored.size(), 2);
        const auto t = TableFile::openUnshared(folder(), QString::fromLatin1(kPartsTable));
        QCOMPARE(t->value(stored[0], part::Tronson), QStringLiteral("7"));
        QCOMPARE(t->value(stored[1], part::Tronson), QStringLiteral("2"));
    }
};

// QTEST_MAIN builds the application object that the forms and real input events need, and runs
// every private slot in order.
QTEST_MAIN(TestHeatingRadiators)
#include "tst_heating_radiators.moc"
