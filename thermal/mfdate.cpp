#include "thermal/mfdate.h"
#include "thermal/openers.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/report/render.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "thermal/datasheet.h"
#include "thermal/formbits.h"
#include "thermal/heatreports.h"
#include "thermal/libraryhandover.h"
#include "thermal/roomhandover.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"
#include "thermal/totalsui.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zp::thermal;
using zp::core::ctx;
using zp::table::TableFile;

namespace {

enum Nav { First, Prior, Next, Last, Delete, Post };
const char *const kGlyphs[6] = {"|<", "<", ">", ">|", "-", "✓"};
const char *const kHints[6] = {"Prima inregistrare", "Inregistrarea anterioara", "Inregistrarea urmatoare",
                               "Ultima inregistrare", "Sterge inregistrarea", "Valideaza"};

// Stripes of cream, as the designers know the data view.
zp::StringGrid *stripedGrid(QWidget *owner, const QString &name)
{
    auto *g = named(new zp::StringGrid(owner), name);
    g->setFixedCols(0);
    g->setFixedRows(1);
    g->setAlternatingRowColors(true);
    QPalette p = g->palette();
    p.setColor(QPalette::AlternateBase, QColor(255, 250, 225));
    g->setPalette(p);
    return g;
}

std::array<QToolButton *, 6> navigator(QWidget *owner, const QString &name, QHBoxLayout *row)
{
    std::array<QToolButton *, 6> b{};
    for (int k = 0; k < 6; ++k) {
        b[k] = named(new QToolButton(owner), QStringLiteral("%1_%2").arg(name).arg(k));
        b[k]->setText(QString::fromUtf8(kGlyphs[k]));
        b[k]->setToolTip(QString::fromLatin1(kHints[k]));
        row->addWidget(b[k]);
    }
    row->addStretch();
    return b;
}

// The title of a column of datecalcul.dbf or tbadaosuri.dbf: the report's
// title where one prints the field, a plain one otherwise; the field's name
// for a field of neither.
QString columnTitle(const QString &field)
{
    static const QHash<QString, QString> titles = {
        {"NUMARINC", "Nr."},
        {"NUMEINCAPE", "Numele incaperii"},
        {"DENUMIRE", "Element Constructiv"},
        {"ORIENTARE", "Orientare"},
        {"LUNGIME", "Lungimea"},
        {"LATIME", "Latimea"},
        {"SUPRAFATA", "Suprafata"},
        {"SUPRAFSCAZ", "Suprafata scazuta"},
        {"SCALCULAT", "Suprafata Calculata"},
        {"REZISTO", "Rezistenta Ro"},
        {"MASIVIT", "Grad de masivitate"},
        {"TEMPI", "Temperatura interioara"},
        {"VARIATT", "Variatia de Temperatura"},
        {"QT", "Caldura Calculata"},
        {"tipul", "Tipul"},
        {"rost", "Rosturi"},
        {"NUMEINCAP", "Numele Camerei"},
        {"SUMAROST", "Suma rosturilor"},
        {"ADAOSOR", "Adaos Orientare"},
        {"COEFI", "Coef. i"},
        {"FACTORE", "Factor E"},
        {"NAO", "Nao"},
        {"DENSITAER", "Densitate aer"},
        {"VOLUMINCA", "Volum camera"},
        {"QU", "Qu"},
        {"QI1", "Qi1"},
        {"QI2", "Qi2"},
        {"QIMAX", "Qimax"},
        {"QTOTAL", "Qtotal"},
        {"WMC", "W/mc"},
        {"Coloana", "Coloana"},
    };
    return titles.value(field, field);
}

// What a typed cell of the element grid must hold, as the room form's boxes of the field.
std::optional<zp::CellNumber> elementCellKind(int field)
{
    switch (field) {
    case element::NumarInc: return zp::CellNumber::Count;
    case element::TempI:
    case element::VariatT:
    case element::Qt: return zp::CellNumber::Any;
    default: break;
    }
    if (numericElementField(field))
        return zp::CellNumber::Size;
    return std::nullopt;
}

// The same for the room grid: every figure of the additions form but the room's name and
// column; the orientation addition may be below zero.
std::optional<zp::CellNumber> additionCellKind(int field)
{
    if (field == AddRoom || field == AddColumn)
        return std::nullopt;
    return field == AddOrientation ? zp::CellNumber::Any : zp::CellNumber::Size;
}

void setHeader(zp::StringGrid *g, const TableFile &t)
{
    g->setColCount(t.fieldCount());
    const QFontMetrics fm(g->font());
    for (int f = 0; f < t.fieldCount(); ++f) {
        const QString title = columnTitle(t.fieldName(f));
        g->setCell(f, 0, title);
        g->setColWidth(f, std::max(f == 1 ? 150 : 80, fm.horizontalAdvance(title) + 16));
    }
}

} // namespace

