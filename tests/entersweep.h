#pragma once
// Enter over a shown form, where the window system sends it: to the focus widget, after
// each box, list, grid and push button of the form is focused in turn. In a box or a grid
// Enter clicks no button, stores nothing and leaves the form open; on a focused push button
// it clicks that button and no other. Shared by the sweeps of the programs (tests/plenora,
// tests/rerovi, tests/periodic); needs only the platform layers.

#include "tests/designerinput.h"
#include "tests/formsweep.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace entersweep {

// The controls of `form` a designer can put the focus in, buttons apart: boxes, lists,
// grids, memos, check boxes. The text box inside a list or a spin box goes with its
// control; a password box (whose Enter is its own confirmation) is left out.
inline QList<QWidget *> focusableControls(QWidget *form)
{
    QList<QWidget *> out;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (w->window() != form || w->focusPolicy() == Qt::NoFocus || w->focusProxy() || !w->isVisible() ||
            !w->isEnabled())
            continue;
        if (qobject_cast<QPushButton *>(w) || (qobject_cast<QAbstractButton *>(w) && !w->inherits("QCheckBox") &&
                                               !w->inherits("QRadioButton")))
            continue;
        const QWidget *parent = w->parentWidget();
        if (qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent) ||
            (parent && qobject_cast<const QAbstractItemView *>(parent->parentWidget())))
            continue; // a list's or spin box's text box, a grid's editor
        if (auto *box = qobject_cast<QLineEdit *>(w); box && box->echoMode() != QLineEdit::Normal)
            continue;
        out << w;
    }
    return out;
}

inline QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Counts the clicks of every button of the program's windows while it lives.
class ClickCounter {
public:
    ClickCounter()
    {
        for (QWidget *w : QApplication::allWidgets())
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                m_links << QObject::connect(b, &QAbstractButton::clicked, b, [this, b] { m_clicked << nameOf(b); });
    }
    ~ClickCounter()
    {
        for (const auto &c : m_links)
            QObject::disconnect(c);
    }
    QStringList take() { return std::exchange(m_clicked, {}); }

private:
    QList<QMetaObject::Connection> m_links;
    QStringList m_clicked;
};

// Presses Enter in `form` as described above and returns the faults, one line each:
// "mfaparecemenajera/zebdbgrid2: Enter clicked Button1", "mfx/BitBtn1: Enter on it clicked
// nothing". `root` is the folder whose files no Enter in a box may change. With
// `boxesConfirm` (a dialog that names a default button) only the buttons are tried.
inline QStringList enterFaults(QWidget *form, const QString &root, bool boxesConfirm = false)
{
    QStringList out;
    QPointer<QWidget> window = form;
    const QString name = nameOf(form);
    const QSet<QWidget *> shown = formsweep::visibleWindows();
    auto closeOthers = [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !shown.contains(w))
                w->close();
        QApplication::processEvents();
    };
    // A window an Enter opens modal (a grid's choice that asks for more) is closed as it shows.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget *m = QApplication::activeModalWidget();
        if (m && m != window && !shown.contains(m)) {
            if (auto *d = qobject_cast<QDialog *>(m))
                d->done(0);
            else
                m->close();
        }
    });
    closer.start();
    auto focusOn = [&](QWidget *w) {
        formsweep::showPageOf(w, form);
        QApplication::setActiveWindow(form);
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        return QApplication::focusWidget() == w;
    };
    if (!boxesConfirm) {
        const auto before = formsweep::folderBytes(root);
        for (QPointer<QWidget> w : focusableControls(form)) {
            if (!window || !window->isVisible() || !w || !w->isVisible() || !w->isEnabled())
                continue;
            // A grid with a cell editor open is not swept: Enter there ends the edit.
            if (QWidget *focus = QApplication::focusWidget();
                qobject_cast<QAbstractItemView *>(w.data()) && focus && focus != w && w->isAncestorOf(focus))
                continue;
            if (!focusOn(w))
                continue;
            ClickCounter clicks;
            designerinput::pressKey(Qt::Key_Return);
            const QStringList clicked = clicks.take();
            if (!clicked.isEmpty())
                out << QStringLiteral("%1/%2: Enter clicked %3").arg(name, nameOf(w), clicked.join(QLatin1Char(',')));
            if (!window || !window->isVisible()) {
                out << QStringLiteral("%1/%2: Enter closed the form").arg(name, w ? nameOf(w) : QString());
                return out;
            }
            closeOthers();
        }
        const QStringList stored = formsweep::changedFiles(before, formsweep::folderBytes(root));
        if (!stored.isEmpty())
            out << QStringLiteral("%1: Enter in its boxes stored %2").arg(name, stored.join(QStringLiteral(", ")));
    }
    // A button's own work is left out: it is made checkable, with its signals held, for the
    // time of its Enter, and its click shows as its check.
    for (QPointer<QPushButton> b : form->findChildren<QPushButton *>()) {
        if (!window || !window->isVisible() || !b || b->window() != form || !b->isVisible() || !b->isEnabled() ||
            b->focusPolicy() == Qt::NoFocus || !focusOn(b))
            continue;
        const bool checkable = b->isCheckable(), checked = b->isChecked();
        const bool blocked = b->blockSignals(true);
        b->setCheckable(true);
        ClickCounter clicks;
        designerinput::pressKey(Qt::Key_Return);
        const QStringList others = clicks.take();
        if (!b)
            continue;
        const bool clickedIt = b->isChecked() != checked;
        b->setChecked(checked);
        b->setCheckable(checkable);
        b->blockSignals(blocked);
        if (!clickedIt)
            out << QStringLiteral("%1/%2: Enter on it clicked nothing").arg(name, nameOf(b));
        if (!others.isEmpty())
            out << QStringLiteral("%1/%2: Enter on it clicked %3").arg(name, nameOf(b), others.join(QLatin1Char(',')));
        closeOthers();
    }
    return out;
}

} // namespace entersweep
