// Lays out and exports a list report of 1,000 detail rows (26 A4 pages of a
// ten-column bill of materials).
// Run: QT_QPA_PLATFORM=offscreen build/bin/bench_report

#include "platform/report/fonts.h"
#include "platform/report/render.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zp::report;

namespace {

// The same names label the header cells and name the fields the detail cells read; their positions
// are the column indices used when measuring.
const QStringList kFields = {"Cod", "Echipament", "Tip", "Putere", "Lungime", "Numar", "Pret unitar", "Pret final",
                             "Diametrul", "Debit"};

ReportData billOfMaterials(int rows)
{
    // Read into memory beforehand, as a table is.
    auto source = std::make_shared<ListRowSource>();
    source->setFields(kFields);
    for (int row = 0; row < rows; ++row) {
        QStringList values{QStringLiteral("C%1").arg(10000 + row),
                           QStringLiteral("Radiator din otel cu panouri %1").arg(row % 7),
                           QStringLiteral("Tip %1").arg(row % 22)};
        for (int field = 3; field < kFields.size(); ++field)
            values << QString::number((row * 37 + field * 11) % 9973 / 10.0, 'f', 1).replace('.', ',');
        source->addRow(values);
    }
    return ReportData{source, QDate(2026, 12, 12)};
}

ReportDescription billReport()
{
    ReportDescription desc;
    desc.title = QStringLiteral("Raport pret");
    desc.addBand(band(BandKind::PageHeader, 20,
                      {label(QStringLiteral("Tabel cu necesar de materiale"), {0, 4, 190, 8}, font(14, true), Align::Center)}));
    Band heads = band(BandKind::ColumnHeader, 10);
    Band detail = band(BandKind::Detail, 6);
    // The column widths add up to the 190 mm used by the page title and the row line.
    const double widths[] = {15, 45, 15, 15, 15, 12, 20, 20, 18, 15}; // mm, 190 in all
    double x = 0;
    // x accumulates the widths so each header and its value share a left edge; the third column
    // starts at 15 + 45 = 60 mm.
    for (int i = 0; i < kFields.size(); ++i) {
        Element head = label(kFields[i], {x, 1, widths[i], 8}, font(7, true), Align::Center);
        head.autoSize = false;
        head.frame.sides = FrameAll;
        heads.add(head);
        // The three text columns align left and the seven number columns align right.
        Element value = field(kFields[i], {x, 0.5, widths[i], 5}, font(8), i < 3 ? Align::Left : Align::Right);
        value.autoSize = false;
        detail.add(value);
        x += widths[i];
    }
    // The line sits at the band's own height of 6, under each row.
    detail.add(line({0, 6, 190, 0}, 0.1));
    desc.addBand(heads);
    desc.addBand(detail);
    desc.addBand(band(BandKind::PageFooter, 10,
                      {label(QStringLiteral("Valoarea Totala a materialelor  fara TVA"), {0, 2, 100, 5}),
                       pageNumber(QStringLiteral("Pagina nr. "), {150, 2, 40, 5}, {}, Align::Right)}));
    return desc;
}

void BM_Layout1000Rows(benchmark::State &state)
{
    const ReportDescription desc = billReport();
    const ReportData data = billOfMaterials(1000);
    size_t pages = 0;
    for (auto _ : state)
        pages = layoutReport(desc, data).size();
    // Reports the page count of the last layout.
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_Layout1000Rows)->Unit(benchmark::kMillisecond);

void BM_ExportPdf1000Rows(benchmark::State &state)
{
    const ReportDescription desc = billReport();
    const ReportData data = billOfMaterials(1000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("raport.pdf"));
    for (auto _ : state) // layout and PDF writing together, as "export" does
        if (!exportPdf(path, desc, data))
            state.SkipWithError("export failed");
    // Records the size of the last PDF written.
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_ExportPdf1000Rows)->Unit(benchmark::kMillisecond);

// The exact text measurement alone: one advance per field of the 1,000 rows,
// every text measured afresh (as the first layout of a report does).
void BM_Measure10000Texts(benchmark::State &state)
{
    const ReportData data = billOfMaterials(1000);
    for (auto _ : state) {
        // Built inside the loop, so each iteration also pays for the measure's construction: 1,000
        // rows by 10 fields, 10,000 widths in all.
        const TextMeasure measure(font(8));
        double total = 0;
        for (int row = 0; row < 1000; ++row)
            for (int field = 0; field < kFields.size(); ++field)
                total += measure.width_mm(data.rows->value(row, field));
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_Measure10000Texts)->Unit(benchmark::kMillisecond);

} // namespace
