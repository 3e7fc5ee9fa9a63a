// The bill of materials as plain functions: the lines of each source, their
// order, the grouping of segments and sections, the price, and a build that
// fails half-way leaving the stored bill as it was.
#include "heating/bill.h"
#include "heating/networktables.h"
#include "heating/pipesizing.h"
#include "platform/table/tablefile.h"
#include "sanitary/coldwater.h"

#include "platform/table/tabledata.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace zp::heating;
using zp::table::TableFile;
namespace cs = zp::sanitary::coldsec;

namespace {

// A parts row: Echipament, Lungimea Tevii, Diametrul tevii, Numar, Pret unitar, camera.
struct Part {
    // All fields are C strings; name and room are read as UTF-8, the rest as Latin-1, so only
    // those two may carry diacritics.
    const char *name, *length, *diameter, *count, *price, *room;
};

// Fields not set here stay empty. Every part row gets section "C1" and the code "P-" plus its
// name; partsPrice and saveWritesBothTables check both values.
QStringList partRow(const Part &p)
{
    QStringList v(part::FieldCount);
    v[part::Echipament] = QString::fromUtf8(p.name);
    v[part::LungimeaTevii] = QString::fromLatin1(p.length);
    v[part::DiametrulTevii] = QString::fromLatin1(p.diameter);
    v[part::NumarDeEchipamente] = QString::fromLatin1(p.count);
    v[part::PretUnitar] = QString::fromLatin1(p.price);
    v[part::Camera] = QString::fromUtf8(p.room);
    v[part::Tronson] = QStringLiteral("C1");
    v[part::Cod] = QStringLiteral("P-") + QString::fromUtf8(p.name);
    return v;
}

// A segment row: Nume, Tip tronson, Tip Fitting, Numarul, Lungime, Pret fitting, Pret teava.
struct Seg {
    const char *name, *kind, *fitting, *count, *length, *fittingPrice, *pipePrice;
};

// The row is sized to the target table's own field count rather than a fixed count, because the
// tree, ring and quick-pipe tables are all written through this one helper.
QStringList segRow(const Seg &s, int fields, int codField)
{
    QStringList v(fields);
    v[seg::Nume] = QString::fromLatin1(s.name);
    v[seg::TipTronson] = QString::fromLatin1(s.kind);
    v[seg::TipFitting] = QString::fromLatin1(s.fitting);
    v[seg::Numarul] = QString::fromLatin1(s.count);
    v[seg::Lungime] = QString::fromLatin1(s.length);
    v[seg::PretFitting] = QString::fromLatin1(s.fittingPrice);
    v[seg::PretTeava] = QString::fromLatin1(s.pipePrice);
    // A negative index means the table gets no pipe code, so its pipe lines carry an empty code;
    // wholeBillOrder checks this for the quick-pipe table.
    if (codField >= 0)
        v[codField] = QStringLiteral("T-") + QString::fromLatin1(s.name);
    return v;
}

// A cold-water row: Tronson, material, diametrul, lungimea, fiting, numar, pretunitar.
struct Cold {
    // The order follows the cold-water table's columns as cold() fills them; the price is a unit
    // price per fitting.
    const char *section, *material, *diameter, *length, *fitting, *count, *price;
};

} // namespace

using Lines = QList<QStringList>;
// Needed so QTest::addColumn<QList<Part>> can store the rows in a data table.
Q_DECLARE_METATYPE(QList<Part>)

