#pragma once
// Small helpers the compensation, additions and accessories forms share while
// building their controls.

#include "core/context.h"
#include "core/menuwiring.h"
#include "platform/forms/form.h"
#include "platform/forms/dialogs.h"

#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace zp::thermal {

// Gives a control the name tests and the designer's files know it by.
template <class W> W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

// Colours one role of a control's palette (a box's background, a button's caption).
inline void paintRole(QWidget *w, QPalette::ColorRole role, Qt::GlobalColor colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

// A named text box with its first text.
inline QLineEdit *namedBox(QWidget *owner, const QString &name, const QString &text = QString())
{
    return named(new QLineEdit(text, owner), name);
}

// The box's background colour (yellow marks what the designer fills or chooses).
inline void paintBox(QLineEdit *box, Qt::GlobalColor colour) { paintRole(box, QPalette::Base, colour); }
inline void yellow(QLineEdit *box) { paintBox(box, Qt::yellow); }
inline void white(QLineEdit *box) { paintBox(box, Qt::white); }

// True when a client project is open; otherwise tells the designer to choose
// a client, so no table is ever read or written outside a project folder.
inline bool requireProject(QWidget *form)
{
    if (!zp::core::ctx().projectFolder.isEmpty())
        return true;
    zp::Dialogs::info(form, QStringLiteral("Alegeti un client din baza de date"));
    return false;
}

// Shows a long-lived form the way a menu entry or another form asks for it.
inline void showAsRequested(zp::Form *form, const zp::core::OpenRequest &rq)
{
    if (rq.show == zp::core::Show::Modal)
        form->showModal();
    else
        form->showModeless();
}

} // namespace zp::thermal
