// The page model of banded reports: which texts land on which page, and where.

#include "reportfixture.h"

#include "platform/report/fonts.h"
#include "platform/report/report.h"

#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace zp::report;
using namespace zp::report::testing;

// Tests the page model that layoutReport builds from a ReportDescription and a row source. Each
// test assembles bands, lays them out and checks which texts land on which Page and at what
// millimetre position. The bands include page and column headers, details, groups, footers,
// titles, overlays and child bands. Hooks are lambdas that capture test locals, so their effect
// shows up in the pages, and the two helpers below read those pages by text or by the element name
// "nume". The expected positions assume a 297 mm tall page with 10 mm top and bottom margins
// unless a test sets other paper, and the metatype declarations let QFETCH carry the report enums.
Q_DECLARE_METATYPE(zp::report::Pages)
Q_DECLARE_METATYPE(zp::report::BandKind)
Q_DECLARE_METATYPE(zp::report::Paper)
Q_DECLARE_METATYPE(zp::report::Orientation)

namespace {

// Returns the numbers of the pages on which findText finds the text, in page order, and an empty
// list when no page has it. findText matches the whole item text: in pageStartHookSetsLabels the
// bare caption is found only on page 1, although page 2 carries it with " (cont.)" appended.
QList<int> pagesWithText(const std::vector<Page> &pages, const QString &text)
{
    QList<int> out;
    for (const Page &page : pages)
        if (page.findText(text))
            out << page.number;
    return out;
}

// Detail texts "R..." of every page, in order.
QStringList rowTexts(const Page &page)
{
    // Only items of elements named "nume" count, which is the name listReport and most tests give
    // the detail field, so header, footer and group texts are left out.
    QStringList out;
    for (const Item *item : page.itemsOf(QStringLiteral("nume")))
        out << item->text;
    return out;
}

// A row source that records every folder passed to retarget and refuses any folder ending in
// "lipsa" with a fixed message. dataFolderRetargetsTheRows uses it to see that the dataFolder
// hook's result reaches the rows and that a refusal stops the layout.
class SpyRows : public ListRowSource {
public:
    using ListRowSource::ListRowSource;
    bool retarget(const QString &folder, QString *error) override
    {
        // The folder is recorded before the check, so a refused folder is listed too.
        folders << folder;
        if (folder.endsWith(QLatin1String("lipsa"))) {
            *error = QStringLiteral("datecalcul.dbf: tabelul nu exista");
            return false;
        }
        return true;
    }
    // Folders in call order, one entry per retarget call.
    QStringList folders;
};

} // namespace

// QtTest runs each private slot as a test; a slot named with _data fills a table, and its test
// runs once per row.
class TestReportLayout : public QObject {
    Q_OBJECT

private slots:
    void fontsAreTheShippedDejaVu();
    void familiesMapToDejaVu_data();
    void familiesMapToDejaVu();
    void pageNumberAndDate();
    void beforeReportChoosesTheRows();
    void roughWidthNeverFarBelowExact_data();
    void roughWidthNeverFarBelowExact();
    void paperSizes_data();
    void paperSizes();
    void detailRowsFlowOverPages();
    void layoutIsRepeatable();
    void headerAndFooterPages_data();
    void headerAndFooterPages();
    void lastPageFooterMovesToNewPageWhenNoRoom();
    void titleOnFirstPageColumnHeaderOnEvery();
    void emptyData_data();
    void emptyData();
    void detailOnceWithoutRowSource();
    void groupHeadersOnKeyChange();
    void groupHeaderGoesOverWithItsFirstRow();
    void growingTextPushesFollowingRows();
    void growingTextMovesRowToNextPage();
    void growingFooterTakesItsRoom();
    void pageStartHookSetsLabels();
    void beforeDetailSkipsAndChangesRows();
    void visibilityByConditionAndByHook();
    void alignmentAndAutoSize_data();
    void alignmentAndAutoSize();
    void longFieldIsClipped();
    void columnTitlesStayInTheirColumns_data();
    void columnTitlesStayInTheirColumns();
    void lonelyHeaderTextIsNoColumnTitle();
    void overlayTakesNoRoom();
    void pictures();
    void pictureFileFromThePictureFolder();
    void bareBitmapFromPictureField();
    void childBandsFollowTheirParent();
    void bandTallerThanPageStillEnds();
    void dataFolderRetargetsTheRows();
};

// QFontInfo reports the family actually matched, not the one requested, so a family missing from
// the machine would show up here as a different name.
void TestReportLayout::fontsAreTheShippedDejaVu()
{
    // Must succeed before any font lookup, or the family checks below would fall back to whatever
    // the system has.
    QVERIFY(ensureFonts());
    QCOMPARE(QFontInfo(dotFont(font(10, true, true))).family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(QFontInfo(dotFont(FontSpec{QStringLiteral("DejaVu Serif")})).family(), QStringLiteral("DejaVu Serif"));
}

// One requested family for each kind: a DejaVu name is kept, sans and serif faces map by kind, and
// a fixed-pitch face maps to the mono variant.
void TestReportLayout::familiesMapToDejaVu_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("family");
    QTest::newRow("DejaVu kept") << QStringLiteral("DejaVu Serif") << QStringLiteral("DejaVu Serif");
    QTest::newRow("sans") << QStringLiteral("Arial") << QStringLiteral("DejaVu Sans");
    QTest::newRow("sans serif") << QStringLiteral("MS Sans Serif") << QStringLiteral("DejaVu Sans");
    QTest::newRow("serif") << QStringLiteral("Times New Roman") << QStringLiteral("DejaVu Serif");
    QTest::newRow("fixed pitch") << QStringLiteral("Courier New") << QStringLiteral("DejaVu Sans Mono");
}

// Whatever family a description names, text is measured and drawn in a
// shipped DejaVu family, so the layout does not depend on the machine's fonts.
void TestReportLayout::familiesMapToDejaVu()
{
    QFETCH(QString, requested);
    QFETCH(QString, family);
    // Both the family name chosen and the font actually resolved for it must agree.
    QCOMPARE(reportFamily(requested), family);
    QCOMPARE(QFontInfo(dotFont(FontSpec{requested})).family(), family);
}

