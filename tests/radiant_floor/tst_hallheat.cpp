// The hall heat need for hot air and infrared heaters, checked against worked halls.
#include "platform/text/numbers.h"
#include "radiant_floor/hallheat.h"
#include "radiant_floor/heateroffer.h"

#include <QTest>

using namespace zp::radiant;
using zp::text::floatToText;

namespace {

// Default U-values of the first page, W/m²K.
HallInput defaults()
{
    // These U-values, the return drop, the mean outdoor temperature and the heating days are
    // shared by every worked hall, because hall() starts from them. Changing one of them here
    // changes every expected list below.
    HallInput in;
    in.uRoof = 0.8;
    in.uWall = 0.8;
    in.uWindow = 2.5;
    in.uDoor = 4.0;
    in.uRoofWindow = 2.8;
    in.uFloor = 1.16;
    in.returnDrop_K = 4.62;
    in.meanOutdoor_C = 4.8;
    in.heatingDays = 186;
    return in;
}

// Builds a hall with interior ti, exterior te, n air changes per hour and l × w × h metres, taking
// floor, roof and wall areas from hallAreas. Openings stay at their defaults, and a row that needs
// them sets them afterwards. The wall area stored here is the gross one: 1184 m² for the 50 × 24 ×
// 8 hall, while the method results show 1116 m².
HallInput hall(double ti, double te, double n, double l, double w, double h)
{
    HallInput in = defaults();
    in.interior_C = ti;
    in.exterior_C = te;
    in.airChanges_h = n;
    in.length_m = l;
    in.width_m = w;
    in.height_m = h;
    const HallAreas a = hallAreas(l, w, h);
    in.floorArea_m2 = a.floor_m2;
    in.roofArea_m2 = a.roof_m2;
    in.wallArea_m2 = a.wall_m2;
    return in;
}

// Turns one method's results into texts through floatToText, so the expected lists compare
// decimal-comma strings instead of doubles. The order is ΔT, height addition and volume, then an
// area and loss pair for each element from Roof up to HallElementCount, then ΣQT, ventilation,
// total and degree days. Each expected list below holds 19 texts.
QStringList texts(const HallMethod &m)
{
    QStringList out{floatToText(m.deltaT_K), floatToText(m.heightAddition_K), floatToText(m.volume_m3)};
    for (int e = Roof; e < HallElementCount; ++e)
        out << floatToText(m.area_m2[e]) << floatToText(m.loss_W[e]);
    out << floatToText(m.sumQT_W) << floatToText(m.ventilation_kW) << floatToText(m.total_kW)
        << floatToText(m.degreeDays);
    return out;
}

} // namespace

// Lets HallInput travel as a QTest data column in workedHalls_data.
Q_DECLARE_METATYPE(HallInput)

