// Sewage sizing as plain functions: design flows, diameters, stack capacity,
// slopes and the partial-filling check, on small fixture tables.
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "sanitary/sewage.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zp::sanitary;
using zp::table::TableFile;

namespace {

// Finds a drain fixture in kDrainFixtures by exact name; an unknown name stops the whole run
// through qFatal instead of returning anything.
const DrainFixture &fixture(const char *name)
{
    for (const DrainFixture &f : kDrainFixtures)
        if (qstrcmp(f.name, name) == 0)
            return f;
    qFatal("no fixture %s", name);
}

} // namespace

class TestSewageCalc : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Gives each table call its own numbered subfolder, so opening kSewageTable again starts from
    // an empty file, since this class never clears the directory.
    int tableNo_ = 0;

    // A fresh fixture table: (fixture, pipe, stack) per row.
    zp::table::TablePtr table(const QList<std::array<const char *, 3>> &rows)
    {
        const QString folder = dir_.filePath(QString::number(++tableNo_));
        QDir().mkpath(folder);
        auto t = TableFile::openOrCreate(folder, QString::fromLatin1(kSewageTable));
        for (const auto &[name, pipe, stack] : rows)
            t->appendRow(fixtureValues(fixture(name)) << QString::fromLatin1(pipe) << QString::fromLatin1(stack));
        // Saved so the rows are on disk as well as in memory before sizing reads them.
        t->save();
        return t;
    }

