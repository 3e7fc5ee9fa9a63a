/*
 * Drives the sizing of pipe segments in a tree or ring heating network and stores each segment as
 * rows of that network's table. A click in the receptor grid picks a receptor or a downstream
 * segment and puts its flow in the flow box. The flow box lists candidate pipes from the chosen
 * material's catalogue, and picking a candidate fills the diameter, velocity, loss and price.
 * Fittings are chosen one at a time in the fitting form and gathered in the fitting list, and the
 * install button writes one row per fitting. The pressure step computes Z and H over every row of
 * the segment key, while validate appends a row or rewrites one loaded by navigation. The flags
 * navigation_, loadedForModify_ and segmentClosed_ carry state between these handlers.
 */
#include "heating/segmentform.h"

#include "heating/heatingproject.h"
#include "heating/mfechilibrare.h"
#include "heating/mfgraficainelara.h"
#include "heating/networktables.h"
#include "heating/tablegrid.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/text/numbers.h"
#include "thermal/totalsui.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace zp::heating;
using zp::Dialogs;
using zp::table::TableFile;
using zp::text::floatToText;
using zp::thermal::named;

namespace {

const QString kNoMaterial = QStringLiteral("Atentie, trebuie sa alegeti materialul de teava !");
const QString kNoType = QStringLiteral("Atentie, trebuie sa definiti ce tip de tronson calculati !");
const QString kFinal = QStringLiteral("Final");
const QString kIntermediate = QStringLiteral("Intermediar");
const QString kNoName = QStringLiteral("Atentie, trebuie sa introduceti numele tronsonului calculat!");
const QString kNoTypeShown = QStringLiteral("Tip tronson");
const QString kNoMaterialShown = QStringLiteral("material");
constexpr int kFittingPrice = 3; // hidden column of the fitting list: the fitting's own unit price

// Blank text reads as 0 instead of being handed to the parser.
double numberOrZero(const QString &text)
{
    return zp::text::parseFloat(text.trimmed().isEmpty() ? QStringLiteral("0") : text);
}

// Two stored figures are the same number, or, when either is none, the same text.
bool sameFigure(const QString &a, const QString &b)
{
    // "1.50" and "1.5" match as numbers. Texts that are not numbers compare trimmed, so "abc"
    // matches " abc ".
    double x = 0, y = 0;
    if (zp::text::tryParseFloat(a.trimmed(), x) && zp::text::tryParseFloat(b.trimmed(), y))
        return x == y;
    return a.trimmed() == b.trimmed();
}

const QString kModifyLoadedRow =
    QStringLiteral("Pentru a modifica o inregistrare, incarcati-o cu butoanele de navigare, apasati \"Valideaza "
                   "inregistrarea\" si alegeti Nu, inainte de calculul caderii de presiune.");

const QString kSupply = QStringLiteral("Tur");
const QString kReturn = QStringLiteral("Retur");
const QString kNoDirectionShown = QStringLiteral("Sens tronson");

} // namespace

