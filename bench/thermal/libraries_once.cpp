// The library pickers in a fresh process, each action for the first time and
// with the repaint it causes, over catalogues made first with "make":
//   libraries_once make LOCALITIES MATERIALS   writes the catalogues into the data root
//   libraries_once                             opens the layer calculator, chooses a
//                                              family, opens the localities picker and
//                                              searches a locality; prints each time
// Run it on a real display (QT_QPA_PLATFORM=xcb under Xvfb) or offscreen.
#include "bench/firstcall.h"
#include "bench/thermal/catalogues.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "thermal/mfclima.h"
#include "thermal/mfpereteexterior.h"

#include <QApplication>
#include <QComboBox>

using zp::bench::ms;
using zp::bench::report;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("make")) {
        zpbench::generateLocalities(app.arguments().value(2, QStringLiteral("500")).toInt());
        zpbench::generateMaterials(app.arguments().value(3, QStringLiteral("10000")).toInt());
        return 0;
    }
    zpbench::useBenchProject();
    const auto timed = [](const char *name, const auto &act) {
        QElapsedTimer t;
        t.start();
        act();
        report(name, ms(t), "ms");
    };
    Tmfpereteexterior *calculator = nullptr;
    timed("open_calculator_ms", [&] { calculator = zpbench::shownPicker(mfpereteexterior()); });
    timed("choose_family_ms", [&] {
        calculator->ComboBox3->setCurrentText(zpbench::kFamilies[1]);
        calculator->repaint();
    });
    Tmfclima *localities = nullptr;
    timed("open_localities_ms", [&] { localities = zpbench::shownPicker(mfclima()); });
    const int last = localities->zebdbgrid1->table()->rowCount() - 1;
    timed("search_locality_ms", [&] {
        zp::DialogScript script;
        script.text(QStringLiteral("Localitatea %1").arg(last));
        localities->SpeedButton2Click();
        localities->repaint();
    });
    report("resident_kb", double(zp::bench::residentKb()), "kB");
    return 0;
}