Tmfdate::Tmfdate(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfdate"));
    setWindowTitle(QStringLiteral("Date de Calcul"));
    auto *upper = new QGroupBox(QStringLiteral("Date detaliate ale constructiei"), this);
    zebdbgrid1 = stripedGrid(upper, QStringLiteral("zebdbgrid1"));
    auto *nav1 = new QHBoxLayout;
    DBNavigator1 = navigator(upper, QStringLiteral("DBNavigator1"), nav1);
    Label1 = named(new QLabel(QStringLiteral("Valoarea de scazut"), upper), QStringLiteral("Label1"));
    Label2 = named(new QLabel(QStringLiteral("0"), upper), QStringLiteral("Label2"));
    Label2->setMinimumWidth(60);
    Label2->setToolTip(QStringLiteral("Dublu clic: valoarea de scazut revine la zero"));
    Label2->installEventFilter(this);
    BitBtn1 = named(new QPushButton(QStringLiteral("OK"), upper), QStringLiteral("BitBtn1"));
    BitBtn2 = named(new QPushButton(QStringLiteral("Tipareste"), upper), QStringLiteral("BitBtn2"));
    nav1->addWidget(Label1);
    nav1->addWidget(Label2);
    nav1->addWidget(BitBtn2);
    nav1->addWidget(BitBtn1);
    auto *uv = new QVBoxLayout(upper);
    uv->addWidget(zebdbgrid1, 1);
    uv->addLayout(nav1);

    auto *lower = new QGroupBox(QStringLiteral(" Camerele cu adaosurile de compensare "), this);
    zebdbgrid2 = stripedGrid(lower, QStringLiteral("zebdbgrid2"));
    auto *nav2 = new QHBoxLayout;
    DBNavigator2 = navigator(lower, QStringLiteral("DBNavigator2"), nav2);
    BitBtn3 = named(new QPushButton(QStringLiteral("Tipareste"), lower), QStringLiteral("BitBtn3"));
    nav2->addWidget(BitBtn3);
    auto *lv = new QVBoxLayout(lower);
    lv->addWidget(zebdbgrid2, 1);
    lv->addLayout(nav2);

    auto *v = new QVBoxLayout(this);
    v->addWidget(upper, 3);
    v->addWidget(lower, 2);
    resize(1100, 640);

    PopupMenu1 = named(new QMenu(this), QStringLiteral("PopupMenu1"));
    QAction *simulate = PopupMenu1->addAction(QStringLiteral("Simulare"));
    simulate->setObjectName(QStringLiteral("Simulare1"));
    connect(simulate, &QAction::triggered, this, [this] { zp::guard(this, [this] { Simulare1Click(); }); });
    for (zp::StringGrid *g : {zebdbgrid1, zebdbgrid2}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint &p) { PopupMenu1->popup(g->viewport()->mapToGlobal(p)); });
    }
    connect(zebdbgrid1, &zp::StringGrid::selectCell, this,
            [this](int, int row) { zp::guard(this, [this, row] { zebdbgrid1CellClick(row); }); });
    connect(zebdbgrid2, &zp::StringGrid::selectCell, this,
            [this](int, int row) { zp::guard(this, [this, row] { zebdbgrid2CellClick(row); }); });
    // Both grids are typed into; a row's typed cells are posted by the navigator or by
    // leaving the row, which a refused post does not let happen.
    zebdbgrid1->setCellsEditable(true);
    zebdbgrid2->setCellsEditable(true);
    connect(zebdbgrid1, &zp::StringGrid::cellChanged, this, [this](int col, int row) {
        if (loading_)
            return;
        zp::guard(this, [this, row, col] { elementCellEdited(row, col, zebdbgrid1->cell(col, row)); });
    });
    connect(zebdbgrid2, &zp::StringGrid::cellChanged, this, [this](int col, int row) {
        if (loading_)
            return;
        zp::guard(this, [this, row, col] { additionCellEdited(row, col, zebdbgrid2->cell(col, row)); });
    });
    // The view's own filling is no move of the designer's: it posts nothing.
    zebdbgrid1->canSelectCell = [this](int, int row) {
        return loading_ || !typedElement_.any() || row == typedElement_.gridRow ||
               postGuarded(&Tmfdate::postElement);
    };
    // A room row chosen filters the element grid anew: the element row typed into is posted first.
    zebdbgrid2->canSelectCell = [this](int, int row) {
        if (loading_)
            return true;
        if (typedAddition_.any() && row != typedAddition_.gridRow && !postGuarded(&Tmfdate::postAddition))
            return false;
        return !typedElement_.any() || postGuarded(&Tmfdate::postElement);
    };
    for (int k = 0; k < 6; ++k) {
        connect(DBNavigator1[k], &QToolButton::clicked, this,
                [this, k] { zp::guard(this, [this, k] { DBNavigator1Click(k); }); });
        connect(DBNavigator2[k], &QToolButton::clicked, this,
                [this, k] { zp::guard(this, [this, k] { DBNavigator2Click(k); }); });
    }
    // Escape on a grid drops the typed row its last post refused.
    zebdbgrid1->installEventFilter(this);
    zebdbgrid2->installEventFilter(this);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfdate::BitBtn1Click);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfdate::BitBtn2Click);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfdate::BitBtn3Click);
}

