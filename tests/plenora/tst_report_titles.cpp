// Every report Zantrel_Plenora prints lays its column titles out inside their
// columns. The reports are laid out without rows (the titles do not depend on
// them), except the floor zones, whose first row is the title row.
#include "cooling/coolingreports.h"
#include "core/context.h"
#include "cooling/mfaporturidecaldura.h"
#include "core/raporta4inalt.h"
#include "core/raporta4lat.h"
#include "core/raportlistacompleta.h"
#include "heating/mfapartenente.h"
#include "heating/mfschitaizometrica.h"
#include "heating/raportnecesar.h"
#include "platform/forms/dialogs.h"
#include "platform/report/report.h"
#include "platform/report/rowsource.h"
#include "radiant_floor/floorzones.h"
#include "radiant_floor/raportaercald.h"
#include "radiant_floor/raporttabel.h"
#include "sanitary/coldwaterreports.h"
#include "sanitary/raportcanalizare.h"
#include "thermal/heatreports.h"
#include "thermal/projectreports.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace zp::report;

namespace {

using Layout = std::function<std::vector<Page>()>;

// Wraps the description factory so the description is built only when its test row runs. It is
// then laid out with an empty list of row sources.
Layout plain(std::function<ReportDescription()> desc)
{
    return [desc] { return layoutReport(desc(), {}); };
}

// Takes a function that returns a HeatReport by reference and lays out that report's description
// when the row runs, again without rows. Each entry below passes a capture-free lambda, which
// converts to this function pointer.
Layout heat(zp::thermal::HeatReport &(*report)())
{
    return [report] { return layoutReport(report().description(), {}); };
}

// Name and layout pairs, one for each report. The names become the data tags of
// titlesFitTheirColumns, and each test row carries only its index into this list. The static is
// built on first use and kept for the whole run, so the same closures serve the data function and
// every row.
const QList<QPair<QString, Layout>> &reports()
{
    using namespace zp::thermal;
    static const QList<QPair<QString, Layout>> list = {
        {"raport1", heat([]() -> HeatReport & { return raport1(); })},
        {"raport2", heat([]() -> HeatReport & { return raport2(); })},
        {"raport3", heat([]() -> HeatReport & { return raport3(); })},
        {"raportadaosuri", heat([]() -> HeatReport & { return raportadaosuri(); })},
        {"raportacm", heat([]() -> HeatReport & { return raportacm(); })},
        {"raportulfinal", heat([]() -> HeatReport & { return raportulfinal(); })},
        {"stas1907", heat([]() -> HeatReport & { return stas1907(); })},
        {"raportamanuntitintermediar", heat([]() -> HeatReport & { return raportamanuntitintermediar(); })},
        {"raportadaosuriintermediar", heat([]() -> HeatReport & { return raportadaosuriintermediar(); })},
        {"Raportpereti", heat([]() -> HeatReport & { return Raportpereti(); })},
        {"raportferestre", heat([]() -> HeatReport & { return raportferestre(); })},
        {"raportusi", heat([]() -> HeatReport & { return raportusi(); })},
        {"raportluminatoare", heat([]() -> HeatReport & { return raportluminatoare(); })},
        {"raporttavan", heat([]() -> HeatReport & { return raporttavan(); })},
        {"raportcoeficientiKA", heat([]() -> HeatReport & { return raportcoeficientiKA(); })},
        {"formular", heat([]() -> HeatReport & { return formular(); })},
        {"raportformular2", heat([]() -> HeatReport & { return raportformular2(); })},
        {"peretiinteriori", heat([]() -> HeatReport & { return peretiinteriori(); })},
        {"raportrestul", heat([]() -> HeatReport & { return raportrestul(); })},
        {"raportpardoseli", heat([]() -> HeatReport & { return raportpardoseli(); })},
        {"raportavan", heat([]() -> HeatReport & { return raportavan(); })},
        {"raportformularcamere", heat([]() -> HeatReport & { return raportformularcamere(); })},
        {"raportclimatizare1",
         [] {
             // A fresh form on the stack for each layout. The gains report is built from it and
             // laid out before the form is destroyed.
             Tmfaporturidecaldura form;
             auto r = zp::cooling::internalGainsReport(form);
             return layoutReport(r.description, {});
         }},
        {"raportclimatizare2",
         [] {
             Tmfaporturidecaldura form;
             auto r = zp::cooling::outdoorGainsReport(form);
             return layoutReport(r.description, {});
         }},
        {"raportnecesar", plain([] { return raportnecesar()->description(); })},
        {"raptronson", plain([] { return raptronson()->description(); })},
        {"rptrrapid", plain([] { return rptrrapid()->description(); })},
        {"rapradiator", plain([] { return rapradiator()->description(); })},
        {"raportschema", plain([] { return zp::heating::raportschema(); })},
        {"raportschita", plain([] { return zp::heating::raportschita(QImage(40, 30, QImage::Format_RGB32)); })},
        {"raportaercald", plain([] { return raportaercald()->description(); })},
        {"Raporttabel",
         [] {
             // The zone file's first row holds the titles of the columns.
             QStringList fields;
             for (int i = 0; i < zp::radiant::ZoneColumnCount; ++i)
                 fields << QStringLiteral("F%1").arg(i);
             QStringList values = {"Nord", "0,05", "12,5", "10,25", "1250", "100,5", "24,5",
                                   "40",   "63",   "12,5", "95",    "5",    "120",   "160 mm"};
             // Two rows: the column titles from zoneGridTitles first, as the zone file stores
             // them, then one row of sample values. This is the one report in the list laid out
             // with a row source.
             auto rows = std::make_shared<ListRowSource>(
                 fields, std::vector<QStringList>{zp::radiant::zoneGridTitles(), values});
             return layoutReport(Raporttabel()->describedFor(QStringLiteral("Living"), QStringLiteral("Ionescu Maria")),
                                 {rows});
         }},
        {"raportapaparecetronson", plain([] { return zp::sanitary::Trapoprtaparecetronson(); })},
        {"raportrezervordeinaltime", plain([] { return zp::sanitary::Traportrezervordeinaltime({}); })},
        {"raporthidrofor", plain([] { return zp::sanitary::Traporthidrofor({}); })},
        {"raportcanalizare", plain([] { return raportcanalizare()->description(); })},
        {"raportlistacompleta",
         plain([] {
             // Static so that the folder whose path the description uses outlives this call. It is
             // removed only when the program ends.
             static QTemporaryDir folder;
             return zp::core::Traportlistacompleta::description(folder.path(), zp::core::ListChoice::All);
         })},
        {"raporta4inalt", plain([] { return zp::core::raporta4inalt({}, QString()); })},
        {"raporta4lat", plain([] { return zp::core::raporta4lat({}, QString()); })},
    };
    return list;
}

} // namespace