// The 50 rows give two pages (47 on the first, 3 on the second), and the report date is fixed
// through the layout options so the expected texts do not depend on the day the test runs.
void TestReportLayout::pageNumberAndDate()
{
    ReportDescription desc = listReport();
    Element date;
    date.kind = ElementKind::Date;
    date.rect = QRectF(100, 2, 30, 5);
    Element dated = date;
    dated.text = QStringLiteral("yyyy-MM-dd");
    // bands[3] is the page footer in listReport's order (header, column header, detail, footer),
    // so both dates print on every page.
    desc.bands[3].add(date).add(dated);
    const auto pages = layoutReport(desc, {numberedRows(50), QDate(2026, 3, 9)});
    // A date element without text prints day.month.year; the element given "yyyy-MM-dd" as its
    // text prints in that form instead.
    QCOMPARE(pagesWithText(pages, QStringLiteral("09.03.2026")), (QList<int>{1, 2}));
    QCOMPARE(pagesWithText(pages, QStringLiteral("2026-03-09")), (QList<int>{1, 2}));
    // The page number element joins its prefix to the number, and only page 2 carries "Pagina nr.
    // 2".
    QCOMPARE(pagesWithText(pages, QStringLiteral("Pagina nr. 2")), QList<int>{2});
}

void TestReportLayout::beforeReportChoosesTheRows()
{
    // The report picks its data when it starts: here the second of two lists.
    ReportDescription desc = listReport();
    // The hook replaces the 60 rows given in the options; those would take two pages, while the
    // two rows set here fit on one.
    desc.hooks.beforeReport = [](ReportContext &c) { c.setRows(numberedRows(2, {"a", "b"})); };
    const auto pages = layoutReport(desc, {numberedRows(60)});
    QCOMPARE(pages.size(), size_t(1));
    QCOMPARE(rowTexts(pages[0]), (QStringList{"R1", "R2"}));
}

// Each row is a text whose exact width differs from a per-character estimate: kerning pairs,
// ligatures, diacritics, digits and narrow punctuation.
void TestReportLayout::roughWidthNeverFarBelowExact_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::newRow("kerned capitals") << QStringLiteral("AVATAR Wave") << false;
    QTest::newRow("ligatures") << QStringLiteral("fi fl ffi office") << true;
    QTest::newRow("diacritics") << QStringLiteral("Ţară şi ţinut în Ăla") << false;
    QTest::newRow("numbers") << QStringLiteral("12.345,678 -0,5E-3") << true;
    QTest::newRow("punctuation") << QStringLiteral("T.o,V.y (f) [j] \"r\"") << false;
}

// Left-aligned texts of fixed width are clipped on their rough width: it may
// be wider than the exact one, never more than a few hundredths narrower.
void TestReportLayout::roughWidthNeverFarBelowExact()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    const TextMeasure measure(font(10, bold));
    // The rough width may be at most 3% below the exact one. For example, an exact width of 40 mm
    // lets the rough width be as low as 38.8 mm.
    QVERIFY(measure.width_mm(text) * 0.97 <= measure.roughWidth_mm(text));
}

// Sizes in millimetres; Letter is 8.5 by 11 inches, which comes to 215.9 by 279.4 mm.
void TestReportLayout::paperSizes_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<Orientation>("orientation");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("A4 portrait") << Paper::A4 << Orientation::Portrait << QSizeF(210, 297);
    QTest::newRow("A4 landscape") << Paper::A4 << Orientation::Landscape << QSizeF(297, 210);
    QTest::newRow("Letter portrait") << Paper::Letter << Orientation::Portrait << QSizeF(215.9, 279.4);
    QTest::newRow("Letter landscape") << Paper::Letter << Orientation::Landscape << QSizeF(279.4, 215.9);
}

void TestReportLayout::paperSizes()
{
    QFETCH(Paper, paper);
    QFETCH(Orientation, orientation);
    QFETCH(QSizeF, size);
    ReportDescription desc = listReport();
    desc.paper = paper;
    desc.orientation = orientation;
    // As the checks below use it, the top margin comes to 10.16 mm (0.4 in) and the left and
    // bottom margins to 12.7 mm (0.5 in).
    desc.margins = Margins::inches(0.4, 0.5, 0.5, 0.6);
    const auto pages = layoutReport(desc, {numberedRows(3)});
    QCOMPARE(pages.size(), size_t(1));
    QCOMPARE(pages[0].size_mm, size);
    // The footer sits on the bottom margin; the header starts at the top margin.
    const Item *footer = pages[0].findText(QStringLiteral("Pagina nr. 1"));
    QVERIFY(footer);
    // The 10 mm footer ends on the bottom margin, and the page number sits 2 mm into it. For A4
    // portrait this gives 297 - 12.7 - 10 + 2 = 276.3 mm.
    QCOMPARE(footer->rect.top(), size.height() - 12.7 - 10 + 2);
    // The first row starts below the top margin, the 20 mm page header and the 8 mm column header.
    QCOMPARE(pages[0].findText(QStringLiteral("R1"))->rect.top(), 10.16 + 20 + 8);
    QCOMPARE(pages[0].findText(QStringLiteral("R1"))->rect.left(), 12.7);
}

void TestReportLayout::detailRowsFlowOverPages()
{
    // At 47 rows a page, 100 rows split 47, 47 and 6 over three pages.
    const auto pages = layoutReport(listReport(), {numberedRows(100)});
    QCOMPARE(pages.size(), size_t(3));
    QStringList all;
    for (const Page &page : pages) {
        // The page's index in the vector, from pointer difference, plus one must equal its number,
        // so numbering starts at 1 with no gaps.
        QCOMPARE(page.number, int(&page - &pages[0]) + 1);
        all += rowTexts(page);
        QVERIFY(page.findText(QStringLiteral("Lista completa a Clientilor")));
        QVERIFY(page.findText(QStringLiteral("Pagina nr. %1").arg(page.number)));
    }
    QStringList expected; // every row once, in table order
    for (int i = 1; i <= 100; ++i)
        expected << QStringLiteral("R%1").arg(i);
    QCOMPARE(all, expected);
    QCOMPARE(rowTexts(pages[0]).size(), kRowsPerPage);
    // Page 2 starts with the row after the first page's last one, R48.
    QCOMPARE(rowTexts(pages[1]).first(), QStringLiteral("R%1").arg(kRowsPerPage + 1));
    // On page 2 the first row stands where it stood on page 1, because the page header and the
    // column header repeat.
    QCOMPARE(pages[1].findText(rowTexts(pages[1]).first())->rect.top(), kFirstRowTop_mm);
    // Rows follow one another at the detail band's height.
    QCOMPARE(pages[0].findText(QStringLiteral("R2"))->rect.top(), kFirstRowTop_mm + 5);
    // The last row of a full page still ends above the footer.
    const Item *last = pages[0].findText(QStringLiteral("R%1").arg(kRowsPerPage));
    // R47 starts at 38 + 46 * 5 = 268 mm and ends at 273 mm, within the 277 mm where the footer
    // begins; a 48th row would end at 278 mm.
    QVERIFY(last->rect.top() + 5 <= 297 - 10 - 10);
}