namespace zp::heating {

SegmentForm::SegmentForm(Network network, QWidget *parent) : zp::Form(parent), network_(network)
{
    // The ring form uses the same widgets. Its type box lists flow directions instead of segment
    // types, and its column and room rows are hidden below.
    const bool ring = network == Network::Ring;

    ComboBox1 = named(new QComboBox(this), QStringLiteral("ComboBox1"));
    // Entry 0 is the placeholder. Material lookups by entry rely on this: SpeedButton6Click
    // restores a found material only at an index above 0.
    ComboBox1->addItem(kNoMaterialShown);
    for (const PipeMaterial &m : pipeMaterials())
        ComboBox1->addItem(m.entry);
    ComboBox2 = named(new QComboBox(this), QStringLiteral("ComboBox2"));
    if (ring)
        ComboBox2->addItems({kNoDirectionShown, kSupply, kReturn});
    else
        ComboBox2->addItems({kNoTypeShown, kFinal, kIntermediate});
    // The box is editable, so a room can be typed as well as picked. FormActivate refills its
    // list.
    ComboBox3 = named(new QComboBox(this), QStringLiteral("ComboBox3"));
    ComboBox3->setEditable(true);
    Label12 = named(new QLabel(QStringLiteral("Dimensionarea tronsonului "), this), QStringLiteral("Label12"));
    QFont bold = Label12->font();
    bold.setBold(true);
    Label12->setFont(bold);
    Edit1 = named(new QLineEdit(this), QStringLiteral("Edit1"));
    Edit5 = named(new QLineEdit(this), QStringLiteral("Edit5"));
    // The fitting box cannot be typed into. A mouse release on it, caught by eventFilter, opens
    // the fitting choice.
    Edit5->setReadOnly(true);
    // Only these indices get boxes and every other index of Edit stays null, which is why
    // letGoOfProject checks each entry before clearing it.
    for (int k : {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17})
        Edit[k] = named(new zp::NumberBox(this), QStringLiteral("Edit%1").arg(k));
    // The linear loss, Z and H are computed by the form, not typed.
    for (int k : {11, 12, 13})
        Edit[k]->setReadOnly(true);

    StringGrid2 = named(new zp::StringGrid(this), QStringLiteral("StringGrid2"));
    StringGrid2->setFixedCols(0);
    StringGrid2->setFixedRows(0);
    // StringGrid2SelectCell reads these six columns by position: 0 diameter, 1 loss, 3 velocity, 4
    // code, 5 price.
    StringGrid2->setColCount(6);
    StringGrid2->setHorizontalHeaderLabels({QStringLiteral("Diametrul toli"),
                                            QStringLiteral("Pierderea de\nsarcina Pa/m"),
                                            QStringLiteral("Debitul kg/h"), QStringLiteral("Viteza m/s"),
                                            QStringLiteral("Cod"), QStringLiteral("Pret")});
    StringGrid2->horizontalHeader()->show();
    StringGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1 = named(new QTableWidget(this), QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2 = named(new QTableWidget(this), QStringLiteral("DBGrid2"));
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);

    Panel6 = named(new QGroupBox(QStringLiteral("Fitinguri selectionate pentru a fi instalate in Tronsonul Calculat"),
                                 this),
                   QStringLiteral("Panel6"));
    StringGrid1 = named(new zp::StringGrid(Panel6), QStringLiteral("StringGrid1"));
    StringGrid1->setFixedCols(0);
    // Row 0 holds the headings that FormActivate writes, so fitting lines start at row 1, the
    // value nextFittingRow_ is reset to.
    StringGrid1->setFixedRows(1);
    StringGrid1->setColCount(4);
    StringGrid1->setRowCountTotal(2);
    StringGrid1->setColWidth(0, 250);
    StringGrid1->setColWidth(1, 50);
    StringGrid1->setColWidth(2, 50);
    // takeFitting writes each fitting's price into this hidden column, and Label22Click reads it
    // back for the stored row.
    StringGrid1->setColumnHidden(kFittingPrice, true);
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The buttons carry the names the ring or the tree form uses for them.
    Label22 = named(new QPushButton(QStringLiteral("Instaleaza aceste fitinguri in Tronson"), Panel6),
                    ring ? QStringLiteral("Label20") : QStringLiteral("Label22"));
    Label23 = named(new QPushButton(QStringLiteral("Anuleaza"), Panel6),
                    ring ? QStringLiteral("Label21") : QStringLiteral("Label23"));
    Label22->setFlat(true);
    Label23->setFlat(true);
    auto *pv = new QVBoxLayout(Panel6);
    pv->addWidget(StringGrid1);
    auto *pb = new QHBoxLayout;
    pb->addWidget(Label22);
    pb->addWidget(Label23);
    pv->addLayout(pb);
    Panel6->hide();

    // Index 0 is unused, so hints[k], captions[k] and SpeedButton[k] line up for k from 1 to 8.
    const char *const hints[9] = {nullptr,
                                  "Prima inregistrare",
                                  "Inregistrarea anterioara",
                                  "Inregistrarea urmatoare",
                                  "Ultima inregistrare",
                                  "Valideaza inregistrarea",
                                  "Sterge inregistrarea",
                                  "Calculeaza caderea de presiune",
                                  ring ? "Diagrama de echilibru" : "Verificare de echilibrare"};
    const char *const captions[9] = {nullptr, "|<", "<", ">", ">|", "✓", "-", "Δp", "⚖"};
    auto *buttons = new QHBoxLayout;
    for (int k = 1; k <= 8; ++k) {
        SpeedButton[k] = named(new QPushButton(QString::fromUtf8(captions[k]), this),
                               QStringLiteral("SpeedButton%1").arg(k));
        SpeedButton[k]->setToolTip(QString::fromLatin1(hints[k]));
        SpeedButton[k]->setFixedWidth(36);
        buttons->addWidget(SpeedButton[k]);
    }
    buttons->addStretch(1);

    // ---- layout
    auto *boxes = new QGridLayout;
    int r = 0;
    // Pairs fill a grid two to a row. Call r goes to grid row r/2, at column 0 when r is even and
    // 3 when it is odd, as label, box and unit. The fifth call (r = 4) lands at row 2, column 0.
    auto row = [&](const char *label, QWidget *w, const char *unit = nullptr) {
        const int col = (r % 2) * 3;
        auto *l = new QLabel(QString::fromUtf8(label), this);
        boxes->addWidget(l, r / 2, col);
        boxes->addWidget(w, r / 2, col + 1);
        if (unit)
            boxes->addWidget(new QLabel(QString::fromUtf8(unit), this), r / 2, col + 2);
        ++r;
        return l;
    };
    row("Alegeti materialul tevii", ComboBox1);
    row(ring ? "Sens de curgere al tronsonului" : "Tipul tonsonului", ComboBox2);
    row("Numele tronsonului", Edit1);
    row("Diametrul Tevii", Edit[2], "toli");
    row("Lungimea Tevii", Edit[3], "m");
    row(ring ? "Pret unitar fara TVA lei/metru" : "Pret unitar teava fara TVA /metru", Edit[4]);
    row("Numele accesoriului", Edit5);
    row("Numarul ", Edit[6]);
    row("Rezistenta locala", Edit[7]);
    row("Pret unitar fara TVA", Edit[8]);
    row("Debitul tronsonului", Edit[9], "kg/h");
    row("Viteza", Edit[10], "m/s");
    row("Pierderea de sarcina liniara", Edit[11], "Pa/m");
    row("Pierderea de sarcina locala Z", Edit[12], "Pa");
    row("Presiunea disponibila H", Edit[13], "Pa");
    row("Inaltimea h de amplasare a caloriferului", Edit[14], "m");
    // Both labels and both widgets are kept, so the ring form can hide the column and room rows
    // completely.
    treeOnly_ = {row("Coloana", Edit[17]), Edit[17], row("Camera ptr. tronsonul final", ComboBox3), ComboBox3};
    if (ring) {
        setObjectName(QStringLiteral("mfconducteinel"));
        setWindowTitle(QStringLiteral("Dimensionarea retelelor inelare"));
        for (QWidget *w : treeOnly_)
            w->hide();
    } else {
        setObjectName(QStringLiteral("mfteavaamanuntit"));
        setWindowTitle(QStringLiteral("Proiectare si dimensionare tevi in retea arboricola"));
    }

    auto *left = new QVBoxLayout;
    left->addWidget(Label12);
    left->addLayout(boxes);
    left->addLayout(buttons);
    left->addWidget(Panel6);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Selectionati receptorul pentru dimensionarea tronsonului"), this));
    right->addWidget(DBGrid2, 2);
    right->addWidget(StringGrid2, 1);
    right->addWidget(DBGrid1, 1);
    auto *main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addLayout(right, 1);
    resize(1240, 720);

    zp::connectGuarded(ComboBox1, &QComboBox::currentTextChanged, this, &SegmentForm::ComboBox1Change);
    zp::connectGuarded(ComboBox2, &QComboBox::currentTextChanged, this, &SegmentForm::ComboBox2Change);
    zp::connectGuarded(DBGrid2, &QTableWidget::cellClicked, this, &SegmentForm::DBGrid2CellClick);
    // textChanged fires on writes from code as well. setNumber silences these through navigation_,
    // and showFlow then relists the candidates explicitly.
    zp::connectGuarded(Edit[9], &QLineEdit::textChanged, this, &SegmentForm::Edit9Change);
    zp::connectGuarded(StringGrid2, &zp::StringGrid::selectCell, this,
                       &SegmentForm::StringGrid2SelectCell);
    Edit5->installEventFilter(this);
    // textEdited fires only when the user types, so Edit6Change writing the count box back does
    // not call itself again.
    zp::connectGuarded(Edit[6], &QLineEdit::textEdited, this, &SegmentForm::Edit6Change);
    zp::connectGuarded(Label22, &QPushButton::clicked, this, &SegmentForm::Label22Click);
    zp::connectGuarded(Label23, &QPushButton::clicked, this, &SegmentForm::Label23Click);
    for (int k = 1; k <= 4; ++k)
        connect(SpeedButton[k], &QPushButton::clicked, this, [this, k] { zp::guard(this, [&] { navigate(k); }); });
    zp::connectGuarded(SpeedButton[5], &QPushButton::clicked, this, &SegmentForm::SpeedButton5Click);
    zp::connectGuarded(SpeedButton[6], &QPushButton::clicked, this, &SegmentForm::SpeedButton6Click);
    zp::connectGuarded(SpeedButton[7], &QPushButton::clicked, this, &SegmentForm::SpeedButton7Click);
    zp::connectGuarded(SpeedButton[8], &QPushButton::clicked, this, &SegmentForm::SpeedButton8Click);
}

bool SegmentForm::eventFilter(QObject *watched, QEvent *event)
{
    // The fitting box is read-only, so a mouse release on it is the only way to open the fitting
    // choice. The event still goes on to the base filter.
    if (watched == Edit5 && event->type() == QEvent::MouseButtonRelease)
        zp::guard(this, [this] { Edit5Click(); });
    return zp::Form::eventFilter(watched, event);
}

QString SegmentForm::segmentKey() const
{
    // The key is the name with the material entry added once. With material entry E, "T1" gives
    // "T1 E", and "T1 E" stays as it is. With no material the key is the bare name.
    const QString name = Edit1->text().trimmed();
    if (!material_)
        return name;
    const QString suffix = QLatin1Char(' ') + material_->entry;
    return name.endsWith(suffix) ? name : name + suffix;
}

int SegmentForm::currentRow() const
{
    // The current row is kept as an id, not an index, so deletes and appends do not move it. -1
    // means no row is current.
    return table_ && currentId_ ? table_->rowOfId(currentId_) : -1;
}

void SegmentForm::setNumber(int box, const QString &text)
{
    // navigation_ stays raised while the text is written, so Edit9Change and Edit6Change ignore
    // the write. The rollback then restores the flag's earlier value.
    QScopedValueRollback<bool> quiet(navigation_, true);
    Edit[box]->setText(text);
}

void SegmentForm::showFlow(const QString &text)
{
    // The write is silenced, and the candidates are then listed once by calling Edit9Change
    // directly.
    setNumber(9, text);
    Edit9Change();
}

void SegmentForm::addDownstream(double flow_kg_h, double h_Pa)
{
    // The first downstream pick after a segment was closed starts a new sum, and later picks add
    // to it. Picks of 100 and 150 kg/h give a running flow of 250.
    if (segmentClosed_)
        downstream_.reset();
    segmentClosed_ = false;
    downstream_.add(flow_kg_h, h_Pa);
}

QString SegmentForm::membershipDescription() const
{
    // Gives e.g. "T1 de 0.5 ; 3 m" from the name, diameter and length boxes as typed.
    return Edit1->text() + QStringLiteral(" de ") + Edit[2]->text() + QStringLiteral(" ; ") + Edit[3]->text() +
           QStringLiteral(" m");
}

void SegmentForm::appendMembership(const QString &segment, const QString &radiator, const QString &description) const
{
    // The membership table is opened again on every call and saved right after the append, so each
    // pair is on disk at once.
    const auto members = TableFile::open(projectFolder(), QString::fromLatin1(kMembershipTable));
    // The membership list shows each segment and radiator pair once.
    if (!members->rowsWhereEqual({{members->fieldName(member::Tronson), segment},
                                  {members->fieldName(member::Calorifer), radiator}})
             .isEmpty())
        return;
    members->appendRow({segment, radiator, description});
    members->save();
}

QString SegmentForm::radiatorOfRow(int row) const
{
    // A tree row that names its own radiator gives it directly. Otherwise the first membership row
    // of the segment's name that has a radiator gives it. Empty when neither has one.
    if (network_ == Network::Tree && !table_->value(row, seg::Calorifer).trimmed().isEmpty())
        return table_->value(row, seg::Calorifer);
    const auto members = TableFile::open(projectFolder(), QString::fromLatin1(kMembershipTable));
    for (int m : members->rowsWhereEqual({{members->fieldName(member::Tronson), table_->value(row, seg::Nume)}}))
        if (!members->value(m, member::Calorifer).trimmed().isEmpty())
            return members->value(m, member::Calorifer);
    return QString();
}

// ---------------------------------------------------------------- activation

void SegmentForm::openTables()
{
    const QString folder = projectFolder();
    // The membership table is opened or created on every activation, before the early return below
    // can skip the rest.
    openOrCreateTable(folder, kMembershipTable);
    // The table kept from the last showing while it is the project's: a project deleted and
    // made again under the same name (another client) is another folder at the same path.
    if (table_ && openedFolder_ == folder && table_->inItsFolder())
        return;
    const char *name = network_ == Network::Ring ? kRingTable : kTreeTable;
    const bool existed = tableExists(folder, name);
    table_ = openOrCreateTable(folder, name);
    openedFolder_ = folder;
    // A newly opened table has no current row, so FormActivate makes the last row current.
    currentId_ = 0;
    // A new or empty table is filled with receptor rows. The last argument is 2 for the ring and 1
    // for the tree.
    if (!existed || table_->rowCount() == 0)
        fillReceptorRows(folder, *table_, network_ == Network::Ring ? 2 : 1);
}

void SegmentForm::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    const QString folder = projectFolder();
    if (network_ == Network::Tree) {
        const QString room = ComboBox3->currentText(); // kept over the return from the fitting choice
        ComboBox3->clear();
        for (const RoomNeed &r : thermalRoomNeeds(folder, false))
            ComboBox3->addItem(r.room);
        // On an editable box, setCurrentText brings back the room as it was, even one typed rather
        // than listed.
        ComboBox3->setCurrentText(room);
    }

