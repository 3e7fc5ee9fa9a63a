// The heating tables' layouts, the receptor rows of the segment tables and the
// radiator choice's rules, on small fixtures.
#include "heatingtest.h"

#include "heating/heatingproject.h"
#include "heating/networktables.h"
#include "heating/radiatorchoice.h"
#include "platform/table/layouts.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zp::heating;
using zp::table::TableFile;

// Each private slot runs with the project folder emptied by init(), while dir_ itself lives as
// long as the test object; a table written in one test is therefore never seen by the next, and
// the helpers below open tables by name inside that same folder.
class TestHeatingTables : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString folder() const { return dir_.path(); }

    // Run by init() before every test slot, so each test starts from the folder as
    // heatingtest::emptyFolder leaves it rather than from what the previous test wrote.
    void clearFolder()
    {
        heatingtest::emptyFolder(folder());
    }

    // A catalogue table in the project folder with one row per radiator.
    std::shared_ptr<TableFile> catalogue(const QList<heatingtest::Radiator> &rows)
    {
        // Any cat.db from an earlier call in the same test goes first, so create() builds a new
        // table whose rows are exactly `rows`, in the order given; the search results below are
        // row indexes into that order.
        QFile::remove(QDir(folder()).filePath(QStringLiteral("cat.db")));
        const auto t = TableFile::create(folder(), QStringLiteral("cat.db"), heatingtest::catalogueFields());
        for (const auto &r : rows)
            t->appendRow(heatingtest::catalogueRow(r));
        // The rows are saved before the table is handed back; the caller then searches the
        // returned object directly.
        t->save();
        return t;
    }

    // Counts the rows of `table` whose seg::Nume field equals `name`; rowsWhereEqual takes field
    // names, so the index is turned into its name through fieldName first.
    int rowsNamed(const char *table, const QString &name)
    {
        // Opened through openUnshared on every call, so the count comes from the table file as the
        // code under test saved it.
        const auto t = TableFile::openUnshared(folder(), QString::fromLatin1(table));
        return int(t->rowsWhereEqual({{t->fieldName(seg::Nume), name}}).size());
    }