void TestReportLayout::layoutIsRepeatable()
{
    // Two layouts of equal inputs must match item by item, compared by index, so the order of
    // items must be the same too.
    const auto first = layoutReport(listReport(), {numberedRows(60)});
    const auto second = layoutReport(listReport(), {numberedRows(60)});
    QCOMPARE(first.size(), second.size());
    for (size_t p = 0; p < first.size(); ++p) {
        QCOMPARE(first[p].items.size(), second[p].items.size());
        for (size_t i = 0; i < first[p].items.size(); ++i) {
            QCOMPARE(first[p].items[i].text, second[p].items[i].text);
            QCOMPARE(first[p].items[i].rect, second[p].items[i].rect);
            QCOMPARE(first[p].items[i].baseline, second[p].items[i].baseline);
        }
    }
}

// Each Pages choice, tried on a header and on a footer, together with the page numbers the band
// should print on.
void TestReportLayout::headerAndFooterPages_data()
{
    QTest::addColumn<BandKind>("kind");
    QTest::addColumn<Pages>("when");
    QTest::addColumn<QList<int>>("printedOn");
    QTest::newRow("header every page") << BandKind::PageHeader << Pages::Every << QList<int>{1, 2, 3};
    QTest::newRow("header first page only") << BandKind::PageHeader << Pages::FirstOnly << QList<int>{1};
    QTest::newRow("header not on first page") << BandKind::PageHeader << Pages::NotFirst << QList<int>{2, 3};
    QTest::newRow("footer every page") << BandKind::PageFooter << Pages::Every << QList<int>{1, 2, 3};
    QTest::newRow("footer last page only") << BandKind::PageFooter << Pages::LastOnly << QList<int>{3};
    QTest::newRow("footer not on last page") << BandKind::PageFooter << Pages::NotLast << QList<int>{1, 2};
}

void TestReportLayout::headerAndFooterPages()
{
    QFETCH(BandKind, kind);
    QFETCH(Pages, when);
    QFETCH(QList<int>, printedOn);
    ReportDescription desc;
    desc.addBand(band(BandKind::Detail, 5, {field(QStringLiteral("NUME"), {0, 0, 60, 5}).named("nume")}));
    Band &marked = desc.addBand(band(kind, 15, {label(QStringLiteral("Proiect de Bilant Rerovi"), {0, 0, 100, 6})}));
    marked.pages = when;
    // 277 mm of flow less 15 mm of header or footer: 52 lines a page; 150 rows make 3 pages.
    const auto pages = layoutReport(desc, {numberedRows(150)});
    QCOMPARE(pages.size(), size_t(3));
    QCOMPARE(pagesWithText(pages, QStringLiteral("Proiect de Bilant Rerovi")), printedOn);
    for (const Page &page : pages) {
        const bool marks = printedOn.contains(page.number);
        // The top of the page's first row, or 0 on a page without rows.
        const double top = rowTexts(page).isEmpty() ? 0 : page.findText(rowTexts(page).first())->rect.top();
        // A header pushes the first line down only on the pages it prints on.
        if (kind == BandKind::PageHeader)
            QCOMPARE(top, marks ? 25.0 : 10.0);
        else if (marks)
            QCOMPARE(page.findText(QStringLiteral("Proiect de Bilant Rerovi"))->rect.top(), 297.0 - 10 - 15);
    }
}

void TestReportLayout::lastPageFooterMovesToNewPageWhenNoRoom()
{
    ReportDescription desc;
    desc.addBand(band(BandKind::Detail, 5, {field(QStringLiteral("NUME"), {0, 0, 60, 5}).named("nume")}));
    Band &footer = desc.addBand(band(BandKind::PageFooter, 30, {label(QStringLiteral("Legenda"), {0, 0, 40, 5})}));
    // A last-page-only footer does not reserve its room on the pages before it, so the full 277 mm
    // takes lines until the end.
    footer.pages = Pages::LastOnly;
    // 55 lines fill 275 of the 277 mm: the 30 mm footer no longer fits under them.
    auto pages = layoutReport(desc, {numberedRows(55)});
    QCOMPARE(pages.size(), size_t(2));
    // All 55 lines stay on page 1; page 2 holds only the footer.
    QCOMPARE(rowTexts(pages[0]).size(), 55);
    QVERIFY(rowTexts(pages[1]).isEmpty());
    QCOMPARE(pagesWithText(pages, QStringLiteral("Legenda")), QList<int>{2});
    // With room left it stays on the page of the last line.
    pages = layoutReport(desc, {numberedRows(49)});
    QCOMPARE(pages.size(), size_t(1));
    // The footer keeps to the bottom margin rather than following the last line: 297 - 10 - 30 =
    // 257 mm.
    QCOMPARE(pages[0].findText(QStringLiteral("Legenda"))->rect.top(), 297.0 - 10 - 30);
}

void TestReportLayout::titleOnFirstPageColumnHeaderOnEvery()
{
    ReportDescription desc = listReport();
    // The title band is added after the footer, yet it prints in its own place in the flow, as the
    // positions below show.
    desc.addBand(band(BandKind::Title, 12, {label(QStringLiteral("Date de calcul principale: "), {0, 0, 80, 6})}));
    const auto pages = layoutReport(desc, {numberedRows(100)});
    QCOMPARE(pagesWithText(pages, QStringLiteral("Date de calcul principale: ")), QList<int>{1});
    QCOMPARE(pagesWithText(pages, QStringLiteral("Numele si Prenumele")), (QList<int>{1, 2, 3}));
    // The title prints below the page header and above the column header.
    QCOMPARE(pages[0].findText(QStringLiteral("Date de calcul principale: "))->rect.top(), 30.0);
    // The column header label sits 1 mm into its band, which follows the 12 mm title on page 1.
    QCOMPARE(pages[0].findText(QStringLiteral("Numele si Prenumele"))->rect.top(), 30.0 + 12 + 1);
    // On later pages there is no title, so the column header directly follows the page header.
    QCOMPARE(pages[1].findText(QStringLiteral("Numele si Prenumele"))->rect.top(), 30.0 + 1);
}

void TestReportLayout::emptyData_data()
{
    QTest::addColumn<bool>("printIfEmpty");
    QTest::addColumn<int>("pageCount");
    QTest::newRow("printed even when empty") << true << 1;
    // With printIfEmpty off, a report with no rows yields no pages at all.
    QTest::newRow("nothing when empty") << false << 0;
}