class TestHeatingBill : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Numbers the subfolders of the temporary directory, so each test and each data row starts in
    // a folder with no tables.
    int folderNo_ = 0;
    // Set once in initTestCase and passed to catalogPipePrices and buildBill.
    QString catalog_;

    QString freshFolder()
    {
        // Pre-increment: the first folder is "1", the next "2", and so on.
        const QString f = dir_.filePath(QString::number(++folderNo_));
        QDir().mkpath(f);
        return f;
    }
    // openOrCreate keeps existing rows, so a second call on the same folder appends. For example,
    // 2 rows and then 3 more give 5 parts, which is what killedSaveLeavesOnePair expects.
    static zp::table::TablePtr parts(const QString &folder, const QList<Part> &rows)
    {
        auto t = TableFile::openOrCreate(folder, QString::fromLatin1(kPartsTable));
        for (const Part &p : rows)
            t->appendRow(partRow(p));
        t->save();
        return t;
    }
    // Appends to the named segment table and saves it; the table name also decides which field
    // receives the "T-" code.
    static zp::table::TablePtr segments(const QString &folder, const char *name, const QList<Seg> &rows)
    {
        auto t = openOrCreateTable(folder, name);
        // The tree table gets seg::Cod, the ring table seg::RingCod, and any other table (the
        // quick-pipe one) gets -1, meaning no code.
        const int cod = qstrcmp(name, kTreeTable) == 0 ? int(seg::Cod) : qstrcmp(name, kRingTable) == 0 ? seg::RingCod : -1;
        for (const Seg &s : rows)
            t->appendRow(segRow(s, t->fieldCount(), cod));
        t->save();
        return t;
    }
    // Each row's code is "F-" plus its fitting. The bill shows it on fitting lines only, while
    // pipe lines take the catalogue code, for example "CU18".
    static zp::table::TablePtr cold(const QString &folder, const QList<Cold> &rows)
    {
        auto t = zp::sanitary::openOrCreateColdSections(folder);
        for (const Cold &c : rows) {
            QStringList v(cs::FieldCount);
            v[cs::Tronson] = QString::fromLatin1(c.section);
            v[cs::Material] = QString::fromLatin1(c.material);
            v[cs::Diametrul] = QString::fromLatin1(c.diameter);
            v[cs::Lungimea] = QString::fromLatin1(c.length);
            v[cs::Fiting] = QString::fromLatin1(c.fitting);
            v[cs::Numar] = QString::fromLatin1(c.count);
            v[cs::PretUnitar] = QString::fromLatin1(c.price);
            v[cs::Cod] = QStringLiteral("F-") + QString::fromLatin1(c.fitting);
            t->appendRow(v);
        }
        t->save();
        return t;
    }
    // Only the equipment names, in bill order, so order checks compare one list.
    static QStringList names(const QList<BillLine> &lines)
    {
        QStringList n;
        for (const BillLine &l : lines)
            n << l.echipament;
        return n;
    }

