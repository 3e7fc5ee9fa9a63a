// The cold-water network of 2,000 fitting rows (400 sections of five rows): the
// network summary the pump, tank and hydrophore forms read, and the layout of
// the section report over every row.
#include "platform/report/report.h"
#include "platform/report/tablesource.h"
#include "platform/table/tablefile.h"
#include "sanitary/coldwater.h"
#include "sanitary/coldwaterreports.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zp::sanitary;
using zp::table::TableFile;

namespace {

// The section names come from i / 5, so each section holds five rows. Rows 0 to 4 are "T0", and
// row 1999 is "T399", which gives 400 sections.
constexpr int kRows = 2000;

// Both benchmarks share the table through these statics, and only the first call fills it. The
// setup is therefore never timed, and both timings read the same 2,000 rows. The temporary folder
// is static too, so its files stay on disk as long as the table is in use.
zp::table::TablePtr network()
{
    static QTemporaryDir dir;
    static zp::table::TablePtr t;
    if (!t) {
        t = openOrCreateColdSections(dir.path());
        // The appends and the save run inside one batch, which is committed only after the save.
        zp::table::Batch batch(t);
        // The ninth column cycles through 3 to 19 (3 + i % 17), and the tenth through "0,10" to
        // "0,89". Across sections, the rows therefore differ only in these values.
        for (int i = 0; i < kRows; ++i)
            t->appendRow({QStringLiteral("T%1").arg(i / 5), QStringLiteral("Otel"), QStringLiteral("1"),
                          QStringLiteral("6"), QStringLiteral("Cot 90 C1"), QStringLiteral("3"),
                          QStringLiteral("228,00"), QStringLiteral("4,50"), QString::number(3 + i % 17),
                          QStringLiteral("0,%1").arg(10 + i % 80), QStringLiteral("4,20"), QStringLiteral("C1")});
        t->save();
        batch.commit();
    }
    return t;
}

void BM_NetworkSummary(benchmark::State &state)
{
    const auto t = network();
    for (auto _ : state)
        benchmark::DoNotOptimize(coldWaterSummary(*t).pumpHead_m);
}
BENCHMARK(BM_NetworkSummary)->Unit(benchmark::kMillisecond);

void BM_SectionReport(benchmark::State &state)
{
    const auto t = network();
    // The report description is built once, outside the loop, so each iteration times only a fresh
    // row source and the layout.
    const auto desc = Trapoprtaparecetronson();
    for (auto _ : state) {
        zp::report::ReportData data;
        // A new row source over the same table is made for each layout, so no iteration reuses the
        // state of the one before.
        data.rows = std::make_shared<zp::report::TableRowSource>(t);
        benchmark::DoNotOptimize(zp::report::layoutReport(desc, data).size());
    }
}
BENCHMARK(BM_SectionReport)->Unit(benchmark::kMillisecond);

} // namespace
