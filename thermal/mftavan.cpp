/*
 * Builds a ceiling's total resistance and thermal inertia one layer at a time. The user declares a
 * layer count in Edit1, then picks a material and thickness in the MaterialPanel for each layer
 * and validates it with BitBtn2. Each validation adds the layer's R and D to the running sums kept
 * as text in Label37 and Label41. SpeedButton1 moves to the next layer. SpeedButton2 becomes
 * usable only after the last declared layer, writes Ro, D and the count to LibraryHandover and
 * closes; FormActivate resets sums, counter and buttons, so each activation starts a new ceiling.
 */
#include "thermal/mftavan.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "thermal/formbits.h"
#include "thermal/layers.h"
#include "thermal/libraryhandover.h"
#include "thermal/materialpanel.h"
#include "thermal/surfacetable.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace zp::thermal;
using namespace zp::thermal::bits;
using zp::Dialogs;
namespace text = zp::text;

Tmftavan *mftavan() { return zp::formInstance<Tmftavan>(); }

namespace {
// Material families the panel offers, with the first one as its starting family.
const QStringList kFamilies = {
    QStringLiteral("Produse pe baza de azbest"), QStringLiteral("Materiale asfaltice si bituminoase"),
    QStringLiteral("Betoane"), QStringLiteral("Vata minerala si de sticla si produse din acestea"),
    QStringLiteral("Produse pe baza de sticla"), QStringLiteral("Produse pe baza de ipsos"), QStringLiteral("Pamanturi"),
    QStringLiteral("Lemn si produse din lemn"), QStringLiteral("Umpluturi termoizolante"),
    QStringLiteral("Piatra naturala si zidarie din piatra naturala"),
    QStringLiteral("Elemente de constructie din caramida, blocuri mici si BCA"),
    QStringLiteral("Elemente de constructie din caramida, blocuri mici si produse din beton celular autoclavizat"),
    QStringLiteral("Metale"), QStringLiteral("Produse termoizolatoare de natura organica"),
    QStringLiteral("Polimeri si spume de polimeri"), QStringLiteral("Mortare si tencuieli din mortar"),
    QStringLiteral("Materiale in suluri")};
} // namespace

Tmftavan::Tmftavan(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mftavan"));
    setWindowTitle(QStringLiteral("Tavane"));
    auto *root = new QVBoxLayout(this);
    const SurfaceBoxes surface = addSurfaceResistances(this, root);
    ComboBox1 = surface.inner;
    ComboBox2 = surface.outer;
    QGridLayout *rs = surface.column;
    int row = surface.nextRow;
    Edit1 = named(new QLineEdit(QStringLiteral("1"), this), "Edit1");
    zp::installNumberFilter(Edit1);
    captioned(rs, row, QStringLiteral("Numar de straturi"), Edit1);
    Label3 = named(new QLabel(QStringLiteral("1"), this), "Label3");
    captioned(rs, row, QStringLiteral("Stratul numarul"), Label3);

    Panel2 = new MaterialPanel(this, kFamilies, kFamilies.first());
    Panel2->setObjectName(QStringLiteral("Panel2"));
    BitBtn2 = pushButton(Panel2, "BitBtn2", QStringLiteral("Valideaza stratul"));
    Panel2->addLine(BitBtn2);
    root->addWidget(Panel2);

    auto *sums = new QGridLayout;
    Label37 = named(new QLabel(QStringLiteral("0"), this), "Label37");
    Label41 = named(new QLabel(QStringLiteral("0"), this), "Label41");
    sums->addWidget(new QLabel(QStringLiteral("Rezistenta rerovia pana acum"), this), 0, 0);
    sums->addWidget(Label37, 0, 1);
    sums->addWidget(new QLabel(QStringLiteral("Inertia rerovia pana acum"), this), 1, 0);
    sums->addWidget(Label41, 1, 1);
    SpeedButton1 = toolButton(this, "SpeedButton1", QStringLiteral("Stratul urmator"));
    SpeedButton2 = toolButton(this, "SpeedButton2", QStringLiteral("Valideaza calculul"));
    // Both step buttons stay disabled until a first layer is validated, so neither the next layer
    // nor the handover can be reached with empty sums.
    SpeedButton1->setEnabled(false);
    SpeedButton2->setEnabled(false);
    sums->addWidget(SpeedButton1, 0, 2);
    sums->addWidget(SpeedButton2, 1, 2);
    sums->setColumnStretch(1, 1);
    root->addLayout(sums);

    zp::connectGuarded(Edit1, &QLineEdit::textChanged, this, &Tmftavan::Edit1Change);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmftavan::BitBtn2Click);
    zp::connectGuarded(SpeedButton1, &QToolButton::clicked, this, &Tmftavan::SpeedButton1Click);
    zp::connectGuarded(SpeedButton2, &QToolButton::clicked, this, &Tmftavan::SpeedButton2Click);
}

