/*
 * Shows one room's construction elements, computes the mean total resistance Rm and, from it, the
 * compensation addition Ac, then writes the room's figures into the shared RoomSummary before
 * opening the final form. Activation rebuilds the summary from the room's elements under loading_,
 * so the change handlers stay quiet while the boxes are set. After that the boxes form a chain: a
 * change to the area or the loss recomputes Rm into Edit3, and a change to Edit3 looks Ac up on
 * the curve into Edit4. acByHand_ marks an Ac the designer chose, which "Continuare" keeps even
 * though it rewrites Rm.
 */
#include "thermal/mfadaoscompensare.h"
#include "thermal/openers.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "core/projectidentity.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/text/numbers.h"
#include "thermal/mffinal.h"
#include "thermal/totalstables.h"
#include "thermal/totalsui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace zp::thermal;
using zp::core::ctx;
using zp::text::floatToText;
using zp::text::formatFixed;
using zp::text::parseExtended;

namespace {
// The element grid starts with this many rows at each activation; a room with more lines widens
// it, and it never has fewer than this.
constexpr int kElementLines = 1000;

// Lets the constructor pass widget names as plain literals, read as Latin-1 before they reach the
// shared naming helper.
template <class W> W *named(W *w, const char *name)
{
    return zp::thermal::named(w, QString::fromLatin1(name));
}
} // namespace

Tmfadaoscompensare::Tmfadaoscompensare(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfadaoscompensare"));
    setWindowTitle(QStringLiteral("Adaosul de compensare a suprafetelor reci Ac"));

    Label2 = named(new QLabel(this), "Label2");
    StringGrid1 = named(new zp::StringGrid(this), "StringGrid1");
    StringGrid1->setFixedRows(0);
    StringGrid1->setFixedCols(0);
    StringGrid1->setColCount(1);
    StringGrid1->setRowCountTotal(kElementLines);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Edit1 = named(new QLineEdit(QStringLiteral("1"), this), "Edit1");
    Edit2 = named(new QLineEdit(QStringLiteral("1"), this), "Edit2");
    Edit3 = named(new zp::NumberBox(this), "Edit3");
    Edit3->setText(QStringLiteral("1"));
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QString::fromLatin1(kDwellingBuildings), QString::fromLatin1(kOtherBuildings)});
    Edit4 = named(new zp::NumberBox(this), "Edit4");
    Edit4->setText(QStringLiteral("1"));
    CheckBox1 = named(new QCheckBox(QStringLiteral("Realizati calculul pentru sisteme de incalzire prin pardoseala?"),
                                    this),
                      "CheckBox1");
    BitBtn1 = named(new QPushButton(QStringLiteral("Continuare"), this), "BitBtn1");
    BitBtn2 = named(new QPushButton(QStringLiteral("Inapoi"), this), "BitBtn2");

    auto *title = new QHBoxLayout;
    title->addWidget(new QLabel(QStringLiteral("Elementele constructive pentru"), this));
    title->addWidget(Label2, 1);
    auto *grid = new QGridLayout;
    int r = 0;
    auto row = [&](const QString &label, QWidget *w, const QString &unit = QString()) {
        grid->addWidget(new QLabel(label, this), r, 0);
        grid->addWidget(w, r, 1);
        if (!unit.isEmpty())
            grid->addWidget(new QLabel(unit, this), r, 2);
        ++r;
    };
    row(QStringLiteral("Suprafata de calcul in total"), Edit1, QStringLiteral("m2"));
    row(QStringLiteral("Pierderile de caldura prin transmisie"), Edit2, QStringLiteral("W"));
    row(QStringLiteral("Rezistenta totala medie Rm"), Edit3, QStringLiteral("m2°K/W"));
    row(QStringLiteral("Tipul de cladire pentru alegerea Cm"), ComboBox1);
    row(QStringLiteral("Introduceti adaosul de compensare dorit Ac="), Edit4, QStringLiteral("%"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *main = new QVBoxLayout(this);
    main->addLayout(title);
    main->addWidget(StringGrid1, 1);
    main->addLayout(grid);
    main->addWidget(CheckBox1);
    main->addLayout(buttons);

    zp::connectGuarded(Edit1, &QLineEdit::textChanged, this, &Tmfadaoscompensare::Edit1Change);
    zp::connectGuarded(Edit2, &QLineEdit::textChanged, this, &Tmfadaoscompensare::Edit2Change);
    zp::connectGuarded(Edit3, &QLineEdit::textChanged, this, &Tmfadaoscompensare::Edit3Change);
    zp::connectGuarded(ComboBox1, &QComboBox::currentTextChanged, this, &Tmfadaoscompensare::ComboBox1Change);
    zp::connectGuarded(CheckBox1, &QCheckBox::clicked, this, &Tmfadaoscompensare::CheckBox1Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfadaoscompensare::BitBtn1Click);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfadaoscompensare::BitBtn2Click);
    // Only textEdited marks Ac as chosen, because it fires for typing and not for setText. The
    // curve, the floor-heating option and activation therefore leave the flag as their own code
    // sets it.
    connect(Edit4, &QLineEdit::textEdited, this, [this] { acByHand_ = true; });
}

