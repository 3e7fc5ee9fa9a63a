/*
 * Pump choice form built on PumpChoiceForm. The base supplies the catalogue grid and the eight
 * edit boxes named in the constructor call, the series combo, the buttons and arrange; this class
 * adds the flow and head combos. FormActivate fills the flows from the first row of the result
 * table and the heads from the project's columns, and stops when a ring segment has no Hpres.
 * SpeedButton1Click turns the chosen entries into numbers and has the base list the matching
 * series. BitBtn5Click appends the chosen pump with the chosen flow entry.
 */
#include "heating/mfpompe.h"
#include "heating/openers.h"

#include "core/menuwiring.h"
#include "heating/boilerroom.h"
#include "heating/equipment.h"
#include "heating/networktables.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/text/numbers.h"
#include "thermal/totalstables.h"
#include "thermal/totalsui.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::heating;
using zp::DBEdit;
using zp::DBGrid;
using zp::DBNavigator;
using zp::Dialogs;
using zp::table::TableFile;
using zp::thermal::named;

// The order of these names fixes the indices read below: 0 is Marca, 7 is Pret.
Tmfpompe::Tmfpompe(QWidget *parent)
    : PumpChoiceForm(QStringLiteral("catalogue"),
                     {"DBEditMarca", "DBEditSeria", "DBEditTip", "DBEditDiagrama", "DBEditDebit", "DBEditInaltime",
                      "DBEditAlimentare", "DBEditPret"},
                     parent)
{
    setObjectName(QStringLiteral("mfpompe"));
    setWindowTitle(QStringLiteral("Alegerea Pompelor"));
    catalogue = catalogueGrid;
    DBEditMarca = catalogueEdits[0];
    DBEditSeria = catalogueEdits[1];
    DBEditTip = catalogueEdits[2];
    DBEditDiagrama = catalogueEdits[3];
    DBEditDebit = catalogueEdits[4];
    DBEditInaltime = catalogueEdits[5];
    DBEditAlimentare = catalogueEdits[6];
    DBEditPret = catalogueEdits[7];

    // ---- selection panel
    auto *sel = new QGroupBox(this);
    auto *sg = new QGridLayout(sel);
    ComboBox2 = named(new QComboBox(this), QStringLiteral("ComboBox2"));
    ComboBox3 = named(new QComboBox(this), QStringLiteral("ComboBox3"));
    // Both combos are editable so a value missing from the list can be typed; the number filter
    // sits on their line edits.
    for (QComboBox *c : {ComboBox2, ComboBox3}) {
        c->setEditable(true);
        c->setMinimumWidth(170);
        zp::installNumberFilter(c->lineEdit());
    }
    sg->addWidget(new QLabel(QStringLiteral("Debit pompelor pe coloane"), this), 0, 0);
    sg->addWidget(ComboBox2, 0, 1);
    sg->addWidget(new QLabel(QStringLiteral("mc/h"), this), 0, 2);
    sg->addWidget(new QLabel(QStringLiteral("Inaltimea de Pompare  pe coloane"), this), 1, 0);
    sg->addWidget(ComboBox3, 1, 1);
    sg->addWidget(new QLabel(QStringLiteral("m"), this), 1, 2);
    sg->addWidget(SpeedButton1, 1, 3);
    sg->addWidget(new QLabel(QStringLiteral("Alegeti seria constructiva"), this), 2, 0);
    sg->addWidget(ComboBox1, 2, 1);
    sg->addWidget(BitBtn1, 3, 3);
    arrange(sel, false, nullptr);
    // Tab goes down the catalogue's boxes, its navigator and buttons, then the flow, the head
    // and "OK" beside it, the series and "Inapoi".
    zp::chainTabOrder({DBEditMarca, DBEditSeria, DBEditTip, DBEditDiagrama, DBEditDebit, DBEditInaltime,
                       DBEditAlimentare, DBEditPret, DBNavigator1, BitBtn3, BitBtn4, BitBtn2, ComboBox2, ComboBox3,
                       SpeedButton1, ComboBox1, BitBtn1});
}

void Tmfpompe::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    dataSheetFolder = askDataSheetFolder(this);
    openPumpCatalogue(true);
    // Cleared before anything is read, so entries of a previous project never remain.
    ComboBox2->clear();
    ComboBox3->clear();
    const QString folder = projectFolder();
    const QString result = QString::fromLatin1(zp::thermal::kResultTable);
    if (TableFile::exists(folder, result)) {
        // As an opening reads it: what the accessories stored, also from another program.
        const auto t = TableFile::open(folder, result);
        // Only the first row of the result table supplies the flow entries.
        if (t->rowCount() > 0)
            ComboBox2->addItems(flowEntries(t->rowValues(0)));
    }
    Panel8->hide();
    if (tableExists(folder, kRingTable)) {
        const auto ring = TableFile::open(folder, QString::fromLatin1(kRingTable));
        // Any ring segment with an empty Hpres stops activation with a message. The flows are
        // already filled by then, but the heads combo stays empty.
        for (int row = 0; row < ring->rowCount(); ++row)
            if (ring->value(row, seg::Hpres).trimmed().isEmpty()) {
                Dialogs::info(this, kUnsizedSegments);
                return;
            }
    }
    const HeadList heads = columnHeadsOfProject(folder);
    ComboBox3->addItems(heads.entries);
    // Heads of an incomplete project are still listed; the designer is warned as well.
    if (heads.incomplete)
        Dialogs::info(this, kUnsizedSegments);
}

void Tmfpompe::SpeedButton1Click()
{
    ComboBox1->clear();
    ComboBox1->setEditText(QStringLiteral("Seria Constructiva"));
    // Without an open catalogue the series combo keeps only its prompt text.
    if (!catalogue->table())
        return;
    // An entry starting with "a.c.m." is the hot water: its head is passed as 0 and the head combo
    // is not read.
    const bool hotWater = ComboBox2->currentText().left(6) == QLatin1String("a.c.m.");
    const double head = hotWater ? 0 : catalogueNumber(entryValue(ComboBox3->currentText()),
                                                      QStringLiteral("Inaltimea de pompare"));
    const double flow = catalogueNumber(entryValue(ComboBox2->currentText()), QStringLiteral("Debitul pompei"));
    listSeries(head, flow);
}

void Tmfpompe::BitBtn5Click()
{
    // The chosen pump goes in with the value of the flow entry currently selected.
    appendChosenPump(entryValue(ComboBox2->currentText()));
}

Tmfpompe *mfpompe()
{
    return zp::formInstance<Tmfpompe>();
}

// Menu wiring of the forms of this file.
void zp::heating::openers::in_mfpompe() {
    // Shown through showChoiceForm rather than showAsRequested.
    zp::core::registerOpener(QStringLiteral("mfpompe"), [](const zp::core::OpenRequest &rq) { showChoiceForm(mfpompe(), rq); });
}
