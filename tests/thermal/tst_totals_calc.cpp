// Calculations of the room totals: compensation addition, room additions and
// heating accessories, on the worked room "Birou" and the edge cases of each rule.
#include "platform/text/numbers.h"
#include "thermal/accessories.h"
#include "thermal/additions.h"
#include "thermal/compensation.h"

#include <QTest>

using namespace zp::thermal;
using zp::text::floatToText;
using zp::text::parseExtended;

namespace {

// Builds one element row for the named room from text fields that use a decimal comma. The type
// field is always "tip", which is why the stored lines read like "Perete exterior tip". The joint
// defaults to "0" and the room to "Birou".
ElementRow element(const char *kind, const char *orientation, const char *length, const char *width,
                   const char *area, const char *dT, const char *loss, const char *joint = "0",
                   const char *room = "Birou")
{
    return ElementRow{QString::fromUtf8(room), QString::fromUtf8(kind), QString::fromUtf8(orientation),
                      QString::fromUtf8(length), QString::fromUtf8(width), QString::fromUtf8(area),
                      QString::fromUtf8(dT), QString::fromUtf8(loss), QStringLiteral("tip"),
                      QString::fromUtf8(joint)};
}

// The four elements of "Birou" as the room form stores them.
QList<ElementRow> birou()
{
    // The exterior wall, window and door of Birou all face north with a temperature difference of
    // 40. The floor's 20 m² drives the volume. Only the window has a nonzero joint.
    return {element("Perete exterior", "Nord", "5", "2,5", "9,2", "40", "230"),
            element("Fereastra exterioara", "Nord", "1,5", "1", "1,5", "40", "120", "1"),
            element("Usa exterioara", "Nord", "0,9", "2", "1,8", "40", "180"),
            element("Pardoseala", "-", "5", "4", "20", "5", "120")};
}

// Values that extended precision decides in the last digit.
void verifyClose(long double actual, const char *expected)
{
    // Compares against a parsed decimal-comma literal using a relative tolerance of 1e-14. The max
    // with 1 turns this into an absolute 1e-14 for expected values below 1.
    const long double e = parseExtended(QString::fromLatin1(expected));
    QVERIFY2(qAbs(actual - e) <= 1e-14L * qMax(1.0L, qAbs(e)),
             qPrintable(QStringLiteral("%1 differs from %2").arg(floatToText(actual), QLatin1String(expected))));
}

// Assembles the additions input for Birou from the same helpers the other tests check, so
// additionsOfBirou depends on their results.
AdditionsInput birouAdditions()
{
    // Supplies the volume (50), the exterior door area (1.8), the largest temperature difference
    // (40) and the transmission loss (650) used below.
    const RoomElementSums s = sumRoomElements(QStringLiteral("Birou"), birou());
    AdditionsInput in;
    in.doorOpenings_per_h = 2;
    in.airChanges_per_h = 0.22L;
    in.volume_m3 = s.roomVolume_m3();
    in.airDensity_kg_m3 = 1.293L;
    in.heightFactor = 1;
    // Dereferenced without a check because the coefficient test shows this wood combination yields
    // a value at ratio 1 (shown as 0,1570).
    in.coefficient = *infiltrationCoefficient(QStringLiteral("Lemn"), QStringLiteral("Greu permeabile cu ferestre"),
                                              QStringLiteral("Simple cu deschidere interioara"), 1);
    // Takes index 0, the north total, which is 11.8 m for Birou as orientationJointsOfARoom
    // checks.
    in.jointLength_m = orientationJoints(QStringLiteral("Birou"), birou()).total_m[0];
    in.orientationAddition_pct = 5;
    in.exteriorDoorArea_m2 = s.exteriorDoorArea_m2;
    in.tempDifference_K = s.maxTempDifference_K;
    in.cm = 1;
    in.transmissionLoss_W = s.transmissionLoss_W;
    // The curve gives 7,5 at a mean resistance of 2, which is the value compensationOfBirou
    // derives for this room.
    in.compensation_pct = *compensationFromCurve(2);
    in.windTerm = 13.39L;
    return in;
}

} // namespace