private slots:
    // Prices used below: 15x1 costs 22,5 per metre and 18x1 costs 30. For example, 4 m of 18x1 is
    // 120 and 2 m of 15x1 is 45.
    void initTestCase()
    {
        // The copper pipe catalogue: diameter, R, flow, velocity, price per metre, code, Di.
        catalog_ = dir_.filePath(QStringLiteral("catalog"));
        QDir().mkpath(catalog_);
        auto t = TableFile::create(catalog_, QStringLiteral("teavacupru.db"),
                                   zp::table::alphaFields({{"Diametrul", 20}, {"R", 20}, {"Debit", 20},
                                                           {"Viteza", 20}, {"Pret", 20}, {"Cod", 20}, {"Di", 20}}));
        // There is no row for 22x1 and no polypropylene catalogue, so those pipes stay unpriced in
        // the cold-water tests.
        t->appendRow({"15x1", "100", "0,1", "0,5", "22,5", "CU15", "13"});
        t->appendRow({"18x1", "80", "0,2", "0,6", "30", "CU18", "16"});
        t->save();
    }

    // Worked cases: a count of 2 at 150,5 gives 301; an empty count bills the price once (12); an
    // empty price gives 0. A radiator's 0,6 is not multiplied in and not shown as a length. A pipe
    // of 12,5 m at 30 costs 375 and keeps its length, while a pipe with no length costs 0.
    void partsPrice_data()
    {
        QTest::addColumn<QList<Part>>("rows");
        QTest::addColumn<QString>("lungime");
        QTest::addColumn<QString>("pretFinal");
        QTest::newRow("count times price") << QList<Part>{{"Cazan", "", "", "2", "150,5", ""}} << "" << "301";
        QTest::newRow("empty count") << QList<Part>{{"Pompa", "", "", "", "12", ""}} << "" << "12";
        QTest::newRow("empty price") << QList<Part>{{"Vas", "", "", "3", "", ""}} << "" << "0";
        QTest::newRow("radiator width never priced")
            << QList<Part>{{"Radiator 600", "0,6", "", "1", "300", "Dormitor"}} << "" << "300";
        QTest::newRow("pipe by the metre") << QList<Part>{{"Teava", "12,5", "18x1", "", "30", ""}} << "12,5" << "375";
        QTest::newRow("pipe without length") << QList<Part>{{"Teava", "", "18x1", "", "30", ""}} << "" << "0";
    }
    // Each single-row table must give exactly one line, with the part's "P-" code carried over.
    void partsPrice()
    {
        QFETCH(QList<Part>, rows);
        QFETCH(QString, lungime);
        QFETCH(QString, pretFinal);
        const QList<BillLine> lines = partsLines(*parts(freshFolder(), rows));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].lungime, lungime);
        QCOMPARE(lines[0].pretFinal, pretFinal);
        QCOMPARE(lines[0].cod, QStringLiteral("P-") + QString::fromUtf8(rows[0].name));
    }

    // Only rows with a room become room entries, in table order; the boiler has no room and is
    // skipped. The entry holds room, equipment, unit price and the "C1" section.
    void radiatorsPerRoom()
    {
        const auto t = parts(freshFolder(), {{"Radiator A", "0,6", "", "1", "300", "Baie"},
                                             {"Cazan", "", "", "1", "2000", ""},
                                             {"Radiator B", "0,8", "", "1", "350", "Hol"}});
        const QList<RoomRadiator> rooms = roomRadiators(*t);
        QCOMPARE(rooms.size(), 2);
        QCOMPARE(rooms[0], (RoomRadiator{"Baie", "Radiator A", "300", "C1"}));
        QCOMPARE(rooms[1].camera, QStringLiteral("Hol"));
    }

    void segmentGrouping_data()
    {
        QTest::addColumn<bool>("adjacent");
        QTest::newRow("adjacent rows") << true;
        QTest::newRow("rows apart") << false;
    }
    // The pipe of a name is billed once, whether its rows are adjacent or apart. T1 is 4 m at
    // 22,5, so 90, not three times that; T2 is 2 m at 30, so 60. The two pipe lines come first,
    // then all four fittings.
    void segmentGrouping()
    {
        QFETCH(bool, adjacent);
        QList<Seg> rows = {{"T1 Cupru", "15x1", "Cot", "2", "4", "3,5", "22,5"},
                           {"T1 Cupru", "15x1", "Teu", "1", "4", "5", "22,5"},
                           {"T1 Cupru", "15x1", "Robinet", "1", "4", "40", "22,5"},
                           {"T2 Cupru", "18x1", "Cot", "1", "2", "4", "30"}};
        if (!adjacent)
            rows.move(3, 1); // T1, T2, T1, T1
        const QList<BillLine> lines = segmentLines(*segments(freshFolder(), kTreeTable, rows), seg::Cod);
        // Two pipe lines, one per segment name, plus one line per fitting row.
        QCOMPARE(lines.size(), 2 + 4);
        QCOMPARE(lines[0].echipament, QStringLiteral("T1 Cupru"));
        QCOMPARE(lines[0].pretFinal, QStringLiteral("90"));
        QCOMPARE(lines[0].cod, QStringLiteral("T-T1 Cupru"));
        QCOMPARE(lines[0].tip, QStringLiteral("15x1"));
        QCOMPARE(lines[1].echipament, QStringLiteral("T2 Cupru"));
        QCOMPARE(lines[1].pretFinal, QStringLiteral("60"));
        // Only pipe lines carry the "T-" code.
        for (int k = 2; k < lines.size(); ++k)
            QVERIFY2(lines[k].cod.isEmpty(), "a fitting line carries no pipe code");
        // The first fitting is T1's elbow: 2 pieces at 3,5 give 7.
        QCOMPARE(lines[2].pretFinal, QStringLiteral("7"));
    }

    // A row stored while the fitting box still showed a fresh receptor's "0" names no
    // fitting: its pipe is billed, no "0 ..." line.
    void fittingNeverChosenGivesNoLine()
    {
        // The test stated above: rows whose fitting is "0" or starts with "0 " produce no fitting
        // line.
        const QString folder = freshFolder();
        auto t = openOrCreateTable(folder, kTreeTable);
        // Every row shares name, length, pipe price and fitting price, so only the fitting text
        // and the count differ.
        auto add = [&](const char *fitting, const char *count) {
            QStringList v(t->fieldCount());
            v[seg::Nume] = QStringLiteral("T1 Cupru");
            v[seg::TipFitting] = QString::fromLatin1(fitting);
            v[seg::Numarul] = QString::fromLatin1(count);
            v[seg::PretFitting] = QStringLiteral("4");
            v[seg::Lungime] = QStringLiteral("2");
            v[seg::PretTeava] = QStringLiteral("15");
            v[seg::Material] = QStringLiteral("Cupru");
            t->appendRow(v);
        };
        // The 2 m pipe at 15 is still billed once from these rows: 30.
        add("0 Cupru de 15x1", "0");
        add("0", "0");
        add("Cot Cupru de 15x1", "2");
        t->save();
        const QList<BillLine> lines = segmentLines(*t, seg::Cod);
        QCOMPARE(names(lines), (QStringList{"T1 Cupru", "Cot Cupru de 15x1"}));
        // The elbow line is 2 pieces at 4, so 8.
        QCOMPARE(lines[0].pretFinal, QStringLiteral("30"));
        QCOMPARE(lines[1].pretFinal, QStringLiteral("8"));
    }

    // A receptor row with only a name, and no length, diameter or prices, must give no line, not a
    // zero-priced one.
    void unsizedReceptorsAddNothing()
    {
        const QString folder = freshFolder();
        segments(folder, kTreeTable, {{"Radiator A", "", "", "", "", "", ""}});
        // Reopens the saved file instead of using the returned pointer, so the lines are read from
        // what was stored.
        QVERIFY(segmentLines(*TableFile::open(folder, QString::fromLatin1(kTreeTable)), seg::Cod).isEmpty());
    }

    // Section lines come first, T1 then T2, even though T2 is the first row. Each section's length
    // is taken once: T1 is 4 m at 30, so 120, not 12 m. Next come T1's fittings, then T2's, each
    // named "fitting de diameter".
    void coldWaterSections()
    {
        // Three rows of one section, apart from each other, and a second section.
        const auto t = cold(freshFolder(), {{"T2", "Cupru", "15x1", "2", "Cot", "1", "3"},
                                           {"T1", "Cupru", "18x1", "4", "Cot", "2", "4,5"},
                                           {"T2", "Cupru", "15x1", "2", "Teu", "1", "6"},
                                           {"T1", "Cupru", "18x1", "4", "Teu", "1", "7"},
                                           {"T1", "Cupru", "18x1", "4", "Robinet", "3", "20"}});
        // Pipe prices come only from the temporary catalogue written in initTestCase.
        const QList<BillLine> lines = coldWaterLines(*t, catalogPipePrices(catalog_));
        QCOMPARE(names(lines), (QStringList{"T1", "T2", "Cot de 18x1", "Teu de 18x1", "Robinet de 18x1", "Cot de 15x1",
                                            "Teu de 15x1"}));
        // Column order used here: echipament, tip, an empty column, lungime, numar, pret unitar,
        // pret final, cod. The pipe line has no count.
        QCOMPARE(lines[0].values(), (QStringList{"T1", "Cupru", "", "4", "", "30", "120", "CU18"}));
        QCOMPARE(lines[1].pretFinal, QStringLiteral("45"));
        // The fitting line has no length: 2 elbows at 4,5 give 9, and it carries the cold-water
        // code rather than the catalogue code.
        QCOMPARE(lines[2].values(), (QStringList{"Cot de 18x1", "Cupru", "", "", "2", "4,5", "9", "F-Cot"}));
        // The valve line is 3 at 20, so 60.
        QCOMPARE(lines[4].pretFinal, QStringLiteral("60"));
    }

    // Material "PVC" is shown as "Polipropilena" on both the pipe line and the fitting line.
    void coldWaterMaterialShownInFull()
    {
        const auto t = cold(freshFolder(), {{"T1", "PVC", "20", "3", "Cot", "1", "2"}});
        const QList<BillLine> lines = coldWaterLines(*t, catalogPipePrices(catalog_));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].tip, QStringLiteral("Polipropilena"));
        // No polypropylene catalogue here: the pipe has no price and costs nothing yet.
        QCOMPARE(lines[0].pretUnitar, QString());
        QCOMPARE(lines[0].pretFinal, QStringLiteral("0"));
        QCOMPARE(lines[1].tip, QStringLiteral("Polipropilena"));
    }

    // A section whose pipe has a length but no price in the catalogue of its material and
    // diameter is priced 0 and named; one without a length is not named.
    void coldWaterPipesWithoutPriceAreNamed()
    {
        // S1 is priced at 2 × 22,5 = 45. S2 has no 22x1 catalogue row and S3 has no polypropylene
        // catalogue, so both are priced 0. S4 has no length, so it is not listed among the
        // unpriced pipes.
        const QString folder = freshFolder();
        cold(folder, {{"S1", "Cupru", "15x1", "2", "Cot", "1", "3"},
                      {"S2", "Cupru", "22x1", "3", "Cot", "1", "3"},
                      {"S3", "PVC", "20", "4,5", "Teu", "1", "2"},
                      {"S4", "Cupru", "28x1", "", "Cot", "1", "3"}});
        const Bill b = buildBill(folder, catalog_);
        // The four section lines precede every fitting line.
        QCOMPARE(names(b.lines.mid(0, 4)), (QStringList{"S1", "S2", "S3", "S4"}));
        QCOMPARE(b.lines[0].pretFinal, QStringLiteral("45"));
        QCOMPARE(b.lines[1].pretFinal, QStringLiteral("0"));
        QCOMPARE(b.lines[2].pretFinal, QStringLiteral("0"));
        // Each entry reads "name (material diameter, length m)", with the material shown in full
        // and the length as stored.
        QCOMPARE(b.unpricedPipes, (QStringList{"S2 (Cupru 22x1, 3 m)", "S3 (Polipropilena 20, 4,5 m)"}));
        const QString message = unpricedPipesMessage(b.unpricedPipes);
        QVERIFY(message.contains(QStringLiteral("S2 (Cupru 22x1, 3 m)")));
        QVERIFY(message.contains(QStringLiteral("S3 (Polipropilena 20, 4,5 m)")));
        // With no unpriced pipes the message is empty.
        QCOMPARE(unpricedPipesMessage({}), QString());
        // Every pipe priced: nothing to name.
        const QString priced = freshFolder();
        cold(priced, {{"S1", "Cupru", "15x1", "2", "Cot", "1", "3"}});
        QCOMPARE(buildBill(priced, catalog_).unpricedPipes, QStringList());
    }

    // The price sums the final prices only: a count the quick pipe list took with a decimal
    // comma, or any other text stored in `Numar`, never stops it.
    void priceNeverReadsTheCount()
    {
        // Eight columns in bill order. Index 4 is the count, holding a decimal, a negative and a
        // word; index 6 is the final price.
        const auto t = openBillTable(freshFolder());
        t->appendRow({"Cot", "", "", "", "2,5", "2", "5", ""});
        t->appendRow({"Teu", "", "", "", "-3", "4", "12", ""});
        t->appendRow({"Robinet", "", "", "", "doi", "10", "20", ""});
        t->save();
        QString total;
        QVERIFY_THROWS_NO_EXCEPTION(total = priceBill(*t));
        // 5 + 12 + 20 = 37, the final prices only.
        QCOMPARE(total, QStringLiteral("37"));
    }

    // Expected order: parts, then the ring table, then the tree table, then the quick pipes, then
    // cold water. Within each segment source the pipe line comes before its fittings.
    void wholeBillOrder()
    {
        const QString folder = freshFolder();
        parts(folder, {{"Cazan", "", "", "1", "2000", ""}});
        segments(folder, kTreeTable, {{"A Otel", "1/2", "Cot", "1", "2", "3", "10"}});
        segments(folder, kRingTable, {{"I Otel", "3/4", "Teu", "1", "5", "6", "12"}});
        segments(folder, kQuickPipeTable, {{"R Pexal", "16", "Cot", "1", "1", "2", "8"}});
        cold(folder, {{"S1", "Cupru", "15x1", "2", "Cot", "1", "3"}});
        const Bill b = buildBill(folder, catalog_);
        QCOMPARE(names(b.lines), (QStringList{"Cazan", "I Otel", "Teu", "A Otel", "Cot", "R Pexal", "Cot", "S1",
                                              "Cot de 15x1"}));
        // Ring pipes take their code from seg::RingCod, filled by segments().
        QCOMPARE(b.lines[1].cod, QStringLiteral("T-I Otel"));
        // The quick-pipe line has an empty code because segments() wrote none for that table.
        QCOMPARE(b.lines[5].cod, QString());
    }

    // Both a folder with no tables and one with empty tables must give an empty bill.
    void emptyAndMissingSourcesAddNothing()
    {
        const QString folder = freshFolder();
        QVERIFY(buildBill(folder, catalog_).lines.isEmpty());
        parts(folder, {});
        segments(folder, kTreeTable, {});
        segments(folder, kRingTable, {});
        cold(folder, {});
        QVERIFY(buildBill(folder, catalog_).lines.isEmpty());
    }

    // The message gives the text as stored, the file, the 1-based row and the field name. "1.5" is
    // rejected, so these tables expect a decimal comma.
    void badNumberIsNamed_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("parts count") << "parts" << "'doi' nu este un numar (tbpiese.db, randul 2, campul \"Numar de echipamente\")";
        QTest::newRow("tree pipe price") << "tree" << "'1.5' nu este un numar (tbtronsoane.db, randul 1, campul \"Pret teava\")";
        QTest::newRow("cold-water count") << "cold" << "'x' nu este un numar (tronsaparece.db, randul 1, campul \"numar\")";
    }
    // Only the chosen source holds a bad value and the others stay valid, so the expected message
    // names that source alone.
    void badNumberIsNamed()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        const QString folder = freshFolder();
        parts(folder, {{"Cazan", "", "", "1", "2000", ""},
                       {"Pompa", "", "", source == "parts" ? "doi" : "1", "300", ""}});
        segments(folder, kTreeTable, {{"A Otel", "1/2", "Cot", "1", "2", "3", source == "tree" ? "1.5" : "10"}});
        cold(folder, {{"S1", "Cupru", "15x1", "2", "Cot", source == "cold" ? "x" : "1", "3"}});
        try {
            buildBill(folder, catalog_);
            QFAIL("no error");
        } catch (const HeatingError &e) {
            QCOMPARE(e.message(), expected);
        }
    }

    // The failed build throws while the argument is evaluated, before saveBill runs. The stored
    // bill is compared byte for byte with the one read before.
    void failedBuildKeepsStoredBill()
    {
        const QString folder = freshFolder();
        parts(folder, {{"Cazan", "", "", "1", "2000", ""}});
        saveBill(folder, buildBill(folder, catalog_));
        const QString path = TableFile::resolvedPath(folder, QString::fromLatin1(kBillTable));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();

        // The last source read holds a bad price: nothing of the new bill is written.
        parts(folder, {{"Pompa", "", "", "1", "300", ""}});
        // "trei" is the bad unit price of the last source read, after parts and segments.
        cold(folder, {{"S1", "Cupru", "15x1", "2", "Cot", "1", "trei"}});
        QVERIFY_THROWS_EXCEPTION(HeatingError, saveBill(folder, buildBill(folder, catalog_)));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        // The table reopened from disk still holds the single boiler line.
        QCOMPARE(TableFile::openUnshared(folder, QString::fromLatin1(kBillTable))->rowCount(), 1);
    }

    // Two parts give two bill lines, and only the radiator has a room, so the room table has one
    // row with its "C1" section.
    void saveWritesBothTables()
    {
        const QString folder = freshFolder();
        parts(folder, {{"Radiator A", "0,6", "", "1", "300", "Baie"}, {"Cazan", "", "", "1", "2000", ""}});
        saveBill(folder, buildBill(folder, catalog_));
        const auto billTable = TableFile::openUnshared(folder, QString::fromLatin1(kBillTable));
        QCOMPARE(billTable->fieldCount(), int(bill::FieldCount));
        QCOMPARE(billTable->fieldName(bill::PretUnitar), QStringLiteral("Pret unitar fara TVA"));
        QCOMPARE(billTable->rowCount(), 2);
        const auto rooms = TableFile::openUnshared(folder, QString::fromLatin1(kRoomRadiatorTable));
        QCOMPARE(rooms->rowCount(), 1);
        // trimmed() compares the section text without surrounding spaces.
        QCOMPARE(rooms->value(0, roomrad::Coloana).trimmed(), QStringLiteral("C1"));
        // A second build replaces, never appends.
        saveBill(folder, buildBill(folder, catalog_));
        QCOMPARE(TableFile::openUnshared(folder, QString::fromLatin1(kBillTable))->rowCount(), 2);
        QCOMPARE(TableFile::openUnshared(folder, QString::fromLatin1(kRoomRadiatorTable))->rowCount(), 1);
    }

    // The bill's two files are one save: a program killed at any step of it,
    // or a disk that fills up on the second file, leaves the old pair or the
    // new one, never one of each, and no temporary once the folder is opened.
    void killedSaveLeavesOnePair_data()
    {
        using zp::table::WriteStep;
        QTest::addColumn<int>("step");   // the write step the program dies at
        QTest::addColumn<int>("nth");    // its n-th occurrence in the save
        QTest::addColumn<bool>("fresh"); // the new pair is expected (else the old)
        // The expected pair changes at the journal step: a death before the journal is written
        // leaves the old pair, and any death after it leaves the new one.
        QTest::newRow("first temporary written") << int(WriteStep::Sync) << 1 << false;
        QTest::newRow("second temporary half-written") << int(WriteStep::Write) << 2 << false;
        QTest::newRow("both temporaries, no journal") << int(WriteStep::Journal) << 1 << false;
        QTest::newRow("journal in, no rename") << int(WriteStep::Rename) << 1 << true;
        QTest::newRow("between the two renames") << int(WriteStep::Rename) << 2 << true;
        QTest::newRow("both renamed") << int(WriteStep::SyncFolder) << 1 << true;
    }
    // The first save leaves 2 bill lines and 1 room row. With 3 more parts the next bill has 5
    // lines and 3 rooms, so the row counts show which pair survived.
    void killedSaveLeavesOnePair()
    {
        QFETCH(int, step);
        QFETCH(int, nth);
        QFETCH(bool, fresh);
        const QString folder = freshFolder();
        parts(folder, {{"Radiator A", "0,6", "", "1", "300", "Baie"}, {"Cazan", "", "", "1", "2000", ""}});
        saveBill(folder, buildBill(folder, catalog_));
        parts(folder, {{"Radiator B", "0,8", "", "1", "350", "Hol"},
                       {"Radiator C", "1,0", "", "1", "400", "Dormitor"},
                       {"Pompa", "", "", "1", "300", ""}});
        // Built in the parent before the fork, so the child does nothing but save.
        const Bill next = buildBill(folder, catalog_);

        // The child dies mid-save by SIGKILL, like a killed program, while the parent inspects the
        // files afterwards.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Counts occurrences of the chosen step within this one save, to hit the nth.
            int seen = 0;
            zp::table::setWriteHook([&](zp::table::WriteStep s) {
                if (int(s) == step && ++seen == nth)
                    ::kill(::getpid(), SIGKILL);
            });
            // _exit with 0 or 2 leaves the child without running the test framework's teardown.
            // Either code fails the parent's check that the child was killed.
            try {
                saveBill(folder, next);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the save should have been killed");

        // The next program to open the bill finds one whole pair.
        const auto billTable = TableFile::openUnshared(folder, QString::fromLatin1(kBillTable));
        const auto rooms = TableFile::openUnshared(folder, QString::fromLatin1(kRoomRadiatorTable));
        QCOMPARE(billTable->rowCount(), fresh ? 5 : 2);
        QCOMPARE(rooms->rowCount(), fresh ? 3 : 1);
        // Temporaries of the dead program go when the folder's lock is next taken.
        saveBill(folder, next);
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.tmp"), QStringLiteral("*.jrn")}, QDir::Files),
                 QStringList());
        QCOMPARE(TableFile::openUnshared(folder, QString::fromLatin1(kBillTable))->rowCount(), 5);
        QCOMPARE(TableFile::openUnshared(folder, QString::fromLatin1(kRoomRadiatorTable))->rowCount(), 3);
    }

    // The hook throws on the second write step, as a disk filling on the second file would. The
    // save must report DiskFull naming both files and keep the old pair.
    void fullDiskOnSecondFileKeepsOldPairAndNamesBoth()
    {
        const QString folder = freshFolder();
        parts(folder, {{"Radiator A", "0,6", "", "1", "300", "Baie"}, {"Cazan", "", "", "1", "2000", ""}});
        saveBill(folder, buildBill(folder, catalog_));
        parts(folder, {{"Pompa", "", "", "1", "300", ""}});
        int writes = 0;
        // The counter is captured by reference, so only the second Write in this save throws.
        zp::table::setWriteHook([&](zp::table::WriteStep s) {
            if (s == zp::table::WriteStep::Write && ++writes == 2)
                throw int(ENOSPC);
        });
        try {
            saveBill(folder, buildBill(folder, catalog_));
            // QFAIL returns from the test, so the hook is removed first; the catch branch removes
            // it too, so later tests write normally.
            zp::table::setWriteHook({});
            QFAIL("the save should fail");
        } catch (const zp::table::TableError &e) {
            zp::table::setWriteHook({});
            QCOMPARE(e.reason(), zp::table::ErrorReason::DiskFull);
            QVERIFY2(e.message().contains(QLatin1String("necesarfinal.db")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QLatin1String("tbtemp.dbf")), qPrintable(e.message()));
        }
        QCOMPARE(TableFile::openUnshared(folder, QString::fromLatin1(kBillTable))->rowCount(), 2);
        QCOMPARE(TableFile::openUnshared(folder, QString::fromLatin1(kRoomRadiatorTable))->rowCount(), 1);
        // No .tmp file is left behind by the failed save.
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.tmp")}, QDir::Files), QStringList());
        // The tables in memory hold the files: the next save writes the new bill whole.
        saveBill(folder, buildBill(folder, catalog_));
        // The next save writes all three parts' lines.
        QCOMPARE(TableFile::openUnshared(folder, QString::fromLatin1(kBillTable))->rowCount(), 3);
    }

    // Worked cases: 301 + 12,25 = 313,25. Lines named "0" are removed and their prices of 5 and 7
    // are not counted, so 10 + 1 = 11 with 2 lines left. An empty price adds nothing, and an empty
    // bill totals "0".
    void price_data()
    {
        QTest::addColumn<QList<QStringList>>("lines"); // Echipament, Pret final
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("left");
        QTest::newRow("sum") << QList<QStringList>{{"A", "301"}, {"B", "12,25"}} << "313,25" << 2;
        QTest::newRow("two lines named 0 removed")
            << QList<QStringList>{{"A", "10"}, {"0", "5"}, {"0", "7"}, {"B", "1"}} << "11" << 2;
        QTest::newRow("empty price counts nothing") << QList<QStringList>{{"A", ""}, {"B", "4"}} << "4" << 2;
        QTest::newRow("empty bill") << QList<QStringList>{} << "0" << 0;
    }
    // left is read from a fresh open of the file, so it checks that priceBill also saved the
    // removal of "0" lines.
    void price()
    {
        QFETCH(QList<QStringList>, lines);
        QFETCH(QString, total);
        QFETCH(int, left);
        // Only the name and final price are filled; priceBill needs no other column here.
        const auto t = openBillTable(freshFolder());
        for (const QStringList &l : lines) {
            QStringList v(bill::FieldCount);
            v[bill::Echipament] = l[0];
            v[bill::PretFinal] = l[1];
            t->appendRow(v);
        }
        t->save();
        QCOMPARE(priceBill(*t), total);
        QCOMPARE(TableFile::openUnshared(t->folder(), t->name())->rowCount(), left);
    }

    // The "0" row would be removed, but the bad price on row 2 stops pricing first. Both the table
    // in memory and the file keep 2 rows, and the row number in the message counts the "0" row.
    void badPriceChangesNothing()
    {
        const auto t = openBillTable(freshFolder());
        t->appendRow({"0", "", "", "", "", "", "5", ""});
        t->appendRow({"A", "", "", "", "", "", "abc", ""});
        t->save();
        try {
            priceBill(*t);
            QFAIL("no error");
        } catch (const HeatingError &e) {
            QCOMPARE(e.message(), QStringLiteral("'abc' nu este un numar (necesarfinal.db, randul 2, campul \"Pret final\")"));
        }
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(TableFile::openUnshared(t->folder(), t->name())->rowCount(), 2);
    }
};

// QTEST_GUILESS_MAIN runs the tests without creating a QApplication.
QTEST_GUILESS_MAIN(TestHeatingBill)
#include "tst_heating_bill.moc"
