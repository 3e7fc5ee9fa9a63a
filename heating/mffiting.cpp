/*
 * A picker for the fittings of one segment. openFor stores the requesting form, its callback, the
 * segment name, the diameter and the material entry, then shows the window without blocking.
 * FormActivate fills the legend, selects the material and runs query. query opens that material's
 * fitting catalogue, keeps the matching table rows in rows_ and shows only their Alpha fields;
 * showPicture loads the Graphic drawing of the current row. A confirmed row click hands name, zeta
 * and price to the receiver at most once and closes; dropFor closes without handing anything over.
 */
#include "heating/mffiting.h"

#include "heating/heatingproject.h"
#include "heating/pipesizing.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/stringgrid.h"
#include "thermal/totalsui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace zp::heating;
using zp::table::TableFile;
using zp::thermal::named;

namespace {

// Twelve legend texts, in the order of the numbers 1 to 12 drawn on the sketch; FormActivate
// writes entry r beside the number r + 1.
const char *const kLegend[12] = {"Robinet de colt FE", "Racord drept FI", "Teava", "Cot conector", "Teava",
                                 "Cot conector", "Teava", "Cot conector", "Teava", "Piulita de strangere",
                                 "Racord piulita", "Inel de strangere"};

// A numbered sketch of a final segment: the angle valve and union at the radiator,
// pipe runs with their elbows down to the compression fitting on the riser.
QPixmap finalSegmentSketch()
{
    // The label positions below are absolute pixels inside this 260 x 200 picture, so resizing it
    // means moving them too.
    QPixmap pm(260, 200);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 2));
    p.drawRect(150, 20, 90, 60); // radiator
    p.setPen(QPen(Qt::black, 3));
    // The run leaves the radiator's left side at (150,70) and steps left and down three times,
    // ending at (30,170) by the riser.
    const QPoint path[] = {{150, 70}, {120, 70}, {120, 120}, {70, 120}, {70, 170}, {30, 170}};
    p.drawPolyline(path, 6);
    p.setPen(QPen(Qt::black, 1));
    // Each pair is a text baseline point and the number written there: 1 and 2 sit by the radiator
    // end, 10 to 12 by the far end of the run.
    const std::pair<QPoint, int> labels[] = {{{138, 62}, 1}, {{128, 84}, 2}, {{124, 100}, 3}, {{112, 132}, 4},
                                             {{92, 114}, 5},  {{58, 132}, 6}, {{74, 150}, 7},  {{62, 184}, 8},
                                             {{48, 164}, 9},  {{30, 160}, 10}, {{16, 184}, 11}, {{4, 168}, 12}};
    for (const auto &[at, n] : labels)
        p.drawText(at, QString::number(n));
    return pm;
}

} // namespace

