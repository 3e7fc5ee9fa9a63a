// Floor-heating calculations: zoning a room from its thermal tables, the candidate floor
// temperatures, the design of one zone, the zone file and the nomogram's primitives.
#include "floortest.h"

#include "platform/desktop/folders.h"
#include "platform/text/numbers.h"
#include "radiant_floor/floorzones.h"
#include "radiant_floor/nomogram.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zp::radiant;
using floortest::Element;

namespace {
// Builds a row of ZoneColumnCount empty cells and fills only name, area, flux and floor
// temperature, the cells designZone reads before it refuses or computes. Every result column stays
// empty, so a test can tell whether designZone wrote it.
QStringList zoneRow(const QString &name, const QString &area, const QString &flux, const QString &floorTemp)
{
    QStringList r(ZoneColumnCount);
    r[ZcName] = name;
    r[ZcArea] = area;
    r[ZcFlux] = flux;
    r[ZcFloorTemp] = floorTemp;
    return r;
}
} // namespace

// Every test that touches files calls folder() first, so each one reads and writes in an empty
// directory of its own.
class TestFloorZones : public QObject {
    Q_OBJECT
    QString folder()
    {
        // Replacing the pointer destroys the previous QTemporaryDir, which removes that directory.
        // A path returned earlier is therefore no longer valid once folder() is called again.
        dir_.reset(new QTemporaryDir);
        return dir_->path();
    }
    std::unique_ptr<QTemporaryDir> dir_;

private slots:
    void zoningExample()
    {
        const QString f = folder();
        // The two similarly named rooms must add nothing to Birou. The south interior wall must
        // still be listed with the room's elements.
        floortest::writeExample(f, "Birou");
        // Rooms whose names a like pattern would also match, and an interior element facing south.
        floortest::writeElements(f, {{"Birou mare", "Perete exterior", "Est", "9", "3", "900"},
                                     {"Bi_ou", "Perete exterior", "Vest", "7", "3", "700"},
                                     {"Birou", "Perete interior", "Sud", "3", "2,5", "0"}});
        // The only totals row written here belongs to "Birou mare". The asserted heat need, 1500,
        // is the sum of the three zone heats below, 500 + 250 + 750.
        floortest::writeTotals(f, {{"Birou mare", "90", "3000"}});
        const Zoning z = zoneRoom(f, "Birou");
        QCOMPARE(z.zones.size(), 3);
        // Zone columns are name, the value "1", length, area, heat and flux. Area is 1 × length,
        // so 1 × 5 = 5, and flux is heat / area, so 500 / 5 = 100,00.
        QCOMPARE(z.zones[0], (QStringList{"Zona 1", "1", "5", "5", "500,00", "100,00"}));
        // 250 / 4 = 62,50.
        QCOMPARE(z.zones[1], (QStringList{"Zona 2", "1", "4", "4", "250,00", "62,50"}));
        // The central row has no "1" and no length. Its area is the floor area left after the edge
        // zones, 20 − 5 − 4 = 11, and its flux is 750 / 11 = 68,18.
        QCOMPARE(z.zones[2], (QStringList{"Central", "", "", "11", "750,00", "68,18"}));
        QCOMPARE(*z.heatNeed, QStringLiteral("1500,00"));
        // The floor area is the sum of the three zone areas, 5 + 4 + 11 = 20,00. Numbers come back
        // as text with a decimal comma.
        QCOMPARE(*z.floorArea, QStringLiteral("20,00"));
        QCOMPARE(*z.interiorTemp, QStringLiteral("20"));
        QVERIFY(!z.noExteriorElements);
        // The south interior element is listed once, with the room's other elements.
        QCOMPARE(z.elements.size(), 4);
        // The interior element comes fourth, after the rows that writeExample wrote for Birou.
        QCOMPARE(z.elements[3].name, QStringLiteral("Perete interior"));
    }