private slots:
    // QtTest calls init() before each test function, once per data row of a data-driven test as
    // well.
    void init() { clearFolder(); }

    // Each row names a table file, its expected number of fields, and one zero-based position with
    // the name and width of the field there; for example tbpiese.db must have 18 fields, the
    // eighth being "Rezistenta Hidraulica" of width 21.
    void layouts_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("fieldCount");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("width");
        QTest::newRow("parts resistance") << "tbpiese.db" << 18 << 7 << "Rezistenta Hidraulica" << 21;
        QTest::newRow("parts code") << "tbpiese.db" << 18 << 17 << "cod" << 20;
        QTest::newRow("rooms") << "camere.db" << 3 << 1 << "Q" << 20;
        QTest::newRow("tree column") << "tbtronsoane.db" << 22 << 17 << "Coloana" << 10;
        QTest::newRow("tree other") << "tbtronsoane.db" << 22 << 21 << "altele" << 250;
        QTest::newRow("ring code") << "tbtronsoaneinel.db" << 18 << 17 << "cod" << 20;
        QTest::newRow("quick material") << "tbtronsoanerapid.db" << 15 << 14 << "material" << 30;
        QTest::newRow("membership") << "tbaparten.db" << 3 << 2 << "datetronson" << 250;
        QTest::newRow("quick rooms") << "daterapide.dbf" << 8 << 7 << "caldura" << 40;
    }
    void layouts()
    {
        QFETCH(QString, table);
        QFETCH(int, fieldCount);
        QFETCH(int, position);
        QFETCH(QString, field);
        QFETCH(int, width);
        (void)zp::thermal::additionsFields(); // the thermal tables register with their code
        const auto &l = zp::table::layoutOf(table);
        // A failing QCOMPARE returns from the test, so fields[position] below is read only when
        // the count matches, and every position in the data lies below its count.
        QCOMPARE(l.fields.size(), fieldCount);
        QCOMPARE(l.fields[position].name, field);
        QCOMPARE(l.fields[position].width, width);
    }

    // A table is created once; an existing one keeps its rows.
    void createdOnlyWhenMissing()
    {
        // The folder starts empty, so this first call has to create the room table.
        auto t = openOrCreateTable(folder(), kRoomTable);
        t->appendRow({QStringLiteral("Birou"), QStringLiteral("1500")});
        t->save();
        // The second call must open the saved file rather than make a new empty one; the one row
        // appended above is what proves it.
        t = openOrCreateTable(folder(), kRoomTable);
        QCOMPARE(t->rowCount(), 1);
    }

    void receptorsOnlyWhereTablesExist()
    {
        // Neither segment table exists in the emptied folder; the receptor call must leave it that
        // way rather than create them.
        addReceptorRows(folder(), QStringLiteral("22 Panou de 1500 W"), QStringLiteral("1500"));
        QVERIFY(!tableExists(folder(), kTreeTable));
        QVERIFY(!tableExists(folder(), kRingTable));
    }

    void receptorsAddedAndRemoved()
    {
        // Both segment tables are created empty first, since addReceptorRows writes only into
        // tables that already exist.
        openOrCreateTable(folder(), kTreeTable);
        openOrCreateTable(folder(), kRingTable);
        const QString name = QStringLiteral("22 Panou de 1500 W");
        addReceptorRows(folder(), name, QStringLiteral("1500"));
        QCOMPARE(rowsNamed(kTreeTable, name), 1);
        // The same receptor gives one row in the tree table and two in the ring table.
        QCOMPARE(rowsNamed(kRingTable, name), 2);
        const auto tree = TableFile::openUnshared(folder(), QString::fromLatin1(kTreeTable));
        // The only tree row is at index 0; its seg::Debit holds the power text passed in and its
        // seg::TipTronson stays empty, unlike the sized row in sizedSegmentKept, which carries
        // "Final".
        QCOMPARE(tree->value(0, seg::Debit), QStringLiteral("1500"));
        QVERIFY(tree->value(0, seg::TipTronson).isEmpty());

        // The removal reports, per table, how many rows it took away, matching the one and two
        // rows added above.
        const ReceptorRemoval r = removeReceptorRows(folder(), name);
        QCOMPARE(r.treeRemoved, 1);
        QCOMPARE(r.ringRemoved, 2);
        QVERIFY(!r.needsResizing());
        QCOMPARE(rowsNamed(kTreeTable, name), 0);
        QCOMPARE(rowsNamed(kRingTable, name), 0);
    }

    // A sized final segment is never removed: the designer must size it again.
    void sizedSegmentKept()
    {
        const QString name = QStringLiteral("22 Panou de 1500 W");
        auto tree = openOrCreateTable(folder(), kTreeTable);
        // seg::FieldCount empty texts with only the name, the segment type "Final" and the
        // radiator name filled in: the test's form of a segment already sized for this radiator.
        QStringList sized(seg::FieldCount);
        sized[seg::Nume] = QStringLiteral("T1 Cupru");
        sized[seg::TipTronson] = QStringLiteral("Final");
        sized[seg::Calorifer] = name;
        tree->appendRow(sized);
        tree->save();
        // A second, identical radiator still waits as a receptor.
        addReceptorRows(folder(), name, QStringLiteral("1500"));
        // With both rows present, the first removal takes the receptor row and leaves the sized
        // one, and needsResizing() is false.
        ReceptorRemoval r = removeReceptorRows(folder(), name);
        QCOMPARE(r.treeRemoved, 1);
        QVERIFY(!r.needsResizing());
        // Now only the sized row names the radiator: nothing is removed, treeSized reports it, and
        // the table still holds its one row.
        r = removeReceptorRows(folder(), name);
        QCOMPARE(r.treeRemoved, 0);
        QVERIFY(r.treeSized);
        QCOMPARE(TableFile::openUnshared(folder(), QString::fromLatin1(kTreeTable))->rowCount(), 1);
    }

    // For a need of 1500 W the rows pin both edges of the accepted band: 1700 and 1450 still raise
    // no question, while 1700.5 just above is TooMuch and 1400 below is TooLittle.
    void powerQuestions_data()
    {
        QTest::addColumn<double>("installed");
        QTest::addColumn<double>("need");
        QTest::addColumn<int>("question");
        QTest::newRow("1800 over 1500") << 1800.0 << 1500.0 << int(PowerQuestion::TooMuch);
        QTest::newRow("exactly 1700") << 1700.0 << 1500.0 << int(PowerQuestion::None);
        QTest::newRow("exactly 1450") << 1450.0 << 1500.0 << int(PowerQuestion::None);
        QTest::newRow("1400 under 1500") << 1400.0 << 1500.0 << int(PowerQuestion::TooLittle);
        QTest::newRow("1700,5") << 1700.5 << 1500.0 << int(PowerQuestion::TooMuch);
    }
    void powerQuestions()
    {
        QFETCH(double, installed);
        QFETCH(double, need);
        QFETCH(int, question);
        // The enum is stored in the data column as int, so both sides are compared as int.
        QCOMPARE(int(powerQuestion(installed, need)), question);
    }

    // Against the three catalogue rows built in search() (row 0: 400 W, sizes 800 and 600; row 1:
    // 1500 W, 1000 and 500; row 2: 2100 W, 1400 and 600) each row gives the texts typed and the
    // indexes expected: a need of 1500 keeps rows 1 and 2, a height of 500 keeps row 1 alone, a
    // width of 1000 drops row 2 at 1400, several radiators let the 400 W row meet a 2000 W need,
    // and 9000 W matches nothing.
    void search_data()
    {
        QTest::addColumn<QString>("need");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("width");
        QTest::addColumn<bool>("several");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("output only") << "1500" << "" << "" << false << QList<int>{1, 2};
        // "1499,6" is read with a decimal comma and gives the same two rows as 1500.
        QTest::newRow("need rounded") << "1499,6" << "" << "" << false << QList<int>{1, 2};
        QTest::newRow("height") << "1000" << "500" << "" << false << QList<int>{1};
        QTest::newRow("height and width") << "100" << "600" << "1000" << false << QList<int>{0, 1};
        QTest::newRow("several, 400 W for 2000 W") << "2000" << "" << "" << true << QList<int>{0, 1, 2};
        QTest::newRow("several with width") << "2000" << "" << "900" << true << QList<int>{0};
        QTest::newRow("nothing fits") << "9000" << "" << "" << false << QList<int>{};
    }
    void search()
    {
        QFETCH(QString, need);
        QFETCH(QString, height);
        QFETCH(QString, width);
        QFETCH(bool, several);
        QFETCH(QList<int>, rows);
        // The sizes are listed in the order the Radiator fixture takes them; every data row above
        // relies on that order.
        const auto cat = catalogue({{"Panou", "11", 800, 600, 400},
                                    {"Panou", "22", 1000, 500, 1500},
                                    {"Panou", "22", 1400, 600, 2100}});
        // searchFromTexts turns the four entries into a RadiatorSearch and searchRadiators returns
        // the matching row indexes, compared in ascending catalogue order.
        QCOMPARE(searchRadiators(*cat, searchFromTexts(need, height, width, several)), rows);
    }

    void searchRefusesBadMillimetres()
    {
        // A millimetre size with a decimal comma is refused with HeatingError, though the need
        // accepts one.
        QVERIFY_THROWS_EXCEPTION(HeatingError, searchFromTexts(QStringLiteral("1500"), QStringLiteral("600,5"),
                                                               QString(), false));
    }

    void candidateCells()
    {
        const auto cat = catalogue({{"Panou", "22", 600, 500, 1500}});
        // The candidate line holds the type, the model, the two sizes joined as "600 x 500" in the
        // order the catalogue row lists them, and the power.
        QCOMPARE(candidateLine(*cat, 0),
                 (QStringList{QStringLiteral("22"), QStringLiteral("Panou"), QStringLiteral("600 x 500"),
                              QStringLiteral("1500")}));
    }

    // The parts row of a choice, field by field.
    void partsRow()
    {
        const auto cat = catalogue({{"Panou", "22", 600, 500, 1500}});
        // The third and fourth arguments land in part::Tronson and part::Camera; part::Cod lists
        // the sizes as 500 then 600, the reverse of the candidate line.
        const QStringList v = radiatorPartsRow(*cat, 0, QStringLiteral("2"), QStringLiteral("Birou"));
        // Every part field not set below must stay empty, since the whole row is compared at once.
        QStringList expected(part::FieldCount);
        expected[part::Echipament] = QStringLiteral("22 Panou de 1500 W");
        expected[part::TipTeava] = QStringLiteral("1/2\"");
        expected[part::LungimeaTevii] = QStringLiteral("0,6");
        expected[part::RezistentaHidraulica] = QStringLiteral("2,5");
        expected[part::PutereCalorifer] = QStringLiteral("1500");
        expected[part::NumarDeEchipamente] = QStringLiteral("1");
        expected[part::PretUnitar] = QStringLiteral("150");
        expected[part::Tronson] = QStringLiteral("2");
        expected[part::Camera] = QStringLiteral("Birou");
        expected[part::Cod] = QStringLiteral("P22-500-600");
        QCOMPARE(v, expected);
    }

    // The shipped catalogue has the registered layout and rows of every type at 75/65/20.
    void shippedCatalogue()
    {
        const QString shipped = QStringLiteral(ZP_DATA_OUT) + QStringLiteral("/rerovi/application/database");
        // ZP_DATA_OUT comes from the build; without the built data the test is skipped, not
        // failed.
        if (!TableFile::exists(shipped, QString::fromLatin1(kRadiatorCatalogue)))
            QSKIP("the installed data is not built");
        const auto cat = TableFile::openUnshared(shipped, QString::fromLatin1(kRadiatorCatalogue));
        QCOMPARE(cat->fields(), heatingtest::catalogueFields());
        QCOMPARE(cat->rowCount(), 540);
        QCOMPARE(cat->distinctValues(QStringLiteral("Tip")),
                 (QStringList{QStringLiteral("11"), QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("33")}));
        // Only the fields set here narrow the search; the loop below then proves the height limit
        // on each returned row.
        RadiatorSearch s;
        s.severalRadiators = true;
        s.maxHeight_mm = 600;
        s.maxWidth_mm = 1000;
        const QList<int> rows = searchRadiators(*cat, s);
        QVERIFY(!rows.isEmpty());
        for (int r : rows)
            QVERIFY(cat->value(r, radiator::Inaltime).toInt() <= 600);
    }

    void roomNeeds()
    {
        heatingtest::writeAdditions(folder(), {{QStringLiteral("Birou"), QStringLiteral("1523,5")},
                                               {QStringLiteral("Hol"), QStringLiteral("800")}});
        // With false the two rooms come back in file order and the need text unchanged, decimal
        // comma included; with true the same additions file makes thermalRoomNeeds throw.
        const QList<RoomNeed> rooms = thermalRoomNeeds(folder(), false);
        QCOMPARE(rooms.size(), 2);
        QCOMPARE(rooms[0].room, QStringLiteral("Birou"));
        QCOMPARE(rooms[0].need_W, QStringLiteral("1523,5"));
        QVERIFY_THROWS_EXCEPTION(HeatingError, thermalRoomNeeds(folder(), true));
    }
};

// QTEST_MAIN creates the application object and runs each private slot in declaration order,
// feeding each test from its _data slot.
QTEST_MAIN(TestHeatingTables)
#include "tst_heating_tables.moc"