    // setCell takes the column first, so these are the headings of columns 0 to 2, written in row
    // 0.
    StringGrid1->setCell(0, 0, QStringLiteral("Fitting"));
    StringGrid1->setCell(1, 0, QStringLiteral("Rez."));
    StringGrid1->setCell(2, 0, QStringLiteral("Nr."));
    // A handed-back fitting goes to the next free row of the list. An activation without
    // one (the fitting choice closed without a pick, or a return from another window)
    // leaves the list and its next free row as they are: the fittings listed so far
    // are still to be installed.
    const bool fromFitting = pendingFitting_.has_value();
    takeFitting();
    if (!fromFitting)
        membershipPending_ = true;
    // The running flow sum starts at 0 on every activation; the largest downstream H
    // stays with the segment being gathered until it is closed.
    downstream_.flow_kg_h = 0;
    // The tables open before the grid is filled and before rowCount is read below, so table_ is
    // set from here on.
    openTables();
    fillTreeGrid();
    if (table_->rowCount() == 0)
        Dialogs::ask(this, QStringLiteral("Atentie, trebuie sa alegeti caloriferele inainte de a dimensiona "
                                          "tronsoanele de teava !"),
                     zp::Buttons::YesOnly, zp::MessageKind::Information);
    else if (!currentId_) {
        // When there are rows but none is current, the last row becomes current and is selected in
        // the grid.
        currentId_ = table_->rowId(table_->rowCount() - 1);
        DBGrid2->setCurrentCell(table_->rowCount() - 1, 0);
    }
    // navigation_ is cleared, so the boxes react to typing again once the form is active.
    navigation_ = false;
}

void SegmentForm::takeFitting()
{
    if (!pendingFitting_)
        return;
    // The pick is copied and reset first, so it is placed only once even if this runs again.
    const FittingPick pick = *pendingFitting_;
    pendingFitting_.reset();
    // The list grows by one row when the next free row is past its end.
    if (StringGrid1->rowCountTotal() <= nextFittingRow_)
        StringGrid1->setRowCountTotal(nextFittingRow_ + 1);
    StringGrid1->setCell(0, nextFittingRow_, pick.name);
    StringGrid1->setCell(1, nextFittingRow_, pick.zeta);
    StringGrid1->setCell(kFittingPrice, nextFittingRow_, pick.price);
    ++nextFittingRow_;
    // The fitting and price boxes show the latest pick. Its zeta is kept for Edit6Change to
    // multiply by the count.
    Edit5->setText(pick.name);
    fittingZeta_ = pick.zeta;
    setNumber(8, pick.price);
    Panel6->show();
}

