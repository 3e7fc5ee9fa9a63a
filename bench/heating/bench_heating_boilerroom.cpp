// The boiler choice over a generated 10,000-row boiler catalogue (open, then a
// brand filter with the positioning on the first sufficient unit), and the
// drawing of a pump series' diagram from its head-flow points.
#include "core/context.h"
#include "core/coretables.h"
#include "platform/desktop/folders.h"
#include "heating/boilerroom.h"
#include "heating/equipment.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/numberbox.h"
#include "platform/table/layouts.h"
#include "platform/table/tablefile.h"
#include "thermal/totalstables.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zp::heating;
using zp::table::TableFile;

namespace {

// Runs its setup once per process. The boiler catalogue goes into the catalogue folder, not the
// temporary project. The project receives a results row, and the program tables are ensured. Every
// call returns the temporary project's path.
QString catalogueWith10000Boilers()
{
    static QTemporaryDir project;
    static bool made = false;
    if (!made) {
        made = true;
        const QString cat = zp::desktop::catalogFolder();
        QDir().mkpath(cat);
        // A catalogue left from an earlier run is deleted so that create starts a fresh file with
        // the current layout.
        if (TableFile::exists(cat, QString::fromLatin1(kBoilerCatalogue)))
            QFile::remove(TableFile::resolvedPath(cat, QString::fromLatin1(kBoilerCatalogue)));
        const auto t = TableFile::create(cat, QString::fromLatin1(kBoilerCatalogue),
                                         zp::table::layoutOf(QString::fromLatin1(kBoilerCatalogue)).fields);
        // Brands change every 500 rows, giving Marca 0 to Marca 19. Construction alternates
        // between floor and wall units, and power cycles from 18 to 517. For example, row 1234 is
        // Marca 2, Mural, with power 252.
        for (int r = 0; r < 10000; ++r) {
            QStringList v(boiler::FieldCount);
            v[boiler::Marca] = QStringLiteral("Marca %1").arg(r / 500);
            v[boiler::Tip] = QStringLiteral("T%1").arg(r);
            v[boiler::Constructie] = r % 2 ? QStringLiteral("Mural") : QStringLiteral("Pardoseala");
            v[boiler::Putere] = QString::number(18 + r % 500);
            v[boiler::Pret] = QStringLiteral("5000");
            t->appendRow(v);
        }
        t->save();
        // The results row has 12 fields, and only the sixth and seventh are filled.
        QStringList result(12);
        result[5] = QStringLiteral("80");
        result[6] = QStringLiteral("20");
        zp::thermal::writeResultRow(project.path(), result);
        zp::core::ensureProgramTables(zp::desktop::programFolder(zp::desktop::Program::Plenora));
        setDataSheetFolder(QStringLiteral("D:\\"));
    }
    return project.path();
}

void BM_BoilerCatalogueOpen10000(benchmark::State &state)
{
    // The shared context must point at the project before the form is fetched. The same form
    // instance then serves every iteration.
    zp::core::ctx().projectFolder = catalogueWith10000Boilers();
    auto *f = zp::formInstance<Tmfalegerecazane>();
    for (auto _ : state) {
        // Each iteration measures one activation of the form over the 10,000-row catalogue.
        f->FormActivate();
        benchmark::DoNotOptimize(f->DBGrid1->count());
    }
}
BENCHMARK(BM_BoilerCatalogueOpen10000)->Unit(benchmark::kMillisecond);

void BM_BoilerBrandFilter10000(benchmark::State &state)
{
    zp::core::ctx().projectFolder = catalogueWith10000Boilers();
    auto *f = zp::formInstance<Tmfalegerecazane>();
    f->FormActivate();
    // The required value is entered once, before timing, and stays the same for every brand
    // filter.
    f->Edit1->setText(QStringLiteral("300"));
    int k = 0;
    for (auto _ : state) {
        // The index steps through every entry of the combo box in turn, wrapping with the modulo,
        // and the click handler is then run directly.
        f->ComboBox1->setCurrentIndex(k++ % f->ComboBox1->count());
        f->ComboBox1Click();
        benchmark::DoNotOptimize(f->DBGrid1->position());
    }
}
BENCHMARK(BM_BoilerBrandFilter10000)->Unit(benchmark::kMillisecond);

void BM_PumpDiagram(benchmark::State &state)
{
    // The table is static, so a repeated run of this benchmark skips construction and measures
    // through the early branch.
    static QTemporaryDir dir;
    static zp::table::TablePtr t;
    if (t) {
        for (auto _ : state)
            benchmark::DoNotOptimize(pumpDiagram(*t, {0, 1, 2, 3}).bits());
        return;
    }
    t = TableFile::create(dir.path(), QStringLiteral("p.db"),
                          zp::table::layoutOf(QString::fromLatin1(kPumpCatalogue)).fields);
    // Four pumps are generated, 25-40 to 25-100. Each curve point stores a flow at Q1 + 2p and the
    // value after it at Q1 + 2p + 1. For r = 1 and p = 2, the flow is 0.75·2·2 = 3 and the value
    // is (4+2)·(1 − 4/16) = 4,5.
    for (int r = 0; r < 4; ++r) {
        QStringList v(pump::FieldCount);
        v[pump::Tip] = QStringLiteral("25-%1").arg(40 + 20 * r);
        for (int p = 0; p < pump::kCurvePoints; ++p) {
            const double q = 0.75 * p * (r + 1);
            // The dot from QString::number is replaced with a comma, matching the decimal comma
            // used by the other generated rows.
            v[pump::Q1 + 2 * p] = QString::number(q).replace(QLatin1Char('.'), QLatin1Char(','));
            v[pump::Q1 + 2 * p + 1] = QString::number((4 + 2 * r) * (1 - p * p / 16.0)).replace(QLatin1Char('.'), QLatin1Char(','));
        }
        t->appendRow(v);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(pumpDiagram(*t, {0, 1, 2, 3}).bits());
}
BENCHMARK(BM_PumpDiagram)->Unit(benchmark::kMillisecond);

} // namespace