Tmfdate::~Tmfdate() = default;

bool Tmfdate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label2 && event->type() == QEvent::MouseButtonDblClick)
        zp::guard(this, [this] { Label2DblClick(); });
    if ((watched == zebdbgrid1 || watched == zebdbgrid2) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        auto *grid = static_cast<zp::StringGrid *>(watched);
        // An open cell editor takes its own Escape (its text goes back); otherwise Escape
        // does what it does anywhere in the view, unless it drops a refused row.
        if (!grid->indexWidget(grid->currentIndex()) && dropRefusedRow(grid)) {
            event->accept();
            return true;
        }
    }
    return zp::Form::eventFilter(watched, event);
}

void Tmfdate::FormActivate()
{
    if (!requireProject(this))
        return;
    // Cells typed before the designer went to another window are posted before the rows
    // are read again; refused, the grids stay as typed.
    if (!postElement() || !postAddition())
        return;
    const QString folder = ctx().projectFolder;
    if (simulating_ && elements_ && openedFolder_ == folder) {
        // Back from the layer calculator opened by "Simulare" (its result came through the
        // awaited pick): the view keeps its sum and its room filter, and the calculator
        // serves the view no longer, however it was left.
        simulating_ = false;
        libraryHandover().layerCalcFromRoomData = 0;
        reopenAdditions(folder);
        return;
    }
    simulating_ = false;
    readElements(folder);
}

void Tmfdate::forgetRows()
{
    areaSum_ = 0;
    Label2->setText(QStringLiteral("0"));
    elements_.reset();
    additions_.reset();
    shown_.clear();
    current_ = -1;
    currentAddition_ = -1;
    openedFolder_.clear();
    filterRoom_.reset();
    typedElement_.clear();
    typedAddition_.clear();
    shownIds_.clear();
    additionIds_.clear();
    listenToTables();
    {
        QScopedValueRollback<bool> quiet(loading_, true);
        zebdbgrid1->setRowTexts(1, {});
        zebdbgrid2->setRowTexts(1, {});
    }
}

void Tmfdate::readElements(const QString &folder)
{
    // A read that fails leaves no row of the project read before to pick from or write to.
    forgetRows();
    elements_ = TableFile::open(folder, QString::fromLatin1(kElementTable));
    openedFolder_ = folder;
    shown_ = elements_->allRows();
    current_ = shown_.isEmpty() ? -1 : shown_.first();
    // Opened for a room (not from the menu): stand on that room's first row,
    // searched from the first row.
    if (ctx().roomDataFromMenu == 0) {
        const QList<int> rows = elements_->rowsWhereEqual(
            {{elements_->fieldName(element::NumeIncape), ctx().currentRoomName}});
        if (!rows.isEmpty())
            current_ = rows.first();
    }
    listenToTables();
    fillElements();
    reopenAdditions(folder);
}

void Tmfdate::listenToTables()
{
    const auto listen = [this](std::weak_ptr<TableFile> &heard, int &key, const std::shared_ptr<TableFile> &table,
                               void (Tmfdate::*follow)()) {
        if (heard.lock() == table && (table || !key))
            return;
        if (const auto before = heard.lock())
            before->removeRowsListener(key);
        heard = table;
        key = 0;
        if (!table)
            return;
        QPointer<Tmfdate> self(this);
        key = table->addRowsListener([self, follow] {
            if (self)
                (self.data()->*follow)();
        });
    };
    listen(heardElements_, elementsListener_, elements_, &Tmfdate::followElements);
    listen(heardAdditions_, additionsListener_, additions_, &Tmfdate::followAdditions);
}

void Tmfdate::followElements()
{
    if (!elements_ || heardElements_.lock() != elements_)
        return;
    // The row stood on, by the identity it had when the grid was filled.
    const int at = shown_.indexOf(current_);
    const quint64 currentId = at >= 0 && at < shownIds_.size() ? shownIds_.at(at) : 0;
    shown_ = filteredElements();
    const int row = currentId ? elements_->rowOfId(currentId) : -1;
    current_ = shown_.contains(row) ? row : shown_.isEmpty() ? -1 : shown_.first();
    QList<quint64> ids;
    for (int r : std::as_const(shown_))
        ids << elements_->rowId(r);
    if (ids != shownIds_) {
        fillElements(false); // other rows: the grid lists them anew, nothing is chosen
        return;
    }
    // The same rows: their cells show what the table holds now, the typed ones as typed,
    // and the grid stays where the designer is.
    QScopedValueRollback<bool> quiet(loading_, true);
    for (int i = 0; i < shown_.size(); ++i) {
        const QStringList v = elements_->rowValues(shown_.at(i));
        const bool typedRow = typedElement_.any() && ids.at(i) == typedElement_.id;
        for (int c = 0; c < v.size(); ++c)
            if (!(typedRow && typedElement_.cells.contains(c)) && zebdbgrid1->cell(c, i + 1) != v.at(c))
                zebdbgrid1->setCell(c, i + 1, v.at(c));
    }
}