void SegmentForm::fillTreeGrid()
{
    DBGrid2->clear();
    if (!table_)
        return;
    showAllRows(DBGrid2, *table_);
    const int cur = currentRow();
    if (cur >= 0)
        DBGrid2->setCurrentCell(cur, 0);
}

// ---------------------------------------------------------------- material and type

void SegmentForm::ComboBox1Change()
{
    // A change of material drops the old catalogue. With the placeholder no catalogue is open, so
    // Edit9Change returns at once and no candidates are listed.
    material_ = materialOfEntry(ComboBox1->currentText());
    pipes_.reset();
    DBGrid1->clear();
    DBGrid1->setRowCount(0);
    if (!material_)
        return;
    const QString folder = catalogFolder();
    // A material whose pipe catalogue is missing from the database folder is refused before
    // anything is opened.
    if (!TableFile::exists(folder, material_->pipeTable))
        throw HeatingError(QStringLiteral("Catalogul de tevi %1 lipseste din dosarul bazelor de date.")
                               .arg(material_->pipeTable));
    pipes_ = TableFile::open(folder, material_->pipeTable);
    // The candidates built from this table are row numbers into pipes_, so both must come from the
    // same opened table.
    pipeNumbers_ = PipeCatalogue(*pipes_);
    DBGrid1->setColumnCount(pipecat::FieldCount);
    QStringList headers;
    // Headings stop at both counts, so a catalogue with fewer fields shows fewer columns and the
    // cell loop below never reads past them.
    for (int f = 0; f < pipecat::FieldCount && f < pipes_->fieldCount(); ++f)
        headers << pipes_->fieldName(f);
    DBGrid1->setHorizontalHeaderLabels(headers);
    DBGrid1->setRowCount(pipes_->rowCount());
    for (int r = 0; r < pipes_->rowCount(); ++r)
        for (int f = 0; f < headers.size(); ++f)
            DBGrid1->setItem(r, f, new QTableWidgetItem(pipes_->value(r, f)));
    // Relists candidates for the flow already in the box, now from the new catalogue.
    Edit9Change();
}

void SegmentForm::ComboBox2Change()
{
    const QString type = ComboBox2->currentText();
    downstream_.reset(); // another segment begins
    // Closing the segment makes the next downstream pick start its own sum.
    segmentClosed_ = true;
    if (network_ == Network::Ring) {
        Label12->setText(QStringLiteral("Dimensionarea tronsonului de ") +
                         (type == kNoDirectionShown ? QString() : type));
        return;
    }
    Label12->setText(QStringLiteral("Dimensionarea tronsonului ") + (type == kNoTypeShown ? QString() : type));
    // A final segment starts with no room chosen. An intermediate one feeds no radiator, so its
    // radiator height is set to 0.
    if (type == kFinal)
        ComboBox3->setCurrentText(QString());
    else if (type == kIntermediate)
        setNumber(14, QStringLiteral("0"));
}

// ---------------------------------------------------------------- receptor or downstream choice

void SegmentForm::DBGrid2CellClick(int row, int)
{
    // A click is not navigation: the boxes become live, and the loaded row can no longer be
    // rewritten by validate's No.
    navigation_ = false;
    leaveLoadedRow();
    if (!table_ || row < 0 || row >= table_->rowCount())
        return;
    if (!material_) {
        Dialogs::info(this, kNoMaterial);
        return;
    }
    const QString type = ComboBox2->currentText();
    const QString name = table_->value(row, seg::Nume);
    const QString rowType = table_->value(row, seg::TipTronson).trimmed();
    const QString flow = table_->value(row, seg::Debit);
    if (network_ == Network::Ring) {
        // In the ring, every receptor or downstream pick asks for a membership row at the next
        // install.
        membershipPending_ = true;
        if (type != kSupply && type != kReturn) {
            Dialogs::info(this, QStringLiteral("Atentie, trebuie sa definiti sensul tronsonului !"));
            return;
        }
        if (rowType.isEmpty()) {
            // A receptor starts the boxes afresh, the fitting name included: the previous
            // segment's fitting is not this one's.
            fittingZeta_ = QStringLiteral("0");
            for (int k : {2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 14})
                setNumber(k, QStringLiteral("0"));
            Edit5->setText(QStringLiteral("0"));
        }
        // Answering No leaves the current row, the flow and the candidates as they were.
        if (!Dialogs::askYesNo(this, QStringLiteral("Ati selectionat ") + name + QStringLiteral(" cu debitul de ") +
                                         flow + QStringLiteral(" si H de ") + table_->value(row, seg::Hpres) +
                                         QStringLiteral(". De acord?")))
            return;
        receptorName_ = name;
        currentId_ = table_->rowId(row);
        dropPipeFilter();
        StringGrid2->setRowCountTotal(0);
        // A sized row holds its design flow; a receptor the radiator output in W.
        const bool sized = !table_->value(row, seg::Viteza).trimmed().isEmpty();
        // designFlow_kg_h turns the receptor's output in W into kg/h. A row that already has a
        // velocity holds kg/h and is used as it is.
        const double rowFlow = sized ? numberOrZero(flow) : designFlow_kg_h(numberOrZero(flow));
        setNumber(9, floatToText(rowFlow));
        // A ring pick adds its flow with an H of 0.
        addDownstream(rowFlow, 0);
        const QString sum = floatToText(downstream_.flow_kg_h);
        const bool agreed =
            Dialogs::askYesNo(this, QStringLiteral("Pana acum debitul este de ") + sum + QStringLiteral(". De acord?"));
        // Yes shows the running sum and No only this row's flow: after picks of 120 and 80 kg/h,
        // Yes shows 200 and No 80.
        showFlow(agreed ? sum : floatToText(rowFlow));
        return;
    }
    if (type != kFinal && type != kIntermediate) {
        Dialogs::info(this, kNoType);
        return;
    }
    if (type == kIntermediate) {
        // Picking an unsized receptor for an intermediate segment blanks the boxes. The check
        // below then refuses it, because it has no type.
        if (rowType.isEmpty())
            for (int k : {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14})
                setNumber(k, QStringLiteral("0"));
        // Only rows already sized as final or intermediate can feed an intermediate segment.
        if (rowType != kFinal && rowType != kIntermediate) {
            Dialogs::info(this, QString::fromUtf8("Trebuie intâi dimensionat tronsonul pentru receptor"));
            return;
        }
        const QString h = table_->value(row, seg::Hpres);
        if (!Dialogs::askYesNo(this, QStringLiteral("Ati selectionat ") + name + QStringLiteral(" cu debitul de ") +
                                         flow + QStringLiteral(" si H de ") + h + QStringLiteral(". De acord?")))
            return;
        dropPipeFilter();
        StringGrid2->setRowCountTotal(0);
        // The downstream segment's flow and H both enter the sums. The largest H later feeds the
        // intermediate pressure step.
        addDownstream(numberOrZero(flow), numberOrZero(h));
        const QString sum = floatToText(downstream_.flow_kg_h);
        const bool agreed =
            Dialogs::askYesNo(this, QStringLiteral("Pana acum debitul este de ") + sum + QStringLiteral(". De acord?"));
        // No keeps whatever flow the box showed before the pick.
        showFlow(agreed ? sum : Edit[9]->text());
        return;
    }
    if (!Dialogs::askYesNo(this, QStringLiteral("Ati selectionat ") + name + QStringLiteral("cu debitul de ") + flow +
                                     QStringLiteral(". De acord?")))
        return;
    // An unsized receptor row is named after its radiator. A sized row carries its radiator in the
    // Calorifer field.
    receptorName_ = rowType.isEmpty() ? name : table_->value(row, seg::Calorifer);
    currentId_ = table_->rowId(row);
    if (rowType.isEmpty()) {
        // The count box keeps the number of pieces typed last.
        for (int k : {2, 3, 4, 7, 8, 10, 11, 12, 13, 14})
            setNumber(k, QStringLiteral("0"));
        Edit5->setText(QStringLiteral("0"));
    }
    dropPipeFilter();
    StringGrid2->setRowCountTotal(0);
    // A receptor holds the radiator output in W; a sized segment its design flow.
    showFlow(rowType.isEmpty() ? floatToText(designFlow_kg_h(numberOrZero(flow))) : flow);
}