    // Each case gives the elements of one room "R" and the expected first zone. The totals row
    // that edgeZoneLength writes is the same for every case.
    void edgeZoneLength_data()
    {
        QTest::addColumn<QList<Element>>("elements");
        QTest::addColumn<QStringList>("zone1");
        QTest::addColumn<QString>("floorArea");
        const QString r = "R";
        // Two west walls form one zone. Its length is that of the last wall, 6, not the sum 9,
        // while its heat is 100 + 150 = 250, so the flux is 250 / 6 = 41,67.
        QTest::newRow("last wall of two") << QList<Element>{{r, "Perete exterior", "Vest", "3", "2,5", "100"},
                                                            {r, "Perete exterior", "Vest", "6", "2,8", "150"}}
                                          << QStringList{"Zona 1", "1", "6", "6", "250,00", "41,67"} << "20,00";
        // With only windows and a door, the longest opening sets the length: the door, at 2,1. The
        // heat is 80 + 70 + 90 = 240 and the flux is 240 / 2,1 = 114,29.
        QTest::newRow("largest opening without wall")
            << QList<Element>{{r, "Fereastra exterioara", "Est", "1,2", "1,5", "80"},
                              {r, "Usa exterioara", "Est", "2,1", "2,2", "70"},
                              {r, "Fereastra exterioara", "Est", "1,8", "1,5", "90"}}
            << QStringList{"Zona 1", "1", "2,1", "2,1", "240,00", "114,29"} << "25,45";
        // A group with no exterior element makes no zone and takes no length of another.
        QTest::newRow("interior group ignored")
            << QList<Element>{{r, "Perete interior", "Nord", "8", "3", "0"},
                              {r, "Perete exterior", "Sud", "4", "2,5", "250"}}
            << QStringList{"Zona 1", "1", "4", "4", "250,00", "62,50"} << "22,40";
    }
    // Whatever the elements, the last zone must be the central one, and the floor area is compared
    // as formatted text.
    void edgeZoneLength()
    {
        QFETCH(QList<Element>, elements);
        QFETCH(QStringList, zone1);
        QFETCH(QString, floorArea);
        const QString f = folder();
        floortest::writeElements(f, elements);
        floortest::writeTotals(f, {{"R", "56", "1000"}});
        const Zoning z = zoneRoom(f, "R");
        QCOMPARE(z.zones.first(), zone1);
        QCOMPARE(z.zones.last()[ZcName], kCentralZone);
        QCOMPARE(*z.floorArea, floorArea);
    }

    // A room with only interior elements gets just the central row. It carries the 600 of heat
    // from the totals, and its area, length and flux stay empty.
    void roomWithoutExteriorElements()
    {
        const QString f = folder();
        floortest::writeElements(f, {{"Hol", "Perete interior", "Nord", "4", "2,5", "0"}});
        floortest::writeTotals(f, {{"Hol", "30", "600"}});
        const Zoning z = zoneRoom(f, "Hol");
        QVERIFY(z.noExteriorElements);
        QCOMPARE(z.zones.size(), 1);
        QCOMPARE(z.zones[0], (QStringList{"Central", "", "", "", "600,00", ""}));
        // The floor area is set but empty, unlike roomWithoutTotals, where it is absent.
        QCOMPARE(*z.floorArea, QString());
        // The designer types the area; "Calculeaza Zonele" completes the row.
        const auto rows = recalculateZones(z.zones, "600,00", "12");
        QCOMPARE(rows[0][ZcArea], QStringLiteral("12"));
        QCOMPARE(rows[0][ZcFlux], QStringLiteral("50,00"));
    }

    // An empty totals table is not an error. The heat need and the floor area are simply left
    // unset.
    void roomWithoutTotals()
    {
        const QString f = folder();
        floortest::writeElements(f, {{"Baie", "Perete exterior", "Nord", "2", "2,5", "100"}});
        floortest::writeTotals(f, {});
        const Zoning z = zoneRoom(f, "Baie");
        QCOMPARE(z.zones.size(), 1);
        QVERIFY(!z.heatNeed);
        QVERIFY(!z.floorArea);
    }

    // No elements table is written in this folder, so zoneRoom must throw TableError rather than
    // return an empty zoning.
    void missingTableIsReported()
    {
        const QString f = folder();
        floortest::writeTotals(f, {{"Baie", "10", "100"}});
        QVERIFY_THROWS_EXCEPTION(zp::table::TableError, zoneRoom(f, "Baie"));
    }

    // In Zona 1 the length, 6, no longer matches the area, 5. Recalculation trusts the length, so
    // the area becomes 1 × 6 = 6 and the flux becomes 500 / 6 = 83,33.
    void recalculationMovesArea()
    {
        const QList<QStringList> rows = {{"Zona 1", "1", "6", "5", "500,00", "100,00"},
                                         {"Zona 2", "1", "4", "4", "250,00", "62,50"},
                                         {"Central", "", "", "11", "750,00", "68,18"}};
        const auto out = recalculateZones(rows, "1500,00", "20,00");
        QCOMPARE(out[0][ZcArea], QStringLiteral("6"));
        QCOMPARE(out[0][ZcFlux], QStringLiteral("83,33"));
        // The central row takes what is left: area 20 − 6 − 4 = 10 and heat 1500 − 500 − 250 =
        // 750, so the flux is 750 / 10 = 75,00.
        QCOMPARE(out[2][ZcArea], QStringLiteral("10"));
        QCOMPARE(out[2][ZcHeat], QStringLiteral("750,00"));
        QCOMPARE(out[2][ZcFlux], QStringLiteral("75,00"));
        // A length that is not a number throws ConvertError instead of giving an area of zero.
        QVERIFY_THROWS_EXCEPTION(zp::ConvertError, recalculateZones({{"Zona 1", "1", "x", "", "1", ""}}, "1", "1"));
    }

