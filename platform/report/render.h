#pragma once
// Drawing laid-out report pages: the one painter behind the preview, the
// printer and PDF export, so each shows exactly the pages of layoutReport().

#include "platform/report/report.h"

#include <QPainter>
#include <QString>

class QPrinter;
class QWidget;

namespace zp::report {

// Draws one page. The painter's origin must be the paper's top-left corner;
// dotsPerMmX/Y are the device's resolution in dots per millimetre.
void paintPage(QPainter &painter, const Page &page, double dotsPerMmX, double dotsPerMmY);

// Sets the printer's paper, orientation and document name from the
// description (no margins: the pages carry their own).
void setupPrinter(QPrinter &printer, const ReportDescription &desc);

// Prints the pages on a printer that setupPrinter() prepared.
void printPages(QPrinter &printer, const std::vector<Page> &pages);
// Lays the report out and prints it. Throws ReportError.
void printReport(QPrinter &printer, const ReportDescription &desc, const ReportData &data);

// Writes the pages as a PDF file: to a temporary file first, renamed over the
// path only when complete. Returns false with a message on failure.
bool exportPdf(const QString &path, const ReportDescription &desc, const std::vector<Page> &pages,
               QString *error = nullptr);
// Lays the report out and writes it. Throws ReportError from the layout.
bool exportPdf(const QString &path, const ReportDescription &desc, const ReportData &data, QString *error = nullptr);

// Lays the report out and shows its pages in a modal print preview from which
// they print; returns when the preview closes. Throws ReportError.
void showPreview(QWidget *parent, const ReportDescription &desc, const ReportData &data);

// Tests take the place of the preview window: while a handler is set,
// showPreview() hands it the laid-out pages instead of opening the window.
using PreviewHandler = std::function<void(const ReportDescription &, const std::vector<Page> &)>;
void setPreviewHandler(PreviewHandler handler);

class ScopedPreviewHandler {
public:
    explicit ScopedPreviewHandler(PreviewHandler handler) { setPreviewHandler(std::move(handler)); }
    ~ScopedPreviewHandler() { setPreviewHandler({}); }
    ScopedPreviewHandler(const ScopedPreviewHandler &) = delete;
    ScopedPreviewHandler &operator=(const ScopedPreviewHandler &) = delete;
};

} // namespace zp::report