// ---------------------------------------------------------------- pipe candidates

void SegmentForm::Edit9Change()
{
    // Returns while silenced, with no catalogue, or on blank or non-numeric text. The candidates
    // listed before then stay as they are.
    if (navigation_ || !pipes_ || Edit[9]->text().trimmed().isEmpty())
        return;
    double flow = 0;
    if (!zp::text::tryParseFloat(Edit[9]->text().trimmed(), flow))
        return;
    // candidates_ holds catalogue row numbers, and each one becomes a candidate line starting at
    // grid row 0.
    candidates_ = pipeNumbers_.candidates(flow);
    QList<QStringList> lines;
    lines.reserve(candidates_.size());
    for (int r : candidates_)
        lines.append(pipeCandidateCells(*pipes_, r));
    StringGrid2->setRowTexts(0, lines);
}

void SegmentForm::StringGrid2SelectCell(int, int line)
{
    // Clicks outside the listed lines, or on a line with no diameter, are ignored.
    if (line < 0 || line >= StringGrid2->rowCountTotal() || StringGrid2->cell(0, line).isEmpty())
        return;
    // The candidate gives the pipe; the segment keeps its own design flow.
    setNumber(2, StringGrid2->cell(0, line));
    setNumber(10, StringGrid2->cell(3, line));
    setNumber(11, StringGrid2->cell(1, line));
    setNumber(4, StringGrid2->cell(5, line)); // 100 % of the catalogue price
    pipeCode_ = StringGrid2->cell(4, line);
    // Only the catalogue rows with the chosen diameter stay visible, until dropPipeFilter shows
    // them all again.
    filterPipes(StringGrid2->cell(0, line));
}

void SegmentForm::filterPipes(const QString &diameter)
{
    if (!pipes_)
        return;
    // Diameters are compared as trimmed text. The loop stops at the shorter of the grid and the
    // table.
    for (int r = 0; r < DBGrid1->rowCount() && r < pipes_->rowCount(); ++r)
        DBGrid1->setRowHidden(r, pipes_->value(r, pipecat::Diametrul).trimmed() != diameter.trimmed());
}

void SegmentForm::dropPipeFilter()
{
    for (int r = 0; r < DBGrid1->rowCount(); ++r)
        DBGrid1->setRowHidden(r, false);
}

// ---------------------------------------------------------------- fittings

void SegmentForm::Edit5Click()
{
    const QString type = ComboBox2->currentText();
    const bool ring = network_ == Network::Ring;
    // The boxes each network needs filled before its fittings are chosen.
    const QList<int> needed = ring ? QList<int>{2, 3, 4, 6, 7, 8, 9, 10, 11} : QList<int>{2, 3, 4, 10, 11};
    // Also missing: an empty name, no material, or a type box still on its placeholder or on a
    // value of the other network.
    bool missing = Edit1->text().trimmed().isEmpty() || !material_ ||
                   (ring ? type != kSupply && type != kReturn : type != kFinal && type != kIntermediate);
    for (int k : needed)
        missing = missing || Edit[k]->text().trimmed().isEmpty();
    if (missing) {
        Dialogs::info(this, ring ? QStringLiteral("Atentie, trebuie sa introduceti numele tronsonului calculat, sa "
                                                  "alegeti materialul si teava !")
                                 : QStringLiteral("Atentie, trebuie sa introduceti numele tronsonului calculat, sa "
                                                  "alegeti materialul, teava, lungimea  !"));
        return;
    }
    Panel6->show();
    // A free list row is reserved before the fitting form opens.
    if (StringGrid1->rowCountTotal() <= nextFittingRow_)
        StringGrid1->setRowCountTotal(nextFittingRow_ + 1);
    // The callback only stores the pick. takeFitting places it in the list at the next activation
    // of this form.
    mffiting()->openFor(this, Edit1->text(), Edit[2]->text(), material_->entry, [this](const FittingPick &pick) {
        pendingFitting_ = pick;
        returningFromFitting_ = true;
    });
}

void SegmentForm::Edit6Change()
{
    if (navigation_ || Edit[6]->text().trimmed().isEmpty())
        return;
    // The count is normalised by fittingCount and written back. The local loss is zeta times the
    // count, so zeta 1.5 and 3 pieces give 4.5.
    const long long count = fittingCount(Edit[6]->value());
    setNumber(7, floatToText(numberOrZero(fittingZeta_) * count));
    setNumber(6, QString::number(count));
}

QStringList SegmentForm::segmentValues(const QString &name, const QString &fitting, const QString &count,
                                             const QString &resistance, const QString &price) const
{
    // The list starts with seg::FieldCount empty strings, so fields not set here, such as
    // Calorifer, are stored empty.
    QStringList v(seg::FieldCount);
    v[seg::Nume] = name;
    // No type chosen, or a row loaded with none: stored empty, never the box's placeholder.
    const QString type = ComboBox2->currentText();
    v[seg::TipTronson] = type == kNoTypeShown || type == kNoDirectionShown ? QString() : type;
    v[seg::TipFitting] = fitting;
    v[seg::Numarul] = count;
    v[seg::Rezistenta] = resistance;
    v[seg::Lungime] = Edit[3]->text();
    v[seg::Diametrul] = Edit[2]->text();
    v[seg::PretFitting] = price;
    v[seg::PretTeava] = Edit[4]->text();
    v[seg::Debit] = Edit[9]->text();
    v[seg::Viteza] = Edit[10]->text();
    v[seg::R] = Edit[11]->text();
    v[seg::Hpres] = Edit[13]->text();
    // A blank Z is stored as "0", so the RL+Z sum below and later readers see a number.
    v[seg::Z] = Edit[12]->text().trimmed().isEmpty() ? QStringLiteral("0") : Edit[12]->text();
    v[seg::Material] = material_ ? material_->entry : QString();
    v[seg::Inaltimea] = Edit[14]->text();
    // RL+Z is R times the length plus Z: 80 Pa/m over 5 m with a Z of 120 Pa gives 520.
    v[seg::RLZ] = floatToText(numberOrZero(Edit[11]->text()) * numberOrZero(Edit[3]->text()) + numberOrZero(v[seg::Z]));
    v[seg::Coloana] = Edit[17]->text();
    v[seg::Cod] = pipeCode_;
    v[seg::Camera] = ComboBox3->currentText();
    return v;
}

