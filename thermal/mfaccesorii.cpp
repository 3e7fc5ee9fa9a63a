/*
 * Sizes a heating project's accessories from its heat balance and offers the report menus built on
 * them. FormActivate sets the menu rules and calls recompute(true), which fills an AccessoryInput
 * from the boxes and from the shared HotWaterHandover, runs computeAccessories and writes the
 * result row. apply then puts the results into the boxes with applying_ set. Later edits of an
 * input box go through BoxChange, which recomputes with the heat Edit8 shows. "Raport final"
 * captures the shown values for the accessories report and pops up the detailed or quick menu,
 * whose items updateReportMenus enables.
 */
#include "thermal/mfaccesorii.h"
#include "thermal/openers.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/windowrules.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "thermal/accessories.h"
#include "thermal/heatreports.h"
#include "thermal/hotwater.h"
#include "thermal/projectreports.h"
#include "thermal/quicksizing.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"
#include "thermal/totalsui.h"
#include "platform/forms/numberbox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace zp::thermal;
using zp::core::ctx;
using zp::text::floatToText;
using zp::text::parseExtended;

namespace {

// Marks which of the two mounting buttons was pressed last: the chosen one gets red text and the
// other black.
void colour(QPushButton *b, Qt::GlobalColor c)
{
    paintRole(b, QPalette::ButtonText, c);
}

} // namespace