void TestReportLayout::emptyData()
{
    QFETCH(bool, printIfEmpty);
    QFETCH(int, pageCount);
    ReportDescription desc = listReport();
    desc.printIfEmpty = printIfEmpty;
    desc.addBand(band(BandKind::Summary, 8, {label(QStringLiteral("Total"), {0, 0, 30, 5})}));
    // Zero rows: the detail band never prints.
    const auto pages = layoutReport(desc, {numberedRows(0)});
    QCOMPARE(int(pages.size()), pageCount);
    if (pageCount == 0)
        return;
    // The empty page still carries the page header, column header, summary and footer texts, in
    // that order.
    QCOMPARE(pages[0].texts(), (QStringList{QStringLiteral("Lista completa a Clientilor"),
                                            QStringLiteral("Numele si Prenumele"), QStringLiteral("Total"),
                                            QStringLiteral("ZANTREL PLENORA - Proiectare Instalatii "),
                                            QStringLiteral("Pagina nr. 1")}));
}

void TestReportLayout::detailOnceWithoutRowSource()
{
    ReportDescription desc;
    // The expression reads the row number at layout time.
    desc.addBand(band(BandKind::Detail, 10,
                      {expression([](const ReportContext &c) { return QStringLiteral("rand %1").arg(c.rowNumber()); },
                                  {0, 0, 50, 5})}));
    // Without a row source the detail band prints once, numbered as row 1.
    const auto pages = layoutReport(desc, {});
    QCOMPARE(pages.size(), size_t(1));
    QCOMPARE(pages[0].texts(), QStringList{QStringLiteral("rand 1")});
}

void TestReportLayout::groupHeadersOnKeyChange()
{
    ReportDescription desc;
    // The outer group is keyed on the first letter of field 1, which is GRUP in numberedRows.
    Band outer = band(BandKind::GroupHeader, 6,
                      {expression([](const ReportContext &c) { return QStringLiteral("Etaj ") + c.value(1).left(1); },
                                  {0, 0, 50, 5})});
    // A group key given by a function, against the field-named key of the inner group below.
    outer.groupKey = [](const ReportContext &c) { return c.value(1).left(1); };
    desc.addBand(outer);
    Band inner = band(BandKind::GroupHeader, 6, {field(QStringLiteral("GRUP"), {5, 0, 50, 5})});
    inner.groupField = QStringLiteral("grup"); // field names match without regard to case
    desc.addBand(inner);
    desc.addBand(band(BandKind::Detail, 5, {field(QStringLiteral("NUME"), {10, 0, 60, 5}).named("nume")}));
    // Tracing GRUP P1, P1, P2, E1, E1, P2: the outer key runs P, P, P, E, E, P, so "Etaj P" prints
    // before R1 and again before R6, because groups start on any change between neighbouring rows
    // and are not merged. The inner header prints at R1, R3, R4 and R6, including R4 and R6 where
    // the outer group also changes.
    const auto pages = layoutReport(desc, {numberedRows(6, {"P1", "P1", "P2", "E1", "E1", "P2"})});
    QCOMPARE(pages.size(), size_t(1));
    QCOMPARE(pages[0].texts(), (QStringList{"Etaj P", "P1", "R1", "R2", "P2", "R3", "Etaj E", "E1", "R4", "R5",
                                            "Etaj P", "P2", "R6"}));
    // Headers take their room in the flow.
    QCOMPARE(pages[0].findText(QStringLiteral("R1"))->rect.top(), 10.0 + 6 + 6);
}

void TestReportLayout::groupHeaderGoesOverWithItsFirstRow()
{
    ReportDescription desc;
    Band header = band(BandKind::GroupHeader, 6, {field(QStringLiteral("GRUP"), {0, 0, 50, 5})});
    header.groupField = QStringLiteral("GRUP");
    desc.addBand(header);
    desc.addBand(band(BandKind::Detail, 5, {field(QStringLiteral("NUME"), {10, 0, 60, 5}).named("nume")}));
    // 6 + 53 * 5 = 271 mm; the second group's header would fit in the 6 mm left, its row not.
    QStringList groups(53, QStringLiteral("Camera 1"));
    groups << QStringLiteral("Camera 2") << QStringLiteral("Camera 2");
    const auto pages = layoutReport(desc, {numberedRows(55, groups)});
    QCOMPARE(pages.size(), size_t(2));
    QCOMPARE(pagesWithText(pages, QStringLiteral("Camera 2")), QList<int>{2});
    // Page 2 begins with the moved header, followed by its two rows.
    QCOMPARE(pages[1].texts(), (QStringList{"Camera 2", "R54", "R55"}));
}

void TestReportLayout::growingTextPushesFollowingRows()
{
    ReportDescription desc;
    Element notes = field(QStringLiteral("OBS"), {30, 0, 40, 5});
    notes.wordWrap = true;
    notes.name = QStringLiteral("obs");
    // The detail band is 6 mm tall, and its elements 5 mm, so 1 mm lies under them.
    desc.addBand(band(BandKind::Detail, 6, {field(QStringLiteral("NUME"), {0, 0, 25, 5}).named("nume"), notes}));
    auto rows = std::make_shared<ListRowSource>(
        QStringList{"NUME", "OBS"},
        std::vector<QStringList>{{"R1", "scurt"},
                                 {"R2", "Observatii despre incalzirea incaperilor de la etajul intai si de la "
                                        "mansarda, cu radiatoare din otel"},
                                 {"R3", ""}});
    const auto pages = layoutReport(desc, {rows});
    const Page &page = pages.at(0);
    const auto lines = page.itemsOf(QStringLiteral("obs"));
    QVERIFY(lines.size() > 3);
    // lines[0] is the one line of R1, the others those of R2.
    const double spacing = lines[2]->rect.top() - lines[1]->rect.top();
    const int rowTwoLines = int(lines.size()) - 1;
    // Each wrapped line must stay within the element's right edge at 10 + 30 + 40 = 80 mm, with a
    // tiny tolerance for floating-point sums.
    for (size_t i = 1; i < lines.size(); ++i)
        QVERIFY(lines[i]->rect.right() <= 10 + 30 + 40 + 1e-9);
    // The band grows by the height of its extra lines; the 1 mm under the element stays.
    QCOMPARE(page.findText(QStringLiteral("R2"))->rect.top(), 10.0 + 6);
    // If R2 wraps into 4 lines with spacing s, R3 starts at 16 + 4s + 1 mm.
    QCOMPARE(page.findText(QStringLiteral("R3"))->rect.top(), 10.0 + 6 + rowTwoLines * spacing + 1);
}