QStringList SegmentForm::segmentRowValues(const QStringList &treeValues) const
{
    // The ring table has fewer fields. The tree values are cut at RingCod and the pipe code is
    // appended in that position.
    if (network_ == Network::Tree)
        return treeValues;
    QStringList v = treeValues.mid(0, seg::RingCod);
    v.append(pipeCode_);
    return v;
}

void SegmentForm::Label22Click()
{
    const bool ring = network_ == Network::Ring;
    // Only a tree segment can be final here. Ring rows never carry a room.
    const bool final = !ring && ComboBox2->currentText() == kFinal;
    if (final && ComboBox3->currentText().trimmed().isEmpty()) {
        Dialogs::info(this, QStringLiteral("Alegeti o camera unde este montat caloriferul tronsonului final"));
        return;
    }
    if (!material_) {
        Dialogs::info(this, kNoMaterial);
        return;
    }
    // The first fitting of a final (or ring) segment takes the place of the receptor row
    // it feeds, and that row alone carries the radiator. A further batch of the same
    // segment, or a ring segment picked last as a downstream one, keeps the rows stored.
    const int receptor = currentRow();
    // Replacement needs a current row that is still an unsized receptor, which is an empty type.
    const bool replaces =
        receptor >= 0 && (final || ring) && table_->value(receptor, seg::TipTronson).trimmed().isEmpty();
    // The rows are built whole before anything is written.
    const QString key = segmentKey();
    QList<QStringList> rows;
    // Lines are read from row 1 until the first blank fitting name, so a gap in the list ends the
    // batch.
    for (int r = 1; r < StringGrid1->rowCountTotal() && !StringGrid1->cell(0, r).trimmed().isEmpty(); ++r) {
        // A loss or count the list cannot take stops the install before anything is
        // written, naming its column and line; the list keeps what was typed.
        for (int column : {fitlist::Rez, fitlist::Nr})
            if (const QString problem = fittingCellProblem(column, r, StringGrid1->cell(column, r));
                !problem.isEmpty())
                throw HeatingError(problem);
        const double zeta = numberOrZero(StringGrid1->cell(fitlist::Rez, r));
        // A blank count counts as one piece.
        const long long count = fittingCount(numberOrZero(StringGrid1->cell(fitlist::Nr, r).trimmed().isEmpty()
                                                        ? QStringLiteral("1")
                                                        : StringGrid1->cell(fitlist::Nr, r)));
        // The stored fitting text joins the fitting name, the material entry and the diameter, the
        // same way validate builds it.
        QStringList v = segmentValues(key,
                                      StringGrid1->cell(0, r) + QLatin1Char(' ') + material_->entry +
                                          QStringLiteral(" de ") + Edit[2]->text(),
                                      QString::number(count), floatToText(zeta * count),
                                      StringGrid1->cell(kFittingPrice, r));
        // Only the first row, the one that takes the receptor's place, carries the radiator's
        // name.
        if (final && replaces && rows.isEmpty())
            v[seg::Calorifer] = receptorName_;
        rows.append(segmentRowValues(v));
    }
    if (rows.isEmpty()) {
        // Nothing listed to install: the list is emptied together with its next free row.
        Panel6->hide();
        nextFittingRow_ = 1;
        clearFittingList();
        return;
    }
    // Before anything is written, the boxes stop counting as a loaded row, so validate's No cannot
    // rewrite a row afterwards.
    leaveLoadedRow();
    // A membership row is written for each final tree install. For the ring it is written once
    // after a pick or an activation.
    if (final || (ring && membershipPending_)) {
        appendMembership(key, receptorName_, ring ? QString() : membershipDescription());
        membershipPending_ = false;
    }
    {
        // The row writes and the save run inside the batch, which is committed only after save
        // returns.
        zp::table::Batch batch(table_);
        for (int k = 0; k < rows.size(); ++k) {
            // The first row overwrites the receptor row field by field and the rest are appended.
            // Without a replacement, the first appended row becomes current.
            if (replaces && k == 0) {
                for (int f = 0; f < rows[k].size(); ++f)
                    table_->setValue(receptor, f, rows[k][f]);
            } else {
                const int r = table_->appendRow(rows[k]);
                if (k == 0)
                    currentId_ = table_->rowId(r);
            }
        }
        table_->save();
        batch.commit();
    }
    // Installed: the list is emptied together with its next free row. A write that
    // failed keeps both, so the same fittings can be installed again.
    Panel6->hide();
    nextFittingRow_ = 1;
    clearFittingList();
    fillTreeGrid();
}

void SegmentForm::clearFittingList()
{
    // Clears all four columns from row 1, the hidden price included. The headings in row 0 stay.
    for (int r = 1; r < StringGrid1->rowCountTotal(); ++r)
        for (int c = 0; c < 4; ++c)
            StringGrid1->setCell(c, r, QString());
}

void SegmentForm::Label23Click()
{
    // The fittings listed so far are dropped: the next batch starts from an empty list.
    Panel6->hide();
    nextFittingRow_ = 1;
    // A pick still waiting is dropped as well, so the next activation adds nothing to the emptied
    // list.
    pendingFitting_.reset();
    clearFittingList();
}

// ---------------------------------------------------------------- pressure, save, delete