    // candidateRow returns 17 cells. Cell 0 holds the interior temperature with a plus sign, and
    // the next cells hold rising floor temperatures. An impossible case yields 17 empty cells.
    void candidates_data()
    {
        QTest::addColumn<QString>("ti");
        QTest::addColumn<QString>("roomType");
        QTest::addColumn<QStringList>("row");
        QStringList office(17);
        office[0] = "+20";
        // The office steps above ti are 2,6, 3,5, 4,3, 5,2, 6,1, 7 and 7,8, the first seven of the
        // bath steps below. The list ends at 27,8 for this type.
        const char *values[] = {"22,6", "23,5", "24,3", "25,2", "26,1", "27", "27,8"};
        for (int k = 0; k < 7; ++k)
            office[k + 1] = values[k];
        QTest::newRow("office at 20") << "20" << "Birouri si camere de locuit" << office;
        // An interior temperature of 29 leaves no candidate floor temperature for offices, so the
        // whole row is empty.
        QTest::newRow("too warm for the type") << "29" << "Birouri si camere de locuit" << QStringList(17);
        QStringList none(17);
        QTest::newRow("unknown type") << "20" << "Tipul incaperii" << none;
        QStringList bath(17);
        bath[0] = "+22";
        // All ten steps fit for a bath at 22. The last one, 22 + 10,2 = 32,2, is kept, which shows
        // that the limit for this type is inclusive.
        const double steps[] = {2.6, 3.5, 4.3, 5.2, 6.1, 7, 7.8, 8.7, 9.6, 10.2};
        for (int k = 0; k < 10; ++k)
            bath[k + 1] = zp::text::floatToText(22 + steps[k]);
        QTest::newRow("bath, limit reached exactly") << "22" << "Bai si hale ptr bazine de inot" << bath;
    }
    void candidates()
    {
        QFETCH(QString, ti);
        QFETCH(QString, roomType);
        QFETCH(QStringList, row);
        QCOMPARE(candidateRow(ti, roomType), row);
    }