void Tmfdate::followAdditions()
{
    if (!additions_ || heardAdditions_.lock() != additions_)
        return;
    const quint64 currentId = additionIds_.value(currentAddition_);
    const int row = currentId ? additions_->rowOfId(currentId) : -1;
    const int rows = additions_->rowCount();
    currentAddition_ = row >= 0 ? row : rows == 0 ? -1 : qBound(0, currentAddition_, rows - 1);
    QList<quint64> ids;
    for (int r = 0; r < rows; ++r)
        ids << additions_->rowId(r);
    if (ids != additionIds_) {
        fillAdditions();
        return;
    }
    QScopedValueRollback<bool> quiet(loading_, true);
    for (int r = 0; r < rows; ++r) {
        const QStringList v = additions_->rowValues(r);
        const bool typedRow = typedAddition_.any() && ids.at(r) == typedAddition_.id;
        for (int c = 0; c < v.size(); ++c)
            if (!(typedRow && typedAddition_.cells.contains(c)) && zebdbgrid2->cell(c, r + 1) != v.at(c))
                zebdbgrid2->setCell(c, r + 1, v.at(c));
    }
}

void Tmfdate::letGoOfProject()
{
    // The calculator serves the view no more (it closes at the project start itself).
    if (simulating_)
        cancelPickOf(PickKind::LayerCalculator, this);
    simulating_ = false;
    libraryHandover().layerCalcFromRoomData = 0;
    roomHandover().subtractPickMode = 0;
    forgetRows(); // the next opening reads the project now current
    // On screen, the view shows the new project's rows at once; a read that fails is told
    // in the view's own words and ends nothing else of the project start.
    if (isVisible() && !ctx().projectFolder.isEmpty())
        zp::guard(this, [this] { readElements(ctx().projectFolder); });
}

void Tmfdate::reopenAdditions(const QString &folder)
{
    additions_.reset();
    listenToTables();
    if (TableFile::exists(folder, QString::fromLatin1(kAdditionsTable)))
        additions_ = TableFile::open(folder, QString::fromLatin1(kAdditionsTable));
    listenToTables();
    const int rows = additions_ ? additions_->rowCount() : 0;
    currentAddition_ = rows == 0 ? -1 : qBound(0, currentAddition_, rows - 1);
    fillAdditions();
}

QList<int> Tmfdate::filteredElements() const
{
    if (!filterRoom_)
        return elements_->allRows();
    return elements_->rowsWhereEqual({{elements_->fieldName(element::NumeIncape), *filterRoom_}});
}

void Tmfdate::fillElements(bool choose)
{
    QScopedValueRollback<bool> quiet(loading_, true);
    setHeader(zebdbgrid1, *elements_);
    QList<QStringList> rows;
    rows.reserve(shown_.size());
    shownIds_.clear();
    for (int r : shown_) {
        rows << elements_->rowValues(r);
        shownIds_ << elements_->rowId(r);
    }
    // The typed row shows its typed cells wherever it now stands.
    if (typedElement_.any()) {
        // A row gone keeps its typed cells on the line they were typed on, until they are
        // dropped (its posts are refused).
        int at = shown_.indexOf(elements_->rowOfId(typedElement_.id));
        if (at < 0 && elements_->rowOfId(typedElement_.id) < 0 && typedElement_.gridRow <= shown_.size())
            at = typedElement_.gridRow - 1;
        typedElement_.gridRow = at >= 0 ? at + 1 : -1;
        for (auto it = typedElement_.cells.cbegin(); at >= 0 && it != typedElement_.cells.cend(); ++it)
            if (it.key() < rows[at].size())
                rows[at][it.key()] = it.value();
    }
    zebdbgrid1->setRowTexts(1, rows);
    const int at = shown_.indexOf(current_);
    if (at >= 0 && choose)
        zebdbgrid1->setCurrentCell(1, at + 1);
    else if (at >= 0)
        zebdbgrid1->markCurrentRow(at + 1);
}

void Tmfdate::fillAdditions()
{
    QScopedValueRollback<bool> quiet(loading_, true);
    if (!additions_) {
        zebdbgrid2->setRowTexts(1, {});
        return;
    }
    setHeader(zebdbgrid2, *additions_);
    QList<QStringList> rows;
    additionIds_.clear();
    for (int r = 0; r < additions_->rowCount(); ++r) {
        rows << additions_->rowValues(r);
        additionIds_ << additions_->rowId(r);
    }
    if (typedAddition_.any()) {
        int at = additions_->rowOfId(typedAddition_.id);
        if (at < 0 && typedAddition_.gridRow <= rows.size())
            at = typedAddition_.gridRow - 1;
        typedAddition_.gridRow = at >= 0 ? at + 1 : -1;
        for (auto it = typedAddition_.cells.cbegin(); at >= 0 && it != typedAddition_.cells.cend(); ++it)
            if (it.key() < rows[at].size())
                rows[at][it.key()] = it.value();
    }
    zebdbgrid2->setRowTexts(1, rows);
    // The highlighted room is the row the navigator acts on (after an activation the first).
    zebdbgrid2->markCurrentRow(currentAddition_ + 1);
}

