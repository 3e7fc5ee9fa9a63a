// The cold-water calculations on small fixture tables: equivalents and design
// flows, candidate diameters and the loss per metre, fitting groups, pump flow,
// elevated tank and hydrophore, with their refusals.
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "sanitary/coldwater.h"
#include "sanitary/coldwatersizing.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace zp::sanitary;
using zp::table::TableFile;
using zp::table::TablePtr;

namespace {

// Builds the pipe catalogue teava.db from text rows (diameter, loss R, capacity Debit), in the
// order given, because the lookups below depend on row order within each diameter.
TablePtr pipeTable(const QString &folder, const QList<QStringList> &rows)
{
    const auto t = TableFile::create(folder, QStringLiteral("teava.db"),
                                     zp::table::alphaFields({{"Diametrul", 20}, {"R", 15}, {"Debit", 15}}));
    for (const QStringList &r : rows)
        t->appendRow(r);
    return t;
}

} // namespace

class TestColdWaterSizing : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // Runs before the tests so that create and openOrCreate on the same file names in the shared
    // temporary directory do not find rows left by an earlier test; only plain files are removed.
    void init()
    {
        for (const QString &name : QDir(dir_.path()).entryList(QDir::Files))
            QFile::remove(dir_.filePath(name));
    }

    void designFlow_data()
    {
        QTest::addColumn<int>("destination");
        QTest::addColumn<double>("water");
        QTest::addColumn<double>("equivalents");
        QTest::addColumn<QString>("q");
        // Destination codes are those that destinationCode returns: 1 is dwellings and 4 is
        // factory changing rooms.
        QTest::addRow("dwelling 10 C") << 1 << 10.0 << 1.49 << "0,19";
        // The 60 °C and 59,9 °C rows bracket the temperature limit: 60 already gives the lower
        // flow (0,13), and 59,9 still gives the 10 °C value (0,19).
        QTest::addRow("dwelling 60 C") << 1 << 60.0 << 1.49 << "0,13";
        QTest::addRow("dwelling 59,9 C") << 1 << 59.9 << 1.49 << "0,19";
        QTest::addRow("offices E 4") << 2 << 10.0 << 4.0 << "0,44";
        QTest::addRow("public baths E 4") << 3 << 10.0 << 4.0 << "0,90";
        QTest::addRow("factory rooms E 4") << 4 << 10.0 << 4.0 << "1,80";
        QTest::addRow("acceptance T1") << 1 << 10.0 << 2.39 << "0,24";
        QTest::addRow("acceptance T2") << 1 << 10.0 << 1.70 << "0,20";
    }
    void designFlow()
    {
        QFETCH(int, destination);
        QFETCH(double, water);
        QFETCH(double, equivalents);
        QFETCH(QString, q);
        // The temperature coefficient feeds designFlow_l_s together with the destination and the
        // equivalents, and the flow is compared as comma-decimal text such as "0,19".
        QCOMPARE(fixed2(designFlow_l_s(destination, temperatureCoefficient(water), equivalents), 10), q);
    }

    // Destination 0 means no destination; the flow comes back as NaN instead of an exception.
    void noDestinationGivesNoFlow() { QVERIFY(std::isnan(designFlow_l_s(0, 1, 4))); }

    void destinationCodes()
    {
        // The second argument is what an unknown name yields ("altceva" with 3 gives 3); a known
        // name ignores it, so the changing-rooms name gives 4 even with 1 passed.
        QCOMPARE(destinationCode(QStringLiteral("Cladiri de locuit"), 0), 1);
        QCOMPARE(destinationCode(QStringLiteral("Vestiare fabrici, ateliere"), 1), 4);
        QCOMPARE(destinationCode(QStringLiteral("altceva"), 3), 3);
        QCOMPARE(destinationCode(kNoDestination, 0), 0);
    }

    void equivalentsOfOneSection()
    {
        const auto t = openOrCreateDrawPoints(dir_.path());
        t->appendRow({"Lavoar", "2", "0,35", "0,07", "T1", "Amestecatoare"});
        t->appendRow({"Spalator", "1", "1", "0,2", "T1", "Numai apa rece"});
        t->appendRow({"Spalator", "5", "1", "0,2", "T2", "Numai apa rece"});
        t->appendRow({"Spalator", "5", "1", "0,2", "T1", "amestecatoare"});
        // Only rows whose section is T1 are summed; the T2 row with count 5 is left out of the
        // 1,49.
        QCOMPARE(fixed2(equivalentSum(*t, QStringLiteral("T1")), 10), QStringLiteral("1,49"));
        t->appendRow({"Lavoar", "x", "0,35", "0,07", "T1", "Amestecatoare"});
        // A count cell that is not a number makes the sum throw ConvertError instead of skipping
        // the row.
        QVERIFY_THROWS_EXCEPTION(zp::ConvertError, equivalentSum(*t, QStringLiteral("T1")));
    }

    void candidates_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<double>("q");
        QTest::addColumn<QStringList>("expected");
        // Within each diameter the rows rise in both R and Debit, as the first-covering-row lookup
        // below expects.
        const QList<QStringList> acceptance{{"1", "25", "700"},   {"1", "38", "900"},   {"1", "60", "1100"},
                                            {"1 1/4", "10", "900"}, {"1 1/4", "18", "1300"}, {"1 1/4", "30", "1700"}};
        // Debit appears to be in l/h against q in l/s: 0,24 l/s is 864, so "1" qualifies through
        // its 900 row at R 38 and "1 1/4" through its 900 row at R 10.
        QTest::addRow("two diameters") << acceptance << 0.24 << QStringList{"1", "1 1/4"};
        // 0,44 l/s is 1584, which no "1" row reaches (its largest is 1100); "1 1/4" covers it with
        // 1700 at R 30 Pa/m.
        QTest::addRow("only the larger") << acceptance << 0.44 << QStringList{"1 1/4"};
        QTest::addRow("none") << acceptance << 0.5 << QStringList{};
        // Both limits are inclusive: R of exactly 60 Pa/m passes, and 720 counts as exactly 0,2
        // l/s (720 / 3600).
        QTest::addRow("60 Pa/m and capacity exactly q") << QList<QStringList>{{"1/2", "60", "720"}} << 0.2
                                                        << QStringList{"1/2"};
        QTest::addRow("60,01 Pa/m") << QList<QStringList>{{"1/2", "60,01", "720"}} << 0.2 << QStringList{};
        QTest::addRow("capacity below q") << QList<QStringList>{{"1/2", "20", "719,9"}} << 0.2 << QStringList{};
        // A diameter is listed once for each run of adjacent rows, so "1" appears again after the
        // "2" row instead of being merged.
        QTest::addRow("same diameter after another")
            << QList<QStringList>{{"1", "10", "900"}, {"1", "12", "950"}, {"2", "5", "900"}, {"1", "20", "990"}}
            << 0.2 << QStringList{"1", "2", "1"};
        // An empty diameter cell is still a candidate and is listed as an empty string.
        QTest::addRow("empty diameter listed") << QList<QStringList>{{"", "10", "900"}} << 0.1 << QStringList{""};
    }
    void candidates()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(double, q);
        QFETCH(QStringList, expected);
        QCOMPARE(candidateDiameters(*pipeTable(dir_.path(), rows), q), expected);
    }

    void lossPerMetreFromFirstCoveringRow_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("r");
        // The R is taken from the first row of the diameter whose Debit covers q: 0,24 is 864 and
        // falls under 900, so R is 38.
        QTest::addRow("T1 at 0,24") << "1" << 0.24 << 38.0;
        // 0,20 is 720, just above the 700 row, so the 900 row with R 38 is still the first that
        // covers it.
        QTest::addRow("T2 at 0,20") << "1" << 0.20 << 38.0;
        QTest::addRow("small flow") << "1" << 0.1 << 25.0;
        QTest::addRow("T3 at 0,44") << "1 1/4" << 0.44 << 30.0;
        // 0,5 is 1800, more than any "1" row carries, so the last row of that diameter (R 60) is
        // used.
        QTest::addRow("none covers: last row") << "1" << 0.5 << 60.0;
    }
    void lossPerMetreFromFirstCoveringRow()
    {
        QFETCH(QString, diameter);
        QFETCH(double, q);
        QFETCH(double, r);
        const auto t = pipeTable(dir_.path(), {{"1", "25", "700"},
                                               {"1", "38", "900"},
                                               {"1", "60", "1100"},
                                               {"1 1/4", "10", "900"},
                                               {"1 1/4", "18", "1300"},
                                               {"1 1/4", "30", "1700"}});
        QCOMPARE(lossPerMetre(*t, diameter, q), r);
    }

    void unknownDiameterIsNamed()
    {
        const auto t = pipeTable(dir_.path(), {{"1", "25", "700"}});
        // A diameter with no rows in the catalogue throws ColdWaterError instead of returning a
        // loss.
        QVERIFY_THROWS_EXCEPTION(ColdWaterError, lossPerMetre(*t, QStringLiteral("2"), 0.1));
    }

    void fittingsByExactDiameter()
    {
        const auto t = TableFile::create(dir_.path(), QStringLiteral("fiting.db"),
                                         zp::table::alphaFields({{"Denumire", 40}, {"diametrul", 20}, {"zeta", 10}}));
        t->appendRow({"Cot 90", "1", "1,5"});
        t->appendRow({"Cot 90", "1 1/4", "1,5"});
        t->appendRow({"Robinet", "1", "0,5"});
        // Indexes are 0-based table rows, and the match is on the exact text, so "1" does not pick
        // up the "1 1/4" elbow.
        QCOMPARE(fittingsOfDiameter(*t, QStringLiteral("1")), (QList<int>{0, 2}));
        QCOMPARE(fittingsOfDiameter(*t, QStringLiteral("1 1/4")), QList<int>{1});
    }

    void fittingGroups_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("zeta");
        QTest::addColumn<QString>("rezlin");
        QTest::addColumn<QString>("rezloc");
        // Linear loss is length × R (6 × 38 = 228,00), and local loss is count × zeta (3 × 1,5 =
        // 4,50), both as two-decimal text.
        QTest::addRow("T1 elbows") << "6" << 38.0 << "3" << "1,5" << "228,00" << "4,50";
        QTest::addRow("T1 valve") << "6" << 38.0 << "1" << "0,5" << "228,00" << "0,50";
        // 10 × 30 = 300,00 and 2 × 1,5 = 3,00.
        QTest::addRow("T3 tees") << "10" << 30.0 << "2" << "1,5" << "300,00" << "3,00";
    }
    void fittingGroups()
    {
        QFETCH(QString, length);
        QFETCH(double, r);
        QFETCH(QString, count);
        QFETCH(QString, zeta);
        QFETCH(QString, rezlin);
        QFETCH(QString, rezloc);
        // Length, count and zeta go in as typed text, and R as a number.
        const FittingGroup g = fittingGroup(length, r, count, zeta);
        QCOMPARE(g.rezlin, rezlin);
        QCOMPARE(g.rezloc, rezloc);
    }

    void fittingCounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addRow("one") << "1" << "1";
        // Surrounding blanks are trimmed before parsing, and the stored text is the bare number.
        QTest::addRow("blanks") << " 3 " << "3";
        // Only positive whole numbers are accepted; zero, fractions, words and an empty cell all
        // throw.
        QTest::addRow("zero") << "0" << "";
        QTest::addRow("fraction") << "2,5" << "";
        QTest::addRow("text") << "doi" << "";
        QTest::addRow("empty") << "" << "";
    }
    void fittingCounts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // An empty expected value marks a row that must be refused, and "Numar" is the field label
        // passed with the text.
        if (stored.isEmpty())
            QVERIFY_THROWS_EXCEPTION(ColdWaterError, wholeCount(typed, QStringLiteral("Numar")));
        else
            QCOMPARE(wholeCount(typed, QStringLiteral("Numar")), stored);
    }

    // A cell typed into a fitting group of tronsaparece.db keeps the row's figures and its
    // section's together. T1 has three groups: an elbow (length 6, R 38), a valve whose
    // linear loss was worked out with R 20, and a tee recorded with length 0; T2 one group.
    // The pipe catalogue gives `catalogueR` (none: it has no row for the group).
    void typedSectionCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("zeta");      // the fitting catalogue's for the group's code
        QTest::addColumn<double>("catalogueR"); // NaN: the catalogue gives none
        QTest::addColumn<QStringList>("changes"); // row/field/text; "refused"
        // NaN stands for a catalogue with no row for the group; the lambda at run time turns it
        // into a throw.
        const double none = std::nan("");
        using namespace zp::sanitary::coldsec;
        // Formats a change as row/field/text, matching how the test prints the returned CellChange
        // list.
        auto c = [](int r, int f, const char *t) { return QStringLiteral("%1/%2/%3").arg(r).arg(f).arg(QLatin1String(t)); };
        QTest::newRow("count, zeta of the catalogue")
            << 0 << int(Numar) << "5" << "1,5" << none << QStringList{c(0, Rezloc, "7,50")};
        QTest::newRow("count, zeta of the group")
            << 1 << int(Numar) << "4" << "" << none << QStringList{c(1, Rezloc, "2,00")};
        // Each row keeps R = Rezlin / Lungimea: 228/6 = 38 gives 456,00, and 120/6 = 20 gives
        // 240,00; the tee has length 0, so its R comes from the catalogue (25 × 12 = 300,00); the
        // T2 row is untouched, and the typed row's own length is not echoed.
        QTest::newRow("length, each row its own R")
            << 0 << int(Lungimea) << "12" << "" << 25.0
            << QStringList{c(0, Rezlin, "456,00"), c(1, Lungimea, "12"), c(1, Rezlin, "240,00"), c(3, Lungimea, "12"),
                           c(3, Rezlin, "300,00")};
        // Typing on row 1 spreads to rows 0 and 3 in the same way: 3 × 38 = 114, 3 × 20 = 60 and 3
        // × 25 = 75.
        QTest::newRow("length typed on another row of the section")
            << 1 << int(Lungimea) << "3" << "" << 25.0
            << QStringList{c(0, Lungimea, "3"), c(0, Rezlin, "114,00"), c(1, Rezlin, "60,00"), c(3, Lungimea, "3"),
                           c(3, Rezlin, "75,00")};
        // The tee needs the catalogue's R and none exists, so the whole typed value is refused and
        // no partial changes are returned.
        QTest::newRow("length, a row without R the catalogue lacks")
            << 0 << int(Lungimea) << "12" << "" << none << QStringList{"refused"};
        // Row 2 is alone in T2, and its R is 152/4 = 38, so 5 × 38 = 190,00 without consulting the
        // catalogue.
        QTest::newRow("length, every row with its R: no catalogue asked")
            << 2 << int(Lungimea) << "5" << "" << none << QStringList{c(2, Rezlin, "190,00")};
        QTest::newRow("length 0") << 2 << int(Lungimea) << "0" << "" << none << QStringList{c(2, Rezlin, "0,00")};
        QTest::newRow("length, no number") << 2 << int(Lungimea) << "x" << "" << none << QStringList{"refused"};
        // The height goes to the other rows of T1 only; the typed row is not listed, and "T1 "
        // with a trailing blank counts as T1.
        QTest::newRow("height") << 0 << int(Inaltimea) << "8" << "" << none
                                << QStringList{c(1, Inaltimea, "8"), c(3, Inaltimea, "8")};
        QTest::newRow("height of a one-group section") << 2 << int(Inaltimea) << "8" << "" << none << QStringList{};
        // A unit price affects no other cell, so no changes are returned.
        QTest::newRow("unit price") << 0 << int(PretUnitar) << "5" << "" << none << QStringList{};
    }
    void typedSectionCells()
    {
        QFETCH(int, row);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, zeta);
        QFETCH(double, catalogueR);
        QFETCH(QStringList, changes);
        const auto t = openOrCreateColdSections(dir_.path());
        t->appendRow({"T1", "Otel", "1", "6", "Cot 90 C1", "3", "228,00", "4,50", "6", "0,24", "4,20", "C1"});
        // The trailing blank in the section name is deliberate; it must still group with T1.
        t->appendRow({"T1 ", "Otel", "1", "6", "Robinet R1", "1", "120,00", "0,50", "6", "0,24", "35,00", "R1"});
        t->appendRow({"T2", "Otel", "1", "4", "Cot 90 C1", "2", "152,00", "3,00", "9", "0,20", "4,20", "C1"});
        t->appendRow({"T1", "Otel", "1", "0", "Teu T1", "1", "0,00", "1,50", "6", "0,24", "9,00", "T1"});
        // Snapshot of every row, used afterwards to prove that typedSectionCell only returns
        // changes and never writes to the table.
        const QList<QStringList> before = [&] {
            QList<QStringList> rows;
            for (int r = 0; r < t->rowCount(); ++r)
                rows << t->rowValues(r);
            return rows;
        }();
        // Stands in for the catalogue lookup; the row argument is ignored, and a NaN catalogueR
        // makes it throw as a missing row would.
        const RowLossPerMetre r = [catalogueR](int) {
            if (std::isnan(catalogueR))
                throw ColdWaterError(QStringLiteral("none"));
            return catalogueR;
        };
        QStringList got;
        try {
            for (const CellChange &ch : typedSectionCell(*t, row, field, typed, zeta, r))
                got << QStringLiteral("%1/%2/%3").arg(ch.row).arg(ch.field).arg(ch.text);
        } catch (const ColdWaterError &) {
            got << QStringLiteral("refused");
        } catch (const zp::ConvertError &) {
            got << QStringLiteral("refused");
        }
        QCOMPARE(got, changes);
        for (int i = 0; i < t->rowCount(); ++i)
            QCOMPARE(t->rowValues(i), before.at(i)); // nothing written here
    }

    // The columns a fitting group takes no typing in: the section's name, material,
    // diameter and flow, the fitting and its code, and the two losses.
    void sectionColumnsTyped()
    {
        using namespace zp::sanitary::coldsec;
        QList<int> notTyped = sectionFieldsNotTyped();
        // Sorted before comparing so the test does not depend on the order in which the fields are
        // returned.
        std::sort(notTyped.begin(), notTyped.end());
        QCOMPARE(notTyped, (QList<int>{Tronson, Material, Diametrul, Fiting, Rezlin, Rezloc, Debitul, Cod}));
    }

    void pumpFlow()
    {
        // These two flows feed the hydrophore rows below: 1,63 m3/h is used there as Q, and 29,01
        // as the start head.
        QCOMPARE(fixed2(pumpFlow_m3h(0.81)), QStringLiteral("3,00"));
        QCOMPARE(fixed2(pumpFlow_m3h(0.44)), QStringLiteral("1,63"));
        QCOMPARE(fixed2(tankMountingHeight(11, 9, 2)), QStringLiteral("29,01"));
        QCOMPARE(fixed2(tankMountingHeight(4000, 15, 2)), QStringLiteral("39,00"));
    }

    void tank_data()
    {
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("n");
        QTest::addColumn<QString>("useful");
        QTest::addColumn<QString>("buffer");
        // The useful volume is proportional to q in these rows: 0,44 × 277,78 gives 122,22.
        QTest::addRow("1 l/s, 12 starts") << 1.0 << 12.0 << "277,78" << "2055,60";
        QTest::addRow("acceptance") << 0.44 << 12.0 << "122,22" << "1744,40";
    }
    void tank()
    {
        QFETCH(double, q);
        QFETCH(double, n);
        QFETCH(QString, useful);
        QFETCH(QString, buffer);
        QCOMPARE(fixed2(tankUsefulVolume_l(q, n)), useful);
        QCOMPARE(fixed2(bufferTankVolume_l(q)), buffer);
    }

    void tankRefusesNoStarts_data()
    {
        QTest::addColumn<double>("n");
        QTest::addRow("zero") << 0.0;
        QTest::addRow("negative") << -1.0;
    }
    void tankRefusesNoStarts()
    {
        QFETCH(double, n);
        try {
            tankUsefulVolume_l(1, n);
            // Reached only if no exception was thrown.
            QFAIL("accepted");
        } catch (const ColdWaterError &e) {
            // The exact message constant is checked, not just the exception type.
            QCOMPARE(e.message(), kStartsNotPositive);
        }
    }

    void hydrophore_data()
    {
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("hp");
        QTest::addColumn<double>("ho");
        // When an exception is expected the volume is empty, and when a volume is expected the
        // message is empty; an unexpected throw therefore fails on the message comparison, and a
        // missing throw fails on comparing the volume with "".
        QTest::addColumn<QString>("volume"); // empty: the message expected instead
        QTest::addColumn<QString>("message");
        QTest::addRow("edge case, Q in mc/h") << 2.0 << 12.0 << 50.0 << 65.0 << "0,24" << "";
        // The stop head 44,01 is the start head 29,01 plus 15.
        QTest::addRow("acceptance") << 1.63 << 12.0 << 29.01 << 44.01 << "0,14" << "";
        QTest::addRow("stop below start") << 1.63 << 12.0 << 29.01 << 24.01 << "" << kStopNotAboveStart;
        // Equal heads are refused as well; the stop head must be strictly above the start head.
        QTest::addRow("stop equal start") << 1.63 << 12.0 << 29.01 << 29.01 << "" << kStopNotAboveStart;
        QTest::addRow("no starts") << 1.63 << 0.0 << 29.01 << 44.01 << "" << kStartsNotPositive;
        QTest::addRow("start head -8") << 1.63 << 12.0 << -8.0 << 4.0 << "" << kStartHeadTooLow;
    }
    void hydrophore()
    {
        QFETCH(double, q);
        QFETCH(double, n);
        QFETCH(double, hp);
        QFETCH(double, ho);
        QFETCH(QString, volume);
        QFETCH(QString, message);
        try {
            const double v = hydrophoreVolume_m3(q, n, hp, ho);
            QCOMPARE(fixed2(v), volume);
        } catch (const ColdWaterError &e) {
            QCOMPARE(e.message(), message);
        }
    }
};

// Runs the tests under a QCoreApplication without a GUI; the .moc include after it is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestColdWaterSizing)
#include "tst_coldwater_sizing.moc"