void TestReportLayout::growingTextMovesRowToNextPage()
{
    ReportDescription desc;
    Element notes = field(QStringLiteral("OBS"), {30, 0, 40, 5});
    notes.wordWrap = true;
    desc.addBand(band(BandKind::Detail, 5, {field(QStringLiteral("NUME"), {0, 0, 25, 5}).named("nume"), notes}));
    auto rows = std::make_shared<ListRowSource>();
    rows->setFields({"NUME", "OBS"});
    // 54 one-line rows use 270 of the 277 mm; a row of four lines no longer fits.
    for (int i = 1; i <= 54; ++i)
        rows->addRow({QStringLiteral("R%1").arg(i), QString()});
    // Newlines in the value break the text into four lines whatever the width.
    rows->addRow({"R55", "unu\ndoi\ntrei\npatru"});
    rows->addRow({"R56", QString()});
    const auto pages = layoutReport(desc, {rows});
    QCOMPARE(pages.size(), size_t(2));
    QCOMPARE(rowTexts(pages[0]).last(), QStringLiteral("R54"));
    QCOMPARE(rowTexts(pages[1]), (QStringList{"R55", "R56"}));
    // Line four sits three spacings below line one, with the spacing measured from the first two
    // lines.
    QCOMPARE(pages[1].findText(QStringLiteral("patru"))->rect.top(), pages[1].findText("unu")->rect.top() * 1 +
                                                                        3 * (pages[1].findText("doi")->rect.top() -
                                                                             pages[1].findText("unu")->rect.top()));
    // The next row starts no higher than the bottom of the grown row's last line.
    QVERIFY(pages[1].findText(QStringLiteral("R56"))->rect.top() >= pages[1].findText("patru")->rect.bottom() - 1e-9);
}

void TestReportLayout::growingFooterTakesItsRoom()
{
    ReportDescription desc;
    desc.addBand(band(BandKind::Detail, 5, {field(QStringLiteral("NUME"), {0, 0, 25, 5}).named("nume")}));
    // The legend's box starts 5 mm into the 20 mm footer and is 10 mm tall, leaving 5 mm under it.
    Element legend = label(QString(), {0, 5, 80, 10});
    legend.wordWrap = true;
    legend.name = QStringLiteral("legenda");
    Band &footer = desc.addBand(band(BandKind::PageFooter, 20, {label("  Legenda  ", {0, 0, 40, 5}), legend}));
    footer.pages = Pages::LastOnly;
    QStringList legendLines;
    for (int i = 0; i < 12; ++i)
        legendLines << QStringLiteral("%1  Radiator panou %1").arg(i);
    const QString text = legendLines.join(QLatin1Char('\n'));
    // The hook fills the legend at each page start, before the footer is laid out, so the footer's
    // height follows the text set here.
    desc.hooks.pageStart = [text](ReportContext &c) { c.setText(QStringLiteral("legenda"), text); };
    const auto pages = layoutReport(desc, {numberedRows(3)});
    QCOMPARE(pages.size(), size_t(1));
    const auto lines = pages[0].itemsOf(QStringLiteral("legenda"));
    QCOMPARE(int(lines.size()), 12);
    // The grown footer still ends at the bottom margin, with its first line 5 mm below its top.
    QVERIFY(qAbs(lines.back()->rect.bottom() + 5 - (297 - 10)) < 1e-9);
    QCOMPARE(pages[0].findText(QStringLiteral("  Legenda  "))->rect.top(), lines.front()->rect.top() - 5);
}

void TestReportLayout::pageStartHookSetsLabels()
{
    ReportDescription desc = listReport();
    // bands[0] is the page header, so the named label is set again on each page.
    desc.bands[0].add(label(QStringLiteral("Client"), {0, 12, 100, 5}).named("client"));
    QString formCaption = QStringLiteral("Zantrel Lumora - Plenora - Popescu Ion");
    QList<int> started, ended;
    // The lambdas capture by reference; the lists they fill are read after layoutReport returns.
    desc.hooks.pageStart = [&](ReportContext &c) {
        started << c.pageNumber();
        c.setText(QStringLiteral("client"), formCaption + (c.isFirstPage() ? QString() : QStringLiteral(" (cont.)")));
    };
    desc.hooks.pageEnd = [&](ReportContext &c) { ended << c.pageNumber(); };
    const auto pages = layoutReport(desc, {numberedRows(60)});
    // 60 rows make two pages, and each page gets one pageStart and one pageEnd call, in page
    // order.
    QCOMPARE(started, (QList<int>{1, 2}));
    QCOMPARE(ended, (QList<int>{1, 2}));
    QCOMPARE(pagesWithText(pages, formCaption), QList<int>{1});
    QCOMPARE(pagesWithText(pages, formCaption + " (cont.)"), QList<int>{2});
    // The label's design text is gone once a hook set it.
    QVERIFY(pagesWithText(pages, QStringLiteral("Client")).isEmpty());
}

void TestReportLayout::beforeDetailSkipsAndChangesRows()
{
    // Section data prints on the first line of each section only; skipped rows take no room.
    ReportDescription desc;
    desc.addBand(band(BandKind::Detail, 5,
                      {expression([](const ReportContext &c) { return QString::number(c.rowNumber()); }, {0, 0, 10, 5}),
                       label(QString(), {15, 0, 30, 5}).named("tronson"),
                       field(QStringLiteral("NUME"), {50, 0, 30, 5}).named("nume")}));
    QString lastPrinted;
    desc.hooks.beforeReport = [&](ReportContext &) { lastPrinted.clear(); };
    // Returning false skips the row. A skipped row returns before lastPrinted is updated, so R4's
    // T2 is compared with T1 from R2.
    desc.hooks.beforeDetail = [&](ReportContext &c) {
        if (c.value(QStringLiteral("NUME")) == QLatin1String("R3"))
            return false;
        const QString section = c.value(QStringLiteral("GRUP"));
        c.setText(QStringLiteral("tronson"), section == lastPrinted ? QString() : section);
        lastPrinted = section;
        return true;
    };
    const auto rows = numberedRows(5, {"T1", "T1", "T1", "T2", "T2"});
    // The same description and rows are laid out twice, and each run must give the same texts.
    for (int run = 0; run < 2; ++run) { // a second preview starts afresh
        const auto pages = layoutReport(desc, {rows});
        // Per printed row: the row number, the section (blank when it repeats) and the name. The
        // numbers 3 and 4 for R4 and R5 show that skipped rows are not counted.
        QCOMPARE(pages[0].texts(), (QStringList{"1", "T1", "R1", "2", "R2", "3", "T2", "R4", "4", "R5"}));
        // R4 is the third printed line: 10 + 2 * 5 = 20 mm.
        QCOMPARE(pages[0].findText(QStringLiteral("R4"))->rect.top(), 10.0 + 2 * 5);
    }
}