Tmfaccesorii::Tmfaccesorii(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfaccesorii"));
    setWindowTitle(QStringLiteral("Calcul accesorii"));

    // The defaults are read by the first recompute at activation. Boxes without one are either
    // filled by apply or start empty.
    Edit1 = namedBox(this, QStringLiteral("Edit1"), QStringLiteral("90"));
    Edit2 = namedBox(this, QStringLiteral("Edit2"), QStringLiteral("70"));
    Edit3 = namedBox(this, QStringLiteral("Edit3"));
    Edit4 = namedBox(this, QStringLiteral("Edit4"));
    Edit5 = namedBox(this, QStringLiteral("Edit5"), QStringLiteral("0,997"));
    Edit23 = namedBox(this, QStringLiteral("Edit23"), QStringLiteral("40"));
    Edit8 = namedBox(this, QStringLiteral("Edit8"));
    Edit9 = namedBox(this, QStringLiteral("Edit9"));
    // Edit8 and Edit9 only show results. BoxChange treats an empty Edit8 as nothing computed yet,
    // and recompute(false) takes the heat from it.
    Edit8->setEnabled(false);
    Edit9->setEnabled(false);
    ComboBox1 = named(new QComboBox(this), QStringLiteral("ComboBox1"));
    // The box is editable so that apply can set its text apart from its list of column flows.
    ComboBox1->setEditable(true);
    Edit7 = namedBox(this, QStringLiteral("Edit7"));
    Edit10 = namedBox(this, QStringLiteral("Edit10"));
    Edit11 = namedBox(this, QStringLiteral("Edit11"));
    Edit14 = namedBox(this, QStringLiteral("Edit14"), QStringLiteral("3"));
    Edit15 = namedBox(this, QStringLiteral("Edit15"), QStringLiteral("1,5"));
    Edit12 = namedBox(this, QStringLiteral("Edit12"));
    Edit13 = namedBox(this, QStringLiteral("Edit13"));
    Edit16 = namedBox(this, QStringLiteral("Edit16"), QStringLiteral("1"));
    Edit24 = namedBox(this, QStringLiteral("Edit24"));
    SpeedButton1 = named(new QPushButton(QStringLiteral("Montati Boilere"), this), QStringLiteral("SpeedButton1"));
    SpeedButton2 = named(new QPushButton(QStringLiteral("Montati SCP"), this), QStringLiteral("SpeedButton2"));
    Edit20 = namedBox(this, QStringLiteral("Edit20"), QStringLiteral("0,95"));
    Edit21 = namedBox(this, QStringLiteral("Edit21"), QStringLiteral("0,95"));
    Edit22 = namedBox(this, QStringLiteral("Edit22"), QStringLiteral("0,9"));
    // These numbers are only the object-name suffixes of the 24 fuel boxes, in grid order. Box
    // f*3+c is fuel f's column c (annual heating, annual hot water, peak hourly), which is how
    // apply fills them.
    static const int fuelBoxNumbers[24] = {17, 18, 19, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                                           35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46};
    for (int k = 0; k < 24; ++k)
        fuelBoxes[k] = namedBox(this, QStringLiteral("Edit%1").arg(fuelBoxNumbers[k]));
    BitBtn3 = named(new QPushButton(QStringLiteral("Raport final"), this), QStringLiteral("BitBtn3"));

    // Layout: one group per subject, labels and units as printed beside the boxes.
    auto group = [this](const QString &title) {
        auto *g = new QGroupBox(title, this);
        return std::pair{g, new QGridLayout(g)};
    };
    // Each call appends one row of label, widget and unit under the rows already in the grid.
    auto line = [this](QGridLayout *g, const QString &label, QWidget *w, const QString &unit) {
        const int r = g->rowCount();
        g->addWidget(new QLabel(label, this), r, 0);
        g->addWidget(w, r, 1);
        g->addWidget(new QLabel(unit, this), r, 2);
    };
    auto [pumps, pg] = group(QStringLiteral(" Pompe "));
    pg->setColumnMinimumWidth(1, 150); // the flows and temperatures read whole, like the boxes below
    line(pg, QStringLiteral("Temperatura maxima de tur"), Edit1, QStringLiteral("°C"));
    line(pg, QStringLiteral("Temperatura maxima de retur"), Edit2, QStringLiteral("°C"));
    line(pg, QStringLiteral("Ecartament de temperatura"), Edit3, QStringLiteral("°C"));
    line(pg, QStringLiteral("Temperatura medie"), Edit4, QStringLiteral("°C"));
    line(pg, QStringLiteral("Caldura specifica agent rerovi"), Edit5, QString());
    line(pg, QStringLiteral("ΔT  -  pentru calcul a.c.m."), Edit23, QStringLiteral("°C"));
    line(pg, QStringLiteral("Cantitatea de caldura necesara la incalzire"), Edit8, QStringLiteral("KW"));
    line(pg, QStringLiteral("Cantitatea de caldura necesara pentru a.c.m."), Edit9, QStringLiteral("KW"));
    line(pg, QStringLiteral("Debitul pompei de incalzire mc/h"), ComboBox1, QString());
    line(pg, QStringLiteral("Debitul pompei de a.c.m.  mc/h"), Edit7, QString());
    auto [vessel, vg] = group(QStringLiteral(" Dimensionarea Vasului de Expansiune "));
    line(vg, QStringLiteral("Volumul de apa din instalatie"), Edit10, QStringLiteral("litri"));
    line(vg, QStringLiteral("Volum rezultat din dilatare"), Edit11, QStringLiteral("litri"));
    line(vg, QStringLiteral("Presiunea maxima din instalatie"), Edit14, QStringLiteral("bari"));
    line(vg, QStringLiteral("Presiunea minima din instalatie"), Edit15, QStringLiteral("bari"));
    line(vg, QStringLiteral("Vas de expansiune deschis"), Edit12, QStringLiteral("litri"));
    line(vg, QStringLiteral("Vas de expansiune inchis"), Edit13, QStringLiteral("litri"));
    auto [boiler, bg] = group(QStringLiteral(" Volumul estimativ al boilerului de a.c.m. "));
    line(bg, QStringLiteral("Volumul calculat"), Edit16, QStringLiteral("litri"));
    line(bg, QStringLiteral("Tip Boiler"), Edit24, QStringLiteral("litri"));
    bg->addWidget(SpeedButton1, bg->rowCount(), 0);
    // After SpeedButton1 is added, rowCount()-1 is the row it went into, so both buttons share one
    // row.
    bg->addWidget(SpeedButton2, bg->rowCount() - 1, 1);
    auto [eff, eg] = group(QStringLiteral(" Randamente "));
    line(eg, QStringLiteral("cazan"), Edit20, QString());
    line(eg, QStringLiteral("retea"), Edit21, QString());
    line(eg, QStringLiteral("calorifere"), Edit22, QString());
    struct FuelGroup {
        const char *title;
        QStringList captions;
        int first, count;
    };
    // first and count index both kFuels and fuelBoxes. The three groups cover fuels 0–3, 4–5 and
    // 6–7, which makes the 8×3 = 24 boxes.
    const FuelGroup fuelGroups[] = {
        {" Consum estimativ de gaz ",
         {QStringLiteral("Consum anual incalzire mc/an"), QStringLiteral("Consum anual a.c.m. mc/an"),
          QStringLiteral("Consum orar varf sarcina mc/ora")},
         0, 4},
        {" Consum estimativ de combustibil lichid ",
         {QStringLiteral("Anual incalzire l / an"), QStringLiteral("Anual a.c.m. l / an"),
          QStringLiteral("Orar varf sarcina")},
         4, 2},
        {" Consum estimativ de combustibil solid ",
         {QStringLiteral("Consum anual incalzire kg/an"), QStringLiteral("Consum anual a.c.m. kg/an"),
          QStringLiteral("Consum orar varf sarcina kg/ora")},
         6, 2},
    };
    auto *fuels = new QVBoxLayout;
    for (const FuelGroup &fgroup : fuelGroups) {
        auto [g, gl] = group(QString::fromLatin1(fgroup.title));
        for (int c = 0; c < 3; ++c)
            gl->addWidget(new QLabel(fgroup.captions[c], this), 0, c + 1);
        // Row 0 holds the captions, so fuel f sits on row f-first+1. For example, fuel 5 in the
        // liquid group (first 4) is on row 2.
        for (int f = fgroup.first; f < fgroup.first + fgroup.count; ++f) {
            gl->addWidget(new QLabel(QString::fromLatin1(kFuels[f].label), this), f - fgroup.first + 1, 0);
            for (int c = 0; c < 3; ++c)
                gl->addWidget(fuelBoxes[f * 3 + c], f - fgroup.first + 1, c + 1);
        }
        fuels->addWidget(g);
    }
    auto [reports, rg] = group(QStringLiteral(" Rapoarte finale "));
    rg->addWidget(BitBtn3, 0, 0);
    auto *left = new QVBoxLayout;
    left->addWidget(pumps);
    left->addWidget(vessel);
    left->addWidget(boiler);
    auto *right = new QVBoxLayout;
    right->addWidget(eff);
    right->addLayout(fuels);
    right->addWidget(reports);
    auto *main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addLayout(right);

    // Only these input boxes recompute. Edit8 and the other result boxes are written by apply and
    // are not connected here.
    for (QLineEdit *e : {Edit1, Edit2, Edit5, Edit23, Edit14, Edit15, Edit20, Edit21, Edit22})
        connect(e, &QLineEdit::textChanged, this, [this, e] { zp::guard(this, [this, e] { BoxChange(e); }); });
    zp::connectGuarded(SpeedButton1, &QPushButton::clicked, this, &Tmfaccesorii::SpeedButton1Click);
    zp::connectGuarded(SpeedButton2, &QPushButton::clicked, this, &Tmfaccesorii::SpeedButton2Click);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfaccesorii::BitBtn3Click);
    buildReportMenus();
}