    // The results are columns 7 to 13: agent temperature, a count, a flux addition, the heat
    // given, two more values and the spacing label. Every case uses pipe P17x2 at ti 20 in an
    // office.
    void design_data()
    {
        QTest::addColumn<QString>("covering");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("flux");
        QTest::addColumn<QString>("floorTemp");
        QTest::addColumn<QStringList>("results"); // columns 7 to 13
        QTest::addColumn<bool>("longPipe");
        // The count is area × 12 at 80 mm, so 5 × 12 = 60. The heat given is area × (flux + 6,52),
        // so 5 × 106,52 = 532,6.
        QTest::newRow("stone 80, 5 m2") << "Gresie, Piatra, Marmura" << 80 << "5" << "100,00" << "27"
                                        << QStringList{"34,0", "60", "6,52", "532,6", "32", "14,31", "80 mm"} << false;
        // 7 × 12 = 84, which is above 75, so the long-pipe warning appears. 7 × 106,52 = 745,64.
        QTest::newRow("stone 80, 7 m2") << "Gresie, Piatra, Marmura" << 80 << "7" << "100,00" << "27"
                                        << QStringList{"34,0", "84", "6,52", "745,64", "32", "20,04", "80 mm"} << true;
        // 6,25 × 12 = 75 exactly, and no warning is given, so the warning needs a count strictly
        // above 75.
        QTest::newRow("75 exactly") << "Gresie, Piatra, Marmura" << 80 << "6,25" << "100,00" << "27"
                                    << QStringList{"34,0", "75", "6,52", "665,75", "32", "17,89", "80 mm"} << false;
        // 6,875 × 12 = 82,5. It is shown as 82, so the half is rounded to the even neighbour, and
        // it still warns.
        QTest::newRow("82,5 to even") << "Gresie, Piatra, Marmura" << 80 << "6,875" << "100,00" << "27"
                                      << QStringList{"34,0", "82", "6,52", "732,325", "32", "19,68", "80 mm"} << true;
        // At 160 mm the count factor is 6, so 5 × 6 = 30. The heat given is 5 × (100 + 4,86) =
        // 524,3.
        QTest::newRow("zone 1 parquet 160") << "Parchet" << 160 << "5" << "100,00" << "27"
                                            << QStringList{"41,8", "30", "4,86", "524,3", "16,4", "27,49", "160 mm"}
                                            << false;
        // At 250 mm the factor is 4, so 4 × 4 = 16. The heat given is 4 × (62,5 + 3,12) = 262,48.
        QTest::newRow("zone 2 parquet 250") << "Parchet" << 250 << "4" << "62,50" << "25,2"
                                            << QStringList{"40,1", "16", "3,12", "262,48", "19,8", "11,40", "250 mm"}
                                            << false;
        // Central row: 11 × 6 = 66, and 11 × (68,18 + 2,889) = 781,759. The flux addition here
        // keeps three decimals.
        QTest::newRow("central parquet 160") << "Parchet" << 160 << "11" << "68,18" << "24,3"
                                             << QStringList{"35,4", "66", "2,889", "781,759", "29,2", "23,02", "160 mm"}
                                             << false;
    }
    void design()
    {
        QFETCH(QString, covering);
        QFETCH(int, spacing);
        QFETCH(QString, area);
        QFETCH(QString, flux);
        QFETCH(QString, floorTemp);
        QFETCH(QStringList, results);
        QFETCH(bool, longPipe);
        // coveringOf is dereferenced without a check, so every covering name in the data must be
        // one that it knows.
        const ZoneDesign d = designZone(zoneRow("Zona 1", area, flux, floorTemp), Pipe::P17x2, *coveringOf(covering),
                                        spacing, "20", "Birouri si camere de locuit");
        QVERIFY2(d.refusal.isEmpty(), qPrintable(d.refusal));
        // mid(ZcAgentTemp) compares the row from column 7 to its end. Columns before it are not
        // checked here.
        QCOMPARE(d.row.mid(ZcAgentTemp), results);
        // The agent temperature is returned both in the row and on its own, as the same text.
        QCOMPARE(d.agentTemp, results[0]);
        QCOMPARE(d.messages.contains(kLongPipeWarning), longPipe);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("covering");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QString>("message");
        // Carpet 10 mm at 330 mm gives no usable temperature drop, and the zone is refused.
        QTest::newRow("drop negative") << zoneRow("Zona 1", "5", "100,00", "27") << "Mocheta de 10 mm" << 330
                                       << kNoTemperatureDrop;
        QTest::newRow("no floor temperature") << zoneRow("Zona 1", "5", "100,00", "") << "Parchet" << 160
                                              << kNoFloorTemperature;
        // With area "0" and an empty flux, the unreadable flux is what gets reported, not the
        // area.
        QTest::newRow("zero area") << zoneRow("Central", "0", "", "24,3") << "Parchet" << 160
                                   << "Fluxul zonei Central nu poate fi citit: recalculati zonele";
        // A readable flux with a non-positive area gives the area message instead.
        QTest::newRow("negative area") << zoneRow("Central", "-2", "12", "24,3") << "Parchet" << 160
                                       << "Suprafata zonei Central este zero sau negativa: recalculati zonele";
    }
    void refusals()
    {
        QFETCH(QStringList, row);
        QFETCH(QString, covering);
        QFETCH(int, spacing);
        QFETCH(QString, message);
        // Every refusal uses the low-traffic room type at ti 20. A refused design returns no row
        // at all.
        const ZoneDesign d = designZone(row, Pipe::P17x2, *coveringOf(covering), spacing, "20", "Zone putin circulate");
        QCOMPARE(d.refusal, message);
        QVERIFY(d.row.isEmpty());
    }

    void temperatureWarnings_data()
    {
        QTest::addColumn<double>("tm");
        QTest::addColumn<QString>("roomType");
        QTest::addColumn<QStringList>("warnings");
        // For offices, an agent temperature above 49,0 warns that the floor is hot. At 49,0 itself
        // there is no warning.
        QTest::newRow("49,1 office") << 49.1 << "Birouri si camere de locuit" << QStringList{kHotFloorWarning};
        QTest::newRow("49,0 office") << 49.0 << "Birouri si camere de locuit" << QStringList{};
        // The low-traffic type tolerates 49,1. Its own warning, about the contour, appears at
        // 54,1.
        QTest::newRow("49,1 low traffic") << 49.1 << "Zone putin circulate" << QStringList{};
        QTest::newRow("54,1 low traffic") << 54.1 << "Zone putin circulate" << QStringList{kHotContourWarning};
    }
    void temperatureWarnings()
    {
        QFETCH(double, tm);
        QFETCH(QString, roomType);
        QFETCH(QStringList, warnings);
        QCOMPARE(agentTemperatureWarnings(tm, roomType), warnings);
    }