class TestHallHeat : public QObject {
    Q_OBJECT
private slots:
    // In the first row each element loss is area × U × ΔT: the roof gives 800 × 0,8 × 45,85 =
    // 29344 W and the walls 960 × 0,8 × 45,85 = 35212,8 W. With the floor's 14708,8 W these sum to
    // ΣQT 79265,6 W, and the total 179,0352 kW is 79,2656 kW plus the ventilation's 99,7696 kW. ΔT
    // itself is 18 + 25 + 2,85 for the height addition.
    void workedHalls_data()
    {
        QTest::addColumn<HallInput>("in");
        QTest::addColumn<QStringList>("hotAir");
        QTest::addColumn<QStringList>("infrared");
        // 40 × 20 × 8 m, ti 18, te 25, n 1, no openings.
        QTest::newRow("hall without openings")
            << hall(18, 25, 1, 40, 20, 8)
            << QStringList{"45,85", "2,85",   "6400", "800", "29344", "960", "35212,8", "0", "0", "0", "0", "0",
                           "0",     "800",    "14708,8", "79265,6", "99,7696", "179,0352", "2985,3"}
            << QStringList{"40,92925", "2,54925", "6400", "800",       "26194,72", "960", "31433,664", "0", "0",
                           "0",        "0",       "0",    "0",         "800",      "10142,344", "67770,728",
                           "89,062048", "156,832776", "2070,0405"};
        // 50 × 24 × 8 m, ti 16, te 18, n 0,5; doors 32, windows 36, roof windows 20 m².
        HallInput open = hall(16, 18, 0.5, 50, 24, 8);
        // The openings come off the gross areas: walls 1184 − 36 − 32 = 1116 m² and roof 1200 − 20
        // = 1180 m². Each opening loses area × its own U × 36,45, so the windows lose 36 × 2,5 ×
        // 36,45 = 3280,5 W.
        open.doorArea_m2 = 32;
        open.windowArea_m2 = 36;
        open.roofWindowArea_m2 = 20;
        QTest::newRow("hall with openings")
            << open
            << QStringList{"36,45", "2,45",  "9600",   "1180", "34408,8", "1116", "32542,56", "36", "3280,5", "32",
                           "4665,6", "20",   "2041,2", "1200", "18722,4", "95661,06", "59,4864", "155,14746",
                           "2538,9"}
            << QStringList{"31,60425", "2,22425",     "9600", "1180",     "29834,412", "1116",    "28216,2744",
                           "36",       "2844,3825",   "32",   "4045,344", "20",        "1769,838", "1200",
                           "11977,116", "78687,3669", "51,578136", "130,2655029", "1637,5905"};
    }
    // Both methods come from one hallHeatNeed call. The input must first pass hallInputProblem, so
    // a row the input check refuses fails here rather than at the comparisons.
    void workedHalls()
    {
        QFETCH(HallInput, in);
        QFETCH(QStringList, hotAir);
        QFETCH(QStringList, infrared);
        QVERIFY(!hallInputProblem(in));
        const HallResult r = hallHeatNeed(in);
        QCOMPARE(texts(r.hotAir), hotAir);
        QCOMPARE(texts(r.infrared), infrared);
    }

    // The walls are the perimeter times the height, 2 × (50 + 24) × 8 = 1184 m². Floor and roof
    // are both 50 × 24 = 1200 m².
    void derivedAreas()
    {
        const HallAreas a = hallAreas(50, 24, 8);
        QCOMPARE(a.floor_m2, 1200.0);
        QCOMPARE(a.roof_m2, 1200.0);
        QCOMPARE(a.wall_m2, 1184.0);
    }

    // The return drop feeds only the infrared method: lowering it from 4,62 to 3 K leaves every
    // hot-air text as it was and must change at least one infrared text.
    void returnDropChangesOnlyTheInfraredResults()
    {
        HallInput in = hall(18, 25, 1, 40, 20, 8);
        const HallResult before = hallHeatNeed(in);
        in.returnDrop_K = 3;
        const HallResult after = hallHeatNeed(in);
        QCOMPARE(texts(after.hotAir), texts(before.hotAir));
        QVERIFY(texts(after.infrared) != texts(before.infrared));
    }

    // The power covered so far: catalogue heaters in the parts list, count by count.
    void coveredPower()
    {
        // Powers are kW written as text; the last heater's power is not a number, so its rows add
        // nothing.
        const QList<CatalogueHeater> catalogue{{"Radiant", "Placa ceramica 24", "IR24", "24"},
                                               {"Radiant", "Placa ceramica 12", "IR12", "12"},
                                               {"Radiant", "Tub 30", "IRT30", "nu se stie"}};
        QList<PartsRow> parts{{"Cazan", "Mural", "C1", "1"}, {"Radiant", "Placa ceramica 24", "IR24", "5"}};
        // This is the infrared total of the "hall with openings" row above.
        const double need = 130.2655029;
        // Only rows found in the catalogue count, and the boiler row matches none. That leaves 5 ×
        // 24 = 120 kW, still below the need.
        QCOMPARE(floatToText(coveredPower_kW(parts, catalogue)), QStringLiteral("120"));
        QVERIFY(coveredPower_kW(parts, catalogue) <= need);
        parts.append({"Radiant", "Placa ceramica 12", "IR12", "1"});
        // One more 12 kW plate gives 132 kW, which passes the need.
        QCOMPARE(floatToText(coveredPower_kW(parts, catalogue)), QStringLiteral("132"));
        QVERIFY(coveredPower_kW(parts, catalogue) > need);
        parts.removeLast(); // the row deleted in the parts grid
        QCOMPARE(floatToText(coveredPower_kW(parts, catalogue)), QStringLiteral("120"));
        // A heater without a readable power, and another project's empty list, add nothing.
        parts.append({"Radiant", "Tub 30", "IRT30", "2"});
        QCOMPARE(floatToText(coveredPower_kW(parts, catalogue)), QStringLiteral("120"));
        QCOMPARE(coveredPower_kW({}, catalogue), 0.0);
    }