// Every handler here writes into this one context-held summary, through the returned reference,
// rather than into a copy of its own.
RoomSummary &Tmfadaoscompensare::summary() const
{
    return ctx().part<RoomSummary>();
}

void Tmfadaoscompensare::FormActivate()
{
    if (!requireProject(this))
        return;
    RoomSummary &s = summary();
    const QString room = ctx().currentRoomName;
    {
        // The boxes are set in one go; the change rules would only compute
        // throw-away values from the previous room's figures.
        QScopedValueRollback<bool> quiet(loading_, true);
        // Every box starts from 1, so a room whose element read fails shows no figure of the room
        // before it.
        for (QLineEdit *e : {Edit1, Edit2, static_cast<QLineEdit *>(Edit3), static_cast<QLineEdit *>(Edit4)})
            e->setText(QStringLiteral("1"));
        StringGrid1->clearCells();
        StringGrid1->setRowCountTotal(kElementLines);
        Label2->setText(room);
        acByHand_ = false;

        // The Ac that "Continuare" handed over stays while the form is activated again for
        // the same room of the same folder (looked at, come back to); another room, or the
        // folder made again, starts with none.
        const QString folderIdentity = zp::core::folderIdentity(ctx().projectFolder);
        const bool keepAc = s.compensationHandedOver && s.room == room &&
                            zp::core::sameFolderIdentity(s.folderIdentity, folderIdentity);
        // Read before forgetSummary wipes it, and put back below only when keepAc holds.
        const double handedAc = s.compensationAddition_pct;
        // A read that fails leaves no figure of the room read before: nothing is computed
        // or stored from figures the project does not hold. The failure is kept, for the
        // additions to name it.
        forgetSummary();
        // The room is named before the read, so a failing read still leaves the summary tied to
        // this room, with readFailure set.
        s.room = room;
        RoomElementSums sums;
        try {
            sums = sumRoomElements(room, readRoomElements(ctx().projectFolder, room));
        } catch (const std::exception &e) {
            s.readFailure = QString::fromUtf8(e.what());
            // Rethrown, so activation stops here: the summary holds only the room name and the
            // failure, and the rollback still resets loading_.
            throw;
        }
        // Stamped only once the read has succeeded.
        s.folderIdentity = folderIdentity;
        if (keepAc) {
            s.compensationAddition_pct = handedAc;
            s.compensationHandedOver = true;
        }
        s.maxTempDifference_K = sums.maxTempDifference_K;
        s.exteriorOpeningArea_m2 = sums.exteriorOpeningArea_m2;
        s.interiorOpeningArea_m2 = sums.interiorOpeningArea_m2;
        s.exteriorDoorArea_m2 = sums.exteriorDoorArea_m2;
        s.exteriorWallCount = sums.exteriorWallCount;
        s.mainWallOrientation = sums.mainWallOrientation; // empty for a room without exterior walls
        s.roomVolume_m3 = sums.roomVolume_m3();
        // A room with, say, 1200 element lines against 1000 grid rows widens the grid to 1200.
        if (sums.lines.size() > StringGrid1->rowCountTotal())
            StringGrid1->setRowCountTotal(int(sums.lines.size()));
        for (int k = 0; k < sums.lines.size(); ++k)
            StringGrid1->setCell(0, k, sums.lines[k]);

        Edit1->setText(floatToText(sums.totalArea_m2));
        Edit2->setText(formatFixed(sums.transmissionLoss_W, 2));
        // From here on the figures are the numbers as shown.
        s.totalArea_m2 = double(zp::boxNumber(Edit1));
        s.transmissionLoss_W = double(zp::boxNumber(Edit2));
        s.cmCoefficient = cmForBuildingType(ComboBox1->currentText());
    }
    // Rm as first shown carries no Cm.
    const long double rm = meanResistance(s.totalArea_m2, s.maxTempDifference_K, s.transmissionLoss_W, 1, room);
    // This runs outside loading_, so the setText runs Edit3Change, which takes Ac from the curve
    // and clears acByHand_. The block below then rewrites the same Ac with two decimals, quietly.
    Edit3->setText(formatFixed(rm, 2));
    if (const auto ac = compensationFromCurve(zp::boxNumber(Edit3))) {
        QScopedValueRollback<bool> quiet(loading_, true);
        Edit4->setText(formatFixed(*ac, 2));
    }
}

