#pragma once
// Start-up benchmarks stop their clock at a window's first paint.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

namespace zpbench {

// Waits (at most 5 s) until the widget has been painted once.
inline void waitForPaint(QWidget *w) {
    struct PaintWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject *, QEvent *e) override {
            if (e->type() == QEvent::Paint)
                painted = true;
            return false;
        }
    } watch;
    w->installEventFilter(&watch);
    QElapsedTimer t;
    t.start();
    while (!watch.painted && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    w->removeEventFilter(&watch);
}

} // namespace zpbench