    // The parts list holds 20 characters of a type the catalogue holds in 50:
    // heaters whose types are longer count as their stored rows read.
    void coveredPowerOfLongTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("21 characters") << "Panou ceramic luminos";
        QTest::newRow("22 characters") << "Radiant electric cuart";
        QTest::newRow("23 characters") << "Radiant electric carbon";
    }
    void coveredPowerOfLongTypes()
    {
        QFETCH(QString, type);
        QVERIFY(type.size() > 20);
        const QList<CatalogueHeater> catalogue{{"Generic", type, "RI-C24", "24"}, {"Generic", "Tub radiant gaz", "RI-10", "10"}};
        // The parts rows hold the type cut to its first 20 characters and still match the full
        // catalogue type, giving 5 × 24 + 2 × 10 = 140 kW.
        const QList<PartsRow> parts{{"Generic", type.left(20), "RI-C24", "5"}, {"Generic", "Tub radiant gaz", "RI-10", "2"}};
        QCOMPARE(floatToText(coveredPower_kW(parts, catalogue)), QStringLiteral("140"));
        // Narrower fields of an older parts list cut as much.
        const QList<PartsRow> narrow{{"Generic", type.left(12), "RI-C2", "1"}};
        // The third argument gives narrower field widths. With the type cut to 12 characters and
        // the code to 5 ("RI-C2"), the single row still matches the 24 kW heater.
        QCOMPARE(coveredPower_kW(narrow, catalogue, {60, 12, 5}), 24.0);
        // The whole type is another heater's only when the catalogue says so.
        QCOMPARE(coveredPower_kW({{"Generic", type.left(20), "RI-C16", "1"}}, catalogue), 0.0);
    }

    // A count is accepted only as a positive whole number, with surrounding blanks allowed.
    // Otherwise heaterCount returns an empty optional, which value_or(0) turns into the 0 of these
    // rows.
    void heaterCounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count"); // 0: refused
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("five with blanks") << " 5 " << 5;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-2" << 0;
        QTest::newRow("fraction") << "1,5" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void heaterCounts()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        QCOMPARE(heaterCount(typed).value_or(0), count);
    }

    // Each row spoils one field of an otherwise valid 50 × 24 × 8 hall: a height of 0 or below,
    // 1200 m² of windows against 1184 m² of walls, or 1300 m² of roof windows against a 1200 m²
    // roof. Only the start of the message is checked, and the full text is printed on failure.
    void refusedInputs_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("windows");
        QTest::addColumn<double>("roofWindows");
        QTest::addColumn<QString>("problem");
        QTest::newRow("height 0") << 0.0 << 0.0 << 0.0 << "Inaltime maxima";
        QTest::newRow("height below 0") << -2.0 << 0.0 << 0.0 << "Inaltime maxima";
        QTest::newRow("windows larger than the walls") << 8.0 << 1200.0 << 0.0 << "Ferestrele si usile";
        QTest::newRow("roof windows larger than the roof") << 8.0 << 0.0 << 1300.0 << "Ferestrele de acoperis";
    }
    void refusedInputs()
    {
        QFETCH(double, height);
        QFETCH(double, windows);
        QFETCH(double, roofWindows);
        QFETCH(QString, problem);
        HallInput in = hall(16, 18, 0.5, 50, 24, 8);
        in.height_m = height;
        in.windowArea_m2 = windows;
        in.roofWindowArea_m2 = roofWindows;
        const auto p = hallInputProblem(in);
        QVERIFY(p.has_value());
        QVERIFY2(p->startsWith(problem), qPrintable(*p));
    }
};


// No widget is created, so a GUI-less test application is enough.
QTEST_GUILESS_MAIN(TestHallHeat)
#include "tst_hallheat.moc"