void Tmftavan::FormActivate()
{
    Label37->setText(QStringLiteral("0"));
    Label41->setText(QStringLiteral("0"));
    BitBtn2->setEnabled(true);
    SpeedButton1->setEnabled(false);
    SpeedButton2->setEnabled(false);
    Edit1->setText(QStringLiteral("1"));
    Label3->setText(QStringLiteral("1"));
    // The catalogue is opened again at every activation so the panel's grid is open when the first
    // layer is validated.
    Panel2->openCatalogue();
}

void Tmftavan::Edit1Change()
{
    // An emptied count is put back to 1 at once, so the box never stays empty when
    // SpeedButton1Click and SpeedButton2Click read it as an integer.
    if (Edit1->text().isEmpty())
        Edit1->setText(QStringLiteral("1"));
}

void Tmftavan::BitBtn2Click()
{
    // Covers an activation that left the catalogue closed, before the current material is read
    // from it.
    if (!Panel2->DBGrid2->isOpen())
        Panel2->openCatalogue();
    QString problem;
    const auto material = Panel2->currentMaterial(problem);
    // Thickness is only asked for once a material is found; problem then holds the message of
    // whichever step failed.
    const auto d = material ? Panel2->thickness(problem) : std::nullopt;
    if (!material || !d) {
        Dialogs::info(this, problem);
        return;
    }
    const double r = layerResistance(*d, material->conductivity);
    // A layer's inertia is its assimilation times its resistance: 0,05 m at conductivity 0,5 gives
    // R 0,1, and with assimilation 10 adds 1 to D.
    const double inertia = material->assimilation * r;
    // The sums live only as label text and are parsed back and extended for each layer; no layer
    // list is kept.
    Label37->setText(text::floatToText(text::parseExtended(Label37->text()) + r));
    Label41->setText(text::floatToText(text::parseExtended(Label41->text()) + inertia));
    SpeedButton1->setEnabled(true);
    // Disabling validation until SpeedButton1 is pressed keeps the same layer from being added
    // twice.
    BitBtn2->setEnabled(false);
    // Compared as text: with "2" declared, validating layer "2" enables the final button, but a
    // typed "02" never matches.
    if (Label3->text() == Edit1->text())
        SpeedButton2->setEnabled(true);
}

void Tmftavan::SpeedButton1Click()
{
    const long long declared = zp::boxInteger(Edit1);
    const long long current = text::parseInt(Label3->text());
    // Moving past the declared count is refused: with 2 declared and layer 2 current, 2 < 3 shows
    // the warning.
    if (declared < current + 1) {
        Dialogs::info(this, QStringLiteral("Atentie introduceti un strat in plus nedeclarat"));
        return;
    }
    Label3->setText(QString::number(current + 1));
    SpeedButton1->setEnabled(false);
    BitBtn2->setEnabled(true);
}

void Tmftavan::SpeedButton2Click()
{
    auto &l = libraryHandover();
    const double rsi = text::parseFloat(ComboBox1->currentText());
    const double rse = text::parseFloat(ComboBox2->currentText());
    // Ro is formed from Rsi, the summed layer resistances and Rse as read from the two combo boxes
    // at this moment.
    l.ceilingPickResistance = totalResistance(rsi, text::parseFloat(Label37->text()), rse);
    l.ceilingPickInertia = text::parseFloat(Label41->text());
    l.ceilingPickLayerCount = int(zp::boxInteger(Edit1));
    close();
}
