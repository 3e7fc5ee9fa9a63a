// Quick sizing, hot water and the STAS 1907 lines as plain calculations,
// tables of cases.
#include "quickfixture.h"

#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "thermal/hotwater.h"
#include "thermal/quicksizing.h"
#include "thermal/roomtables.h"
#include "thermal/stas1907.h"
#include "thermal/totalstables.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zp::thermal;
using zp::table::TableFile;
using zp::text::floatToText;

namespace {
// Turns a UTF-8 literal into a QString.
QString t(const char *s) { return QString::fromUtf8(s); }

// An element row of the fixture with its own type, areas, resistance and temperature difference.
QStringList elementOf(const QString &number, const QString &room, const QString &kind, const QString &type,
                      const QString &sc, const QString &ro, const QString &dT)
{
    // The row starts from the fixture's element row and overwrites only the fields these tests
    // vary; Suprafata and SCalculat both take sc, so the two area fields agree.
    QStringList v = quickfixture::elementRow(number, room, kind, QStringLiteral("100"));
    v[element::Latime] = QStringLiteral("2,5");
    v[element::Suprafata] = sc;
    v[element::SCalculat] = sc;
    v[element::RezistO] = ro;
    v[element::VariatT] = dT;
    v[element::Tipul] = type;
    return v;
}
} // namespace

// Each test writes its table files into this temporary directory, which is removed together with
// the test object; init empties it before every test function.
class TestQuickCalc : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    void write(const char *name, const QList<QStringList> &rows, const zp::table::Fields &fields = {})
    {
        // With no fields given, the table opens or is created with its default layout; an explicit
        // layout is passed for tables such as acmpers.db and pereti.db, whose columns the test
        // spells out.
        const auto tbl = fields.isEmpty() ? TableFile::openOrCreate(dir_.path(), QString::fromLatin1(name))
                                          : TableFile::openOrCreate(dir_.path(), QString::fromLatin1(name), fields);
        // Clearing the table before appending makes write replace its contents, so
        // write(kDrawPointsTable, {}) leaves a table with no rows.
        tbl->deleteAll();
        for (const QStringList &r : rows)
            tbl->appendRow(r);
        tbl->save();
    }

