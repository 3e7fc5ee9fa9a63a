#pragma once
// The designer's clicks and keys as the window system delivers them: a click goes to the
// window at a point and reaches whatever control lies there, enabled or not; a key goes to
// the focus widget, one at a time, with the event loop running in between (a form's queued
// work and the program's watchers see each key apart, as they do when a designer types).
// Needs only Qt.

#include <QAbstractItemView>
#include <QApplication>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace designerinput {

// Where a click or the wheel at `at` of `w` (its centre by default) lands in its window.
inline QPoint pointInWindow(QWidget *w, QPoint at)
{
    return w->mapTo(w->window(), at == QPoint(-1, -1) ? w->rect().center() : at);
}

// A left click in the window of `w`, at `at` of `w` (its centre by default).
inline void clickAt(QWidget *w, QPoint at = QPoint(-1, -1))
{
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, pointInWindow(w, at));
    QApplication::processEvents();
}

// A double click there (two clicks in a row, as the window system tells them).
inline void doubleClickAt(QWidget *w, QPoint at = QPoint(-1, -1))
{
    QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, {}, pointInWindow(w, at));
    QApplication::processEvents();
}

// A right click there: the window system asks the control under the point for its
// context menu (on the press).
inline void rightClickAt(QWidget *w, QPoint at = QPoint(-1, -1))
{
    QTest::mouseClick(w->window()->windowHandle(), Qt::RightButton, {}, pointInWindow(w, at));
    QApplication::processEvents();
}

// The wheel turned `notches` steps (away from the designer when positive) over `w`:
// the window takes it and hands it to the control under the point, and on to its
// parents when that one leaves it.
inline void wheelAt(QWidget *w, int notches, QPoint at = QPoint(-1, -1))
{
    QWidget *window = w->window();
    const QPoint local = pointInWindow(w, at);
    QWheelEvent wheel(local, window->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel); // as it comes from the window system
    QApplication::instance()->notify(window->windowHandle(), &wheel);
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

// One key while a popup (a list's drop-down, a context menu) is open: the window system
// sends it to the popup, whichever box has the focus in the window below.
inline bool pressKeyInPopup(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *popup = QApplication::activePopupWidget();
    if (!popup)
        return false;
    QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, key, modifiers);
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

// Starts the edit of the cell of `view` at `index` as the designer does, and types `text`:
// "type" is a click on the cell and the keys, "F2" a click, F2 and the keys over the
// cell's text, "double click" a double click and the keys over its text. Returns the
// cell's editor, which then has the focus; nullptr when no editor of the view has it.
inline QWidget *typeIntoCell(QAbstractItemView *view, const QModelIndex &index, const QString &how,
                             const QString &text)
{
    const QPoint cell = view->visualRect(index).center();
    if (how == QLatin1String("double click")) {
        doubleClickAt(view->viewport(), cell);
    } else {
        clickAt(view->viewport(), cell);
        if (how == QLatin1String("F2") && !pressKey(Qt::Key_F2))
            return nullptr;
    }
    if (!(how == QLatin1String("type") ? type(text) : typeOver(text)))
        return nullptr;
    QWidget *editor = QApplication::focusWidget();
    return editor && editor != view && view->isAncestorOf(editor) ? editor : nullptr;
}

} // namespace designerinput