// The slots need no QApplication, because the file uses QTEST_APPLESS_MAIN.
class TestTotalsCalc : public QObject {
    Q_OBJECT
private slots:
    // Traces the sums of Birou's four rows and derives the compensation from them.
    void compensationOfBirou()
    {
        const RoomElementSums s = sumRoomElements(QStringLiteral("Birou"), birou());
        // Area is 9.2 + 1.5 + 1.8 + 20 = 32.5 and loss is 230 + 120 + 180 + 120 = 650. The
        // exterior openings are the window and the door, 1.5 + 1.8 = 3.3.
        QCOMPARE(s.totalArea_m2, 32.5);
        QCOMPARE(s.transmissionLoss_W, 650.0);
        QCOMPARE(s.maxTempDifference_K, 40.0);
        QCOMPARE(s.exteriorOpeningArea_m2, 3.3);
        QCOMPARE(s.exteriorDoorArea_m2, 1.8);
        QCOMPARE(s.interiorOpeningArea_m2, 0.0);
        // 50 equals the floor area of 20 times 2.5, the width of the main exterior wall. The
        // mainWall test shows that width is reported as wallHeight_m.
        QCOMPARE(s.roomVolume_m3(), 50.0);
        QCOMPARE(s.mainWallOrientation, QStringLiteral("Nord"));
        QCOMPARE(s.exteriorWallCount, 1.0);
        QCOMPARE(s.lines.first(), QStringLiteral("Perete exterior tip"));
        // With cm 1 the expected 2.0 is the area times the temperature difference over the loss:
        // 32.5 × 40 / 650 = 2.
        const long double rm = meanResistance(s.totalArea_m2, s.maxTempDifference_K, s.transmissionLoss_W, 1,
                                              QStringLiteral("Birou"));
        QCOMPARE(double(rm), 2.0);
        QCOMPARE(floatToText(*compensationFromCurve(rm)), QStringLiteral("7,5"));
    }

    // Adds a ceiling, an interior wall and a large wall of another room to check what
    // sumRoomElements includes.
    void everyElementCounts()
    {
        // Ceilings and interior walls lose heat too; other rooms do not count.
        QList<ElementRow> rows = birou();
        rows << element("Tavan", "-", "5", "4", "20", "10", "100")
             << element("Perete interior", "-", "4", "2,5", "10", "50", "50")
             << element("Perete exterior", "Sud", "9", "9", "81", "40", "999", "0", "Hol");
        const RoomElementSums s = sumRoomElements(QStringLiteral("Birou"), rows);
        // 32.5 + 20 + 10 = 62.5 and 650 + 100 + 50 = 800. The Hol row's 81 m² and 999 W are
        // excluded. The largest difference rises to the interior wall's 50.
        QCOMPARE(s.totalArea_m2, 62.5);
        QCOMPARE(s.transmissionLoss_W, 800.0);
        QCOMPARE(s.maxTempDifference_K, 50.0);
        QCOMPARE(s.lines.size(), 6);
        // Still north: the bigger south wall belongs to Hol, so it cannot become Birou's main
        // wall.
        QCOMPARE(s.mainWallOrientation, QStringLiteral("Nord"));
    }

    // The first wall has 12.5 m². A second wall of 9 m² leaves north as the main wall. An equal
    // 12.5 m² makes the later east wall main, and its width 3 becomes the height.
    void mainWall_data()
    {
        QTest::addColumn<QString>("secondArea");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<double>("height");
        QTest::newRow("larger first") << "9" << "Nord" << 2.5;
        QTest::newRow("equal: later wins") << "12,5" << "Est" << 3.0;
    }
    void mainWall()
    {
        QFETCH(QString, secondArea);
        // The east wall is built directly with empty type and joint fields, so sumRoomElements
        // must accept blank values in those columns.
        const QList<ElementRow> rows = {element("Perete exterior", "Nord", "5", "2,5", "12,5", "40", "100"),
                                        ElementRow{QStringLiteral("Birou"), QStringLiteral("Perete exterior"),
                                                   QStringLiteral("Est"), QStringLiteral("3"), QStringLiteral("3"),
                                                   secondArea, QStringLiteral("40"), QStringLiteral("80"), {}, {}},
                                        element("Pardoseala", "-", "5", "4", "20", "5", "60")};
        const RoomElementSums s = sumRoomElements(QStringLiteral("Birou"), rows);
        QTEST(s.mainWallOrientation, "orientation");
        QTEST(s.wallHeight_m, "height");
        // Both exterior walls of the room are counted, whichever one is main.
        QCOMPARE(s.exteriorWallCount, 2.0);
    }

