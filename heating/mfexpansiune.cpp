/*
 * Chooses an expansion vessel. The water volume has three sources: a calculation from the
 * project's parts and pipe network, a value typed by the user, or the value from the boiler-room
 * balance. It is shown in Edit1, and each change there moves the catalogue grid to the first
 * vessel whose volume reaches it. Picking a brand limits the catalogue to that brand and runs the
 * same search again. Validare appends the current vessel to the project's parts list and closes
 * the form; the catalogue and the brand list are reloaded at every activation.
 */
#include "heating/mfexpansiune.h"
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
#include "thermal/totalsui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::heating;
using zp::DBEdit;
using zp::DBGrid;
using zp::DBNavigator;
using zp::Dialogs;
using zp::table::TableFile;
using zp::thermal::named;

Tmfexpansiune::Tmfexpansiune(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfexpansiune"));
    setWindowTitle(QStringLiteral("Alegerea vaselor de expansiune"));
    BitBtn2 = named(new QPushButton(QStringLiteral("Calculul volumului de apa din instalatie"), this),
                    QStringLiteral("BitBtn2"));
    BitBtn3 = named(new QPushButton(QStringLiteral("Introducere manuala a volumului de apa din instalatie"), this),
                    QStringLiteral("BitBtn3"));
    BitBtn4 = named(new QPushButton(QStringLiteral("Preluare valoare aproximativa din calculul de bilant"), this),
                    QStringLiteral("BitBtn4"));
    DBGrid1 = named(new DBGrid(this), QStringLiteral("DBGrid1"));
    using B = DBNavigator;
    // The navigator offers only moves, and the three boxes below are read-only copies of the
    // current row's brand, volume and price, so the catalogue is not edited on this form.
    DBNavigator1 = new DBNavigator(this, {B::First, B::Prior, B::Next, B::Last});
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGrid(DBGrid1);
    Edit1 = named(new zp::NumberBox(this), QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(100);
    ComboBox1 = named(new QComboBox(this), QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setEditText(QStringLiteral("marca vasului de expansiune"));
    ComboBox1->setMinimumWidth(240);
    DBEdit1 = named(new DBEdit(this), QStringLiteral("DBEdit1"));
    DBEdit2 = named(new DBEdit(this), QStringLiteral("DBEdit2"));
    DBEdit3 = named(new DBEdit(this), QStringLiteral("DBEdit3"));
    DBEdit1->bind(DBGrid1, QStringLiteral("Marca"));
    DBEdit2->bind(DBGrid1, QStringLiteral("Volum"));
    DBEdit3->bind(DBGrid1, QStringLiteral("Pret unitar fara TVA"));
    for (DBEdit *e : {DBEdit1, DBEdit2, DBEdit3})
        e->setReadOnly(true);
    BitBtn5 = named(new QPushButton(QStringLiteral("Validare"), this), QStringLiteral("BitBtn5"));
    BitBtn1 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn1"));
    note = named(new QLabel(this), QStringLiteral("note"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: darkred"));

    auto *calc = new QVBoxLayout;
    calc->addWidget(BitBtn2);
    calc->addWidget(BitBtn3);
    calc->addWidget(BitBtn4);
    auto *vol = new QHBoxLayout;
    vol->addWidget(new QLabel(QStringLiteral("Volum de apa rezultat din dilatare"), this));
    vol->addWidget(Edit1);
    vol->addWidget(new QLabel(QStringLiteral("litri"), this));
    vol->addStretch(1);
    calc->addLayout(vol);
    calc->addWidget(note);
    auto *brand = new QHBoxLayout;
    brand->addWidget(new QLabel(QStringLiteral("Selectionati marca vasului"), this));
    brand->addWidget(ComboBox1, 1);
    calc->addLayout(brand);
    auto *chosen = new QGroupBox(QStringLiteral("Vasul de expansiune"), this);
    auto *cg = new QGridLayout(chosen);
    cg->addWidget(new QLabel(QStringLiteral("Marca"), this), 0, 0);
    cg->addWidget(DBEdit1, 0, 1);
    cg->addWidget(new QLabel(QStringLiteral("Volum"), this), 1, 0);
    cg->addWidget(DBEdit2, 1, 1);
    cg->addWidget(new QLabel(QStringLiteral("Pret"), this), 2, 0);
    cg->addWidget(DBEdit3, 2, 1);
    calc->addWidget(chosen);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn5);
    buttons->addWidget(BitBtn1);
    calc->addLayout(buttons);
    calc->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(DBNavigator1);
    right->addWidget(DBGrid1, 1);
    auto *main = new QHBoxLayout(this);
    main->addLayout(calc);
    main->addLayout(right, 1);
    resize(900, 480);
    // Tab goes down the left side as it stands, then to the catalogue on the right.
    zp::chainTabOrder({BitBtn2, BitBtn3, BitBtn4, Edit1, ComboBox1, DBEdit1, DBEdit2, DBEdit3, BitBtn5, BitBtn1,
                       DBNavigator1, DBGrid1});

    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfexpansiune::BitBtn2Click);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfexpansiune::BitBtn3Click);
    zp::connectGuarded(BitBtn4, &QPushButton::clicked, this, &Tmfexpansiune::BitBtn4Click);
    zp::connectGuarded(Edit1, &QLineEdit::textChanged, this, &Tmfexpansiune::Edit1Change);
    zp::connectGuarded(ComboBox1, &QComboBox::activated, this, &Tmfexpansiune::ComboBox1Click);
    zp::connectGuarded(BitBtn5, &QPushButton::clicked, this, &Tmfexpansiune::BitBtn5Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfexpansiune::BitBtn1Click);
}

void Tmfexpansiune::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    dataSheetFolder = askDataSheetFolder(this);
    // The catalogue as an opening reads it, the rows its own form kept over a refused
    // save among them.
    const auto t = openCatalogue(QString::fromLatin1(kVesselCatalogue));
    // The brand filter is cleared before the fresh table is set, so a brand chosen on an earlier
    // visit does not hide rows.
    DBGrid1->setFilter({});
    DBGrid1->setTable(t);
    ComboBox1->clear();
    QString last;
    // A brand is added only when it differs from the one on the previous row, so runs of equal
    // brands collapse into one entry: brands A, A, B, A give the entries A, B, A.
    for (int r = 0; r < t->rowCount(); ++r) {
        const QString b = t->value(r, vessel::Marca).trimmed();
        if (r == 0 || b != last)
            ComboBox1->addItem(b);
        last = b;
    }
    // Puts the prompt back, since clearing and filling the combo replace its edit text.
    ComboBox1->setEditText(QStringLiteral("marca vasului de expansiune"));
}

