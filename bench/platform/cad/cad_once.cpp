// One CAD operation in a fresh process, for whole-process and first-call
// figures of the realistic drawing:
//   cad_once make FILE.dxf [COUNT]   writes the realistic plan (100,000 objects)
//   cad_once import FILE.dxf         reads it once
//   cad_once export FILE.dxf OUT.dxf reads it, then writes it once (timed)
//   cad_once redraw FILE.dxf         reads it, then one full redraw at 1280 × 1024
//   cad_once floor FILE.dxf          reads it, then paints it once straight with QPainter
//   cad_once zoom FILE.dxf           reads it, redraws it whole, then times the first
//                                    redraw of a view zoomed on a tenth of it
//   cad_once show FILE.dxf           reads it, then shows it in a 1280 × 1024 plan view
//                                    until the view's first paint (what the designer waits for)
//   cad_once showfloor FILE.dxf      the same with a widget that paints it straight with QPainter
#include "bench/firstcall.h"
#include "bench/paintwait.h"
#include "platform/cad/drawing.h"
#include "platform/cad/dxf.h"
#include "platform/cad/render.h"
#include "platform/cad/vectorfont.h"
#include "platform/cad/viewport.h"
#include "tests/platform/cad/realisticdrawing.h"
#include "bench/platform/cad/plainpainter.h"

#include <QApplication>
#include <QPaintEvent>

using namespace zp::cad;
using zp::bench::ms;
using zp::bench::report;

namespace {

const QRectF PlanWindow(0, 0, 1000, 1000);
const QSize ViewPixels(1280, 1024);

// A widget that paints the drawing straight with QPainter on white: the
// floor of the plan view's first paint.
class PlainView : public QWidget {
public:
    explicit PlainView(const Drawing& d) : d_(d) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        bench::paintPlain(p, d_, ViewMapping(PlanWindow, size()));
    }

private:
    const Drawing& d_;
};

// Shows the widget at the view's size and waits for its first paint.
void showUntilPainted(QWidget& w)
{
    w.resize(ViewPixels);
    w.show();
    zpbench::waitForPaint(&w);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "cad_once make|import|export|redraw|floor|zoom|show|showfloor FILE.dxf [OUT.dxf|COUNT]\n");
        return 2;
    }
    registerFont(0, systemHersheyFontPath());
    const QString op = args[1], file = args[2];
    QElapsedTimer t;
    if (op == QLatin1String("make")) {
        Drawing d;
        testing::fillRealisticPlan(d, args.size() > 3 ? args[3].toInt() : 100000);
        exportDxf(d, file);
        return 0;
    }
    Drawing d;
    t.start();
    importDxf(d, file);
    report("import_ms", ms(t), "ms");
    report("objects", d.objectCount(), "");
    if (op == QLatin1String("export") && args.size() > 3) {
        t.start();
        exportDxf(d, args[3]);
        report("export_ms", ms(t), "ms");
    } else if (op == QLatin1String("redraw")) {
        t.start();
        const QImage img = renderToImage(d, ViewMapping(PlanWindow, ViewPixels), Qt::white);
        report("first_redraw_ms", ms(t), "ms");
    } else if (op == QLatin1String("floor")) {
        t.start();
        QImage img(ViewPixels, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        bench::paintPlain(p, d, ViewMapping(PlanWindow, img.size()));
        p.end();
        report("first_floor_ms", ms(t), "ms");
    } else if (op == QLatin1String("zoom")) {
        (void)renderToImage(d, ViewMapping(PlanWindow, ViewPixels), Qt::white);
        t.start();
        const QImage img = renderToImage(d, ViewMapping(QRectF(400, 400, 100, 100), ViewPixels), Qt::white);
        report("first_zoom_ms", ms(t), "ms");
    } else if (op == QLatin1String("show")) {
        t.start();
        Viewport view;
        view.setDrawing(&d);
        view.setAspectRatio(1.0);
        view.setVisibleWindow(PlanWindow);
        showUntilPainted(view);
        report("first_show_ms", ms(t), "ms");
    } else if (op == QLatin1String("showfloor")) {
        t.start();
        PlainView view(d);
        showUntilPainted(view);
        report("first_showfloor_ms", ms(t), "ms");
    }
    return 0;
}