void SegmentForm::SpeedButton7Click()
{
    if (!material_) {
        Dialogs::info(this, kNoMaterial);
        return;
    }
    dropPipeFilter();
    if (Edit1->text().trimmed().isEmpty()) {
        Dialogs::info(this, kNoName);
        return;
    }
    if (!Dialogs::askYesNo(this, QStringLiteral("Doriti sa calculati caderea de presiune pentru tronsonul ") +
                                     Edit1->text() + QStringLiteral(" ?")))
        return;
    const QString key = segmentKey();
    // Every row stored under the key, material suffix included, belongs to the segment.
    const QList<int> rows = table_->rowsWhereEqual({{table_->fieldName(seg::Nume), key}});
    if (rows.isEmpty())
        throw HeatingError(QStringLiteral("Tronsonul %1 nu are inregistrari: instalati intai fitingurile "
                                          "tronsonului.")
                               .arg(key));
    // Z and H are computed with the pipe and the length of the boxes: they belong only to
    // rows that hold them. A pipe or length changed in the boxes is stored first, row by
    // row: each row named is modified in place, so the segment gains no row and no fitting
    // is counted twice.
    QStringList differing;
    // Each row must hold the diameter of the boxes as the same text, and their length, velocity
    // and loss as the same numbers.
    for (int r : rows)
        if (!holdsPipeOfBoxes(r))
            differing << QStringLiteral("inregistrarea %1 (%2: teava %3, lungimea %4 m)")
                             .arg(r + 1)
                             .arg(table_->value(r, seg::TipFitting).trimmed(), table_->value(r, seg::Diametrul).trimmed(),
                                  table_->value(r, seg::Lungime).trimmed());
    if (!differing.isEmpty()) {
        Dialogs::info(this, QStringLiteral("Inregistrarile tronsonului %1 au alta teava sau alta lungime decat cele din "
                                           "casete: %2. Incarcati pe rand fiecare dintre ele cu butoanele de "
                                           "navigare, corectati-i teava si lungimea si apasati \"Valideaza "
                                           "inregistrarea\" cu raspunsul NO (modificare); apoi calculati caderea de "
                                           "presiune. Raspunsul YES ar adauga tronsonului o inregistrare noua, iar "
                                           "fitingul ei s-ar numara de doua ori. Nu s-a memorat nimic.")
                                .arg(key, differing.join(QStringLiteral(", "))));
        return;
    }
    QList<double> zetas;
    // One zeta per row, so each fitting row adds its own stored resistance.
    for (int r : rows)
        zetas.append(numberOrZero(table_->value(r, seg::Rezistenta)));
    const bool ring = network_ == Network::Ring;
    // In the ring every segment counts as final. In the tree the type of the segment's first row
    // decides.
    const bool final = ring || table_->value(rows.first(), seg::TipTronson).trimmed() == kFinal;
    const bool intermediate = !ring && table_->value(rows.first(), seg::TipTronson).trimmed() == kIntermediate;
    // Only an intermediate tree segment adds the largest downstream H gathered by the picks. Any
    // other segment gets 0.
    const SegmentLosses s = segmentLosses(zetas, Edit[10]->value(), Edit[11]->value(), Edit[3]->value(), final,
                                          intermediate ? downstream_.maxH_Pa : 0.0);
    setNumber(7, floatToText(s.sumZeta));
    setNumber(12, floatToText(s.z_Pa));
    setNumber(13, floatToText(s.h_Pa));
    // Every row of the segment repeats its Z, H and RL+Z.
    zp::table::Batch batch(table_);
    // The same RL+Z as in segmentValues, now with the computed Z.
    const QString rlz = floatToText(Edit[11]->value() * Edit[3]->value() + s.z_Pa);
    for (int r : rows) {
        table_->setValue(r, seg::Z, floatToText(s.z_Pa));
        table_->setValue(r, seg::Hpres, floatToText(s.h_Pa));
        table_->setValue(r, seg::RLZ, rlz);
    }
    table_->save();
    batch.commit();
    // The boxes are marked as left by the pressure step, so a later No in validate explains that Z
    // and H are already stored.
    leaveLoadedRow(true);
    justCalculated_ = true;
    segmentClosed_ = true; // a repeated pressure step of this segment keeps its largest H
    // The segment's first row becomes current, so the grid selects it.
    currentId_ = table_->rowId(rows.first());
    fillTreeGrid();
}

void SegmentForm::SpeedButton5Click()
{
    if (!material_) {
        Dialogs::info(this, kNoMaterial);
        return;
    }
    if (Edit1->text().trimmed().isEmpty()) {
        Dialogs::info(this, kNoName);
        return;
    }
    // A tree segment must name the column it belongs to.
    if (network_ == Network::Tree && Edit[17]->text().trimmed().isEmpty()) {
        Dialogs::info(this, QStringLiteral("Atentie, trebuie sa introduceti un numar pentru coloana la care este "
                                           "arondat acest tronson!"));
        return;
    }
    dropPipeFilter();
    // Yes adds a row, No rewrites the loaded one: backing out of the question writes neither.
    const zp::Answer a = Dialogs::choose(this, QStringLiteral("YES - pentru o noua inregistrare. NO - pentru modificare. "),
                                         zp::Buttons::YesNo);
    // Any answer other than Yes or No, such as closing the dialog, writes nothing.
    if (a != zp::Answer::Yes && a != zp::Answer::No)
        return;
    const bool modify = a == zp::Answer::No;
    const int r = currentRow();
    // Only a row the boxes show as it was loaded may be rewritten: after a pick, an
    // install or a pressure step the boxes hold the segment's sums, not that row.
    if (modify && (!loadedForModify_ || r < 0)) {
        Dialogs::info(this, leftByPressureStep_
                                ? QStringLiteral("Calculul caderii de presiune a memorat deja Z si H in toate "
                                                 "inregistrarile tronsonului %1: nu mai este nimic de validat. ")
                                          .arg(segmentKey()) +
                                      kModifyLoadedRow
                                : QStringLiteral("Un clic in tabel alege un receptor sau un tronson din aval, nu "
                                                 "inregistrarea de modificat. ") +
                                      kModifyLoadedRow);
        return;
    }
    // A new row is named by the segment key; the tree keeps a modified row's name as the
    // box shows it, so a receptor row or a row of another material keeps its segment.
    const QString key = segmentKey();
    const QString name = modify && network_ == Network::Tree ? Edit1->text() : key;
    // A fresh receptor shows "0" in the fitting box until a fitting is chosen: such a
    // row is stored without a fitting.
    const QString chosen = Edit5->text().trimmed();
    const bool noFitting = !modify && (chosen.isEmpty() || chosen == QLatin1String("0"));
    const QString fitting = modify      ? Edit5->text()
                            : noFitting ? QString()
                                        : Edit5->text() + QLatin1Char(' ') + material_->entry +
                                              QStringLiteral(" de ") + Edit[2]->text();
    // An intermediate segment has no receptor, so the radiator name kept from the last pick is
    // cleared.
    const bool intermediate = ComboBox2->currentText() == kIntermediate;
    if (intermediate)
        receptorName_.clear();
    // With no fitting, the count and the fitting price are stored blank, and the loss box still
    // gives the resistance.
    QStringList v = noFitting ? segmentValues(name, fitting, QString(), Edit[7]->text(), QString())
                              : segmentValues(name, fitting, Edit[6]->text(), Edit[7]->text(), Edit[8]->text());
    if (network_ == Network::Tree) {
        // Only the install step's first row of a final segment carries its radiator and
        // room; a modified row keeps its own radiator.
        v[seg::Calorifer] = !modify || intermediate ? QString() : table_->value(r, seg::Calorifer);
        if (!modify)
            v[seg::Camera].clear();
    }
    v = segmentRowValues(v);
    if (!modify) {
        // The appended row becomes current.
        currentId_ = table_->rowId(table_->appendRow(v));
        table_->save();
    } else {
        // A modified row is a member of its radiator's segment as the install step makes
        // it: a ring segment always, a tree segment only when it is final (an
        // intermediate segment feeds no radiator of its own).
        if (network_ == Network::Ring)
            appendMembership(name, radiatorOfRow(r), QString());
        else if (ComboBox2->currentText() == kFinal)
            appendMembership(name, radiatorOfRow(r), membershipDescription());
        // The rewrite runs inside a batch that is committed after the save.
        zp::table::Batch batch(table_);
        for (int f = 0; f < v.size(); ++f)
            table_->setValue(r, f, v[f]);
        table_->save();
        batch.commit();
    }
    justCalculated_ = false;
    segmentClosed_ = true;
    leaveLoadedRow();
    // The form is reset for the next segment. Putting the type box back on its placeholder also
    // resets the downstream sum through ComboBox2Change, but only when the type actually changes.
    Edit1->clear();
    ComboBox2->setCurrentIndex(0);
    fillTreeGrid();
}