    // A room with only an interior wall and no floor yields an empty main orientation and a volume
    // of 0.
    void roomWithoutExteriorWall()
    {
        const RoomElementSums s = sumRoomElements(
            QStringLiteral("Baie"), {element("Perete interior", "-", "3", "2,5", "7,5", "4", "30", "0", "Baie")});
        QVERIFY(s.mainWallOrientation.isEmpty());
        QCOMPARE(s.roomVolume_m3(), 0.0);
    }

    // Points of the compensation curve by mean resistance. Each expected text is shown with up to
    // 15 significant digits and a decimal comma.
    void curve_data()
    {
        QTest::addColumn<double>("rm");
        QTest::addColumn<QString>("ac");
        QTest::newRow("0,5") << 0.5 << "19,25";
        QTest::newRow("0,8") << 0.8 << "12,5";
        QTest::newRow("1") << 1.0 << "11";
        QTest::newRow("1,4") << 1.4 << "9";
        QTest::newRow("2") << 2.0 << "7,5";
        QTest::newRow("3") << 3.0 << "6,3";
        QTest::newRow("4") << 4.0 << "5,8";
        QTest::newRow("6") << 6.0 << "5,3";
        QTest::newRow("8") << 8.0 << "5";
        QTest::newRow("10") << 10.0 << "4,8";
        QTest::newRow("12") << 12.0 << "4,6";
        // Zero or negative resistance gives no value, rather than an extrapolated one.
        QTest::newRow("0: none") << 0.0 << "";
        QTest::newRow("negative: none") << -1.0 << "";
    }
    void curve()
    {
        QFETCH(double, rm);
        QFETCH(QString, ac);
        const auto v = compensationFromCurve(rm);
        QCOMPARE(v.has_value(), !ac.isEmpty());
        if (v)
            QCOMPARE(zp::text::floatToStrF(*v, zp::text::FloatFormat::General, 15, 0), ac);
    }

    // Anything other than the residential type falls back to 0.94, including free text. Floor
    // heating level 0 has no compensation, and levels of 3 and above stay at "4".
    void cmAndFloorHeating()
    {
        QCOMPARE(cmForBuildingType(QStringLiteral("Cladiri de locuit si similare acestora")), 1.0);
        QCOMPARE(cmForBuildingType(QStringLiteral("Celelalte constructii")), 0.94);
        QCOMPARE(cmForBuildingType(QStringLiteral("ceva tastat")), 0.94);
        QVERIFY(!floorHeatingCompensation(0));
        QCOMPARE(*floorHeatingCompensation(1), QStringLiteral("0"));
        QCOMPARE(*floorHeatingCompensation(2), QStringLiteral("2"));
        QCOMPARE(*floorHeatingCompensation(3), QStringLiteral("4"));
        QCOMPARE(*floorHeatingCompensation(7), QStringLiteral("4"));
    }

    // A loss of 0 would be a divisor in the mean resistance, so it is rejected with InputError. An
    // empty area field fails conversion with ConvertError.
    void zeroLossIsRefused()
    {
        QVERIFY_THROWS_EXCEPTION(InputError, meanResistance(10, 40, 0, 1, QStringLiteral("Hol")));
        QVERIFY_THROWS_EXCEPTION(zp::ConvertError,
                                 sumRoomElements(QStringLiteral("Birou"),
                                                 {element("Perete exterior", "Nord", "5", "2,5", "", "40", "1")}));
    }

