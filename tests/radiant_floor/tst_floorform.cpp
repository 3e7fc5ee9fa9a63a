// The floor-heating form driven headless by its controls' names on a small project: zoning
// or loading a room, the design of its zones, the nomogram, the zone file, the report and
// the hand-over to the main window's element list.
#include "floortest.h"
#include "core/openers.h"

#include "core/context.h"
#include "core/coretables.h"
#include "core/menuwiring.h"
#include "core/mfdesign.h"
#include "core/mfinitializare.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/report/render.h"
#include "radiant_floor/floorzones.h"
#include "radiant_floor/mfcalculpardoseli.h"
#include "radiant_floor/nomogram.h"
#include "radiant_floor/openers.h"
#include "radiant_floor/raporttabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include "tests/designerinput.h"
#include "tests/pdfpages.h"

#include <QTest>

using namespace zp::radiant;
using zp::DialogScript;
using zp::core::ctx;

namespace {

const QString kOffice = QStringLiteral("Birouri si camere de locuit");

QStringList column(zp::StringGrid *g, int col)
{
    QStringList out;
    for (int r = 0; r < g->rowCountTotal(); ++r)
        out << g->cell(col, r);
    return out;
}

} // namespace

class TestFloorForm : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    Tmfdesign *main = nullptr;
    Tmfcalculpardoseli *f = nullptr;
    QString project;

    void openRoom(const QString &room)
    {
        main->Edit2->setText(room);
        f->FormActivate();
    }
    QStringList row(int r) const
    {
        QStringList out;
        for (int c = 0; c < ZoneColumnCount; ++c)
            out << f->StringGrid5->cell(c, r);
        return out;
    }
    void choose(QComboBox *box, const QString &text)
    {
        const int i = box->findText(text);
        QVERIFY2(i >= 0, qPrintable(text));
        box->setCurrentIndex(i);
    }
    // Room type, pipe and covering, in the designer's order.
    void prepare(const QString &pipe, const QString &covering)
    {
        choose(f->ComboBox3, kOffice);
        choose(f->ComboBox2, pipe);
        choose(f->ComboBox1, covering);
    }
    // The designer picks a room in the main window's room list (a click on its line, once the
    // main window is active) and agrees: the form comes up for that room.
    void pickRoom(DialogScript &script, int listRow)
    {
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        script.answer(zp::Answer::Ok);
        zp::StringGrid *rooms = main->StringGrid3;
        designerinput::clickAt(rooms->viewport(), rooms->visualRect(rooms->model()->index(listRow, 0)).center());
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    // The designer goes to the main window and comes back to the form.
    void awayAndBack()
    {
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    // The designer types `text` over a cell of the zone grid: a click on the cell, the keys,
    // Enter.
    void typeIntoZoneCell(int col, int zoneRow, const QString &text)
    {
        zp::StringGrid *g = f->StringGrid5;
        designerinput::clickAt(g->viewport(), g->visualRect(g->model()->index(zoneRow, col)).center());
        QVERIFY(designerinput::type(text));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        QCOMPARE(g->cell(col, zoneRow), text);
    }
    // The designer clicks a box of the form and types `text` there.
    void typeInto(QLineEdit *box, const QString &text)
    {
        designerinput::clickAt(box);
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(designerinput::typeOver(text));
        QCOMPARE(box->text(), text);
    }
    // The form holds no room: the zone grid below its titles and the room's boxes are empty.
    void holdsNoRoom()
    {
        for (int r = 1; r < f->StringGrid5->rowCountTotal(); ++r)
            QCOMPARE(row(r), QStringList(ZoneColumnCount));
        for (QLineEdit *box : {static_cast<QLineEdit *>(f->Edit1), static_cast<QLineEdit *>(f->Edit2), f->Edit3})
            QCOMPARE(box->text(), QString());
    }
    // "Fisier" → "Proiecte" from the main window, then the client found by its family name
    // and chosen, or made with "+"; a saved project found in its folder is continued.
    // `zones`: the answer to the question about unsaved zones, when one is asked; `closes`:
    // the choice goes on and the register closes.
    void chooseClient(DialogScript &script, const QString &surname, const QString &firstName, bool make,
                      std::optional<zp::Answer> zones = {}, bool closes = true)
    {
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QVERIFY(main->runEntry(QStringLiteral("Proiecte1")));
        Tmfinitializare *r = mfinitializare();
        QVERIFY(QTest::qWaitForWindowActive(r));
        if (make) {
            script.answer(zp::Answer::Yes);
            designerinput::clickAt(r->SpeedButton6);
            typeInto(r->DBEdit1, surname);
            typeInto(r->DBEdit2, firstName);
            designerinput::clickAt(r->DBComboBox5);
            QVERIFY(designerinput::type(QStringLiteral("Amanuntit")));
            QCOMPARE(r->DBComboBox5->currentText(), QStringLiteral("Amanuntit"));
        } else {
            script.text(surname);
            designerinput::clickAt(r->SpeedButton7);
            QCOMPARE(r->DBEdit1->text(), surname);
        }
        script.answer(zp::Answer::Ok); // "Deja exista un proiect salvat pentru ..."
        if (zones)
            script.answer(*zones);
        designerinput::clickAt(r->SpeedButton1);
        QCOMPARE(r->isVisible(), !closes);
    }
    // Selects a zone, picks a candidate temperature and clicks a spacing label.
    void designZone(int zoneRow, int candidateCol, QLabel *spacing)
    {
        f->StringGrid5->setCurrentCell(0, zoneRow);
        f->StringGrid6->setCurrentCell(candidateCol, 0);
        QTest::mouseClick(spacing, Qt::LeftButton);
    }

    // The program's register made afresh with these clients (family name, first name), each
    // with a detailed project.
    void writeRegister(const QString &program, const QList<QStringList> &clients)
    {
        if (zp::table::TableFile::exists(program, QStringLiteral("proiecte.dbf")))
            QVERIFY(QFile::remove(zp::table::TableFile::open(program, QStringLiteral("proiecte.dbf"))->path()));
        auto reg = zp::core::openRegister(program);
        for (const QStringList &r : clients) {
            const int row = reg->appendRow();
            reg->setValue(row, zp::core::reg::Numele, r[0]);
            reg->setValue(row, zp::core::reg::Prenumele, r[1]);
            reg->setValue(row, zp::core::reg::Tipul, QStringLiteral("Amanuntit"));
        }
        reg->save();
    }
    // The form on screen and active, its room type and pipe chosen and a covering, as the
    // designer sets them; then the first zone picked with a floor temperature of the table.
    void readyToDesign()
    {
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        prepare(QStringLiteral("17x2"), QStringLiteral("Parchet"));
        f->StringGrid5->setCurrentCell(0, 1);
        f->StringGrid6->setCurrentCell(3, 1); // "Contur" 24,3
        QCOMPARE(row(1)[ZcFloorTemp], QStringLiteral("24,3"));
    }

private slots:
    void initTestCase() { zp::radiant::registerForms(); }
    void init()
    {
        zp::core::resetContext();
        dir_.reset(new QTemporaryDir);
        zp::core::registerMainWindowForms();
        main = new Tmfdesign;
        project = dir_->path() + QStringLiteral("/Popescu Ion");
        QDir().mkpath(project);
        ctx().projectFolder = project;
        ctx().clientFolder = project;
        ctx().projectSelected = 1;
        ctx().floorHeatingMode = 1;
        main->setClient(QStringLiteral("Popescu Ion"));
        floortest::writeExample(project, QStringLiteral("Birou"));
        f = mfcalculpardoseli();
    }
    void cleanup()
    {
        zp::FormRegistry::destroyAll();
        delete main;
        main = nullptr;
        f = nullptr;
    }

    void roomPickedInTheMainWindowOpensTheForm()
    {
        main->FormActivate();
        main->StringGrid3->setRowCountTotal(2);
        main->StringGrid3->setCell(0, 1, QStringLiteral("Birou"));
        DialogScript script;
        script.answer(zp::Answer::Ok);
        emit main->StringGrid3->selectCell(0, 1);
        QVERIFY(f->isVisible());
        f->FormActivate();
        QCOMPARE(column(f->StringGrid5, 0).mid(0, 5),
                 (QStringList{"Zona", "Zona 1", "Zona 2", "Central", ""}));
        QCOMPARE(f->windowTitle(), QStringLiteral("Zantrel Proiectarea Pardoselilor"));
        QCOMPARE(column(main->StringGrid4, 0),
                 (QStringList{"Perete exterior", "Fereastra exterioara", "Perete exterior", "Zona 1", "Zona 2",
                              "Central"}));
        f->close();
    }

    // Zones changed and not saved are asked about before the program ends, as the drawing
    // is: No keeps the program running with the zones; after "Salveaza" nothing is asked.
    void endAsksForUnsavedZones()
    {
        DialogScript script;
        openRoom(QStringLiteral("Birou"));
        QCOMPARE(f->unsavedZonesQuestion(), QString()); // as zoned: nothing of the designer's yet
        QCOMPARE(zp::core::unsavedWorkQuestions(), QStringList());
        f->StringGrid5->setCell(2, 1, QStringLiteral("6")); // the designer lengthens Zona 1
        const QString question =
            QStringLiteral("Zonele pardoselii camerei Birou au modificari nesalvate. Doriti sa renuntati la ele?");
        QCOMPARE(zp::core::unsavedWorkQuestions(), QStringList{question});
        script.clear();
        script.answer(zp::Answer::No);
        QVERIFY(!main->close());
        QCOMPARE(script.texts(), QStringList{question});
        script.answer(zp::Answer::No);
        main->runEntry(QStringLiteral("Iesire1"));
        QCOMPARE(script.texts(), (QStringList{question, question}));
        QCOMPARE(f->StringGrid5->cell(2, 1), QStringLiteral("6"));
        // Saved, the zones are kept and the program ends without a question.
        f->BitBtn4->click();
        QCOMPARE(f->unsavedZonesQuestion(), QString());
        script.clear();
        QVERIFY(main->close());
        QCOMPARE(script.texts(), QStringList());
    }

    // The zone grid keeps its laid-down widths; each title shows whole as its tool tip.
    void zoneTitlesShowWholeAsToolTips()
    {
        f->FormActivate();
        QCOMPARE(f->StringGrid5->columnWidth(1), 86);
        for (int c = 0; c < f->StringGrid5->colCount(); ++c)
            QCOMPARE(f->StringGrid5->model()->index(0, c).data(Qt::ToolTipRole).toString(), zoneGridTitles()[c]);
    }

    void acceptanceOnBirou()
    {
        DialogScript script;
        openRoom(QStringLiteral("Birou"));
        QCOMPARE(row(1).mid(0, 6), (QStringList{"Zona 1", "1", "5", "5", "500,00", "100,00"}));
        QCOMPARE(row(2).mid(0, 6), (QStringList{"Zona 2", "1", "4", "4", "250,00", "62,50"}));
        QCOMPARE(row(3).mid(0, 6), (QStringList{"Central", "", "", "11", "750,00", "68,18"}));
        QCOMPARE(f->Edit1->text(), QStringLiteral("1500,00"));
        QCOMPARE(f->Edit2->text(), QStringLiteral("20,00"));
        QCOMPARE(f->Edit3->text(), QStringLiteral("20"));

        prepare(QStringLiteral("17x2"), QStringLiteral("Parchet"));
        QCOMPARE(column(f->StringGrid6, 0).size(), 2);
        QStringList candidates;
        for (int c = 0; c < 17; ++c)
            candidates << f->StringGrid6->cell(c, 0);
        QCOMPARE(candidates, (QStringList{"+20", "22,6", "23,5", "24,3", "25,2", "26,1", "27", "27,8", "", "", "", "",
                                          "", "", "", "", ""}));
        QCOMPARE(f->StringGrid6->cell(0, 1), QStringLiteral("Contur"));
        QCOMPARE(f->StringGrid6->cell(16, 1), QStringLiteral("35,6"));
        QVERIFY(f->Panel8->isVisibleTo(f));
        QVERIFY(f->Label64->isEnabled());
        QVERIFY(!f->Label68->isEnabled());

        designZone(1, 6, f->Label64);
        QCOMPARE(row(1).mid(6), (QStringList{"27", "41,8", "30", "4,86", "524,3", "16,4", "27,49", "160 mm"}));
        QCOMPARE(f->Edit4->text(), QStringLiteral("41,8"));
        designZone(2, 4, f->Label63);
        QCOMPARE(row(2).mid(6), (QStringList{"25,2", "40,1", "16", "3,12", "262,48", "19,8", "11,40", "250 mm"}));
        designZone(3, 3, f->Label64);
        QCOMPARE(row(3).mid(6),
                 (QStringList{"24,3", "35,4", "66", "2,889", "781,759", "29,2", "23,02", "160 mm"}));
        QCOMPARE(f->Edit5->text(), QStringLiteral("1568,539"));
        QVERIFY(script.texts().isEmpty());

        // Carpet of 10 mm at 330 mm gives tm 60,0: refused, the row stays as it was.
        choose(f->ComboBox1, QStringLiteral("Mocheta de 10 mm"));
        const QStringList before = row(1);
        f->StringGrid5->setCurrentCell(0, 1);
        QTest::mouseClick(f->Label62, Qt::LeftButton);
        QCOMPARE(script.texts(), QStringList{kNoTemperatureDrop});
        QCOMPARE(row(1), before);

        f->BitBtn4->click();
        const QString file = project + QStringLiteral("/Biroupdr.dbf");
        QVERIFY(QFileInfo::exists(file));
        const QStringList records = floortest::readWithXBase(file).split('\n', Qt::SkipEmptyParts).mid(1);
        QCOMPARE(records.size(), 4);
        QCOMPARE(records[0].split('|').mid(0, 2), (QStringList{"Zona", "Grosime (m)"}));
        QCOMPARE(records[3], row(3).join('|'));

        f->close();
        QCOMPARE(column(main->StringGrid4, 0),
                 (QStringList{"Perete exterior", "Fereastra exterioara", "Perete exterior", "Zona 1", "Zona 2",
                              "Central"}));
        QCOMPARE(column(main->StringGrid4, 1).mid(3), (QStringList{"160 mm", "250 mm", "160 mm"}));
        // The plan editor's loop sketch takes the spacing without " mm".
        emit main->StringGrid4->selectCell(0, 4);
        QCOMPARE(ctx().zonePitchText, QStringLiteral("250 "));
    }

    void hoveringOnlyColours()
    {
        DialogScript script;
        openRoom(QStringLiteral("Birou"));
        prepare(QStringLiteral("17x2"), QStringLiteral("Parchet"));
        f->StringGrid5->setCurrentCell(0, 1);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(f->Label64, &enter);
        QVERIFY(f->Label64->styleSheet().contains(QStringLiteral("lime")));
        QVERIFY(row(1)[ZcSpacing].isEmpty());
        QVERIFY(script.texts().isEmpty());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(f->Label64, &leave);
        QVERIFY(f->Label64->styleSheet().contains(QStringLiteral("yellow")));
        // A click without a floor temperature says so, once.
        QTest::mouseClick(f->Label64, Qt::LeftButton);
        QCOMPARE(script.texts(), QStringList{kNoFloorTemperature});
    }

    void warningsShownOncePerClick()
    {
        DialogScript script;
        // A room whose edge zone needs tm 49,1 (20x2, stone, 50 mm, q = 100, ti = 36,1).
        floortest::writeElements(project, {{"Sera", "Perete exterior", "Nord", "4", "2,5", "400", "36,1"}});
        floortest::writeTotals(project, {{"Sera", "40", "1000"}});
        openRoom(QStringLiteral("Sera"));
        prepare(QStringLiteral("20x2"), QStringLiteral("Gresie, Piatra, Marmura"));
        f->StringGrid5->setCurrentCell(0, 1);
        f->StringGrid5->setCell(ZcFloorTemp, 1, QStringLiteral("27"));
        QTest::mouseClick(f->Label68, Qt::LeftButton);
        QCOMPARE(f->Edit4->text(), QStringLiteral("49,1"));
        QCOMPARE(script.texts(), QStringList{kHotFloorWarning});
        script.clear();
        QTest::mouseClick(f->Label68, Qt::LeftButton);
        QCOMPARE(script.texts(), QStringList{kHotFloorWarning});
        script.clear();
        f->Edit3->setText(QStringLiteral("36"));
        QTest::mouseClick(f->Label68, Qt::LeftButton);
        QCOMPARE(f->Edit4->text(), QStringLiteral("49,0"));
        QVERIFY(script.texts().isEmpty());
    }

    void missingChoices()
    {
        DialogScript script;
        openRoom(QStringLiteral("Birou"));
        choose(f->ComboBox1, QStringLiteral("Parchet"));
        QCOMPARE(script.texts(), QStringList{"Alegeti un diametru de teava"});
        QCOMPARE(f->ComboBox1->currentIndex(), -1);
        QVERIFY(!f->Panel8->isVisibleTo(f));
        QCOMPARE(f->StringGrid6->cell(1, 0), QString());
        script.clear();
        choose(f->ComboBox2, QStringLiteral("17x2"));
        choose(f->ComboBox1, QStringLiteral("Parchet"));
        QCOMPARE(script.texts(), QStringList{"Trebuie sa alegeti tipul incaperii"});
        QVERIFY(!f->Panel8->isVisibleTo(f));
    }

    void activationKeepsEditsAndLoadsZoneFiles()
    {
        DialogScript script;
        openRoom(QStringLiteral("Birou"));
        f->StringGrid5->setCell(ZcLength, 1, QStringLiteral("6"));
        f->BitBtn3->click();
        QCOMPARE(row(1)[ZcArea], QStringLiteral("6"));
        QCOMPARE(row(3)[ZcArea], QStringLiteral("10"));
        // Back from another window: the edits stay.
        f->FormActivate();
        QCOMPARE(row(1)[ZcLength], QStringLiteral("6"));
        f->BitBtn4->click();

        // Another room, then back: the saved zones are loaded, the main list is not touched.
        floortest::writeElements(project, {{"Hol", "Perete exterior", "Est", "3", "2,5", "150"}});
        floortest::writeTotals(project, {{"Hol", "25", "600"}});
        openRoom(QStringLiteral("Hol"));
        QCOMPARE(column(f->StringGrid5, 0).mid(0, 4), (QStringList{"Zona", "Zona 1", "Central", ""}));
        QCOMPARE(f->currentZoneRow(), 1);
        main->StringGrid4->setRowCountTotal(1);
        main->StringGrid4->setCell(0, 0, QStringLiteral("neatins"));
        f->StringGrid5->setCurrentCell(0, 2);
        QCOMPARE(f->currentZoneRow(), 2);
        openRoom(QStringLiteral("Birou"));
        QCOMPARE(f->StringGrid5->rowCountTotal(), 4);
        QCOMPARE(row(1)[ZcLength], QStringLiteral("6"));
        QCOMPARE(f->currentZoneRow(), 1);
        QCOMPARE(f->Label66->text(), QStringLiteral("Zona 1"));
        QCOMPARE(main->StringGrid4->cell(0, 0), QStringLiteral("neatins"));
    }

    // Every activation follows the room's tables: the room held is zoned again, or its zone
    // file loaded, and the heat need and floor area are the room's own as they are now.
    void activationFollowsTheRoomsTables_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("zoned") << false;
        QTest::newRow("zone file") << true;
    }
    void activationFollowsTheRoomsTables()
    {
        QFETCH(bool, saved);
        DialogScript script;
        openRoom(QStringLiteral("Birou"));
        if (saved) {
            f->StringGrid5->setCell(ZcLength, 1, QStringLiteral("6"));
            f->BitBtn3->click();
            f->BitBtn4->click();
        }
        floortest::writeTotals(project, {{"Birou", "60", "2000"}}); // the room recomputed
        f->FormActivate(); // back from another window
        QCOMPARE(f->Edit1->text(), QStringLiteral("2000,00"));
        QCOMPARE(f->Edit2->text(), QStringLiteral("24,00"));
        QCOMPARE(f->unsavedZonesQuestion(), QString());
        if (saved) {
            QCOMPARE(row(1)[ZcLength], QStringLiteral("6")); // as the zone file holds it
            f->BitBtn3->click();
            QCOMPARE(row(3).mid(0, 6), (QStringList{"Central", "", "", "14", "1250,00", "89,29"}));
        } else {
            QCOMPARE(row(3).mid(0, 6), (QStringList{"Central", "", "", "15", "1250,00", "83,33"}));
        }
        QVERIFY(script.texts().isEmpty());
        // Another room's zone file shows that room's figures, not the last room's.
        floortest::writeElements(project, {{"Hol", "Perete exterior", "Est", "3", "2,5", "150"}});
        floortest::writeTotals(project, {{"Hol", "25", "600"}});
        openRoom(QStringLiteral("Hol"));
        f->BitBtn4->click();
        openRoom(QStringLiteral("Birou"));
        openRoom(QStringLiteral("Hol"));
        QCOMPARE(f->Edit1->text(), QStringLiteral("600,00"));
        QCOMPARE(f->Edit2->text(), QStringLiteral("10,00"));
    }

    // Zones changed and not saved stay on activation; the room's figures are its current ones.
    void unsavedZonesStayWithTheRoomsFigures()
    {
        DialogScript script;
        openRoom(QStringLiteral("Birou"));
        f->StringGrid5->setCell(ZcLength, 1, QStringLiteral("6"));
        floortest::writeTotals(project, {{"Birou", "60", "2000"}});
        f->FormActivate();
        QCOMPARE(row(1)[ZcLength], QStringLiteral("6"));
        QCOMPARE(f->Edit1->text(), QStringLiteral("2000,00"));
        QCOMPARE(f->Edit2->text(), QStringLiteral("24,00"));
        f->BitBtn3->click();
        QCOMPARE(row(3).mid(3, 3), (QStringList{"14", "1250,00", "89,29"}));
        QVERIFY(script.texts().isEmpty());
    }

    // Closing zones the room again from its tables, keeping what was designed on each row,
    // and hands the zones over to the main window's list.
    void closingZonesTheRoomAgain()
    {
        DialogScript script;
        openRoom(QStringLiteral("Birou"));
        prepare(QStringLiteral("17x2"), QStringLiteral("Parchet"));
        designZone(1, 6, f->Label64);
        QCOMPARE(row(1)[ZcSpacing], QStringLiteral("160 mm"));
        f->BitBtn4->click();
        floortest::writeElements(project, {{"Birou", "Perete exterior", "Est", "3", "2,5", "100"}});
        f->close();
        QCOMPARE(column(f->StringGrid5, 0).mid(0, 6), (QStringList{"Zona", "Zona 1", "Zona 2", "Zona 3", "Central", ""}));
        QCOMPARE(row(1).mid(0, 6), (QStringList{"Zona 1", "1", "5", "5", "500,00", "100,00"}));
        QCOMPARE(row(1)[ZcSpacing], QStringLiteral("160 mm"));
        QCOMPARE(row(2).mid(0, 6), (QStringList{"Zona 2", "1", "3", "3", "100,00", "33,33"}));
        QCOMPARE(row(4).mid(0, 6), (QStringList{"Central", "", "", "8", "650,00", "81,25"}));
        QCOMPARE(column(main->StringGrid4, 0).mid(4),
                 (QStringList{"Zona 1", "Zona 2", "Zona 3", "Central"}));
        QCOMPARE(main->StringGrid4->cell(1, 4), QStringLiteral("160 mm"));
        QVERIFY(script.texts().isEmpty());
    }

    void roomWithoutExteriorElements()
    {
        DialogScript script;
        floortest::writeElements(project, {{"Debara", "Perete interior", "Nord", "2", "2,5", "0"}});
        floortest::writeTotals(project, {{"Debara", "10", "200"}});
        openRoom(QStringLiteral("Debara"));
        QCOMPARE(script.texts(), QStringList{"Camera nu are elemente exterioare: completati suprafata pardoselii"});
        QCOMPARE(f->Edit2->text(), QString());
        f->Edit2->setText(QStringLiteral("4"));
        f->BitBtn3->click();
        QCOMPARE(row(1).mid(0, 6), (QStringList{"Central", "", "", "4", "200,00", "50,00"}));
    }

    // A room without exterior elements: the designer types its floor area. The area stays with
    // the room the form holds, through a return from another window and a closing and new
    // opening; the form asks for it only when it takes a room it did not hold.
    void typedAreaStaysWithTheRoomHeld_data()
    {
        QTest::addColumn<bool>("saved");          // "Calculeaza Zonele" and "Salveaza" after typing
        QTest::addColumn<QString>("comeBack");    // how the designer comes back to the form
        QTest::addColumn<QString>("area");        // "Suprafata mp" then
        QTest::addColumn<int>("asked");           // times the form asks for the area on the way
        QTest::addColumn<QStringList>("central"); // area, heat and flux after "Calculeaza Zonele"
        const QStringList debara4{"4", "200,00", "50,00"}, debara5{"5", "200,00", "40,00"},
            camara5{"5", "300,00", "60,00"};
        QTest::newRow("typed, another window") << false << "another window" << "4" << 0 << debara4;
        QTest::newRow("saved, another window") << true << "another window" << "4" << 0 << debara4;
        QTest::newRow("typed, closed and opened") << false << "opened again" << "4" << 0 << debara4;
        QTest::newRow("saved, closed and opened") << true << "opened again" << "4" << 0 << debara4;
        QTest::newRow("typed, another room") << false << "another room" << "" << 1 << camara5;
        QTest::newRow("saved, another room") << true << "another room" << "" << 1 << camara5;
        QTest::newRow("typed, another room and back") << false << "another room and back" << "" << 2 << debara5;
        QTest::newRow("saved, another room and back") << true << "another room and back" << "" << 2 << debara5;
    }
    void typedAreaStaysWithTheRoomHeld()
    {
        QFETCH(bool, saved);
        QFETCH(QString, comeBack);
        QFETCH(QString, area);
        QFETCH(int, asked);
        QFETCH(QStringList, central);
        const QString noExterior = QStringLiteral("Camera nu are elemente exterioare: completati suprafata pardoselii");
        DialogScript script;
        floortest::writeElements(project, {{"Debara", "Perete interior", "Nord", "2", "2,5", "0"},
                                           {"Camara", "Perete interior", "Sud", "3", "2,5", "0"}});
        floortest::writeTotals(project, {{"Debara", "10", "200"}, {"Camara", "12", "300"}});
        main->show();
        main->StringGrid3->setRowCountTotal(3);
        main->StringGrid3->setCell(0, 1, QStringLiteral("Debara"));
        main->StringGrid3->setCell(0, 2, QStringLiteral("Camara"));
        pickRoom(script, 1);
        QCOMPARE(script.texts().count(noExterior), 1);
        QCOMPARE(f->Edit2->text(), QString());
        designerinput::clickAt(f->Edit2);
        QCOMPARE(QApplication::focusWidget(), f->Edit2);
        QVERIFY(designerinput::type(QStringLiteral("4")));
        QCOMPARE(f->Edit2->text(), QStringLiteral("4"));
        if (saved) {
            designerinput::clickAt(f->BitBtn3);
            designerinput::clickAt(f->BitBtn4);
            QCOMPARE(row(1).mid(0, 6), (QStringList{"Central", "", "", "4", "200,00", "50,00"}));
            QVERIFY(zoneFileExists(project, QStringLiteral("Debara")));
        }
        script.clear();
        if (comeBack == QLatin1String("another window")) {
            awayAndBack();
        } else {
            f->close();
            pickRoom(script, comeBack == QLatin1String("opened again") ? 1 : 2);
            if (comeBack == QLatin1String("another room and back")) {
                f->close();
                pickRoom(script, 1);
            }
        }
        QCOMPARE(f->Edit2->text(), area);
        QCOMPARE(script.texts().count(noExterior), asked);
        // The next step: "Calculeaza Zonele" with the area kept, or with an area typed anew.
        script.clear();
        if (area.isEmpty()) {
            designerinput::clickAt(f->Edit2);
            QVERIFY(designerinput::type(QStringLiteral("5")));
        }
        designerinput::clickAt(f->BitBtn3);
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(row(1)[ZcName], kCentralZone);
        QCOMPARE(row(1).mid(ZcArea, 3), central);
    }

    // An area the form showed from the room's tables is not taken for a typed one: once the
    // tables give none, the box is emptied, also while zones are being edited.
    void areaOfOlderTablesIsNotKept()
    {
        DialogScript script;
        main->show();
        main->StringGrid3->setRowCountTotal(2);
        main->StringGrid3->setCell(0, 1, QStringLiteral("Birou"));
        pickRoom(script, 1);
        QCOMPARE(f->Edit2->text(), QStringLiteral("20,00"));
        f->StringGrid5->setCell(ZcLength, 1, QStringLiteral("6")); // zones being edited
        QVERIFY(QFile::remove(project + QStringLiteral("/datecalcul.dbf")));
        floortest::writeElements(project, {{"Birou", "Perete interior", "Nord", "5", "2,5", "0"}});
        script.clear();
        awayAndBack();
        QCOMPARE(row(1)[ZcLength], QStringLiteral("6"));
        QCOMPARE(f->Edit1->text(), QStringLiteral("1500,00"));
        QCOMPARE(f->Edit2->text(), QString());
        QVERIFY(script.texts().isEmpty());
    }

    // A room without a row in the additions table: its tables give neither heat need nor
    // area, and what the designer typed into both boxes stays with the room held, whether the
    // form finds its zones changed and not saved, its zone file, or zones it anew, through
    // returns from another window and a closing and new opening. Once the tables give the
    // room's own figures, those show.
    void typedFiguresStayForARoomWithoutAdditionsRow_data()
    {
        QTest::addColumn<QString>("zones");    // what the form finds at its activation
        QTest::addColumn<QString>("comeBack"); // how the designer comes back to the form
        for (const char *zones : {"zoned", "changed, not saved", "zone file"})
            for (const char *comeBack : {"another window", "closed and opened"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(zones, comeBack))) << zones << comeBack;
    }
    void typedFiguresStayForARoomWithoutAdditionsRow()
    {
        QFETCH(QString, zones);
        QFETCH(QString, comeBack);
        DialogScript script;
        floortest::writeElements(project, {{"Hol", "Perete exterior", "Est", "3", "2,5", "150"}});
        main->show();
        main->StringGrid3->setRowCountTotal(3);
        main->StringGrid3->setCell(0, 1, QStringLiteral("Birou"));
        main->StringGrid3->setCell(0, 2, QStringLiteral("Hol"));
        pickRoom(script, 1); // the form held another room first, with its tables' figures
        QCOMPARE(f->Edit1->text(), QStringLiteral("1500,00"));
        f->close();
        pickRoom(script, 2);
        QCOMPARE(column(f->StringGrid5, 0).mid(0, 3), (QStringList{"Zona", "Zona 1", ""}));
        QCOMPARE(f->Edit1->text(), QString());
        QCOMPARE(f->Edit2->text(), QString());
        typeInto(f->Edit1, QStringLiteral("250"));
        typeInto(f->Edit2, QStringLiteral("7,5"));
        if (zones == QLatin1String("changed, not saved"))
            typeIntoZoneCell(ZcLength, 1, QStringLiteral("4"));
        if (zones == QLatin1String("zone file")) {
            designerinput::clickAt(f->BitBtn4);
            QVERIFY(zoneFileExists(project, QStringLiteral("Hol")));
        }
        const QString length = zones == QLatin1String("changed, not saved") ? QStringLiteral("4") : QStringLiteral("3");
        script.clear();
        for (int time = 1; time <= 2; ++time) {
            if (comeBack == QLatin1String("another window")) {
                awayAndBack();
            } else {
                designerinput::closeBox(f);
                QVERIFY(!f->isVisible());
                pickRoom(script, 2);
            }
            QCOMPARE(f->Edit1->text(), QStringLiteral("250"));
            QCOMPARE(f->Edit2->text(), QStringLiteral("7,5"));
            QCOMPARE(row(1).mid(0, 3), (QStringList{"Zona 1", "1", length}));
        }
        QCOMPARE(script.texts().filter(QStringLiteral("De acord")).size(), script.texts().size());
        // The room's additions row is made: its figures take the place of the typed ones.
        floortest::writeTotals(project, {{"Hol", "25", "600"}});
        awayAndBack();
        QCOMPARE(f->Edit1->text(), QStringLiteral("600,00"));
        QCOMPARE(f->Edit2->text(), QStringLiteral("10,00"));
    }

    // Floor heating on, another client chosen or made in the register (or the same client
    // chosen again: a project started anew in the same folder): the floor form lets go of the
    // room it held at once, keeping only its three lists; the main window's next activation
    // shows the new client's caption and lists, and the ones after it leave the lists alone
    // again. A room of the new project confirmed then is zoned from that project's tables,
    // and a zoning that fails there leaves the form empty.
    void clientChangeInFloorHeating_data()
    {
        QTest::addColumn<QString>("how");    // "chosen", "made" or "same"
        QTest::addColumn<bool>("additions"); // the new project has its additions table
        QTest::addColumn<QString>("zones");  // the answer about the unsaved zones: "Yes", "No", or none asked
        QTest::newRow("another client chosen") << "chosen" << true << "Yes";
        QTest::newRow("another client chosen, zones kept first") << "chosen" << true << "No";
        QTest::newRow("another client made over a folder left behind") << "made" << true << "Yes";
        QTest::newRow("same client chosen again") << "same" << true << "";
        QTest::newRow("another client without additions table") << "chosen" << false << "Yes";
    }
    void clientChangeInFloorHeating()
    {
        QFETCH(QString, how);
        QFETCH(bool, additions);
        QFETCH(QString, zones);
        const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
        const QString before = program + QStringLiteral("/Popescu Ion");
        const QString surname = how == QLatin1String("same") ? QStringLiteral("Popescu") : QStringLiteral("Vasile");
        const QString firstName = how == QLatin1String("same") ? QStringLiteral("Ion") : QStringLiteral("Ana");
        const QString client = surname + QLatin1Char(' ') + firstName;
        const QString after = program + QLatin1Char('/') + client;
        for (const QString &folder : {before, after})
            QDir(folder).removeRecursively();
        // Vasile Ana "made": deleted from the register, its folder stays.
        writeRegister(program, how == QLatin1String("made") ? QList<QStringList>{{"Popescu", "Ion"}}
                                                            : QList<QStringList>{{"Popescu", "Ion"}, {"Vasile", "Ana"}});
        zp::core::createProjectTables(before);
        floortest::writeExample(before, QStringLiteral("Birou"));
        if (after != before) {
            zp::core::createProjectTables(after);
            floortest::writeElements(after, {{"Birou", "Perete exterior", "Vest", "6", "3", "420"},
                                             {"Hol", "Perete exterior", "Est", "3", "2,5", "150"}});
            if (additions)
                floortest::writeTotals(after, {{"Birou", "72", "1800"}, {"Hol", "25", "600"}});
        }
        DialogScript script;
        ctx().floorHeatingMode = 0;
        main->show();
        chooseClient(script, QStringLiteral("Popescu"), QStringLiteral("Ion"), false);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(column(main->StringGrid3, 0), (QStringList{"Numele Incaperii", "Birou"}));
        QVERIFY(main->runEntry(QStringLiteral("PardoseliRevurov1")));
        pickRoom(script, 1);
        QCOMPARE(f->Edit1->text(), QStringLiteral("1500,00"));
        choose(f->ComboBox3, kOffice);
        choose(f->ComboBox2, QStringLiteral("17x2"));
        typeIntoZoneCell(ZcLength, 1, QStringLiteral("7")); // a change not saved
        const QString question =
            QStringLiteral("Zonele pardoselii camerei Birou au modificari nesalvate. Doriti sa renuntati la ele?");
        const QString saved = QStringLiteral("Deja exista un proiect salvat pentru ") + surname + QLatin1Char(' ') +
                              firstName;

        script.clear();
        if (zones == QLatin1String("No")) {
            // The zones are kept: the register stays open and the previous project current.
            chooseClient(script, surname, firstName, how == QLatin1String("made"), zp::Answer::No, false);
            QCOMPARE(script.texts().mid(1), (QStringList{saved, question})); // after the search or "+"
            QCOMPARE(ctx().projectFolder, before);
            QCOMPARE(main->Edit1->text(), QStringLiteral("Popescu Ion"));
            QCOMPARE(main->Edit2->text(), QStringLiteral("Birou"));
            QCOMPARE(row(1).at(ZcLength), QStringLiteral("7"));
            QCOMPARE(f->unsavedZonesQuestion(), question);
            // "Selectioneaza" again, and this time the zones may go.
            script.clear();
            script.answer(zp::Answer::Ok).answer(zp::Answer::Yes);
            designerinput::clickAt(mfinitializare()->SpeedButton1);
            QVERIFY(!mfinitializare()->isVisible());
        } else {
            chooseClient(script, surname, firstName, how == QLatin1String("made"),
                         zones.isEmpty() ? std::nullopt : std::optional(zp::Answer::Yes));
        }
        // Asked before the choice, and only when another project is chosen.
        const QStringList asked = zones == QLatin1String("No") ? script.texts() : script.texts().mid(1);
        QCOMPARE(asked, zones.isEmpty() ? QStringList{saved} : (QStringList{saved, question}));
        QCOMPARE(ctx().projectFolder, after);

        if (after == before) {
            // The same project: the room, its unsaved zones and its figures stay, here and
            // after a return to the form.
            QCOMPARE(main->Edit2->text(), QStringLiteral("Birou"));
            QCOMPARE(row(1).at(ZcLength), QStringLiteral("7"));
            QCOMPARE(f->Edit1->text(), QStringLiteral("1500,00"));
            QCOMPARE(f->unsavedZonesQuestion(), question);
            script.clear();
            awayAndBack();
            QCOMPARE(row(1).at(ZcLength), QStringLiteral("7"));
            QCOMPARE(script.texts(), QStringList());
            return;
        }
        // The floor form, still open, holds nothing of the project before; its lists stay.
        holdsNoRoom();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(f->ComboBox3->currentText(), kOffice);
        QCOMPARE(f->ComboBox2->currentText(), QStringLiteral("17x2"));
        QCOMPARE(f->unsavedZonesQuestion(), QString());
        // Back in the main window: the caption and the lists of the client chosen, floor
        // heating still on, and no room chosen.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(ctx().floorHeatingMode, 1);
        QCOMPARE(main->windowTitle(), kProjectCaption + client);
        QCOMPARE(main->Edit2->text(), QStringLiteral("Camera"));
        const QStringList rooms{"Numele Incaperii", "Birou", "Hol"};
        QCOMPARE(column(main->StringGrid3, 0), rooms);
        QCOMPARE(column(main->StringGrid4, 0), QStringList{QString()});
        // The floor form reached again before a room is chosen zones nothing and asks
        // nothing; "Salveaza" writes no zone file into the new project.
        script.clear();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        holdsNoRoom();
        designerinput::clickAt(f->BitBtn4);
        QCOMPARE(script.texts(), QStringList());
        QVERIFY(!zoneFileExists(after, QStringLiteral("Birou")));
        QVERIFY(!zoneFileExists(after, QStringLiteral("Camera")));

        // A room of the new project confirmed: zoned from its own tables, nothing kept.
        script.clear();
        pickRoom(script, 1);
        if (!additions) {
            QCOMPARE(script.texts(), (QStringList{"Ati selectionat camera Birou! De acord?",
                                                  "tbadaosuri.dbf: tabela nu exista"}));
            holdsNoRoom();
        } else {
            QCOMPARE(script.texts(), QStringList{"Ati selectionat camera Birou! De acord?"});
            QCOMPARE(row(1).mid(0, 6), (QStringList{"Zona 1", "1", "6", "6", "420,00", "70,00"}));
            QCOMPARE(row(2).mid(0, 6), (QStringList{"Central", "", "", "18", "1380,00", "76,67"}));
            QCOMPARE(f->Edit1->text(), QStringLiteral("1800,00"));
            QCOMPARE(f->Edit2->text(), QStringLiteral("24,00"));
            QCOMPARE(f->Edit3->text(), QStringLiteral("20"));
        }
        // The returns to the main window after that leave its lists alone, as floor heating
        // wants: they show what the floor form handed over.
        floortest::writeElements(after, {{"Camara", "Perete interior", "Nord", "2", "2,5", "0"}});
        const QStringList handedOver = column(main->StringGrid4, 0);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(column(main->StringGrid3, 0), rooms);
        QCOMPARE(column(main->StringGrid4, 0), handedOver);
    }

    // A room whose zone file is loaded takes the interior temperature of its own element
    // rows: the first room of a run, and a room after another one at 18 °C. A click on a
    // spacing label then designs its zone with it: tm = ti + 0,2 × 100 + 1,8.
    void loadedZonesTakeTheRoomsInteriorTemperature_data()
    {
        QTest::addColumn<bool>("afterAnotherRoom");
        QTest::newRow("first room of the run") << false;
        QTest::newRow("after a room at 18 degrees") << true;
    }
    void loadedZonesTakeTheRoomsInteriorTemperature()
    {
        QFETCH(bool, afterAnotherRoom);
        DialogScript script;
        saveZoneFile(project, QStringLiteral("Birou"),
                     QList<QStringList>{zoneGridTitles()} + zoneRoom(project, QStringLiteral("Birou")).zones);
        if (afterAnotherRoom) {
            floortest::writeElements(project, {{"Hol", "Perete exterior", "Est", "3", "2,5", "150", "18"}});
            floortest::writeTotals(project, {{"Hol", "25", "600"}});
            openRoom(QStringLiteral("Hol"));
            QCOMPARE(f->Edit3->text(), QStringLiteral("18"));
        }
        openRoom(QStringLiteral("Birou"));
        QCOMPARE(column(f->StringGrid5, 0), (QStringList{"Zona", "Zona 1", "Zona 2", "Central"}));
        QCOMPARE(f->Edit3->text(), QStringLiteral("20"));
        readyToDesign();
        designerinput::clickAt(f->Label64); // "l=160"
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(row(1)[ZcAgentTemp], QStringLiteral("41,8"));
        QCOMPARE(row(1)[ZcSpacing], QStringLiteral("160 mm"));
    }

    // The interior temperature emptied or typed as no number: a click on a spacing label
    // asks for it and changes nothing; typed again, the next click designs the zone.
    void designAsksForTheInteriorTemperature_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("emptied") << "";
        QTest::newRow("commas") << ",,";
    }
    void designAsksForTheInteriorTemperature()
    {
        QFETCH(QString, typed);
        DialogScript script;
        openRoom(QStringLiteral("Birou"));
        readyToDesign();
        designerinput::clickAt(f->Edit3);
        QVERIFY(designerinput::pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(designerinput::pressKey(Qt::Key_Backspace));
        QVERIFY(designerinput::type(typed));
        QCOMPARE(f->Edit3->text(), typed);
        const QList<QStringList> shown = f->gridRows();
        script.clear();
        designerinput::clickAt(f->Label64);
        QCOMPARE(script.texts(), QStringList{kNoInteriorTemperature});
        QCOMPARE(f->gridRows(), shown);
        designerinput::clickAt(f->Edit3);
        QVERIFY(designerinput::typeOver(QStringLiteral("20")));
        script.clear();
        designerinput::clickAt(f->Label64);
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(row(1)[ZcSpacing], QStringLiteral("160 mm"));
    }

    // Client A with its room's zones saved, client B, client A again, the room confirmed: the
    // zone file loads with the room's interior temperature, and a spacing label designs.
    void zoneFileAfterTheClientChangedTwice()
    {
        const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
        const QString first = program + QStringLiteral("/Popescu Ion");
        const QString second = program + QStringLiteral("/Vasile Ana");
        for (const QString &folder : {first, second})
            QDir(folder).removeRecursively();
        writeRegister(program, {{"Popescu", "Ion"}, {"Vasile", "Ana"}});
        for (const QString &folder : {first, second}) {
            zp::core::createProjectTables(folder);
            floortest::writeExample(folder, QStringLiteral("Birou"));
        }
        DialogScript script;
        ctx().floorHeatingMode = 0;
        main->show();
        chooseClient(script, QStringLiteral("Popescu"), QStringLiteral("Ion"), false);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QVERIFY(main->runEntry(QStringLiteral("PardoseliRevurov1")));
        pickRoom(script, 1);
        designerinput::clickAt(f->BitBtn4); // "Salveaza"
        QVERIFY(zoneFileExists(first, QStringLiteral("Birou")));
        chooseClient(script, QStringLiteral("Vasile"), QStringLiteral("Ana"), false);
        QCOMPARE(ctx().projectFolder, second);
        chooseClient(script, QStringLiteral("Popescu"), QStringLiteral("Ion"), false);
        QCOMPARE(ctx().projectFolder, first);
        pickRoom(script, 1);
        QCOMPARE(f->Edit3->text(), QStringLiteral("20"));
        script.clear();
        readyToDesign();
        designerinput::clickAt(f->Label64);
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(row(1)[ZcSpacing], QStringLiteral("160 mm"));
    }

    void saveRefusesAnUnnamedZone()
    {
        DialogScript script;
        openRoom(QStringLiteral("Birou"));
        f->StringGrid5->setCell(ZcName, 2, QString());
        f->BitBtn4->click();
        QCOMPARE(script.texts(), QStringList{"Zona din randul 2 nu are nume: completati numele zonei"});
        QVERIFY(!zoneFileExists(project, QStringLiteral("Birou")));
        f->BitBtn1->click();
        QCOMPARE(script.lastText(), QStringLiteral("Salvati mai intai zonele camerei"));
    }

    // A zone cell that holds no number, or a negative size, is named by its column and zone
    // when the designer recalculates or saves, once; the grid's results and the zone file stay
    // as they were.
    void zoneCellWithoutNumberIsNamed_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        const QString notNumber = QStringLiteral("%1, Zona 1: '%2' is not a valid floating point value");
        const QString negative = QStringLiteral("%1, Zona 1: valoarea nu poate fi negativa ('%2')");
        QTest::newRow("width word, recalculate") << int(ZcWidth) << "abc" << "BitBtn3" << notNumber.arg("Grosime (m)", "abc");
        QTest::newRow("length commas, recalculate") << int(ZcLength) << ",," << "BitBtn3" << notNumber.arg("Lungimea (m)", ",,");
        QTest::newRow("heat empty, recalculate") << int(ZcHeat) << "" << "BitBtn3" << notNumber.arg("Caldura (W)", "");
        QTest::newRow("width negative, recalculate") << int(ZcWidth) << "-5" << "BitBtn3" << negative.arg("Grosime (m)", "-5");
        QTest::newRow("area word, save") << int(ZcArea) << "abc" << "BitBtn4" << notNumber.arg("Suprafata (mp)", "abc");
        QTest::newRow("flux negative, save") << int(ZcFlux) << "-5" << "BitBtn4" << negative.arg("Fluxul (W/mp)", "-5");
        QTest::newRow("length commas, save") << int(ZcLength) << ",," << "BitBtn4" << notNumber.arg("Lungimea (m)", ",,");
    }
    void zoneCellWithoutNumberIsNamed()
    {
        QFETCH(int, col);
        QFETCH(QString, input);
        QFETCH(QString, button);
        QFETCH(QString, message);
        DialogScript script;
        openRoom(QStringLiteral("Birou"));
        f->BitBtn4->click(); // the zone file as first kept
        const QString file = project + QStringLiteral("/Biroupdr.dbf");
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray before = kept.readAll();
        kept.close();
        f->StringGrid5->setCell(col, 1, input);
        const QList<QStringList> shown = f->gridRows();
        f->findChild<QPushButton *>(button)->click();
        QCOMPARE(script.texts(), QStringList{message});
        QCOMPARE(f->gridRows(), shown);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
    }

    // "Central" takes the room's heat need and floor area: a box that holds no number is named.
    void centralZoneReadsTheRoomBoxes()
    {
        DialogScript script;
        openRoom(QStringLiteral("Birou"));
        const QList<QStringList> shown = f->gridRows();
        f->Edit2->setText(QStringLiteral(",,"));
        f->BitBtn3->click();
        QCOMPARE(script.texts(), QStringList{"Suprafata mp: ',,' is not a valid floating point value"});
        QCOMPARE(f->gridRows(), shown);
    }

    void roomNamesRoundTrip_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("lookalike"); // a name a like pattern of the room would match
        QTest::newRow("percent") << "Baie 100%" << "Baie 100% mare";
        QTest::newRow("underscore") << "Dormitor_2" << "DormitorX2";
        QTest::newRow("slash") << "Hol/Scara" << "Hol/Scara";
    }
    void roomNamesRoundTrip()
    {
        QFETCH(QString, room);
        QFETCH(QString, lookalike);
        DialogScript script;
        floortest::writeElements(project, {{room, "Perete exterior", "Sud", "3", "2,5", "300"},
                                           {lookalike + "!", "Perete exterior", "Nord", "7", "2,5", "900"}});
        floortest::writeTotals(project, {{room, "30", "900"}});
        openRoom(room);
        QCOMPARE(column(f->StringGrid5, 0).mid(0, 4), (QStringList{"Zona", "Zona 1", "Central", ""}));
        QCOMPARE(row(1)[ZcLength], QStringLiteral("3"));
        f->BitBtn4->click();
        QVERIFY(script.texts().isEmpty());
        const QString path = project + QLatin1Char('/') + zoneFileName(room);
        QCOMPARE(QFileInfo(path).dir().absolutePath(), QDir(project).absolutePath());
        const QStringList records = floortest::readWithXBase(path).split('\n', Qt::SkipEmptyParts).mid(1);
        QCOMPARE(records.size(), 3);
        QCOMPARE(records[1].split('|').first(), QStringLiteral("Zona 1"));
        const auto back = loadZoneFile(project, room);
        QCOMPARE(back[2][ZcName], kCentralZone);
    }

    // A room typed with the comma letters (what a Romanian keyboard types) is the room the
    // tables hold with the cedilla letters: its elements zone it, its zone file is named as
    // stored, and the name read back from the room list finds that file again.
    void roomSpeltEitherWay_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Ștefan") << QStringLiteral("Ștefan") << QStringLiteral("Ştefan");
        QTest::newRow("Țăndărei") << QStringLiteral("Țăndărei") << QStringLiteral("Ţăndărei");
    }
    void roomSpeltEitherWay()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        DialogScript script;
        floortest::writeElements(project, {{typed, "Perete exterior", "Sud", "3", "2,5", "300"}});
        floortest::writeTotals(project, {{typed, "30", "900"}});
        openRoom(typed);
        QCOMPARE(column(f->StringGrid5, 0).mid(0, 4), (QStringList{"Zona", "Zona 1", "Central", ""}));
        f->StringGrid5->setCell(ZcLength, 1, QStringLiteral("6"));
        f->BitBtn4->click();
        QVERIFY2(script.texts().isEmpty(), qPrintable(script.texts().join('\n')));
        QCOMPARE(QDir(project).entryList({QStringLiteral("*pdr.dbf")}, QDir::Files),
                 QStringList{stored + QStringLiteral("pdr.dbf")});

        openRoom(QStringLiteral("Birou"));
        QCOMPARE(f->StringGrid5->cell(ZcName, 1), QStringLiteral("Zona 1"));
        openRoom(stored); // as the room list reads it back from the tables
        QCOMPARE(row(1)[ZcLength], QStringLiteral("6"));
        QVERIFY(script.texts().isEmpty());
    }

    void nomogramDrawing()
    {
        DialogScript script;
        openRoom(QStringLiteral("Birou"));
        choose(f->ComboBox3, kOffice);
        choose(f->ComboBox2, QStringLiteral("17x2"));
        QVERIFY(f->Label4->isVisibleTo(f));
        QVERIFY(!f->Label17->isVisibleTo(f));
        QVERIFY(f->scale17.first()->isVisibleTo(f));
        const QColor green(0, 255, 0), fuchsia(255, 0, 255);
        auto has = [this](const QColor &c) {
            const QImage &img = f->picture();
            for (int y = 0; y < img.height(); y += 1)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixelColor(x, y) == c)
                        return true;
            return false;
        };
        choose(f->ComboBox1, QStringLiteral("Parchet"));
        QVERIFY(has(green));
        choose(f->ComboBox1, QStringLiteral("Mocheta de 5 mm"));
        QVERIFY(has(fuchsia));
        QVERIFY(!has(green));
        f->CheckBox4->setChecked(true);
        choose(f->ComboBox1, QStringLiteral("Parchet"));
        QVERIFY(has(green));
        QVERIFY(has(fuchsia));

        // Trace line of "Zona 1" (100 W/m²): x 208 on 17x2.
        f->CheckBox3->setChecked(true);
        QCOMPARE(f->StringGrid5->cursor().shape(), Qt::PointingHandCursor);
        // The zone the grid stands on is clicked, as the designer does.
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->StringGrid5->row(), 1);
        designerinput::clickAt(f->StringGrid5->viewport(),
                               f->StringGrid5->visualRect(f->StringGrid5->model()->index(1, 0)).center());
        QCOMPARE(f->picture().pixelColor(208, 5), QColor(0, 0, 255));
        // 20x2: the picture stays until a covering is drawn; the trace goes to x 320.
        const QImage before = f->picture();
        choose(f->ComboBox2, QStringLiteral("20x2"));
        QCOMPARE(f->picture(), before);
        QVERIFY(f->Label17->isVisibleTo(f));
        choose(f->ComboBox1, QStringLiteral("Gresie, Piatra, Marmura"));
        f->StringGrid5->setCurrentCell(1, 1);
        QCOMPARE(f->picture().pixelColor(320, 5), QColor(0, 0, 255));
        QVERIFY(f->Label68->isEnabled());
        QVERIFY(!f->Label64->isEnabled());
    }

    void emptyChoicesLookEnabled()
    {
        // "0" and "Material" read in the ordinary text colour while the boxes are enabled.
        for (QComboBox *box : {f->ComboBox1, f->ComboBox2}) {
            const QPalette p = box->palette();
            QCOMPARE(p.color(QPalette::Active, QPalette::PlaceholderText), p.color(QPalette::Active, QPalette::ButtonText));
            QCOMPARE(p.color(QPalette::Inactive, QPalette::PlaceholderText),
                     p.color(QPalette::Inactive, QPalette::ButtonText));
        }
    }

    void report()
    {
        DialogScript script;
        openRoom(QStringLiteral("Birou"));
        f->BitBtn4->click();
        std::vector<zp::report::Page> shown;
        {
            zp::report::ScopedPreviewHandler h(
                [&](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &p) { shown = p; });
            f->BitBtn1->click();
        }
        QCOMPARE(int(shown.size()), 1);
        const auto &page = shown[0];
        QVERIFY(page.findText(QStringLiteral("Zantrel Proiectare Pardoseli Revurov")));
        QVERIFY(page.findText(QStringLiteral("Birou")));
        QVERIFY(page.findText(QStringLiteral("Popescu Ion")));
        QVERIFY(page.findText(QStringLiteral("Zantrel Plenora - Pardoseli")));
        QVERIFY(page.findText(QStringLiteral("Pagina")));
        // Titles first, then the zones; the twelfth column prints the temperature drop.
        const auto titles = page.itemsOf(QStringLiteral("camp0"));
        QCOMPARE(int(titles.size()), 4);
        QCOMPARE(titles[0]->text, QStringLiteral("Zona"));
        QCOMPARE(titles[3]->text, QStringLiteral("Central"));
        const auto drop = page.itemsOf(QStringLiteral("camp11"));
        // A title wider than its column goes on two lines.
        QCOMPARE(drop[0]->text + QLatin1Char(' ') + drop[1]->text, QStringLiteral("Cadere de temp."));
        QVERIFY(drop[0]->rect.left() > titles[0]->rect.left() + 200);
        // Every title fits its column ("Lungimea (m)", "Fluxul (W/mp)", "Pasul retelei").
        QVERIFY2(zp::report::titleOverflows(page).isEmpty(), qPrintable(zp::report::titleOverflows(page).join('\n')));
        const auto length = page.itemsOf(QStringLiteral("camp2"));
        QCOMPARE(length[0]->text + QLatin1Char(' ') + length[1]->text, QStringLiteral("Lungimea (m)"));

        const QString pdf = dir_->path() + QStringLiteral("/zone.pdf");
        QString error;
        QVERIFY2(zp::report::exportPdf(pdf, Raporttabel()->describedFor("Birou", "Popescu Ion"), shown, &error),
                 qPrintable(error));
        const QStringList pages = zptest::pdfPages(pdf);
        if (pages.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains(QStringLiteral("Zantrel Proiectare Pardoseli Revurov")));
        QVERIFY(pages[0].contains(QRegularExpression(QStringLiteral("Zona 1 +1 +5 +5 +500,00 +100,00"))));
        QVERIFY(pages[0].contains(QStringLiteral("Popescu Ion")));

        if (const QString shots = qEnvironmentVariable("ZP_SHOT_DIR"); !shots.isEmpty()) {
            choose(f->ComboBox3, kOffice);
            choose(f->ComboBox2, QStringLiteral("17x2"));
            choose(f->ComboBox1, QStringLiteral("Parchet"));
            designZone(1, 6, f->Label64);
            f->show();
            QTest::qWait(100);
            f->grab().save(shots + QStringLiteral("/25-mfcalculpardoseli.png"));
            QImage sheet(int(page.size_mm.width() * 4), int(page.size_mm.height() * 4), QImage::Format_RGB32);
            sheet.fill(Qt::white);
            QPainter painter(&sheet);
            zp::report::paintPage(painter, page, 4, 4);
            painter.end();
            sheet.save(shots + QStringLiteral("/25-raporttabel.png"));
        }
    }
};

QTEST_MAIN(TestFloorForm)
#include "tst_floorform.moc"
