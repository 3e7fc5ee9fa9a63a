/*
 * A wind zone picker. Changing either list looks up the wind term for the chosen siting and zone
 * and writes it into the speed box. "Valideaza alegerea" stores the siting, zone and speed text in
 * the shared zonePicks() record and closes the form, but only after checking that both list texts
 * are list entries and that the speed box holds a number that is not negative. The opener
 * registered as "mfeoliana" shows the form over the window that asked for it.
 */
#include "thermal/mfeoliana.h"
#include "thermal/openers.h"

#include "core/menuwiring.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "thermal/formbits.h"
#include "thermal/layers.h"
#include "thermal/roomhandover.h"

#include <QGroupBox>
#include <QVBoxLayout>

using namespace zp::thermal;
using namespace zp::thermal::bits;
using zp::Dialogs;

Tmfeoliana *mfeoliana() { return zp::formInstance<Tmfeoliana>(); }


Tmfeoliana::Tmfeoliana(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfeoliana"));
    setWindowTitle(QStringLiteral("Zonele eoliene ale Romaniei"));
    auto *root = new QVBoxLayout(this);
    auto *box = new QGroupBox(QStringLiteral("Zona eoliana si asezarea cladirii"), this);
    auto *g = new QGridLayout(box);
    int row = 0;
    ComboBox1 = comboBox(box, "ComboBox1", windSitings(), QStringLiteral("Asezarea cladirii"));
    ComboBox2 = comboBox(box, "ComboBox2", windZones(), QStringLiteral("Zona"));
    Edit1 = named(new QLineEdit(QStringLiteral("Viteza"), box), "Edit1");
    ComboBox1->setMinimumWidth(220);
    captioned(g, row, QStringLiteral("Asezarea cladirii"), ComboBox1);
    captioned(g, row, QStringLiteral("Zona eoliana"), ComboBox2);
    captioned(g, row, QStringLiteral("Viteza vantului"), Edit1, QStringLiteral("v^(4/3)"));
    SpeedButton1 = toolButton(box, "SpeedButton1", QStringLiteral("Valideaza alegerea"));
    g->addWidget(SpeedButton1, row, 1);
    root->addWidget(box);

    zp::connectGuarded(ComboBox1, &QComboBox::currentTextChanged, this, &Tmfeoliana::ComboBox1Change);
    zp::connectGuarded(ComboBox2, &QComboBox::currentTextChanged, this, &Tmfeoliana::ComboBox2Change);
    zp::connectGuarded(SpeedButton1, &QToolButton::clicked, this, &Tmfeoliana::SpeedButton1Click);
}

void Tmfeoliana::ComboBox1Change()
{
    // windTerm gives no value when the pair has no term, for example when a list text was typed
    // and is not one of its entries; the speed box then keeps what it held, so a typed term is not
    // wiped.
    if (const auto term = windTerm(ComboBox1->currentText(), ComboBox2->currentText()))
        Edit1->setText(*term);
}

// The term depends on both lists, so a zone change recomputes it exactly as a siting change does.
void Tmfeoliana::ComboBox2Change() { ComboBox1Change(); }

void Tmfeoliana::SpeedButton1Click()
{
    // Only a complete choice: a siting and a zone of the lists, a numeric term not below 0.
    if (!windSitings().contains(ComboBox1->currentText())) {
        Dialogs::info(this, QStringLiteral("Alegeti asezarea cladirii din lista"));
        return;
    }
    if (!windZones().contains(ComboBox2->currentText())) {
        Dialogs::info(this, QStringLiteral("Alegeti zona eoliana din lista"));
        return;
    }
    if (!isNumber(Edit1->text())) {
        Dialogs::info(this, QStringLiteral("Viteza vantului trebuie sa fie un numar"));
        return;
    }
    zp::boxSize(Edit1); // a negative term is refused, naming the box
    // The record is written only after every check has passed, so it never holds half a choice.
    // The speed is stored as the box's text, including a term the designer typed over the
    // looked-up one.
    ZonePicks &z = zonePicks();
    z.windSiting = ComboBox1->currentText();
    z.windSpeed = Edit1->text();
    z.windZone = ComboBox2->currentText();
    close();
}

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mfeoliana() {
    // Opening "mfeoliana" from the menu reuses the single form instance and shows it over the
    // requesting window.
    zp::core::registerOpener(QStringLiteral("mfeoliana"), [](const zp::core::OpenRequest &rq) {
        showOver(mfeoliana(), rq);
    });
}
