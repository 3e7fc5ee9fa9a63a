#pragma once
// Controls the client register windows of both programs build alike: the
// editable list boxes of the deadline, named push and tool buttons and the five
// rows of a client's name, address, phone and responsible person.

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include <array>

namespace zp::core {

// A list box that also accepts typed text, showing no choice at first.
inline QComboBox *editableListBox(QWidget *parent, const char *name, const QStringList &items) {
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    c->addItems(items);
    c->setCurrentIndex(-1);
    return c;
}

// The whole numbers from `from` to `to`, as texts (days, months, years).
inline QStringList numberTexts(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

// A push button with its object name.
inline QPushButton *namedPushButton(QWidget *parent, const char *name, const char *text) {
    auto *b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// A tool button with its name, its text and, when given, its hint.
inline QToolButton *namedToolButton(QWidget *parent, const char *name, const char *text, const char *hint = nullptr) {
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(QString::fromUtf8(text));
    if (hint)
        b->setToolTip(QString::fromUtf8(hint));
    return b;
}

// Rows 0 to 4 of `form`: "Numele", "Prenumele", "Adresa", "Telefon",
// "Persoana responsabila", each caption beside its box.
inline void addClientRows(QGridLayout *form, QWidget *owner, const std::array<QWidget *, 5> &boxes) {
    static const char *const captions[] = {"Numele", "Prenumele", "Adresa", "Telefon", "Persoana responsabila"};
    for (int r = 0; r < 5; ++r) {
        form->addWidget(new QLabel(QString::fromUtf8(captions[r]), owner), r, 0);
        form->addWidget(boxes[r], r, 1);
    }
}

} // namespace zp::core