void Tmfadaoscompensare::forgetSummary()
{
    RoomSummary &s = summary();
    const QString savedAc = s.savedCompensationText;
    // A fresh RoomSummary also drops the handed-over flag and the handed Ac, so keepAc can only
    // restore them from the copies FormActivate takes first.
    s = RoomSummary{};
    s.savedCompensationText = savedAc;
}

void Tmfadaoscompensare::letGoOfProject()
{
    forgetSummary();
    // Closed only when shown; a hidden instance just loses its figures.
    if (isVisible())
        close();
}

void Tmfadaoscompensare::showMeanResistance()
{
    RoomSummary &s = summary();
    // Cm follows the combo on every recompute, so the area and loss handlers use the building type
    // shown now.
    s.cmCoefficient = cmForBuildingType(ComboBox1->currentText());
    if (s.transmissionLoss_W == 0)
        return; // refused with a message at "Continuare"
    // This writes full-precision text, unlike the two decimals at activation. Its change runs
    // Edit3Change and may replace Ac from the curve.
    Edit3->setText(floatToText(meanResistance(s.totalArea_m2, s.maxTempDifference_K, s.transmissionLoss_W,
                                              s.cmCoefficient, Label2->text())));
}

void Tmfadaoscompensare::Edit1Change()
{
    // An emptied box changes nothing, and the last value stays in the summary.
    if (loading_ || Edit1->text().isEmpty())
        return;
    summary().totalArea_m2 = double(zp::boxNumber(Edit1));
    showMeanResistance();
}

void Tmfadaoscompensare::Edit2Change()
{
    if (loading_ || Edit2->text().isEmpty())
        return;
    summary().transmissionLoss_W = double(zp::boxNumber(Edit2));
    showMeanResistance();
}

void Tmfadaoscompensare::Edit3Change()
{
    if (loading_ || Edit3->text().isEmpty())
        return;
    // Edit4 is replaced and the hand flag cleared only when the curve yields an Ac for this Rm.
    // Off the curve, whatever Ac is shown stays, typed or not.
    if (const auto ac = compensationFromCurve(zp::boxNumber(Edit3))) {
        Edit4->setText(floatToText(*ac));
        acByHand_ = false;
    }
}