void Tmfdate::showElementRow(int gridRow)
{
    QScopedValueRollback<bool> quiet(loading_, true);
    const QStringList v = elements_->rowValues(shown_[gridRow - 1]);
    for (int c = 0; c < v.size(); ++c)
        zebdbgrid1->setCell(c, gridRow, v[c]);
}

void Tmfdate::showAdditionRow(int gridRow)
{
    QScopedValueRollback<bool> quiet(loading_, true);
    const QStringList v = additions_->rowValues(gridRow - 1);
    for (int c = 0; c < v.size(); ++c)
        zebdbgrid2->setCell(c, gridRow, v[c]);
}

void Tmfdate::zebdbgrid1CellClick(int gridRow)
{
    if (loading_ || !elements_ || gridRow < 1 || gridRow > shown_.size())
        return;
    current_ = shown_[gridRow - 1];
    if (roomHandover().subtractPickMode == 1) {
        areaSum_ += double(zp::text::parseExtended(elements_->value(current_, element::Suprafata)));
        Label2->setText(zp::text::floatToText(areaSum_));
    }
}

void Tmfdate::zebdbgrid2CellClick(int gridRow)
{
    if (loading_ || !additions_ || gridRow < 1 || gridRow > additions_->rowCount())
        return;
    if (!postElement())
        return;
    currentAddition_ = gridRow - 1;
    // The element grid shows that room alone (its name compared as a value) until
    // another room row is clicked.
    filterRoom_ = additions_->value(currentAddition_, AddRoom);
    shown_ = filteredElements();
    current_ = shown_.isEmpty() ? -1 : shown_.first();
    fillElements();
}

void Tmfdate::Label2DblClick()
{
    if (zp::Dialogs::ask(this, QStringLiteral("Acest procedeu readuce valoarea de scazut la zero! Doriti acest lucru?"),
                         zp::Buttons::NoOk) != zp::Answer::Ok)
        return;
    areaSum_ = 0;
    Label2->setText(QStringLiteral("0"));
}

void Tmfdate::elementCellEdited(int gridRow, int column, const QString &text)
{
    if (!elements_ || gridRow < 1 || gridRow > shown_.size())
        return;
    if (typedElement_.any() && typedElement_.gridRow != gridRow && !postElement())
        return;
    noteTyped(typedElement_, *elements_, shown_[gridRow - 1], gridRow, column, text);
}

void Tmfdate::additionCellEdited(int gridRow, int column, const QString &text)
{
    if (!additions_ || gridRow < 1 || gridRow > additions_->rowCount())
        return;
    if (typedAddition_.any() && typedAddition_.gridRow != gridRow && !postAddition())
        return;
    noteTyped(typedAddition_, *additions_, gridRow - 1, gridRow, column, text);
}

void Tmfdate::noteTyped(TypedRow &typed, const TableFile &table, int row, int gridRow, int column,
                        const QString &text)
{
    if (!typed.any())
        typed.id = table.rowId(row);
    typed.gridRow = gridRow;
    // The base of a cell is the value it was first typed over, whatever is typed over it next.
    if (!typed.typedOver.contains(column))
        typed.typedOver.insert(column, column < table.fieldCount() ? table.value(row, column) : QString());
    typed.cells.insert(column, text);
    typed.typedSinceRefusal = true;
}

void Tmfdate::refuseChangedElsewhere(TypedRow &typed, const TableFile &table, int row, const QString &rowName) const
{
    QStringList changed;
    for (auto it = typed.cells.cbegin(); it != typed.cells.cend(); ++it) {
        if (it.key() >= table.fieldCount())
            continue;
        const QString now = table.value(row, it.key());
        const QString over = typed.typedOver.value(it.key());
        if (now == over)
            continue;
        if (now != it.value().trimmed())
            changed << columnTitle(table.fieldName(it.key()));
        typed.typedOver[it.key()] = now; // told once: the next post stores the text typed
    }
    if (changed.isEmpty())
        return;
    throw zp::table::TableError(
        table.name(), zp::table::ErrorReason::Conflict,
        QStringLiteral("alt program a modificat intre timp %1 %2 al inregistrarii \"%3\" (linia %4); modificarea nu "
                       "a fost salvata")
            .arg(changed.size() == 1 ? QStringLiteral("campul") : QStringLiteral("campurile"),
                 changed.join(QStringLiteral(", ")), rowName)
            .arg(typed.gridRow));
}

QString Tmfdate::cellCaption(const TableFile &t, int field, int gridRow) const
{
    return QStringLiteral("%1, linia %2").arg(columnTitle(t.fieldName(field))).arg(gridRow);
}

