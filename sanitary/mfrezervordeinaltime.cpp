#include "sanitary/mfrezervordeinaltime.h"
#include "sanitary/openers.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "heating/heatingproject.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/report/render.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "sanitary/coldsectionform.h"
#include "sanitary/coldwater.h"
#include "sanitary/coldwaterreports.h"
#include "sanitary/coldwatersizing.h"
#include "thermal/totalsui.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::sanitary;
using zp::Dialogs;
using zp::core::ctx;
using zp::table::TableFile;

namespace {

QLabel *title(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

Tmfrezervordeinaltime::Tmfrezervordeinaltime(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfrezervordeinaltime"));
    setWindowTitle(QStringLiteral("Calculul rezervorului de inaltime"));

    auto *g = new QGridLayout;
    int r = 0;
    auto add = [&](zp::NumberBox *&box, const char *name, const char *labelName, const QString &caption,
                   const char *unitName = nullptr, const QString &unit = QString()) {
        box = new zp::NumberBox(this);
        nameBox(box, name, caption);
        box->setMaximumWidth(120);
        auto *l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(labelName));
        g->addWidget(l, r, 0);
        g->addWidget(box, r, 1);
        if (unitName) {
            auto *u = new QLabel(unit, this);
            u->setObjectName(QString::fromLatin1(unitName));
            g->addWidget(u, r, 2);
            if (qstrcmp(unitName, "Label19") == 0)
                Label19 = u;
        }
        ++r;
    };
    g->addWidget(title(this, "Label18", QStringLiteral("Rezervorul de inaltime")), r++, 0, 1, 3);
    add(Edit1, "Edit1", "Label2", QStringLiteral("Presiunea de utilizare in bar"));
    add(Edit2, "Edit2", "Label3", QStringLiteral("Inaltimea maxima in m"));
    add(Edit3, "Edit3", "Label4", QStringLiteral("Debitul retelei"), "Label19", QStringLiteral("l/s"));
    add(Edit5, "Edit5", "Label7", QStringLiteral("Pierderile pe retea"));
    g->addWidget(title(this, "Label1", QStringLiteral("Inaltimea de montare a rezervorului")), r++, 0, 1, 3);
    add(Edit4, "Edit4", "Label5", QStringLiteral("Inaltimea calculata de montare"), "Label6", QStringLiteral("m"));
    auto *pumpLabel = new QLabel(QStringLiteral("Pompa de alimentare a rezervorului de inaltime"), this);
    pumpLabel->setObjectName(QStringLiteral("Label8"));
    BitBtn1 = new QPushButton(QStringLiteral("Selectioneaza pompa"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    g->addWidget(pumpLabel, r, 0);
    g->addWidget(BitBtn1, r++, 1, 1, 2);
    g->addWidget(title(this, "Label9", QStringLiteral("Calculul volumului rezervorului de inaltime")), r++, 0, 1, 3);
    add(Edit6, "Edit6", "Label10", QStringLiteral("Numarul maxim de porniri a pompei pe ora"));
    add(Edit7, "Edit7", "Label11", QStringLiteral("Volumul util calculat"), "Label14", QStringLiteral("litri"));
    add(Edit8, "Edit8", "Label12", QStringLiteral("Volumul ocupat de apa sub racorduri"));
    add(Edit9, "Edit9", "Label13", QStringLiteral("Volumul total al rezervorului de inaltime"));
    g->addWidget(title(this, "Label15", QStringLiteral("Calculul volumului rezervorului tampon deschis")), r++, 0, 1, 3);
    add(Edit10, "Edit10", "Label16", QStringLiteral("Volumul calculat = "), "Label17", QStringLiteral("litri"));
    Edit1->setText(QStringLiteral("2"));
    Edit6->setText(QStringLiteral("12"));

    BitBtn2 = new QPushButton(QStringLiteral("Calculeaza"), this);
    BitBtn3 = new QPushButton(QStringLiteral("Tipareste"), this);
    BitBtn4 = new QPushButton(QStringLiteral("Inapoi"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn4);
    auto *main = new QVBoxLayout(this);
    main->addLayout(g);
    main->addLayout(buttons);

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
    if (!zp::thermal::requireProject(this))
        return;
    const QString folder = zp::heating::projectFolder();
    if (!TableFile::exists(folder, QString::fromLatin1(kColdSectionTable))) {
        Dialogs::info(this, kNoColdSections);
        return;
    }
    const ColdWaterSummary s = coldWaterSummary(folder);
    Edit2->setText(fixed2(s.highest_m));
    Edit3->setText(fixed2(s.maxFlow_l_s));
    Edit5->setText(fixed2(s.localLossSum));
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
    Edit4->setText(fixed2(tankMountingHeight(double(*losses), double(*highest), double(*pressure))));
}

void Tmfrezervordeinaltime::BitBtn1Click()
{
    TankPumpHandover &h = ctx().part<TankPumpHandover>();
    zp::requireSizes({Edit4, Edit3});
    h.tankPumpHead = Edit4->text().trimmed();
    h.tankPumpFlow = Edit3->text().trimmed();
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
    Edit8->setText(fixed2(double(zp::boxNumber(Edit7)) * 0.1));
    Edit9->setText(zp::text::floatToText(zp::boxNumber(Edit8) + zp::boxNumber(Edit7)));
    Edit10->setText(fixed2(bufferTankVolume_l(q)));
}

QStringList Tmfrezervordeinaltime::reportValues() const
{
    return {Edit1->text(), Edit2->text(), Edit3->text(), Edit5->text(), Edit4->text(),
            Edit6->text(), Edit7->text(), Edit8->text(), Edit9->text(), Edit10->text()};
}

void Tmfrezervordeinaltime::BitBtn3Click()
{
    // The report prints what the boxes hold: only numbers.
    zp::requireSizes({Edit1, Edit2, Edit3, Edit5, Edit6});
    for (const zp::NumberBox *result : {Edit4, Edit7, Edit8, Edit9, Edit10})
        if (!result->text().isEmpty()) // a result not computed yet prints empty
            zp::boxSize(result);
    zp::report::showPreview(this, Traportrezervordeinaltime([this] { return reportValues(); }), {});
}

void Tmfrezervordeinaltime::BitBtn4Click()
{
    close();
}

Tmfrezervordeinaltime *mfrezervordeinaltime()
{
    return zp::formInstance<Tmfrezervordeinaltime>();
}

// Menu wiring of the forms of this file.
void zp::sanitary::openers::in_mfrezervordeinaltime() {
    zp::core::registerOpener(QStringLiteral("mfrezervordeinaltime"), [](const zp::core::OpenRequest &rq) {
        zp::thermal::showAsRequested(mfrezervordeinaltime(), rq);
    });
}
