/*
 * Lets the designer size an intermediate cold-water section by picking, from the project's section
 * table, the sections it carries, and accumulates their flow, linear and local losses and highest
 * point in the summary boxes. Picks are listed in StringGrid1, whose row 0 is the caption row,
 * while counter_ is the next free row and highest_m_ the running maximum; clearSelection resets
 * all three together with the sum boxes. The constructor hands this form's widgets to the
 * ColdSectionForm base through its box pointers, so material, diameter and fitting handling run in
 * the base. FormActivate must load the table before a click or print can use it.
 */
#include "sanitary/mftronsoanereceinterm.h"
#include "sanitary/openers.h"

#include "core/menuwiring.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/report/render.h"
#include "platform/report/tablesource.h"
#include "platform/text/numbers.h"
#include "sanitary/coldwater.h"
#include "sanitary/coldwaterreports.h"
#include "sanitary/coldwatersizing.h"
#include "thermal/totalsui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::sanitary;
using zp::Answer;
using zp::Buttons;
using zp::Dialogs;
using zp::table::TableFile;

namespace {

// Numbers written back into the sum boxes, so the next pick parses them again and adds to them.
QString plain(double v)
{
    return zp::text::floatToText(v);
}

} // namespace

// Builds two columns: the section table, the picked list and the sums on the left; material,
// diameter, length, fittings and the buttons on the right.
Tmftronsoanereceinterm::Tmftronsoanereceinterm(QWidget *parent) : ColdSectionForm(parent)
{
    setObjectName(QStringLiteral("mftronsoanereceinterm"));
    setWindowTitle(QStringLiteral("Tronsoane intermediare de apa rece menajera"));

    zebdbgrid1 = namedBox(new zp::DBGrid(this), "zebdbgrid1", QStringLiteral("Baza de date a tronsoanelor "));
    zebdbgrid1->setMinimumHeight(130);
    StringGrid1 = namedBox(new zp::StringGrid(this), "StringGrid1",
                      QStringLiteral("Tronsoanele care fac parte din tronsonul intemediar"));
    // One fixed caption row and two columns, name and material; data rows start at 1, matching
    // counter_.
    StringGrid1->setFixedRows(1);
    StringGrid1->setFixedCols(0);
    StringGrid1->setColCount(2);
    StringGrid1->setRowCountTotal(1);
    StringGrid1->setColWidth(0, 250);
    StringGrid1->setColWidth(1, 70);
    StringGrid1->setMinimumHeight(100);
    BitBtn4 = namedBox(new QPushButton(QStringLiteral("Refresh"), this), "BitBtn4", QStringLiteral("Refresh"));
    Edit1 = namedBox(new QLineEdit(this), "Edit1", QStringLiteral("Numele tronsonului intermediar"));
    Edit1->setMaxLength(150);
    Edit2 = namedBox(new zp::NumberBox(this), "Edit2", QStringLiteral("Debitul calculat al tronsonului intermediar"));
    Edit3 = namedBox(new zp::NumberBox(this), "Edit3", QStringLiteral("Rezistenta liniara calculata"));
    Edit4 = namedBox(new zp::NumberBox(this), "Edit4", QStringLiteral("Rezistenta locala calculata"));
    // The sum boxes start at "0" because each pick reads them back and adds to them.
    for (zp::NumberBox *e : {Edit2, Edit3, Edit4})
        e->setText(QStringLiteral("0"));
    ComboBox3 = makeMaterialBox("ComboBox3", QStringLiteral("Materialul tevii "));
    ComboBox1 = namedBox(new QComboBox(this), "ComboBox1", QStringLiteral("Diametrul minim calculat"));
    Edit5 = namedBox(new QLineEdit(this), "Edit5", QStringLiteral("Diametrul ales"));
    Edit7 = namedBox(new zp::NumberBox(this), "Edit7", QStringLiteral("Lungimea"));
    makeFittingControls();
    Edit11 = namedBox(new zp::NumberBox(this), "Edit11", QStringLiteral("Rezistenta locala din tronson"));
    Edit12 = namedBox(new zp::NumberBox(this), "Edit12", QStringLiteral("Rezistenta liniara calculata"));
    Edit13 = namedBox(new zp::NumberBox(this), "Edit13", QStringLiteral("Inaltimea celui mai defavorizat punct"));
    BitBtn1 = namedBox(new QPushButton(QStringLiteral("Tipareste"), this), "BitBtn1", QStringLiteral("Tipareste"));
    BitBtn2 = namedBox(new QPushButton(QStringLiteral("Oferta"), this), "BitBtn2", QStringLiteral("Oferta"));
    BitBtn5 = namedBox(new QPushButton(QStringLiteral("Inchide"), this), "BitBtn5", QStringLiteral("Inchide"));

    auto *left = new QVBoxLayout;
    left->addWidget(namedText(this, "Label1", zebdbgrid1->accessibleName()));
    left->addWidget(zebdbgrid1, 2);
    left->addWidget(namedText(this, "Label2", StringGrid1->accessibleName()));
    left->addWidget(StringGrid1, 1);
    auto *refresh = new QHBoxLayout;
    refresh->addStretch(1);
    refresh->addWidget(BitBtn4);
    left->addLayout(refresh);
    auto *sums = new QGridLayout;
    int r = 0;
    // Captures r by reference, so every call places its widget on the next row of whichever grid
    // it is given.
    auto addRow = [&](QGridLayout *g, const char *label, QWidget *w, QWidget *extra = nullptr) {
        addCaptionedRow(g, r, label, w, extra);
    };
    addRow(sums, "Label3", Edit1);
    addRow(sums, "Label4", Edit2, namedText(this, "Label9", QStringLiteral("l/s")));
    addRow(sums, "Label5", Edit3);
    addRow(sums, "Label6", Edit4);
    addRow(sums, "Label22", Edit13);
    sums->setColumnStretch(1, 1);
    left->addLayout(sums);

    auto *right = new QGridLayout;
    // The right-hand grid numbers its rows from zero again.
    r = 0;
    addRow(right, "Label17", ComboBox3);
    addRow(right, "Label7", ComboBox1);
    addRow(right, "Label8", Edit5);
    addRow(right, "Label10", Edit7);
    addFittingRows(right, r);
    addRow(right, "Label20", Edit11);
    addRow(right, "Label21", Edit12);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn5);
    // The buttons span all three grid columns on the row after the last captioned row.
    right->addLayout(buttons, r++, 0, 1, 3);
    right->setColumnStretch(1, 1);

    auto *main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(right, 1);
    resize(1150, 720);

    // These base pointers are how ColdSectionForm's shared code reads and writes this form's
    // widgets; endSection_ false marks this as an intermediate section.
    materialBox_ = ComboBox3;
    candidateBox_ = ComboBox1;
    diameterBox_ = Edit5;
    sectionBox_ = Edit1;
    flowBox_ = Edit2;
    lengthBox_ = Edit7;
    heightBox_ = Edit13;
    localBox_ = Edit11;
    linearBox_ = Edit12;
    endSection_ = false;

    zp::connectGuarded(zebdbgrid1, &zp::DBGrid::rowClicked, this, &Tmftronsoanereceinterm::zebdbgrid1CellClick);
    zp::connectGuarded(ComboBox3, &QComboBox::currentTextChanged, this, &Tmftronsoanereceinterm::ComboBox3Click);
    zp::connectGuarded(ComboBox1, &QComboBox::currentTextChanged, this, &Tmftronsoanereceinterm::ComboBox1Change);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmftronsoanereceinterm::BitBtn1Click);
    zp::connectGuarded(BitBtn4, &QPushButton::clicked, this, &Tmftronsoanereceinterm::BitBtn4Click);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmftronsoanereceinterm::BitBtn2Click);
    zp::connectGuarded(BitBtn5, &QPushButton::clicked, this, &Tmftronsoanereceinterm::BitBtn5Click);
}

