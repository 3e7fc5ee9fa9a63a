#pragma once
// The designer's clicks and keys as the window system delivers them: a click goes to the
// window at a point and reaches whatever control lies there, enabled or not; a key goes to
// the focus widget, one at a time, with the event loop running in between (a form's queued
// work and the program's watchers see each key apart, as they do when a designer types).
// Needs only Qt.

#include <QApplication>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace designerinput {

// A left click in the window of `w`, at `at` of `w` (its centre by default).
inline void clickAt(QWidget *w, QPoint at = QPoint(-1, -1))
{
    QWidget *window = w->window();
    const QPoint local = at == QPoint(-1, -1) ? w->rect().center() : at;
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, w->mapTo(window, local));
    QApplication::processEvents();
}

// The close box of the window of `w`: the window system asks the window to close.
inline void closeBox(QWidget *w)
{
    if (QWindow *window = w->window()->windowHandle())
        window->close();
    QApplication::processEvents();
}

// One key to the focus widget; false when no widget has the focus.
inline bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    QTest::keyClick(focus, key, modifiers);
    QApplication::processEvents();
    return true;
}

// Types `text` (printable ASCII) into the focus widget, key by key; false when no widget
// has the focus.
inline bool type(const QString &text)
{
    for (const QChar c : text) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return false;
        QTest::keyClick(focus, c.toLatin1());
        QApplication::processEvents();
    }
    return true;
}

// The text typed over the whole text of the focused box (Ctrl+A, then the keys).
inline bool typeOver(const QString &text)
{
    return pressKey(Qt::Key_A, Qt::ControlModifier) && type(text);
}

} // namespace designerinput