void Tmfaccesorii::buildReportMenus()
{
    // Every item runs its handler under zp::guard. The action is returned so the caller can keep
    // it for updateReportMenus to enable.
    auto item = [this](QMenu *menu, const QString &name, const QString &caption, auto handler) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, handler] { zp::guard(this, [this, handler] { handler(); }); });
        return a;
    };
    PopupMenu1 = named(new QMenu(this), QStringLiteral("PopupMenu1"));
    PopupMenu2 = named(new QMenu(this), QStringLiteral("PopupMenu2"));
    Raportamanuntit1 = item(PopupMenu1, QStringLiteral("Raportamanuntit1"), QStringLiteral("Raport amanuntit"),
                            [this] { previewReport(raport1()); });
    Raportadaosuridecompensare1 =
        item(PopupMenu1, QStringLiteral("Raportadaosuridecompensare1"), QStringLiteral("Raport adaosuri de compensare"),
             [this] { previewReport(raportadaosuri()); });
    Raportapacaldamenajera1 = item(PopupMenu1, QStringLiteral("Raportapacaldamenajera1"),
                                   QStringLiteral("Raport apa calda menajera"), [this] { previewReport(raportacm()); });
    Raportaccesorii1 = item(PopupMenu1, QStringLiteral("Raportaccesorii1"), QStringLiteral("Raport accesorii"),
                            [this] { previewReport(raportulfinal()); });
    // The element lists of the project's libraries.
    auto *lists = named(new QMenu(QStringLiteral("Raport elemente constructive introduse in calcul"), PopupMenu1),
                        QStringLiteral("Raportelementeconstructiveintroduseincalcul1"));
    // The element-list items are not kept, and updateReportMenus leaves them and their submenu as
    // they are.
    item(lists, QStringLiteral("Pereti1"), QStringLiteral("Pereti"), [this] { previewReport(Raportpereti()); });
    item(lists, QStringLiteral("Ferestre1"), QStringLiteral("Ferestre"), [this] { previewReport(raportferestre()); });
    item(lists, QStringLiteral("Usi1"), QStringLiteral("Usi"), [this] { previewReport(raportusi()); });
    item(lists, QStringLiteral("Luminatoare1"), QStringLiteral("Luminatoare"),
         [this] { previewReport(raportluminatoare()); });
    item(lists, QStringLiteral("Tavane1"), QStringLiteral("Tavane"), [this] { previewReport(raporttavan()); });
    Raportelementeconstructive1 = PopupMenu1->addMenu(lists);
    Raportelementeconstructive1->setObjectName(QStringLiteral("Raportelementeconstructive1"));
    // The STAS item opens the "raportstas" form with this form as owner, instead of previewing a
    // report.
    RaportSTAS19071 = item(PopupMenu1, QStringLiteral("RaportSTAS19071"), QStringLiteral("Raport STAS 1907"), [this] {
        zp::core::OpenRequest rq;
        rq.owner = this;
        zp::core::openTarget(QStringLiteral("raportstas"), rq);
    });
    RaportRapid1 = item(PopupMenu2, QStringLiteral("RaportRapid1"), QStringLiteral("Raport Rapid"), [this] {
        previewReport(raport2());
        // The flag set in the shared handover after the preview is what BitBtn3Click reads for the
        // quick menu rules.
        ctx().part<HotWaterHandover>().rapidReportChosen = 1;
    });
    Raportasociatiideproprietari1 = item(PopupMenu2, QStringLiteral("Raportasociatiideproprietari1"),
                                         QStringLiteral("Raport asociatii de proprietari"), [this] {
                                             previewReport(raport3());
                                             ctx().part<HotWaterHandover>().associationsReportChosen = 1;
                                         });
    Raportapacaldamenajera2 = item(PopupMenu2, QStringLiteral("Raportapacaldamenajera2"),
                                   QStringLiteral("Raport apa calda menajera"), [this] { previewReport(raportacm()); });
    Raportaccesorii2 = item(PopupMenu2, QStringLiteral("Raportaccesorii2"), QStringLiteral("Raport accesorii"),
                            [this] { previewReport(raportulfinal()); });
    // Both menus are re-enabled from the project's tables right before they show.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { zp::guard(this, [this] { updateReportMenus(); }); });
    connect(PopupMenu2, &QMenu::aboutToShow, this, [this] { zp::guard(this, [this] { updateReportMenus(); }); });
    // A menu closes before its chosen item runs; what it decides then shows
    // at the next "Raport final", so the item just chosen still runs.
    connect(PopupMenu1, &QMenu::aboutToHide, this, [this] { zp::guard(this, [this] { detailedMenuClosed(); }); });
    connect(PopupMenu2, &QMenu::aboutToHide, this, [this] { zp::guard(this, [this] { quickMenuClosed(); }); });
}

