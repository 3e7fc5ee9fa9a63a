/*
 * Draws the pages that layoutReport() produces onto a printer, a PDF writer or a print preview.
 * Items are in millimetres; paintPage converts them to the fixed kDotsPerMm grid and scales that
 * grid to each device's resolution. printReport, exportPdf and showPreview each lay the report
 * out, give the device the description's paper and orientation with zero margins, and then paint
 * the pages in order. A single handler shared by the whole process, when set, receives the pages
 * instead of the preview window.
 */
#include "platform/report/render.h"

#include "platform/report/fonts.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

namespace zp::report {

namespace {

PreviewHandler &previewHandler()
{
    // A function-local static, so setPreviewHandler() and showPreview() always read and write the
    // same handler.
    static PreviewHandler handler;
    return handler;
}

QPageLayout pageLayoutOf(const ReportDescription &desc)
{
    const QPageSize size(desc.paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
    const auto orientation =
        desc.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // Margins are zero because item positions are measured from the paper's top-left corner, and
    // the pages already carry the report's margins.
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Pages are drawn on the 1200-per-inch grid the layout measured text on.
QPointF dots(const QPointF &mm) { return mm * kDotsPerMm; }
QRectF dots(const QRectF &mm) { return QRectF(dots(mm.topLeft()), dots(mm.bottomRight())); }

QPen penOf(const QColor &color, double width_mm)
{
    QPen pen(color);
    // A negative width is clamped to 0, which Qt draws as a one-pixel cosmetic pen.
    pen.setWidthF(std::max(width_mm, 0.0) * kDotsPerMm);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void paintRect(QPainter &p, const Item &item)
{
    const QRectF r = dots(item.rect);
    // The shadow is filled first, offset right and down in the frame colour. The body is then
    // filled over it, in white when the fill is transparent, so only the offset strip of shadow
    // shows.
    if (item.shadow_mm > 0) {
        const double s = item.shadow_mm * kDotsPerMm;
        p.fillRect(r.translated(s, s), item.color);
    }
    if (item.fill.alpha() > 0 || item.shadow_mm > 0)
        p.fillRect(r, item.fill.alpha() > 0 ? item.fill : QColor(Qt::white));
    if (item.sides == NoFrame)
        return;
    p.setPen(penOf(item.color, item.penWidth_mm));
    p.setBrush(Qt::NoBrush);
    // A full frame is drawn as one rectangle so that its corners join with mitres. Partial frames
    // are drawn as separate lines.
    if (item.sides == FrameAll) {
        p.drawRect(r);
        return;
    }
    if (item.sides & FrameLeft)
        p.drawLine(r.topLeft(), r.bottomLeft());
    if (item.sides & FrameTop)
        p.drawLine(r.topLeft(), r.topRight());
    if (item.sides & FrameRight)
        p.drawLine(r.topRight(), r.bottomRight());
    if (item.sides & FrameBottom)
        p.drawLine(r.bottomLeft(), r.bottomRight());
}

} // namespace

void paintPage(QPainter &p, const Page &page, double dotsPerMmX, double dotsPerMmY)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Maps the grid onto the device. For example, a 300 dpi device has about 11.81 dots per mm, so
    // the scale is 11.81 / kDotsPerMm, which is 0.25 on a 1200-per-inch grid.
    p.scale(dotsPerMmX / kDotsPerMm, dotsPerMmY / kDotsPerMm);
    const FontSpec *current = nullptr;
    for (const Item &item : page.items) {
        switch (item.kind) {
        case ItemKind::Text: {
            // The font is only rebuilt when the spec differs from the previous text item's spec.
            // `current` points into page.items, which stays valid for the whole loop.
            if (!current || !(*current == item.font)) {
                p.setFont(dotFont(item.font));
                current = &item.font;
            }
            p.setPen(item.color);
            if (item.clip) {
                p.save();
                p.setClipRect(dots(item.rect));
                p.drawText(dots(item.baseline), item.text);
                p.restore();
            } else {
                p.drawText(dots(item.baseline), item.text);
            }
            break;
        }
        case ItemKind::Line:
            p.setPen(penOf(item.color, item.penWidth_mm));
            p.drawLine(QLineF(dots(item.line.p1()), dots(item.line.p2())));
            break;
        case ItemKind::Rect: paintRect(p, item); break;
        case ItemKind::Picture: p.drawImage(dots(item.rect), item.image); break;
        }
    }
    p.restore();
}

void setupPrinter(QPrinter &printer, const ReportDescription &desc)
{
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(desc));
    printer.setDocName(desc.title);
}

void printPages(QPrinter &printer, const std::vector<Page> &pages)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // Logical DPI becomes dots per mm: 600 dpi / 25.4 gives about 23.6.
    const double x = printer.logicalDpiX() / 25.4;
    const double y = printer.logicalDpiY() / 25.4;
    // The pages the print dialog chose, all by default.
    const QPageRanges ranges = printer.pageRanges();
    // Ranges are matched against Page::number, which is 1-based, not against the position in the
    // vector.
    const bool all = printer.printRange() != QPrinter::PageRange || ranges.isEmpty();
    bool first = true;
    for (const Page &page : pages) {
        if (!all && !ranges.contains(page.number))
            continue;
        // newPage() is called only between printed pages, so the first selected page uses the page
        // that begin() opened and no blank page comes first.
        if (!first)
            printer.newPage();
        first = false;
        paintPage(painter, page, x, y);
    }
    painter.end();
}

void printReport(QPrinter &printer, const ReportDescription &desc, const ReportData &data)
{
    const std::vector<Page> pages = layoutReport(desc, data);
    setupPrinter(printer, desc);
    printPages(printer, pages);
}

bool exportPdf(const QString &path, const ReportDescription &desc, const std::vector<Page> &pages, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        // The resolution equals the grid, so the scale in paintPage is 1.
        writer.setResolution(int(kDotsPerInch));
        writer.setPageLayout(pageLayoutOf(desc));
        writer.setTitle(desc.title);
        writer.setCreator(QStringLiteral("Zantrel Plenora"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error)
                *error = QStringLiteral("Nu pot scrie fisierul %1").arg(QFileInfo(path).fileName());
            // Discards the temporary file, leaving any existing file at the path untouched.
            file.cancelWriting();
            return false;
        }
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            paintPage(painter, pages[i], kDotsPerMm, kDotsPerMm);
        }
        painter.end();
    }
    // The writer's block has already ended, so the PDF is finished before commit() renames it over
    // the path.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool exportPdf(const QString &path, const ReportDescription &desc, const ReportData &data, QString *error)
{
    return exportPdf(path, desc, layoutReport(desc, data), error);
}

void setPreviewHandler(PreviewHandler handler) { previewHandler() = std::move(handler); }

void showPreview(QWidget *parent, const ReportDescription &desc, const ReportData &data)
{
    const std::vector<Page> pages = layoutReport(desc, data);
    // Checked before any printer or window is created, so a handler sees the pages and no dialog
    // opens.
    if (previewHandler()) {
        previewHandler()(desc, pages);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    setupPrinter(printer, desc);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(desc.title);
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    // The preview and a print started from it draw the same laid-out pages.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&pages](QPrinter *target) { printPages(*target, pages); });
    // exec() is modal, so `pages`, which the lambda captures by reference, outlives every
    // paintRequested, including one from a print started in the dialog.
    dialog.exec();
}

} // namespace zp::report