namespace {
// What other programs stored meanwhile comes in first, as an opening reads it (this program's
// unsaved rows kept): the typed cells go onto the row as it now is.
void readWhatOthersStored(const TableFile &t)
{
    if (!t.inItsFolder())
        return;
    try {
        TableFile::open(t.folder(), t.name());
    } catch (...) {
        // Read or not, the save says what keeps it from storing.
    }
}

// The rows of the view's tables are named by no field: a row another program changed is told
// from one it deleted no better than the table tells it.
const QString kRowGone = QStringLiteral(
    "inregistrarea a fost modificata sau stearsa de alt program intre timp; modificarea nu a fost salvata");
} // namespace

int Tmfdate::rowToPost(TypedRow &typed, const TableFile &table)
{
    // Refused until the row is stored; a check that refuses names its cell.
    typed.refused = true;
    typed.typedSinceRefusal = false;
    typed.refusedCell.clear();
    readWhatOthersStored(table);
    const int row = table.rowOfId(typed.id);
    if (row < 0)
        throw zp::table::TableError(table.name(), zp::table::ErrorReason::Conflict, kRowGone);
    return row;
}

bool Tmfdate::postElement()
{
    if (!typedElement_.any())
        return true;
    if (!elements_) {
        typedElement_.clear();
        return true;
    }
    const int row = rowToPost(typedElement_, *elements_);
    const int gridRow = typedElement_.gridRow;
    // Each typed cell is checked as the room form checks its box, then the row's areas and
    // loss follow it; a refusal names the cell and keeps what was typed.
    QStringList values = elements_->rowValues(row);
    for (auto it = typedElement_.cells.cbegin(); it != typedElement_.cells.cend(); ++it) {
        const QString caption = cellCaption(*elements_, it.key(), gridRow);
        if (const auto kind = elementCellKind(it.key())) {
            const QString problem = zp::cellNumberProblem(caption, it.value(), *kind);
            if (!problem.isEmpty()) {
                typedElement_.refusedCell = caption;
                zp::Dialogs::info(this, problem);
                return false;
            }
        }
        const ElementEdit e = editElement(values, it.key(), it.value());
        if (!e.error.isEmpty()) {
            typedElement_.refusedCell = caption;
            zp::Dialogs::info(this, caption + QStringLiteral(": ") + e.error);
            return false;
        }
        values = e.row;
    }
    refuseChangedElsewhere(typedElement_, *elements_, row,
                           elements_->value(row, element::NumeIncape) + QStringLiteral(", ") +
                               elements_->value(row, element::Denumire));
    try {
        for (int f = 0; f < values.size() && f < elements_->fieldCount(); ++f)
            elements_->setValue(row, f, values[f]);
        elements_->save();
    } catch (...) {
        elements_->reload(); // nothing half-stored stays in the rows; the typed cells stay
        throw;
    }
    const int line = typedElement_.gridRow; // where the row stands after the save's reading
    typedElement_.clear();
    if (line >= 1 && line <= shown_.size())
        showElementRow(line);
    return true;
}

bool Tmfdate::postAddition()
{
    if (!typedAddition_.any())
        return true;
    if (!additions_) {
        typedAddition_.clear();
        return true;
    }
    const int row = rowToPost(typedAddition_, *additions_);
    const int gridRow = typedAddition_.gridRow;
    for (auto it = typedAddition_.cells.cbegin(); it != typedAddition_.cells.cend(); ++it)
        if (const auto kind = additionCellKind(it.key())) {
            const QString caption = cellCaption(*additions_, it.key(), gridRow);
            const QString problem = zp::cellNumberProblem(caption, it.value(), *kind);
            if (!problem.isEmpty()) {
                typedAddition_.refusedCell = caption;
                zp::Dialogs::info(this, problem);
                return false;
            }
        }
    refuseChangedElsewhere(typedAddition_, *additions_, row, additions_->value(row, AddRoom));
    try {
        for (auto it = typedAddition_.cells.cbegin(); it != typedAddition_.cells.cend(); ++it)
            if (it.key() < additions_->fieldCount())
                additions_->setValue(row, it.key(), it.value().trimmed());
        additions_->save();
    } catch (...) {
        additions_->reload();
        throw;
    }
    const int line = typedAddition_.gridRow;
    typedAddition_.clear();
    if (line >= 1 && line <= additions_->rowCount())
        showAdditionRow(line);
    return true;
}

bool Tmfdate::postGuarded(bool (Tmfdate::*post)())
{
    bool posted = false;
    zp::guard(this, [&] { posted = (this->*post)(); });
    return posted;
}

