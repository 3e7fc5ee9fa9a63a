// Opening the localities picker and the material catalogue of the layer
// calculator on generated catalogues (warm), and the pickers as the designer
// uses them: choosing a family in the calculator and searching a locality by
// name, each with the repaint it causes. The same actions for the first time
// in a fresh process are libraries_once's figures.

#include "bench/thermal/catalogues.h"
#include "core/context.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/table/tablefile.h"
#include "thermal/materialpanel.h"
#include "thermal/mfclima.h"
#include "thermal/mfpereteexterior.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace zpbench;

namespace {

void openLocalities(benchmark::State &state)
{
    setUp(int(state.range(0)), 10);
    for (auto _ : state) {
        zp::FormRegistry::destroyAll();
        mfclima()->FormActivate();
        benchmark::DoNotOptimize(mfclima()->zebdbgrid1->count());
    }
}

void openCalculator(benchmark::State &state)
{
    setUp(10, int(state.range(0)));
    for (auto _ : state) {
        zp::FormRegistry::destroyAll();
        mfpereteexterior()->FormActivate();
        benchmark::DoNotOptimize(mfpereteexterior()->DBGrid2->count());
    }
}

// The layer calculator's family box: the catalogue rows of the chosen family
// shown in the grid, and the window painted again.
void chooseFamily(benchmark::State &state)
{
    setUp(10, int(state.range(0)));
    Tmfpereteexterior *c = shownPicker(mfpereteexterior());
    int i = 0;
    for (auto _ : state) {
        c->ComboBox3->setCurrentText(kFamilies[i++ % kFamilies.size()]);
        c->repaint();
        benchmark::DoNotOptimize(c->DBGrid2->count());
    }
    zp::FormRegistry::destroyAll();
}

// The localities picker's search ("Cautare dupa Numele Localitatii"): the
// name typed into the input box, the row found and shown, the window painted
// again. Alternates between a locality near the start and one near the end.
void searchLocality(benchmark::State &state)
{
    const int rows = int(state.range(0));
    setUp(rows, 10);
    Tmfclima *f = shownPicker(mfclima());
    const QString names[] = {QStringLiteral("Localitatea %1").arg(rows / 10),
                             QStringLiteral("Localitatea %1").arg(rows - 1)};
    int i = 0;
    for (auto _ : state) {
        zp::DialogScript script;
        script.text(names[i++ % 2]);
        f->SpeedButton2Click();
        f->repaint();
        benchmark::DoNotOptimize(f->Edit1->text());
    }
    zp::FormRegistry::destroyAll();
}

} // namespace

BENCHMARK(openLocalities)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(openCalculator)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(chooseFamily)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(searchLocality)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond);