// Without a project folder this is false.
bool Tmfaccesorii::hasPersonsTable() const
{
    const QString folder = ctx().projectFolder;
    return !folder.isEmpty() && zp::table::TableFile::exists(folder, QString::fromLatin1(kPersonsTable));
}

void Tmfaccesorii::detailedMenuClosed()
{
    // Recomputed on every close, so a later project without the persons table allows the detailed
    // hot-water report again.
    detailedHotWaterAllowed_ = !hasPersonsTable();
}

void Tmfaccesorii::quickMenuClosed()
{
    // Here the flag is only ever cleared; nothing in this file sets it back to true.
    if (hasPersonsTable())
        quickHotWaterAllowed_ = false;
}

void Tmfaccesorii::updateReportMenus()
{
    const QString folder = ctx().projectFolder;
    // With no project folder every table counts as absent, so each table-based item is disabled.
    auto has = [&folder](const char *table) {
        return !folder.isEmpty() && zp::table::TableFile::exists(folder, QString::fromLatin1(table));
    };
    Raportamanuntit1->setEnabled(has(kElementTable));
    Raportadaosuridecompensare1->setEnabled(has(kAdditionsTable));
    Raportapacaldamenajera1->setEnabled(detailedHotWaterAllowed_ && has(kDrawPointsTable));
    // The two accessories items are always offered.
    Raportaccesorii1->setEnabled(true);
    RaportSTAS19071->setEnabled(has(kElementTable));
    // Each quick report needs both its quick-kind flag from FormActivate and its table.
    RaportRapid1->setEnabled(rapidAllowed_ && has(kQuickRoomsTable));
    Raportasociatiideproprietari1->setEnabled(associationsAllowed_ && has(kAssociationsTable));
    Raportapacaldamenajera2->setEnabled(quickHotWaterAllowed_ && has(kDrawPointsTable));
    Raportaccesorii2->setEnabled(true);
}

