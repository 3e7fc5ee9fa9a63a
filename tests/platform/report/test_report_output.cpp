// Drawing laid-out pages: PDF export read back with an independent text
// extractor, printing the pages a preview showed, and the painter itself.

#include "reportfixture.h"

#include "platform/report/render.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPageRanges>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

using namespace zp::report;
using namespace zp::report::testing;

// QTest columns and QFETCH can only hold types the meta-type system knows, so the paper and
// orientation enums used by pdfPaper_data are declared here.
Q_DECLARE_METATYPE(zp::report::Paper)
Q_DECLARE_METATYPE(zp::report::Orientation)

namespace {

// Runs a poppler tool on a file; null when the tool is not installed.
std::optional<QString> poppler(const QString &tool, const QStringList &args)
{
    // The tool is looked up on PATH; an empty path means it is absent, and callers then skip the
    // test instead of failing it.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, args);
    process.waitForFinished(30000);
    // Output is decoded as UTF-8, matching the -enc UTF-8 option that pdfPages passes to
    // pdftotext. The wait is capped at 30 seconds.
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page of a PDF (pdftotext ends every page with a form feed).
std::optional<QStringList> pdfPages(const QString &path)
{
    const auto text = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                                            QStringLiteral("-")});
    if (!text)
        return std::nullopt;
    // Splitting on form feeds leaves one piece after the last page's feed. For two pages, "a\fb\f"
    // gives "a", "b" and "", so the blank tail is dropped and the list size equals the page count.
    QStringList pages = text->split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

bool hasLine(const QString &pageText, const QString &line)
{
    // Matches whole lines only. Looking for "R1" fails on a page holding only "R10", and "Pagina
    // nr. 1" does not match "Pagina nr. 10".
    return pageText.split(QLatin1Char('\n')).contains(line);
}

ReportDescription detailedReport()
{
    ReportDescription desc = listReport();
    desc.orientation = Orientation::Landscape;
    // A page header with one label, limited to the first page;
    // printingFromPreviewGivesTheShownPages checks that it is printed on page one alone.
    Band header = band(BandKind::PageHeader, 10, {label(QStringLiteral("Proiectare Amanuntita"), {0, 0, 80, 6})});
    header.pages = Pages::FirstOnly;
    // Inserting at the front shifts the list report's own bands by one, so index 1 below names the
    // band that was at index 0.
    desc.bands.insert(desc.bands.begin(), header);
    // This label holds cedilla, breve and circumflex letters; the print test looks for it on the
    // second printed page.
    desc.bands[1].add(label(QStringLiteral("Ţeavă şi îmbinări în ţară"), {0, 12, 100, 5}));
    return desc;
}

} // namespace

// QTest runs these private slots one after another in declaration order. Each test that writes
// files uses its own temporary folder, which is removed when the slot returns.
class TestReportOutput : public QObject {
    Q_OBJECT

private slots:
    void pdfHoldsTheLaidOutPages();
    void pdfPaper_data();
    void pdfPaper();
    void printingFromPreviewGivesTheShownPages();
    void exportToMissingFolderFails();
    void exportReplacesAFileWhole();
    void pdfEmbedsTheDejaVuFonts();
    void printerPageRange();
    void painterDrawsItemsWhereLaidOut();
    void previewIsModalAndReturnsWhenClosed();
};

void TestReportOutput::pdfHoldsTheLaidOutPages()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.pdf"));
    QString error;
    // QVERIFY2 shows the exporter's error text when the export fails. The 100 numbered rows are
    // expected to fill exactly three pages.
    QVERIFY2(exportPdf(path, listReport(), ReportData{numberedRows(100)}, &error), qPrintable(error));
    const auto pages = pdfPages(path);
    if (!pages)
        QSKIP("pdftotext is not installed");
    QCOMPARE(pages->size(), 3);
    // The title and the page-number line must be on every page, with page numbers counting from 1.
    for (int p = 0; p < 3; ++p) {
        QVERIFY(hasLine(pages->at(p), QStringLiteral("Lista completa a Clientilor")));
        QVERIFY(hasLine(pages->at(p), QStringLiteral("Pagina nr. %1").arg(p + 1)));
    }
    QVERIFY(hasLine(pages->at(0), QStringLiteral("R1")));
    // kRowsPerPage fixes where the first break falls. With it at N, page one ends with RN and page
    // two starts with R(N+1); the last row, R100, lands on page three.
    QVERIFY(hasLine(pages->at(0), QStringLiteral("R%1").arg(kRowsPerPage)));
    QVERIFY(!hasLine(pages->at(0), QStringLiteral("R%1").arg(kRowsPerPage + 1)));
    QVERIFY(hasLine(pages->at(1), QStringLiteral("R%1").arg(kRowsPerPage + 1)));
    QVERIFY(hasLine(pages->at(2), QStringLiteral("R100")));
}

