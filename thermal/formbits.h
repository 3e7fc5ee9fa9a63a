#pragma once
// Small builders shared by the library and picker forms: named controls,
// captioned boxes, and the check of a box that must hold a number.

#include "platform/text/numbers.h"
#include "thermal/totalsui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace zp::thermal::bits {

inline QToolButton *toolButton(QWidget *parent, const char *name, const QString &caption, const QString &hint = {})
{
    auto *b = named(new QToolButton(parent), name);
    b->setText(caption);
    b->setToolTip(hint.isEmpty() ? caption : hint);
    return b;
}

inline QPushButton *pushButton(QWidget *parent, const char *name, const QString &caption, const QString &hint = {})
{
    auto *b = named(new QPushButton(caption, parent), name);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

// An editable combo box with items and a starting text.
inline QComboBox *comboBox(QWidget *parent, const char *name, const QStringList &items, const QString &text)
{
    auto *c = named(new QComboBox(parent), name);
    c->setEditable(true);
    c->addItems(items);
    c->setCurrentText(text);
    return c;
}

// Caption in column 0, box in column 1 (and a unit in column 2) of the next line.
inline void captioned(QGridLayout *g, int &row, const QString &caption, QWidget *box, const QString &unit = {})
{
    g->addWidget(new QLabel(caption, box->parentWidget()), row, 0);
    g->addWidget(box, row, 1);
    if (!unit.isEmpty())
        g->addWidget(new QLabel(unit, box->parentWidget()), row, 2);
    ++row;
}

// True when the text holds a number (decimal comma).
inline bool isNumber(const QString &text)
{
    double v = 0;
    return text::tryParseFloat(text, v);
}

} // namespace zp::thermal::bits

namespace zp::thermal::bits {

// Shows a long-lived form as a request asks, over the form that asks for it: above
// that form and usable while it is shown modal, but not owned by it, so that the
// long-lived form is not freed with a form freed when it closes (the room form).
inline void showOver(zp::Form *f, const zp::core::OpenRequest &rq)
{
    if (rq.show == zp::core::Show::Modal)
        f->showModalOver(rq.owner);
    else
        f->showModelessOver(rq.owner);
}

} // namespace zp::thermal::bits
