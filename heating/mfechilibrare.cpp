/*
 * Lets the designer pick two segments of the tree network table, one in each grid, and compares
 * their available pressure H. Both grids show every row of the one table opened at activation. A
 * click on either grid fills that grid's seven boxes and moves both grids to the row shown.
 * Verifica hands the two names and the two H values to balanceVerdict and shows its text in
 * Panel2.
 */
#include "heating/mfechilibrare.h"

#include "heating/heatingproject.h"
#include "heating/networktables.h"
#include "heating/pipesizing.h"
#include "heating/tablegrid.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/text/numbers.h"
#include "thermal/totalsui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace zp::heating;
using zp::table::TableFile;
using zp::thermal::named;

namespace {
// The seven fields each half shows, in box order.
constexpr int kShown[7] = {seg::Nume, seg::TipTronson, seg::Debit, seg::Viteza, seg::R, seg::Hpres, seg::Z};
// Captions in the same order as kShown; caption k belongs to box firstBox + k.
const char *const kLabels[7] = {"Nume Tronson", "Tip Tronson", "Debit", "Viteza de curgere",
                                "Pierderea de sarcina R", "Caderea de presiune H", "Pierderea de sarcina locala Z"};
} // namespace

Tmfechilibrare::Tmfechilibrare(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfechilibrare"));
    setWindowTitle(QStringLiteral("Echilibrarea tronsoanelor"));
    // Builds one half: a read-only grid with the seven captioned boxes below it, four to a row.
    auto half = [this](const char *title, const char *gridName, QTableWidget *&grid, int firstBox) {
        auto *box = new QGroupBox(QString::fromLatin1(title), this);
        grid = named(new QTableWidget(box), QString::fromLatin1(gridName));
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setMinimumHeight(140);
        auto *fields = new QGridLayout;
        // Box k goes to column k % 4, with its caption on row k / 4 * 2 and the box on the row
        // below: k = 5 puts the caption on row 2 and the box on row 3, both in column 1.
        for (int k = 0; k < 7; ++k) {
            QLineEdit *e = named(new QLineEdit(box), QStringLiteral("Edit%1").arg(firstBox + k));
            // Flow, speed, R, H and Z take only numbers; name and type take free text.
            if (k >= 2)
                zp::installNumberFilter(e);
            // Edit[0] is never filled: the upper half uses Edit[1] to Edit[7] and the lower half
            // Edit[8] to Edit[14].
            Edit[firstBox + k] = e;
            fields->addWidget(new QLabel(QString::fromLatin1(kLabels[k]), box), k / 4 * 2, k % 4);
            fields->addWidget(e, k / 4 * 2 + 1, k % 4);
        }
        auto *v = new QVBoxLayout(box);
        v->addWidget(grid, 1);
        v->addLayout(fields);
        return box;
    };
    QGroupBox *upper = half("Selectionati tronsonul ", "DBGrid1", DBGrid1, 1);
    QGroupBox *lower = half("se echilibreaza cu", "DBGrid2", DBGrid2, 8);
    Panel2 = named(new QLabel(this), QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setMinimumHeight(28);
    Panel2->setWordWrap(true);
    BitBtn2 = named(new QPushButton(QStringLiteral("Verifica"), this), QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Verifica echilibrul hidraulic"));
    BitBtn1 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn1"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Panel2, 1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    auto *main = new QVBoxLayout(this);
    main->addWidget(upper, 1);
    main->addWidget(lower, 1);
    main->addLayout(buttons);
    resize(760, 640);

    zp::connectGuarded(DBGrid1, &QTableWidget::cellClicked, this, &Tmfechilibrare::DBGrid1CellClick);
    zp::connectGuarded(DBGrid2, &QTableWidget::cellClicked, this, &Tmfechilibrare::DBGrid2CellClick);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfechilibrare::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

void Tmfechilibrare::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    // The table is opened again at each activation; both grids start on the first row when there
    // is one.
    table_ = TableFile::open(projectFolder(), QString::fromLatin1(kTreeTable));
    for (QTableWidget *g : {DBGrid1, DBGrid2}) {
        showAllRows(g, *table_);
        if (table_->rowCount() > 0)
            g->setCurrentCell(0, 0);
    }
}

void Tmfechilibrare::show(int row, int firstBox)
{
    // Out-of-range rows and a form without a table are ignored.
    if (!table_ || row < 0 || row >= table_->rowCount())
        return;
    // A segment's fitting rows repeat its values; its first row with an H tells them.
    const QString name = table_->value(row, seg::Nume);
    // Takes the first row in table order that has the clicked segment's name and an H other than
    // the text "0". For example, if rows 3, 4 and 5 are named T2 and only row 4 has an H, a click
    // on row 5 shows row 4. If no such row exists, the clicked row is shown.
    for (int r = 0; r < table_->rowCount(); ++r)
        if (table_->value(r, seg::Hpres) != QLatin1String("0") && table_->value(r, seg::Nume) == name) {
            row = r;
            break;
        }
    for (int k = 0; k < 7; ++k)
        Edit[firstBox + k]->setText(table_->value(row, kShown[k]));
    // One data source: both grids stand on the row shown.
    for (QTableWidget *g : {DBGrid1, DBGrid2})
        if (g->currentRow() != row)
            g->setCurrentCell(row, qMax(0, g->currentColumn()));
}

void Tmfechilibrare::DBGrid1CellClick(int row, int)
{
    // The upper grid fills boxes 1 to 7.
    show(row, 1);
}

void Tmfechilibrare::DBGrid2CellClick(int row, int)
{
    // The lower grid fills boxes 8 to 14.
    show(row, 8);
}

void Tmfechilibrare::BitBtn2Click()
{
    // Edit[6] and Edit[13] are the H boxes of the two halves (k = 5 in each), and Edit[1] and
    // Edit[8] hold the two names.
    const double h1 = zp::text::parseFloat(Edit[6]->text());
    const double h2 = zp::text::parseFloat(Edit[13]->text());
    Panel2->setText(balanceVerdict(Edit[1]->text(), h1, Edit[8]->text(), h2));
}

Tmfechilibrare *mfechilibrare()
{
    return zp::formInstance<Tmfechilibrare>();
}
