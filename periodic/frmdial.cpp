/*
 * Shows the client of the main window's selected-data panel and hands its phone number to the
 * desktop as a tel: link. The constructor builds read-only name and address boxes, an editable
 * number box and four buttons. FormActivate pulls the contact from the `shown` callback each time
 * it runs, so a number edited here lasts only until the next activation. Calling goes through
 * dialableNumber, telUrl and handOverUrl. The setup button only reports which program takes tel:
 * links, through the replaceable phone handler query.
 */
#include "periodic/frmdial.h"

#include "periodic/handoff.h"
#include "periodic/mfprincipal.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace periodic {

TfrmDial::TfrmDial(std::function<Contact()> shown, QWidget* parent) : zp::Form(parent), m_shown(std::move(shown))
{
    setObjectName(QStringLiteral("frmDial"));
    setWindowTitle(QStringLiteral("Korvalent Phone Center"));
    QPalette teal = palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));
    teal.setColor(QPalette::WindowText, Qt::white);
    setPalette(teal);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setReadOnly(true);
    edAddress = new QLineEdit(this);
    edAddress->setObjectName(QStringLiteral("edAddress"));
    edAddress->setReadOnly(true);
    edTelBroj = new QLineEdit(this);
    edTelBroj->setObjectName(QStringLiteral("edTelBroj"));
    form->addRow(QStringLiteral("Numele"), edName);
    form->addRow(QStringLiteral("Adresa"), edAddress);
    form->addRow(QStringLiteral("Numarul de telefon"), edTelBroj);
    layout->addLayout(form);

    const auto makeButton = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    btnNazovi = makeButton("btnNazovi", "Apeleaza numarul");
    Button1 = makeButton("Button1", "Configurarea modemului");
    BitBtn1 = makeButton("BitBtn1", "Inchide telefonul");
    BitBtn2 = makeButton("BitBtn2", "Inapoi");
    auto* row1 = new QHBoxLayout;
    row1->addWidget(btnNazovi);
    row1->addWidget(Button1);
    auto* row2 = new QHBoxLayout;
    row2->addWidget(BitBtn1);
    row2->addWidget(BitBtn2);
    layout->addLayout(row1);
    layout->addLayout(row2);
    resize(420, 180);

    zp::connectGuarded(btnNazovi, &QPushButton::clicked, this, &TfrmDial::btnNazoviClick);
    zp::connectGuarded(Button1, &QPushButton::clicked, this, &TfrmDial::Button1Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &TfrmDial::BitBtn1Click);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &TfrmDial::BitBtn2Click);
}

void TfrmDial::FormActivate()
{
    // Without a callback a default Contact is shown, which empties the boxes.
    const Contact c = m_shown ? m_shown() : Contact{};
    edName->setText(c.name);
    edAddress->setText(c.address);
    edTelBroj->setText(c.phone);
}

void TfrmDial::btnNazoviClick()
{
    // The number is taken as it stands in the box, so a number corrected here by hand is the one
    // dialled.
    const auto number = dialableNumber(edTelBroj->text());
    if (!number) {
        zp::Dialogs::warning(this, QStringLiteral("Numarul de telefon \"%1\" nu poate fi apelat. Scrieti un singur "
                                                  "numar, doar cu cifre, eventual + la inceput, * si #.")
                                       .arg(edTelBroj->text()));
        return;
    }
    // The call returns before the outcome is known. handOverUrl later fills the %1 of the failure
    // text with the handler's exit status, or with -1 when no handler started.
    handOverUrl(this, telUrl(*number), QStringLiteral("Eroare la apelarea numarului (%1)."));
}

void TfrmDial::Button1Click()
{
    // phoneHandlerQuery() returns the current query function, which is then called. With the
    // default query, an empty answer covers both a failed xdg-mime run and no configured handler.
    const QString handler = phoneHandlerQuery()();
    if (handler.isEmpty())
        zp::Dialogs::info(this, QStringLiteral("Pe acest calculator nu este configurat niciun program care sa "
                                               "preia apelurile telefonice (legaturile tel:)."));
    else
        zp::Dialogs::info(this, QStringLiteral("Apelurile telefonice (legaturile tel:) sunt preluate de "
                                               "programul: %1")
                                    .arg(handler));
}

// Only the window closes; once a call has been handed over, it belongs to the desktop's phone
// program.
void TfrmDial::BitBtn1Click()
{
    close();
}

// Does the same as BitBtn1Click: the window is closed and nothing else changes.
void TfrmDial::BitBtn2Click()
{
    close();
}

} // namespace periodic
