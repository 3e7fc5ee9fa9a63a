/*
 * A unit converter whose numbered boxes fall into three groups: lengths, pressures and energies.
 * kGroups gives each group the index of its first box in Edit, and groupOf maps a box's index back
 * to its group. The form filters its own boxes' events. A mouse release on a box calls EditClick
 * with its 1-based number, which converts from that box across its group.
 */
#include "core/mftransformari.h"
#include "core/openers.h"

#include "core/conversions.h"
#include "core/menuwiring.h"
#include "platform/desktop/help.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using zp::core::units::Group;

namespace {
// One group of boxes: its unit group, where its boxes start in Edit, and its frame caption.
struct GroupSpan {
    Group group;
    int first; // 0-based index of its first box in Edit
    const char *caption;
};
constexpr GroupSpan kGroups[] = {{Group::Length, 0, " Unitati de lungime "},
                                 {Group::Pressure, 10, " Unitati de presiune "},
                                 {Group::Energy, 14, " Unitati de energie "}};

// The group is found from the start indices 10 and 14. For example, box 12 has index 11 and falls
// in the pressure group, whose first box is index 10.
const GroupSpan &groupOf(int index) {
    if (index >= 14)
        return kGroups[2];
    if (index >= 10)
        return kGroups[1];
    return kGroups[0];
}
} // namespace

Tmftransformari::Tmftransformari(QWidget *parent) : zp::Form(parent) {
    setObjectName(QStringLiteral("mftransformari"));
    setWindowTitle(QStringLiteral("Transformari"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *columns = new QHBoxLayout;
    auto *right = new QVBoxLayout;
    // The length group fills the left column, and the other groups stack in a right column above a
    // stretch.
    for (const GroupSpan &g : kGroups) {
        auto *box = new QGroupBox(QString::fromLatin1(g.caption), this);
        auto *grid = new QGridLayout(box);
        const QStringList labels = zp::core::units::boxLabels(g.group);
        for (int i = 0; i < labels.size(); ++i) {
            const int index = g.first + i;
            // Each box starts at "1" and is named by its 1-based number, so index 10 becomes
            // Edit11.
            auto *edit = new QLineEdit(QStringLiteral("1"), box);
            edit->setObjectName(QStringLiteral("Edit%1").arg(index + 1));
            edit->setMinimumWidth(150);
            zp::installNumberFilter(edit); // any separator typed becomes the decimal comma
            edit->installEventFilter(this);
            Edit[index] = edit;
            grid->addWidget(new QLabel(labels[i], box), i, 0);
            grid->addWidget(edit, i, 1);
        }
        if (g.group == Group::Length)
            columns->addWidget(box);
        else
            right->addWidget(box);
    }
    right->addStretch();
    columns->addLayout(right);

    BitBtn1 = new QPushButton(QStringLiteral("Inapoi"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Ajutor"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);

    auto *v = new QVBoxLayout(this);
    v->addLayout(columns);
    v->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    v->setSizeConstraint(QLayout::SetFixedSize); // sized to its content

    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmftransformari::BitBtn1Click);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmftransformari::BitBtn2Click);
}

// Only mouse releases are looked at. The event is always passed on to the base filter, so the box
// still handles its click normally.
bool Tmftransformari::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < int(Edit.size()); ++i)
            if (Edit[i] == watched) {
                // The handler runs inside zp::guard with the box's 1-based number.
                zp::guard(this, [&] { EditClick(i + 1); });
                break;
            }
    }
    return zp::Form::eventFilter(watched, event);
}

// Converts from the clicked box's position within its group. Box 12 gives index 11 and the
// pressure group, so position 1 among that group's boxCount texts is the source.
void Tmftransformari::EditClick(int box) {
    const int index = box - 1;
    const GroupSpan &g = groupOf(index);
    const int count = zp::core::units::boxCount(g.group);
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << Edit[g.first + i]->text();
    // Throws the conversion error before any box is touched.
    const QStringList out = zp::core::units::convert(g.group, index - g.first, texts);
    // Only texts that differ are written back, so boxes that already show the converted value are
    // left untouched.
    for (int i = 0; i < count; ++i)
        if (Edit[g.first + i]->text() != out[i])
            Edit[g.first + i]->setText(out[i]);
}

void Tmftransformari::BitBtn1Click() { close(); }

void Tmftransformari::BitBtn2Click() {
    zp::desktop::openHelpPage(zp::desktop::Program::Plenora, zp::messageOver(this));
}

Tmftransformari *mftransformari() { return zp::formInstance<Tmftransformari>(); }

// Menu wiring of the forms of this file.
void zp::core::openers::in_mftransformari() {
    // The request decides whether the single shared form opens modal or modeless.
    zp::core::registerOpener(QStringLiteral("mftransformari"), [](const zp::core::OpenRequest &rq) {
        Tmftransformari *f = mftransformari();
        if (rq.show == zp::core::Show::Modal)
            f->showModal();
        else
            f->showModeless();
    });
}