void Tmftronsoanereceinterm::FormActivate()
{
    // Without an open project nothing is loaded, so the grid keeps no table and "Tipareste" later
    // reports no sections.
    if (!zp::thermal::requireProject(this))
        return;
    if (!TableFile::exists(folder(), QString::fromLatin1(kColdSectionTable))) {
        Dialogs::info(this, kNoColdSections);
        return;
    }
    // The same table object feeds both the grid and the base, so the base's changes and the grid
    // show one table.
    const auto sections = TableFile::open(folder(), QString::fromLatin1(kColdSectionTable));
    zebdbgrid1->setTable(sections);
    openSections(sections);
    // setCell takes the column first: these are the captions of columns 0 and 1 in the fixed row
    // 0.
    StringGrid1->setCell(0, 0, QStringLiteral("Numele tronsonului"));
    StringGrid1->setCell(1, 0, QStringLiteral("Materialul"));
    // The sections chosen stay chosen when the designer comes back from another window,
    // with their sums, their count and their highest point; "Refresh" clears them. A
    // selection made in another client's project is not carried over.
    if (selectionFolder_ != folder()) {
        // On the first activation selectionFolder_ is empty, so the selection is reset for
        // whichever project is open.
        clearSelection();
        selectionFolder_ = folder();
    }
}

void Tmftronsoanereceinterm::clearSelection()
{
    // Keeps only the caption row; counter_ 1 is the next row to fill.
    StringGrid1->setRowCountTotal(1);
    counter_ = 1;
    highest_m_ = 0;
    for (zp::NumberBox *e : {Edit2, Edit3, Edit4})
        e->setText(QStringLiteral("0"));
    Edit13->setText(QStringLiteral("0"));
}

