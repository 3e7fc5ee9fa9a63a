// The boiler-room forms driven headless by their controls' names: the hub and
// its log rows, the boiler decision table, the water heaters, the pump choice,
// the expansion vessel, a simple member and the catalogue menu.
#include "equipmenttest.h"

#include "heatingtest.h"
#include "core/context.h"
#include "core/coretables.h"
#include "core/menuwiring.h"
#include "core/steplog.h"
#include "heating/boilerroom.h"
#include "heating/catalogueforms.h"
#include "heating/mfexpansiune.h"
#include "heating/mfpompe.h"
#include "heating/openers.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "tests/designerinput.h"
#include "tests/taborder.h"
#include "platform/table/tabledata.h"
#include "tests/platform/table/tablehelpers.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QToolButton>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace zp::heating;
using zp::Answer;
using zp::core::ctx;
using zp::table::TableFile;

namespace {

// Calls the form's activation handler directly, the way a window coming to the front would, inside
// zp::guard. Every test calls it after creating a form, and a second call is how the tests model
// coming back from another window.
void activate(zp::Form *form)
{
    zp::guard(form, [form] { form->FormActivate(); });
}

QStringList boilerRow(const QString &brand, const QString &kind, const QString &power)
{
    // Sized to boiler::FieldCount, so every column exists and the unset ones stay empty. The type
    // and code are built from the power: power "60" gives type "T60" and code "C60", and
    // boilerDecisions expects the parts line "Generic T60 60 KW".
    QStringList r(boiler::FieldCount);
    r[boiler::Marca] = brand;
    r[boiler::Tip] = QStringLiteral("T") + power;
    r[boiler::Constructie] = kind;
    r[boiler::Putere] = power;
    // A fixed hydraulic resistance and price, which boilerDecisions reads back unchanged from the
    // first parts line.
    r[boiler::Rezistenta] = QStringLiteral("1,5");
    r[boiler::Pret] = QStringLiteral("5000");
    r[boiler::Cod] = QStringLiteral("C") + power;
    return r;
}

// Builds a pump catalogue row whose five-point curve is a parabola. It runs from the rated head at
// zero flow down to zero head at the rated flow. The type is also the code's suffix, so type
// "32-80" gets code "P-32-80", which pumpChoice checks in the parts list.
QStringList pumpRow(const char *series, const char *type, const char *flow, const char *head)
{
    QStringList r(pump::FieldCount);
    r[pump::Marca] = QStringLiteral("Generic");
    r[pump::Tip] = QString::fromLatin1(type);
    r[pump::Seria] = QString::fromLatin1(series);
    r[pump::Alimentare] = QStringLiteral("230");
    r[pump::Debit] = QString::fromLatin1(flow);
    r[pump::Inaltime] = QString::fromLatin1(head);
    r[pump::Pret] = QStringLiteral("1200");
    r[pump::Cod] = QStringLiteral("P-") + QString::fromLatin1(type);
    const double q = QString::fromLatin1(flow).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    const double h = QString::fromLatin1(head).toDouble();
    // Five points at flow q*k/4 for k from 0 to 4, stored in pairs: flow at Q1+2k and head at
    // Q1+2k+1, so the curve columns must follow Q1 in that order. For flow "2,5" and head "4" the
    // points are 0/4, 0,625/3,75, 1,25/3, 1,875/1,75 and 2,5/0.
    for (int k = 0; k < 5; ++k) {
        const double x = q * k / 4;
        // QString::number writes a dot, which is turned back into the catalogue's comma, so 0.625
        // is stored as "0,625".
        r[pump::Q1 + 2 * k] = QString::number(x).replace(QLatin1Char('.'), QLatin1Char(','));
        r[pump::Q1 + 2 * k + 1] = QString::number(h * (1 - (x / q) * (x / q))).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return r;
}

} // namespace

// One object serves the whole run, so its temporary folder is the project folder of every test.
// init rebuilds the project in it before each test, and cleanup destroys every form after it. The
// catalogue folder is not temporary, so each test writes the catalogue tables it relies on before
// it opens a form.
class TestHeatingBoilerRoom : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // The project folder. It lasts as long as the test object and is deleted with it.
    QString folder() const { return dir_.path(); }
    // The catalogue folder the forms read. Tests overwrite its tables, so a table holds what the
    // last test wrote unless the current test writes it first.
    QString cat() const { return zp::desktop::catalogFolder(); }

    // Reads the parts list from the project folder without sharing. Each call therefore sees what
    // the forms saved to disk, not a table a form holds in memory.
    QList<QStringList> parts()
    {
        const auto t = TableFile::openUnshared(folder(), QString::fromLatin1(kPartsTable));
        QList<QStringList> out;
        for (int r = 0; r < t->rowCount(); ++r)
            out << t->rowValues(r);
        return out;
    }
    // Collects the text of every message the script recorded, in the order shown, confirmations
    // included. Callers filter for the messages they check.
    static QStringList texts(const zp::DialogScript &s)
    {
        QStringList out;
        for (const auto &m : s.shown())
            out << m.text;
        return out;
    }

    // A save of the typed rows refused for a full disk: they stay in memory, kept.
    static void keptOverAFullDisk(zp::table::TableFile &t)
    {
        // The hook throws ENOSPC at the Write step only, so the save fails the way a full disk
        // would make it fail, after any earlier step has run.
        zp::table::setWriteHook([](zp::table::WriteStep s) {
            if (s == zp::table::WriteStep::Write)
                throw int(ENOSPC);
        });
        // reasonOf turns the failure into its ErrorReason. The rows typed into t must stay in
        // memory, because the two parts-list tests that call this rely on that kept state.
        QCOMPARE(reasonOf([&] { t.saveTyped(); }), std::optional(zp::table::ErrorReason::DiskFull));
        // Removing the hook lets every later save in the same test reach the disk.
        zp::table::setWriteHook({});
    }

    // The pump catalogue form over these rows, shown and activated.
    Tmfdatepompe *shownPumpCatalogue(const QList<QStringList> &rows)
    {
        // Written before the form is created and activated, so the form's first read of the
        // catalogue sees these rows.
        equipmenttest::writeTable(cat(), QString::fromLatin1(kPumpCatalogue), rows);
        auto *f = zp::formInstance<Tmfdatepompe>();
        f->show();
        activate(f);
        return f;
    }

private slots:
    // Runs once before all tests, so formInstance and the openers checked in
    // hubShowsResultsAndLogsEveryPress can find the heating forms.
    void initTestCase() { zp::heating::registerForms(); }
    void init()
    {
        // Each test starts from an empty project with fresh project tables. Results are written
        // only by the tests that need them, and hubWithoutResults relies on their absence.
        heatingtest::startEmptyProject(folder());
        zp::core::createProjectTables(folder());
        const QString prog = zp::desktop::programFolder(zp::desktop::Program::Plenora);
        // The program's own tables are created if absent, in the program folder rather than the
        // temporary one.
        zp::core::ensureProgramTables(prog);
        // With a data-sheet folder stored, the folder question is not asked when a choice form
        // activates. vesselDataSheetFolderQuestion clears the folder so that it does see the
        // question.
        setDataSheetFolder(QStringLiteral("D:\\"));
    }
    // Destroying every form makes the next formInstance, mfpompe or mfalegerecazan call build a
    // fresh form. No grid position, typed text or brand filter then survives into the next test.
    void cleanup() { zp::FormRegistry::destroyAll(); }

    void hubShowsResultsAndLogsEveryPress()
    {
        // Results of 80 kW for heating and 20 kW for hot water. The hub shows the first in Edit6
        // and copies both into boilerRoom().
        equipmenttest::writeResults(folder(), QStringLiteral("80"), QStringLiteral("20"));
        QStringList opened;
        // Replaces the burner form's opener with one that only records each call. The presses
        // below then open no window, and the test can count the opens.
        zp::core::registerOpener(QStringLiteral("mfalegerearzatoare"),
                                 [&](const zp::core::OpenRequest &) { opened << QStringLiteral("arzatoare"); });
        Tmfalegerecazan *hub = mfalegerecazan();
        zp::DialogScript script;
        activate(hub);
        // With results present, the activation shows no message, unlike in hubWithoutResults.
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(hub->Edit6->text(), QStringLiteral("80"));
        QCOMPARE(hub->Edit3->text(), QStringLiteral("12"));
        QCOMPARE(boilerRoom().heatingPowerKw, 80.0);
        QCOMPARE(boilerRoom().hotWaterPowerKw, 20.0);
        // Two presses must log two identical step lines and open the burner form twice.
        hub->SpeedButton6->click();
        hub->SpeedButton6->click();
        // A new StepLog opened on the project folder reads what the presses wrote to disk. Only
        // the last two entries are compared, so steps logged earlier do not matter.
        zp::core::StepLog log;
        log.open(folder());
        const QStringList steps = log.steps();
        QCOMPARE(steps.mid(steps.size() - 2),
                 QStringList(2, QStringLiteral(" Dimensionarea retelei - Alegerea arzatorului")));
        QCOMPARE(opened.size(), 2);
        // SpeedButton2 stores the vessel volume text, the same "12" that Edit3 shows after
        // activation.
        hub->SpeedButton2->click();
        QCOMPARE(boilerRoom().vesselVolumeText, QStringLiteral("12"));
        // The recording opener is removed. The loop then checks that the openers registerForms
        // installed for the other boiler-room forms are present, naming any that is absent.
        zp::core::unregisterOpener(QStringLiteral("mfalegerearzatoare"));
        QVERIFY(zp::core::hasOpener(QStringLiteral("mfalegerecazan")));
        for (const char *t : {"mfalegerecazane", "mfalegeregeneratoareaercald", "mfalegereboiler", "mfpompe",
                              "mfexpansiune", "mfalegereseminee", "mfalegereradiante", "mfalegeresistemesolare",
                              "mfalegereautomatizari", "mfalegealtele", "mfdatemateriale"})
            QVERIFY2(zp::core::hasOpener(QString::fromLatin1(t)), t);
    }

