/*
 * Asks for a new picture's width and height. preset fills both boxes and selects the width for
 * typing over. OK validates both sides before accepting, while Cancel and Escape reject. The
 * caller reads pictureWidth and pictureHeight after an accepted run.
 */
#include "core/newbmpform.h"

#include "core/picture.h"
#include "platform/forms/dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNewBMPForm::TNewBMPForm(QWidget *parent) : zp::Form(parent) {
    setObjectName(QStringLiteral("NewBMPForm"));
    setWindowTitle(QStringLiteral("Bitmap Dimensions"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setClosesOnEscape(true); // Escape is this dialog's "Cancel"

    WidthEdit = new QLineEdit(this);
    WidthEdit->setObjectName(QStringLiteral("WidthEdit"));
    HeightEdit = new QLineEdit(this);
    HeightEdit->setObjectName(QStringLiteral("HeightEdit"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    // Enter in either box triggers OK.
    setDefaultButton(OKBtn);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    auto *form = new QFormLayout;
    // The ampersand marks the mnemonic, and the buddy link moves focus to the width box on Alt+W;
    // the height label does the same for its box.
    auto *w = new QLabel(QStringLiteral("&Width"), this);
    w->setBuddy(WidthEdit);
    auto *h = new QLabel(QStringLiteral("&Height"), this);
    h->setBuddy(HeightEdit);
    form->addRow(w, WidthEdit);
    form->addRow(h, HeightEdit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(buttons);
    v->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKBtn, &QPushButton::clicked, this, &TNewBMPForm::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TNewBMPForm::reject);
}

void TNewBMPForm::preset(int width, int height) {
    WidthEdit->setText(QString::number(width));
    HeightEdit->setText(QString::number(height));
    WidthEdit->setFocus();
    WidthEdit->selectAll();
}

void TNewBMPForm::accept() {
    QString error;
    int w = 0, h = 0;
    // The width is parsed first, and a bad width stops the check there, so the message always
    // names the first side that fails.
    if (!zp::core::parsePictureSide(WidthEdit->text(), w, &error) ||
        !zp::core::parsePictureSide(HeightEdit->text(), h, &error)) {
        zp::Dialogs::error(this, error);
        return;
    }
    // The sizes are stored only once both sides are valid. A refused OK keeps the previously
    // stored values.
    m_width = w;
    m_height = h;
    zp::Form::accept();
}

TNewBMPForm *NewBMPForm() { return zp::formInstance<TNewBMPForm>(); }