    void designAt49()
    {
        // 20x2, stone, 50 mm: tm = ti + 0,13 q; q = 100 and ti = 36,1 / 36 give 49,1 / 49,0.
        const QStringList row = zoneRow("Zona 1", "4", "100", "27");
        // 36,1 + 0,13 × 100 = 49,1, just over the office limit, so designZone itself adds the
        // hot-floor warning.
        const ZoneDesign hot = designZone(row, Pipe::P20x2, Stone, 50, "36,1", "Birouri si camere de locuit");
        QCOMPARE(hot.agentTemp, QStringLiteral("49,1"));
        QCOMPARE(hot.messages, QStringList{kHotFloorWarning});
        // 36 + 13 = 49,0 sits on the limit, and designZone adds no message.
        const ZoneDesign fine = designZone(row, Pipe::P20x2, Stone, 50, "36", "Birouri si camere de locuit");
        QCOMPARE(fine.agentTemp, QStringLiteral("49,0"));
        QVERIFY(fine.messages.isEmpty());
    }

    void spacings20_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("c1");
        QTest::addColumn<double>("c2");
        // k equals 1000 / spacing rounded down in every row: 1000 / 75 = 13,3 gives 13, and 1000 /
        // 225 = 4,4 gives 4. The two coefficients fall as the spacing grows.
        QTest::newRow("50") << 50 << 20 << 0.86 << 16.7;
        QTest::newRow("75") << 75 << 13 << 0.86 << 16.7;
        QTest::newRow("100") << 100 << 10 << 0.86 << 16.7;
        QTest::newRow("150") << 150 << 6 << 0.73 << 14.85;
        QTest::newRow("200") << 200 << 5 << 0.73 << 14.85;
        QTest::newRow("225") << 225 << 4 << 0.6 << 12.0;
        QTest::newRow("300") << 300 << 3 << 0.53 << 11.85;
    }
    void spacings20()
    {
        QFETCH(int, spacing);
        QFETCH(int, k);
        QFETCH(double, c1);
        QFETCH(double, c2);
        const SpacingCoefficients *c = coefficientsOf(Pipe::P20x2, spacing);
        QVERIFY(c);
        QCOMPARE(c->k, k);
        QCOMPARE(c->c1, c1);
        QCOMPARE(c->c2, c2);
        // The P17x2 spacings are 80, 160, 250 and 330, which share no value with the P20x2 list.
        // Looking up any 20x2 spacing for that pipe must return null.
        QCOMPARE(spacingsOf(Pipe::P17x2), (QList<int>{80, 160, 250, 330}));
        QVERIFY(!coefficientsOf(Pipe::P17x2, spacing));
    }

    // Only the heat-given column is summed. An empty cell, as in Zona 2, counts as nothing.
    void totalHeat()
    {
        QList<QStringList> rows = {QStringList(ZoneColumnCount), QStringList(ZoneColumnCount),
                                   QStringList(ZoneColumnCount), QStringList(ZoneColumnCount)};
        rows[0][ZcName] = "Zona 1";
        rows[0][ZcHeatGiven] = "524,3";
        rows[1][ZcName] = "Zona 2";
        rows[2][ZcName] = "Central";
        rows[2][ZcHeatGiven] = "781,759";
        rows[3][ZcHeatGiven] = "1000"; // below the last zone: not counted
        // 524,3 + 781,759 = 1306,059, with all three decimals kept.
        QCOMPARE(totalHeatGiven(rows), QStringLiteral("1306,059"));
    }

    void zoneFileNames_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("file");
        // The file name is the room name followed by "pdr.dbf".
        QTest::newRow("plain") << "Baie" << "Baiepdr.dbf";
        // A percent sign is encoded as %25, so an encoded name cannot be taken for a room name
        // that already contains "%2F".
        QTest::newRow("percent") << "Baie 100%" << "Baie 100%25pdr.dbf";
        QTest::newRow("underscore") << "Dormitor_2" << "Dormitor_2pdr.dbf";
        QTest::newRow("slash") << "Hol/Scara" << "Hol%2FScarapdr.dbf";
        // A slash becomes %2F, so "../x" stays a single name inside the folder.
        QTest::newRow("parent") << "../x" << "..%2Fxpdr.dbf";
        // Backslash, colon, star, question mark, quote, angle brackets and bar are each
        // percent-encoded, and so are the control characters in the next case.
        QTest::newRow("reserved") << "a\\b:c*d?e\"f<g>h|i" << "a%5Cb%3Ac%2Ad%3Fe%22f%3Cg%3Eh%7Cipdr.dbf";
        QTest::newRow("control") << QString("a\tb") << "a%09bpdr.dbf";
        QTest::newRow("diacritics") << "Baie ţ" << "Baie ţpdr.dbf";
        // Ș and Ț with a comma below are written with the cedilla, Ş and Ţ. Other letters with
        // diacritics are left as they are.
        QTest::newRow("comma below") << QStringLiteral("Ștefan") << QStringLiteral("Ştefanpdr.dbf");
        QTest::newRow("comma below, breve") << QStringLiteral("Țăndărei") << QStringLiteral("Ţăndăreipdr.dbf");
    }
    void zoneFileNames()
    {
        QFETCH(QString, room);
        QFETCH(QString, file);
        QCOMPARE(zoneFileName(room), file);
        // No room name, however odd, may yield a path separator.
        QVERIFY(!zoneFileName(room).contains('/'));
    }

    // Ș/Ț with a comma and with a cedilla name one room: saved under one spelling, the
    // zones are found under the other, also in a file an older version named with commas.
    void zoneFileOfEitherSpelling_data()
    {
        QTest::addColumn<QString>("savedAs");
        QTest::addColumn<QString>("readAs");
        QTest::newRow("typed, read back") << QStringLiteral("Ștefan") << QStringLiteral("Ştefan");
        QTest::newRow("read back, typed") << QStringLiteral("Ţăndărei") << QStringLiteral("Țăndărei");
    }
    void zoneFileOfEitherSpelling()
    {
        QFETCH(QString, savedAs);
        QFETCH(QString, readAs);
        const QString f = folder();
        // The file is saved under one spelling of Ș or Ț and then must be found, and read back,
        // under the other.
        saveZoneFile(f, savedAs, {zoneGridTitles(), {"Zona 1", "1", "5"}});
        QVERIFY(zoneFileExists(f, readAs));
        QCOMPARE(loadZoneFile(f, readAs).value(1).value(ZcName), QStringLiteral("Zona 1"));
        saveZoneFile(f, readAs, {zoneGridTitles(), {"Zona 2", "1", "4"}});
        // Saving under the second spelling replaces the first file instead of adding a second one.
        QCOMPARE(QDir(f).entryList(QDir::Files).size(), 1);
        QCOMPARE(loadZoneFile(f, savedAs).value(1).value(ZcName), QStringLiteral("Zona 2"));
    }
    // A room name with a character code page 1250 cannot hold names no zone file: it is
    // refused as the room's text is, and nothing is written.
    void roomNameTheCodePageCannotHoldIsRefused()
    {
        const QString f = folder();
        try {
            // The Greek letter ψ is not in code page 1250, so saveZoneFile must throw
            // UnstorableText.
            saveZoneFile(f, QStringLiteral("Baie \u03C8"), {zoneGridTitles(), {"Zona 1", "1", "5"}});
            QFAIL("the zone file should be refused");
        } catch (const zp::table::UnstorableText &e) {
            // The exception names the offending character, and its message contains the same
            // refusal text that UnstorableText::refusal builds.
            QCOMPARE(e.character(), QStringLiteral("\u03C8"));
            QVERIFY2(e.message().contains(zp::table::UnstorableText::refusal(e.character())), qPrintable(e.message()));
        }
        // Hidden files are listed too, so not even a temporary file may be left in the folder.
        QCOMPARE(QDir(f).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(!zoneFileExists(f, QStringLiteral("Baie \u03C8")));
    }

    void olderZoneFileWithCommas()
    {
        const QString f = folder();
        // This file is created directly under the comma-below name, bypassing zoneFileName, which
        // would write the cedilla form.
        const auto older = zp::table::TableFile::create(f, QStringLiteral("Ștefanpdr.dbf"), zoneFileFields());
        older->appendRow({QStringLiteral("Zona veche")});
        older->save();
        QVERIFY(zoneFileExists(f, QStringLiteral("Ştefan")));
        // Only a data row was appended, so that row is the first one read back.
        QCOMPARE(loadZoneFile(f, QStringLiteral("Ştefan")).value(0).value(ZcName), QStringLiteral("Zona veche"));
    }

    void zoneFileRoundTrip_data()
    {
        QTest::addColumn<QString>("room");
        QTest::newRow("percent") << "Baie 100%";
        QTest::newRow("underscore") << "Dormitor_2";
        QTest::newRow("slash") << "Hol/Scara";
    }
    void zoneFileRoundTrip()
    {
        QFETCH(QString, room);
        const QString f = folder();
        // The grid keeps all fourteen columns. The last cell of the central row is longer than the
        // spacing field can hold.
        QList<QStringList> grid = {zoneGridTitles(), {"Zona 1", "1", "5", "5", "500,00", "100,00", "27", "41,8", "30",
                                                      "4,86", "524,3", "16,4", "27,49", "160 mm"},
                                   {"Central", "", "", "11", "750,00", "68,18", "", "", "", "", "", "", "",
                                    "O valoare mult prea lunga pentru camp"}};
        int empty = -1;
        // rowsToSave reports through the pointer the index of an unnamed row that breaks the list.
        // It sets the value to 0 when there is none.
        const auto rows = rowsToSave(grid, &empty);
        QCOMPARE(empty, 0);
        saveZoneFile(f, room, rows);
        QVERIFY(QFileInfo::exists(f + "/" + zoneFileName(room)));
        QCOMPARE(QDir(f).entryList(QDir::Files).size(), 1);
        const auto back = loadZoneFile(f, room);
        QCOMPARE(back.size(), 3);
        QCOMPARE(back[0], zoneGridTitles());
        QCOMPARE(back[1], grid[1]);
        // The text is cut to 20 characters, "O valoare mult prea ", and the trailing blank is then
        // dropped.
        QCOMPARE(back[2][ZcSpacing], QStringLiteral("O valoare mult prea")); // cut to 20, trailing blank dropped
        // The independent reader sees fourteen fields and the same three records.
        const QString xbase = floortest::readWithXBase(f + "/" + zoneFileName(room));
        const QStringList lines = xbase.split('\n', Qt::SkipEmptyParts);
        // One header line plus three records, the title row among them, makes four lines.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0].split(',').size(), 14);
        QCOMPARE(lines[0].split(',').first().toLower(), QStringLiteral("zona"));
        QCOMPARE(lines[1].split('|').first(), QStringLiteral("Zona"));
        QCOMPARE(lines[2], grid[1].join('|'));
        // Saving again replaces the whole content.
        saveZoneFile(f, room, rows.mid(0, 2));
        QCOMPARE(loadZoneFile(f, room).size(), 2);
    }

    void saveStopsAtAnUnnamedRow()
    {
        // The unnamed row at index 2 lies between named rows. Saving then yields nothing, and its
        // index is reported.
        QList<QStringList> grid = {zoneGridTitles(), {"Zona 1"}, {""}, {"Central"}, {""}};
        int empty = 0;
        QVERIFY(rowsToSave(grid, &empty).isEmpty());
        QCOMPARE(empty, 2);
        // Once row 2 has a name, every row except the trailing unnamed one is saved: titles plus
        // three zones make four rows.
        grid[2][0] = "Zona 2";
        const auto rows = rowsToSave(grid, &empty);
        QCOMPARE(empty, 0);
        QCOMPARE(rows.size(), 4);
    }

    void nomogramPrimitives_data()
    {
        QTest::addColumn<int>("pipe");
        QTest::addColumn<int>("covering");
        QTest::addColumn<QList<NomogramLine>>("lines");
        // Each line has a label point, placed 40 px left of its end for P17x2 and 30 px left for
        // P20x2. For the 17x2 lines the label sits at y 10 or 20 when the line ends at the top,
        // and at the end's own y when it ends on the right edge.
        const int H = kNomogramHeight, W = kNomogramWidth;
        QTest::newRow("17x2 parquet") << int(Pipe::P17x2) << int(Parquet)
                                      << QList<NomogramLine>{{QLine(5, H, 263, 0), {223, 10}, "l=330"},
                                                             {QLine(44, H, 325, 0), {285, 20}, "l=250"},
                                                             {QLine(109, H, W, 16), {W - 40, 16}, "l=160"},
                                                             {QLine(135, H, W, 152), {W - 40, 152}, "l=80"}};
        // For carpet the 330 line starts on the left edge at y 306, not on the bottom.
        QTest::newRow("17x2 carpet 5") << int(Pipe::P17x2) << int(Carpet5)
                                       << QList<NomogramLine>{{QLine(0, 306, 244, 0), {197, 10}, "l=330"},
                                                              {QLine(13, H, 308, 0), {268, 20}, "l=250"},
                                                              {QLine(82, H, W, 21), {W - 40, 21}, "l=160"},
                                                              {QLine(122, H, W, 88), {W - 40, 88}, "l=80"}};
        // The four closest 20x2 spacings end on the right edge at heights 221 to 286 above the
        // bottom. The wider ones end on the top edge, moving left as the spacing grows.
        QTest::newRow("20x2 stone") << int(Pipe::P20x2) << int(Stone)
                                    << QList<NomogramLine>{{QLine(0, H, W, H - 221), {W - 30, H - 221}, "l=50"},
                                                           {QLine(0, H, W, H - 234), {W - 30, H - 234}, "l=75"},
                                                           {QLine(0, H, W, H - 260), {W - 30, H - 260}, "l=100"},
                                                           {QLine(0, H, W, H - 286), {W - 30, H - 286}, "l=150"},
                                                           {QLine(0, H, 401, 0), {371, 10}, "l=200"},
                                                           {QLine(0, H, 368, 0), {338, 10}, "l=225"},
                                                           {QLine(0, H, 304, 0), {274, 10}, "l=300"}};
    }
    void nomogramPrimitives()
    {
        QFETCH(int, pipe);
        QFETCH(int, covering);
        QFETCH(QList<NomogramLine>, lines);
        QCOMPARE(coveringLines(Pipe(pipe), Covering(covering)), lines);
    }

    // The spacing labels of every pipe and covering stay inside the picture and never touch.
    void nomogramLabelsNeverTouch_data()
    {
        QTest::addColumn<int>("pipe");
        QTest::addColumn<int>("covering");
        // Every pipe is crossed with every covering from Stone up to CoveringCount.
        for (int p : {int(Pipe::P17x2), int(Pipe::P20x2)})
            for (int c = Stone; c < CoveringCount; ++c)
                QTest::newRow(qPrintable(QStringLiteral("pipe %1 covering %2").arg(p).arg(c))) << p << c;
    }
    void nomogramLabelsNeverTouch()
    {
        QFETCH(int, pipe);
        QFETCH(int, covering);
        const QList<NomogramLine> lines = coveringLines(Pipe(pipe), Covering(covering));
        // Each label box is 28 × 13 px, and there must be one box per line.
        const QList<QRect> boxes = labelBoxes(lines, QSize(28, 13));
        QCOMPARE(boxes.size(), lines.size());
        const QRect picture(0, 0, kNomogramWidth, kNomogramHeight);
        for (int i = 0; i < boxes.size(); ++i) {
            QVERIFY2(picture.contains(boxes[i]), qPrintable(lines[i].text));
            // Every pair of boxes is compared once. The texts of both labels are printed when they
            // overlap.
            for (int j = 0; j < i; ++j)
                QVERIFY2(!boxes[i].intersects(boxes[j]), qPrintable(lines[i].text + " " + lines[j].text));
        }
    }

    void nomogramGridAndTrace()
    {
        const auto g17 = nomogramGrid(Pipe::P17x2);
        // The 17x2 grid has 52 segments. The first is horizontal at y 325 up to x 417, and the
        // last is vertical at x 676 over the whole height.
        QCOMPARE(g17.size(), 52);
        QCOMPARE(g17.first(), QLine(0, 325, 417, 325));
        QCOMPARE(g17.last(), QLine(676, 338, 676, 0));
        const auto g20 = nomogramGrid(Pipe::P20x2);
        QCOMPARE(g20.size(), 51);
        QCOMPARE(g20.last(), QLine(400, 338, 400, 0));
        // Pipe::None has no grid and, below, no trace position.
        QVERIFY(nomogramGrid(Pipe::None).isEmpty());
        // The same value, 100, lies at x 208 on the 17x2 scale and at x 320 on the 20x2 scale. At
        // 20 the 17x2 trace is on the left edge, x 0.
        QCOMPARE(*traceX(Pipe::P17x2, 100), 208);
        QCOMPARE(*traceX(Pipe::P20x2, 100), 320);
        QCOMPARE(*traceX(Pipe::P17x2, 20), 0);
        QVERIFY(!traceX(Pipe::None, 100));
        // The image starts empty and is only read after drawGrid and drawTrace have drawn into it.
        QImage img;
        drawGrid(img, Pipe::P17x2);
        drawTrace(img, 208);
        // The trace at x 208 is blue, x 26 is on a black grid line and x 30 is white background.
        QCOMPARE(img.pixelColor(208, 100), QColor(0, 0, 255));
        QCOMPARE(img.pixelColor(26, 100), QColor(Qt::black));
        QCOMPARE(img.pixelColor(30, 100), QColor(Qt::white));
    }
};

QTEST_MAIN(TestFloorZones)
#include "tst_floorzones.moc"