    // No results are written, so activation shows the noResults label naming rezultat.dbf and
    // leaves the heating power box empty.
    void hubWithoutResults()
    {
        Tmfalegerecazan *hub = mfalegerecazan();
        zp::DialogScript script;
        activate(hub);
        QVERIFY(!hub->noResults->isHidden());
        QVERIFY(hub->noResults->text().contains(QStringLiteral("rezultat.dbf")));
        QVERIFY(hub->Edit6->text().isEmpty());
    }

    // The heating power is 80 kW. A 125 kW boiler asks whether so much power is wanted, and a No
    // appends nothing. A 60 kW boiler asks the cascade question and appends a line even after No.
    // 70 and 120 kW ask nothing. Two 60 kW picks ask the cascade question once and append two
    // lines.
    void boilerDecisions_data()
    {
        QTest::addColumn<QStringList>("powers");   // picked one after the other
        QTest::addColumn<QList<int>>("answers");   // 1 yes, 0 no, for every question asked after the confirmation
        QTest::addColumn<QStringList>("asked");    // the power questions asked
        QTest::addColumn<int>("lines");
        const QString much = kTooMuchBoilerPower, cascade = kCascadeQuestion;
        QTest::newRow("125 yes") << QStringList{"125"} << QList<int>{1} << QStringList{much} << 1;
        QTest::newRow("125 no") << QStringList{"125"} << QList<int>{0} << QStringList{much} << 0;
        QTest::newRow("60 no still appends") << QStringList{"60"} << QList<int>{0} << QStringList{cascade} << 1;
        QTest::newRow("70") << QStringList{"70"} << QList<int>{} << QStringList{} << 1;
        QTest::newRow("120") << QStringList{"120"} << QList<int>{} << QStringList{} << 1;
        QTest::newRow("60 then 60") << QStringList{"60", "60"} << QList<int>{1} << QStringList{cascade} << 2;
    }
    // Each pick first queues a Yes for its confirmation. The row's extra answers are queued on the
    // first pick only, so a second 60 kW pick that asked again would find no answer waiting. The
    // power questions are then picked out from all shown messages.
    void boilerDecisions()
    {
        QFETCH(QStringList, powers);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, asked);
        QFETCH(int, lines);
        // The same 80/20 kW results as the hub test; every row of the table is decided against
        // them.
        equipmenttest::writeResults(folder(), QStringLiteral("80"), QStringLiteral("20"));
        QList<QStringList> rows;
        // The catalogue rows are in the order 60, 70, 120, 125. The index lookup below relies on
        // that order to select a power by its row.
        for (const char *p : {"60", "70", "120", "125"})
            rows << boilerRow(QStringLiteral("Generic"), QStringLiteral("Pardoseala"), QString::fromLatin1(p));
        equipmenttest::writeTable(cat(), QString::fromLatin1(kBoilerCatalogue), rows);
        auto *f = zp::formInstance<Tmfalegerecazane>();
        zp::DialogScript script;
        activate(f);
        for (int i = 0; i < powers.size(); ++i) {
            const QString &p = powers[i];
            script.answer(Answer::Yes);
            if (i == 0)
                for (int a : answers)
                    script.answer(a ? Answer::Yes : Answer::No);
            // indexOf maps the power to its row, so "125" selects row 3 before the cell click runs
            // the decision.
            f->DBGrid1->setPosition(int(QList<QString>{"60", "70", "120", "125"}.indexOf(p)));
            f->DBGrid1CellClick();
        }
        // Only the two power questions are kept; otherwise the confirmations asked for each pick
        // would fill the list.
        QStringList powerQuestions;
        for (const QString &t : texts(script))
            if (t == kTooMuchBoilerPower || t == kCascadeQuestion)
                powerQuestions << t;
        QCOMPARE(powerQuestions, asked);
        const auto p = parts();
        // The lines are counted in the parts list on disk: the "125 no" row expects 0 and the "60
        // then 60" row expects 2.
        QCOMPARE(int(p.size()), lines);
        if (lines) {
            // Only the first line is checked: brand, type and power followed by KW (e.g. "Generic
            // T125 125 KW"), one unit, the catalogue price and the hydraulic resistance.
            QCOMPARE(p[0][part::Echipament], QStringLiteral("Generic T%1 %1 KW").arg(powers.first()));
            QCOMPARE(p[0][part::NumarDeEchipamente], QStringLiteral("1"));
            QCOMPARE(p[0][part::PretFinal], QStringLiteral("5000"));
            QCOMPARE(p[0][part::RezistentaHidraulica], QStringLiteral("1,5"));
        }
    }

    // The catalogue holds two wall-hung boilers of a brand written with an apostrophe and one
    // floor boiler of another brand. The brand box lists two brands, and filtering on the first
    // leaves both of its rows.
    void brandFilterAndWallHung()
    {
        equipmenttest::writeResults(folder(), QStringLiteral("20"), QStringLiteral("0"));
        equipmenttest::writeTable(cat(), QString::fromLatin1(kBoilerCatalogue),
                                  {boilerRow(QStringLiteral("A'1"), QStringLiteral("MURAL"), QStringLiteral("18")),
                                   boilerRow(QStringLiteral("A'1"), QStringLiteral("MURAL"), QStringLiteral("24")),
                                   boilerRow(QStringLiteral("B"), QStringLiteral("Pardoseala"), QStringLiteral("30"))});
        auto *f = zp::formInstance<Tmfalegerecazane>();
        zp::DialogScript script;
        activate(f);
        QCOMPARE(f->ComboBox1->count(), 2);
        // With 20 kW typed, the test expects the grid on the 24 kW boiler, since the 18 kW one
        // lies below the demand.
        f->Edit1->setText(QStringLiteral("20"));
        f->ComboBox1->setCurrentIndex(0);
        f->ComboBox1Click();
        QCOMPARE(f->DBGrid1->count(), 2);
        QCOMPARE(f->DBGrid1->value(boiler::Putere), QStringLiteral("24"));
        // Confirming the wall-hung boiler sets wallHungBoilerChosen. The hub reads that flag at
        // its next activation and shows the notice checked below.
        script.answer(Answer::Yes);
        f->DBGrid1CellClick();
        QVERIFY(boilerRoom().wallHungBoilerChosen);
        Tmfalegerecazan *hub = mfalegerecazan();
        activate(hub);
        QVERIFY(texts(script).contains(QStringLiteral(
            "Ati montat un cazan mural in retea. Aceasta implica deja prezenta pompelor si a vasului de expansiune!")));
    }

    // Three coil boilers of 5, 7 and 9 kW and an empty plate-exchanger catalogue. The 10 kW
    // hot-water demand is set straight into boilerRoom() rather than through results.
    void waterHeaters()
    {
        auto coil = [](const char *power) {
            QStringList r(coil::FieldCount);
            r[coil::Denumire] = QStringLiteral("Boiler %1").arg(QString::fromLatin1(power));
            r[coil::Volum] = QStringLiteral("120");
            r[coil::VolumApa] = QStringLiteral("118");
            r[coil::Putere] = QString::fromLatin1(power);
            r[coil::Pret] = QStringLiteral("1500");
            r[coil::Cod] = QStringLiteral("B") + QString::fromLatin1(power);
            return r;
        };
        equipmenttest::writeTable(cat(), QString::fromLatin1(kCoilBoilerCatalogue), {coil("5"), coil("7"), coil("9")});
        equipmenttest::writeTable(cat(), QString::fromLatin1(kPlateExchangerCatalogue), {});
        // Both the text and the number are set; the form shows the text in Edit1.
        boilerRoom().hotWaterPowerText = QStringLiteral("10");
        boilerRoom().hotWaterPowerKw = 10;
        auto *f = zp::formInstance<Tmfalegereboiler>();
        zp::DialogScript script;
        activate(f);
        QCOMPARE(f->Edit1->text(), QStringLiteral("10"));
        // Label2 positions the coil-boiler grid, and for a 10 kW demand the test expects the 7 kW
        // row.
        f->Label2Click();
        QCOMPARE(f->DBGrid2->value(coil::Putere), QStringLiteral("7"));
        // Label1 turns to the plate exchangers, whose empty catalogue gives the warning checked
        // next.
        f->Label1Click();
        QVERIFY(texts(script).contains(
            QStringLiteral("Atentie nu aveti baza de date a schimbatoarelor de caldura in placi")));
        script.answer(Answer::Yes);
        // Confirming the coil boiler replaces the hot-water power with its own 7 kW. It also
        // appends one parts line, whose volume is the water volume 118 and whose type column holds
        // the total volume 120.
        f->DBGrid2CellClick();
        QVERIFY(boilerRoom().coilBoilerChosen);
        QCOMPARE(boilerRoom().hotWaterPowerKw, 7.0);
        const auto p = parts();
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0][part::VolumInLitri], QStringLiteral("118"));
        QCOMPARE(p[0][part::Tip], QStringLiteral("120"));
        // The boiler choice no longer asks to choose the water heater first.
        equipmenttest::writeResults(folder(), QStringLiteral("20"), QStringLiteral("10"));
        equipmenttest::writeTable(cat(), QString::fromLatin1(kBoilerCatalogue), {});
        boilerRoom().heatingPowerKw = 20;
        auto *b = zp::formInstance<Tmfalegerecazane>();
        zp::DialogScript quiet;
        activate(b);
        // 27 equals the 20 kW of heating plus the 7 kW of the coil boiler chosen above, not the 10
        // kW of the results. No message is shown on activation.
        QCOMPARE(b->Edit1->text(), QStringLiteral("27"));
        QVERIFY(quiet.shown().isEmpty());
    }

    // The parts list's `Putere Calorifer` holds W: a water heater's catalogue power in kW is
    // stored times 1000. Its row still never becomes a receptor of the pipe network.
    void waterHeaterPowerIsStoredInWatts_data()
    {
        // Each row picks either the plate exchanger or the coil boiler. Comma and dot decimals
        // both occur: "30,5" kW becomes "30500" W and "1.1" kW becomes "1100" W.
        QTest::addColumn<bool>("plateExchanger");
        QTest::addColumn<QString>("kilowatts");
        QTest::addColumn<QString>("watts");
        QTest::newRow("plate exchanger, 30 kW") << true << "30" << "30000";
        QTest::newRow("plate exchanger, 30,5 kW") << true << "30,5" << "30500";
        QTest::newRow("coil boiler, 7,25 kW") << false << "7,25" << "7250";
        QTest::newRow("coil boiler, 1.1 kW") << false << "1.1" << "1100";
    }
    void waterHeaterPowerIsStoredInWatts()
    {
        QFETCH(bool, plateExchanger);
        QFETCH(QString, kilowatts);
        QFETCH(QString, watts);
        // Both catalogues get one row with the same power, so the same expected watts hold
        // whichever grid is clicked.
        QStringList plateRow(plate::FieldCount), coilRow(coil::FieldCount);
        plateRow[plate::Denumire] = QStringLiteral("SCP");
        plateRow[plate::Putere] = kilowatts;
        plateRow[plate::Pret] = QStringLiteral("900");
        plateRow[plate::Cod] = QStringLiteral("S1");
        coilRow[coil::Denumire] = QStringLiteral("Boiler");
        coilRow[coil::Volum] = QStringLiteral("120");
        coilRow[coil::VolumApa] = QStringLiteral("118");
        coilRow[coil::Putere] = kilowatts;
        coilRow[coil::Pret] = QStringLiteral("1500");
        coilRow[coil::Cod] = QStringLiteral("B1");
        equipmenttest::writeTable(cat(), QString::fromLatin1(kPlateExchangerCatalogue), {plateRow});
        equipmenttest::writeTable(cat(), QString::fromLatin1(kCoilBoilerCatalogue), {coilRow});
        boilerRoom().hotWaterPowerText = QStringLiteral("10");
        boilerRoom().hotWaterPowerKw = 10;
        auto *f = zp::formInstance<Tmfalegereboiler>();
        zp::DialogScript script;
        activate(f);
        // One Yes confirms the pick, and the power is read back from the parts line in W.
        script.answer(Answer::Yes);
        if (plateExchanger)
            f->DBGrid1CellClick();
        else
            f->DBGrid2CellClick();
        const auto p = parts();
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0][part::PutereCalorifer], watts);
        // The pipe tree is opened, or created empty. Filling receptor rows from the parts list
        // must produce none, so the water heater's line is never counted as a receptor.
        const auto tree = openOrCreateTable(folder(), kTreeTable);
        QCOMPARE(fillReceptorRows(folder(), *tree, 1), 0);
    }

    void pumpChoice()
    {
        // The fourth value, "2,4", is the flow the pump form offers as "Col. 1 - 2,4" in
        // ComboBox2.
        equipmenttest::writeResults(folder(), QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("2,4"));
        using equipmenttest::segment;
        equipmenttest::writeTable(folder(), QString::fromLatin1(kTreeTable),
                                  {segment("A", "5", "1\"", "1000", "Otel", "1", "0"),
                                   segment("B", "5", "1\"", "3000", "Otel", "1", "2"),
                                   segment("C", "5", "1\"", "500", "Otel", "2", "0")});
        // Four pumps in three series. After the search, the series box expects two entries, and
        // the pump finally appended is the 32-80.
        equipmenttest::writeTable(cat(), QString::fromLatin1(kPumpCatalogue),
                                  {pumpRow("25-40", "25-40", "2,5", "4"), pumpRow("25-40", "25-40/B", "3", "4"),
                                   pumpRow("25-60", "25-60", "2", "6"), pumpRow("32-80", "32-80", "7", "8")});
        Tmfpompe *f = mfpompe();
        zp::DialogScript script;
        activate(f);
        QCOMPARE(f->ComboBox3->count(), 2);
        // The head values are compared as the form formats them, with a decimal comma.
        QCOMPARE(f->ComboBox3->itemText(0), QStringLiteral("Col. 1 - 0,301297"));
        QCOMPARE(f->ComboBox3->itemText(1), QStringLiteral("Col. 2 - 0,05"));
        QCOMPARE(f->ComboBox2->itemText(0), QStringLiteral("Col. 1 - 2,4"));
        f->ComboBox2->setCurrentIndex(0);
        f->ComboBox3->setCurrentIndex(0);
        // SpeedButton1 runs with the flow and head selected in the two boxes above, and leaves two
        // series to choose from.
        f->SpeedButton1Click();
        QCOMPARE(f->ComboBox1->count(), 2);
        QCOMPARE(f->ComboBox1->itemText(0), QStringLiteral("25-40"));
        f->ComboBox1->setCurrentIndex(1);
        // Choosing the second series draws the diagram at kDiagramWidth by kDiagramHeight.
        f->ComboBox1Click();
        QVERIFY(!f->diagram().isNull());
        QCOMPARE(f->diagram().size(), QSize(kDiagramWidth, kDiagramHeight));
        // The mouse positions 200 and 240 on the two scales set the point that BitBtn2 then marks.
        // The test expects red at pixel (200, 200).
        f->Image2MouseMove(200);
        f->Image3MouseMove(240);
        f->BitBtn2Click();
        QCOMPARE(f->diagram().pixelColor(200, 200), QColor(Qt::red));
        // BitBtn4 shows Panel8, and BitBtn5 appends the pump. Its line holds brand and type, the
        // flow from the results and the code built by pumpRow.
        f->BitBtn4Click();
        QVERIFY(!f->Panel8->isHidden());
        f->BitBtn5Click();
        const auto p = parts();
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0][part::Echipament], QStringLiteral("Generic 32-80"));
        QCOMPARE(p[0][part::Debit], QStringLiteral("2,4"));
        QCOMPARE(p[0][part::Cod], QStringLiteral("P-32-80"));
    }

    // Parts of 50 and 30 litres and two pipe segments lead BitBtn2 to a vessel of 3 litres. The
    // test expects the grid on 8, the smallest catalogue volume above 3.
    void vessel()
    {
        equipmenttest::writePipeCatalogues();
        equipmenttest::writeTable(folder(), QString::fromLatin1(kPartsTable),
                                  {equipmenttest::partWithVolume(QStringLiteral("Cazan"), QStringLiteral("50")),
                                   equipmenttest::partWithVolume(QStringLiteral("Boiler"), QStringLiteral("30"))});
        using equipmenttest::segment;
        equipmenttest::writeTable(folder(), QString::fromLatin1(kTreeTable),
                                  {segment("T1", "10", "1/2\"", "1200"), segment("T2", "4", "1\"", "800")});
        // A vessel row holds name, volume, price and code, so "8" gives code "V8".
        auto vesselRow = [](const char *v) {
            return QStringList{QStringLiteral("Vas"), QString::fromLatin1(v), QStringLiteral("100"),
                               QStringLiteral("V") + QString::fromLatin1(v)};
        };
        equipmenttest::writeTable(cat(), QString::fromLatin1(kVesselCatalogue),
                                  {vesselRow("2"), vesselRow("8"), vesselRow("12"), vesselRow("18")});
        Tmfexpansiune *f = mfexpansiune();
        zp::DialogScript script;
        activate(f);
        f->BitBtn2Click();
        QCOMPARE(f->Edit1->text(), QStringLiteral("3"));
        QCOMPARE(f->DBGrid1->value(vessel::Volum), QStringLiteral("8"));
        // Typing 12 into Edit1 moves the grid to the 12 litre row without any button press.
        f->Edit1->setText(QStringLiteral("12"));
        QCOMPARE(f->DBGrid1->value(vessel::Volum), QStringLiteral("12"));
        // BitBtn3 asks for a volume. The answer "multa" is not a number, and the test expects
        // Edit1 to keep 12.
        script.text(QStringLiteral("multa"));
        f->BitBtn3Click();
        QCOMPARE(f->Edit1->text(), QStringLiteral("12"));
        // BitBtn5 appends the vessel as the last parts line, named after its volume and carrying
        // it in the volume column.
        f->BitBtn5Click();
        const auto p = parts();
        QCOMPARE(p.last()[part::Echipament], QStringLiteral("Vas de 12 litri"));
        QCOMPARE(p.last()[part::VolumInLitri], QStringLiteral("12"));
    }

    // The data-sheet folder question of the vessel form (and of every choice form): an
    // answer the table cannot hold (more than 20 characters, or a character code page 1250
    // lacks) is refused inside the question, asked again showing the typed text; Cancel
    // stores the default. The catalogue opens whatever the answer, and the question is not
    // asked again once a folder is stored.
    void vesselDataSheetFolderQuestion_data()
    {
        // The long answer has 30 characters and the shortened one 13. The s-comma answer has
        // exactly 20 and is accepted. Psi has no code page 1250 form and is refused. Each refused
        // row then gives an accepted answer, or a null one that cancels to "D:\".
        QTest::addColumn<QStringList>("answers"); // a null text cancels
        QTest::addColumn<int>("refusals");
        QTest::addColumn<QString>("stored");
        const QString tooLong = QStringLiteral("D:\\proiecte\\fise tehnice\\2026\\");
        QTest::newRow("too long, then shortened")
            << QStringList{tooLong, QStringLiteral("D:\\fise\\2026\\")} << 1 << "D:\\fise\\2026\\";
        QTest::newRow("too long, then cancelled") << QStringList{tooLong, QString()} << 1 << "D:\\";
        // 20 characters, one of them a comma-below letter that the table stores as ş.
        QTest::newRow("20 characters with s-comma")
            << QStringList{QString::fromUtf8("D:\\fi\u0219e tehnice\\2026")} << 0
            << QString::fromUtf8("D:\\fi\u015fe tehnice\\2026");
        QTest::newRow("a character the table cannot hold")
            << QStringList{QString::fromUtf8("D:\\fi\u03c8e\\"), QStringLiteral("D:\\fise\\")} << 1 << "D:\\fise\\";
        QTest::newRow("cancelled") << QStringList{QString()} << 0 << "D:\\";
    }
    // The question is asked at activation, so all answers are queued before it. The shown list
    // then alternates question and refusal. For "too long, then shortened" that gives question,
    // refusal, question: three messages for two answers and one refusal.
    void vesselDataSheetFolderQuestion()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, refusals);
        QFETCH(QString, stored);
        const QString prog = zp::desktop::programFolder(zp::desktop::Program::Plenora);
        // Clearing the stored folder makes the question appear, undoing what init set.
        zp::core::clearCdAddress(prog);
        equipmenttest::writeTable(cat(), QString::fromLatin1(kVesselCatalogue),
                                  {{QStringLiteral("Vas"), QStringLiteral("8"), QStringLiteral("100"), QStringLiteral("V8")},
                                   {QStringLiteral("Alt vas"), QStringLiteral("12"), QStringLiteral("120"), QStringLiteral("V12")}});
        Tmfexpansiune *f = mfexpansiune();
        zp::DialogScript script;
        for (const QString &a : answers)
            script.text(a);
        activate(f);
        // Every question found an answer and every queued answer was used, so the number of
        // questions equals the number of answers.
        QCOMPARE(script.unanswered(), 0);
        QCOMPARE(script.pendingAnswers(), 0);
        // The questions and refusals, in turn: each refusal names the answer, and the
        // question after it shows that answer for shortening.
        const QList<zp::ShownMessage> shown = script.shown();
        QCOMPARE(shown.size(), answers.size() + refusals);
        // Even positions are questions and odd ones are refusals, because in these rows a refusal
        // always follows a question and the last answer is accepted or cancelled. The question at
        // k shows "D:\" first, then answers[k/2-1], the text refused just before. The refusal at k
        // names answers[k/2], so at k=1 it names the first answer.
        for (int k = 0; k < shown.size(); ++k) {
            if (k % 2 == 0) {
                QCOMPARE(shown[k].caption, QStringLiteral("Adresa de localizare a bazei de date a pdf-urilor"));
                QCOMPARE(shown[k].value, k == 0 ? QStringLiteral("D:\\") : answers[k / 2 - 1]);
            } else {
                QCOMPARE(shown[k].kind, zp::MessageKind::Warning);
                QVERIFY2(shown[k].text.startsWith(QStringLiteral("Adresa '") + answers[k / 2] + QLatin1Char('\'')),
                         qPrintable(shown[k].text));
            }
        }
        // The folder stored for the program and the copy held by the form must agree. That
        // includes the ş the s-comma letter was turned into.
        QCOMPARE(dataSheetFolder(), stored);
        QCOMPARE(f->dataSheetFolder, stored);
        // The catalogue and its brands are there.
        QCOMPARE(f->DBGrid1->count(), 2);
        QCOMPARE(f->ComboBox1->count(), 2);
        // A second activation, with a folder now stored, shows nothing.
        zp::DialogScript again;
        activate(f);
        QVERIFY(again.shown().isEmpty());
    }

    // Results of 30 kW heating and 10 kW hot water, and the burner box shows 40, matching 30 plus
    // 10. The third catalogue row has no power, and the test checks that positioning never fills
    // it in.
    void simpleMemberPick()
    {
        equipmenttest::writeResults(folder(), QStringLiteral("30"), QStringLiteral("10"));
        equipmenttest::writeTable(cat(), QString::fromLatin1(kBurnerCatalogue),
                                  {{"Generic", "Gaz 15-40", "40", "gaz natural", "1800", "AR-1"},
                                   {"Generic", "Gaz 25-60", "60", "gaz natural", "2000", "AR-2"},
                                   {"Generic", "Gaz 40-100", "", "gaz natural", "2500", "AR-3"}});
        Tmfalegerecazan *hub = mfalegerecazan();
        activate(hub);
        auto *f = zp::formInstance<Tmfalegerearzatoare>();
        zp::DialogScript script;
        activate(f);
        QCOMPARE(f->Edit1->text(), QStringLiteral("40"));
        QCOMPARE(f->DBGrid1->value(simple::Putere), QStringLiteral("40")); // the first row is examined
        // A No at the confirmation appends nothing.
        script.answer(Answer::No);
        f->DBGrid1CellClick();
        QVERIFY(parts().isEmpty());
        // Yes, then "doua" as the count. The count is refused, the click runs inside zp::guard,
        // and nothing is appended.
        script.answer(Answer::Yes).text(QStringLiteral("doua"));
        zp::guard(f, [f] { f->DBGrid1CellClick(); });
        QVERIFY(parts().isEmpty());
        // A cancelled count box appends nothing.
        script.answer(Answer::Yes).text(QString());
        f->DBGrid1CellClick();
        QVERIFY(parts().isEmpty());
        // A count of 1 appends one line named by the brand and the fuel, the fourth catalogue
        // column.
        script.answer(Answer::Yes).text(QStringLiteral("1"));
        f->DBGrid1CellClick();
        const auto p = parts();
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0][part::Echipament], QStringLiteral("Generic gaz natural"));
        QCOMPARE(p[0][part::NumarDeEchipamente], QStringLiteral("1"));
        QVERIFY(texts(script).contains(QStringLiteral("Ati ales echipamentul Generic Gaz 15-40 de 40KW! De acord?")));
        // The catalogue is never written by the positioning.
        const auto t = TableFile::openUnshared(cat(), QString::fromLatin1(kBurnerCatalogue));
        QVERIFY(t->value(2, simple::Putere).isEmpty());
    }

    // Every simple member asks the count the same way: Cancel appends nothing, a count
    // is any number above 0 (a decimal comma allowed) stored as typed, anything else is
    // refused with its message and appends nothing.
    void memberCounts_data()
    {
        // Thirty rows: six members by five cases. " 3 " is stored trimmed as "3" and "2,5" as
        // typed. 0 and "doua" each give the refusal text with the typed value.
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("typed"); // null: Cancel
        QTest::addColumn<QString>("stored"); // empty: nothing appended
        QTest::addColumn<QString>("message"); // the last message, when refused
        const QString refused = QStringLiteral("Numarul de echipamente trebuie sa fie un numar mai mare ca 0, nu '%1'.");
        for (const char *m : {"mfalegerearzatoare", "mfalegereautomatizari", "mfalegereseminee", "mfalegereradiante",
                              "mfalegeresistemesolare", "mfalegealtele"}) {
            const QString i = QString::fromLatin1(m);
            QTest::addRow("%s cancel", m) << i << QString() << "" << "";
            QTest::addRow("%s 2,5", m) << i << "2,5" << "2,5" << "";
            QTest::addRow("%s 3", m) << i << " 3 " << "3" << "";
            QTest::addRow("%s 0", m) << i << "0" << "" << refused.arg("0");
            QTest::addRow("%s doua", m) << i << "doua" << "" << refused.arg("doua");
        }
    }
    void memberCounts()
    {
        QFETCH(QString, instance);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        // The same six-column row goes into five catalogues. The other-equipment catalogue has its
        // own four-column layout, given as explicit alpha fields with widths.
        equipmenttest::writeResults(folder(), QStringLiteral("30"), QStringLiteral("10"));
        const QStringList row = {"Generic", "T1", "40", "gaz natural", "1800", "X-1"};
        for (const char *c : {kBurnerCatalogue, kControlsCatalogue, kFireplaceCatalogue, kRadiantCatalogue,
                              kSolarCatalogue})
            equipmenttest::writeTable(cat(), QString::fromLatin1(c), {row});
        equipmenttest::writeTable(cat(), QString::fromLatin1(kOtherCatalogue), {{"Robinet", "", "45", "RB-1"}},
                                  zp::table::alphaFields({{"Echipament", 60}, {"Um", 10}, {"Pret unitar", 20},
                                                          {"Cod", 20}}));
        // Maps each instance name to a factory, so one test body drives every member form.
        const QHash<QString, std::function<ChoiceForm *()>> members = {
            {"mfalegerearzatoare", [] { return zp::formInstance<Tmfalegerearzatoare>(); }},
            {"mfalegereautomatizari", [] { return zp::formInstance<Tmfalegereautomatizari>(); }},
            {"mfalegereseminee", [] { return zp::formInstance<Tmfalegereseminee>(); }},
            {"mfalegereradiante", [] { return zp::formInstance<Tmfalegereradiante>(); }},
            {"mfalegeresistemesolare", [] { return zp::formInstance<Tmfalegeresistemesolare>(); }},
            {"mfalegealtele", [] { return zp::formInstance<Tmfalegealtele>(); }}};
        ChoiceForm *f = members.value(instance)();
        // The object name must match the instance name, which ties the data row to the right form.
        QCOMPARE(f->objectName(), instance);
        zp::DialogScript script;
        activate(f);
        // The first row is selected. The queued Yes and the typed count answer the confirmation
        // and the count box, in that order.
        QVERIFY(f->DBGrid1->count() > 0);
        f->DBGrid1->setPosition(0);
        script.answer(Answer::Yes).text(typed);
        // The click runs inside zp::guard, as in simpleMemberPick, because some rows type counts
        // that are refused.
        zp::guard(f, [f] { f->DBGrid1CellClick(); });
        const auto p = parts();
        // One line is expected exactly when stored is not empty, and its count column must equal
        // the stored text.
        QCOMPARE(p.size(), stored.isEmpty() ? 0 : 1);
        if (!stored.isEmpty())
            QCOMPARE(p[0][part::NumarDeEchipamente], stored);
        if (!message.isEmpty())
            QCOMPARE(script.lastText(), message);
        f->close();
    }

    // The pump catalogue loads a row's diagram file after a navigator button with the box
    // ticked; a row without a diagram file leaves the picture as it was.
    void pumpCatalogueDiagramOnlyFromItsFile()
    {
        // A 40 by 30 green picture saved in the project folder is the diagram file of the second
        // row only.
        QImage file(40, 30, QImage::Format_RGB32);
        file.fill(Qt::green);
        const QString picture = QDir(folder()).filePath(QStringLiteral("diagrama.png"));
        QVERIFY(file.save(picture));
        QStringList withFile = pumpRow("25-60", "25-60/B", "3", "6");
        withFile[pump::Diagrama] = picture;
        equipmenttest::writeTable(cat(), QString::fromLatin1(kPumpCatalogue),
                                  {pumpRow("25-60", "25-60", "3,5", "6"), withFile,
                                   pumpRow("25-60", "25-60/C", "2,5", "4")});
        auto *f = zp::formInstance<Tmfdatepompe>();
        activate(f);
        zp::DialogScript script;
        // The box is ticked before navigating, so each navigator press loads the new row's
        // diagram.
        f->CheckBox1->setChecked(true);
        f->DBNavigator1->button(zp::DBNavigator::First)->click();
        // The first row has no diagram file, and no picture was shown before, so the pixmap is
        // still null.
        QVERIFY(f->Image1->pixmap().isNull());
        f->DBNavigator1->button(zp::DBNavigator::Next)->click();
        QCOMPARE(f->Image1->pixmap().toImage().pixelColor(5, 5), QColor(Qt::green));
        // The cache key identifies the pixmap shown for row 1. It must be unchanged after moving
        // to row 2, which has no file, and no message may be shown.
        const qint64 shown = f->Image1->pixmap().cacheKey();
        f->DBNavigator1->button(zp::DBNavigator::Next)->click();
        QCOMPARE(f->DBGrid1->currentRow(), 2);
        QCOMPARE(f->Image1->pixmap().cacheKey(), shown);
        QCOMPARE(script.texts(), QStringList());
        f->close();
    }

    // The solar catalogue is removed first. Opening it from the menu must still give a form over a
    // six-field table, and an inserted row with one edited cell must be on disk at once.
    void catalogueMenu()
    {
        equipmenttest::removeTable(cat(), QString::fromLatin1(kSolarCatalogue));
        Tmfdatemateriale *menu = mfdatemateriale();
        QCOMPARE(menu->labels.size(), 19);
        zp::Form *f = menu->open(QStringLiteral("Solare"), false);
        QVERIFY(f);
        activate(f);
        auto *form = static_cast<CatalogueForm *>(f);
        QVERIFY(form->DBGrid1->table());
        QCOMPARE(form->DBGrid1->table()->fieldCount(), 6);
        // Insert adds a row. The value is then set in the table and cellEdited is emitted, as the
        // grid would do after an edit. Re-reading the file must show "Generic" at row 0, column 0.
        form->DBNavigator1->button(zp::DBNavigator::Insert)->click();
        form->DBGrid1->table()->setValue(form->DBGrid1->currentRow(), 0, QStringLiteral("Generic"));
        emit form->DBGrid1->cellEdited(form->DBGrid1->currentRow(), 0);
        QCOMPARE(TableFile::openUnshared(cat(), QString::fromLatin1(kSolarCatalogue))->value(0, 0),
                 QStringLiteral("Generic"));
        QCOMPARE(MaterialCatalogueForm::catalogueOf(QStringLiteral("Polipropilena"), false),
                 QStringLiteral("teavapvc.db"));
        QCOMPARE(MaterialCatalogueForm::catalogueOf(QStringLiteral("Pexal"), true), QStringLiteral("fitingpexal.db"));
        f->close();
    }

    // A radiator's power typed as "abc" is refused, naming the column and the line, and the
    // catalogue keeps its row; a whole number is taken and stored at once.
    void radiatorPowerIsChecked()
    {
        // Ten alpha columns with widths. Puterea is column 4 and Pret is column 7, the indexes the
        // setData calls below use.
        const auto fields = zp::table::alphaFields({{"Denumire", 30}, {"Tip", 10}, {"Latime", 10}, {"Inaltime", 10},
                                                    {"Puterea", 10}, {"Rezistenta", 10}, {"Racord", 10},
                                                    {"Pret", 15}, {"Cod", 20}, {"Exponent", 10}});
        equipmenttest::writeTable(cat(), QStringLiteral("calorifere.db"),
                                  {{"Panou", "11", "400", "300", "229", "2,5", "1/2\"", "27", "P11", "1,33"},
                                   {"Panou", "22", "600", "600", "950", "2,5", "1/2\"", "60", "P22", "1,33"}},
                                  fields);
        auto *f = zp::formInstance<Tmfcalorifere>();
        activate(f);
        // The file's bytes are read before the refused edits and compared after them, showing that
        // nothing was written.
        const QString path = TableFile::resolvedPath(cat(), QStringLiteral("calorifere.db"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QAbstractItemModel *m = f->DBGrid1->model();
        zp::DialogScript script;
        // setData returns false for "abc". The message names the column and the line counted from
        // 1, so row index 1 is "linia 2".
        QVERIFY(!m->setData(m->index(1, 4), QStringLiteral("abc")));
        QCOMPARE(script.texts(), QStringList{QStringLiteral("Puterea, linia 2: 'abc' is not a valid integer value")});
        // A negative price in row 0 is refused as well, reported as "linia 1".
        QVERIFY(!m->setData(m->index(0, 7), QStringLiteral("-27")));
        QCOMPARE(script.lastText(), QStringLiteral("Pret, linia 1: valoarea nu poate fi negativa ('-27')"));
        QCOMPARE(m->data(m->index(1, 4)).toString(), QStringLiteral("950"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();
        // Cleared, so the check that the valid edit shows nothing starts from an empty list.
        script.clear();
        // 1000 is accepted and is on disk without a separate save.
        QVERIFY(m->setData(m->index(1, 4), QStringLiteral("1000")));
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(TableFile::openUnshared(cat(), QStringLiteral("calorifere.db"))->value(1, 4), QStringLiteral("1000"));
        f->close();
    }

    // The pump form's record boxes are checked when the row is posted.
    void pumpBoxesAreChecked()
    {
        equipmenttest::writeTable(cat(), QString::fromLatin1(kPumpCatalogue), {pumpRow("25-60", "25-60", "3,5", "6")});
        auto *f = zp::formInstance<Tmfdatepompe>();
        activate(f);
        // The flow box is found by object name, as the form's record boxes are named.
        zp::DBEdit *flow = f->findChild<zp::DBEdit *>(QStringLiteral("DBEditDebit"));
        QVERIFY(flow);
        flow->setText(QStringLiteral("3,,5"));
        zp::DialogScript script;
        // Post checks the box. "3,,5" is refused with the column and line, and the file keeps
        // "3,5". After "4" is typed, the post stores it.
        f->DBNavigator1->button(zp::DBNavigator::Post)->click();
        QCOMPARE(script.lastText(), QStringLiteral("Debit, linia 1: '3,,5' is not a valid floating point value"));
        QCOMPARE(TableFile::openUnshared(cat(), QString::fromLatin1(kPumpCatalogue))->value(0, pump::Debit),
                 QStringLiteral("3,5"));
        flow->setText(QStringLiteral("4"));
        f->DBNavigator1->button(zp::DBNavigator::Post)->click();
        QCOMPARE(TableFile::openUnshared(cat(), QString::fromLatin1(kPumpCatalogue))->value(0, pump::Debit),
                 QStringLiteral("4"));
        f->close();
    }

    // The catalogue's "O noua inregistrare" adds an empty row and stores it at once;
    // refused because another program holds the catalogue folder, the row is not
    // added, and pressing it again adds one row.
    void catalogueInsertRefusedAsBusyAddsOneRowOnRetry()
    {
        auto *f = shownPumpCatalogue({pumpRow("25-60", "25-60", "3,5", "6")});
        QVERIFY(QTest::qWaitForWindowExposed(f));
        zp::DialogScript script;
        // holdFolderLock returns a descriptor that stays held until the close below; a negative
        // value would mean the lock was not taken.
        const int held = holdFolderLock(cat());
        QVERIFY(held >= 0);
        // With the lock held, the insert is refused with one message naming the catalogue folder,
        // and the grid keeps its single row.
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Insert));
        ::close(held);
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.lastText().contains(cat()), qPrintable(script.lastText()));
        QCOMPARE(f->DBGrid1->count(), 1);
        // After release, the insert works with no new message. The file and the grid have two
        // rows, and the grid stands on the new one at position 1, so the refused press added no
        // row.
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Insert));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(TableFile::openUnshared(cat(), QString::fromLatin1(kPumpCatalogue))->rowCount(), 2);
        QCOMPARE(f->DBGrid1->count(), 2);
        QCOMPARE(f->DBGrid1->position(), 1);
        f->close();
    }

    // "Anuleaza" after an edit refused because another program holds the catalogue
    // folder, also after moving to the next pump and back: the box goes back to what the
    // file holds, and the next row edited and posted is stored alone.
    // The pump catalogue of the pump choice opened again at an activation, after a cleanup
    // tool removed the catalogue folder's lock file, stands on the pump chosen; a pump
    // another program deleted meanwhile leaves none chosen, its boxes empty.
    void pumpChoiceOpenedAgainStandsOnThePumpChosen_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("corrected"); // its price corrected by another program
        QTest::newRow("lock file removed") << false << false;
        QTest::newRow("lock file removed, the pump deleted") << true << false;
        QTest::newRow("lock file removed, its price corrected") << false << true;
    }
    // Two Next presses from the first row reach 25-60 at row 2. Another program may then delete
    // that pump or change its price and save. After the lock file is removed and the form
    // activated again, the catalogue must be re-read in its folder. The form must stand on that
    // pump, or on none if it was deleted, with no message.
    void pumpChoiceOpenedAgainStandsOnThePumpChosen()
    {
        QFETCH(bool, deleted);
        QFETCH(bool, corrected);
        const QString name = QString::fromLatin1(kPumpCatalogue);
        equipmenttest::writeTable(cat(), name,
                                  {pumpRow("25-40", "25-40", "2,5", "4"), pumpRow("25-40", "25-40/B", "3", "4"),
                                   pumpRow("25-60", "25-60", "2", "6"), pumpRow("32-80", "32-80", "7", "8")});
        Tmfpompe *f = mfpompe();
        zp::DialogScript script;
        activate(f);
        for (int k = 0; k < 2; ++k)
            f->DBNavigator1->button(zp::DBNavigator::Next)->click();
        // catalogueEdits[2] is the type box and catalogueEdits[7] the price box, as the texts
        // compared below show.
        zp::DBEdit *type = f->catalogueEdits[2];
        QCOMPARE(type->text(), QStringLiteral("25-60"));
        if (deleted || corrected) {
            const auto other = TableFile::openUnshared(cat(), name);
            // The row is found by type, so it is the same pump whatever order the file holds.
            const int row = other->rowsWhereEqual({{"Tip", "25-60"}}).value(0);
            if (deleted)
                other->deleteRow(row);
            else
                other->setValue(row, pump::Pret, QStringLiteral("1350"));
            other->save();
        }
        // The lock file is removed from the catalogue folder before the activation, and the
        // removal must succeed.
        QVERIFY(QFile::remove(QDir(cat()).filePath(zp::table::folderLockName())));
        activate(f);
        QVERIFY(f->catalogueGrid->table()->inItsFolder());
        // A current row below 0 means no pump is chosen, which is expected only when the pump was
        // deleted.
        QCOMPARE(f->catalogueGrid->currentRow() < 0, deleted);
        QCOMPARE(type->text(), deleted ? QString() : QStringLiteral("25-60"));
        // The price is 1350 when corrected, 1200 from pumpRow otherwise, and empty when the pump
        // was deleted.
        QCOMPARE(f->catalogueEdits[7]->text(), deleted ? QString() : corrected ? QStringLiteral("1350") : QStringLiteral("1200"));
        QCOMPARE(script.shown().size(), 0);
    }

    // A correction typed into a box of the pump catalogue stays over an activation (the
    // return from another window) while another program adds a pump, and the post
    // stores it into the pump it was typed over, beside the other program's pump.
    void pumpCatalogueBoxTypedStaysOverAnActivation()
    {
        const QString name = QString::fromLatin1(kPumpCatalogue);
        auto *f = shownPumpCatalogue({pumpRow("25-60", "25-60", "3,5", "6"), pumpRow("25-60", "25-60/B", "3", "6")});
        QVERIFY(QTest::qWaitForWindowExposed(f));
        zp::DialogScript script;
        // Next moves to 25-60/B, the second row.
        f->DBNavigator1->button(zp::DBNavigator::Next)->click();
        auto *type = f->findChild<zp::DBEdit *>(QStringLiteral("DBEditTip"));
        QVERIFY(type);
        QCOMPARE(type->text(), QStringLiteral("25-60/B"));
        designerinput::clickAt(type);
        // typeOver replaces the box's text as a user would, without posting.
        QVERIFY(designerinput::typeOver(QStringLiteral("25-60/C")));
        {
            const auto other = TableFile::openUnshared(cat(), name);
            // The other program inserts at row 0, so in the file the edited pump moves from row 1
            // to row 2.
            other->insertRow(0, pumpRow("32-80", "32-80", "7", "8"));
            other->save();
        }
        activate(f);
        // The typed text survives the activation. The post, with no message, stores it into the
        // moved row: the file reads 32-80, 25-60, 25-60/C.
        QCOMPARE(type->text(), QStringLiteral("25-60/C"));
        f->DBNavigator1->button(zp::DBNavigator::Post)->click();
        QCOMPARE(script.shown().size(), 0);
        const auto stored = TableFile::openUnshared(cat(), name);
        QStringList types;
        for (int r = 0; r < stored->rowCount(); ++r)
            types << stored->value(r, "Tip").trimmed();
        QCOMPARE(types, (QStringList{"32-80", "25-60", "25-60/C"}));
    }

    // Copy 1 of the program on "Pompa 32-60" types the price 1450; copy 2 renames that pump
    // "Pompa 32-60 B" and deletes "Pompa 25-40", which leaves no telling which pump became
    // which. Copy 1's post says the pump was deleted and asks whether to store the boxes as
    // a new pump; the boxes go on showing "Pompa 32-60" with the price typed, never another
    // pump's name. Da stores it once as a new pump, with the pump's curve as it was. Nu
    // stores nothing, the next post says and asks the same, and "x" shows the grid's pump.
    void pumpTypedOverAPumpGoneKeepsThatPump_data()
    {
        QTest::addColumn<bool>("asNew");
        QTest::newRow("Nu, then x") << false;
        QTest::newRow("Da: stored as a new pump") << true;
    }
    void pumpTypedOverAPumpGoneKeepsThatPump()
    {
        QFETCH(bool, asNew);
        const QString name = QString::fromLatin1(kPumpCatalogue);
        // The pump the price is typed over. It is kept to build the expected row in the Da case.
        const QStringList gone = pumpRow("32-60", "Pompa 32-60", "5", "6");
        auto *f = shownPumpCatalogue(
            {pumpRow("25-40", "Pompa 25-40", "2,5", "4"), gone, pumpRow("32-80", "Pompa 32-80", "7", "8")});
        QVERIFY(QTest::qWaitForWindowExposed(f));
        zp::DialogScript script;
        auto *type = f->findChild<zp::DBEdit *>(QStringLiteral("DBEditTip"));
        auto *price = f->findChild<zp::DBEdit *>(QStringLiteral("DBEditPret"));
        QVERIFY(type && price);
        // Clicking the middle of row 1's first cell selects Pompa 32-60.
        designerinput::clickAt(f->DBGrid1->viewport(),
                               f->DBGrid1->visualRect(f->DBGrid1->model()->index(1, 0)).center());
        QCOMPARE(type->text(), QStringLiteral("Pompa 32-60"));
        designerinput::clickAt(price);
        QVERIFY(designerinput::typeOver(QStringLiteral("1450")));
        {
            const auto other = TableFile::openUnshared(cat(), name);
            // The other program renames row 1 and deletes row 0. The file then holds the renamed
            // pump and Pompa 32-80, each at price 1200, which is the list named left.
            other->setValue(1, pump::Tip, QStringLiteral("Pompa 32-60 B"));
            other->deleteRow(0);
            other->save();
        }
        const auto stored = [&] {
            const auto t = TableFile::openUnshared(cat(), name);
            QStringList out;
            for (int r = 0; r < t->rowCount(); ++r)
                out << t->value(r, pump::Tip).trimmed() + "/" + t->value(r, pump::Pret).trimmed();
            return out;
        };
        const QStringList left{"Pompa 32-60 B/1200", "Pompa 32-80/1200"};
        // The answer to the second message is queued before the post; the first message only
        // informs.
        script.answer(asNew ? Answer::Yes : Answer::No);
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Post));
        QCOMPARE(type->text(), QStringLiteral("Pompa 32-60"));
        QCOMPARE(price->text(), QStringLiteral("1450"));
        // Two messages appear: the notice that another program deleted the record, then a Yes/No
        // question saying that "x" shows the table's record.
        QCOMPARE(script.shown().size(), 2);
        QVERIFY2(script.shown().at(0).text.contains(QStringLiteral("inregistrarea a fost stearsa de alt program")),
                 qPrintable(script.shown().at(0).text));
        QCOMPARE(script.shown().at(1).buttons, zp::Buttons::YesNo);
        QVERIFY2(script.shown().at(1).text.contains(QStringLiteral("\"x\" (Anuleaza) arata inregistrarea din tabel")),
                 qPrintable(script.shown().at(1).text));
        // Da appends the pump as a new last row equal to the original row with the typed price, so
        // its curve columns are kept. The grid then stands on it, and another post asks nothing
        // and stores nothing more.
        if (asNew) {
            QCOMPARE(stored(), (left + QStringList{"Pompa 32-60/1450"}));
            QStringList expected = gone;
            expected[pump::Pret] = QStringLiteral("1450");
            QCOMPARE(TableFile::openUnshared(cat(), name)->rowValues(2), expected);
            QCOMPARE(f->DBGrid1->value(pump::Tip), QStringLiteral("Pompa 32-60"));
            designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Post));
            QCOMPARE(script.shown().size(), 2);
            QCOMPARE(stored(), (left + QStringList{"Pompa 32-60/1450"}));
            f->close();
            return;
        }
        // Nu stores nothing. The next post asks again, four messages in all, with nothing stored
        // and the boxes unchanged.
        QCOMPARE(stored(), left);
        script.answer(Answer::No);
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Post));
        QCOMPARE(script.shown().size(), 4);
        QCOMPARE(stored(), left);
        QCOMPARE(type->text(), QStringLiteral("Pompa 32-60"));
        QCOMPARE(price->text(), QStringLiteral("1450"));
        // Cancel ("x") brings the boxes back to the grid's current pump and leaves nothing
        // pending. The following post shows no message and stores nothing.
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Cancel));
        QCOMPARE(type->text(), f->DBGrid1->value(pump::Tip));
        QCOMPARE(price->text(), f->DBGrid1->value(pump::Pret));
        QVERIFY(!f->DBNavigator1->pending());
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Post));
        QCOMPARE(script.shown().size(), 4);
        QCOMPARE(stored(), left);
        f->close();
    }

    // The pump choice on brand "Generic", ">" to 25-60, "+" and a pump of another brand
    // typed and posted: the pump is stored once, and the post ends the insert although the
    // brand filter does not list it: the boxes show 25-60 again, and a second post
    // stores nothing over it.
    void pumpPostedOutsideTheBrandEndsTheInsert()
    {
        const QString name = QString::fromLatin1(kPumpCatalogue);
        equipmenttest::writeTable(cat(), name,
                                  {pumpRow("25-40", "25-40", "2,5", "4"), pumpRow("25-60", "25-60", "2", "6"),
                                   pumpRow("32-80", "32-80", "7", "8")});
        Tmfpompe *f = mfpompe();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        zp::DialogScript script;
        activate(f);
        // The brand typed in answer to the "Marca Pompei" prompt that BitBtn3 shows; it filters
        // the grid to Generic.
        script.text(QStringLiteral("Generic"));
        designerinput::clickAt(f->BitBtn3); // "Selectioneaza marca de pompa"
        QCOMPARE(texts(script), QStringList{"Marca Pompei"});
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Next));
        zp::DBEdit *brand = f->catalogueEdits[0];
        zp::DBEdit *type = f->catalogueEdits[2];
        QCOMPARE(type->text(), QStringLiteral("25-60"));
        // Insert, then the brand and type are typed into the empty boxes.
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Insert));
        designerinput::clickAt(brand);
        QVERIFY(designerinput::type(QStringLiteral("Alta")));
        designerinput::clickAt(type);
        QVERIFY(designerinput::type(QStringLiteral("X-1")));
        const auto types = [&] {
            const auto stored = TableFile::openUnshared(cat(), name);
            QStringList out;
            for (int r = 0; r < stored->rowCount(); ++r)
                out << stored->value(r, pump::Marca).trimmed() + "/" + stored->value(r, pump::Tip).trimmed();
            return out;
        };
        const QStringList expected{"Generic/25-40", "Generic/25-60", "Generic/32-80", "Alta/X-1"};
        // The post shows nothing more and appends Alta/X-1 as the fourth row. It ends the insert
        // and puts the boxes back on 25-60, which the filter still lists.
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Post));
        QCOMPARE(texts(script), QStringList{"Marca Pompei"});
        QCOMPARE(types(), expected);
        QVERIFY(!f->DBNavigator1->pending());
        QCOMPARE(brand->text(), QStringLiteral("Generic"));
        QCOMPARE(type->text(), QStringLiteral("25-60"));
        // A second post stores nothing over 25-60, and no message appears.
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Post));
        QCOMPARE(types(), expected);
        QCOMPARE(texts(script), QStringList{"Marca Pompei"});
        f->close();
    }

    // A pump corrected and posted while another program holds the catalogue folder is
    // kept; that program then adds a pump, and the designer comes back to the catalogue
    // from another window: the catalogue is read again (the other pump shows) and the
    // kept correction stays, on screen and in memory; the next post stores it once.
    void catalogueActivationKeepsARowKeptOverARefusal()
    {
        const QString name = QString::fromLatin1(kPumpCatalogue);
        auto *f = shownPumpCatalogue({pumpRow("25-60", "25-60", "3,5", "6"), pumpRow("25-60", "25-60/B", "3", "6")});
        QVERIFY(QTest::qWaitForWindowExposed(f));
        zp::DialogScript script;
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Next));
        auto *type = f->findChild<zp::DBEdit *>(QStringLiteral("DBEditTip"));
        QVERIFY(type);
        designerinput::clickAt(type);
        QVERIFY(designerinput::typeOver(QStringLiteral("25-60/C")));
        const int held = holdFolderLock(cat());
        QVERIFY(held >= 0);
        // With the lock held, the post is refused with one message, and the correction stays kept
        // in memory.
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Post));
        ::close(held);
        QCOMPARE(script.shown().size(), 1);
        {
            const auto other = TableFile::openUnshared(cat(), name);
            // After release, another program appends 32-80 and saves.
            other->appendRow(pumpRow("32-80", "32-80", "7", "8"));
            other->save();
        }
        // The activation re-reads the catalogue without a message: three rows, and the table in
        // memory holds 25-60/C once.
        activate(f);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(f->DBGrid1->count(), 3);
        const auto &t = *f->DBGrid1->table();
        QCOMPARE(t.rowsWhereEqual({{"Tip", "25-60/C"}}).size(), 1);
        // The post stores the kept correction with no message, and the file reads 25-60, 25-60/C,
        // 32-80.
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Post));
        QCOMPARE(script.shown().size(), 1);
        const auto stored = TableFile::openUnshared(cat(), name);
        QStringList types;
        for (int r = 0; r < stored->rowCount(); ++r)
            types << stored->value(r, "Tip").trimmed();
        QCOMPARE(types, (QStringList{"25-60", "25-60/C", "32-80"}));
        f->close();
    }

    void pumpEditCancelledAfterBusyRefusalIsNotStored_data()
    {
        // The edit is cancelled either on the edited row or after moving to the next row and back.
        QTest::addColumn<bool>("awayAndBack");
        QTest::newRow("on the row") << false;
        QTest::newRow("away and back") << true;
    }
    void pumpEditCancelledAfterBusyRefusalIsNotStored()
    {
        QFETCH(bool, awayAndBack);
        auto *f = shownPumpCatalogue({pumpRow("25-60", "25-60", "3,5", "6"), pumpRow("25-60", "25-60/B", "3", "6")});
        QVERIFY(QTest::qWaitForWindowExposed(f));
        zp::DBEdit *brand = f->findChild<zp::DBEdit *>(QStringLiteral("DBEditMarca"));
        QVERIFY(brand);
        zp::DialogScript script;
        designerinput::clickAt(brand);
        QVERIFY(designerinput::typeOver(QStringLiteral("Popescu")));
        const int held = holdFolderLock(cat());
        QVERIFY(held >= 0);
        // The first row's brand was typed over, and its post is refused with the lock held. The
        // box keeps the typed brand, also after Next and Prior.
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Post));
        ::close(held);
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.lastText().contains(cat()), qPrintable(script.lastText()));
        QCOMPARE(brand->text(), QStringLiteral("Popescu"));
        if (awayAndBack) {
            designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Next));
            designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Prior));
            QCOMPARE(brand->text(), QStringLiteral("Popescu"));
        }
        // Cancel restores the brand the file holds, Generic from pumpRow.
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Cancel));
        QCOMPARE(brand->text(), QStringLiteral("Generic"));
        // The second row's brand is then edited and posted after release, with no message. The
        // file keeps Generic in row 0, and only the second edit is stored, in row 1.
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Next));
        designerinput::clickAt(brand);
        QVERIFY(designerinput::typeOver(QStringLiteral("Vasile")));
        designerinput::clickAt(f->DBNavigator1->button(zp::DBNavigator::Post));
        QCOMPARE(script.shown().size(), 1);
        const auto stored = TableFile::openUnshared(cat(), QString::fromLatin1(kPumpCatalogue));
        QCOMPARE(stored->rowCount(), 2);
        QCOMPARE(stored->value(0, pump::Marca), QStringLiteral("Generic"));
        QCOMPARE(stored->value(1, pump::Marca), QStringLiteral("Vasile"));
        f->close();
    }

    // Tab goes through each boiler-room form and catalogue form as its window shows the
    // controls, top to bottom and left to right, read part by part where the window stands
    // in columns; a grid keeps Tab for its cells and the walk goes on after it.
    void tabFollowsTheWindow_data()
    {
        // Fifteen rows: ten form instances and five labels of the catalogue menu.
        QTest::addColumn<QString>("form"); // an instance, or a label of the catalogue menu
        for (const char *form : {"mfalegerecazan", "mfalegerecazane", "mfalegeregeneratoareaercald",
                                 "mfalegerearzatoare", "mfalegeresistemesolare", "mfalegereseminee",
                                 "mfalegereradiante", "mfalegereautomatizari", "mfexpansiune", "mfpompe",
                                 "Calorifere", "Pompe", "Teava", "Fitinguri", "Boilere si SCP"})
            QTest::newRow(form) << QString::fromLatin1(form);
    }
    // The parts list shared in the program holds a line kept over a refused save (the
    // disk full); another program appends a line. Showing the list and appending a
    // chosen product's line re-read it keeping the kept line: it stays on screen, and
    // the append stores every line, the other program's too, the kept one once.
    void partsListReReadKeepsTheKeptLine()
    {
        const QString name = QString::fromLatin1(kPartsTable);
        // Unlike parts(), this opens the parts list shared. The kept line is appended to it and
        // its save refused for a full disk.
        const auto held = TableFile::open(folder(), name);
        held->appendRow(partsLine(QStringLiteral("Linie pastrata"), "1", "10", "K1"));
        keptOverAFullDisk(*held);
        // inChild runs the lambda as the other program, which appends and saves its own line; its
        // return value 0 must come back.
        QCOMPARE(inChild([&] {
                     const auto t = TableFile::openUnshared(folder(), name);
                     t->appendRow(partsLine(QStringLiteral("Linia altui program"), "1", "20", "O1"));
                     t->save();
                     return 0;
                 }),
                 0);
        auto equipment = [](const zp::table::TableFile &t) {
            QStringList out;
            for (int r = 0; r < t.rowCount(); ++r)
                out << t.value(r, part::Echipament);
            return out;
        };
        zp::DBGrid grid;
        // showParts attaches the grid to the same table object that held points to, and re-reads
        // the file. The other program's line comes first, with the kept line after it.
        showParts(&grid);
        QCOMPARE(grid.table(), held);
        QCOMPARE(equipment(*held), (QStringList{"Linia altui program", "Linie pastrata"}));
        // appendPartsLine then stores all three lines, the kept one once.
        appendPartsLine(folder(), partsLine(QStringLiteral("Cazan ales"), "1", "1000", "C1"));
        QCOMPARE(equipment(*TableFile::openUnshared(folder(), name)),
                 (QStringList{"Linia altui program", "Linie pastrata", "Cazan ales"}));
    }

    // A kept price of a line that another program removed meanwhile conflicts; the
    // chosen product's line appended then is stored by the same save, which refuses
    // only the price. The line stays in the list: the next append neither removes it
    // from the file nor stores it twice.
    void partsLineStoredBesideAConflictStays()
    {
        const QString name = QString::fromLatin1(kPartsTable);
        // Lists the equipment names on disk. before holds what the project starts with, so old is
        // the index the appended line gets, for instance 0 in an empty list.
        auto stored = [this] {
            QStringList out;
            for (const QStringList &line : parts())
                out << line.value(part::Echipament);
            return out;
        };
        const QStringList before = stored();
        appendPartsLine(folder(), partsLine(QStringLiteral("Linie veche"), "1", "10", "V1"));
        const int old = before.size();
        const auto held = TableFile::open(folder(), name);
        // The held table renames that line, and its save is refused for a full disk, so the change
        // is kept in memory.
        held->setValue(old, part::Echipament, QStringLiteral("Linie veche schimbata"));
        keptOverAFullDisk(*held);
        // The other program deletes that same line and saves.
        QCOMPARE(inChild([&] {
                     const auto t = TableFile::openUnshared(folder(), name);
                     t->deleteRow(old);
                     t->save();
                     return 0;
                 }),
                 0);
        // The next append reports Conflict for the kept change, yet the same save stores Cazan
        // ales.
        QCOMPARE(reasonOf([&] { appendPartsLine(folder(), partsLine(QStringLiteral("Cazan ales"), "1", "1000", "C1")); }),
                 std::optional(zp::table::ErrorReason::Conflict));
        // A further append stores Pompa aleasa. The deleted line does not come back, and nothing
        // is stored twice.
        appendPartsLine(folder(), partsLine(QStringLiteral("Pompa aleasa"), "1", "500", "P1"));
        QCOMPARE(stored(), before + QStringList({"Cazan ales", "Pompa aleasa"}));
    }

    // Opens the form by instance name or, failing that, by its menu label, shows it as the active
    // window and lists its Tab stops. Where the window stands in columns, it is divided into
    // parts. taborder::departures must then find no stop out of order.
    void tabFollowsTheWindow()
    {
        QFETCH(QString, form);
        equipmenttest::writeResults(folder(), QStringLiteral("80"), QStringLiteral("20"));
        zp::DialogScript script;
        const QHash<QString, std::function<zp::Form *()>> forms = {
            {"mfalegerecazan", [] { return mfalegerecazan(); }},
            {"mfalegerecazane", [] { return zp::formInstance<Tmfalegerecazane>(); }},
            {"mfalegeregeneratoareaercald", [] { return zp::formInstance<Tmfalegeregeneratoareaercald>(); }},
            {"mfalegerearzatoare", [] { return zp::formInstance<Tmfalegerearzatoare>(); }},
            {"mfalegeresistemesolare", [] { return zp::formInstance<Tmfalegeresistemesolare>(); }},
            {"mfalegereseminee", [] { return zp::formInstance<Tmfalegereseminee>(); }},
            {"mfalegereradiante", [] { return zp::formInstance<Tmfalegereradiante>(); }},
            {"mfalegereautomatizari", [] { return zp::formInstance<Tmfalegereautomatizari>(); }},
            {"mfexpansiune", [] { return zp::formInstance<Tmfexpansiune>(); }},
            {"mfpompe", [] { return mfpompe(); }}};
        // Names missing from the hash are catalogue menu labels, opened through the menu.
        zp::Form *f = forms.contains(form) ? forms.value(form)() : mfdatemateriale()->open(form, false);
        QVERIFY(f);
        // The form is shown, activated and made the active window before the stops and their
        // places are read; the test waits until it is active.
        f->showModeless();
        activate(f);
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));

        const QList<QWidget *> stops = taborder::tabStops(f);
        QVERIFY(stops.size() >= 4);
        const int w = f->width(), h = f->height();
        auto at = [](QWidget *c) { return taborder::placeInWindow(c); };
        QList<QRect> parts; // where the window stands in columns
        // Hub: x is the left edge of the first button and y the top of the navigator. That gives a
        // left part for the values and a right part for the buttons, both above the parts list.
        if (auto *hub = qobject_cast<Tmfalegerecazan *>(f)) {
            // The values on the left, the buttons on the right, the parts list under both.
            const int x = at(hub->SpeedButton1).left(), y = at(hub->DBNavigator1).top();
            parts = {QRect(0, 0, x, y), QRect(x, 0, w - x, y)};
        } else if (auto *vessel = qobject_cast<Tmfexpansiune *>(f)) {
            // Vessel: one part left of the catalogue grid, covering the full height.
            parts = {QRect(0, 0, at(vessel->DBGrid1).left(), h)}; // the catalogue on the right
        } else if (auto *heaters = qobject_cast<Tmfboiler *>(f)) {
            // Two catalogues side by side, "Inapoi" under them.
            const int x = at(heaters->DBGrid2).left(), y = at(heaters->BitBtn1).top();
            // Water heaters: left and right parts split at the second grid, above BitBtn1.
            parts = {QRect(0, 0, x, y), QRect(x, 0, w - x, y)};
        } else if (auto *pumps = qobject_cast<Tmfdatepompe *>(f)) {
            // The navigator over the grid, the record boxes beside it, "Inapoi" under them.
            const QRect grid = at(pumps->DBGrid1);
            // Pump catalogue: a band above the grid, the grid's own column, and the record boxes
            // to its right. grid.right()+1 starts just past the grid's last pixel column.
            parts = {QRect(0, 0, w, grid.top()), QRect(0, grid.top(), grid.right() + 1, grid.height()),
                     QRect(grid.right() + 1, grid.top(), w, grid.height())};
        }
        // The stops are ordered as the window shows them within these parts, and any departure
        // from the Tab order is printed if the check fails.
        const QList<QWidget *> shown = taborder::shownInParts(stops, parts);
        const QStringList departures = taborder::departures(shown);
        QVERIFY2(departures.isEmpty(), qPrintable(departures.join(QLatin1Char('\n'))));
        f->close();
    }

    // ZP_SHOT_DIR set: the new forms are saved as pictures to look at.
    void screenshots()
    {
        // Runs only with ZP_SHOT_DIR set, so ordinary runs skip it.
        const QString shots = qEnvironmentVariable("ZP_SHOT_DIR");
        if (shots.isEmpty())
            QSKIP("ZP_SHOT_DIR not set");
        // mkpath creates the folder and any missing parents.
        QDir().mkpath(shots);
        equipmenttest::writeResults(folder(), QStringLiteral("80"), QStringLiteral("20"));
        QList<QStringList> rows;
        // Four boilers and three pumps give the forms rows to show.
        for (const char *p : {"24", "35", "60", "120"})
            rows << boilerRow(QStringLiteral("Generic"), QStringLiteral("Pardoseala"), QString::fromLatin1(p));
        equipmenttest::writeTable(cat(), QString::fromLatin1(kBoilerCatalogue), rows);
        equipmenttest::writeTable(cat(), QString::fromLatin1(kPumpCatalogue),
                                  {pumpRow("25-60", "25-60", "3,5", "6"), pumpRow("25-60", "25-60/2", "2,5", "4"),
                                   pumpRow("32-80", "32-80", "7", "8")});
        zp::DialogScript script;
        // Shows the widget, waits 150 ms for it to paint, and grabs it as 19-<name>.png in the
        // shots folder.
        auto save = [&](QWidget *w, const char *name) {
            w->show();
            QTest::qWait(150);
            w->grab().save(QDir(shots).filePath(QStringLiteral("19-%1.png").arg(QString::fromLatin1(name))));
        };
        Tmfalegerecazan *hub = mfalegerecazan();
        activate(hub);
        save(hub, "mfalegerecazan");
        Tmfpompe *pf = mfpompe();
        activate(pf);
        // Pump form steps: the last flow entry, the search, the first series, a point set by the
        // two mouse positions and marked by BitBtn2. The picture then holds a diagram with its
        // point.
        pf->ComboBox2->setCurrentIndex(pf->ComboBox2->count() - 1);
        pf->SpeedButton1Click();
        pf->ComboBox1->setCurrentIndex(0);
        pf->ComboBox1Click();
        pf->Image2MouseMove(250);
        pf->Image3MouseMove(200);
        pf->BitBtn2Click();
        save(pf, "mfpompe");
        auto *cz = zp::formInstance<Tmfalegerecazane>();
        activate(cz);
        save(cz, "mfalegerecazane");
        auto *ar = zp::formInstance<Tmfalegerearzatoare>();
        activate(ar);
        save(ar, "mfalegerearzatoare");
        Tmfexpansiune *ex = mfexpansiune();
        activate(ex);
        save(ex, "mfexpansiune");
        auto *bo = zp::formInstance<Tmfalegereboiler>();
        activate(bo);
        save(bo, "mfalegereboiler");
        Tmfdatemateriale *menu = mfdatemateriale();
        activate(menu);
        save(menu, "mfdatemateriale");
        auto *dp = zp::formInstance<Tmfdatepompe>();
        activate(dp);
        // Ticking the box and moving to the next row loads that row's diagram before the picture
        // is taken.
        dp->CheckBox1->setChecked(true);
        dp->DBNavigator1->button(zp::DBNavigator::Next)->click();
        save(dp, "mfdatepompe");
        auto *bl = zp::formInstance<Tmfboiler>();
        activate(bl);
        save(bl, "mfboiler");
    }
};

// QTEST_MAIN creates a QApplication, which the tests need because they show widgets and wait for
// windows.
QTEST_MAIN(TestHeatingBoilerRoom)
#include "tst_heating_boilerroom.moc"
