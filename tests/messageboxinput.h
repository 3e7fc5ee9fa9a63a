#pragma once
// A person backing out of the message box the program shows next, as the window system
// delivers it: Escape to the box's focus widget, or the box's close box. For tests that
// let a question show on screen instead of scripting its answer. Needs only Qt.

#include "tests/designerinput.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace messageboxinput {

enum class BackOut { Escape, CloseBox };

// Watches for the next message box shown modally and backs out of it as `how`; `closed`
// becomes true when the box closed by that alone (a box still open afterwards is closed
// by the watch, so the test goes on, with `closed` false). Gives up after five seconds.
inline void backOutOfNextBox(BackOut how, bool *closed)
{
    *closed = false;
    auto *watch = new QTimer(qApp);
    auto tries = std::make_shared<int>(500);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, tries, how, closed] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (--*tries <= 0)
                watch->deleteLater();
            return;
        }
        watch->stop();
        watch->deleteLater();
        QApplication::setActiveWindow(box);
        if (how == BackOut::Escape) {
            if (box->isAncestorOf(QApplication::focusWidget()))
                designerinput::pressKey(Qt::Key_Escape);
        } else {
            designerinput::closeBox(box);
        }
        *closed = !box->isVisible();
        if (box->isVisible())
            box->done(0);
    });
    watch->start(10);
}

} // namespace messageboxinput
