// Sewage sizing of a project with 5,000 placed fixtures on 250 pipes and 25
// stacks: "Dimensioneaza " on the form (both sums, the capacity check, the
// boxes) and the layout of the design report over all 5,000 rows.
#include "core/context.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/numberbox.h"
#include "platform/table/tablefile.h"
#include "sanitary/mfcanalizaremenajera.h"
#include "sanitary/raportcanalizare.h"
#include "sanitary/sewage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zp::sanitary;
using zp::table::TableFile;

namespace {

// i % 250 and i % 25 spread the fixtures evenly: 20 rows on each pipe C0 to C249, and 200 rows on
// each stack K0 to K24.
constexpr int kFixtures = 5000;

// The table and the form are made once and kept in statics, so both benchmarks time the same
// prepared form, and none of the setup is measured.
Tmfcanalizaremenajera *preparedForm()
{
    static QTemporaryDir dir;
    static Tmfcanalizaremenajera *form = nullptr;
    if (!form) {
        const auto t = TableFile::openOrCreate(dir.path(), QString::fromLatin1(kSewageTable));
        {
            zp::table::Batch batch(t);
            for (int i = 0; i < kFixtures; ++i)
                t->appendRow(fixtureValues(kDrainFixtures[i % kDrainFixtures.size()])
                             << QStringLiteral("C%1").arg(i % 250) << QStringLiteral("K%1").arg(i % 25));
            t->save();
            batch.commit();
        }
        // Both context folders point at the temporary folder before the form is created and
        // activated, so the form works on the table just written.
        zp::core::ctx().projectFolder = dir.path();
        zp::core::ctx().clientFolder = dir.path();
        form = mfcanalizaremenajera();
        form->FormActivate();
        // C7 and K7 both occur in the generated rows: C7 on 20 rows (7, 257, 507, …) and K7 on 200
        // rows (7, 32, 57, …).
        form->Edit5->setText(QStringLiteral("C7"));
        form->Edit6->setText(QStringLiteral("K7"));
    }
    return form;
}

void BM_Dimensioneaza(benchmark::State &state)
{
    Tmfcanalizaremenajera *f = preparedForm();
    // The script lives across the whole loop, so every click inside it runs under it.
    zp::DialogScript quiet;
    for (auto _ : state) {
        // Clearing Edit1 before each click makes every iteration start from the same box content.
        f->Edit1->clear();
        f->BitBtn1->click();
        // The result text is read back and passed to DoNotOptimize, so the click's work is kept.
        benchmark::DoNotOptimize(f->Edit3->text());
    }
}
BENCHMARK(BM_Dimensioneaza)->Unit(benchmark::kMillisecond);

void BM_ReportLayout(benchmark::State &state)
{
    Tmfcanalizaremenajera *f = preparedForm();
    for (auto _ : state) {
        // The layout reads the form's table and calls the lambda for the form's report values. The
        // lambda captures the form pointer, which stays valid because the form is static.
        const auto pages = raportcanalizare()->pages(f->table(), [f] { return f->reportValues(); });
        benchmark::DoNotOptimize(pages.size());
    }
}
BENCHMARK(BM_ReportLayout)->Unit(benchmark::kMillisecond);

} // namespace
