/*
 * Computes the pumping heads at pump start and stop, and from them and the required flow and
 * starts per hour, the hydrophore vessel volume. Each input box is wired to a handler that
 * rewrites the derived box, so one edit can ripple through: Edit1 rewrites Edit4 and Edit8, and
 * their text changes then recompute Edit9. Activation pre-fills the flow and the pumping head from
 * the network summary when there is one. Printing passes the typed and computed boxes with a
 * report that reads the current texts through reportValues.
 */
#include "sanitary/mfhidrofor.h"
#include "sanitary/openers.h"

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
using zp::table::TableFile;

// The base class builds the grid; each addBox or addBox2 call appends one row, so the call order
// here is the on-screen order.
Tmfhidrofor::Tmfhidrofor(QWidget *parent) : VesselForm(parent, 110)
{
    setObjectName(QStringLiteral("mfhidrofor"));
    setWindowTitle(QStringLiteral("Proiectarea sistemelor de instalatii cu hidrofor"));

    addHeading("Label18", QStringLiteral("Instalatia de Hidrofor"), 1, 1.2);
    Edit1 = addBox("Edit1", "Label1", QStringLiteral("Inaltimea de pompare"), "Label19", QStringLiteral("m"));
    Edit2 = addBox2("Edit2", "Label2", QStringLiteral("Inaltimea de presiune din rezervor in momentul"), "Label3",
                    QStringLiteral("pornirii pompei in metri"));
    Edit3 = addBox2("Edit3", "Label4", QStringLiteral("Inaltimea de presiune din rezervor tampon inchis"), "Label5",
                    QStringLiteral("sau conducta de aspiratie"));
    Edit4 = addBox("Edit4", "Label6", QStringLiteral("Inaltimea de pompare in momentul pornirii pompei"), "Label7",
                   QStringLiteral("metri"));
    Edit5 = addBox("Edit5", "Label8", QStringLiteral("Inaltimea maxima de pompare"));
    Edit6 = addBox2("Edit6", "Label9", QStringLiteral("Inaltimea de presiune din rezervor in momentul"), "Label10",
                    QStringLiteral("opririi pompei in metri"));
    Edit7 = addBox2("Edit7", "Label11", QStringLiteral("Inaltimea de presiune din rezervor tampon inchis"), "Label12",
                    QStringLiteral("sau conducta de aspiratie"));
    Edit8 = addBox("Edit8", "Label13", QStringLiteral("Inaltimea de pompare in momentul opririi pompei"), "Label14",
                   QStringLiteral("metri"));
    Edit10 = addBox("Edit10", "Label16", QStringLiteral("Debitul necesar"), "Label20", QStringLiteral("mc/h"));
    Edit11 = addBox("Edit11", "Label17", QStringLiteral("Numar de porniri a pompei / h"));
    Edit9 = addBox("Edit9", "Label15", QStringLiteral("Calculul volumului recipientului de hidrofor"), "Label21",
                   QStringLiteral("mc"));
    Edit5->setText(QStringLiteral("60"));
    Edit11->setText(QStringLiteral("12"));
    grid_->setColumnStretch(0, 1);

    BitBtn2 = button("BitBtn2", QStringLiteral("Tipareste"));
    BitBtn1 = button("BitBtn1", QStringLiteral("Inchide"));
    finishLayout({BitBtn2, BitBtn1});

    // Hp, Ho and V follow every change of what they are made of.
    for (zp::NumberBox *e : {Edit1, Edit2, Edit3})
        zp::connectGuarded(e, &QLineEdit::textChanged, this, &Tmfhidrofor::startHeadChange);
    // Edit1 is in both groups, so changing the network head recomputes both Hp and Ho.
    for (zp::NumberBox *e : {Edit1, Edit6, Edit7})
        zp::connectGuarded(e, &QLineEdit::textChanged, this, &Tmfhidrofor::stopHeadChange);
    zp::connectGuarded(Edit4, &QLineEdit::textChanged, this, &Tmfhidrofor::Edit4Change);
    zp::connectGuarded(Edit8, &QLineEdit::textChanged, this, &Tmfhidrofor::Edit8Change);
    for (zp::NumberBox *e : {Edit10, Edit11})
        zp::connectGuarded(e, &QLineEdit::textChanged, this, &Tmfhidrofor::volumeChange);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfhidrofor::BitBtn2Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfhidrofor::BitBtn1Click);
}