// Only ReportError is turned into an error dialog. Any other exception propagates out to the
// caller's guard.
void Tmfaccesorii::previewReport(const HeatReport &report)
{
    try {
        report.preview(this);
    } catch (const zp::report::ReportError &e) {
        zp::Dialogs::error(this, e.message());
    }
}

void Tmfaccesorii::FormActivate()
{
    if (!requireProject(this))
        return;
    // The quick menu offers the report of the quick kind chosen last, and no
    // hot-water report over draw points in a project sized by persons.
    if (ctx().quickForDwellings == 1) {
        rapidAllowed_ = true;
        associationsAllowed_ = false;
    }
    if (ctx().quickForAssociations == 1) {
        rapidAllowed_ = false;
        associationsAllowed_ = true;
    }
    if (hasPersonsTable())
        quickHotWaterAllowed_ = false;
    // Return needs a value for boxInteger. applying_ makes the textChanged handler return without
    // recomputing.
    if (Edit2->text().isEmpty()) {
        QScopedValueRollback<bool> quiet(applying_, true);
        Edit2->setText(QStringLiteral("0"));
    }
    HotWaterHandover &hw = ctx().part<HotWaterHandover>();
    // A nonzero need counted by persons replaces the handed-over flow. FormClose clears it, so the
    // override lasts only while the form is open.
    if (hw.hotWaterNeedByPersons != 0)
        hw.hotWaterFlow = hw.hotWaterNeedByPersons;
    recompute(true);
}

void Tmfaccesorii::BoxChange(QLineEdit *changed)
{
    // Text set by the form itself under applying_ does not trigger a recompute.
    if (applying_)
        return;
    // An empty supply or return temperature just waits for input. Edit23 may stay empty. Any other
    // emptied box is set to "0", which re-enters this handler once with that value.
    if (changed == Edit1) {
        if (Edit1->text().isEmpty() || Edit2->text().isEmpty())
            return;
    } else if (changed != Edit23 && changed->text().isEmpty()) {
        changed->setText(QStringLiteral("0")); // runs this handler again with "0"
        return;
    }
    if (Edit8->text().isEmpty() || ctx().projectFolder.isEmpty())
        return; // nothing computed yet: the activation computes everything
    recompute(false);
}