void TestReportLayout::visibilityByConditionAndByHook()
{
    ReportDescription desc;
    Element persons = label(QStringLiteral("Numarul de persoane pentru calculul a.c.m."), {0, 0, 90, 5});
    int personCount = 0;
    // The condition reads personCount by reference at each layout, so changing it between layouts
    // changes the output.
    persons.visibleIf = [&](const ReportContext &) { return personCount != 0; };
    Band &detail = desc.addBand(band(BandKind::Detail, 6,
                                     {persons, label(QStringLiteral("Calculul Pompelor"), {0, 6, 50, 5}).named("pompe")},
                                     QStringLiteral("detaliu")));
    // A 6 mm band would end where the second label at 6 mm begins.
    detail.height_mm = 12;
    desc.addBand(band(BandKind::Summary, 6, {label(QStringLiteral("Sumar"), {0, 0, 20, 5})}, QStringLiteral("sumar")));
    // Without a row source the detail prints once, and the persons label is left out while the
    // count is 0.
    QCOMPARE(layoutReport(desc, {})[0].texts(), (QStringList{"Calculul Pompelor", "Sumar"}));
    personCount = 4;
    QCOMPARE(layoutReport(desc, {})[0].texts(),
             (QStringList{"Numarul de persoane pentru calculul a.c.m.", "Calculul Pompelor", "Sumar"}));
    // Setting visibility and enabling bands by name from a hook hides the pump label and the
    // summary band for this run.
    desc.hooks.beforeReport = [](ReportContext &c) {
        c.setVisible(QStringLiteral("pompe"), false);
        c.setBandEnabled(QStringLiteral("sumar"), false);
    };
    QCOMPARE(layoutReport(desc, {})[0].texts(), QStringList{"Numarul de persoane pentru calculul a.c.m."});
    // bands[1] is the summary. The hook is cleared so that only printIf hides it.
    desc.bands[1].printIf = [](const ReportContext &) { return false; };
    desc.hooks.beforeReport = {};
    QCOMPARE(layoutReport(desc, {})[0].texts(),
             (QStringList{"Numarul de persoane pentru calculul a.c.m.", "Calculul Pompelor"}));
}

void TestReportLayout::alignmentAndAutoSize_data()
{
    // Align has no declared metatype, unlike Paper and Orientation, so it travels through the
    // table as an int.
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("autoSize");
    QTest::newRow("left, auto size") << int(Align::Left) << true;
    QTest::newRow("right, auto size") << int(Align::Right) << true;
    QTest::newRow("centre, auto size") << int(Align::Center) << true;
    QTest::newRow("left, fixed") << int(Align::Left) << false;
    QTest::newRow("right, fixed") << int(Align::Right) << false;
    QTest::newRow("centre, fixed") << int(Align::Center) << false;
}

void TestReportLayout::alignmentAndAutoSize()
{
    QFETCH(int, align);
    QFETCH(bool, autoSize);
    const QString text = QStringLiteral("Ţară şi ţinut");
    ReportDescription desc;
    // A 100 mm wide box starting 20 mm into the band, with a frame drawn on all sides.
    Element e = label(text, {20, 0, 100, 5}, font(12, true), Align(align));
    e.autoSize = autoSize;
    e.frame.sides = FrameAll;
    desc.addBand(band(BandKind::Detail, 5, {e}));
    const Page page = layoutReport(desc, {}).at(0);
    const Item *item = page.findText(text);
    QVERIFY(item);
    const double width = TextMeasure(font(12, true)).width_mm(text);
    // A text between 20 and 60 mm wide leaves room in the 100 mm box, so the three alignments give
    // different positions.
    QVERIFY(width > 20 && width < 60);
    const double left = 10 + 20;
    // With the box from 30 to 130 mm and a 40 mm text, the baseline starts at 30 mm (left), 90 mm
    // (right) or 60 mm (centre).
    const double expectedX = align == int(Align::Left)    ? left
                           : align == int(Align::Right)   ? left + 100 - width
                                                          : left + 50 - width / 2;
    QVERIFY(qAbs(item->baseline.x() - expectedX) < 1e-9);
    // The frame follows the text when the label sizes itself, the design box otherwise.
    const Item &frame = page.items.front();
    QCOMPARE(frame.kind, ItemKind::Rect);
    QVERIFY(qAbs(frame.rect.width() - (autoSize ? width : 100)) < 1e-9);
    // A text that fits is not clipped.
    QVERIFY(!item->clip);
}

void TestReportLayout::longFieldIsClipped()
{
    ReportDescription desc;
    Element e = field(QStringLiteral("NUME"), {0, 0, 8, 5});
    e.autoSize = false;
    desc.addBand(band(BandKind::Detail, 5, {e}));
    auto rows = std::make_shared<ListRowSource>(QStringList{"NUME"},
                                                std::vector<QStringList>{{"Popescu-Ionescu"}, {"Ion"}});
    // Two rows: a name too long for the 8 mm box and one that fits.
    const Page page = layoutReport(desc, {rows}).at(0);
    QVERIFY(page.findText(QStringLiteral("Popescu-Ionescu"))->clip);
    QVERIFY(!page.findText(QStringLiteral("Ion"))->clip);
    // The clipped text keeps the design box width.
    QCOMPARE(page.findText(QStringLiteral("Popescu-Ionescu"))->rect.width(), 8.0);
}

void TestReportLayout::columnTitlesStayInTheirColumns_data()
{
    // Each row gives the title's box height, auto-size and wrap flags and alignment, and the
    // number of lines and font size it should end up with.
    QTest::addColumn<double>("height");     // mm of the title's box
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("lines");         // lines the title takes
    QTest::addColumn<bool>("smaller");      // set in a smaller font
    QTest::newRow("one line shrinks") << 4.0 << true << false << int(Align::Left) << 1 << true;
    QTest::newRow("fixed box shrinks") << 4.0 << false << false << int(Align::Center) << 1 << true;
    QTest::newRow("right aligned shrinks") << 4.0 << true << false << int(Align::Right) << 1 << true;
    QTest::newRow("room for two lines wraps") << 9.0 << false << false << int(Align::Center) << 2 << false;
    QTest::newRow("wrapping title keeps words") << 4.0 << false << true << int(Align::Left) << 2 << false;
}