void TestReportOutput::pdfPaper_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<Orientation>("orientation");
    QTest::addColumn<QString>("size");
    // Sizes are in PDF points as pdfinfo prints them: A4 portrait is 595 x 842, landscape swaps
    // the two, and letter landscape is 792 x 612.
    QTest::newRow("A4 portrait") << Paper::A4 << Orientation::Portrait << QStringLiteral("595 x 842 pts (A4)");
    QTest::newRow("A4 landscape") << Paper::A4 << Orientation::Landscape << QStringLiteral("842 x 595 pts (A4)");
    QTest::newRow("Letter landscape") << Paper::Letter << Orientation::Landscape
                                      << QStringLiteral("792 x 612 pts (letter)");
}

void TestReportOutput::pdfPaper()
{
    QFETCH(Paper, paper);
    QFETCH(Orientation, orientation);
    QFETCH(QString, size);
    ReportDescription desc = listReport();
    desc.paper = paper;
    desc.orientation = orientation;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hartie.pdf"));
    QVERIFY(exportPdf(path, desc, ReportData{numberedRows(2)}));
    const auto info = poppler(QStringLiteral("pdfinfo"), {path});
    if (!info)
        QSKIP("pdfinfo is not installed");
    // The run of blanks after "Page size:" copies pdfinfo's aligned output; the whole pdfinfo text
    // is shown if the check fails.
    QVERIFY2(info->contains(QStringLiteral("Page size:       ") + size), qPrintable(*info));
    // Besides the page text, the document's Title entry must carry the report title.
    QVERIFY(info->contains(QStringLiteral("Title:           Lista completa a Clientilor")));
}

