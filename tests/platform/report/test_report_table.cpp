// Reports over table files: the rows of a table or of a query, the picture of
// a picture field, and the table re-read from the current project folder.

#include "reportfixture.h"

#include "platform/report/report.h"
#include "platform/report/tablesource.h"
#include "platform/table/tablefile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zp::report;
using zp::report::testing::pictureBytes;
using zp::table::Field;
using zp::table::FieldType;
using zp::table::TableFile;

namespace {

// A client register in `folder` with the given (name, finished) rows.
void writeRegister(const QString &folder, const QList<QPair<QString, QString>> &rows)
{
    // Creates a table with two text fields, NUMELE of 20 and REZOLVAT of 2 characters, and saves
    // it so a report that opens the file by name sees the rows.
    auto table = TableFile::create(folder, QStringLiteral("proiecte.dbf"),
                                   zp::table::alphaFields({{"NUMELE", 20}, {"REZOLVAT", 2}}));
    for (const auto &row : rows)
        table->appendRow({row.first, row.second});
    table->save();
}

ReportDescription registerReport()
{
    ReportDescription desc;
    desc.title = QStringLiteral("Lista completa a Clientilor");
    desc.addBand(band(BandKind::Detail, 5,
                      {field(QStringLiteral("NUMELE"), {0, 0, 60, 5}), field(QStringLiteral("rezolvat"), {70, 0, 20, 5})}));
    return desc;
}

QStringList texts(const std::vector<Page> &pages)
{
    QStringList out;
    // Each page's texts are appended in page order, giving one flat list for the whole report.
    for (const Page &page : pages)
        out += page.texts();
    return out;
}

} // namespace

class TestReportTable : public QObject {
    Q_OBJECT

private slots:
    void rowsOfTheProjectFolderTable();
    void rowsOfAQuery();
    void missingTableStopsTheReport();
    void pictureFieldOfATable();
};

void TestReportTable::rowsOfTheProjectFolderTable()
{
    QTemporaryDir first, second;
    writeRegister(first.path(), {{"Popescu", "DA"}, {"Ionescu", "NU"}});
    writeRegister(second.path(), {{"Vasilescu", "NU"}});
    ReportDescription desc = registerReport();
    QString projectFolder = first.path();
    // The hook captures projectFolder by reference, so changing the variable later changes the
    // folder that the next layout reads.
    desc.hooks.dataFolder = [&] { return projectFolder; };
    // The table is named in upper case while the file is proiecte.dbf. The source is built once
    // and reused for both layouts.
    const ReportData data{std::make_shared<TableRowSource>(QStringLiteral("PROIECTE.DBF"))};
    QCOMPARE(texts(layoutReport(desc, data)), (QStringList{"Popescu", "DA", "Ionescu", "NU"}));
    // The same report after the designer chose another client prints that client's table.
    projectFolder = second.path();
    // Laying out again with the same data object reads the second folder's table, so the folder is
    // looked up at layout time, not when the source is made.
    QCOMPARE(texts(layoutReport(desc, data)), (QStringList{"Vasilescu", "NU"}));
}

void TestReportTable::rowsOfAQuery()
{
    QTemporaryDir dir;
    writeRegister(dir.path(), {{"Popescu", "DA"}, {"Ionescu", "NU"}, {"Georgescu", "DA"}});
    // The query gets the opened table and returns row indices. Rows keep table order, so Popescu
    // comes before Georgescu.
    auto finished = [](const TableFile &t) { return t.rowsWhereEqual({{QStringLiteral("REZOLVAT"), QStringLiteral("DA")}}); };
    ReportDescription desc = registerReport();
    desc.hooks.dataFolder = [&] { return dir.path(); };
    QCOMPARE(texts(layoutReport(desc, {std::make_shared<TableRowSource>(QStringLiteral("proiecte.dbf"), finished)})),
             (QStringList{"Popescu", "DA", "Georgescu", "DA"}));
    // A table the form already holds open, without a folder hook.
    auto open = TableFile::open(dir.path(), QStringLiteral("proiecte.dbf"));
    auto byName = [](const TableFile &t) {
        return t.orderedBy(t.allRows(), QStringLiteral("NUMELE"));
    };
    // byName orders all rows by NUMELE, giving Georgescu, Ionescu, Popescu.
    QCOMPARE(texts(layoutReport(registerReport(), {std::make_shared<TableRowSource>(open, byName)})),
             (QStringList{"Georgescu", "DA", "Ionescu", "NU", "Popescu", "DA"}));
}

void TestReportTable::missingTableStopsTheReport()
{
    QTemporaryDir dir;
    ReportDescription desc = registerReport();
    desc.hooks.dataFolder = [&] { return dir.path(); };
    try {
        // The folder is empty, so datecalcul.dbf cannot be found. Reaching QFAIL means
        // layoutReport returned instead of throwing.
        layoutReport(desc, {std::make_shared<TableRowSource>(QStringLiteral("datecalcul.dbf"))});
        QFAIL("a missing table must stop the report");
    } catch (const ReportError &e) {
        QVERIFY2(e.message().contains(QStringLiteral("datecalcul.dbf")), qPrintable(e.message()));
    }
}

void TestReportTable::pictureFieldOfATable()
{
    QTemporaryDir dir;
    const QByteArray bytes = pictureBytes(40, 30, Qt::darkGreen, "BMP");
    {
        // The table is created and saved inside its own block, so its handle is gone before the
        // report opens the file as tbraport.db.
        auto table = TableFile::create(dir.path(), QStringLiteral("Tbraport.db"), {Field{"poza", 0, FieldType::Graphic}});
        table->appendRow();
        table->setPicture(0, QStringLiteral("poza"), bytes);
        table->save();
    }
    ReportDescription desc;
    desc.paper = Paper::Letter;
    Element picture;
    picture.kind = ElementKind::Picture;
    picture.field = QStringLiteral("POZA");
    // px converts sizes given in 96-dpi pixels. The width of 699 px becomes 699 * 25.4 / 96, about
    // 184.9 mm, which the last check compares against.
    picture.rect = QRectF(px(9), px(7), px(699), px(573));
    picture.name = QStringLiteral("QRDBImage1");
    desc.addBand(band(BandKind::Detail, px(592), {picture}));
    desc.hooks.dataFolder = [&] { return dir.path(); };
    const auto pages = layoutReport(desc, {std::make_shared<TableRowSource>(QStringLiteral("tbraport.db"))});
    const auto items = pages.at(0).itemsOf(QStringLiteral("QRDBImage1"));
    QCOMPARE(items.size(), size_t(1));
    // The laid-out item keeps the picture's own 40 x 30 pixels rather than resizing it to the
    // rectangle.
    QCOMPARE(items[0]->image.size(), QSize(40, 30));
    QCOMPARE(items[0]->image.pixelColor(5, 5), QColor(Qt::darkGreen));
    QVERIFY(qAbs(items[0]->rect.width() - 699 * 25.4 / 96) < 1e-9);
}

QTEST_MAIN(TestReportTable)
#include "test_report_table.moc"