QString Tmfdate::unsavedCellsQuestion() const
{
    if (!isVisible())
        return {};
    // The room of the row typed into, or of the line its cells stay on once it is gone.
    QString room;
    if (typedElement_.any() && elements_) {
        int row = elements_->rowOfId(typedElement_.id);
        if (row < 0 && typedElement_.gridRow >= 1 && typedElement_.gridRow <= shown_.size())
            row = shown_[typedElement_.gridRow - 1];
        room = row >= 0 ? elements_->value(row, element::NumeIncape) : QStringLiteral("-");
    } else if (typedAddition_.any() && additions_) {
        int row = additions_->rowOfId(typedAddition_.id);
        if (row < 0 && typedAddition_.gridRow >= 1 && typedAddition_.gridRow <= additions_->rowCount())
            row = typedAddition_.gridRow - 1;
        room = row >= 0 ? additions_->value(row, AddRoom) : QStringLiteral("-");
    } else {
        return {};
    }
    return QStringLiteral("Datele de calcul ale incaperii %1 au modificari nesalvate. Doriti sa renuntati la ele?")
        .arg(room);
}

void Tmfdate::Simulare1Click()
{
    if (!elements_ || current_ < 0 || !postElement())
        return;
    // The calculator opens on the element type of the row its result is written to.
    auto &l = libraryHandover();
    l.roomDataValue = elements_->value(current_, element::Tipul);
    l.layerCalcFromRoomData = 1;
    simulating_ = true;
    // The result goes to the row "Simulare" was chosen on, whatever is current when it comes,
    // and only while the view still shows the rows of that reading of the table: a row's
    // identity holds within one table object alone.
    const quint64 id = elements_->rowId(current_);
    const std::weak_ptr<TableFile> chosenIn = elements_;
    QPointer<Tmfdate> self(this);
    awaitPick(PickKind::LayerCalculator, this, [self, id, chosenIn](const ElementPick &pick) {
        if (!self || !self->elements_ || self->elements_ != chosenIn.lock())
            return;
        zp::guard(self, [&] {
            const int row = self->elements_->rowOfId(id);
            if (row < 0)
                return;
            const ElementEdit e = simulateElement(self->elements_->rowValues(row), pick.resistance_m2K_W);
            if (!e.error.isEmpty()) {
                zp::Dialogs::info(self, e.error);
                return;
            }
            self->elements_->setValue(row, element::RezistO, e.row[element::RezistO]);
            self->elements_->setValue(row, element::Qt, e.row[element::Qt]);
            self->elements_->save();
            const int at = self->shown_.indexOf(row);
            if (at >= 0)
                self->showElementRow(at + 1);
            zp::Dialogs::info(self, QStringLiteral("Reluati adaosurile de compensare pentru camera ") +
                                        e.row[element::NumeIncape]);
        });
    });
    zp::core::OpenRequest rq;
    rq.owner = this;
    if (!zp::core::openTarget(QStringLiteral("mfpereteexterior"), rq)) {
        cancelPick(PickKind::LayerCalculator);
        l.layerCalcFromRoomData = 0;
        simulating_ = false;
        zp::Dialogs::info(this, QStringLiteral(ZP_NOT_YET_AVAILABLE));
    }
}

void Tmfdate::handPickedSum()
{
    if (!pickAwaited(PickKind::SubtractedArea))
        return;
    ElementPick pick;
    pick.area_m2 = areaSum_;
    deliverPick(PickKind::SubtractedArea, pick);
}

void Tmfdate::BitBtn1Click()
{
    handPickedSum();
    close();
}

bool Tmfdate::dropRefusedRow(zp::StringGrid *grid)
{
    TypedRow &typed = grid == zebdbgrid1 ? typedElement_ : typedAddition_;
    if (!typed.any() || !typed.refused)
        return false;
    // The Escape is the designer's on the row refused (or on any row, when the row refused
    // is no longer shown).
    if (typed.gridRow >= 1 && grid->row() != typed.gridRow)
        return false;
    dropTyped(typed, grid);
    return true;
}

void Tmfdate::dropTyped(TypedRow &typed, zp::StringGrid *grid)
{
    const int line = typed.gridRow;
    typed.clear();
    if (grid == zebdbgrid1 && elements_ && line >= 1 && line <= shown_.size())
        showElementRow(line);
    else if (grid == zebdbgrid2 && additions_ && line >= 1 && line <= additions_->rowCount())
        showAdditionRow(line);
}

bool Tmfdate::postOrDrop(TypedRow &typed, bool (Tmfdate::*post)(), zp::StringGrid *grid)
{
    if (!typed.any())
        return true;
    // A cell its check refused, typed into no further since, would be refused the same way:
    // the question follows at once. A row the table refused (another program, a busy folder)
    // is tried again, as a post after the message is.
    const bool refusedAlike = typed.refused && !typed.typedSinceRefusal && !typed.refusedCell.isEmpty();
    if (!refusedAlike && postGuarded(post))
        return true;
    if (!typed.any())
        return true;
    const QString question =
        typed.refusedCell.isEmpty()
            ? QStringLiteral("Valorile tastate pe linia %1 nu au putut fi salvate. Doriti sa renuntati la ele?")
                  .arg(typed.gridRow)
            : QStringLiteral("Celula %1 nu a putut fi salvata. Doriti sa renuntati la valorile tastate?")
                  .arg(typed.refusedCell);
    // No, Escape or the question's close box: the view stays, the cells as typed.
    if (zp::Dialogs::ask(this, question, zp::Buttons::YesNo) != zp::Answer::Yes)
        return false;
    dropTyped(typed, grid);
    return true;
}