private slots:
    void init()
    {
        // Every file left by the previous test function is removed, so no test reads another
        // test's tables.
        for (const QString &f : QDir(dir_.path()).entryList(QDir::Files))
            QFile::remove(dir_.filePath(f));
    }

    void simultaneity_data()
    {
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("percent");
        // The rows pin values on both sides of each step: 4 and 4,5 still give 85 while 5 gives
        // 75, 6 and 10 share 58,3, and 80 gives 27,3 while 81 gives 25.
        QTest::newRow("4") << 4.0 << 85.0;
        QTest::newRow("4,5") << 4.5 << 85.0;
        QTest::newRow("5") << 5.0 << 75.0;
        QTest::newRow("6") << 6.0 << 58.3;
        QTest::newRow("10") << 10.0 << 58.3;
        QTest::newRow("12") << 12.0 << 50.0;
        QTest::newRow("30") << 30.0 << 36.8;
        QTest::newRow("80") << 80.0 << 27.3;
        QTest::newRow("81") << 81.0 << 25.0;
    }
    void simultaneity()
    {
        QFETCH(double, n);
        QFETCH(double, percent);
        QCOMPARE(simultaneityPercent(n), percent);
    }

    void drawPointFlow_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("flow");
        // Two destinations come from kDestinations by index, 0 and 8, and one is written out, so
        // both the table text and a literal name are matched.
        QTest::newRow("dwellings") << QString::fromLatin1(kDestinations[0]) << QStringLiteral("0,308");
        QTest::newRow("schools") << QStringLiteral("Institutii de invatamant") << QStringLiteral("0,54");
        QTest::newRow("factories") << QString::fromLatin1(kDestinations[8]) << QStringLiteral("1,8");
    }
    void drawPointFlow()
    {
        QFETCH(QString, destination);
        QFETCH(QString, flow);
        const auto q = drawPointFlow_l_s(2, 1, zp::text::parseExtended(QStringLiteral("0,15")), destination);
        QVERIFY(q);
        QCOMPARE(floatToText(*q), flow);
        // A destination not in the list gives an empty result rather than a flow.
        QVERIFY(!drawPointFlow_l_s(2, 1, 0.15L, QStringLiteral("Altceva")));
    }

    void personsNeedCountsFilledRows_data()
    {
        QTest::addColumn<QString>("persons");
        QTest::addColumn<QString>("need");
        // The need works out as persons × 60 × percent: 4 × 60 × 0,85 = 204, 5 × 60 × 0,75 = 225
        // and 81 × 60 × 0,25 = 1215, using the percents from simultaneity.
        QTest::newRow("4 x 60 at 85 %") << QStringLiteral("4") << QStringLiteral("204");
        QTest::newRow("5 x 60 at 75 %") << QStringLiteral("5") << QStringLiteral("225");
        QTest::newRow("81 x 60 at 25 %") << QStringLiteral("81") << QStringLiteral("1215");
    }
    void personsNeedCountsFilledRows()
    {
        QFETCH(QString, persons);
        QFETCH(QString, need);
        write("acmpers.db",
              {{QStringLiteral("Locuinte"), QStringLiteral("60"), persons},
               {QStringLiteral("Birouri"), QStringLiteral("5"), QString()}},
              zp::table::alphaFields({{"Destinatia", 100}, {"Totalapa", 20}, {"Numarpersoane", 20}}));
        // The Birouri row has no person count and adds nothing, so both the need and r.persons
        // come from the Locuinte row alone.
        const PersonsNeed r = personsNeed(*TableFile::open(dir_.path(), QStringLiteral("acmpers.db")));
        QCOMPARE(floatToText(r.need_l), need);
        QCOMPARE(QString::number(r.persons), persons);
    }

    void drawPointTotalsGiveVolumes()
    {
        write(kDrawPointsTable, {{QStringLiteral("2"), QStringLiteral("Lavoar"), QStringLiteral("1"), QStringLiteral("0,3")},
                                 {QStringLiteral("3"), QStringLiteral("Dus"), QStringLiteral("1"), QStringLiteral("0,2")}});
        const DrawPointTotals r = drawPointTotals(*TableFile::open(dir_.path(), QString::fromLatin1(kDrawPointsTable)));
        // The flows sum to 0,3 + 0,2 = 0,5 l/s, which gives 0,5 × 3600 = 1800 per hour and 0,5 ×
        // 600 = 300 per ten minutes; the receivers are the first column summed, 2 + 3 = 5.
        QCOMPARE(floatToText(r.sumQ_l_s), QStringLiteral("0,5"));
        QCOMPARE(floatToText(r.perHour_l()), QStringLiteral("1800"));
        QCOMPARE(floatToText(r.perTenMinutes_l()), QStringLiteral("300"));
        QCOMPARE(r.receivers, 5LL);
        write(kDrawPointsTable, {});
        const DrawPointTotals empty = drawPointTotals(*TableFile::open(dir_.path(), QString::fromLatin1(kDrawPointsTable)));
        // An empty table gives zeros, not a failure.
        QCOMPARE(floatToText(empty.perHour_l()), QStringLiteral("0"));
        QCOMPARE(empty.receivers, 0LL);
    }

    void quickFigures()
    {
        // 4 × 45 × 150 = 27000; the room volume is 20 × 3 = 60, and 60 × 45 = 2700.
        QCOMPARE(floatToText(associationNeed_W(4, 45, 150)), QStringLiteral("27000"));
        QCOMPARE(floatToText(quickRoomHeat_W(quickVolume_m3(20, 3), 45)), QStringLiteral("2700"));
        // Item "58" is in the dwelling list only, which is one reason the two lists differ in
        // size, 26 against 22.
        QVERIFY(dwellingLoadItems().contains(QStringLiteral("58")));
        QVERIFY(!associationLoadItems().contains(QStringLiteral("58")));
        QCOMPARE(dwellingLoadItems().size(), 26);
        QCOMPARE(associationLoadItems().size(), 22);
    }

    void handOverGivesOneAdditionsRowPerRoom()
    {
        QList<QStringList> rooms;
        // The three rooms differ only in number, name and last field, k × 1000, so each additions
        // row can be told apart by its total.
        for (int k = 1; k <= 3; ++k)
            rooms << QStringList{QStringLiteral("3"), QString::number(k), QStringLiteral("Camera %1").arg(k),
                                 QStringLiteral("20"), QStringLiteral("3"), QStringLiteral("45"),
                                 QStringLiteral("60"), QStringLiteral("%1").arg(k * 1000)};
        write(kQuickRoomsTable, rooms);
        const auto quick = TableFile::open(dir_.path(), QString::fromLatin1(kQuickRoomsTable));
        const auto additions = TableFile::openOrCreate(dir_.path(), QString::fromLatin1(kAdditionsTable), additionsFields());
        replaceAdditions(*additions, quickAdditionsRows(*quick, false));
        const auto back = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kAdditionsTable));
        // The hand-over gives one additions row per quick room, in order: row 2 is Camera 3 with
        // total 3000, and its orientation is empty.
        QCOMPARE(back->rowCount(), 3);
        QCOMPARE(back->value(2, AddRoom), QStringLiteral("Camera 3"));
        QCOMPARE(back->value(2, AddTotal), QStringLiteral("3000"));
        QVERIFY(back->value(2, AddOrientation).isEmpty());
        QVERIFY(!holdsDetailedAdditions(*back));
        // The quick heat column sums to 1000 + 2000 + 3000 = 6000.
        QCOMPARE(floatToText(sumOfField(*quick, QrHeat)), QStringLiteral("6000"));
        // Filling a single orientation cell is enough for the table to count as holding detailed
        // additions.
        back->setValue(0, AddOrientation, QStringLiteral("5"));
        QVERIFY(holdsDetailedAdditions(*back));
    }

    void stasLinesOfARoom()
    {
        // The rows are Hol numbered 2, Baie numbered 10, and Birou numbered 1 with two walls and a
        // window; one wall type, Zid necunoscut, has no row in pereti.db.
        write(kElementTable,
              {elementOf(QStringLiteral("2"), QStringLiteral("Hol"), QStringLiteral("Fereastra exterioara"),
                       QStringLiteral("F1"), QStringLiteral("2"), QStringLiteral("0,5"), QStringLiteral("35")),
               elementOf(QStringLiteral("10"), QStringLiteral("Baie"), QStringLiteral("Perete exterior"),
                       QStringLiteral("Zid 30"), QStringLiteral("10"), QStringLiteral("1,8"), QStringLiteral("35")),
               elementOf(QStringLiteral("1"), QStringLiteral("Birou"), QStringLiteral("Perete exterior"),
                       QStringLiteral("Zid 30"), QStringLiteral("10"), QStringLiteral("1,8"), QStringLiteral("35")),
               elementOf(QStringLiteral("1"), QStringLiteral("Birou"), QStringLiteral("Perete exterior"),
                       QStringLiteral("Zid necunoscut"), QStringLiteral("10"), QStringLiteral("1,8"), QStringLiteral("35")),
               elementOf(QStringLiteral("1"), QStringLiteral("Birou"), QStringLiteral("Fereastra exterioara"),
                       QStringLiteral("F1"), QStringLiteral("2"), QStringLiteral("0,5"), QStringLiteral("35"))});
        QStringList add(AdditionsFieldCount);
        add[AddRoom] = QStringLiteral("Birou");
        add[AddOrientation] = QStringLiteral("5");
        add[AddTotal] = QStringLiteral("1804,90");
        write(kAdditionsTable, {add}, additionsFields());
        write(kBuildingTable, {{QStringLiteral("1"), QStringLiteral("-20"), QStringLiteral("2"), QStringLiteral("x"),
                                QStringLiteral("21,54"), QStringLiteral("3"), QString(), QString()}});
        write("pereti.db", {{QStringLiteral("Zid 30 caramida plina"), QStringLiteral("1"), QStringLiteral("1,8"),
                             QStringLiteral("3"), QStringLiteral("2")}},
              zp::table::alphaFields({{"Denumirea", 40}, {"Masivitatea", 10}, {"Rezistenta", 10},
                                      {"Numar de straturi", 10}, {"Rprim", 10}}));
        QList<QStringList> lines;
        appendStasLines(dir_.path(), lines);
        // Rooms by the text of their number: 1, 10, 2.
        QStringList firstCells;
        for (const QStringList &l : lines)
            firstCells << l[0];
        // Each room gives a line with its name, followed by one line per element: Birou has three,
        // Baie one and Hol one, so there are eight lines in all.
        QCOMPARE(firstCells, (QStringList{QStringLiteral("Birou"), QStringLiteral("Perete exterior Zid 30"),
                                          QStringLiteral("Perete exterior Zid necunoscut"),
                                          QStringLiteral("Fereastra exterioara F1"), QStringLiteral("Baie"),
                                          QStringLiteral("Perete exterior Zid 30"), QStringLiteral("Hol"),
                                          QStringLiteral("Fereastra exterioara F1")}));
        const QStringList &room = lines[0];
        // Birou is the only room with an additions row; room[14] matches its orientation 5, and
        // room[26] carries the total text 1804,90 unchanged.
        QCOMPARE(room[13], QStringLiteral("0"));
        QCOMPARE(room[14], QStringLiteral("5"));
        QCOMPARE(room[15], QStringLiteral("1,05000"));
        QCOMPARE(room[19], QStringLiteral("21,500"));
        QCOMPARE(room[26], QStringLiteral("1804,90"));
        // The wall type is matched whole against the name cut to the type's
        // width, never as a prefix: "Zid 30" is not "Zid 30 caramida plin".
        QCOMPARE(lines[1][8], QStringLiteral("0,00"));
        // A wall with no library row gets 0,00 in column 8 and nothing in column 12, while the
        // window line leaves both columns empty.
        QCOMPARE(lines[2][8], QStringLiteral("0,00"));
        QCOMPARE(lines[2][12], QString());
        QCOMPARE(lines[3][8], QString());
        QCOMPARE(lines[3][12], QString());
        // Column 5 shows the element's resistance, 1,8, with two decimals.
        QCOMPARE(lines[1][5], QStringLiteral("1,80"));
        // A room without an additions row gets no additions figures.
        QCOMPARE(lines[4][13], QString());
    }

    void stasWallTerm()
    {
        write(kElementTable, {elementOf(QStringLiteral("1"), QStringLiteral("Birou"), QStringLiteral("Perete exterior"),
                                      QStringLiteral("Zid 30"), QStringLiteral("10"), QStringLiteral("1,8"),
                                      QStringLiteral("35"))});
        write("pereti.db", {{QStringLiteral("Zid 30"), QStringLiteral("1"), QStringLiteral("1,8"),
                             QStringLiteral("3"), QStringLiteral("2")}},
              zp::table::alphaFields({{"Denumirea", 40}, {"Masivitatea", 10}, {"Rezistenta", 10},
                                      {"Numar de straturi", 10}, {"Rprim", 10}}));
        QList<QStringList> lines;
        appendStasLines(dir_.path(), lines);
        QCOMPARE(lines.size(), 2);
        // With the library name exactly Zid 30, the wall matches: column 8 shows 2,00, the library
        // row's last field, and column 12 shows 175,00, which equals 10 × 35 / 2 for these inputs.
        QCOMPARE(lines[1][8], QStringLiteral("2,00"));
        QCOMPARE(lines[1][12], QStringLiteral("175,00"));
        // The call is given five rows, the two lines, a row equal to kStasColumns, and the two
        // lines again, yet it reports two, and the table read back holds two rows.
        QCOMPARE(writeStasTable(dir_.path(), lines + QList<QStringList>{QStringList(kStasColumns)} + lines), 2);
        QCOMPARE(TableFile::openUnshared(dir_.path(), QString::fromLatin1(kStasTable))->rowCount(), 2);
    }
};

QTEST_MAIN(TestQuickCalc)
#include "tst_quick_calc.moc"