    void orientationJointsOfARoom()
    {
        // West windows: the perimeter is 2 × 1.2 + 2 × 1.4 = 5.2, plus the joint 1.4, giving 6.6.
        // The second window adds 2 × 1.5 + 2 × 1.4 = 5.8, for a total of 12.4. The south door adds
        // 2 × 1 + 2 × 2 = 6.
        QList<ElementRow> rows = {element("Fereastra exterioara", "Vest", "1,2", "1,4", "1,68", "40", "1", "1,4"),
                                  element("Fereastra exterioara", "Vest", "1,5", "1,4", "2,1", "40", "1", "0"),
                                  element("Usa exterioara", "Sud", "1", "2", "2", "40", "1", "0"),
                                  element("Fereastra interioara", "Sud-est", "1", "1", "1", "10", "1", "0"),
                                  element("Fereastra exterioara", "-", "1", "1", "1", "40", "1", "0"),
                                  element("Usa exterioara", "Sud", "9", "9", "81", "40", "1", "0", "Hol")};
        const OrientationJoints j = orientationJoints(QStringLiteral("Birou"), rows);
        QCOMPARE(floatToText(j.total_m[6]), QStringLiteral("12,4"));
        QCOMPARE(floatToText(j.total_m[4]), QStringLiteral("6"));
        QVERIFY(j.present[6] && j.present[4]);
        // The interior window and the Hol door add no joint length. The exterior window with "-"
        // as orientation goes to the unoriented list instead of an index.
        QVERIFY(!j.present[3]);
        QCOMPARE(j.unoriented, QStringList{QStringLiteral("Fereastra exterioara tip")});
        QVERIFY(unorientedWarning(j.unoriented).contains(QStringLiteral("Fereastra exterioara tip")));
        // An empty unoriented list produces no warning text.
        QVERIFY(unorientedWarning({}).isEmpty());
        // Birou: window 2x1,5 + 2x1 + 1 and door 2x0,9 + 2x2, all north.
        QCOMPARE(floatToText(orientationJoints(QStringLiteral("Birou"), birou()).total_m[0]),
                 QStringLiteral("11,8"));
    }

    // North and north-west add 5, south and south-east subtract 5, and east and west add 0. An
    // empty orientation or a "-" has no addition, which is compared here as an empty string.
    void orientationAddition_data()
    {
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QString>("addition");
        QTest::newRow("Nord") << "Nord" << "5";
        QTest::newRow("Nord-vest") << "Nord-vest" << "5";
        QTest::newRow("Sud-est") << "Sud-est" << "-5";
        QTest::newRow("Sud") << "Sud" << "-5";
        QTest::newRow("Est") << "Est" << "0";
        QTest::newRow("Vest") << "Vest" << "0";
        QTest::newRow("none") << "" << "";
        QTest::newRow("dash") << "-" << "";
    }
    void orientationAddition()
    {
        QFETCH(QString, orientation);
        QFETCH(QString, addition);
        QCOMPARE(orientationAdditionFor(orientation).value_or(QString()), addition);
    }