void Tmfhidrofor::FormActivate()
{
    // With no summary the boxes keep what they hold; each setText fires the chains above, so
    // Edit4, Edit8 and Edit9 can update here too.
    if (const auto s = networkSummary()) {
        Edit10->setText(fixed2(pumpFlow_m3h(s->maxFlow_l_s)));
        Edit1->setText(s->pumpHeadText());
    }
}

void Tmfhidrofor::startHeadChange()
{
    // Hp is H plus the vessel head minus the suction head, e.g. 40 + 20 - 5 gives 55 in Edit4.
    const auto h = zp::typedNumber(Edit1), vessel = zp::typedNumber(Edit2), suction = zp::typedNumber(Edit3);
    // A head made of a box that holds no number yet stays empty, never the last one.
    if (h && vessel && suction)
        Edit4->setText(fixed2(double(*h + *vessel - *suction)));
    else
        Edit4->clear();
}

void Tmfhidrofor::stopHeadChange()
{
    const auto h = zp::typedNumber(Edit1), vessel = zp::typedNumber(Edit6), suction = zp::typedNumber(Edit7);
    // Same rule as startHeadChange but with the stop-time heads, written to Edit8.
    if (h && vessel && suction)
        Edit8->setText(fixed2(double(*h + *vessel - *suction)));
    else
        Edit8->clear();
}

void Tmfhidrofor::warnAbove60(const zp::NumberBox *head)
{
    const auto v = zp::typedNumber(head);
    // An empty or non-numeric box gives no value and so never warns; the limit compared against is
    // kHeadLimit_m.
    if (v && *v > kHeadLimit_m)
        Dialogs::info(this, kHeadTooLarge);
}

void Tmfhidrofor::computeVolume()
{
    const auto hp = zp::typedNumber(Edit4), ho = zp::typedNumber(Edit8);
    // Clearing Edit9 when a head is missing keeps a stale volume from standing beside changed
    // heads.
    if (!hp || !ho) {
        Edit9->clear();
        return;
    }
    const auto q = zp::typedNumber(Edit10), n = zp::typedNumber(Edit11);
    if (!q || !n) {
        Edit9->clear();
        return;
    }
    // A ColdWaterError from the volume formula leaves Edit9 empty and shows its message instead of
    // stopping the form.
    try {
        Edit9->setText(fixed2(hydrophoreVolume_m3(double(*q), double(*n), double(*hp), double(*ho))));
    } catch (const ColdWaterError &e) {
        Edit9->clear();
        Dialogs::info(this, e.message());
    }
}

void Tmfhidrofor::Edit4Change()
{
    // Hp recomputes the volume first and warns second; Ho in Edit8Change does the reverse, so its
    // warning shows before the volume updates.
    computeVolume();
    warnAbove60(Edit4);
}

void Tmfhidrofor::Edit8Change()
{
    warnAbove60(Edit8);
    computeVolume();
}

void Tmfhidrofor::volumeChange()
{
    computeVolume();
}

QStringList Tmfhidrofor::reportValues() const
{
    // The vessel volume Edit9 comes last, after the flow and starts, so the report order differs
    // from the field numbering.
    return {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(),  Edit5->text(), Edit6->text(),
            Edit7->text(), Edit8->text(), Edit10->text(), Edit11->text(), Edit9->text()};
}

void Tmfhidrofor::BitBtn2Click()
{
    // The lambda calls reportValues only when the report asks for it, so it reads the texts as
    // they are then.
    printBoxes({Edit1, Edit2, Edit3, Edit5, Edit6, Edit7, Edit10, Edit11}, {Edit4, Edit8, Edit9},
               Traporthidrofor([this] { return reportValues(); }));
}

void Tmfhidrofor::BitBtn1Click()
{
    close();
}

Tmfhidrofor *mfhidrofor()
{
    // Returns the instance kept by formInstance, which the menu opener also shows.
    return zp::formInstance<Tmfhidrofor>();
}

// Menu wiring of the forms of this file.
void zp::sanitary::openers::in_mfhidrofor() {
    // The key is the same as the form's object name set in the constructor.
    zp::core::registerOpener(QStringLiteral("mfhidrofor"), [](const zp::core::OpenRequest &rq) {
        zp::thermal::showAsRequested(mfhidrofor(), rq);
    });
}
