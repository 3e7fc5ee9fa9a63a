// The cold-water tables: their layouts, the material key a section stores and
// the network summary the pump, tank and hydrophore forms read.
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "sanitary/coldwater.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zp::sanitary;
using zp::table::TableFile;

namespace {
// One section row: rezloc, inaltimea, debitul (the other cells filled plainly).
struct Row {
    const char *section;
    const char *rezloc;
    const char *height;
    const char *flow;
};
} // namespace

// Registering the row list with the meta-type system lets it serve as a QTest data column, read
// back through QFETCH in summary and summaryStopsAtBadCell.
Q_DECLARE_METATYPE(QList<Row>)

class TestColdWater : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Each freshFolder call increments this, so the first folder is "1", the next "2", and no test
    // opens a table another test wrote.
    int folderNo_ = 0;

    QString freshFolder()
    {
        const QString f = dir_.filePath(QString::number(++folderNo_));
        QDir().mkpath(f);
        return f;
    }

    // Builds a new section table in its own folder with one row per Row; Rezlin is 999 in every
    // row, so a head that counted linear loss could match none of the expected heads below.
    zp::table::TablePtr sections(const QList<Row> &rows)
    {
        auto t = openOrCreateColdSections(freshFolder());
        for (const Row &r : rows) {
            QStringList v(coldsec::FieldCount);
            v[coldsec::Tronson] = QString::fromLatin1(r.section);
            v[coldsec::Material] = QStringLiteral("Cupru");
            v[coldsec::Diametrul] = QStringLiteral("3/4");
            v[coldsec::Lungimea] = QStringLiteral("5");
            v[coldsec::Fiting] = QStringLiteral("Cot 90");
            v[coldsec::Numar] = QStringLiteral("1");
            v[coldsec::Rezlin] = QStringLiteral("999");
            v[coldsec::Rezloc] = QString::fromLatin1(r.rezloc);
            v[coldsec::Inaltimea] = QString::fromLatin1(r.height);
            v[coldsec::Debitul] = QString::fromLatin1(r.flow);
            t->appendRow(v);
        }
        // Saved before returning, so the rows are in the file as well as in the returned table
        // object.
        t->save();
        return t;
    }