void TestReportOutput::printingFromPreviewGivesTheShownPages()
{
    const ReportDescription desc = detailedReport();
    const ReportData data{numberedRows(50)};
    std::vector<Page> shown;
    {
        // The handler takes the place of the dialog. showPreview hands it the description and the
        // laid-out pages, which are copied out so the same pages can be printed later without a
        // new layout.
        ScopedPreviewHandler handler([&](const ReportDescription &d, const std::vector<Page> &pages) {
            QCOMPARE(d.title, desc.title);
            shown = pages;
        });
        showPreview(nullptr, desc, data);
    }
    // The handler lives only inside the block above. Fifty rows in landscape, with the first-page
    // header, make two pages.
    QCOMPARE(shown.size(), size_t(2));

    QTemporaryDir dir;
    const QString printed = dir.filePath(QStringLiteral("tiparit.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // Sending the printer's output to a PDF file lets the printed pages be read back with
    // pdftotext, the same way as the export.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    setupPrinter(printer, desc);
    // The printer gets the description's settings first, then the pages captured from the preview
    // rather than a fresh layout.
    printPages(printer, shown);

    const QString exported = dir.filePath(QStringLiteral("export.pdf"));
    QVERIFY(exportPdf(exported, desc, data));
    const auto printedPages = pdfPages(printed);
    if (!printedPages)
        QSKIP("pdftotext is not installed");
    // The printed pages must match a fresh export page by page. The export's list is dereferenced
    // directly because pdftotext is known to be installed at this point.
    QCOMPARE(*printedPages, *pdfPages(exported));
    // The first-page-only header is printed as it was shown: on the first page alone.
    QVERIFY(hasLine(printedPages->at(0), QStringLiteral("Proiectare Amanuntita")));
    // contains is used rather than hasLine, so the header may not appear on page two even as part
    // of a longer line.
    QVERIFY(!printedPages->at(1).contains(QStringLiteral("Proiectare Amanuntita")));
    QVERIFY(hasLine(printedPages->at(1), QStringLiteral("Ţeavă şi îmbinări în ţară")));
}

void TestReportOutput::exportToMissingFolderFails()
{
    QTemporaryDir dir;
    // The subfolder "lipsa" is never created. The export must fail, say why, and leave no file
    // behind.
    const QString path = dir.filePath(QStringLiteral("lipsa/lista.pdf"));
    QString error;
    QVERIFY(!exportPdf(path, listReport(), ReportData{numberedRows(2)}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
}

void TestReportOutput::exportReplacesAFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The 200000 bytes of filler are far larger than a two-row PDF, so a writer that overwrote in
    // place without truncating would leave the file at least this large.
    old.write(QByteArray(200000, 'x'));
    old.close();
    QVERIFY(exportPdf(path, listReport(), ReportData{numberedRows(2)}));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(pdf.size() < 200000);
    // Only the final file remains, so any temporary file used while writing is gone.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lista.pdf")});
}

void TestReportOutput::pdfEmbedsTheDejaVuFonts()
{
    ReportDescription desc = listReport();
    // The label asks for Courier New. The expected list below has DejaVuSansMono and no Courier,
    // so the requested family is replaced in the PDF.
    desc.bands[1].add(label(QStringLiteral("Cod"), {70, 1, 20, 6}, FontSpec{QStringLiteral("Courier New"), 9}));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonturi.pdf"));
    QVERIFY(exportPdf(path, desc, ReportData{numberedRows(2)}));
    const auto fonts = poppler(QStringLiteral("pdffonts"), {path});
    if (!fonts)
        QSKIP("pdffonts is not installed");
    QStringList families;
    // pdffonts prints two heading lines (column names and a dashed rule) before one line per font,
    // hence mid(2); blank trailing lines are skipped.
    for (const QString &row : fonts->split(QLatin1Char('\n')).mid(2)) {
        if (row.trimmed().isEmpty())
            continue;
        const QString name = row.section(QLatin1Char(' '), 0, 0);
        // An embedded subset is named with a tag, a plus sign, then the family. Only the family is
        // kept, so the comparison does not depend on the tag.
        families << (name.contains(QLatin1Char('+')) ? name.section(QLatin1Char('+'), 1) : name); // no subset tag
        QVERIFY2(row.contains(QStringLiteral(" yes ")), qPrintable(row)); // embedded
    }
    families.sort();
    // Sorting first lets removeDuplicates leave each family once, in a fixed order, for the
    // comparison.
    families.removeDuplicates();
    QCOMPARE(families, (QStringList{"DejaVuSans", "DejaVuSans-Bold", "DejaVuSans-BoldOblique", "DejaVuSansMono"}));
}

void TestReportOutput::printerPageRange()
{
    // The pages come straight from layoutReport, with no preview, to check that printPages honours
    // the printer's own page range.
    const std::vector<Page> pages = layoutReport(listReport(), ReportData{numberedRows(100)});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pagina2.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setupPrinter(printer, listReport());
    printer.setPrintRange(QPrinter::PageRange);
    // The range "2" selects only the second laid-out page, so the PDF must hold one page whose
    // footer reads page 2.
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2")));
    printPages(printer, pages);
    const auto printed = pdfPages(path);
    if (!printed)
        QSKIP("pdftotext is not installed");
    QCOMPARE(printed->size(), 1);
    QVERIFY(hasLine(printed->at(0), QStringLiteral("Pagina nr. 2")));
}

void TestReportOutput::painterDrawsItemsWhereLaidOut()
{
    ReportDescription desc;
    // With zero margins, element coordinates in millimetres sit directly on the page. The checks
    // below read each position at twice its millimetre value.
    desc.margins = Margins::mm(0, 0, 0, 0);
    Element picture;
    picture.kind = ElementKind::Picture;
    picture.rect = QRectF(50, 50, 20, 20);
    // A picture element gets its image from this callback, which takes the report context; here it
    // returns a 2 x 2 image filled red.
    picture.image = [](const ReportContext &) {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    };
    Frame shadowed{FrameAll, 0.5, Qt::black, 3};
    // The line runs at 10 mm from x 10 to 110, the picture covers 50 to 70 mm, the framed box
    // spans x 10 to 40 and y 80 to 90, and the label fills x 10 to 60, y 20 to 30.
    desc.addBand(band(BandKind::Detail, 100,
                      {line({10, 10, 100, 0}, 1), picture, frameRect({10, 80, 30, 10}, shadowed),
                       label(QStringLiteral("MMMM"), {10, 20, 50, 10}, font(20, true))}));
    const auto pages = layoutReport(desc, {});
    // 420 x 594 pixels at 2 dots per mm is 210 x 297 mm.
    QImage image(420, 594, QImage::Format_RGB32); // 2 dots per mm
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, pages.at(0), 2, 2);
    painter.end();
    QCOMPARE(image.pixelColor(100, 20), QColor(Qt::black)); // on the line at 10 mm
    // Pixel row 30 is 15 mm down, below the line and above the label at 20 mm, so nothing may be
    // drawn there.
    QCOMPARE(image.pixelColor(100, 30), QColor(Qt::white));
    QCOMPARE(image.pixelColor(120, 120), QColor(Qt::red));  // inside the picture
    QCOMPARE(image.pixelColor(70, 170), QColor(Qt::white)); // inside the framed box
    // (84, 184) is at 42 mm, 92 mm: 2 mm past the box's right edge at 40 and its bottom edge at
    // 90.
    QCOMPARE(image.pixelColor(84, 184), QColor(Qt::black)); // its shadow, below right
    // Rows 40 to 59 and columns 20 to 59 cover 20 to 30 mm down and 10 to 30 mm across, inside the
    // label's box. More than 50 of these 800 pixels must be darker than mid-grey.
    int dark = 0;
    for (int y = 40; y < 60; ++y)
        for (int x = 20; x < 60; ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    QVERIFY(dark > 50); // the label's glyphs
}

void TestReportOutput::previewIsModalAndReturnsWhenClosed()
{
    bool closed = false;
    // A zero timeout fires only once an event loop runs, which here is the modal loop inside
    // showPreview, so the callback finds the open preview dialog.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Lista completa a Clientilor"));
        closed = true;
        // Rejecting the dialog ends its modal loop and lets showPreview return.
        dialog->reject();
    });
    showPreview(nullptr, listReport(), ReportData{numberedRows(3)});
    // closed is true only if the dialog was found and closed while showPreview was still blocking.
    QVERIFY(closed);
}

QTEST_MAIN(TestReportOutput)
#include "test_report_output.moc"
