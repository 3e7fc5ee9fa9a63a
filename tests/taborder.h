#pragma once
// Tab through a window as the designer presses it, against the order the window shows
// its controls in: top to bottom, and left to right within a row. A grid keeps Tab for
// its cells (Tab goes round them and never leaves it): a walk ends in a grid, and the
// walk after it starts at the control the window shows next, where the designer clicks.
// Needs only Qt and designerinput.h.

#include "tests/designerinput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace taborder {

// Where the window shows `w`, in the window's coordinates.
inline QRect placeInWindow(const QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// How a walk names a control: its object name, after its parent's when the parent is a
// part of the window with a name of its own (a navigator's "First" is "DBNavigator1/First").
inline QString nameOf(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    if (parent && parent != w->window() && !parent->objectName().isEmpty())
        return parent->objectName() + QLatin1Char('/') + w->objectName();
    return w->objectName();
}

inline bool isGrid(const QWidget *w)
{
    const auto *grid = qobject_cast<const QAbstractItemView *>(w);
    return grid && grid->tabKeyNavigation() && grid->model() && grid->model()->rowCount() > 0 &&
           grid->model()->columnCount() > 0;
}

// The controls of `window` that Tab can reach now (shown, enabled, taking the focus by
// Tab; a part whose focus goes to its box is that box), in the order of `window`'s chain.
inline QList<QWidget *> tabStops(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() &&
            w->isVisibleTo(window) && w->isEnabled())
            out << w;
    return out;
}

// `controls` in the order the window shows them: rows from the top (a control is in the row
// of the topmost control not yet placed when its middle lies within that one's height),
// left to right within a row.
inline QList<QWidget *> shownOrder(QList<QWidget *> controls)
{
    std::stable_sort(controls.begin(), controls.end(), [](QWidget *a, QWidget *b) {
        return placeInWindow(a).center().y() < placeInWindow(b).center().y();
    });
    QList<QWidget *> out;
    while (!controls.isEmpty()) {
        const QRect first = placeInWindow(controls.first());
        QList<QWidget *> row;
        for (QWidget *w : controls) {
            const int middle = placeInWindow(w).center().y();
            if (middle >= first.top() && middle <= first.bottom())
                row << w;
        }
        for (QWidget *w : row)
            controls.removeOne(w);
        std::stable_sort(row.begin(), row.end(),
                         [](QWidget *a, QWidget *b) { return placeInWindow(a).x() < placeInWindow(b).x(); });
        out += row;
    }
    return out;
}

// `controls` in the order the window shows them when it stands in parts side by side or one
// under another: each control goes to the first of `parts` (areas of the window, in the order
// they are read) that holds its middle, and each part is read as shownOrder() reads.
inline QList<QWidget *> shownInParts(const QList<QWidget *> &controls, const QList<QRect> &parts)
{
    QList<QWidget *> out;
    QList<QWidget *> left = controls;
    for (const QRect &part : parts) {
        QList<QWidget *> in;
        for (QWidget *w : left)
            if (part.contains(placeInWindow(w).center()))
                in << w;
        for (QWidget *w : in)
            left.removeOne(w);
        out += shownOrder(in);
    }
    return out + shownOrder(left);
}

inline QStringList names(const QList<QWidget *> &controls)
{
    QStringList out;
    for (const QWidget *w : controls)
        out << nameOf(w);
    return out;
}

// The controls the focus reaches from `first` (given the focus as Tab gives it) with Tab
// pressed to the focus widget, the event loop running between keys: `first`, then each
// control Tab goes to, until the focus comes back to `first`, reaches a grid (which keeps
// Tab for its cells: the walk checks that one more Tab stays in it) or `limit` controls.
inline QStringList walkFrom(QWidget *first, int limit = 60)
{
    first->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QStringList out;
    QWidget *at = QApplication::focusWidget();
    if (!at)
        return out;
    out << nameOf(at);
    while (out.size() < limit) {
        if (isGrid(at)) {
            designerinput::pressKey(Qt::Key_Tab);
            if (QApplication::focusWidget() != at)
                out << QStringLiteral("(Tab left the grid for %1)").arg(nameOf(QApplication::focusWidget()));
            break;
        }
        if (!designerinput::pressKey(Qt::Key_Tab))
            break;
        at = QApplication::focusWidget();
        if (!at || at == first)
            break;
        out << nameOf(at);
    }
    return out;
}

// The same stretch of `shown` (the controls in the order the window shows them): from
// `first` on, round to the start, up to the first grid or back to `first`.
inline QStringList stretchFrom(const QList<QWidget *> &shown, QWidget *first)
{
    QStringList out;
    const qsizetype start = shown.indexOf(first);
    if (start < 0)
        return out;
    for (qsizetype k = 0; k < shown.size(); ++k) {
        QWidget *w = shown.at((start + k) % shown.size());
        out << nameOf(w);
        if (isGrid(w))
            break;
    }
    return out;
}

// Where Tab departs from the order the window shows `shown` in (all the controls Tab reaches,
// or those of one part of the window): for the first control and for the control after each
// grid, the walk from it against the same stretch of `shown`, as many controls long. Empty
// when Tab follows the window everywhere.
inline QStringList departures(const QList<QWidget *> &shown)
{
    QStringList out;
    for (qsizetype k = 0; k < shown.size(); ++k) {
        if (k > 0 && !isGrid(shown.at(k - 1)))
            continue;
        const QStringList wanted = stretchFrom(shown, shown.at(k));
        const QStringList walked = walkFrom(shown.at(k), int(wanted.size()));
        if (walked != wanted)
            out << QStringLiteral("from %1:\n  Tab:    %2\n  window: %3")
                       .arg(nameOf(shown.at(k)), walked.join(QLatin1Char(' ')), wanted.join(QLatin1Char(' ')));
    }
    return out;
}

} // namespace taborder