private slots:
    void layouts()
    {
        const QString folder = freshFolder();
        const auto points = openOrCreateDrawPoints(folder);
        QCOMPARE(points->fieldCount(), int(drawpoint::FieldCount));
        QCOMPARE(points->fieldName(drawpoint::Tip), QStringLiteral("Tip"));
        QCOMPARE(points->fieldWidth(drawpoint::Tip), 150);
        QCOMPARE(points->fieldName(drawpoint::Constructie), QStringLiteral("constructie"));
        QCOMPARE(points->fieldWidth(drawpoint::Constructie), 35);
        QCOMPARE(points->fieldWidth(drawpoint::Tronson), 10);

        const auto secs = openOrCreateColdSections(folder);
        // Names and widths are listed in coldsec field order, twelve columns, and are checked
        // index by index against the created table.
        const QStringList names = {"Tronson", "material", "diametrul", "lungimea", "fiting", "numar",
                                   "rezlin", "rezloc", "inaltimea", "debitul", "pretunitar", "cod"};
        const QList<int> widths = {150, 10, 10, 10, 10, 10, 10, 10, 35, 35, 35, 35};
        QCOMPARE(secs->fieldCount(), int(names.size()));
        for (int k = 0; k < names.size(); ++k) {
            QCOMPARE(secs->fieldName(k), names[k]);
            QCOMPARE(secs->fieldWidth(k), widths[k]);
        }
    }

    void existingTableKept()
    {
        const QString folder = freshFolder();
        {
            auto t = openOrCreateColdSections(folder);
            // A one-cell list fills only Tronson; one row is enough to tell a reopened table from
            // a newly created empty one.
            t->appendRow({QStringLiteral("T1")});
            t->save();
        }
        // Read directly from the file first, then through openOrCreateColdSections, which has to
        // open the existing table rather than replace it with an empty one.
        QCOMPARE(TableFile::openUnshared(folder, QString::fromLatin1(kColdSectionTable))->rowCount(), 1);
        QCOMPARE(openOrCreateColdSections(folder)->rowCount(), 1);
    }

    void longFittingNameIsCut()
    {
        auto t = openOrCreateColdSections(freshFolder());
        const int r = t->appendRow();
        t->setValue(r, coldsec::Fiting, QStringLiteral("Teu egal 3/4C")); // 14 characters with the code
        t->save();
        const auto back = TableFile::openUnshared(t->folder(), t->name());
        // The Fiting column is 10 wide, so of the 13 characters only the first 10 are kept;
        // trimmed() drops the padding.
        QCOMPARE(back->value(0, coldsec::Fiting).trimmed(), QStringLiteral("Teu egal 3"));
    }

    void materialKey_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("stored");
        QTest::newRow("steel") << "Otel" << "Otel";
        QTest::newRow("copper") << "Cupru" << "Cupru";
        // "Polipropilena" has 13 characters, more than the 10-wide material column, so it is
        // stored under a shorter key; the other materials are stored as typed.
        QTest::newRow("polypropylene") << "Polipropilena" << "PVC";
        QTest::newRow("pexal") << "Pexal" << "Pexal";
    }
    void materialKey()
    {
        QFETCH(QString, entry);
        QFETCH(QString, stored);
        QCOMPARE(storedMaterial(entry), stored);
        QVERIFY(stored.size() <= 10);
        QCOMPARE(shownMaterial(stored), entry);
        // Stored values come back padded to the column width, so shownMaterial has to ignore
        // trailing spaces.
        QCOMPARE(shownMaterial(stored + QStringLiteral("     ")), entry);
    }
    void materialKeyOtherTexts()
    {
        QCOMPARE(storedMaterial(QStringLiteral("Fonta")), QStringLiteral("Fonta"));
        // A material it does not know passes through unchanged, and the 10-character cut of the
        // long name also maps back to the full name.
        QCOMPARE(shownMaterial(QStringLiteral("Polipropil")), QStringLiteral("Polipropilena"));
        QCOMPARE(shownMaterial(QStringLiteral("Fonta ")), QStringLiteral("Fonta"));
    }

    void summary_data()
    {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<double>("head");
        QTest::addColumn<QString>("headText");
        QTest::addColumn<QString>("flow");
        QTest::newRow("empty") << QList<Row>{} << 0.0 << "0,00" << "0";
        // The expected head is the highest height plus the summed local losses divided by 1000:
        // here 12 + (1,5 + 2 + 0,5) / 1000 = 12,004, shown with two decimals as "12,00".
        QTest::newRow("three fittings")
            << QList<Row>{{"T1", "1,5", "12", "0,4"}, {"T1", "2", "12", "0,4"}, {"T1", "0,5", "12", "0,4"}}
            << 12.004 << "12,00" << "0,4";
        // The rows of one section need not be next to each other: the highest height 9,5 plus 600
        // / 1000 gives 10,1, and the flow is the largest, 1,25.
        QTest::newRow("interleaved sections, highest and largest anywhere")
            << QList<Row>{{"T1", "100", "3", "0,2"}, {"T2", "200", "9,5", "1,25"}, {"T1", "300", "3", "0,2"}}
            << 10.1 << "10,10" << "1,25";
        QTest::newRow("linear losses do not count, a group twice counts twice")
            << QList<Row>{{"T1", "500", "0", "0"}, {"T1", "500", "0", "0"}} << 1.0 << "1,00" << "0";
    }
    void summary()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(double, head);
        QFETCH(QString, headText);
        QFETCH(QString, flow);
        const ColdWaterSummary s = coldWaterSummary(*sections(rows));
        QVERIFY(qAbs(s.pumpHead_m - head) < 1e-9);
        QCOMPARE(s.pumpHeadText(), headText);
        QCOMPARE(s.maxFlowText, flow);
        // maxFlowText keeps the cell's text, "1,25" or "0,4", and the number equals its parse.
        QCOMPARE(s.maxFlow_l_s, zp::text::parseFloat(flow));
    }

    void summaryStopsAtBadCell_data()
    {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<QString>("cell");
        QTest::newRow("empty loss") << QList<Row>{{"T1", "1", "2", "0,1"}, {"T2", "", "2", "0,1"}} << "''";
        QTest::newRow("bad height") << QList<Row>{{"T1", "1", "doi", "0,1"}} << "'doi'";
        // A point as the decimal mark is refused, so numeric cells need a decimal comma.
        QTest::newRow("bad flow") << QList<Row>{{"T1", "1", "2", "0.1"}} << "'0.1'";
    }
    void summaryStopsAtBadCell()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(QString, cell);
        const auto t = sections(rows);
        try {
            coldWaterSummary(*t);
            QFAIL("no conversion error");
        } catch (const zp::ConvertError &e) {
            // The message has to begin with the offending cell in quotes, '' for an empty one, and
            // name the table file.
            QVERIFY2(e.message().startsWith(cell), qPrintable(e.message()));
            QVERIFY(e.message().contains(QStringLiteral("tronsaparece.db")));
        }
    }

    void missingTableIsAnError()
    {
        // With a folder that holds no section table, the summary throws TableError rather than
        // returning zero values.
        QVERIFY_THROWS_EXCEPTION(zp::table::TableError, coldWaterSummary(freshFolder()));
    }
};

// The tests use tables only and no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestColdWater)
#include "tst_coldwater.moc"
