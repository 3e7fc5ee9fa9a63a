// The bill of materials of a generated project: 1,000 parts rows, a tree
// network of 2,000 segments (two fitting rows each) and 200 cold-water rows.
// Build, save and price; then the priced bill laid out and written as PDF.
#include "heating/bill.h"
#include "heating/networktables.h"
#include "heating/raportnecesar.h"
#include "platform/report/render.h"
#include "platform/table/tablefile.h"
#include "sanitary/coldwater.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zp::heating;
using zp::table::TableFile;

namespace {

// Builds the project once per process in a temporary folder that lives until exit and returns its
// path, so both benchmarks share one set of tables. Every row starts as a list of empty strings
// the size of its layout, and only the named fields are filled.
QString generatedProject()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (made)
        return dir.path();
    made = true;
    const QString f = dir.path();
    const auto parts = openOrCreateTable(f, kPartsTable);
    // There are 1,000 parts rows. The quantity cycles 1, 2, 3 and the price cycles 200,5 to 249,5,
    // written with a decimal comma. Each room name covers two consecutive rows, giving 500 rooms;
    // for example, rows 6 and 7 are both in Camera 4.
    for (int r = 0; r < 1000; ++r) {
        QStringList v(part::FieldCount);
        v[part::Echipament] = QStringLiteral("Radiator %1").arg(r + 1);
        v[part::LungimeaTevii] = QStringLiteral("0,6");
        v[part::NumarDeEchipamente] = QString::number(1 + r % 3);
        v[part::PretUnitar] = QStringLiteral("%1,5").arg(200 + r % 50);
        v[part::Camera] = QStringLiteral("Camera %1").arg(r / 2 + 1);
        parts->appendRow(v);
    }
    parts->save();
    const auto tree = openOrCreateTable(f, kTreeTable);
    // Each of the 2,000 segments appends two rows that share its name, one per fitting, so the
    // tree table holds 4,000 rows. Lengths cycle from 1,25 to 9,25.
    for (int s = 0; s < 2000; ++s) {
        for (const char *fitting : {"Cot 90", "Teu"}) {
            QStringList v(tree->fieldCount());
            v[seg::Nume] = QStringLiteral("T%1 Cupru").arg(s + 1);
            v[seg::TipTronson] = QStringLiteral("18x1");
            v[seg::TipFitting] = QString::fromLatin1(fitting);
            v[seg::Numarul] = QStringLiteral("2");
            v[seg::Lungime] = QStringLiteral("%1,25").arg(1 + s % 9);
            v[seg::PretFitting] = QStringLiteral("4,5");
            v[seg::PretTeava] = QStringLiteral("30");
            v[seg::Cod] = QStringLiteral("CU18");
            tree->appendRow(v);
        }
    }
    tree->save();
    const auto cold = zp::sanitary::openOrCreateColdSections(f);
    // There are 200 cold-water rows, four to each section name, giving sections S1 to S50.
    for (int r = 0; r < 200; ++r) {
        QStringList v(zp::sanitary::coldsec::FieldCount);
        v[zp::sanitary::coldsec::Tronson] = QStringLiteral("S%1").arg(r / 4 + 1);
        v[zp::sanitary::coldsec::Material] = QStringLiteral("Cupru");
        v[zp::sanitary::coldsec::Diametrul] = QStringLiteral("15x1");
        v[zp::sanitary::coldsec::Lungimea] = QStringLiteral("3");
        v[zp::sanitary::coldsec::Fiting] = QStringLiteral("Cot");
        v[zp::sanitary::coldsec::Numar] = QStringLiteral("1");
        v[zp::sanitary::coldsec::PretUnitar] = QStringLiteral("3,2");
        cold->appendRow(v);
    }
    cold->save();
    return f;
}

void BM_BillBuildAndPrice(benchmark::State &state)
{
    const QString f = generatedProject();
    QString total;
    for (auto _ : state) {
        // Each iteration rebuilds and saves the bill, then prices it from the table reopened from
        // disk, so the save and the reopen are part of the measured time.
        saveBill(f, buildBill(f, f));
        total = priceBill(*openBillTable(f));
        benchmark::DoNotOptimize(total);
    }
    // The line count comes from one more open of the bill saved by the last iteration.
    state.counters["lines"] = openBillTable(f)->rowCount();
}
BENCHMARK(BM_BillBuildAndPrice)->Unit(benchmark::kMillisecond);

void BM_BillPdf(benchmark::State &state)
{
    const QString f = generatedProject();
    // The bill is built, saved and priced once, before timing, so only the layout and the PDF
    // export are measured.
    saveBill(f, buildBill(f, f));
    const QString total = priceBill(*openBillTable(f));
    // The report's total comes back as the price captured here; it is not priced again for each
    // page layout.
    raportnecesar()->total = [total] { return total; };
    const QString pdf = QDir(f).filePath(QStringLiteral("necesar.pdf"));
    size_t pages = 0;
    for (auto _ : state) {
        // Each iteration reopens the bill table, lays out its pages and overwrites the same
        // necesar.pdf in the project folder.
        const auto laid = raportnecesar()->pages(openBillTable(f));
        pages = laid.size();
        zp::report::exportPdf(pdf, raportnecesar()->description(), laid);
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_BillPdf)->Unit(benchmark::kMillisecond);

} // namespace