void Tmfexpansiune::BitBtn2Click()
{
    const QString folder = projectFolder();
    // The parts table is created if it is missing; with no parts nothing is calculated and Edit1
    // keeps its value.
    const auto parts = openOrCreateTable(folder, kPartsTable);
    if (parts->rowCount() == 0)
        return;
    // The note tells when only the equipment volumes were counted. The expansion volume written to
    // Edit1 sets off Edit1Change, which moves to a matching vessel.
    const WaterVolume w = installationWater(folder, catalogueInnerDiameters());
    note->setText(w.noSegmentTable ? QStringLiteral("Proiectul nu are retea de conducte: s-au numarat doar "
                                                    "volumele echipamentelor.")
                                   : QString());
    Edit1->setText(QString::number(expansionVolume(w.litres)));
}

void Tmfexpansiune::BitBtn3Click()
{
    QString typed;
    if (!Dialogs::inputQuery(this, QStringLiteral("Volumul in litri"), QStringLiteral("Volum"), typed))
        return;
    double litres = 0;
    QString t = typed.trimmed();
    // Dots become commas before parsing, so both "12.5" and "12,5" are read; negative values and
    // text that is not a number are refused with a message, while 0 is accepted.
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    if (!zp::text::tryParseFloat(t, litres) || litres < 0) {
        Dialogs::info(this, QStringLiteral("Volumul de apa trebuie sa fie un numar de litri, nu '%1'.").arg(typed));
        return;
    }
    note->clear();
    Edit1->setText(QString::number(expansionVolume(litres)));
}

void Tmfexpansiune::BitBtn4Click()
{
    note->clear();
    // The boiler-room text is copied as it is; Edit1Change ignores it if it does not parse as a
    // number.
    Edit1->setText(boilerRoom().vesselVolumeText);
}

void Tmfexpansiune::Edit1Change()
{
    // An empty or non-numeric volume, or a grid without a table, leaves the grid where it is.
    if (Edit1->text().trimmed().isEmpty() || !DBGrid1->table())
        return;
    double need = 0;
    if (!zp::text::tryParseFloat(Edit1->text().trimmed(), need))
        return;
    const TableFile &t = *DBGrid1->table();
    // Index i counts the rows that pass the current filter, and rows()[i] maps it to the table
    // row. With a need of 18 and volumes of 8, 12, 18 and 25, the grid moves to the 18 litre
    // vessel.
    DBGrid1->setPosition(positionWhere(DBGrid1->count(), [&](int i) {
        return catalogueNumber(t.value(DBGrid1->rows()[i], vessel::Volum), QStringLiteral("Volumul vasului")) >= need;
    }));
}

void Tmfexpansiune::ComboBox1Click()
{
    const QString brand = ComboBox1->currentText().trimmed();
    // Brands are compared after trimming, as the combo entries were built; the search is then
    // repeated so the position fits the current volume within that brand.
    DBGrid1->setFilter([brand](const TableFile &t, int r) { return t.value(r, vessel::Marca).trimmed() == brand; });
    Edit1Change();
}

void Tmfexpansiune::BitBtn5Click()
{
    // Nothing is appended without a table or a current row.
    if (!DBGrid1->table() || DBGrid1->currentRow() < 0)
        return;
    const TableFile &t = *DBGrid1->table();
    const int r = DBGrid1->currentRow();
    // The line describes the vessel as brand, then "de", then its volume and "litri" (for example
    // "X de 35 litri"), with quantity 1, its unit price and code; the volume in litres is then
    // written to its own field.
    QStringList l = partsLine(t.value(r, vessel::Marca).trimmed() + QStringLiteral(" de ") +
                                  t.value(r, vessel::Volum).trimmed() + QStringLiteral(" litri"),
                              QStringLiteral("1"), t.value(r, vessel::Pret).trimmed(), t.value(r, vessel::Cod).trimmed());
    l[part::VolumInLitri] = t.value(r, vessel::Volum).trimmed();
    // The line is appended to the parts list of the current project folder, and the form then
    // closes.
    appendPartsLine(projectFolder(), l);
    close();
}

void Tmfexpansiune::BitBtn1Click()
{
    close();
}

Tmfexpansiune *mfexpansiune()
{
    return zp::formInstance<Tmfexpansiune>();
}

// Menu wiring of the forms of this file.
void zp::heating::openers::in_mfexpansiune() {
    zp::core::registerOpener(QStringLiteral("mfexpansiune"), [](const zp::core::OpenRequest &rq) { showChoiceForm(mfexpansiune(), rq); });
}