private slots:
    void layoutIsRegistered()
    {
        const auto t = table({});
        QCOMPARE(t->fieldCount(), int(SewageFieldCount));
        QCOMPARE(t->fieldName(SwName), QStringLiteral("Denumirea"));
        QCOMPARE(t->fieldWidth(SwName), 250);
        QCOMPARE(t->fieldName(SwStack), QStringLiteral("coloana"));
        QCOMPARE(t->fieldWidth(SwStack), 20);
    }

    void pipeSizing_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("gs");
        QTest::addColumn<QString>("gsMax");
        QTest::addColumn<QString>("qc");
        // qc = gs + gsMax: 0,329 + 1,150 = 1,479, while the social category's smaller coefficient
        // gives 0,323 + 1,150 = 1,473.
        QTest::addRow("dwelling") << QString::fromLatin1(kDwellingCategory) << "0,329" << "1,150" << "1,479";
        QTest::addRow("second category") << QString::fromLatin1(kSocialCategory) << "0,323" << "1,150" << "1,473";
    }
    void pipeSizing()
    {
        QFETCH(QString, category);
        // The washing-machine trap is on P2, so it adds to the K1 stack but not to the P1 pipe.
        const auto t = table({{"Closet", "P1", "K1"}, {"Lavoar", "P1", "K1"}, {"Cada de baie", "P1", "K1"},
                              {"Sifon masini spalat", "P2", "K1"}});
        const SewageSizing s = sizeSewage(*t, QStringLiteral("P1"), QStringLiteral("K1"),
                                          categoryCoefficient(category));
        QTEST(s.pipe.gs, "gs");
        QTEST(s.pipe.gsMax, "gsMax");
        QTEST(s.pipe.qc, "qc");
        QCOMPARE(s.pipeDiameter, QStringLiteral("100"));
        QVERIFY(s.slopes);
        QCOMPARE(QString::fromLatin1(s.slopes->normal), QStringLiteral("0,020"));
        QCOMPARE(QString::fromLatin1(s.slopes->minimum), QStringLiteral("0,012"));
        // The fixture on P2 counts for the stack only.
        QCOMPARE(s.stack.gsMax, QStringLiteral("3,000"));
    }

    void noRowsForThePipe()
    {
        const auto t = table({{"Closet", "P1", "K1"}});
        // A pipe with no rows gives zero texts and no slopes, rather than an error.
        const SewageSizing s = sizeSewage(*t, QStringLiteral("P9"), QStringLiteral("K1"), 0.001);
        QCOMPARE(s.pipe.gs, QStringLiteral("0,000"));
        QCOMPARE(s.pipe.qc, QStringLiteral("0"));
        QCOMPARE(s.pipeDiameter, QStringLiteral("0"));
        QVERIFY(!s.slopes); // the slope boxes keep their texts
    }

    void namesMatchExactly()
    {
        const auto t = table({{"Closet", "C1", "K1"}, {"Closet", "C10", "K1"}, {"Closet", "c1", "K1"}});
        // Matching is exact and case-sensitive ("c1" and "C10" are left out), trailing blanks in
        // the query are ignored, and "%" is no wildcard.
        QCOMPARE(rowsOfPipe(*t, QStringLiteral("C1")).size(), 1);
        QCOMPARE(rowsOfPipe(*t, QStringLiteral("C1  ")).size(), 1);
        QCOMPARE(rowsOfPipe(*t, QStringLiteral("C%")).size(), 0);
        QCOMPARE(rowsOfStack(*t, QStringLiteral("K1")).size(), 3);
    }

    void stackCapacity_data()
    {
        QTest::addColumn<QList<QByteArray>>("fixtures");
        QTest::addColumn<QString>("stackQc");
        QTest::addColumn<bool>("overloaded");
        // 50 mm carries 1,12 l/s.
        QTest::addRow("50 mm, 1,126 l/s") << QList<QByteArray>(14, "Spalator dublu") << "1,126" << true;
        QTest::addRow("50 mm, 1,078 l/s") << QList<QByteArray>(12, "Spalator dublu") << "1,078" << false;
        // A 40 mm drain as the largest: no capacity is listed, no message.
        QTest::addRow("40 mm") << QList<QByteArray>(8, "Cada de baie") << "1,204" << false;
        // 100 mm carries 4,5 l/s.
        QTest::addRow("100 mm, 3,578") << QList<QByteArray>(2, "Sifon masini spalat") << "3,578" << false;
        QTest::addRow("100 mm, 4,951") << QList<QByteArray>(20, "Sifon masini spalat") << "4,951" << true;
    }
    void stackCapacity()
    {
        QFETCH(QList<QByteArray>, fixtures);
        QList<std::array<const char *, 3>> rows;
        for (int i = 0; i < fixtures.size(); ++i)
            rows.append({fixtures[i].constData(), i % 2 ? "C3" : "C4", "K2"});
        const auto t = table(rows);
        const SewageSizing s = sizeSewage(*t, QStringLiteral("C3"), QStringLiteral("K2"), 0.001);
        QTEST(s.stack.qc, "stackQc");
        QTEST(s.stackOverloaded, "overloaded");
    }

    void capacityAndSlopeTables()
    {
        // value_or(-1) makes a missing entry show up as a mismatch; 75 mm is not listed, so no
        // capacity comes back.
        QCOMPARE(stackCapacity_l_s(70).value_or(-1), 2.5);
        QCOMPARE(stackCapacity_l_s(200).value_or(-1), 14.5);
        QVERIFY(!stackCapacity_l_s(75));
        QCOMPARE(QString::fromLatin1(mountingSlopesFor(150)->normal), QStringLiteral("0,010"));
        QCOMPARE(QString::fromLatin1(mountingSlopesFor(200)->minimum), QStringLiteral("0,007"));
        // 30 mm has no listed slopes.
        QVERIFY(!mountingSlopesFor(30));
    }

    void badStoredCellIsNamed()
    {
        auto t = table({{"Closet", "C1", "K1"}, {"Lavoar", "C1", "K1"}});
        // Row index 1 is reported as "randul 2", so the message counts rows from 1 and names the
        // fixture.
        t->setValue(1, SwEquivalent, QStringLiteral("x"));
        t->save();
        try {
            sizeSewage(*t, QStringLiteral("C1"), QStringLiteral("K1"), 0.001);
            QFAIL("no error");
        } catch (const SewageDataError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("\"Lavoar\" (randul 2)")), qPrintable(e.message()));
            // The parse error's own text is carried into the message.
            QVERIFY(e.message().contains(QStringLiteral("'x' is not a valid floating point value")));
        }
    }

    void fullSectionLookup_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<QString>("slope");
        QTest::addColumn<QString>("vp");
        QTest::addColumn<QString>("qp");
        QTest::addRow("cast iron 100/0,020") << "Fonta" << 100.0 << "0,020" << "0,93" << "7,45";
        // Azbociment shares the cast-iron entries.
        QTest::addRow("asbestos cement shares it") << "Azbociment" << 200.0 << "0,100" << "3,32" << "104,20";
        // An entry can exist and still hold "0" for both values.
        QTest::addRow("stoneware 50/0,010") << "Gresie" << 50.0 << "0,010" << "0" << "0";
        QTest::addRow("PVC 110/0,040") << "PVC" << 110.0 << "0,040" << "2,28" << "19,58";
        QTest::addRow("PVC 110/0,030") << "PVC" << 110.0 << "0,030" << "1,95" << "16,69";
        QTest::addRow("PVC 90/0,020 as listed") << "PVC" << 90.0 << "0,020" << "1,85" << "7,75";
        QTest::addRow("PVC 75/0,025 as listed") << "PVC" << 75.0 << "0,025" << "1,35" << "4,29";
        QTest::addRow("PVC 140/0,050 typed") << "PVC" << 140.0 << "0,050" << "3,30" << "42,22";
        // Lookups need the listed diameter and slope; 0,055, PVC 100 and an unknown material find
        // nothing.
        QTest::addRow("PVC 0,055") << "PVC" << 110.0 << "0,055" << "" << "";
        QTest::addRow("PVC 100") << "PVC" << 100.0 << "0,030" << "" << "";
        QTest::addRow("cast iron 0,050") << "Fonta" << 100.0 << "0,050" << "" << "";
        QTest::addRow("unknown material") << "Otel" << 100.0 << "0,020" << "" << "";
        // The slope is matched as text, so "0,02" does not find the "0,020" entry.
        QTest::addRow("slope written otherwise") << "Fonta" << 100.0 << "0,02" << "" << "";
    }
    void fullSectionLookup()
    {
        QFETCH(QString, material);
        QFETCH(double, diameter);
        QFETCH(QString, slope);
        QFETCH(QString, vp);
        const auto e = fullSection(material, diameter, slope);
        // An empty vp in the data means no entry is expected.
        QCOMPARE(bool(e), !vp.isEmpty());
        if (e) {
            QCOMPARE(QString::fromLatin1(e->velocity_m_s), vp);
            QTEST(QString::fromLatin1(e->flow_l_s), "qp");
        }
    }

    void partialFilling_data()
    {
        QTest::addColumn<QString>("qc");
        QTest::addColumn<QString>("vp");
        QTest::addColumn<QString>("qp");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("z");
        QTest::addColumn<QString>("v");
        QTest::addColumn<int>("warnings"); // 1 slow, 2 fast, 4 over full
        // x = qc / qp (1,479 / 7,45 ≈ 0,20) and v = z × vp (0,67 × 0,93 ≈ 0,62), which is below
        // 0,70 and so too slow.
        QTest::addRow("cast iron 100/0,020") << "1,479" << "0,93" << "7,45" << "0,20" << "0,67" << "0,62" << 1;
        QTest::addRow("PVC 110/0,040") << "3" << "2,28" << "19,58" << "0,15" << "0,64" << "1,46" << 0;
        QTest::addRow("PVC 110/0,030") << "3,508" << "1,95" << "16,69" << "0,21" << "0,68" << "1,33" << 0;
        QTest::addRow("PVC 125/0,030") << "3,508" << "2,12" << "23,54" << "0,15" << "0,64" << "1,36" << 0;
        // x = 20 / 16,69 ≈ 1,20, which exceeds a full section; v = 1,27 × 2 = 2,54 raises no speed
        // warning.
        QTest::addRow("over full") << "20" << "2" << "16,69" << "1,20" << "1,27" << "2,54" << 4;
        // v = 1,09 × 4,84 ≈ 5,28, which is above 4 and so too fast.
        QTest::addRow("too fast") << "80" << "4,84" << "88,15" << "0,91" << "1,09" << "5,28" << 2;
        // A velocity of exactly 0,70 is not too slow.
        QTest::addRow("exactly 0,70") << "2,5" << "1" << "10" << "0,25" << "0,70" << "0,70" << 0;
    }
    void partialFilling()
    {
        QFETCH(QString, qc);
        QFETCH(QString, vp);
        QFETCH(QString, qp);
        QFETCH(int, warnings);
        using zp::text::parseExtended;
        // The texts are parsed to long double first, the same type the direct call below passes as
        // 1.479L.
        const auto p = zp::sanitary::partialFilling(parseExtended(qc), parseExtended(vp), parseExtended(qp));
        QVERIFY(p);
        QTEST(p->x, "x");
        QTEST(p->z, "z");
        QTEST(p->v, "v");
        QCOMPARE(p->tooSlow, bool(warnings & 1));
        QCOMPARE(p->tooFast, bool(warnings & 2));
        QCOMPARE(p->overFull, bool(warnings & 4));
    }

    void zeroFullSectionFlowGivesNothing()
    {
        // A full-section flow of zero yields no result instead of a division by zero.
        QVERIFY(!zp::sanitary::partialFilling(1.479L, 0, 0));
    }

    void velocityEdges()
    {
        // Both limits are inclusive: 0,70 and 4 pass, while 0,69 and 4,01 are flagged.
        QVERIFY(!velocityTooLow(zp::text::parseExtended(QStringLiteral("0,70"))));
        QVERIFY(velocityTooLow(zp::text::parseExtended(QStringLiteral("0,69"))));
        QVERIFY(!velocityTooHigh(4));
        QVERIFY(velocityTooHigh(zp::text::parseExtended(QStringLiteral("4,01"))));
    }
};

// Runs without a GUI; the .moc include is needed for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestSewageCalc)
#include "tst_sewage_calc.moc"