void TestReportLayout::columnTitlesStayInTheirColumns()
{
    QFETCH(double, height);
    QFETCH(bool, autoSize);
    QFETCH(bool, wordWrap);
    QFETCH(int, align);
    QFETCH(int, lines);
    QFETCH(bool, smaller);
    // "Lungimea (m)" is wider than its column of 18 mm at 9 pt bold, "Lungimea" alone narrower.
    const TextMeasure measure(font(9, true));
    QVERIFY(measure.width_mm(QStringLiteral("Lungimea (m)")) > 18);
    QVERIFY(measure.width_mm(QStringLiteral("Lungimea")) < 18);
    ReportDescription desc;
    Element title = label(QStringLiteral("Lungimea (m)"), {0, 0, 18, height}, font(9, true), Align(align));
    title.autoSize = autoSize;
    title.wordWrap = wordWrap;
    // The neighbouring title starts 1 mm past the 18 mm column, so the first title cannot spill
    // into it unnoticed.
    desc.addBand(band(BandKind::ColumnHeader, 10,
                      {title, label(QStringLiteral("Suprafata"), {19, 0, 20, 4}, font(9, true))}));
    desc.addBand(band(BandKind::Detail, 5));
    const Page page = layoutReport(desc, {}).at(0);
    // titleOverflows lists titles that pass their column; the list is shown when the check fails.
    QVERIFY2(titleOverflows(page).isEmpty(), qPrintable(titleOverflows(page).join(QLatin1Char('\n'))));
    std::vector<const Item *> items;
    // Only the texts of the title under test are kept; the neighbour is checked apart.
    for (const Item &item : page.items)
        if (item.kind == ItemKind::Text && item.text != QLatin1String("Suprafata"))
            items.push_back(&item);
    QCOMPARE(int(items.size()), lines);
    // "Smaller" means the font was reduced below its design 9 pt.
    QCOMPARE(items.front()->font.size_pt < 9, smaller);
    for (const Item *item : items) {
        QVERIFY(item->title);
        // The column a title keeps to is its design box moved by the 10 mm margins.
        QCOMPARE(item->column, QRectF(10, 10, 18, height));
        QVERIFY(!item->clip);
    }
    // Two lines break at the space: "Lungimea" and "(m)".
    if (lines == 2)
        QCOMPARE(items[0]->text + QLatin1Char(' ') + items[1]->text, QStringLiteral("Lungimea (m)"));
    // The neighbour fits its own column and is left as it is.
    QCOMPARE(page.findText(QStringLiteral("Suprafata"))->font, font(9, true));
}

void TestReportLayout::lonelyHeaderTextIsNoColumnTitle()
{
    // A heading alone on its line is no column title: it keeps its font and may pass its box.
    ReportDescription desc;
    desc.addBand(band(BandKind::PageHeader, 10,
                      {label(QStringLiteral("Zantrel Proiectare Pardoseli Revurov"), {60, 0, 60, 8}, font(14, true),
                             Align::Center)}));
    // With no title-sized neighbour on its line, the heading keeps its 14 pt font and is not
    // marked as a title.
    const Page page = layoutReport(desc, {}).at(0);
    const Item *item = page.findText(QStringLiteral("Zantrel Proiectare Pardoseli Revurov"));
    QVERIFY(item && !item->title);
    QCOMPARE(item->font, font(14, true));
    QVERIFY(titleOverflows(page).isEmpty());
}

void TestReportLayout::overlayTakesNoRoom()
{
    ReportDescription desc = listReport();
    desc.orientation = Orientation::Landscape;
    // A zero-height overlay band, laid out over the page rather than in the flow.
    desc.addBand(band(BandKind::Overlay, 0,
                      {label(QStringLiteral("Dimensionarea Retelei de Canalizare"), {0, 30, 120, 5}, font(10, true)),
                       label(QString(), {0, 40, 120, 5}).named("conducta")}));
    desc.hooks.pageStart = [](ReportContext &c) { c.setText(QStringLiteral("conducta"), QStringLiteral("Conducta C1")); };
    // In landscape the flow is 210 - 20 - 20 - 8 - 10 = 152 mm, 30 rows a page, so 60 rows make
    // two pages.
    const auto pages = layoutReport(desc, {numberedRows(60)});
    QCOMPARE(pages.size(), size_t(2));
    for (const Page &page : pages) {
        // Overlay elements are placed from the top margin: 10 + 30 and 10 + 40 mm.
        QCOMPARE(page.findText(QStringLiteral("Dimensionarea Retelei de Canalizare"))->rect.top(), 40.0);
        QCOMPARE(page.findText(QStringLiteral("Conducta C1"))->rect.top(), 50.0);
        // Rows start where they would without the overlay.
        QCOMPARE(page.findText(rowTexts(page).first())->rect.top(), kFirstRowTop_mm);
    }
}

void TestReportLayout::pictures()
{
    ReportDescription desc;
    Element fromField;
    fromField.kind = ElementKind::Picture;
    fromField.field = QStringLiteral("poza");
    fromField.rect = QRectF(0, 0, 100, 80);
    fromField.name = QStringLiteral("camp");
    fromField.frame.sides = FrameAll;
    Element natural = fromField;
    natural.name = QStringLiteral("natural");
    natural.stretch = false;
    natural.rect = QRectF(110, 0, 10, 80);
    Element byCode;
    byCode.kind = ElementKind::Picture;
    byCode.rect = QRectF(130, 0, 20, 20);
    byCode.name = QStringLiteral("cod");
    byCode.image = [](const ReportContext &) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return image;
    };
    desc.addBand(band(BandKind::Detail, 85, {fromField, natural, byCode}));
    auto rows = std::make_shared<ListRowSource>(QStringList{"poza"}, std::vector<QStringList>{{""}, {""}});
    // Only row 1 gets bytes; row 2's empty field yields no picture.
    rows->setBytes(0, 0, pictureBytes(96, 48, Qt::red, "PNG")); // 96 px at 96 per inch: one inch wide
    const auto pages = layoutReport(desc, {rows});
    const Page &page = pages.at(0);
    auto camp = page.itemsOf(QStringLiteral("camp"));
    // Row 2's empty field leaves only its frame.
    QCOMPARE(camp.size(), size_t(3)); // row 1: picture and frame; row 2: the frame only
    QCOMPARE(camp[0]->kind, ItemKind::Picture);
    // A stretched picture fills its box, moved by the 10 mm margins, and keeps its pixels.
    QCOMPARE(camp[0]->rect, QRectF(10, 10, 100, 80));
    QCOMPARE(camp[0]->image.size(), QSize(96, 48));
    QCOMPARE(camp[2]->kind, ItemKind::Rect);
    // At its own size a one-inch picture is cut to the 10 mm box.
    const Item *cut = page.itemsOf(QStringLiteral("natural")).front();
    QCOMPARE(cut->rect.width(), 10.0);
    // 96 by 48 px at 96 px per inch is 25.4 by 12.7 mm, so the height stays and the width is cut
    // to the 10 mm box.
    QVERIFY(qAbs(cut->rect.height() - 12.7) < 0.01);
    // 10 mm of 25.4 mm is 96 * 10 / 25.4 ≈ 37.8 px, kept as 38 columns.
    QCOMPARE(cut->image.size(), QSize(38, 48));
    // The image function runs for each of the two rows.
    QCOMPARE(page.itemsOf(QStringLiteral("cod")).size(), size_t(2));
}

