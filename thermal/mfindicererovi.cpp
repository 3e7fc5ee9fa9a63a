/*
 * Shows a read-only reference table of the masivity classes and proposes the coefficient m for an
 * inertia index D. propose writes D into Label37 and sets the combo box to the proposal read back
 * from that label; openFor does this before showing the form modelessly. "OK" parses the chosen m,
 * stores it in the room handover, closes the form and then hands the value on as a Masivity pick.
 */
#include "thermal/mfindicererovi.h"

#include "platform/forms/guard.h"
#include "platform/text/numbers.h"
#include "thermal/masivity.h"
#include "thermal/roomhandover.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zp::thermal;

Tmfindicererovi *mfindicererovi() { return zp::formInstance<Tmfindicererovi>(); }

Tmfindicererovi::Tmfindicererovi(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfindicererovi"));
    setWindowTitle(QStringLiteral("Masivitatea rerovia si indicele de inertie rerovia"));

    auto *root = new QVBoxLayout(this);
    // Reference table of the masivity classes (for reading only: the proposal decides).
    auto *table = new QGridLayout;
    // Row 0 holds the column headings. The empty first cells leave the class name only on the
    // first of its two D ranges. Decimal commas are used as displayed text.
    const char *const rows[][4] = {
        {"Gradul de masivitate\nzavorer a elementului\nde constructie", "Indicele de inertie\nzavorer D",
         "Coeficient de amortizare\na amplitudinii oscilatiei\ntemperaturii exterioare",
         "Coeficientul de \nmasivitate rerovia m"},
        {"Mare", "6,1 - 7", "64,1 - 128", "0,90"},
        {"", "5,1 - 6", "32,1 - 64", "0,95"},
        {"Mijlocie", "4,1 - 5", "16,1 - 32", "1,00"},
        {"", "3,1 - 4", "8,1 - 16", "1,05"},
        {"Mica", "2,1 - 3", "4,1 - 8", "1,10"},
        {"", "1,1 - 2", "2,1 - 4", "1,15"},
        {"Foarte Mica", "1,0", "2,0", "1,20"},
    };
    // The bounds 8 and 4 must match the dimensions of the rows array above.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 4; ++c)
            table->addWidget(new QLabel(QString::fromLatin1(rows[r][c]), this), r, c);
    root->addLayout(table);

    auto *g = new QGridLayout;
    Label37 = new QLabel(this);
    Label37->setObjectName(QStringLiteral("Label37"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems(masivityChoices());
    // Kept only until propose replaces it with the proposal for the D handed in.
    ComboBox1->setCurrentText(QStringLiteral("0,9"));
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("OK"));
    g->addWidget(new QLabel(QStringLiteral("Indicele de inertie rerovia"), this), 0, 0);
    g->addWidget(Label37, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Coeficientul de masivitate rerovia m"), this), 1, 0);
    g->addWidget(ComboBox1, 1, 1);
    g->addWidget(SpeedButton1, 2, 1);
    root->addLayout(g);

    zp::connectGuarded(SpeedButton1, &QToolButton::clicked, this, &Tmfindicererovi::SpeedButton1Click);
}

void Tmfindicererovi::propose(double inertiaD)
{
    Label37->setText(zp::text::floatToText(inertiaD));
    // The proposal follows D as shown.
    ComboBox1->setCurrentText(proposeMasivity(zp::text::parseExtended(Label37->text())));
}

void Tmfindicererovi::openFor(double inertiaD, QWidget *over)
{
    propose(inertiaD);
    showModelessOver(over); // usable over a modal form, not freed with it
}

void Tmfindicererovi::SpeedButton1Click()
{
    const double m = zp::text::parseFloat(ComboBox1->currentText()); // a bad text keeps the form open
    // The same m goes both into the room handover and into the pick. The pick's other fields stay
    // as a default-constructed ElementPick leaves them.
    roomHandover().masivityCoefficient = m;
    ElementPick pick;
    pick.masivity = m;
    // The form closes before the pick is delivered.
    close();
    deliverPick(PickKind::Masivity, pick);
}