void Tmfaccesorii::recompute(bool activation)
{
    // Quick mode uses one flow for the building instead of per-room heats.
    const bool quick = ctx().quickProjectMode == 1;
    AccessoryInput in;
    in.supply_C = zp::boxInteger(Edit1);
    in.return_C = zp::boxInteger(Edit2);
    in.c = zp::boxNumber(Edit5);
    in.riseHotWater_K = zp::boxNumber(Edit23);
    in.hotWaterFlow_l_h = ctx().part<HotWaterHandover>().hotWaterFlow;
    in.hotWaterPercent = ctx().part<HotWaterHandover>().hotWaterPercent;
    in.maxPressure_bar = zp::boxNumber(Edit14);
    in.minPressure_bar = zp::boxNumber(Edit15);
    in.boilerEff = zp::boxNumber(Edit20);
    in.networkEff = zp::boxNumber(Edit21);
    in.radiatorEff = zp::boxNumber(Edit22);
    in.singleFlow = quick;
    if (!quick) {
        const auto rooms = zp::table::TableFile::open(ctx().projectFolder, QString::fromLatin1(kAdditionsTable));
        in.rooms = roomHeats(*rooms);
    }
    // The heat comes from one of three sources. On edits it is Edit8 as shown, so changing a
    // temperature does not change Q. In a quick project at activation it is the handed-over total
    // in W, so "12500" gives 12.5 kW. In a detailed project it is the sum of the room heats.
    if (!activation) {
        in.heat_kW = zp::boxNumber(Edit8); // Q as shown
    } else if (quick) {
        // The quick sizing's total, handed over as its box showed it.
        const QString quickTotal = ctx().part<HotWaterHandover>().quickTotalHeat;
        long double total_W = 0;
        // A total that does not parse aborts the recompute with a ConvertError quoting the text.
        if (!zp::text::tryParseExtended(quickTotal, total_W))
            throw zp::ConvertError(QStringLiteral("Caldura calculata in total: '%1' is not a valid floating point value")
                                       .arg(quickTotal));
        in.heat_kW = total_W / 1000;
    } else {
        // The building's heat is the sum of the room totals the column flows
        // are made of, so the flows add up to the building's flow.
        ctx().buildingHeatLoad = double(buildingHeat_W(in.rooms));
        in.heat_kW = static_cast<long double>(ctx().buildingHeatLoad) / 1000;
    }
    const AccessoryResult r = computeAccessories(in);
    apply(r, activation);
    if (activation) {
        // The result row is written only at activation. BitBtn3Click writes it again from the
        // boxes as they stand then.
        writeResultRow(ctx().projectFolder, resultRowValues());
        setWindowTitle(QStringLiteral("Calcul Accesorii"));
        // A warning is shown only when the message is non-empty.
        const QString many = tooManyColumnsMessage(int(r.flows.size()));
        if (!many.isEmpty())
            zp::Dialogs::warning(this, many);
    }
}

void Tmfaccesorii::apply(const AccessoryResult &r, bool activation)
{
    // The rollback restores applying_ on return, even when a setText throws.
    QScopedValueRollback<bool> quiet(applying_, true);
    Edit3->setText(QString::number(r.tempDrop_K));
    Edit4->setText(floatToText(r.meanTemp_C));
    // Edit8 keeps the heat from activation, because the edit path reads Q back from it.
    if (activation)
        Edit8->setText(floatToText(r.heat_kW));
    Edit9->setText(floatToText(r.hotWaterHeat_kW));
    // clear() empties the edit text too, so the shown text is saved first.
    const QString shown = ComboBox1->currentText();
    ComboBox1->clear();
    for (const ColumnFlow &f : r.flows)
        ComboBox1->addItem(floatToText(f.flow_m3_h));
    // The single flow is also the box's text; column flows leave the text as it was (filling
    // the list would otherwise show the first flow in it).
    const bool single = r.flows.size() == 1 && r.flows.front().column.isEmpty();
    ComboBox1->setEditText(single ? ComboBox1->itemText(0) : shown);
    Edit7->setText(floatToText(r.hotWaterPump_m3_h));
    Edit10->setText(floatToText(r.vessels.water_l));
    Edit11->setText(floatToText(r.vessels.expansion_l));
    Edit12->setText(floatToText(r.vessels.open_l));
    Edit13->setText(floatToText(r.vessels.closed_l));
    Edit16->setText(floatToText(r.boiler_l));
    // When no standard boiler fits, the box shows "-", and boilerPower keeps the last standard's
    // power.
    Edit24->setText(r.standard ? r.standard->size : QStringLiteral("-"));
    if (r.standard)
        boilerPower = r.standard->power_kW;
    // The number of fuels in the result sets how many of the 24 fuel boxes are filled, three per
    // fuel.
    for (size_t f = 0; f < r.fuels.size(); ++f) {
        fuelBoxes[f * 3]->setText(floatToText(r.fuels[f].annualHeating));
        fuelBoxes[f * 3 + 1]->setText(floatToText(r.fuels[f].annualHotWater));
        fuelBoxes[f * 3 + 2]->setText(floatToText(r.fuels[f].peakHourly));
    }
}