void Tmfadaoscompensare::ComboBox1Change()
{
    if (loading_)
        return;
    RoomSummary &s = summary();
    s.cmCoefficient = cmForBuildingType(ComboBox1->currentText());
    // Setting 0 first makes the next setText a real change, so textChanged fires and Ac is looked
    // up again even when the new Rm reads the same as the old. The 0 itself also passes through
    // Edit3Change.
    Edit3->setText(QStringLiteral("0"));
    Edit3->setText(formatFixed(meanResistance(s.totalArea_m2, s.maxTempDifference_K, s.transmissionLoss_W,
                                              s.cmCoefficient, Label2->text()),
                               2));
}

void Tmfadaoscompensare::CheckBox1Click()
{
    RoomSummary &s = summary();
    // Ticking saves the shown Ac and whether it was chosen. The floor-heating value depends on the
    // exterior wall count and counts as chosen, so "Continuare" keeps it; when none comes back,
    // Edit4 keeps its text.
    if (CheckBox1->isChecked()) {
        s.savedCompensationText = Edit4->text();
        savedAcByHand_ = acByHand_;
        if (const auto ac = floorHeatingCompensation(s.exteriorWallCount)) {
            Edit4->setText(*ac);
            acByHand_ = true;
        }
    } else {
        // Unticking puts back the saved text and flag, even if Ac was typed in the meantime.
        Edit4->setText(s.savedCompensationText);
        acByHand_ = savedAcByHand_;
    }
}

void Tmfadaoscompensare::BitBtn1Click()
{
    RoomSummary &s = summary();
    s.cmCoefficient = cmForBuildingType(ComboBox1->currentText());
    const long double rm =
        meanResistance(s.totalArea_m2, s.maxTempDifference_K, s.transmissionLoss_W, s.cmCoefficient, Label2->text());
    // An Ac the designer chose (typed, or set by the floor-heating option)
    // stays; otherwise the curve follows the full-precision Rm.
    const QString chosenAc = Edit4->text();
    const bool keep = acByHand_;
    // This setText runs Edit3Change, which may overwrite Edit4 from the curve and clear acByHand_.
    // The Ac and flag taken above undo that for a chosen Ac.
    Edit3->setText(floatToText(rm));
    if (keep) {
        Edit4->setText(chosenAc);
        acByHand_ = true;
    }
    // What is handed over is Edit4 as it reads now: the chosen Ac, or the curve's Ac for the
    // full-precision Rm.
    s.compensationAddition_pct = double(zp::boxNumber(Edit4));
    s.compensationHandedOver = true;
    // The volume comes from the elements, or is typed in the additions form and kept in the
    // room's additions row; only a room with neither is told.
    if (!roomVolumeKnown(s.roomVolume_m3, ctx().projectFolder, Label2->text()))
        zp::Dialogs::warning(this, QStringLiteral("Volumul incaperii %1 este 0: lipseste peretele exterior sau "
                                                  "pardoseala. Introduceti volumul incaperii in fereastra de "
                                                  "adaosuri.")
                                       .arg(Label2->text()));
    // The volume warning does not stop the handover; the final form opens either way.
    mffinal()->showModeless();
}

void Tmfadaoscompensare::BitBtn2Click()
{
    close();
}

Tmfadaoscompensare *mfadaoscompensare()
{
    return zp::formInstance<Tmfadaoscompensare>();
}

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mfadaoscompensare() {
    zp::core::registerOpener(QStringLiteral("mfadaoscompensare"), [](const zp::core::OpenRequest &rq) {
        showAsRequested(mfadaoscompensare(), rq);
    });
    // On a new project, only an instance already made lets go; none is created just to be emptied.
    zp::core::registerProjectStart(QStringLiteral("mfadaoscompensare"), [] {
        if (Tmfadaoscompensare *f = zp::existingForm<Tmfadaoscompensare>())
            f->letGoOfProject();
    });
}