class TestReportTitles : public QObject {
    Q_OBJECT
    QTemporaryDir project_;

private slots:
    void initTestCase();
    void titlesFitTheirColumns_data();
    void titlesFitTheirColumns();
};

void TestReportTitles::initTestCase()
{
    // Forms that open project tables find an empty project.
    auto &c = zp::core::ctx();
    // All three folders point at one empty temporary folder. The folder is made when the test
    // object is built and stays until the object is destroyed.
    c.projectFolder = c.clientFolder = c.designFolder = project_.path();
}

void TestReportTitles::titlesFitTheirColumns_data()
{
    QTest::addColumn<int>("index");
    // One row for each report, tagged with the report's name, so a failure names the report that
    // overflowed.
    for (int i = 0; i < reports().size(); ++i)
        QTest::newRow(qPrintable(reports().at(i).first)) << i;
}

void TestReportTitles::titlesFitTheirColumns()
{
    QFETCH(int, index);
    std::vector<Page> pages;
    // Kept alive until the row ends, so it covers both the layout and the checks.
    zp::DialogScript script; // a form's message never waits for a click
    // A ReportError raised while building or laying out the report fails only this row, with the
    // error's own message.
    try {
        pages = reports().at(index).second();
    } catch (const ReportError &e) {
        QFAIL(qPrintable(e.message()));
    }
    QVERIFY(!pages.empty());
    QStringList overflows;
    int titles = 0;
    for (const Page &page : pages) {
        // Overflows from all pages are gathered first and checked once at the end, so one failure
        // lists every title that leaves its column.
        overflows << titleOverflows(page);
        // Counts text items marked as titles. The bool adds as 0 or 1.
        for (const Item &item : page.items)
            titles += item.kind == ItemKind::Text && item.title;
    }
    // Every report but the drawing pages and the sketch has column titles or captions.
    const QString name = reports().at(index).first;
    // Only the title count is skipped for these three; their overflow check below still runs.
    if (!QStringList{"raporta4inalt", "raporta4lat", "raportschita"}.contains(name))
        QVERIFY2(titles > 0, "no column title found");
    QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestReportTitles)
#include "tst_report_titles.moc"