void Tmfdate::done(int result)
{
    // Typed cells are posted as the view closes; refused, the designer chooses between
    // dropping them and staying with them.
    zebdbgrid1->endEditing();
    zebdbgrid2->endEditing();
    if (!postOrDrop(typedElement_, &Tmfdate::postElement, zebdbgrid1) ||
        !postOrDrop(typedAddition_, &Tmfdate::postAddition, zebdbgrid2))
        return;
    // However else the view is closed (the window's close box, Escape), the room form
    // that opened it takes the picked sum as "OK" hands it.
    handPickedSum();
    // Closed, the view awaits the calculator no more: its next opening starts anew.
    simulating_ = false;
    zp::Form::done(result);
}

void Tmfdate::openerClosed()
{
    // The room form whose subtracted area the view built closed: no area is built for it now.
    roomHandover().subtractPickMode = 0;
}

void Tmfdate::BitBtn2Click()
{
    if (!elements_ || !postElement())
        return;
    try {
        const auto &r = raportamanuntitintermediar();
        zp::report::showPreview(this, r.description(), Traportamanuntitintermediar::dataOf(elements_, shown_));
    } catch (const zp::report::ReportError &e) {
        zp::Dialogs::error(this, e.message());
    }
}

void Tmfdate::BitBtn3Click()
{
    if (!postAddition())
        return;
    try {
        raportadaosuriintermediar().preview(this);
    } catch (const zp::report::ReportError &e) {
        zp::Dialogs::error(this, e.message());
    }
}

void Tmfdate::DBNavigator1Click(int button)
{
    zebdbgrid1->endEditing(); // the cell being typed is part of the row posted or left
    if (!elements_ || shown_.isEmpty())
        return;
    if (button == Post) {
        postElement();
        return;
    }
    // A move leaves the row: its typed cells are posted first, or the move does not happen.
    if (button != Delete && !postElement())
        return;
    int at = qMax(0, shown_.indexOf(current_));
    switch (button) {
    case First: at = 0; break;
    case Prior: at = qMax(0, at - 1); break;
    case Next: at = qMin(int(shown_.size()) - 1, at + 1); break;
    case Last: at = int(shown_.size()) - 1; break;
    case Delete:
        if (!zp::Dialogs::askYesNo(this, QStringLiteral("Doriti sa stergeti inregistrarea?")))
            return;
        typedElement_.clear(); // the row typed into is the row deleted
        elements_->deleteRow(shown_[at]);
        elements_->save();
        // The grid keeps its room filter and stands on the row after the deleted one,
        // or on the new last row.
        shown_ = filteredElements();
        current_ = shown_.isEmpty() ? -1 : shown_[qMin(at, int(shown_.size()) - 1)];
        fillElements();
        return;
    case Post: return;
    }
    current_ = shown_[at];
    zebdbgrid1->setCurrentCell(1, at + 1);
}

void Tmfdate::DBNavigator2Click(int button)
{
    zebdbgrid2->endEditing();
    if (!additions_ || additions_->rowCount() == 0)
        return;
    if (button == Post) {
        postAddition();
        return;
    }
    if (button != Delete && !postAddition())
        return;
    int at = qMax(0, currentAddition_);
    switch (button) {
    case First: at = 0; break;
    case Prior: at = qMax(0, at - 1); break;
    case Next: at = qMin(additions_->rowCount() - 1, at + 1); break;
    case Last: at = additions_->rowCount() - 1; break;
    case Delete:
        if (!zp::Dialogs::askYesNo(this, QStringLiteral("Doriti sa stergeti inregistrarea?")))
            return;
        typedAddition_.clear();
        additions_->deleteRow(at);
        additions_->save();
        currentAddition_ = qMin(at, additions_->rowCount() - 1);
        fillAdditions();
        return;
    case Post: return;
    }
    currentAddition_ = at;
    QScopedValueRollback<bool> quiet(loading_, true);
    zebdbgrid2->setCurrentCell(0, at + 1);
}

Tmfdate *mfdate() { return zp::formInstance<Tmfdate>(); }

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mfdate() {
    zp::core::registerOpener(QStringLiteral("mfdate"), [](const zp::core::OpenRequest &rq) {
        zp::thermal::bits::showOver(mfdate(), rq);
    });
    zp::core::registerProjectStart(QStringLiteral("mfdate"), [] {
        if (Tmfdate *f = zp::existingForm<Tmfdate>())
            f->letGoOfProject();
    });
    // Cells typed and not yet posted are asked about before another project starts and
    // before the program ends.
    zp::core::registerUnsavedWork(QStringLiteral("mfdate"), [] {
        const Tmfdate *f = zp::existingForm<Tmfdate>();
        return f ? f->unsavedCellsQuestion() : QString();
    });
}