Tmffiting::Tmffiting(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mffiting"));
    setWindowTitle(QStringLiteral("Alegere Fitinguri si Robineti"));
    Label1 = named(new QLabel(this), QStringLiteral("Label1"));
    Label4 = named(new QLabel(this), QStringLiteral("Label4"));
    auto *label3 = named(new QLabel(QStringLiteral("Alegeti materialul de fitting"), this), QStringLiteral("Label3"));
    ComboBox1 = named(new QComboBox(this), QStringLiteral("ComboBox1"));
    // Materials are listed by their entry text, the same text FormActivate searches for and query
    // passes to materialOfEntry.
    for (const PipeMaterial &m : pipeMaterials())
        ComboBox1->addItem(m.entry);
    DBGrid1 = named(new QTableWidget(this), QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setMinimumWidth(420);
    auto *drawing = new QGroupBox(QStringLiteral("Desen fiting"), this);
    DBImage1 = named(new QLabel(drawing), QStringLiteral("DBImage1"));
    DBImage1->setFixedSize(120, 120);
    DBImage1->setScaledContents(true);
    auto *dv = new QVBoxLayout(drawing);
    dv->addWidget(DBImage1);
    DBNavigator1 = named(new QWidget(this), QStringLiteral("DBNavigator1"));
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char *, const char *> buttons[] = {
        {"nbFirst", "|<"}, {"nbPrior", "<"}, {"nbNext", ">"}, {"nbLast", ">|"}};
    // Each button captures its own name; the lambda maps it to a target row and clamps that row
    // into the grid.
    for (const auto &[name, caption] : buttons) {
        auto *b = named(new QPushButton(QString::fromUtf8(caption), DBNavigator1), QString::fromLatin1(name));
        b->setFixedWidth(30);
        const QString button = QString::fromLatin1(name);
        connect(b, &QPushButton::clicked, this, [this, button] {
            const int n = DBGrid1->rowCount();
            if (n == 0)
                return;
            // currentRow is -1 when no cell is current, so "nbNext" then gives 0. Any name other
            // than the first three falls through to the last row.
            int r = DBGrid1->currentRow();
            r = button == QLatin1String("nbFirst") ? 0
                : button == QLatin1String("nbPrior") ? r - 1
                : button == QLatin1String("nbNext")  ? r + 1
                                                     : n - 1;
            // Example with 5 rows: at row 0 "nbPrior" gives -1, clamped to 0; at row 4 "nbNext"
            // gives 5, clamped to 4.
            DBGrid1->setCurrentCell(qBound(0, r, n - 1), 0);
        });
        nav->addWidget(b);
    }
    auto *sketch = new QGroupBox(QStringLiteral("Lista de elemente dintr-un tronson final"), this);
    Image1 = named(new QLabel(sketch), QStringLiteral("Image1"));
    Image1->setPixmap(finalSegmentSketch());
    StringGrid1 = named(new zp::StringGrid(sketch), QStringLiteral("StringGrid1"));
    // Legend grid: no fixed rows or columns, 3 columns and 12 rows. FormActivate fills only
    // columns 0 and 1.
    StringGrid1->setFixedRows(0);
    StringGrid1->setFixedCols(0);
    StringGrid1->setColCount(3);
    StringGrid1->setRowCountTotal(12);
    StringGrid1->setColWidth(0, 20);
    StringGrid1->setColWidth(1, 200);
    StringGrid1->setColWidth(2, 50);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *sv = new QVBoxLayout(sketch);
    sv->addWidget(Image1);
    sv->addWidget(StringGrid1);

    auto *left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(Label4);
    auto *mat = new QHBoxLayout;
    mat->addWidget(label3);
    mat->addWidget(ComboBox1);
    mat->addStretch(1);
    left->addLayout(mat);
    left->addWidget(DBGrid1, 1);
    auto *under = new QHBoxLayout;
    under->addWidget(drawing);
    under->addWidget(DBNavigator1, 0, Qt::AlignTop);
    under->addStretch(1);
    left->addLayout(under);
    auto *main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addWidget(sketch);
    resize(900, 560);

    // activated is emitted only for a user's choice, not for setCurrentIndex. That is why
    // FormActivate runs query itself after selecting the entry.
    connect(ComboBox1, QOverload<int>::of(&QComboBox::activated), this,
            [this] { zp::guard(this, [this] { ComboBox1Click(); }); });
    zp::connectGuarded(DBGrid1, &QTableWidget::cellClicked, this, &Tmffiting::DBGrid1CellClick);
    // Fires on clicks, on the navigator buttons and on query's own setCurrentCell, so the drawing
    // follows every change of row.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] { showPicture(); });
}

void Tmffiting::openFor(QObject *requester, const QString &segment, const QString &diameter,
                        const QString &materialEntry, Receiver receiver)
{
    // requester_ is a QPointer: if the requesting form is destroyed it becomes null, and
    // DBGrid1CellClick then hands nothing over.
    requester_ = requester;
    receiver_ = std::move(receiver);
    segment_ = segment;
    diameter_ = diameter;
    entry_ = materialEntry;
    keepUsableOver(this, qobject_cast<QWidget *>(requester));
    showModeless();
}

void Tmffiting::dropFor(QObject *requester)
{
    // A null or different requester is ignored, so one form cannot close a choice that another
    // form opened.
    if (!requester || requester_ != requester)
        return;
    // The receiver is dropped before close, so nothing can be handed over for the segment that was
    // let go.
    receiver_ = nullptr;
    requester_.clear();
    close();
}

void Tmffiting::FormActivate()
{
    for (int r = 0; r < 12; ++r) {
        StringGrid1->setCell(0, r, QString::number(r + 1));
        StringGrid1->setCell(1, r, QString::fromLatin1(kLegend[r]));
    }
    Label4->setText(QStringLiteral("Diametrul fitingului = ") + diameter_ + QStringLiteral(" toli"));
    // An entry not among the materials leaves the combo on its current item, and query uses that
    // item.
    const int at = ComboBox1->findText(entry_);
    if (at >= 0)
        ComboBox1->setCurrentIndex(at);
    query();
}

void Tmffiting::ComboBox1Click()
{
    query();
}

void Tmffiting::query()
{
    const PipeMaterial *m = materialOfEntry(ComboBox1->currentText());
    // An unknown entry returns early and leaves the previous list and drawing in place.
    if (!m)
        return;
    Label1->setText(segment_ + QStringLiteral("         ") + QStringLiteral("material din ") + m->tag);
    // Everything is cleared before the catalogue is opened, so a missing catalogue leaves an empty
    // list rather than the previous material's rows.
    DBGrid1->clear();
    DBGrid1->setRowCount(0);
    rows_.clear();
    table_.reset();
    const QString folder = catalogFolder();
    if (!TableFile::exists(folder, m->fittingTable))
        throw HeatingError(QStringLiteral("Catalogul de fitinguri %1 lipseste din dosarul bazelor de date.")
                               .arg(m->fittingTable));
    table_ = TableFile::open(folder, m->fittingTable);
    // rows_ maps grid row i to table row rows_[i]; every later lookup goes through it.
    rows_ = fittingsForDiameter(*table_, diameter_);
    QList<int> shown;
    // Only Alpha fields become columns, so numeric and graphic fields such as the drawing never
    // appear in the grid.
    for (int f = 0; f < table_->fieldCount(); ++f)
        if (table_->fields()[f].type == zp::table::FieldType::Alpha)
            shown << f;
    DBGrid1->setColumnCount(int(shown.size()));
    QStringList headers;
    for (int f : shown)
        headers << table_->fieldName(f);
    DBGrid1->setHorizontalHeaderLabels(headers);
    DBGrid1->setRowCount(int(rows_.size()));
    for (int i = 0; i < rows_.size(); ++i)
        for (int c = 0; c < shown.size(); ++c)
            DBGrid1->setItem(i, c, new QTableWidgetItem(table_->value(rows_[i], shown[c])));
    DBGrid1->resizeColumnsToContents();
    // Selecting row 0 emits currentCellChanged, which loads its drawing. The call below still
    // runs, and with no rows it clears the drawing.
    if (!rows_.isEmpty())
        DBGrid1->setCurrentCell(0, 0);
    showPicture();
    setWindowTitle(QStringLiteral("Alegerea Fitingurilor"));
}

void Tmffiting::showPicture()
{
    const int i = DBGrid1->currentRow();
    QPixmap pm;
    // The drawing is read only when a valid row is current and the catalogue has a Desen field of
    // Graphic type; otherwise pm stays null and the label is cleared.
    if (table_ && i >= 0 && i < rows_.size() && table_->fieldCount() > fitcat::Desen &&
        table_->fields()[fitcat::Desen].type == zp::table::FieldType::Graphic)
        pm.loadFromData(table_->picture(rows_[i], fitcat::Desen));
    DBImage1->setPixmap(pm);
}

void Tmffiting::DBGrid1CellClick(int row, int)
{
    if (!table_ || row < 0 || row >= rows_.size())
        return;
    const int r = rows_[row];
    if (!zp::Dialogs::askYesNo(this, QStringLiteral("Ati ales componenta ") + table_->value(r, fitcat::Denumire)))
        return;
    const FittingPick pick{table_->value(r, fitcat::Denumire), table_->value(r, fitcat::Zeta),
                           table_->value(r, fitcat::Pret)};
    // The receiver is moved out and cleared before it is called, so a second click or a reopening
    // from inside the callback cannot deliver twice.
    Receiver receiver = std::move(receiver_);
    receiver_ = nullptr;
    const bool alive = !requester_.isNull();
    requester_.clear();
    // The pick is delivered only if both a receiver was set and its requester still exists; the
    // window closes either way.
    if (receiver && alive)
        receiver(pick);
    close();
}

Tmffiting *mffiting()
{
    return zp::formInstance<Tmffiting>();
}
