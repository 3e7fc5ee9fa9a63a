// The room form driven by its boxes and buttons, headless, on a project folder
// of its own; questions are answered through the dialog script.

#include "emptyproject.h"
#include "core/openers.h"
#include "core/context.h"
#include "core/coretables.h"
#include "core/menuwiring.h"
#include "core/mfdesign.h"
#include "core/mfinitializare.h"
#include "core/projectdeletion.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/tablefile.h"
#include "thermal/mfindicererovi.h"
#include "thermal/mfprincipal.h"
#include "thermal/openers.h"
#include "thermal/roomhandover.h"
#include "thermal/roomtables.h"
#include "tests/designerinput.h"
#include "tests/platform/table/tablehelpers.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTest>

#include <functional>

#include <unistd.h>

using namespace zp::thermal;
using zp::Answer;
using zp::DialogScript;
using zp::table::TableFile;

namespace {

using thermaltest::projectFolder;

QList<QStringList> storedElements()
{
    QList<QStringList> rows;
    if (!TableFile::exists(projectFolder(), kElementTable))
        return rows;
    const auto t = TableFile::open(projectFolder(), kElementTable);
    for (int r = 0; r < t->rowCount(); ++r)
        rows << t->rowValues(r);
    return rows;
}

void writeBuilding(const QString &folder, const QStringList &values)
{
    const auto t = TableFile::openOrCreate(folder, kBuildingTable);
    t->deleteAll();
    t->appendRow(values);
    t->save();
}

void writeBuilding(const QStringList &values) { writeBuilding(projectFolder(), values); }

// Building data with Te -15 °C and 5 declared rooms.
const QStringList kBuildingAtMinus15 = {"1", "-15", "1", "In afara localitatii", "1", "5", "", ""};

void writeElements(const QString &folder, const QList<QStringList> &rows)
{
    const auto t = TableFile::openOrCreate(folder, kElementTable);
    t->deleteAll();
    for (const QStringList &r : rows)
        t->appendRow(r);
    t->save();
}

void writeElements(const QList<QStringList> &rows) { writeElements(projectFolder(), rows); }

QStringList elementRow(const QString &number, const QString &room, const QString &kind, const QString &qt = "10",
                    const QString &type = "-")
{
    return {number, room, kind, "Nord", "4", "2,5", "10", "0", "10", "2", "1", "20", "35", qt, type, "0"};
}

// Two clients in the register of the main program, each with a saved project:
// "Alfa Beta" with the rooms Baie and Living, "Gama Delta" with the room Hol.
// Returns the folder of Gama Delta's project.
QString twoClientsInTheRegister()
{
    using namespace zp::core;
    const QDir program(zp::desktop::programFolder(zp::desktop::Program::Plenora));
    const auto r = openRegister(program.path());
    r->deleteAll();
    for (const auto &[surname, firstName] : {std::pair{"Alfa", "Beta"}, std::pair{"Gama", "Delta"}}) {
        const int row = r->appendRow();
        r->setValue(row, reg::Numele, QString::fromLatin1(surname));
        r->setValue(row, reg::Prenumele, QString::fromLatin1(firstName));
        r->setValue(row, reg::Tipul, QStringLiteral("Amanuntit"));
    }
    r->save();
    const QString alfa = program.filePath(QStringLiteral("Alfa Beta"));
    const QString gama = program.filePath(QStringLiteral("Gama Delta"));
    for (const QString &folder : {alfa, gama}) {
        QDir(folder).removeRecursively();
        createProjectTables(folder);
        writeBuilding(folder, kBuildingAtMinus15);
    }
    writeElements(alfa, {elementRow("1", "Baie", "Perete exterior"), elementRow("2", "Living", "Perete exterior"),
                         elementRow("2", "Living", "Fereastra exterioara"), elementRow("2", "Living", "Usa interioara")});
    writeElements(gama, {elementRow("1", "Hol", "Tavan")});
    return gama;
}

// The client of a family name chosen as the designer does it from the main window:
// Fisier → Proiecte, the search, "Selectioneaza", the saved project taken up; then a
// click back on the main window.
bool chooseInRegister(Tmfdesign *md, const QString &surname, DialogScript &script)
{
    md->findChild<QAction *>(QStringLiteral("Proiecte1"))->trigger();
    Tmfinitializare *f = mfinitializare();
    QApplication::setActiveWindow(f);
    if (!QTest::qWaitForWindowActive(f))
        return false;
    script.text(surname);
    designerinput::clickAt(f->SpeedButton7);
    if (f->DBEdit1->text() != surname)
        return false;
    script.answer(Answer::Ok); // "Deja exista un proiect salvat ..."
    designerinput::clickAt(f->SpeedButton1);
    if (f->isVisible())
        return false;
    QApplication::setActiveWindow(md);
    return QTest::qWaitForWindowActive(md);
}

void clickRow(zp::StringGrid *g, int row)
{
    designerinput::clickAt(g->viewport(), g->visualRect(g->model()->index(row, 0)).center());
}

QStringList column(const zp::StringGrid *g, int col)
{
    QStringList out;
    for (int r = 0; r < g->rowCountTotal(); ++r)
        out << g->cell(col, r);
    return out;
}

// A fresh room form opened from a main-window entry preset to `preset`.
std::unique_ptr<Tmfprincipal> openForm(const QString &preset)
{
    zp::core::ctx().roomElementKind = preset;
    auto f = std::make_unique<Tmfprincipal>();
    f->FormActivate();
    return f;
}

void type(QLineEdit *box, const QString &text) { box->setText(text); }

// An exterior wall of `room` at 20 °C, 5 × 2,5 m, U 3,3 × 1,6: its loss Qt is 230 W.
void typeExteriorWall(Tmfprincipal *f, const QString &room)
{
    type(f->Edit17, room);
    type(f->Edit13, "20");
    type(f->Edit6, "5");
    type(f->Edit7, "2,5");
    type(f->Edit9, "3,3");
    type(f->Edit11, "1,6");
}

// A column of `length` m in `room` typed into the boxes: 2,5 m wide, 1,5 W/m²K, 2 alike,
// 20 °C inside.
void typeColumn(Tmfprincipal &f, const QString &room, const QString &length)
{
    type(f.Edit17, room);
    type(f.Edit13, "20");
    type(f.Edit6, length);
    type(f.Edit7, "2,5");
    type(f.Edit9, "1,5");
    type(f.Edit11, "2");
}

// Ends a modal form a test drives, so that a failure never leaves it waiting.
void closeModal()
{
    if (QWidget *w = QApplication::activeModalWidget())
        w->close();
}

// Another program changes its own copy of the project's table `name` and saves it.
void byAnotherProgram(const QString &name, const std::function<void(TableFile &)> &change)
{
    const auto other = TableFile::openUnshared(projectFolder(), name);
    change(*other);
    other->save();
}

// A library of the project with the rows given (Denumirea, Grosimea, Rezistenta,
// Masivitatea), shown in the room form's list once the designer answers Yes to the
// library: for a floor after the contour band's "OK".
std::unique_ptr<Tmfprincipal> openLibraryList(DialogScript &script, const QString &table,
                                              const QList<QStringList> &rows)
{
    const auto lib = TableFile::create(projectFolder(), table,
                                       zp::table::alphaFields({{"Denumirea", 30}, {"Grosimea", 10},
                                                               {"Rezistenta", 10}, {"Masivitatea", 10}}));
    for (const QStringList &row : rows)
        lib->appendRow(row);
    lib->save();
    script.answer(Answer::Yes);
    auto f = openForm(table == QLatin1String("pereti.db") ? "Perete Exterior" : "Pardoseala");
    f->show();
    if (QTest::qWaitForWindowExposed(f.get()) && table != QLatin1String("pereti.db"))
        designerinput::clickAt(f->SpeedButton26);
    return f;
}

const QList<QStringList> kFloorsABC = {{"A", "0,1", "1", "1"}, {"B", "0,1", "1", "1"}, {"C", "0,1", "1", "1"}};

void clickNavigator(Tmfprincipal &f, const char *button)
{
    designerinput::clickAt(f.DBNavigator1->findChild<QToolButton *>(button));
}

// The designer clicks a cell of the list, F2, types over it and ends with Enter.
bool typeIntoCell(QTableWidget *grid, int line, int column, const QString &text)
{
    grid->scrollTo(grid->model()->index(line, column));
    designerinput::clickAt(grid->viewport(), grid->visualRect(grid->model()->index(line, column)).center());
    return designerinput::pressKey(Qt::Key_F2) && designerinput::typeOver(text) &&
           designerinput::pressKey(Qt::Key_Return);
}

// Denumirea/Grosimea/Rezistenta of each line of the list, and of each row of the file.
QStringList listedLines(const QTableWidget *grid)
{
    QStringList lines;
    for (int r = 0; r < grid->rowCount(); ++r)
        lines << QStringList{grid->item(r, 0)->text(), grid->item(r, 1)->text(), grid->item(r, 2)->text()}.join('/');
    return lines;
}
QStringList storedLines(const QString &table)
{
    const auto t = TableFile::openUnshared(projectFolder(), table);
    QStringList lines;
    for (int r = 0; r < t->rowCount(); ++r)
        lines << QStringList{t->value(r, 0), t->value(r, 1), t->value(r, 2)}.join('/');
    return lines;
}

} // namespace

class TestRoomForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { zp::thermal::registerForms(); }
    void init()
    {
        thermaltest::startEmptyProject();
    }
    void cleanup() { zp::FormRegistry::destroyAll(); }

    // Building data Te = -20, then four elements of "Birou" through four fresh forms.
    void acceptanceFourElementsOfARoom()
    {
        DialogScript script;
        {
            auto f = openForm("Nr incaperi");
            QVERIFY(f->GroupBox5->isHidden());
            type(f->Edit4, "-20");
            type(f->Edit5, "3");
            f->BitBtn1->click();
            const auto b = TableFile::open(projectFolder(), kBuildingTable);
            QCOMPARE(b->rowCount(), 1);
            QCOMPARE(b->value(0, building::TempExt), QString("-20"));
            QCOMPARE(b->value(0, building::NumarInca), QString("3"));
        }
        {
            script.answer(Answer::No); // not from the wall library
            auto f = openForm("Perete Exterior");
            QCOMPARE(f->Label22->text(), QString("Perete exterior"));
            type(f->Edit17, "Birou");
            f->ComboBox2->setCurrentText("Nord");
            type(f->Edit13, "20");
            type(f->Edit6, "5");
            type(f->Edit7, "2,5");
            type(f->Edit9, "3,3");
            type(f->Edit11, "1,6");
            type(f->Edit12, "1");
            QCOMPARE(f->Edit15->text(), QString("230"));
            f->SpeedButton24->click();
        }
        {
            auto f = openForm("Fereastra Exterioara");
            QCOMPARE(f->Edit17->text(), QString("Birou"));
            QCOMPARE(f->Edit13->text(), QString("20")); // the last Ti used
            f->ComboBox2->setCurrentText("Nord");
            type(f->Edit6, "1,5");
            type(f->Edit7, "1");
            type(f->Edit9, "0");
            type(f->Edit11, "0,5");
            QCOMPARE(f->Edit15->text(), QString("120"));
            f->SpeedButton24->click();
        }
        {
            auto f = openForm("Usa Exterioara");
            f->ComboBox2->setCurrentText("Nord");
            type(f->Edit6, "0,9");
            type(f->Edit7, "2");
            type(f->Edit9, "0");
            type(f->Edit11, "0,4");
            QCOMPARE(f->Edit15->text(), QString("180"));
            f->SpeedButton24->click();
        }
        {
            auto f = openForm("Pardoseala");
            QVERIFY(!f->Panel4->isHidden());
            QCOMPARE(f->StringGrid1->cell(1, 0), QString("0,781"));
            type(f->Edit20, "1,6");
            type(f->Edit19, "0,8");
            script.answer(Answer::No); // not from the floor library
            f->SpeedButton26->click();
            QVERIFY(f->Panel4->isHidden());
            QCOMPARE(f->Edit13->text(), QString("0"));
            type(f->Edit13, "20");
            type(f->Edit6, "5");
            type(f->Edit7, "4");
            type(f->Edit9, "0");
            QCOMPARE(f->Edit14->text(), QString("5"));
            QCOMPARE(f->Edit15->text(), QString("120"));
            f->SpeedButton24->click();
        }
        const QList<QStringList> expected = {
            {"1", "Birou", "Perete exterior", "Nord", "5", "2,5", "12,5", "3,3", "9,2", "1,6", "1", "20", "40", "230", "", "0"},
            {"1", "Birou", "Fereastra exterioara", "Nord", "1,5", "1", "1,5", "0", "1,5", "0,5", "1", "20", "40", "120", "", "0"},
            {"1", "Birou", "Usa exterioara", "Nord", "0,9", "2", "1,8", "0", "1,8", "0,4", "1", "20", "40", "180", "", "0"},
            {"1", "Birou", "Pardoseala", "-", "5", "4", "20", "0", "20", "1", "1", "20", "5", "120", "", "0"},
        };
        QCOMPARE(storedElements(), expected);
        QCOMPARE(script.texts(), QStringList({"Doriti sa alegeti peretele exterior din baza de date a peretilor?",
                                              "Doriti sa alegeti pardoseala din baza de date a pardoselilor?"}));
        QCOMPARE(zp::core::ctx().projectSelected, 1);
    }

    void contourBandHeadingsStandOverTheirColumns()
    {
        zp::DialogScript script;
        auto f = openForm("Pardoseala");
        f->resize(1200, 760);
        f->show();
        QApplication::processEvents();
        QVERIFY(f->Panel4->isVisible());
        const QStringList heads = {"S [m]", "<=4", "6", "8", ">=10"};
        for (int c = 0; c < heads.size(); ++c) {
            QLabel *head = nullptr;
            for (QLabel *l : f->Panel4->findChildren<QLabel *>())
                if (l->text() == heads[c])
                    head = l;
            QVERIFY2(head, qPrintable(heads[c]));
            const int headX = head->mapTo(f->Panel4, head->rect().center()).x();
            const int columnX = f->StringGrid1->viewport()
                                    ->mapTo(f->Panel4, QPoint(f->StringGrid1->columnViewportPosition(c) +
                                                                  f->StringGrid1->columnWidth(c) / 2,
                                                              0))
                                    .x();
            QVERIFY2(qAbs(headX - columnX) <= 3, qPrintable(QStringLiteral("%1: %2 over %3").arg(heads[c]).arg(headX).arg(columnX)));
        }
        // The whole grid shows: seven rows, five columns.
        const QTableView *g = f->StringGrid1;
        QVERIFY(g->rowViewportPosition(6) + g->rowHeight(6) <= g->viewport()->height());
        QVERIFY(g->columnViewportPosition(4) + g->columnWidth(4) <= g->viewport()->width());
    }

    void chainShowsAreasAndDifference_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("w");
        QTest::addColumn<QString>("ssc");
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("sc");
        QTest::addColumn<QString>("dt");
        QTest::newRow("pillar against Te -15") << "Stalp" << "4" << "2,5" << "1,5" << "10" << "8,5" << "35";
        QTest::newRow("opening larger than the element") << "Stalp" << "4" << "2,5" << "12" << "10" << "0" << "35";
        QTest::newRow("ceiling beside 15") << "Tavan" << "4" << "2,5" << "0" << "10" << "10" << "5";
    }
    void chainShowsAreasAndDifference()
    {
        QFETCH(QString, preset);
        QFETCH(QString, l);
        QFETCH(QString, w);
        QFETCH(QString, ssc);
        writeBuilding({"1", "-15", "1", "In afara localitatii", "1", "5", "Cluj", ""});
        auto f = openForm(preset);
        type(f->Edit13, "20");
        type(f->Edit6, l);
        type(f->Edit7, w);
        type(f->Edit9, ssc);
        QTEST(f->Edit8->text(), "s");
        QTEST(f->Edit10->text(), "sc");
        QTEST(f->Edit14->text(), "dt");
    }

    // Each preset of the main window starts its kind with the orientation and
    // masivity boxes the kind wants; windows, doors, ceilings and skylights use
    // the preset once.
    void presetStartsTheKind_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<bool>("orientationOn");
        QTest::addColumn<bool>("masivityOn");
        QTest::addColumn<bool>("presetKept");
        QTest::newRow("exterior wall") << "Perete Exterior" << "Perete exterior" << "Nord" << true << true << true;
        QTest::newRow("interior wall") << "Perete Interior" << "Perete interior" << "-" << false << false << true;
        QTest::newRow("exterior window") << "Fereastra Exterioara" << "Fereastra exterioara" << "" << true << false << false;
        QTest::newRow("interior window") << "Fereastra Interioara" << "Fereastra interioara" << "-" << false << false << false;
        QTest::newRow("exterior door") << "Usa Exterioara" << "Usa exterioara" << "-" << true << false << false;
        QTest::newRow("interior door") << "Usa Interioara" << "Usa interioara" << "-" << false << false << false;
        QTest::newRow("ceiling") << "Tavan" << "Tavan" << "-" << false << false << false;
        QTest::newRow("floor") << "Pardoseala" << "Pardoseala" << "-" << false << false << true;
        QTest::newRow("skylight") << "Luminator" << "Luminator" << "-" << false << false << false;
        QTest::newRow("pillar") << "Stalp" << "Stalp" << "-" << true << true << true;
    }
    void presetStartsTheKind()
    {
        QFETCH(QString, preset);
        QFETCH(bool, presetKept);
        DialogScript script;
        script.answer(Answer::No);
        writeBuilding(kBuildingAtMinus15);
        auto f = openForm(preset);
        QTEST(f->Label22->text(), "stored");
        QTEST(roomHandover().currentElementKind, "stored");
        QTEST(f->ComboBox2->currentText(), "orientation");
        QTEST(f->ComboBox2->isEnabled(), "orientationOn");
        QTEST(f->Edit12->isEnabled(), "masivityOn");
        QVERIFY(!f->GroupBox5->isHidden());
        QVERIFY(f->GroupBox4->isHidden());
        QCOMPARE(f->Edit6->text(), QString("1"));
        QCOMPARE(zp::core::ctx().roomElementKind, presetKept ? preset : QString());
        QCOMPARE(roomHandover().floorBandActive, preset == "Pardoseala" ? 1 : 0);
    }

    // The area to subtract comes back from the data view into the box.
    void subtractedAreaFromTheDataView()
    {
        QString askedRoom;
        zp::core::registerOpener("mfdate", [&](const zp::core::OpenRequest &) {
            askedRoom = zp::core::ctx().currentRoomName;
        });
        writeBuilding(kBuildingAtMinus15);
        auto f = openForm("Stalp");
        type(f->Edit17, "Birou");
        type(f->Edit6, "4");
        type(f->Edit7, "2,5");
        f->Edit9DblClick();
        QCOMPARE(askedRoom, QString("Birou"));
        QCOMPARE(roomHandover().subtractPickMode, 1);
        ElementPick pick;
        pick.area_m2 = 3.3;
        QVERIFY(deliverPick(PickKind::SubtractedArea, pick));
        QCOMPARE(f->Edit9->text(), QString("3,3"));
        QCOMPARE(f->Edit10->text(), QString("6,7"));
        QCOMPARE(roomHandover().subtractPickMode, 0);
        zp::core::unregisterOpener("mfdate");
    }

    // The library list edits the project's library in place.
    void libraryListPostsAndDeletes()
    {
        DialogScript script;
        const auto lib = TableFile::create(projectFolder(), "pardoseli.db",
                                           zp::table::alphaFields({{"Denumirea", 30}, {"Grosimea", 10},
                                                                   {"Rezistenta", 10}, {"Masivitatea", 10}}));
        lib->appendRow({"Parchet", "0,2", "1,2", "1"});
        lib->save();
        script.answer(Answer::Yes); // the floor comes from the library
        auto f = openForm("Pardoseala");
        f->SpeedButton26Click();
        QCOMPARE(f->libraryTableName(), QString("pardoseli.db"));
        auto nav = [&](const char *name) { f->DBNavigator1->findChild<QToolButton *>(name)->click(); };
        nav("Insert");
        f->DBGrid1->item(0, 0)->setText("Gresie");
        f->DBGrid1->item(0, 2)->setText("0,9");
        nav("Post");
        QCOMPARE(TableFile::open(projectFolder(), "pardoseli.db")->rowCount(), 2);
        QCOMPARE(TableFile::open(projectFolder(), "pardoseli.db")->value(0, 0), QString("Gresie"));
        script.answer(Answer::Yes);
        nav("Last");
        nav("Delete");
        const auto after = TableFile::open(projectFolder(), "pardoseli.db");
        QCOMPARE(after->rowCount(), 1);
        QCOMPARE(after->value(0, 0), QString("Gresie"));
        f->SpeedButton29Click();
        QVERIFY(f->Panel6->isHidden());
    }

    // The floor list over the table the floor library keeps open: C's Ro "2,5" the library
    // kept over a save refused as busy stays (on screen and in memory) over a post or a
    // deletion refused as busy, a line opened by "Insert", or a name the table cannot
    // hold; once the folder is free, posting C stores A, B and C with 2,5, once, and no
    // empty row.
    void libraryListKeepsACorrectionOverARefusal_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("post refused as busy") << "Post";
        QTest::newRow("Insert") << "Insert";
        QTest::newRow("deletion refused as busy") << "Delete";
        QTest::newRow("unstorable name") << "unstorable";
    }
    void libraryListKeepsACorrectionOverARefusal()
    {
        QFETCH(QString, step);
        DialogScript script;
        const auto shared = TableFile::create(projectFolder(), "pardoseli.db",
                                              zp::table::alphaFields({{"Denumirea", 30}, {"Grosimea", 10},
                                                                      {"Rezistenta", 10}, {"Masivitatea", 10}}));
        for (const char *name : {"A", "B", "C"})
            shared->appendRow({name, "0,1", "1", "1"});
        shared->save();
        script.answer(Answer::Yes); // the floor comes from the library
        auto f = openForm("Pardoseala");
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        int held = holdFolderLock(projectFolder());
        QVERIFY(held >= 0);
        const auto letGo = qScopeGuard([&] {
            if (held >= 0)
                ::close(held);
            held = -1;
        });
        shared->setValue(2, 2, "2,5");
        QVERIFY_THROWS_EXCEPTION(zp::table::TableError, shared->saveTyped());
        designerinput::clickAt(f->SpeedButton26);
        QCOMPARE(f->libraryTableName(), QString("pardoseli.db"));
        QTableWidget *grid = f->DBGrid1;
        QCOMPARE(grid->item(2, 2)->text(), QString("2,5"));
        auto nav = [&](const char *name) { designerinput::clickAt(f->DBNavigator1->findChild<QToolButton *>(name)); };
        auto typeCell = [&](int line, int column, const QString &text) {
            grid->scrollTo(grid->model()->index(line, column));
            designerinput::clickAt(grid->viewport(), grid->visualRect(grid->model()->index(line, column)).center());
            QVERIFY(designerinput::pressKey(Qt::Key_F2));
            QVERIFY(designerinput::typeOver(text));
        };
        nav("First");
        nav("Next");
        if (step == "Post") {
            typeCell(1, 3, "0,5");
            QVERIFY(designerinput::pressKey(Qt::Key_Return));
            nav("Post");
            QVERIFY(!script.lastText().isEmpty());
            QCOMPARE(shared->value(1, 3), QString("0,5"));
        } else if (step == "Insert") {
            nav("Insert");
            QCOMPARE(grid->rowCount(), 4);
            QCOMPARE(shared->rowCount(), 3); // the line is typed into before it is a row
        } else if (step == "Delete") {
            script.answer(Answer::Yes);
            nav("Delete");
            QVERIFY(!script.lastText().isEmpty());
            QCOMPARE(shared->rowCount(), 3);
            QCOMPARE(shared->value(1, 0), QString("B"));
        } else {
            typeCell(1, 0, "B ");
            QKeyEvent lambda(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u03bb"));
            QApplication::sendEvent(QApplication::focusWidget(), &lambda);
            QVERIFY(designerinput::pressKey(Qt::Key_Return));
            QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("B \u03bb"));
            nav("Post");
            QVERIFY2(script.lastText().contains(QStringLiteral("caracterul \"\u03bb\" nu poate fi pastrat in tabela")),
                     qPrintable(script.lastText()));
            QCOMPARE(shared->value(1, 0), QString("B"));
        }
        QCOMPARE(shared->value(2, 2), QString("2,5"));
        ::close(held);
        held = -1;
        nav("Last");
        QCOMPARE(grid->item(grid->currentRow(), 0)->text(), QString("C"));
        QCOMPARE(grid->item(grid->currentRow(), 2)->text(), QString("2,5"));
        nav("Post");
        const auto stored = TableFile::openUnshared(projectFolder(), "pardoseli.db");
        QCOMPARE(stored->rowCount(), 3);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(stored->value(r, 0), QString(QChar('A' + r)));
        QCOMPARE(stored->value(2, 2), QString("2,5"));
        QCOMPARE(stored->value(0, 2), QString("1"));
    }

    // The floor list shows A, B and C; another program inserts Z at the top (or deletes
    // A) and another form opens the library, which reads it again. ">" to B, its Ro typed
    // and posted: B alone takes the correction, wherever the other program's change put
    // it, and every other row stays as the file holds it.
    void libraryListPostsToTheRowItShows_data()
    {
        QTest::addColumn<bool>("insertAbove"); // else A deleted
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("Z inserted at the top") << true << QStringList{"Z/1", "A/1", "B/0,5", "C/1"};
        QTest::newRow("A deleted") << false << QStringList{"B/0,5", "C/1"};
    }
    void libraryListPostsToTheRowItShows()
    {
        QFETCH(bool, insertAbove);
        QFETCH(QStringList, stored);
        DialogScript script;
        const auto lib = TableFile::create(projectFolder(), "pardoseli.db",
                                           zp::table::alphaFields({{"Denumirea", 30}, {"Grosimea", 10},
                                                                   {"Rezistenta", 10}, {"Masivitatea", 10}}));
        for (const char *name : {"A", "B", "C"})
            lib->appendRow({name, "0,1", "1", "1"});
        lib->save();
        script.answer(Answer::Yes); // the floor comes from the library
        auto f = openForm("Pardoseala");
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        designerinput::clickAt(f->SpeedButton26);
        QTableWidget *grid = f->DBGrid1;
        QCOMPARE(grid->rowCount(), 3);
        {
            const auto other = TableFile::openUnshared(projectFolder(), "pardoseli.db");
            if (insertAbove)
                other->insertRow(0, {"Z", "0,1", "1", "1"});
            else
                other->deleteRow(0);
            other->save();
        }
        TableFile::open(projectFolder(), "pardoseli.db"); // another form opens the library
        auto nav = [&](const char *name) { designerinput::clickAt(f->DBNavigator1->findChild<QToolButton *>(name)); };
        nav("First");
        nav("Next");
        QCOMPARE(grid->item(grid->currentRow(), 0)->text(), QString("B"));
        designerinput::clickAt(grid->viewport(), grid->visualRect(grid->model()->index(1, 2)).center());
        QVERIFY(designerinput::pressKey(Qt::Key_F2));
        QVERIFY(designerinput::typeOver("0,5"));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        nav("Post");
        const auto file = TableFile::openUnshared(projectFolder(), "pardoseli.db");
        QStringList rows;
        for (int r = 0; r < file->rowCount(); ++r)
            rows << file->value(r, 0) + "/" + file->value(r, 2);
        QCOMPARE(rows, stored);
        QCOMPARE(script.shown().size(), 1); // the library question only
    }

    // The floor list shows A, B and C (0,1 / 1 / 1); another program sets B's Grosimea to
    // 7, or its Grosimea to 0,2 and its Ro to 7, and another form may open the library
    // between. ">" to B, Ro 0,5 typed over 1 and posted: the post reads the file first.
    // With only the Grosimea changed B holds 7 and 0,5; with the Ro changed too the post
    // is refused, naming the field as a navigator does, the 0,5 typed staying on B's line
    // over the other program's row, and a post after the message stores it. The list then
    // shows the rows as the file holds them, and a post with nothing typed changes none.
    void libraryListPostReadsTheFileFirst_data()
    {
        QTest::addColumn<bool>("roChanged");
        QTest::addColumn<bool>("openedBetween");
        QTest::newRow("Grosimea changed") << false << false;
        QTest::newRow("Grosimea changed, another form's opening between") << false << true;
        QTest::newRow("Ro changed") << true << false;
        QTest::newRow("Ro changed, another form's opening between") << true << true;
    }
    void libraryListPostReadsTheFileFirst()
    {
        QFETCH(bool, roChanged);
        QFETCH(bool, openedBetween);
        DialogScript script;
        auto f = openLibraryList(script, "pardoseli.db", kFloorsABC);
        QTableWidget *grid = f->DBGrid1;
        QCOMPARE(grid->rowCount(), 3);
        byAnotherProgram("pardoseli.db", [&](TableFile &t) {
            t.setValue(1, 1, roChanged ? "0,2" : "7");
            if (roChanged)
                t.setValue(1, 2, "7");
        });
        if (openedBetween)
            TableFile::open(projectFolder(), "pardoseli.db");
        clickNavigator(*f, "First");
        clickNavigator(*f, "Next");
        QVERIFY(typeIntoCell(grid, 1, 2, "0,5"));
        clickNavigator(*f, "Post");
        if (roChanged) {
            QCOMPARE(script.shown().size(), 2);
            QVERIFY2(script.lastText().contains(
                         QStringLiteral("alt program a modificat intre timp campul Rezistenta al inregistrarii \"B\"")),
                     qPrintable(script.lastText()));
            QCOMPARE(storedLines("pardoseli.db"), (QStringList{"A/0,1/1", "B/0,2/7", "C/0,1/1"}));
            QCOMPARE(listedLines(grid), (QStringList{"A/0,1/1", "B/0,2/0,5", "C/0,1/1"}));
            QCOMPARE(grid->currentRow(), 1);
            clickNavigator(*f, "Post");
        }
        const int messages = roChanged ? 2 : 1; // the library question, and the refusal
        const QStringList stored = {"A/0,1/1", roChanged ? "B/0,2/0,5" : "B/7/0,5", "C/0,1/1"};
        QVERIFY2(script.shown().size() == messages, qPrintable(script.lastText()));
        QCOMPARE(storedLines("pardoseli.db"), stored);
        QCOMPARE(listedLines(grid), stored);
        QCOMPARE(grid->currentRow(), 1);
        clickNavigator(*f, "Post");
        QVERIFY2(script.shown().size() == messages, qPrintable(script.lastText()));
        QCOMPARE(storedLines("pardoseli.db"), stored);
        QCOMPARE(listedLines(grid), stored);
    }

    // A's Ro typed and not posted stays on A's line while B's post shows the rows the file
    // holds; A's own post then stores it.
    void libraryListKeepsAnotherLineTypedOverAPost()
    {
        DialogScript script;
        auto f = openLibraryList(script, "pardoseli.db", kFloorsABC);
        QTableWidget *grid = f->DBGrid1;
        QVERIFY(typeIntoCell(grid, 0, 2, "2"));
        byAnotherProgram("pardoseli.db", [](TableFile &t) { t.setValue(1, 1, "7"); });
        QVERIFY(typeIntoCell(grid, 1, 2, "0,5"));
        clickNavigator(*f, "Post");
        QVERIFY2(script.shown().size() == 1, qPrintable(script.lastText()));
        QCOMPARE(storedLines("pardoseli.db"), (QStringList{"A/0,1/1", "B/7/0,5", "C/0,1/1"}));
        QCOMPARE(listedLines(grid), (QStringList{"A/0,1/2", "B/7/0,5", "C/0,1/1"}));
        designerinput::clickAt(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
        clickNavigator(*f, "Post");
        QVERIFY2(script.shown().size() == 1, qPrintable(script.lastText()));
        QCOMPARE(storedLines("pardoseli.db"), (QStringList{"A/0,1/2", "B/7/0,5", "C/0,1/1"}));
        QCOMPARE(listedLines(grid), storedLines("pardoseli.db"));
    }

    // Another copy of the program deletes the wall type "BCA 30" (Ro 3,019) and corrects
    // the Ro of "Beton 20" while the list shows them. OK on "BCA 30", or a post typed over
    // it, is refused, saying so; the list, read again, stays open without it, and OK on
    // another type takes that type as the file holds it.
    void libraryListDropsATypeAnotherProgramDeleted_data()
    {
        QTest::addColumn<bool>("post"); // else OK
        QTest::addColumn<bool>("openedBetween");
        QTest::newRow("OK") << false << false;
        QTest::newRow("OK, another form's opening between") << false << true;
        QTest::newRow("post") << true << false;
        QTest::newRow("post, another form's opening between") << true << true;
    }
    void libraryListDropsATypeAnotherProgramDeleted()
    {
        QFETCH(bool, post);
        QFETCH(bool, openedBetween);
        DialogScript script;
        auto f = openLibraryList(script, "pereti.db",
                                 {{"Zidarie 25", "0,25", "0,8", "1"},
                                  {"BCA 30", "0,3", "3,019", "0,9"},
                                  {"Beton 20", "0,2", "0,5", "1,1"}});
        QTableWidget *grid = f->DBGrid1;
        QVERIFY(!f->Panel6->isHidden());
        QCOMPARE(grid->rowCount(), 3);
        byAnotherProgram("pereti.db", [](TableFile &t) {
            t.deleteRow(1);
            t.setValue(1, 2, "0,55");
        });
        if (openedBetween)
            TableFile::open(projectFolder(), "pereti.db");
        if (post) {
            QVERIFY(typeIntoCell(grid, 1, 2, "3,1"));
            clickNavigator(*f, "Post");
            QVERIFY2(script.lastText().contains(QStringLiteral("inregistrarea a fost stearsa de alt program intre timp")),
                     qPrintable(script.lastText()));
        } else {
            designerinput::clickAt(grid->viewport(), grid->visualRect(grid->model()->index(1, 0)).center());
            QCOMPARE(grid->currentRow(), 1);
            designerinput::clickAt(f->BitBtn2);
            QVERIFY2(script.lastText().contains(QStringLiteral("\"BCA 30\" a fost stearsa de alt program intre timp")),
                     qPrintable(script.lastText()));
        }
        QCOMPARE(script.shown().size(), 2);
        QVERIFY(!f->Panel6->isHidden());
        QVERIFY(f->Edit11->text() != QLatin1String("3,019"));
        QVERIFY(f->Label42->text().isEmpty());
        QCOMPARE(listedLines(grid), (QStringList{"Zidarie 25/0,25/0,8", "Beton 20/0,2/0,55"}));
        QCOMPARE(storedLines("pereti.db"), listedLines(grid));
        designerinput::clickAt(grid->viewport(), grid->visualRect(grid->model()->index(1, 0)).center());
        designerinput::clickAt(f->BitBtn2);
        QCOMPARE(script.shown().size(), 2);
        QVERIFY(f->Panel6->isHidden());
        QCOMPARE(f->Edit11->text(), QString("0,55"));
        QCOMPARE(f->Edit12->text(), QString("1,1"));
        QCOMPARE(f->Label42->text(), QString("Beton 20"));
    }

    void typedPointBecomesComma()
    {
        writeBuilding(kBuildingAtMinus15);
        auto f = openForm("Tavan");
        f->Edit6->clear();
        QTest::keyClicks(f->Edit6, "2.5");
        QCOMPARE(f->Edit6->text(), QString("2,5"));
    }

    // Ro of zero or below is never replaced by 1: QT waits, the save refuses.
    void resistanceNotPositiveIsRefused_data()
    {
        QTest::addColumn<QString>("ro");
        QTest::newRow("0") << "0";
        QTest::newRow("0,0") << "0,0";
    }
    void resistanceNotPositiveIsRefused()
    {
        QFETCH(QString, ro);
        DialogScript script;
        writeBuilding(kBuildingAtMinus15);
        auto f = openForm("Stalp");
        type(f->Edit17, "Birou");
        type(f->Edit13, "20");
        type(f->Edit9, "0");
        type(f->Edit11, ro);
        QCOMPARE(f->Edit11->text(), ro);
        QCOMPARE(f->Edit15->text(), QString());
        f->SpeedButton24->click();
        QCOMPARE(script.lastText(), QString(kResistanceNotPositive));
        QVERIFY(storedElements().isEmpty());
    }

    void bandResistanceZeroIsRefused()
    {
        DialogScript script;
        writeBuilding(kBuildingAtMinus15);
        script.answer(Answer::No);
        auto f = openForm("Pardoseala");
        type(f->Edit20, "1,6");
        type(f->Edit19, "0");
        f->SpeedButton26->click();
        type(f->Edit17, "Birou");
        type(f->Edit13, "20");
        f->SpeedButton24->click();
        QCOMPARE(script.lastText(), QString(kBandResistanceNotPositive));
        QVERIFY(storedElements().isEmpty());
    }

    // A QT typed over or left stale is recomputed when the row is stored.
    void saveStoresRecomputedQt()
    {
        writeBuilding(kBuildingAtMinus15);
        auto f = openForm("Stalp");
        typeColumn(*f, "Birou", "4");
        type(f->Edit15, "999");
        f->SpeedButton24->click();
        QCOMPARE(storedElements().value(0).value(element::Qt), QString("148,75"));
    }

    void identicalElementsCount_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("3 rows") << "3" << 3;
        QTest::newRow("1 row") << "1" << 1;
        QTest::newRow("100 rows") << "100" << 100;
        QTest::newRow("0 one row") << "0" << 1;
        QTest::newRow("-2 one row") << "-2" << 1;
        QTest::newRow("0,5 one row") << "0,5" << 1;
        QTest::newRow("1,0 one row") << "1,0" << 1;
        QTest::newRow("101 refused") << "101" << 0;
        QTest::newRow("2,5 refused") << "2,5" << 0;
        QTest::newRow("text refused") << "doi" << 0;
    }
    void identicalElementsCount()
    {
        QFETCH(QString, count);
        QFETCH(int, rows);
        DialogScript script;
        writeBuilding(kBuildingAtMinus15);
        auto f = openForm("Tavan");
        type(f->Edit17, "Birou");
        type(f->Edit13, "20");
        type(f->Edit22, count);
        f->SpeedButton24->click();
        QCOMPARE(storedElements().size(), rows);
        if (rows == 0)
            QCOMPARE(script.lastText(), QString("Numarul de elemente trebuie sa fie un numar intreg intre 1 si 100 !"));
    }

    void saveWithoutElementKindIsRefused()
    {
        DialogScript script;
        auto f = openForm("");
        f->SpeedButton24Click();
        QCOMPARE(script.lastText(), QString("Este nevoie sa alegeti un element constructiv!"));
        QVERIFY(storedElements().isEmpty());
    }

    void newRoomNumbers_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("declared");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty table") << QStringList() << "5" << "1" << "";
        QTest::newRow("largest 4, gaps") << QStringList({"1", "4", "2"}) << "9" << "5" << "";
        QTest::newRow("more than declared")
            << QStringList({"1", "2"}) << "2" << "3" << "Atentie introduceti mai multe camere in calcul decat cele declarate !";
    }
    void newRoomNumbers()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QString, declared);
        DialogScript script;
        QList<QStringList> rows;
        for (const QString &n : numbers)
            rows << elementRow(n, "Camera " + n, "Tavan");
        writeElements(rows);
        writeBuilding({"1", "-15", "1", "In afara localitatii", "1", declared, "", ""});
        auto f = openForm("");
        type(f->Edit17, "Hol");
        f->SpeedButton22Click();
        QTEST(f->Edit16->text(), "shown");
        QFETCH(QString, message);
        QCOMPARE(script.lastText(), message);
        QCOMPARE(f->Edit17->text(), message.isEmpty() ? QString() : QString("Hol"));
    }

    void newRoomNeedsBuildingData()
    {
        DialogScript script;
        auto f = openForm("");
        f->Edit3->clear();
        f->SpeedButton22Click();
        QCOMPARE(script.lastText(), QString("Este nevoie de datele despre constructie !"));
    }

    void modificationChangesOnlyTheLoadedRow()
    {
        DialogScript script;
        writeBuilding(kBuildingAtMinus15);
        writeElements({elementRow("1", "Birou", "Tavan", "50", "Placa"), elementRow("1", "Birou", "Pardoseala", "60", "Beton")});
        auto f = openForm("");
        // A new element on screen has no stored row to change.
        f->SpeedButton16Click();
        f->SpeedButton25Click();
        QVERIFY(script.lastText().startsWith("Elementul de pe ecran este nou"));
        QCOMPARE(storedElements().value(0).value(element::Qt), QString("50"));

        f->SpeedButton20Click(); // last row: the floor
        QCOMPARE(f->Label22->text(), QString("Pardoseala"));
        QCOMPARE(f->Edit15->text(), QString("60")); // shown exactly as stored
        type(f->Edit6, "5");
        f->SpeedButton25Click();
        const QList<QStringList> rows = storedElements();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0], elementRow("1", "Birou", "Tavan", "50", "Placa"));
        QCOMPARE(rows[1].value(element::Lungime), QString("5"));
        QCOMPARE(rows[1].value(element::Suprafata), QString("12,5"));
        QCOMPARE(rows[1].value(element::Tipul), QString("Beton"));
        QCOMPARE(rows[1].value(element::VariatT), QString("5"));
        QCOMPARE(rows[1].value(element::Qt), QString("31,25"));
    }

    void deleteTheOnlyRowEmptiesTheBoxes()
    {
        DialogScript script;
        writeElements({elementRow("1", "Birou", "Tavan")});
        auto f = openForm("");
        script.answer(Answer::Yes);
        f->SpeedButton23Click();
        QVERIFY(storedElements().isEmpty());
        QCOMPARE(f->Edit16->text(), QString("1"));
        QCOMPARE(f->Edit17->text(), QString());
        QCOMPARE(f->Label22->text(), QString("-"));
        QCOMPARE(f->Edit6->text(), QString("0"));
        QCOMPARE(f->Edit11->text(), QString());
        QCOMPARE(roomHandover().currentElementKind, QString());
    }

    void deleteRefusesANewElement()
    {
        DialogScript script;
        writeElements({elementRow("1", "Birou", "Tavan")});
        auto f = openForm("Tavan");
        f->SpeedButton23Click();
        QCOMPARE(storedElements().size(), 1);
        QVERIFY(script.lastText().startsWith("Elementul de pe ecran nu este salvat"));
    }

    void navigationShowsRows()
    {
        writeElements({elementRow("1", "Birou", "Tavan", "1"), elementRow("1", "Birou", "Pardoseala", "2"),
                       elementRow("2", "Hol", "Luminator", "3")});
        auto f = openForm("");
        QCOMPARE(f->Edit15->text(), QString("1")); // the first row at opening
        f->SpeedButton19Click();
        QCOMPARE(f->Edit15->text(), QString("2"));
        f->SpeedButton20Click();
        QCOMPARE(f->Edit17->text(), QString("Hol"));
        QVERIFY(!f->SpeedButton19->isEnabled());
        f->SpeedButton18Click();
        QCOMPARE(f->Label22->text(), QString("Pardoseala"));
        f->SpeedButton8Click();
        QCOMPARE(f->Label22->text(), QString("Tavan"));
        QVERIFY(!f->SpeedButton18->isEnabled());
        QCOMPARE(roomHandover().currentElementKind, QString("Tavan"));
    }

    // The client's project is deleted in the register while a room form still holds its
    // elements, and a new client of the same name is made: a room form opened on it shows
    // the new client's element and stores the next one there; the form left over from the
    // deleted project stores nothing into the new one, saying the folder is gone.
    // (Its first part, the new client's rows, holds also where forms read their tables
    // afresh; the left-over form is what a table re-bound to the new folder would break.)
    void projectMadeAgainForANewClient()
    {
        const QString project = projectFolder();
        writeBuilding(kBuildingAtMinus15);
        writeElements({elementRow("1", "Birou", "Tavan", "1"), elementRow("2", "Hol", "Luminator", "3")});
        QCOMPARE(openForm("")->Label22->text(), QString("Tavan"));
        auto left = openForm("Stalp");
        zp::core::ctx().projectFolder.clear(); // another client chosen
        const zp::core::DeletionResult deleted =
            zp::core::deleteProjectFolder(QFileInfo(project).absolutePath(), project);
        QVERIFY(deleted.removed);
        QVERIFY(QDir().mkpath(project)); // the new client "Pop Ion"
        zp::core::ctx().projectFolder = project;
        writeBuilding(kBuildingAtMinus15);
        writeElements({elementRow("1", "Birou", "Pardoseala", "5")});

        auto f = openForm("Stalp");
        typeColumn(*f, "Birou", "4");
        f->SpeedButton24->click();
        QCOMPARE(storedElements().size(), 2);

        DialogScript script;
        typeColumn(*left, "Hol", "3");
        type(left->Edit14, "35");
        left->SpeedButton24->click();
        QVERIFY2(script.lastText().contains(QStringLiteral("nu mai este cel din care a fost citita tabela")),
                 qPrintable(script.lastText()));
        const QList<QStringList> stored = storedElements();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.value(0).value(element::Denumire), QString("Pardoseala"));
        QCOMPARE(stored.value(1).value(element::NumeIncape), QString("Birou"));
    }

    // Answering No twice for an interior wall stores the kind as it is and no borrowed type.
    void differentInteriorWall()
    {
        DialogScript script;
        writeElements({elementRow("1", "Birou", "Perete interior", "10", "Caramida")});
        script.answer(Answer::No).answer(Answer::No);
        auto f = openForm("Perete Interior");
        QCOMPARE(f->Label22->text(), QString("Perete interior"));
        QCOMPARE(f->Label42->text(), QString());
        QCOMPARE(f->Edit12->text(), QString("1"));
        QVERIFY(!f->ComboBox2->isEnabled());
    }

    void identicalWallTakesOverRoAndType()
    {
        DialogScript script;
        QStringList earlier = elementRow("1", "Birou", "Perete exterior", "10", "BCA 30");
        earlier[element::RezistO] = "2,4";
        earlier[element::Masivit] = "0,95";
        writeElements({earlier});
        script.answer(Answer::Yes);
        auto f = openForm("Perete Exterior");
        QCOMPARE(f->Edit11->text(), QString("2,4"));
        QCOMPARE(f->Edit12->text(), QString("0,95"));
        QCOMPARE(f->Label42->text(), QString("BCA 30"));
        QCOMPARE(script.texts().size(), 1);
    }

    // The library list: OK takes Ro, m and the type, keeps Ti and the stored kind.
    // The library list's titles show whole: "Numar de straturi", "Masivitatea".
    void libraryListTitlesShowWhole()
    {
        DialogScript script;
        const auto lib = TableFile::create(projectFolder(), "pereti.db",
                                           zp::table::alphaFields({{"Denumirea", 60}, {"Numar de straturi", 20},
                                                                   {"Rezistenta", 20}, {"Masivitatea", 20},
                                                                   {"Rprim", 20}}));
        lib->appendRow({"Zidarie 37,5", "2", "1,85", "0,95", "1,7"});
        lib->save();
        script.answer(Answer::Yes);
        auto f = openForm("Perete Exterior");
        QVERIFY(!f->Panel6->isHidden());
        QHeaderView *header = f->DBGrid1->horizontalHeader();
        for (int c = 0; c < f->DBGrid1->columnCount(); ++c) {
            const QString title = f->DBGrid1->horizontalHeaderItem(c)->text();
            QVERIFY2(f->DBGrid1->columnWidth(c) >= header->sectionSizeHint(c), qPrintable(title));
            QVERIFY2(f->DBGrid1->columnWidth(c) >= header->fontMetrics().horizontalAdvance(title) + 12, qPrintable(title));
        }
    }

    void libraryPickKeepsTiAndKind()
    {
        DialogScript script;
        const auto lib = TableFile::create(projectFolder(), "pereti.db",
                                           zp::table::alphaFields({{"Denumirea", 30}, {"Grosimea", 10},
                                                                   {"Rezistenta", 10}, {"Masivitatea", 10}}));
        lib->appendRow({"Zidarie 37,5", "0,375", "1,85", "0,95"});
        lib->save();
        roomHandover().lastInteriorTemperature = "22";
        script.answer(Answer::Yes);
        auto f = openForm("Perete Exterior");
        QVERIFY(!f->Panel6->isHidden());
        QCOMPARE(f->DBGrid1->rowCount(), 1);
        f->BitBtn2Click();
        QVERIFY(f->Panel6->isHidden());
        QCOMPARE(f->Edit11->text(), QString("1,85"));
        QCOMPARE(f->Edit12->text(), QString("0,95"));
        QCOMPARE(f->Label42->text(), QString("Zidarie 37,5"));
        QCOMPARE(f->Label22->text(), QString("Perete exterior"));
        QCOMPARE(f->Edit13->text(), QString("22"));
    }

    // Results come only from the helper the form opened, and only once.
    void pickTakenOverOnceFromTheHelperThatClosed()
    {
        int opened = 0;
        zp::core::registerOpener("mfpereteexterior", [&](const zp::core::OpenRequest &) { ++opened; });
        DialogScript script;
        auto f = openForm("Stalp");
        type(f->Edit11, "3");
        // A result nobody asked for changes nothing.
        ElementPick stale;
        stale.resistance_m2K_W = 9;
        QVERIFY(!deliverPick(PickKind::LayerCalculator, stale));
        QCOMPARE(f->Edit11->text(), QString("3"));

        f->Edit11Click();
        QCOMPARE(opened, 1);
        ElementPick pick;
        pick.resistance_m2K_W = 2.5;
        pick.inertiaD = 4.2;
        QVERIFY(deliverPick(PickKind::LayerCalculator, pick));
        QCOMPARE(f->Edit11->text(), QString("2,5"));
        QCOMPARE(roomHandover().pendingElementInertia, 4.2);
        QVERIFY(!deliverPick(PickKind::LayerCalculator, stale));

        // Back on the form: no question again, the typed Ro stays.
        type(f->Edit11, "2,7");
        const int questions = script.texts().size();
        f->FormActivate();
        QCOMPARE(script.texts().size(), questions);
        QCOMPARE(f->Edit11->text(), QString("2,7"));
        zp::core::unregisterOpener("mfpereteexterior");
    }

    void masivityFormProposalTakenIntoElement_data()
    {
        QTest::addColumn<double>("inertia");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("proposal");
        QTest::addColumn<QString>("m");
        QTest::newRow("3,5") << 3.5 << "3,5" << "1,05" << "1,05";
        QTest::newRow("no inertia") << 0.0 << "0" << "1,2" << "1,2";
        QTest::newRow("7,5 heaviest") << 7.5 << "7,5" << "0,90" << "0,9";
    }
    void masivityFormProposalTakenIntoElement()
    {
        QFETCH(double, inertia);
        auto f = openForm("Stalp");
        mfindicererovi()->propose(1.0); // an earlier use proposed "1,2"
        roomHandover().pendingElementInertia = inertia;
        f->Edit12Click();
        Tmfindicererovi *m = mfindicererovi();
        QTEST(m->Label37->text(), "label");
        QTEST(m->ComboBox1->currentText(), "proposal");
        m->SpeedButton1->click();
        QTEST(f->Edit12->text(), "m");
    }

    void masivityFormRefusesText()
    {
        DialogScript script;
        auto f = openForm("Stalp");
        type(f->Edit12, "1");
        f->Edit12Click();
        Tmfindicererovi *m = mfindicererovi();
        m->ComboBox1->setCurrentText("greu");
        m->SpeedButton1->click();
        QCOMPARE(script.lastText(), QString("'greu' is not a valid floating point value"));
        QVERIFY(m->isVisible());
        QCOMPARE(f->Edit12->text(), QString("1"));
        QCOMPARE(roomHandover().masivityCoefficient, 1.0);
        m->close();
    }

    void buildingDataReadWhenTheFormOpens()
    {
        writeBuilding({"II", "-18", "3", "In interiorul localitatii", "13,39", "4", "Brasov", ""});
        auto f = openForm("Nr incaperi");
        QCOMPARE(f->Edit4->text(), QString("-18"));
        QCOMPARE(f->Edit21->text(), QString("Brasov"));
        QCOMPARE(f->ComboBox1->currentText(), QString("In interiorul localitatii"));
        QCOMPARE(roomHandover().buildingWindValue, 13.39);
        QCOMPARE(roomHandover().declaredRoomCount, 4);
        QCOMPARE(roomHandover().outdoorTemperatureText, QString("-18"));
    }

    void pendingZonePickShownOnce()
    {
        writeBuilding({"II", "-18", "3", "In interiorul localitatii", "13,39", "4", "Brasov", ""});
        zonePicks().climateLocality = "Sibiu";
        zonePicks().climateDesignTemperature = "-21";
        zonePicks().climateZone = "IV";
        zp::core::ctx().zonePickerKind = "clima";
        {
            auto f = openForm("Nr incaperi");
            QCOMPARE(f->Edit21->text(), QString("Sibiu"));
            QCOMPARE(f->Edit4->text(), QString("-21"));
            QCOMPARE(f->Edit3->text(), QString("IV"));
        }
        auto f = openForm("Nr incaperi");
        QCOMPARE(f->Edit21->text(), QString("Brasov"));
    }

    void buildingDataRefusesBadRoomCountBeforeWriting()
    {
        DialogScript script;
        auto f = openForm("Nr incaperi");
        type(f->Edit5, "doua");
        f->BitBtn1->click();
        QCOMPARE(script.lastText(), QString("Numarul de incaperi: 'doua' is not a valid integer value"));
        QCOMPARE(TableFile::open(projectFolder(), kBuildingTable)->rowCount(), 0);
    }

    void showingTheFormOpensItOnce()
    {
        writeBuilding(kBuildingAtMinus15);
        zp::core::ctx().roomElementKind = "Tavan";
        Tmfprincipal f;
        f.show();
        QTRY_COMPARE(f.Label22->text(), QString("Tavan"));
        type(f.Edit11, "2,2");
        f.FormActivate(); // a later activation is a return: nothing is reset
        QCOMPARE(f.Edit11->text(), QString("2,2"));
        f.close();
        QCOMPARE(roomHandover().currentElementKind, QString());
    }

    // Without a client nothing is read or written anywhere.
    void noClientNoTables()
    {
        DialogScript script;
        zp::core::ctx().projectFolder.clear();
        auto f = openForm("Perete Exterior");
        QCOMPARE(script.lastText(), QString("Alegeti un client din baza de date"));
        f->BitBtn1->click();
        QCOMPARE(script.texts(), QStringList(2, "Alegeti un client din baza de date"));
        QVERIFY(!QFileInfo::exists(kElementTable));
        QVERIFY(!QFileInfo::exists(kBuildingTable));
    }

    // A result reaches the one form that waits for it, once, and never a form that is gone.
    void pickHandOverRules()
    {
        int first = 0, second = 0;
        auto a = std::make_unique<QObject>();
        QObject b;
        awaitPick(PickKind::Door, a.get(), [&](const ElementPick &) { ++first; });
        awaitPick(PickKind::Door, &b, [&](const ElementPick &) { ++second; });
        QVERIFY(deliverPick(PickKind::Door, {}));
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);
        QVERIFY(!deliverPick(PickKind::Door, {}));

        awaitPick(PickKind::Skylight, a.get(), [&](const ElementPick &) { ++first; });
        a.reset();
        QVERIFY(!pickAwaited(PickKind::Skylight));
        QVERIFY(!deliverPick(PickKind::Skylight, {}));
        QCOMPARE(first, 0);

        awaitPick(PickKind::Window, &b, [&](const ElementPick &) { ++second; });
        cancelPick(PickKind::Window);
        QVERIFY(!deliverPick(PickKind::Window, {}));
        QCOMPARE(second, 1);
    }

    // A form on screen as it asks awaits nothing once it closes: a result handed as it
    // closes, or later when it is shown again, does not go into it.
    void aClosedFormAwaitsNoPick_data()
    {
        QTest::addColumn<bool>("shownAgain");
        QTest::newRow("closed") << false;
        QTest::newRow("closed and shown again") << true;
    }
    void aClosedFormAwaitsNoPick()
    {
        QFETCH(bool, shownAgain);
        zp::Form form;
        auto *box = new QLineEdit(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        int taken = 0;
        awaitPick(PickKind::Masivity, box, [&](const ElementPick &) { ++taken; });
        // A result handed as the form closes (by a helper closed with it) is not taken.
        struct HandedOnClose : QObject {
            bool handed = true;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Hide)
                    handed = deliverPick(PickKind::Masivity, {});
                return false;
            }
        } helper;
        form.installEventFilter(&helper);
        form.close();
        form.removeEventFilter(&helper);
        QVERIFY(!helper.handed);
        form.show();
        awaitPick(PickKind::Masivity, box, [&](const ElementPick &) { ++taken; });
        form.close();
        if (shownAgain) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
        }
        QVERIFY(!pickAwaited(PickKind::Masivity));
        QVERIFY(!deliverPick(PickKind::Masivity, {}));
        QCOMPARE(taken, 0);
    }

    void openerIsRegistered() { QVERIFY(zp::core::hasOpener("mfprincipal")); }

    // The main window's element entry opens a fresh modal form preset to its kind;
    // the saved element shows in the main window's room box and room list.
    void mainWindowEntryOpensAPresetForm_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("menu entry") << "PereteExterior1";
        QTest::newRow("quick-access button") << "SpeedButton11";
    }
    void mainWindowEntryOpensAPresetForm()
    {
        QFETCH(QString, entry);
        zp::core::registerMainWindowForms();
        auto md = std::make_unique<Tmfdesign>();
        zp::core::createProjectTables(projectFolder());
        writeBuilding({"1", "-20", "1", "In afara localitatii", "1", "5", "", ""});
        md->setClient("Pop Ion");
        zp::core::ctx().projectSelected = 1;
        md->FormActivate();

        DialogScript script;
        script.answer(Answer::No); // not from the wall library
        QString kind;
        bool boxesHidden = false;
        QTimer::singleShot(0, [&] {
            auto *f = qobject_cast<Tmfprincipal *>(QApplication::activeModalWidget());
            if (!f)
                return closeModal();
            f->FormActivate(); // (a second run changes nothing)
            kind = f->Label22->text();
            boxesHidden = f->GroupBox4->isHidden() && f->GroupBox6->isHidden();
            typeExteriorWall(f, "Birou");
            f->SpeedButton24->click();
            closeModal(); // only if the save did not close it
        });
        QVERIFY(md->runEntry(entry));
        QCOMPARE(kind, QString("Perete exterior"));
        QVERIFY(boxesHidden);
        QCOMPARE(storedElements().size(), 1);
        QCOMPARE(storedElements().value(0).value(element::Qt), QString("230"));
        QCOMPARE(md->Edit2->text(), QString("Birou"));
        QCOMPARE(md->Label9->text(), QString("Perete Exterior"));
        QCOMPARE(md->StringGrid3->cell(0, 0), QString("Numele Incaperii"));
        QCOMPARE(md->StringGrid3->cell(0, 1), QString("Birou"));
        md->FormActivate(); // back on the main window
        QCOMPARE(md->StringGrid4->cell(0, 0), QString("Perete exterior"));
        QCOMPARE(mfprincipal(), nullptr); // the form was freed when it closed
    }

    // The form opens on the main window's current room.
    void opensOnTheCurrentRoom_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("number");
        QTest::newRow("room with elements") << "Hol" << "2";
        QTest::newRow("room without elements yet") << "Baie" << "4";
    }
    void opensOnTheCurrentRoom()
    {
        QFETCH(QString, room);
        zp::core::registerMainWindowForms();
        auto md = std::make_unique<Tmfdesign>();
        writeElements({elementRow("1", "Birou", "Tavan"), elementRow("2", "Hol", "Tavan"), elementRow("3", "Baie 2", "Tavan")});
        md->Edit2->setText(room);
        auto f = openForm("");
        QCOMPARE(f->Edit17->text(), room);
        QTEST(f->Edit16->text(), "number");
        QCOMPARE(roomHandover().roomFormOnCurrentRoom, 1);
        QCOMPARE(f->loadedRow(), -1);
    }

    void buildingDataEntryHidesTheCalculation()
    {
        zp::core::registerMainWindowForms();
        auto md = std::make_unique<Tmfdesign>();
        zp::core::createProjectTables(projectFolder());
        md->setClient("Pop Ion");
        md->FormActivate();
        bool hidden = false;
        QTimer::singleShot(0, [&] {
            auto *f = qobject_cast<Tmfprincipal *>(QApplication::activeModalWidget());
            if (!f)
                return closeModal();
            f->FormActivate();
            hidden = f->GroupBox5->isHidden() && f->GroupBox6->isHidden() && !f->GroupBox4->isHidden();
            type(f->Edit4, "-18");
            f->BitBtn1->click();
            closeModal();
        });
        QVERIFY(md->runEntry("Dategeneraledeinitializare1"));
        QVERIFY(hidden);
        QCOMPARE(TableFile::open(projectFolder(), kBuildingTable)->value(0, building::TempExt), QString("-18"));
    }

    // A project started in the register has its building-data table, still without its
    // row: the room form keeps its calculation groups disabled, as it does without the
    // table, and nothing is computed or stored against building data nobody entered. Once
    // "Date generale de initializare" is saved, the next element is entered and computed
    // with them.
    void noElementsBeforeTheBuildingDataAreSaved()
    {
        zp::core::registerMainWindowForms();
        auto md = std::make_unique<Tmfdesign>();
        zp::core::createProjectTables(projectFolder());
        QCOMPARE(TableFile::open(projectFolder(), kBuildingTable)->rowCount(), 0);
        md->setClient("Pop Ion");
        zp::core::ctx().projectSelected = 1;
        md->FormActivate();

        // Perete Exterior: the wall typed and "Salveaza inregistrarea" clicked.
        // `enabled`: either calculation group (the elements group stays disabled and hidden
        // in an element entry whatever the building data).
        const auto enterWall = [&md](bool &enabled, QString &qt) {
            DialogScript script;
            script.answer(Answer::No); // not from the wall library
            QTimer::singleShot(0, [&] {
                auto *f = qobject_cast<Tmfprincipal *>(QApplication::activeModalWidget());
                if (!f || !QTest::qWaitFor([f] { return !f->Label22->text().isEmpty(); }))
                    return closeModal();
                enabled = f->GroupBox5->isEnabled() || f->GroupBox6->isEnabled();
                typeExteriorWall(f, "Birou");
                qt = f->Edit15->text();
                designerinput::clickAt(f->SpeedButton24);
                closeModal(); // only if the save did not close it
            });
            return md->runEntry(QStringLiteral("PereteExterior1"));
        };
        bool enabled = true;
        QString qt;
        QVERIFY(enterWall(enabled, qt));
        QCOMPARE(storedElements(), QList<QStringList>{});
        QVERIFY(!enabled);

        // The building data saved, Te -20 °C.
        QTimer::singleShot(0, [&] {
            auto *f = qobject_cast<Tmfprincipal *>(QApplication::activeModalWidget());
            if (!f)
                return closeModal();
            f->FormActivate();
            type(f->Edit4, "-20");
            designerinput::clickAt(f->BitBtn1);
            closeModal();
        });
        QVERIFY(md->runEntry("Dategeneraledeinitializare1"));
        QCOMPARE(TableFile::open(projectFolder(), kBuildingTable)->value(0, building::TempExt), QString("-20"));

        QVERIFY(enterWall(enabled, qt));
        QVERIFY(enabled);
        QCOMPARE(qt, QString("230"));
        QCOMPARE(storedElements().size(), 1);
        QCOMPARE(storedElements().value(0).value(element::VariatT), QString("40"));
        QCOMPARE(storedElements().value(0).value(element::Qt), QString("230"));
    }

    // The main window's lists refilled, for another client or by an element saved, ask
    // nothing and choose nothing: a client with the rooms Baie and Living, Living and one
    // of its elements chosen; another client with only Hol chosen in the register, with
    // floor mode off and on; then an element of Hol saved through the room form.
    void refilledListsAskNothing_data()
    {
        QTest::addColumn<bool>("floorMode");
        QTest::newRow("floor mode off") << false;
        QTest::newRow("floor mode on") << true;
    }
    void refilledListsAskNothing()
    {
        QFETCH(bool, floorMode);
        const QString gama = twoClientsInTheRegister();
        zp::core::registerMainWindowForms();
        auto md = std::make_unique<Tmfdesign>();
        md->show();
        QVERIFY(QTest::qWaitForWindowExposed(md.get()));
        DialogScript script;
        const auto roomQuestions = [&script] {
            return script.texts().filter(QRegularExpression(QStringLiteral("^Ati selectionat camera")));
        };
        const QStringList living{QStringLiteral("Ati selectionat camera Living! De acord?")};
        QVERIFY(chooseInRegister(md.get(), QStringLiteral("Alfa"), script));
        QCOMPARE(column(md->StringGrid3, 0), (QStringList{"Numele Incaperii", "Baie", "Living"}));
        script.answer(Answer::Ok);
        clickRow(md->StringGrid3, 2);
        QCOMPARE(roomQuestions(), living);
        QCOMPARE(md->Label8->text(), QString("Living"));
        QCOMPARE(column(md->StringGrid4, 0), (QStringList{"Perete exterior", "Fereastra exterioara", "Usa interioara"}));
        clickRow(md->StringGrid4, 2);
        QCOMPARE(zp::core::ctx().pendingObjectName, QString("Usa interioara"));
        if (floorMode)
            QVERIFY(md->runEntry(QStringLiteral("PardoseliRevurov1")));

        QVERIFY(chooseInRegister(md.get(), QStringLiteral("Gama"), script));
        QCOMPARE(roomQuestions(), living);
        // Another project: no room of the previous client is current, no element waits.
        QCOMPARE(md->Edit2->text(), QString("Camera"));
        QCOMPARE(md->Label8->text(), QString("-"));
        QCOMPARE(zp::core::ctx().pendingObjectName, QString(" "));
        QVERIFY(!column(md->StringGrid4, 1).contains(QString("100")));

        // An element of Hol saved in the new project lists its rooms again.
        script.answer(Answer::No); // not from the wall library
        QTimer::singleShot(0, [&] {
            auto *f = qobject_cast<Tmfprincipal *>(QApplication::activeModalWidget());
            // Active, the form takes up its entry's element.
            if (!f || !QTest::qWaitFor([f] { return !f->Label22->text().isEmpty(); }))
                return closeModal();
            typeExteriorWall(f, "Hol");
            designerinput::clickAt(f->SpeedButton24);
            closeModal(); // only if the save did not close it
        });
        QVERIFY(md->runEntry(QStringLiteral("PereteExterior1")));
        QCOMPARE(TableFile::open(gama, kElementTable)->rowCount(), 2);
        QCOMPARE(roomQuestions(), living);
        QCOMPARE(md->Edit2->text(), QString("Hol"));
        QCOMPARE(column(md->StringGrid3, 0), (QStringList{"Numele Incaperii", "Hol"}));

        // The designer's own choice of a room asks as before.
        script.answer(Answer::No);
        clickRow(md->StringGrid3, 1);
        QCOMPARE(roomQuestions(), living + QStringList{"Ati selectionat camera Hol! De acord?"});
        QCOMPARE(md->Edit2->text(), QString("Hol"));
        QCOMPARE(zp::core::ctx().floorHeatingMode, floorMode ? 1 : 0);
    }

    // A room confirmed and an element chosen in the main window, then a client chosen in
    // the register: another client starts with no room and no element, and "Perete
    // Exterior" opens the room form on a room of that client; the same client chosen
    // again keeps its room.
    void roomFormAfterAClientChange_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("roomBox");   // the main window's Edit2 after the choice
        QTest::addColumn<QString>("confirmed"); // its Label8
        QTest::addColumn<QString>("object");    // pendingObjectName
        QTest::addColumn<QString>("formRoom");  // the room form's Edit17
        QTest::addColumn<QString>("number");    // its Edit16
        QTest::newRow("another client") << "Gama" << "Camera" << "-" << " " << "Hol" << "1";
        QTest::newRow("same client again") << "Alfa" << "Living" << "Living" << "Usa interioara" << "Living" << "2";
    }
    void roomFormAfterAClientChange()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, roomBox);
        QFETCH(QString, confirmed);
        QFETCH(QString, object);
        QFETCH(QString, formRoom);
        QFETCH(QString, number);
        twoClientsInTheRegister();
        zp::core::registerMainWindowForms();
        auto md = std::make_unique<Tmfdesign>();
        md->show();
        QVERIFY(QTest::qWaitForWindowExposed(md.get()));
        DialogScript script;
        QVERIFY(chooseInRegister(md.get(), QStringLiteral("Alfa"), script));
        script.answer(Answer::Ok);
        clickRow(md->StringGrid3, 2);
        QCOMPARE(md->Label8->text(), QString("Living"));
        clickRow(md->StringGrid4, 2);
        QCOMPARE(zp::core::ctx().objectRowPending, 0);
        zp::core::ctx().objectRowPending = 1; // as the plan editor's list leaves it waiting

        QVERIFY(chooseInRegister(md.get(), chosen, script));
        QCOMPARE(md->Edit2->text(), roomBox);
        QCOMPARE(md->Label8->text(), confirmed);
        QCOMPARE(zp::core::ctx().pendingObjectName, object);
        QCOMPARE(zp::core::ctx().objectRowPending, chosen == QLatin1String("Alfa") ? 1 : 0);

        script.answer(Answer::No); // not from the wall library
        QString shownRoom, shownNumber;
        QTimer::singleShot(0, [&] {
            auto *f = qobject_cast<Tmfprincipal *>(QApplication::activeModalWidget());
            if (!f || !QTest::qWaitFor([f] { return !f->Label22->text().isEmpty(); }))
                return closeModal();
            shownRoom = f->Edit17->text();
            shownNumber = f->Edit16->text();
            closeModal();
        });
        QVERIFY(md->runEntry(QStringLiteral("PereteExterior1")));
        QCOMPARE(shownRoom, formRoom);
        QCOMPARE(shownNumber, number);
    }
};

QTEST_MAIN(TestRoomForm)
#include "tst_mfprincipal.moc"
