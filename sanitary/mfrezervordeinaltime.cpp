/*
 * Sizes a high-level water tank: its mounting height from the working pressure, the highest point
 * and the network losses, then its useful, under-connection and total volumes and a buffer tank
 * volume from the flow and pump starts per hour. The mounting height follows the input boxes live,
 * while the volumes are computed only on "Calculeaza". "Selectioneaza pompa" hands the mounting
 * height and flow to the pump calculation form through the shared TankPumpHandover part.
 * Activation fills the highest point, flow and losses from the network summary when one exists.
 */
#include "sanitary/mfrezervordeinaltime.h"
#include "sanitary/openers.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "heating/heatingproject.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "sanitary/coldsectionform.h"
#include "sanitary/coldwater.h"
#include "sanitary/coldwaterreports.h"
#include "sanitary/coldwatersizing.h"
#include "thermal/totalsui.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace zp::sanitary;
using zp::Dialogs;
using zp::core::ctx;
using zp::table::TableFile;

Tmfrezervordeinaltime::Tmfrezervordeinaltime(QWidget *parent) : VesselForm(parent, 120)
{
    setObjectName(QStringLiteral("mfrezervordeinaltime"));
    setWindowTitle(QStringLiteral("Calculul rezervorului de inaltime"));

    addHeading("Label18", QStringLiteral("Rezervorul de inaltime"), 3);
    Edit1 = addBox("Edit1", "Label2", QStringLiteral("Presiunea de utilizare in bar"));
    Edit2 = addBox("Edit2", "Label3", QStringLiteral("Inaltimea maxima in m"));
    Edit3 = addBox("Edit3", "Label4", QStringLiteral("Debitul retelei"), "Label19", QStringLiteral("l/s"));
    // Label19 is created inside addBox, so it is looked up by name afterwards to keep a pointer to
    // the flow unit label.
    Label19 = findChild<QLabel *>(QStringLiteral("Label19"));
    Edit5 = addBox("Edit5", "Label7", QStringLiteral("Pierderile pe retea"));
    addHeading("Label1", QStringLiteral("Inaltimea de montare a rezervorului"), 3);
    Edit4 = addBox("Edit4", "Label5", QStringLiteral("Inaltimea calculata de montare"), "Label6", QStringLiteral("m"));
    addCaption("Label8", QStringLiteral("Pompa de alimentare a rezervorului de inaltime"));
    BitBtn1 = button("BitBtn1", QStringLiteral("Selectioneaza pompa"));
    // The pump button takes a row of its own across columns 1 and 2, so row_ is advanced by hand.
    grid_->addWidget(BitBtn1, row_++, 1, 1, 2);
    addHeading("Label9", QStringLiteral("Calculul volumului rezervorului de inaltime"), 3);
    Edit6 = addBox("Edit6", "Label10", QStringLiteral("Numarul maxim de porniri a pompei pe ora"));
    Edit7 = addBox("Edit7", "Label11", QStringLiteral("Volumul util calculat"), "Label14", QStringLiteral("litri"));
    Edit8 = addBox("Edit8", "Label12", QStringLiteral("Volumul ocupat de apa sub racorduri"));
    Edit9 = addBox("Edit9", "Label13", QStringLiteral("Volumul total al rezervorului de inaltime"));
    addHeading("Label15", QStringLiteral("Calculul volumului rezervorului tampon deschis"), 3);
    Edit10 = addBox("Edit10", "Label16", QStringLiteral("Volumul calculat = "), "Label17", QStringLiteral("litri"));
    Edit1->setText(QStringLiteral("2"));
    Edit6->setText(QStringLiteral("12"));

    BitBtn2 = button("BitBtn2", QStringLiteral("Calculeaza"));
    BitBtn3 = button("BitBtn3", QStringLiteral("Tipareste"));
    BitBtn4 = button("BitBtn4", QStringLiteral("Inapoi"));
    finishLayout({BitBtn2, BitBtn3, BitBtn4});

    // The mounting height follows every change of the pressure, the highest
    // point, the flow and the losses.
    for (zp::NumberBox *e : {Edit1, Edit2, Edit3, Edit5})
        zp::connectGuarded(e, &QLineEdit::textChanged, this, &Tmfrezervordeinaltime::mountingHeightChange);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfrezervordeinaltime::BitBtn1Click);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfrezervordeinaltime::BitBtn2Click);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfrezervordeinaltime::BitBtn3Click);
    zp::connectGuarded(BitBtn4, &QPushButton::clicked, this, &Tmfrezervordeinaltime::BitBtn4Click);
}