    // Material, permeability and construction select a coefficient. For double and fixed
    // constructions the ratio also chooses a column: up to 3 and up to 6 keep the lower-ratio
    // value, and anything just above switches to the next one.
    void coefficient_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("permeability");
        QTest::addColumn<QString>("construction");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wood default") << "Lemn" << "Greu permeabile cu ferestre"
                                      << "Simple cu deschidere interioara" << 1.0 << "0,1570";
        QTest::newRow("double at 3") << "Lemn" << "Greu permeabile cu ferestre" << "Duble" << 3.0 << "0,0780";
        QTest::newRow("double above 3") << "Lemn" << "Greu permeabile cu ferestre" << "Duble" << 3.01 << "0,0610";
        QTest::newRow("wood coupled") << "Lemn" << "Permeabile cu ferestre" << "Cuplate" << 1.0 << "0,1389";
        QTest::newRow("metal coupled") << "Metal" << "Permeabile cu ferestre" << "Cuplate" << 1.0 << "0,0944";
        QTest::newRow("metal at 6") << "Metal" << "Permeabile cu ferestre" << "Fixe" << 6.0 << "0,0111";
        QTest::newRow("metal above 6") << "Metal" << "Permeabile cu ferestre" << "Fixe" << 6.5 << "0,0086";
        // A construction kind that does not belong to the chosen material, or an unknown material,
        // yields no coefficient. This is compared as an empty string.
        QTest::newRow("metal, wood kind") << "Metal" << "Greu permeabile cu ferestre"
                                          << "Simple cu deschidere interioara" << 1.0 << "";
        QTest::newRow("wood, metal kind") << "Lemn" << "Greu permeabile cu ferestre" << "Fixe" << 1.0 << "";
        QTest::newRow("typed material") << "Plastic" << "Greu permeabile cu ferestre" << "Duble" << 1.0 << "";
    }
    void coefficient()
    {
        QFETCH(QString, material);
        QFETCH(QString, permeability);
        QFETCH(QString, construction);
        QFETCH(double, ratio);
        QFETCH(QString, expected);
        const auto i = infiltrationCoefficient(material, permeability, construction, ratio);
        // coefficientText shows four decimals, so 0.157 is written "0,1570".
        QCOMPARE(i ? coefficientText(*i) : QString(), expected);
    }

    // Room types without a tabulated air-change value return nothing. The height-factor table
    // answers by row and column with header cells in row 0, and gives empty text past row 15.
    void airChangesAndHeightFactor()
    {
        QCOMPARE(floatToText(airChangesForPersons(25)), QStringLiteral("0,175"));
        QCOMPARE(*airChangesFor(QStringLiteral("Cladiri de locuit - bucatarii")), QStringLiteral("0,33"));
        QVERIFY(!airChangesFor(QStringLiteral("Scoli, Gradinite, Crese, Spitale")));
        QCOMPARE(constructionKinds().size(), 16);
        QCOMPARE(heightFactorCell(0, 0), QStringLiteral("Etaj"));
        QCOMPARE(heightFactorCell(0, 2), QStringLiteral("15"));
        // Cells are texts exactly as tabulated, so "1,20" keeps its trailing zero.
        QCOMPARE(heightFactorCell(2, 2), QStringLiteral("1,20")); // row "15", storey "1"
        QCOMPARE(heightFactorCell(15, 5), QStringLiteral("1"));
        QVERIFY(heightFactorCell(16, 0).isEmpty());
    }

    // Every result is compared through additionsText, which shows one decimal.
    void additionsOfBirou()
    {
        const AdditionsResult r = computeAdditions(birouAdditions());
        QCOMPARE(additionsText(r.doorOpenings_W), QStringLiteral("51,8"));
        QCOMPARE(additionsText(r.airChanges_W), QStringLiteral("189,7"));
        QCOMPARE(additionsText(r.infiltration_W), QStringLiteral("1122,4"));
        // 682.5 is 650 × (1 + 5/100), the transmission loss raised by the north orientation
        // addition.
        QCOMPARE(additionsText(r.transmission_W), QStringLiteral("682,5"));
        QCOMPARE(additionsText(r.infiltrationMax_W), QStringLiteral("1122,4"));
        // The total is the transmission term plus the larger infiltration term: 682.5 + 1122.4 =
        // 1804.9.
        QCOMPARE(additionsText(r.total_W), QStringLiteral("1804,9"));
    }

    void additionsWithoutCompensation()
    {
        AdditionsInput in = birouAdditions();
        in.compensation_pct = 0;
        in.orientationAddition_pct = -5;
        // 123.33 × (1 − 5/100) = 117.1635. The total uses the one-decimal text value 117.2, not
        // the exact product.
        in.transmissionLoss_W = 123.33L; // QT' 117,1635 is added as shown: 117,2
        const AdditionsResult r = computeAdditions(in);
        // With compensation 0, the air-change term is 0.219 × changes × volume × density ×
        // temperature difference, added to the door-opening term.
        QCOMPARE(double(r.airChanges_W),
                 double(0.219L * 0.22L * 50 * 1.293L * 40 + r.doorOpenings_W));
        QCOMPARE(double(r.total_W), double(117.2L + r.infiltrationMax_W));
        QVERIFY(r.infiltrationMax_W >= r.doorOpenings_W);
    }

    // additionsRowValues turns the fifteen stored texts of a room into a row of sixteen values.
    void storedRowOfBirou()
    {
        AdditionsTexts t{QStringLiteral("Birou"), QStringLiteral("11,8"), QStringLiteral("5"),
                         QStringLiteral("0,1570"), QStringLiteral("1"), QStringLiteral("0,22"),
                         QStringLiteral("1,293"), QStringLiteral("50"), QStringLiteral("51,8"),
                         QStringLiteral("189,7"), QStringLiteral("1122,4"), QStringLiteral("1122,4"),
                         QStringLiteral("682,5"), QStringLiteral("1804,9"), QStringLiteral("C1")};
        const QStringList v = additionsRowValues(t);
        QCOMPARE(v.size(), 16);
        // Computed watt values are re-emitted with two decimals, while inputs such as the joint
        // length keep their text.
        QCOMPARE(v[8], QStringLiteral("51,80"));
        QCOMPARE(v[13], QStringLiteral("1804,90"));
        // The added value is the total per volume: 1804.9 / 50 = 36.098, shown as "36,10".
        QCOMPARE(v[14], QStringLiteral("36,10"));
        QCOMPARE(v[15], QStringLiteral("C1"));
        QCOMPARE(v[1], QStringLiteral("11,8"));

        AdditionsTexts zeroVolume = t;
        zeroVolume.volume = QStringLiteral("0");
        // A volume of 0 would be a divisor, so it is rejected with InputError rather than a
        // conversion error.
        QVERIFY_THROWS_EXCEPTION(InputError, additionsRowValues(zeroVolume));
        AdditionsTexts notComputed = t;
        // An empty or non-numeric field is a ConvertError, while a missing room name is an
        // InputError.
        notComputed.qi2.clear();
        QVERIFY_THROWS_EXCEPTION(zp::ConvertError, additionsRowValues(notComputed));
        AdditionsTexts badInput = t;
        badInput.coefficient = QStringLiteral("abc");
        QVERIFY_THROWS_EXCEPTION(zp::ConvertError, additionsRowValues(badInput));
        AdditionsTexts noRoom = t;
        noRoom.room.clear();
        QVERIFY_THROWS_EXCEPTION(InputError, additionsRowValues(noRoom));
    }

    // 10 kW over three rooms on two columns, with a hot water flow of 204.
    void accessoriesOfDetailedProject()
    {
        AccessoryInput in;
        in.heat_kW = 10;
        in.hotWaterFlow_l_h = 204;
        in.rooms = {{QStringLiteral("1"), QStringLiteral("3000")},
                    {QStringLiteral("2"), QStringLiteral("4000")},
                    {QStringLiteral("1"), QStringLiteral("3000")}};
        const AccessoryResult r = computeAccessories(in);
        // The temperature drop is an integer here, and the mean temperature of 80 is consistent
        // with the drop of 20.
        QCOMPARE(r.tempDrop_K, 20LL);
        QCOMPARE(floatToText(r.meanTemp_C), QStringLiteral("80"));
        verifyClose(r.hotWaterHeat_kW, "9,46160976");
        // Rooms sharing a column are merged in first-seen order. Column 1 carries 6000 W of 10000,
        // so 0.6 × 0.430622 = 0.258373, and column 2 carries 0.4 of the flow.
        QCOMPARE(int(r.flows.size()), 2);
        QCOMPARE(r.flows[0].column, QStringLiteral("1"));
        verifyClose(r.flows[0].flow_m3_h, "0,258373205741627");
        verifyClose(r.flows[1].flow_m3_h, "0,172248803827751");
        // The column flows add up to the single pump flow for 10 kW and a drop of 20.
        verifyClose(r.flows[0].flow_m3_h + r.flows[1].flow_m3_h, "0,430622009569378");
        verifyClose(pumpFlow_m3_h(10, 20), "0,430622009569378");
        verifyClose(r.hotWaterPump_m3_h, "0,407437740861244");
        verifyClose(r.vessels.water_l, "344,530577088717");
        verifyClose(r.vessels.expansion_l, "13,7812230835487");
        verifyClose(r.vessels.open_l, "16,5374677002584");
        verifyClose(r.vessels.closed_l, "15,1593453919036");
        verifyClose(r.boiler_l, "211,313293253173");
        // The computed storage of about 211 l picks the standard 120 size with 26 kW.
        QCOMPARE(r.standard->size, QStringLiteral("120"));
        QCOMPARE(r.standard->power_kW, 26);
        // Fuels: eta = 0,95 x 0,95 x 0,9; methane H 8,8, wood H 4,25.
        verifyClose(r.fuels[0].peakHourly, "2,72274122946921");
        verifyClose(r.fuels[0].annualHotWater, "407,437740861244");
        verifyClose(r.fuels[6].annualHeating, "3307,33955632114");
    }

    // Each case must produce one flow equal to the whole pump flow. That happens with no rooms,
    // with a room lacking a column, or when singleFlow is set even though columns differ.
    void singleFlow_data()
    {
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<bool>("quick");
        QTest::newRow("no room") << QStringList() << false;
        QTest::newRow("a room without column") << QStringList{QStringLiteral("1"), QString()} << false;
        QTest::newRow("quick project") << QStringList{QStringLiteral("1"), QStringLiteral("2")} << true;
    }
    void singleFlow()
    {
        QFETCH(QStringList, columns);
        QFETCH(bool, quick);
        AccessoryInput in;
        in.heat_kW = 10;
        in.singleFlow = quick;
        for (const QString &c : columns)
            in.rooms.append({c, QStringLiteral("5000")});
        const AccessoryResult r = computeAccessories(in);
        QCOMPARE(int(r.flows.size()), 1);
        verifyClose(r.flows[0].flow_m3_h, "0,430622009569378");
    }

    // Plain numbers sort by numeric value before the "C" columns, which also sort by their number.
    // A text-only order would put "10" before "2".
    void columnOrder()
    {
        QList<RoomHeat> rooms;
        for (const char *c : {"10", "2", "1", "C10", "C2", "3", "4", "5", "6"})
            rooms.append({QString::fromLatin1(c), QStringLiteral("1000")});
        const auto flows = columnFlows(rooms, 20);
        QStringList order;
        for (const ColumnFlow &f : flows)
            order << f.column;
        QCOMPARE(order, (QStringList{"1", "2", "3", "4", "5", "6", "10", "C2", "C10"}));
        // Nine columns produce a message and six do not.
        QVERIFY(!tooManyColumnsMessage(9).isEmpty());
        QVERIFY(tooManyColumnsMessage(6).isEmpty());
        // "01" and "1" compare as unequal in one direction, so columnLess keeps them as two
        // distinct keys rather than treating them as equal.
        QVERIFY(columnLess(QStringLiteral("01"), QStringLiteral("1")) != columnLess(QStringLiteral("1"), QStringLiteral("01")));
    }

    // Both ends of each band belong to the smaller size: 28 gives 120 and 28.01 gives 150, 42
    // gives 200 and 42.01 gives 300. Above 200 there is no standard boiler, shown here as "-".
    void boilerSize_data()
    {
        QTest::addColumn<double>("power");
        QTest::addColumn<QString>("size");
        QTest::newRow("28") << 28.0 << "120";
        QTest::newRow("28,01") << 28.01 << "150";
        QTest::newRow("42") << 42.0 << "200";
        QTest::newRow("42,01") << 42.01 << "300";
        QTest::newRow("90,5") << 90.5 << "500";
        QTest::newRow("200") << 200.0 << "1000";
        QTest::newRow("200,5") << 200.5 << "-";
    }
    void boilerSize()
    {
        QFETCH(double, power);
        QFETCH(QString, size);
        const auto b = standardBoiler(power);
        QCOMPARE(b ? b->size : QStringLiteral("-"), size);
    }

    // Each row sets one value to zero or makes a difference zero, so a division in
    // computeAccessories would fail, and checks that InputError is thrown.
    void zeroDivisorsAreRefused_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("equal temperatures") << 0;
        QTest::newRow("c of 0") << 1;
        QTest::newRow("efficiency of 0") << 2;
        QTest::newRow("equal pressures") << 3;
    }
    void zeroDivisorsAreRefused()
    {
        QFETCH(int, which);
        AccessoryInput in;
        in.heat_kW = 10;
        switch (which) {
        // Equal supply and return temperatures give a drop of 0. Likewise, equal pressures give a
        // pressure difference of 0.
        case 0: in.return_C = in.supply_C; break;
        case 1: in.c = 0; break;
        case 2: in.networkEff = 0; break;
        default: in.minPressure_bar = in.maxPressure_bar; break;
        }
        QVERIFY_THROWS_EXCEPTION(InputError, computeAccessories(in));
    }
};

QTEST_APPLESS_MAIN(TestTotalsCalc)
#include "tst_totals_calc.moc"
