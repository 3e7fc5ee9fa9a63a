// The boiler-room rules as plain calculations: boiler power questions, the
// positioning by need, counts, pump heads and series, the water volume of the
// installation, the created catalogues and the data-sheet lookup.
#include "heatingtest.h"
#include "equipmenttest.h"

#include "core/coretables.h"
#include "platform/desktop/launch.h"
#include "platform/table/layouts.h"
#include "platform/text/numbers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zp::heating;
using zp::table::TableFile;

// Each test function runs against the one temporary folder held in dir_, which lives as long as
// the object; init clears it first, so tables written by one test never reach the next.
class TestHeatingEquipment : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString folder() const { return dir_.path(); }

private slots:
    void init()
    {
        heatingtest::emptyFolder(folder());
        // The parts table is recreated empty with its registered layout, so water-volume tests
        // that write no parts still find the table, and it adds nothing to their litres.
        zp::table::TableFile::create(folder(), QString::fromLatin1(kPartsTable),
                                     zp::table::layoutOf(QString::fromLatin1(kPartsTable)).fields);
    }

    void boilerQuestions_data()
    {
        // The need is fixed at 100 kW in boilerQuestions, so Q in the row names is 100.
        QTest::addColumn<double>("installed");
        QTest::addColumn<bool>("tooMuch");
        QTest::addColumn<bool>("cascade");
        // 125 lies above Q + 20 = 120 and raises tooMuch; 60 lies below Q - 30 = 70 and raises
        // cascade.
        QTest::newRow("125 kW") << 125.0 << true << false;
        QTest::newRow("60 kW") << 60.0 << false << true;
        // Both bounds are exclusive: exactly 70 or exactly 120 raises neither question.
        QTest::newRow("70 kW, exactly Q - 30") << 70.0 << false << false;
        QTest::newRow("120 kW, exactly Q + 20") << 120.0 << false << false;
        // Two 60 kW boilers add up to 120, which sits on the upper bound and so raises nothing.
        QTest::newRow("second 60 kW: 120") << 120.0 << false << false;
    }
    void boilerQuestions()
    {
        QFETCH(double, installed);
        const PowerQuestions q = zp::heating::boilerQuestions(installed, 100);
        QTEST(q.tooMuch, "tooMuch");
        QTEST(q.cascade, "cascade");
    }

    void wallHung_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("wall");
        for (const char *k : {"Mural", "mural", "MURAL"})
            QTest::newRow(k) << QString::fromLatin1(k) << true;
        // Only the all-lower, capitalised and all-upper spellings count, so a mixed-case spelling
        // such as "MUral" is refused like any other word.
        QTest::newRow("MUral") << QStringLiteral("MUral") << false;
        QTest::newRow("Pardoseala") << QStringLiteral("Pardoseala") << false;
    }
    void wallHung()
    {
        QFETCH(QString, kind);
        QTEST(isWallHung(kind), "wall");
    }

    void positioning_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("pos");
        // positionWhere gives the first index whose predicate holds: with a need of 10 x 0,6 = 6,
        // 5 fails, 7 passes, so the answer is 1.
        QTest::newRow("coil 5/7/9, need 10 x 0,6") << QList<double>{5, 7, 9} << 6.0 << 1;
        QTest::newRow("first row already enough") << QList<double>{30, 40, 50} << 20.0 << 0;
        // When no row qualifies the last index is returned, and an empty list gives -1.
        QTest::newRow("none enough: last") << QList<double>{5, 7, 9} << 60.0 << 2;
        QTest::newRow("empty") << QList<double>{} << 1.0 << -1;
    }
    void positioning()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, limit);
        // The predicate is strictly greater than the limit, so a value equal to the limit does not
        // qualify.
        QTEST(positionWhere(int(values.size()), [&](int i) { return values[i] > limit; }), "pos");
    }

    void counts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("1") << QStringLiteral("1") << QStringLiteral("1");
        QTest::newRow(" 3 ") << QStringLiteral(" 3 ") << QStringLiteral("3");
        // Zero in any spelling, negatives, words, a doubled comma and an empty entry are all
        // refused.
        QTest::newRow("0") << QStringLiteral("0") << QString();
        QTest::newRow("0,0") << QStringLiteral("0,0") << QString();
        QTest::newRow("-2") << QStringLiteral("-2") << QString();
        QTest::newRow("-0,5") << QStringLiteral("-0,5") << QString();
        QTest::newRow("doi") << QStringLiteral("doi") << QString();
        QTest::newRow("2,,5") << QStringLiteral("2,,5") << QString();
        QTest::newRow("empty") << QString() << QString();
        // Any number above 0 is taken as typed, a decimal comma allowed.
        QTest::newRow("1,5") << QStringLiteral("1,5") << QStringLiteral("1,5");
        QTest::newRow("0,25") << QStringLiteral("0,25") << QStringLiteral("0,25");
        // Accepted text is returned as typed apart from trimming: " 3 " becomes "3", but "02"
        // keeps its leading zero.
        QTest::newRow("02") << QStringLiteral("02") << QStringLiteral("02");
    }
    void counts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QString got;
        // A refused count throws HeatingError quoting the trimmed input; got then stays empty, so
        // the comparison below also checks that an accepted count returned its text and that a
        // refused one returned nothing.
        try {
            got = validCount(typed);
        } catch (const HeatingError &e) {
            QCOMPARE(e.message(),
                     QStringLiteral("Numarul de echipamente trebuie sa fie un numar mai mare ca 0, nu '%1'.")
                         .arg(typed.trimmed()));
        }
        QCOMPARE(got, stored);
    }

    void pumpHeads()
    {
        // Each row is column number, pressure value and height; column 1 has two rows and its
        // entry comes from the 3000 row, while column 2's single 500 row with height 0 gives 0,05.
        const HeadList h = columnHeads({{QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("0")},
                                        {QStringLiteral("1"), QStringLiteral("3000"), QStringLiteral("2")},
                                        {QStringLiteral("2"), QStringLiteral("500"), QStringLiteral("0")}});
        // Entries are written "Col. N - value" with a decimal comma, one per column.
        QCOMPARE(h.entries, QStringList({QStringLiteral("Col. 1 - 0,301297"), QStringLiteral("Col. 2 - 0,05")}));
        QVERIFY(!h.incomplete);
    }
    // Columns are sorted as numbers, so 2 comes before 10, and entries are numbered by position:
    // column 2 is listed as Col. 1 and column 10 as Col. 2. Column 2 keeps 0,1 from its 1000 row;
    // the 900 row with height 50 does not replace it.
    void pumpHeadsNumericColumns()
    {
        // Column 10 after column 2; a lower Hpres with a large height changes nothing.
        const HeadList h = columnHeads({{QStringLiteral("10"), QStringLiteral("2000"), QStringLiteral("0")},
                                        {QStringLiteral("2"), QStringLiteral("1000"), QStringLiteral("0")},
                                        {QStringLiteral("2"), QStringLiteral("900"), QStringLiteral("50")}});
        QCOMPARE(h.entries, QStringList({QStringLiteral("Col. 1 - 0,1"), QStringLiteral("Col. 2 - 0,2")}));
    }
    // A column with an empty pressure value is left out and the list is marked incomplete, while
    // the sized columns are still listed.
    void pumpHeadsUnsized()
    {
        const HeadList h = columnHeads({{QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("0")},
                                        {QStringLiteral("2"), QString(), QStringLiteral("0")}});
        QCOMPARE(h.entries, QStringList({QStringLiteral("Col. 1 - 0,1")}));
        QVERIFY(h.incomplete);
    }

    void flows()
    {
        // Empty cells give no entry; field 0 is listed as Col. 1, field 8 as Col. 3, and field 1
        // as the a.c.m. entry, which comes last.
        QStringList row(12);
        row[0] = QStringLiteral("1,5");
        row[1] = QStringLiteral("0,8");
        row[8] = QStringLiteral("2,25");
        QCOMPARE(flowEntries(row), QStringList({QStringLiteral("Col. 1 - 1,5"), QStringLiteral("Col. 3 - 2,25"),
                                                QStringLiteral("a.c.m. - 0,8")}));
        // entryValue returns the text after " - ", and the column number may have two digits.
        QCOMPARE(entryValue(QStringLiteral("Col. 12 - 3,5")), QStringLiteral("3,5"));
    }

    void series()
    {
        auto pump = [](const char *series, const char *flow, const char *head) {
            QStringList r(pump::FieldCount);
            r[pump::Marca] = QStringLiteral("Generic");
            r[pump::Seria] = QString::fromLatin1(series);
            r[pump::Debit] = QString::fromLatin1(flow);
            r[pump::Inaltime] = QString::fromLatin1(head);
            return r;
        };
        // Rows 0, 1 and 3 belong to series A, row 2 to B and row 4 to C; rows are numbered in the
        // order written.
        const auto t = equipmenttest::writeTable(folder(), QStringLiteral("pompe.db"),
                                                 {pump("A", "3,5", "6"), pump("A", "4", "8"), pump("B", "2,5", "4"),
                                                  pump("A", "6", "10"), pump("C", "0,9", "12")});
        // Flow 2,4 m3/h read as a real number: "2,5" covers it.
        QList<int> rows = seriesRows(*t, t->allRows(), 0.3, 2.4);
        // The third argument is the head and the fourth the flow. Row 4's flow of 0,9 falls short
        // of 2,4, and row 1, which repeats series A right after row 0, is not listed.
        QCOMPARE(rows, QList<int>({0, 2, 3}));
        rows = seriesRows(*t, t->allRows(), 5, 1);
        // With head 5 and flow 1, row 2 drops out because of its 4 m head and row 4 because of its
        // 0,9 flow.
        QCOMPARE(rows, QList<int>({0, 3}));
        const QImage img = pumpDiagram(*t, {0, 1});
        // The diagram always has the fixed size, whichever rows are drawn.
        QCOMPARE(img.size(), QSize(kDiagramWidth, kDiagramHeight));
    }

    // The head axis of the pump diagram: labels 16 px high over 384 px never touch.
    void axisSteps_data()
    {
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("gap");
        QTest::addColumn<double>("step");
        // The expected steps come from the ladder 0,5, 1, 2, 5, 10, 20, and the smallest one that
        // keeps labels at least gap pixels apart is taken. For 30 m, a 1 m step gives 1/30 x 384 =
        // 12,8 px, which is under 16, while 2 m gives 25,6 px.
        QTest::newRow("8 m: every half metre") << 8.0 << 384.0 << 16.0 << 0.5;
        QTest::newRow("20 m: every metre") << 20.0 << 384.0 << 16.0 << 1.0;
        QTest::newRow("30 m: every 2 m") << 30.0 << 384.0 << 16.0 << 2.0;
        QTest::newRow("60 m: every 5 m") << 60.0 << 384.0 << 16.0 << 5.0;
        QTest::newRow("130 m: every 10 m") << 130.0 << 384.0 << 16.0 << 10.0;
        QTest::newRow("400 m: every 20 m") << 400.0 << 384.0 << 16.0 << 20.0;
        // A zero maximum falls back to a step of 1.
        QTest::newRow("empty axis") << 0.0 << 384.0 << 16.0 << 1.0;
    }
    void axisSteps()
    {
        QFETCH(double, maxValue);
        QFETCH(double, length);
        QFETCH(double, gap);
        QFETCH(double, step);
        QCOMPARE(axisStep(maxValue, length, gap), step);
        // This spacing check is skipped for an empty axis, where dividing by maxValue would divide
        // by zero.
        if (maxValue > 0)
            QVERIFY(step / maxValue * length >= gap - 1e-9);
    }

    void pipeWaterPerMetre_data()
    {
        QTest::addColumn<double>("di");
        QTest::addColumn<double>("litres10m");
        // The expected litres for 10 m equal 10 x pi x d^2 / 4000 with d in mm: 16,1^2 = 259,21,
        // so 10 x pi x 259,21 / 4000 = 2,0358.
        QTest::newRow("1/2 steel 16,1") << 16.1 << 2.0358;
        QTest::newRow("3/4 steel 21,7") << 21.7 << 3.698;
        // The 27,3 mm figure is reused for the 4 m segment T2 in vesselVolume.
        QTest::newRow("1 steel 27,3 (4 m)") << 27.3 << 5.8535;
        QTest::newRow("15x1 copper 13") << 13.0 << 1.327;
    }
    void pipeWaterPerMetre()
    {
        QFETCH(double, di);
        QFETCH(double, litres10m);
        QVERIFY(std::abs(10 * litresPerMetre(di) - litres10m) < 0.0006);
    }

    void vesselVolume()
    {
        equipmenttest::writePipeCatalogues();
        // The parts hold 50 and 30 litres, and a part with an empty volume adds nothing.
        equipmenttest::writeTable(folder(), QString::fromLatin1(kPartsTable),
                                  {equipmenttest::partWithVolume(QStringLiteral("Cazan"), QStringLiteral("50")),
                                   equipmenttest::partWithVolume(QStringLiteral("Boiler"), QStringLiteral("30")),
                                   equipmenttest::partWithVolume(QStringLiteral("Robinet"), QString())});
        using equipmenttest::segment;
        equipmenttest::writeTable(folder(), QString::fromLatin1(kTreeTable),
                                  {segment(QStringLiteral("T1"), QStringLiteral("10"), QStringLiteral("1/2\""),
                                           QStringLiteral("1200")),
                                   segment(QStringLiteral("T2"), QStringLiteral("4"), QStringLiteral("1\""),
                                           QStringLiteral("800")),
                                   segment(QStringLiteral("T3"), QStringLiteral("7"), QStringLiteral("1\""), QString())});
        // Pipes add 2,0358 for T1 and 4 x 0,58535 = 2,3414 for T2, while T3 has no Hpres and is
        // skipped: 80 + 2,0358 + 2,3414 = 84,3772.
        const WaterVolume w = installationWater(folder(), catalogueInnerDiameters());
        QVERIFY(std::abs(w.litres - 84.3772) < 0.001);
        QVERIFY(!w.noSegmentTable);
        // The expansion figures here fit a twenty-fifth of the litres, rounded with ties to even:
        // 84,3772 / 25 = 3,375 gives 3.
        QCOMPARE(expansionVolume(w.litres), 3LL);
    }

    void vesselSegments_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<double>("litres");
        using equipmenttest::segment;
        const QString h = QStringLiteral("100");
        QTest::newRow("3/4 steel 10 m") << QList<QStringList>{segment("A", "10", "3/4\"", h)} << 3.698;
        QTest::newRow("copper 15x1 10 m")
            << QList<QStringList>{segment("A", "10", "15x1", h, QStringLiteral("Cupru"))} << 1.327;
        // Rows that repeat one segment name are counted once, so three rows of A still give 10 m
        // of pipe.
        QTest::newRow("one segment, three fitting rows")
            << QList<QStringList>{segment("A", "10", "1/2\"", h), segment("A", "10", "1/2\"", h),
                                  segment("A", "10", "1/2\"", h)}
            << 2.0358;
        // A segment without Hpres adds no water.
        QTest::newRow("no Hpres") << QList<QStringList>{segment("A", "10", "1/2\"", QString())} << 0.0;
    }
    void vesselSegments()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(double, litres);
        equipmenttest::writePipeCatalogues();
        equipmenttest::writeTable(folder(), QString::fromLatin1(kTreeTable), rows);
        QVERIFY(std::abs(installationWater(folder(), catalogueInnerDiameters()).litres - litres) < 0.001);
    }

    void vesselEveryNetworkCounts()
    {
        equipmenttest::writePipeCatalogues();
        using equipmenttest::segment;
        equipmenttest::writeTable(folder(), QString::fromLatin1(kTreeTable),
                                  {segment("T", "10", "1/2\"", QStringLiteral("5"))});
        // The quick-pipe row is the same segment cut to the quick table's field count. Its litres
        // add to the tree's even though no Hpres is given.
        QStringList quick = segment("Q", "10", "3/4\"", QString()).mid(0, seg::QuickFieldCount);
        equipmenttest::writeTable(folder(), QString::fromLatin1(kQuickPipeTable), {quick});
        QVERIFY(std::abs(installationWater(folder(), catalogueInnerDiameters()).litres - (2.0358 + 3.698)) < 0.001);
    }

    void vesselUnknownDiameter()
    {
        equipmenttest::writePipeCatalogues();
        equipmenttest::writeTable(folder(), QString::fromLatin1(kTreeTable),
                                  {equipmenttest::segment("Tronson 7", "10", "15", QStringLiteral("5"))});
        try {
            installationWater(folder(), catalogueInnerDiameters());
            QFAIL("a diameter the catalogues lack was counted");
        } catch (const HeatingError &e) {
            QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("Tronson 7")));
        }
    }

    void vesselNoNetwork()
    {
        equipmenttest::writeTable(folder(), QString::fromLatin1(kPartsTable),
                                  {equipmenttest::partWithVolume(QStringLiteral("Cazan"), QStringLiteral("50"))});
        // There is no segment table at all here, so only the parts count and the flag reports the
        // missing network.
        const WaterVolume w = installationWater(folder(), catalogueInnerDiameters());
        QCOMPARE(w.litres, 50.0);
        QVERIFY(w.noSegmentTable);
        // 50 / 25 = 2 exactly, while 62,5 / 25 = 2,5 rounds to the even 2.
        QCOMPARE(expansionVolume(50), 2LL);
        QCOMPARE(expansionVolume(62.5), 2LL); // 2,5 to the even neighbour
    }

    void createdCatalogue()
    {
        // The catalogue folder is not the temporary folder, so each catalogue is removed first to
        // make the outcome independent of earlier runs.
        const QString cat = zp::desktop::catalogFolder();
        equipmenttest::removeTable(cat, QStringLiteral("seminee.db"));
        // A missing catalogue of this kind is created empty with the fields listed below.
        const auto t = openCatalogue(QStringLiteral("seminee.db"));
        QCOMPARE(t->rowCount(), 0);
        const zp::table::Fields expected = zp::table::alphaFields(
            {{"marca", 50}, {"Tip", 50}, {"Putere", 20}, {"Combustibil", 50}, {"Pret", 30}, {"Cod", 20}});
        QCOMPARE(t->fields(), expected);
        equipmenttest::removeTable(cat, QStringLiteral("expansiune.db"));
        try {
            // A catalogue that is not created on demand raises HeatingError naming the file
            // instead of being made.
            openCatalogue(QStringLiteral("expansiune.db"));
            QFAIL("a shipped catalogue was created");
        } catch (const HeatingError &e) {
            QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("expansiune.db")));
        }
    }

    // The number columns of the catalogues, as the maintenance forms check them.
    void catalogueCells_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // catalogueCellProblem returns the message for a cell on the given line, or an empty
        // string when the text is accepted.
        QTest::newRow("radiator power letters")
            << "calorifere.db" << "Puterea" << "abc" << "Puterea, linia 2: 'abc' is not a valid integer value";
        QTest::newRow("radiator power not whole")
            << "calorifere.db" << "Puterea" << "229,5" << "Puterea, linia 2: '229,5' is not a valid integer value";
        QTest::newRow("radiator width negative")
            << "calorifere.db" << "Latime" << "-400" << "Latime, linia 2: valoarea nu poate fi negativa ('-400')";
        // Table and field names are matched regardless of case, and the message repeats the field
        // as passed.
        QTest::newRow("name spelt otherwise") << "Calorifere.DB" << "puterea" << "x"
                                             << "puterea, linia 2: 'x' is not a valid integer value";
        QTest::newRow("radiator exponent") << "calorifere.db" << "Exponent" << "1,33" << "";
        QTest::newRow("radiator name") << "calorifere.db" << "Denumire" << "abc" << "";
        QTest::newRow("burner power")
            << "arzatoare.db" << "Putere" << "abc" << "Putere, linia 2: 'abc' is not a valid floating point value";
        QTest::newRow("exchanger price negative")
            << "scp.db" << "Pret" << "-1" << "Pret, linia 2: valoarea nu poate fi negativa ('-1')";
        QTest::newRow("pump curve") << "pompe.db" << "H3" << "," << "H3, linia 2: ',' is not a valid floating point value";
        QTest::newRow("pipe flow") << "teavacupru.db" << "Debit" << "mult"
                                   << "Debit, linia 2: 'mult' is not a valid floating point value";
        // Not every number column refuses negatives: a fitting coefficient of -0,5 is accepted,
        // while width and price are not.
        QTest::newRow("fitting coefficient below zero") << "fitingpvc.db" << "zeta" << "-0,5" << "";
        QTest::newRow("vessel price") << "expansiune.db" << "Pret unitar fara TVA" << "ieftin"
                                      << "Pret unitar fara TVA, linia 2: 'ieftin' is not a valid floating point value";
        // An empty cell, a text column and a table with no number columns all pass.
        QTest::newRow("empty cell") << "calorifere.db" << "Puterea" << "" << "";
        QTest::newRow("bath connection is text") << "cazibaie.db" << "racordapa" << "1/2\"" << "";
        QTest::newRow("table not listed") << "pereti.db" << "Pret" << "abc" << "";
    }
    void catalogueCells()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(catalogueCellProblem(catalogue, field, 2, text), message);
    }

    // Every created catalogue's number columns are among its fields.
    void catalogueNumberColumnsExist()
    {
        for (const QString &name : createdCatalogues()) {
            const auto fields = zp::table::layoutOf(name).fields;
            QStringList names;
            for (const auto &f : fields)
                names << f.name;
            const QStringList numbers = catalogueNumberColumns(name);
            // Every created catalogue must declare at least one number column, and each one must
            // name a field of its layout.
            QVERIFY2(!numbers.isEmpty(), qPrintable(name));
            for (const QString &n : numbers)
                QVERIFY2(names.contains(n), qPrintable(name + QStringLiteral(": ") + n));
        }
    }

    void dataSheets()
    {
        const QString prog = zp::desktop::programFolder(zp::desktop::Program::Plenora);
        // The program tables are ensured first so that the page table written below has its
        // program folder.
        zp::core::ensureProgramTables(prog);
        // "D:\\fise\\" is the folder fise of the data root.
        const QString sheets = zp::desktop::windowsPath(QStringLiteral("D:\\fise\\"));
        QDir().mkpath(sheets);
        // This PDF sits at the data root, outside fise; row X-1 reaches it through "../" and must
        // still be refused.
        QFile secret(zp::desktop::windowsPath(QStringLiteral("D:\\secret.pdf")));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.close();
        QFile pdf(QDir(sheets).filePath(QStringLiteral("cazan18.pdf")));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
        pdf.close();
        // The page table maps a product code to a file stem in the sheet folder: CM-18 has a real
        // PDF, X-2 names no file.
        equipmenttest::writeTable(prog, QString::fromLatin1(zp::core::kCdPageTable),
                                  {{QStringLiteral("CM-18"), QStringLiteral("cazan18")},
                                   {QStringLiteral("X-1"), QStringLiteral("../secret")},
                                   {QStringLiteral("X-2"), QStringLiteral("lipsa")}},
                                  zp::core::cdPageLayout().fields);
        setDataSheetFolder(QStringLiteral("D:\\fise\\"));
        QCOMPARE(dataSheetFolder(), QStringLiteral("D:\\fise\\"));
        // A folder path past the allowed length is refused with HeatingError.
        QVERIFY_THROWS_EXCEPTION(HeatingError, setDataSheetFolder(QStringLiteral("D:\\o adresa mult prea lunga\\")));

        QStringList handed;
        // The hand-off runner is replaced so nothing is launched; it records each program line and
        // reports success through done, which drives the callback given to openDataSheet.
        zp::desktop::setHandOffRunner([&](const QString &program, const QStringList &args,
                                          zp::desktop::HandOffDone done) {
            handed << program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
            if (done)
                done({true, 0, {}});
        });
        bool opened = false;
        // openDataSheet returns true for a sheet it hands off, and its callback gets the success
        // reported by the runner.
        QVERIFY(openDataSheet(QStringLiteral("CM-18"), [&](bool ok) { opened = ok; }));
        QVERIFY(opened);
        QCOMPARE(handed.size(), 1);
        QVERIFY(handed.first().endsWith(QStringLiteral("cazan18.pdf")));
        QVERIFY(!openDataSheet(QStringLiteral("X-1")));   // outside the folder
        QVERIFY(!openDataSheet(QStringLiteral("X-2")));   // no file
        QVERIFY(!openDataSheet(QStringLiteral("NONE")));  // no row
        // The three refused lookups hand nothing off, so the count stays at one.
        QCOMPARE(handed.size(), 1);
        // The runner is reset to the default so later tests do not use this recorder.
        zp::desktop::setHandOffRunner({});
    }
};

// QTEST_MAIN builds main for this class, and the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestHeatingEquipment)
#include "tst_heating_equipment.moc"