void Tmfrezervordeinaltime::FormActivate()
{
    // These setText calls fire mountingHeightChange, so Edit4 is recomputed at activation without
    // a separate call.
    if (const auto s = networkSummary()) {
        Edit2->setText(fixed2(s->highest_m));
        Edit3->setText(fixed2(s->maxFlow_l_s));
        Edit5->setText(fixed2(s->localLossSum));
    }
}

void Tmfrezervordeinaltime::mountingHeightChange()
{
    const auto losses = zp::typedNumber(Edit5);
    const auto pressure = zp::typedNumber(Edit1);
    const auto highest = zp::typedNumber(Edit2);
    // While a box it is made of holds no number, the mounting height stays empty.
    if (!losses || !pressure || !highest) {
        Edit4->clear();
        return;
    }
    // tankMountingHeight takes the losses, highest point and pressure in that order, which differs
    // from the box numbering.
    Edit4->setText(fixed2(tankMountingHeight(double(*losses), double(*highest), double(*pressure))));
}

void Tmfrezervordeinaltime::BitBtn1Click()
{
    TankPumpHandover &h = ctx().part<TankPumpHandover>();
    // The height and flow are checked by requireSizes before anything is written into the shared
    // handover.
    zp::requireSizes({Edit4, Edit3});
    h.tankPumpHead = Edit4->text().trimmed();
    h.tankPumpFlow = Edit3->text().trimmed();
    // The flag is set before opening so the pump form can see that the request comes from the
    // tank; if opening fails it is reset, leaving no stale request behind.
    h.pumpFromTank = true;
    zp::core::OpenRequest rq;
    rq.owner = this;
    if (!zp::core::openTarget(QStringLiteral("mfcalcululpompei"), rq))
        h.pumpFromTank = false;
}

void Tmfrezervordeinaltime::BitBtn2Click()
{
    const double q = double(zp::boxSize(Edit3));
    const double n = double(zp::boxSize(Edit6));
    Edit7->setText(fixed2(tankUsefulVolume_l(q, n)));
    // Edit8 is one tenth of the useful volume as read back from Edit7's text, so it uses the
    // rounded value: 500.00 litres gives 50.00.
    Edit8->setText(fixed2(double(zp::boxNumber(Edit7)) * 0.1));
    // The total adds the two boxes back up, e.g. 500 + 50 = 550, and is formatted with floatToText
    // rather than fixed2.
    Edit9->setText(zp::text::floatToText(zp::boxNumber(Edit8) + zp::boxNumber(Edit7)));
    // The buffer tank volume depends only on the flow, not on the starts per hour.
    Edit10->setText(fixed2(bufferTankVolume_l(q)));
}

QStringList Tmfrezervordeinaltime::reportValues() const
{
    return {Edit1->text(), Edit2->text(), Edit3->text(), Edit5->text(), Edit4->text(),
            Edit6->text(), Edit7->text(), Edit8->text(), Edit9->text(), Edit10->text()};
}

void Tmfrezervordeinaltime::BitBtn3Click()
{
    // Edit5 (the losses) is printed among the inputs, while the computed list holds the mounting
    // height and all four volumes.
    printBoxes({Edit1, Edit2, Edit3, Edit5, Edit6}, {Edit4, Edit7, Edit8, Edit9, Edit10},
               Traportrezervordeinaltime([this] { return reportValues(); }));
}

void Tmfrezervordeinaltime::BitBtn4Click()
{
    close();
}

Tmfrezervordeinaltime *mfrezervordeinaltime()
{
    // Returns the instance kept by formInstance, which the menu opener registered below also
    // shows.
    return zp::formInstance<Tmfrezervordeinaltime>();
}

// Menu wiring of the forms of this file.
void zp::sanitary::openers::in_mfrezervordeinaltime() {
    zp::core::registerOpener(QStringLiteral("mfrezervordeinaltime"), [](const zp::core::OpenRequest &rq) {
        zp::thermal::showAsRequested(mfrezervordeinaltime(), rq);
    });
}