void Tmftronsoanereceinterm::zebdbgrid1CellClick()
{
    const int row = zebdbgrid1->currentRow();
    // A negative row means the grid has no current row, so the click is ignored.
    if (row < 0)
        return;
    const TableFile &t = *zebdbgrid1->table();
    const QString name = t.value(row, coldsec::Tronson).trimmed();
    // Rows 1 to counter_-1 hold the picks; names are compared trimmed, as they are stored in the
    // list.
    for (int i = 1; i < counter_; ++i)
        if (StringGrid1->cell(0, i) == name) {
            Dialogs::ask(this, QStringLiteral("Acest tronson a mai fost selectionat odata"), Buttons::Ok);
            return;
        }
    if (Dialogs::ask(this, QStringLiteral("Ati selectionat tronsonul ") + name + QStringLiteral("! Sunteti de acord?"),
                     Buttons::NoOk) != Answer::Ok)
        return;
    // Every number is read before anything changes.
    auto number = [&t](int r, int field) {
        return double(zp::text::parseFloat(t.value(r, field).trimmed()));
    };
    const double height = number(row, coldsec::Inaltimea);
    // Flow and linear loss come from the clicked row alone, added to what the boxes already show;
    // for example 0,5 l/s picked after 0,3 l/s shows 0,8.
    const double flow = double(zp::boxNumber(Edit2)) + number(row, coldsec::Debitul);
    const double linear = double(zp::boxNumber(Edit3)) + number(row, coldsec::Rezlin);
    double local = double(zp::boxNumber(Edit4));
    // Local losses add the Rezloc of every row carrying this section's name, since a section's
    // fittings are stored as further rows under the same name.
    for (int r = 0; r < t.rowCount(); ++r)
        if (t.value(r, coldsec::Tronson).trimmed() == name)
            local += number(r, coldsec::Rezloc);

    StringGrid1->setRowCountTotal(counter_ + 1);
    StringGrid1->setCell(0, counter_, name);
    StringGrid1->setCell(1, counter_, shownMaterial(t.value(row, coldsec::Material)));
    // The highest point starts at 0, so heights at or below zero never raise it.
    if (height > highest_m_)
        highest_m_ = height;
    Edit2->setText(plain(flow));
    Edit3->setText(plain(linear));
    Edit4->setText(plain(local));
    // Shown with three decimals, while highest_m_ keeps the unrounded value for the next
    // comparison.
    Edit13->setText(zp::text::floatToStrF(highest_m_, zp::text::FloatFormat::Fixed, 5, 3));
    ++counter_;
}

void Tmftronsoanereceinterm::sectionsChanged()
{
    // Re-reads the table in the grid after the base has changed it.
    zebdbgrid1->refresh();
}

void Tmftronsoanereceinterm::BitBtn4Click()
{
    clearSelection();
}

void Tmftronsoanereceinterm::ComboBox3Click()
{
    openPipeCatalogue();
}

void Tmftronsoanereceinterm::ComboBox1Change()
{
    chooseDiameter(ComboBox1->currentText());
}

void Tmftronsoanereceinterm::BitBtn1Click()
{
    // The grid has a table only after FormActivate loaded one.
    if (!zebdbgrid1->table()) {
        Dialogs::info(this, kNoColdSections);
        return;
    }
    zp::report::ReportData data;
    // The report lists every row of the table, not just the picked sections.
    data.rows = std::make_shared<zp::report::TableRowSource>(zebdbgrid1->table());
    zp::report::showPreview(this, Trapoprtaparecetronson(), data);
}

void Tmftronsoanereceinterm::BitBtn2Click()
{
    zp::core::OpenRequest rq;
    rq.owner = this;
    // openTarget returns false when nothing is registered under that name, so the designer gets a
    // message instead.
    if (!zp::core::openTarget(QStringLiteral("mfofertaaparece"), rq))
        Dialogs::info(this, QStringLiteral(ZP_NOT_YET_AVAILABLE));
}

void Tmftronsoanereceinterm::BitBtn5Click()
{
    close();
}

Tmftronsoanereceinterm *mftronsoanereceinterm()
{
    return zp::formInstance<Tmftronsoanereceinterm>();
}

// Menu wiring of the forms of this file.
void zp::sanitary::openers::in_mftronsoanereceinterm() {
    // Registered under the same name the constructor gives the form.
    zp::core::registerOpener(QStringLiteral("mftronsoanereceinterm"), [](const zp::core::OpenRequest &rq) {
        zp::thermal::showAsRequested(mftronsoanereceinterm(), rq);
    });
}