void SegmentForm::SpeedButton6Click()
{
    if (!material_) {
        Dialogs::info(this, kNoMaterial);
        return;
    }
    const int r = currentRow();
    if (r < 0)
        return;
    if (!Dialogs::askYesNo(this, QStringLiteral("Doriti sa stergeti inregistrarea din baza de date?")))
        return;
    table_->deleteRow(r);
    table_->save();
    segmentClosed_ = true;
    leaveLoadedRow();
    // The row before the deleted one becomes current, or the new first row when the first was
    // deleted. No row is current once the table is empty.
    currentId_ = table_->rowCount() > 0 ? table_->rowId(qMax(0, r - 1)) : 0;
    fillTreeGrid();
    if (!currentId_)
        return;
    // The row shown next brings its material back into the material box.
    const int shown = currentRow();
    const int entry = ComboBox1->findText(table_->value(shown, seg::Material).trimmed());
    // Index 0 is the placeholder and -1 means not found. Either one leaves the material box as it
    // is.
    if (entry > 0)
        ComboBox1->setCurrentIndex(entry);
    loadRow(shown);
}

void SegmentForm::navigate(int button)
{
    if (!material_) {
        Dialogs::info(this, kNoMaterial);
        return;
    }
    if (!table_ || table_->rowCount() == 0)
        return;
    const int n = table_->rowCount();
    int r = currentRow();
    // With no current row (r = -1), previous gives -2 and next gives 0. qBound turns both into row
    // 0.
    r = button == 1 ? 0 : button == 2 ? r - 1 : button == 3 ? r + 1 : n - 1;
    r = qBound(0, r, n - 1);
    currentId_ = table_->rowId(r);
    DBGrid2->setCurrentCell(r, 0);
    loadRow(r);
}

void SegmentForm::loadRow(int row)
{
    if (!table_ || row < 0)
        return;
    // Loading is silenced, so the flow and count boxes do not relist candidates or rewrite the
    // count.
    QScopedValueRollback<bool> quiet(navigation_, true);
    Edit1->setText(table_->value(row, seg::Nume));
    // A receptor row not yet sized has no type: the box shows none rather than the
    // type of the row shown before.
    ComboBox2->setCurrentIndex(ComboBox2->findText(table_->value(row, seg::TipTronson).trimmed()));
    const std::pair<int, int> boxes[] = {{2, seg::Diametrul}, {3, seg::Lungime},    {4, seg::PretTeava},
                                         {6, seg::Numarul},   {7, seg::Rezistenta}, {8, seg::PretFitting},
                                         {9, seg::Debit},     {10, seg::Viteza},    {11, seg::R},
                                         {12, seg::Z},        {13, seg::Hpres},     {14, seg::Inaltimea},
                                         {17, seg::Coloana}};
    for (const auto &[box, field] : boxes)
        if (box != 17 || network_ == Network::Tree)
            Edit[box]->setText(table_->value(row, field));
    Edit5->setText(table_->value(row, seg::TipFitting));
    if (network_ == Network::Tree)
        ComboBox3->setCurrentText(table_->value(row, seg::Camera)); // saved again by a modification
    // The pipe code sits at a different position in each network's table.
    pipeCode_ = table_->value(row, network_ == Network::Ring ? seg::RingCod : int(seg::Cod));
    // Only from here may validate's No rewrite this row.
    loadedForModify_ = true;
    leftByPressureStep_ = false;
}

void SegmentForm::leaveLoadedRow(bool byPressureStep)
{
    loadedForModify_ = false;
    leftByPressureStep_ = byPressureStep;
}

bool SegmentForm::holdsPipeOfBoxes(int row) const
{
    // The diameter is compared as trimmed text, and length, velocity and loss as numbers through
    // sameFigure.
    if (table_->value(row, seg::Diametrul).trimmed() != Edit[2]->text().trimmed())
        return false;
    for (const auto &[box, field] : {std::pair{3, int(seg::Lungime)}, {10, int(seg::Viteza)}, {11, int(seg::R)}})
        if (!sameFigure(table_->value(row, field), Edit[box]->text()))
            return false;
    return true;
}

void SegmentForm::SpeedButton8Click()
{
    // The ring shows its balance diagram and the tree its balancing check, both opened without
    // blocking this form.
    zp::Form *helper = network_ == Network::Ring ? static_cast<zp::Form *>(mfgraficainelara())
                                                 : static_cast<zp::Form *>(mfechilibrare());
    keepUsableOver(helper, this);
    helper->showModeless();
}

void SegmentForm::startVisit()
{
    downstream_.reset();
    segmentClosed_ = true;
    leaveLoadedRow();
    pendingFitting_.reset();
    // The fittings of an earlier visit are not this visit's: the list starts empty.
    nextFittingRow_ = 1;
    clearFittingList();
    Panel6->hide();
}

void SegmentForm::letGoOfProject()
{
    // A fitting choice still open for this form is told to drop it, so no pick made for the old
    // project arrives later.
    if (Tmffiting *choice = zp::existingForm<Tmffiting>())
        choice->dropFor(this);
    startVisit();
    ComboBox2->setCurrentIndex(0);
    {
        QScopedValueRollback<bool> quiet(navigation_, true);
        Edit1->clear();
        Edit5->clear();
        for (zp::NumberBox *box : Edit)
            if (box)
                box->clear();
        ComboBox3->clear();
        ComboBox3->setCurrentText(QString());
    }
    candidates_.clear();
    StringGrid2->setRowCountTotal(0);
    dropPipeFilter();
    receptorName_.clear();
    pipeCode_.clear();
    fittingZeta_ = QStringLiteral("0");
    membershipPending_ = false;
    justCalculated_ = false;
    returningFromFitting_ = false;
    // Dropping the table makes the next openTables open it again for whichever project is current.
    table_.reset();
    openedFolder_.clear();
    currentId_ = 0;
    DBGrid2->clear();
    DBGrid2->setRowCount(0);
}

} // namespace zp::heating