QString Tmfaccesorii::boilerValue() const
{
    // "-" means no standard size, so the computed volume stands in.
    return Edit24->text() == QLatin1String("-") ? Edit16->text() : Edit24->text();
}

QString Tmfaccesorii::hotWaterValue() const
{
    // hotWaterValue depends on boilersMounted. Pressing either button only changes what the next
    // result row or final report records.
    return boilersMounted == 1 ? QString::number(boilerPower) : Edit9->text();
}

QStringList Tmfaccesorii::resultRowValues() const
{
    // Items missing from the list give empty fields. Flows after the sixth are not in the row.
    auto flow = [this](int k) { return k < ComboBox1->count() ? ComboBox1->itemText(k) : QString(); };
    return {flow(0), Edit7->text(), Edit13->text(), Edit12->text(), boilerValue(), Edit8->text(), hotWaterValue(),
            flow(1), flow(2),       flow(3),        flow(4),        flow(5)};
}

void Tmfaccesorii::SpeedButton1Click()
{
    boilersMounted = 1;
    colour(SpeedButton1, Qt::red);
    colour(SpeedButton2, Qt::black);
}

void Tmfaccesorii::SpeedButton2Click()
{
    boilersMounted = 0;
    colour(SpeedButton2, Qt::red);
    colour(SpeedButton1, Qt::black);
}

void Tmfaccesorii::BitBtn3Click()
{
    if (!requireProject(this))
        return;
    // These 15 figures followed by the 24 fuel boxes give the 39 values the report prints.
    accessoryReportValues = QStringList{Edit1->text(),  Edit2->text(),  Edit3->text(),  Edit4->text(),
                                        Edit5->text(),  Edit8->text(),  hotWaterValue(), Edit7->text(),
                                        Edit10->text(), Edit11->text(), Edit14->text(), Edit15->text(),
                                        Edit12->text(), Edit13->text(), boilerValue()};
    for (QLineEdit *fuel : fuelBoxes)
        accessoryReportValues << fuel->text();
    writeResultRow(ctx().projectFolder, resultRowValues());

    AccessoryFigures figures;
    figures.values = accessoryReportValues;
    for (int k = 0; k < ComboBox1->count(); ++k)
        figures.flows << ComboBox1->itemText(k);
    figures.hotWaterPump = Edit7->text();
    figures.persons = ctx().part<HotWaterHandover>().hotWaterPersonCount;
    // The final report gets the figures before any menu item can preview it.
    raportulfinal().setFigures(figures);

    // A quick report shown in a project sized by persons takes the quick
    // hot-water report away; persons counted take the detailed one. The quick
    // reports shown take nothing else away: a later project of another kind
    // keeps its own reports.
    HotWaterHandover &hw = ctx().part<HotWaterHandover>();
    // The quick-choice flags come from the handover, where the quick report handlers set them.
    if ((hw.rapidReportChosen == 1 || hw.associationsReportChosen == 1) && hasPersonsTable())
        quickHotWaterAllowed_ = false;
    if (hw.hotWaterPersonCount != 0)
        detailedHotWaterAllowed_ = false;
    // In a detailed project the quick-choice flags are reset, so they reflect only reports shown
    // from a quick menu.
    QMenu *menu = ctx().quickProjectMode == 1 ? PopupMenu2 : PopupMenu1;
    if (ctx().quickProjectMode != 1) {
        hw.rapidReportChosen = 0;
        hw.associationsReportChosen = 0;
    }
    // Refreshing now also applies the rule changes just made.
    updateReportMenus();
    zp::popupAtButton(menu, BitBtn3);
}

void Tmfaccesorii::FormClose()
{
    // Clears the persons-based need, so the next FormActivate keeps the handed-over flow.
    ctx().part<HotWaterHandover>().hotWaterNeedByPersons = 0;
}

Tmfaccesorii *mfaccesorii()
{
    return zp::formInstance<Tmfaccesorii>();
}

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mfaccesorii() {
    // The opener is registered under the name that openTarget requests use.
    zp::core::registerOpener(QStringLiteral("mfaccesorii"), [](const zp::core::OpenRequest &rq) {
        showAsRequested(mfaccesorii(), rq);
    });
}
