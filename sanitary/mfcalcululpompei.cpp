/*
 * Builds the pump-choice form on top of PumpChoiceForm, which receives the catalogue name and the
 * names of its eight row boxes. The constructor lays out the head, flow and series controls and
 * the diagram titles, and passes them to arrange. On activation the head and flow come either from
 * a one-shot handover that the elevated-tank form leaves in the shared context, or from the
 * cold-water summary of the project folder. The flow from either source is converted by
 * pumpFlow_m3h before it is shown in mc/h. The series search reads both boxes, and the chosen pump
 * is added together with the flow text.
 */
#include "sanitary/mfcalcululpompei.h"
#include "sanitary/openers.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "heating/equipment.h"
#include "heating/heatingproject.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/numberbox.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "sanitary/coldwater.h"
#include "sanitary/coldwatersizing.h"
#include "thermal/totalsui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::sanitary;
using zp::Dialogs;
using zp::core::ctx;
using zp::table::TableFile;
using zp::heating::kRulerRise;

namespace {

// Sets the object name and returns the same widget, so a widget can be created and named in one
// expression.
template <class W> W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

Tmfcalcululpompei::Tmfcalcululpompei(QWidget *parent)
    : PumpChoiceForm(QStringLiteral("tbpompe"),
                     {"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit5", "DBEdit6", "DBEdit7", "DBEdit8"}, parent)
{
    setObjectName(QStringLiteral("mfcalcululpompei"));
    setWindowTitle(QStringLiteral("Calculul instalatiei de pompare"));
    // Another name for the base's catalogue grid, not a second grid.
    tbpompe = catalogueGrid;

    // ---- head, flow and series
    auto *sel = new QGroupBox(this);
    auto *sg = new QGridLayout(sel);
    Edit1 = named(new zp::NumberBox(this), "Edit1");
    Edit1->setAccessibleName(QStringLiteral("Inaltimea de Pompare calculata"));
    Edit2 = named(new zp::NumberBox(this), "Edit2");
    Edit2->setAccessibleName(QStringLiteral("Debitul necesar al  pompei"));
    sg->addWidget(named(new QLabel(Edit1->accessibleName(), this), "Label13"), 0, 0);
    sg->addWidget(Edit1, 0, 1);
    sg->addWidget(named(new QLabel(QStringLiteral("m"), this), "Label14"), 0, 2);
    sg->addWidget(named(new QLabel(Edit2->accessibleName(), this), "Label20"), 1, 0);
    sg->addWidget(Edit2, 1, 1);
    sg->addWidget(named(new QLabel(QStringLiteral("mc/h"), this), "Label21"), 1, 2);
    // SpeedButton1, ComboBox1 and BitBtn1 belong to the base. They are only placed here.
    sg->addWidget(SpeedButton1, 1, 3);
    sg->addWidget(named(new QLabel(QStringLiteral("Alegeti seria constructiva"), this), "Label15"), 2, 0);
    sg->addWidget(ComboBox1, 2, 1, 1, 2);
    sg->addWidget(BitBtn1, 3, 3);

    // The titles of the diagram panel.
    auto *titles = new QWidget(this);
    titles->setFixedHeight(kRulerRise);
    auto *tl = new QVBoxLayout(titles);
    tl->setContentsMargins(4, 0, 0, 0);
    tl->setSpacing(0);
    auto *t1 = named(new QLabel(QStringLiteral("Alegerea Pompelor dupa diagrama"), this), "Label23");
    QFont bold = t1->font();
    bold.setBold(true);
    t1->setFont(bold);
    tl->addWidget(t1);
    tl->addWidget(named(new QLabel(QStringLiteral("Instalatii de apa menajera"), this), "Label24"));
    arrange(sel, true, titles);
}

void Tmfcalcululpompei::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    openPumpCatalogue(true);
    Panel8->hide();
    TankPumpHandover &h = ctx().part<TankPumpHandover>();
    // The flag is cleared as soon as it is read, so the next activation reads the sections again
    // unless the tank hands over anew.
    if (h.pumpFromTank) {
        h.pumpFromTank = false;
        Edit1->setText(h.tankPumpHead);
        // The head is copied as text, while the flow text is parsed and converted to mc/h.
        Edit2->setText(fixed2(pumpFlow_m3h(zp::text::parseFloat(h.tankPumpFlow.trimmed()))));
        return;
    }
    const QString folder = zp::heating::projectFolder();
    // Without a cold-section table the message is shown and both boxes keep their previous values.
    if (!TableFile::exists(folder, QString::fromLatin1(kColdSectionTable))) {
        Dialogs::info(this, kNoColdSections);
        return;
    }
    const ColdWaterSummary s = coldWaterSummary(folder);
    Edit1->setText(s.pumpHeadText());
    Edit2->setText(fixed2(pumpFlow_m3h(s.maxFlow_l_s)));
}

void Tmfcalcululpompei::SpeedButton1Click()
{
    openPumpCatalogue();
    // Reopens the catalogue, then lists the series for the head and flow as numbers. boxNumber
    // reads both boxes as they stand.
    listSeries(double(zp::boxNumber(Edit1)), double(zp::boxNumber(Edit2)));
}

void Tmfcalcululpompei::BitBtn5Click()
{
    // The trimmed flow text goes with the chosen pump.
    appendChosenPump(Edit2->text().trimmed());
}

Tmfcalcululpompei *mfcalcululpompei()
{
    return zp::formInstance<Tmfcalcululpompei>();
}

// Menu wiring of the forms of this file.
void zp::sanitary::openers::in_mfcalcululpompei() {
    zp::core::registerOpener(QStringLiteral("mfcalcululpompei"), [](const zp::core::OpenRequest &rq) {
        zp::thermal::showAsRequested(mfcalcululpompei(), rq);
    });
}