void TestReportLayout::pictureFileFromThePictureFolder()
{
    QTemporaryDir dir;
    QImage pump(8, 6, QImage::Format_RGB32);
    pump.fill(Qt::gray);
    // The file name differs in case from the bare name the element asks for.
    QVERIFY(pump.save(dir.filePath(QStringLiteral("Pompa.bmp"))));
    ReportDescription desc;
    Element byName;
    byName.kind = ElementKind::Picture;
    byName.pictureFile = QStringLiteral("pompa.BMP"); // names match without regard to case
    byName.rect = QRectF(0, 0, 40, 30);
    byName.name = QStringLiteral("pompa");
    Element byPath = byName;
    byPath.pictureFile = dir.filePath(QStringLiteral("Pompa.bmp"));
    byPath.name = QStringLiteral("cale");
    desc.addBand(band(BandKind::Detail, 30, {byName, byPath}));
    // Without a picture folder a bare name finds nothing, whatever the current folder.
    QDir::setCurrent(dir.path());
    auto pages = layoutReport(desc, {});
    QVERIFY(pages[0].itemsOf(QStringLiteral("pompa")).empty());
    // A full path is found without a picture folder.
    QCOMPARE(pages[0].itemsOf(QStringLiteral("cale")).size(), size_t(1));
    desc.pictureFolder = dir.path();
    pages = layoutReport(desc, {});
    // With the picture folder set, the bare name matches despite the different case.
    QCOMPARE(pages[0].itemsOf(QStringLiteral("pompa")).front()->image.size(), QSize(8, 6));
}

void TestReportLayout::bareBitmapFromPictureField()
{
    const QByteArray bmp = pictureBytes(3, 2, Qt::green, "BMP");
    // A BMP file starts with a 14-byte file header; without it the bytes are a bare bitmap, which
    // imageFromBytes must still decode.
    const QImage decoded = imageFromBytes(bmp.mid(14)); // without the 14-byte file header
    QCOMPARE(decoded.size(), QSize(3, 2));
    QCOMPARE(decoded.pixelColor(2, 1), QColor(Qt::green));
    // Bytes that form no picture give a null image.
    QVERIFY(imageFromBytes(QByteArray("not a picture at all, surely not one")).isNull());
}

void TestReportLayout::childBandsFollowTheirParent()
{
    ReportDescription desc;
    Band header = band(BandKind::PageHeader, 10, {label(QStringLiteral("Proiect de Bilant Rerovi"), {0, 0, 80, 5})});
    header.pages = Pages::FirstOnly;
    // The child band takes the parent's FirstOnly setting, so "Beneficiar" prints on page 1 only.
    header.children.push_back(band(BandKind::PageHeader, 8, {label(QStringLiteral("Beneficiar"), {0, 0, 30, 5})}));
    desc.addBand(header);
    Band detail = band(BandKind::Detail, 5, {field(QStringLiteral("NUME"), {0, 0, 25, 5}).named("nume")});
    detail.children.push_back(band(BandKind::Detail, 4, {field(QStringLiteral("GRUP"), {5, 0, 25, 4})}));
    desc.addBand(detail);
    // Every row has GRUP "x", which the detail's child band prints under its row.
    const auto pages = layoutReport(desc, {numberedRows(40, QStringList(40, QStringLiteral("x")))});
    QCOMPARE(pagesWithText(pages, QStringLiteral("Beneficiar")), QList<int>{1});
    // The child follows its 10 mm parent: 10 + 10 = 20 mm.
    QCOMPARE(pages[0].findText(QStringLiteral("Beneficiar"))->rect.top(), 20.0);
    // Rows start below both header bands: 10 + 10 + 8 = 28 mm.
    QCOMPARE(pages[0].findText(QStringLiteral("R1"))->rect.top(), 28.0);
    // A row and its child take 5 + 4 = 9 mm, so R2 starts at 37 mm.
    QCOMPARE(pages[0].findText(QStringLiteral("R2"))->rect.top(), 37.0);
    // 9 mm a row with its child: 28 rows under the 18 mm header (the 29th would end at
    // 289 mm), then the second page from the top margin.
    QCOMPARE(rowTexts(pages[0]).size(), 28);
    // On page 2 neither header prints, so R29 starts at the top margin.
    QCOMPARE(pages[1].findText(QStringLiteral("R29"))->rect.top(), 10.0);
    // The second item on page 2 is R29's child text, printed right after its parent.
    QCOMPARE(pages[1].items[1].text, QStringLiteral("x"));
}

void TestReportLayout::bandTallerThanPageStillEnds()
{
    ReportDescription desc;
    // The 400 mm detail band is taller than the 277 mm flow.
    desc.addBand(band(BandKind::Detail, 400, {field(QStringLiteral("NUME"), {0, 0, 25, 5}).named("nume")}));
    const auto pages = layoutReport(desc, {numberedRows(3)});
    // Each row still gets a page of its own and the layout ends: 3 rows make 3 pages.
    QCOMPARE(pages.size(), size_t(3));
    for (const Page &page : pages)
        QCOMPARE(rowTexts(page).size(), 1);
}

void TestReportLayout::dataFolderRetargetsTheRows()
{
    ReportDescription desc = listReport();
    QString projectFolder = QStringLiteral("/date/Popescu Ion");
    // The lambda reads projectFolder by reference, so the change below reaches the second layout.
    desc.hooks.dataFolder = [&] { return projectFolder; };
    auto rows = std::make_shared<SpyRows>(QStringList{"NUME"}, std::vector<QStringList>{{"R1"}});
    layoutReport(desc, {rows});
    // One layout gives one retarget call, with the hook's folder.
    QCOMPARE(rows->folders, QStringList{projectFolder});
    projectFolder = QStringLiteral("/date/lipsa");
    try {
        // The refused retarget must come out as a ReportError carrying the row source's message;
        // QFAIL is reached only when nothing is thrown.
        layoutReport(desc, {rows});
        QFAIL("a missing table must stop the report");
    } catch (const ReportError &e) {
        QCOMPARE(e.message(), QStringLiteral("datecalcul.dbf: tabelul nu exista"));
    }
}

// The test class is declared in this .cpp, so its moc output is included here to provide the
// Q_OBJECT code.
QTEST_MAIN(TestReportLayout)
#include "test_report_layout.moc"
