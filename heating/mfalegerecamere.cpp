/*
 * Lets the designer choose radiators for one room and edit that room's rows of the project parts
 * list. openFor stores the room and its heat need in a shared RoomChoice context part and shows
 * the form, and FormActivate reads them back. BitBtn2Click searches the catalogue with the typed
 * limits. Picking a candidate asks about power, appends a parts row plus receptor rows, and then
 * refreshParts reloads the room's rows and installed output. partIds_ maps grid lines to row ids
 * so that edits and deletions can find their table row again after a reload.
 */
#include "heating/mfalegerecamere.h"

#include "core/context.h"
#include "heating/equipment.h"
#include "heating/heatingproject.h"
#include "heating/networktables.h"
#include "heating/radiatorchoice.h"
#include "heating/tablegrid.h"
#include "platform/forms/gridtitles.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/text/numbers.h"
#include "thermal/totalsui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace zp::heating;
using zp::core::ctx;
using zp::table::TableFile;
using zp::thermal::named;
using zp::thermal::paintRole;

namespace {

const QString kNoColumn = QStringLiteral("Definiti in primul rand numarul unei coloane");

RoomChoice &handover()
{
    // The room choice lives in the shared context, not in the form. That way openFor can set it
    // before the form activates, and letGoOfProject can clear it.
    return ctx().part<RoomChoice>();
}

zp::table::TablePtr openParts()
{
    // Each call opens the parts table again from the current project folder.
    return TableFile::open(projectFolder(), QString::fromLatin1(kPartsTable));
}

QList<int> roomRows(const TableFile &parts, const QString &room)
{
    return parts.rowsWhereEqual({{parts.fieldName(part::Camera), room}});
}

// A text the parts list cannot hold is refused, naming its field, before any row
// changes: the table would put every row back to the file's, with the rows the bill
// form kept over a refused save.
void refuseUnstorable(const TableFile &parts, const QStringList &values)
{
    // Each value is checked against the field with the same index, so values must be in
    // parts-table field order. The first value that cannot be stored is the one reported.
    for (int f = 0; f < values.size(); ++f)
        if (const QString bad = zp::table::unstorableCharacter(values[f]); !bad.isEmpty())
            throw zp::table::UnstorableText(parts.name(), parts.fieldName(f), values[f], bad);
}

// A write refused with nothing written because another program holds the folder, the
// disk is full or the folder is gone: the rows in memory stay, for the next save.
bool keptOverRefusal(const zp::table::TableError &e)
{
    return e.reason() == zp::table::ErrorReason::Busy || e.reason() == zp::table::ErrorReason::DiskFull ||
           e.reason() == zp::table::ErrorReason::FolderGone;
}

QString wholeWatts(double w)
{
    // std::llround rounds halves away from zero, so 1249.5 W shows as 1250.
    return QString::number(std::llround(w));
}

} // namespace

Tmfalegerecamere::Tmfalegerecamere(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfalegerecamere"));
    setWindowTitle(QStringLiteral("Reteaua camerei"));

    DBText1 = named(new QLabel(this), QStringLiteral("DBText1"));
    QFont bold = DBText1->font();
    bold.setBold(true);
    DBText1->setFont(bold);
    Edit3 = named(new zp::NumberBox(this), QStringLiteral("Edit3"));
    Edit1 = named(new zp::NumberBox(this), QStringLiteral("Edit1"));
    Edit2 = named(new zp::NumberBox(this), QStringLiteral("Edit2"));
    Edit4 = named(new zp::NumberBox(this), QStringLiteral("Edit4"));
    SpeedButton1 = named(new QPushButton(QStringLiteral("DA"), this), QStringLiteral("SpeedButton1"));
    BitBtn2 = named(new QPushButton(QStringLiteral("Cauta cu aceste conditii"), this), QStringLiteral("BitBtn2"));
    BitBtn1 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn1"));
    Label8 = named(new QLabel(QStringLiteral("0"), this), QStringLiteral("Label8"));
    Label8->setFont(bold);

    StringGrid1 = named(new zp::StringGrid(this), QStringLiteral("StringGrid1"));
    StringGrid1->setFixedRows(0);
    StringGrid1->setFixedCols(0);
    StringGrid1->setColCount(4);
    StringGrid1->setRowCountTotal(0);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Titles over the candidates: type, name, width x height, output.
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Tip"), QStringLiteral("Denumire"),
                                            QStringLiteral("Latime x Inaltime (mm)"), QStringLiteral("Putere (W)")});
    StringGrid1->horizontalHeader()->show();
    StringGrid1->setColWidth(0, 50);
    StringGrid1->setColWidth(1, 110);
    StringGrid1->setColWidth(2, 150);
    StringGrid1->setColWidth(3, 80);
    zp::fitColumnsToTitles(StringGrid1); // no narrower than the titles
    StringGrid1->verticalHeader()->hide();

    DBGrid2 = named(new QTableWidget(this), QStringLiteral("DBGrid2"));
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->verticalHeader()->setDefaultSectionSize(22);

    DBNavigator1 = named(new QWidget(this), QStringLiteral("DBNavigator1"));
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(2);
    // Each button's object name is what navigate() compares against, so these names must match the
    // ones tested there.
    const std::pair<const char *, const char *> buttons[] = {
        {"nbFirst", "|<"}, {"nbPrior", "<"}, {"nbNext", ">"},   {"nbLast", ">|"},    {"nbInsert", "+"},
        {"nbEdit", "^"},   {"nbPost", "✓"},  {"nbCancel", "x"}, {"nbRefresh", "↻"},
    };
    for (const auto &[name, caption] : buttons) {
        auto *b = named(new QPushButton(QString::fromUtf8(caption), DBNavigator1), QString::fromLatin1(name));
        b->setFixedWidth(30);
        const QString button = QString::fromLatin1(name);
        connect(b, &QPushButton::clicked, this, [this, button] { zp::guard(this, [&] { navigate(button); }); });
        nav->addWidget(b);
    }
    DBNavigator2 = named(new QWidget(this), QStringLiteral("DBNavigator2"));
    auto *nav2 = new QHBoxLayout(DBNavigator2);
    nav2->setContentsMargins(0, 0, 0, 0);
    // Delete lives in its own navigator and goes through DBNavigator2Click, which asks for
    // confirmation and also removes the receptor rows, rather than through navigate.
    auto *del = named(new QPushButton(QStringLiteral("-"), DBNavigator2), QStringLiteral("nbDelete"));
    del->setFixedWidth(30);
    del->setToolTip(QStringLiteral("Sterge inregistrarea"));
    nav2->addWidget(del);

    // ---- layout
    auto *restrictions = new QGroupBox(QStringLiteral("Restrictii Constructive pentru Calorifere?"), this);
    auto *rg = new QGridLayout(restrictions);
    rg->addWidget(new QLabel(QStringLiteral("Numele incaperii"), this), 0, 0);
    rg->addWidget(DBText1, 0, 1, 1, 2);
    rg->addWidget(new QLabel(QStringLiteral("Necesar de caldura in Wati"), this), 1, 0);
    rg->addWidget(Edit3, 1, 1);
    rg->addWidget(new QLabel(QStringLiteral("Inaltime maxima"), this), 2, 0);
    rg->addWidget(Edit1, 2, 1);
    rg->addWidget(new QLabel(QStringLiteral("mm"), this), 2, 2);
    rg->addWidget(new QLabel(QStringLiteral("Latime maxima"), this), 3, 0);
    rg->addWidget(Edit2, 3, 1);
    rg->addWidget(new QLabel(QStringLiteral("mm"), this), 3, 2);
    rg->addWidget(new QLabel(QStringLiteral("Se instaleaza mai multe calorifere in incapere ?"), this), 4, 0, 1, 2);
    rg->addWidget(SpeedButton1, 4, 2);
    rg->addWidget(BitBtn2, 5, 0, 1, 3);

    auto *choice = new QVBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Selectionati caloriferul"), this));
    choice->addWidget(StringGrid1, 1);
    auto *installed = new QHBoxLayout;
    installed->addWidget(new QLabel(QStringLiteral("Puterea Instalata"), this));
    installed->addWidget(Label8);
    installed->addWidget(new QLabel(QStringLiteral("Wati"), this));
    installed->addStretch(1);
    choice->addLayout(installed);

    auto *top = new QHBoxLayout;
    top->addWidget(restrictions);
    top->addLayout(choice, 1);

    auto *components = new QGroupBox(QStringLiteral(" Componentele Retelei "), this);
    auto *cv = new QVBoxLayout(components);
    auto *navs = new QHBoxLayout;
    navs->addWidget(DBNavigator1);
    navs->addWidget(DBNavigator2);
    navs->addStretch(1);
    navs->addWidget(new QLabel(QStringLiteral("Coloana"), this));
    navs->addWidget(Edit4);
    Edit4->setMaximumWidth(80);
    cv->addLayout(navs);
    cv->addWidget(DBGrid2, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(
        new QLabel(QStringLiteral("Alegerea caloriferelor in functie de restrictiile de putere si cele constructive"),
                   this),
        1);
    bottom->addWidget(BitBtn1);

    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(components, 1);
    main->addLayout(bottom);
    resize(860, 600);

    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfalegerecamere::BitBtn2Click);
    zp::connectGuarded(StringGrid1, &zp::StringGrid::selectCell, this, &Tmfalegerecamere::StringGrid1SelectCell);
    zp::connectGuarded(SpeedButton1, &QPushButton::clicked, this, &Tmfalegerecamere::SpeedButton1Click);
    zp::connectGuarded(del, &QPushButton::clicked, this, &Tmfalegerecamere::DBNavigator2Click);
    zp::connectGuarded(DBGrid2, &QTableWidget::cellClicked, this, &Tmfalegerecamere::DBGrid2CellClick);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfalegerecamere::BitBtn1Click);
}

void Tmfalegerecamere::openFor(const QString &room, const QString &need_W)
{
    // The room and need are stored before the form is shown, because FormActivate reads them from
    // the context part.
    handover() = {room, need_W};
    showModeless();
}

void Tmfalegerecamere::letGoOfProject()
{
    // Clears the shared room choice as well as all form state, so nothing from the previous
    // project carries over to the next one.
    handover() = {};
    DBText1->clear();
    for (zp::NumberBox *box : {Edit3, Edit1, Edit2, Edit4})
        box->clear();
    catalogue_.reset();
    candidates_.clear();
    StringGrid1->setRowCountTotal(0);
    partIds_.clear();
    DBGrid2->clearContents();
    DBGrid2->setRowCount(0);
    installed_W_ = 0;
    showInstalled();
    several_ = false;
    paintRole(SpeedButton1, QPalette::ButtonText, Qt::black);
    editing_ = inserting_ = false;
    close();
}

void Tmfalegerecamere::FormActivate()
{
    // Nothing is read when requireProject reports no project.
    if (!zp::thermal::requireProject(this))
        return;
    const RoomChoice &h = handover();
    // The heat need is prefilled from the handed-over text, while the size limits are cleared on
    // every activation.
    Edit3->setText(h.need_W);
    Edit1->clear();
    Edit2->clear();
    const QString folder = projectFolder();
    DBText1->setText(h.room);
    // If the room table exists and has a matching row, its stored spelling of the name is shown.
    // Otherwise the handed-over name stays.
    if (tableExists(folder, kRoomTable)) {
        const auto rooms = TableFile::open(folder, QString::fromLatin1(kRoomTable));
        const QList<int> r = rooms->rowsWhereEqual({{rooms->fieldName(room::Camera), h.room}});
        DBText1->setText(r.isEmpty() ? h.room : rooms->value(r.first(), room::Camera));
    }
    // Any earlier search is dropped, so a pick cannot use candidates found for another room.
    catalogue_.reset();
    candidates_.clear();
    several_ = false;
    paintRole(SpeedButton1, QPalette::ButtonText, Qt::black);
    editing_ = inserting_ = false;
    refreshParts();
    StringGrid1->setRowCountTotal(0);
}

void Tmfalegerecamere::refreshParts()
{
    const auto parts = openParts();
    const QList<int> rows = roomRows(*parts, handover().room);
    // The installed output is summed over this room's rows only.
    installed_W_ = installedOutput(*parts, rows);
    showInstalled();

    const int keep = DBGrid2->currentRow();
    showTableRows(DBGrid2, *parts, rows);
    partIds_.clear();
    // partIds_ holds one id per grid line, in the same order as rows, so grid line g maps to
    // partIds_[g].
    for (int r : rows)
        partIds_.append(parts->rowId(r));
    DBGrid2->resizeColumnsToContents();
    // After sizing to contents, the equipment column is kept at least 180 pixels wide.
    DBGrid2->setColumnWidth(part::Echipament, qMax(180, DBGrid2->columnWidth(part::Echipament)));
    if (!rows.isEmpty())
        DBGrid2->setCurrentCell(qBound(0, keep, int(rows.size()) - 1), 0);
    // Reloading ends any edit or insert, because the grid now shows stored rows only.
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    editing_ = inserting_ = false;
}

void Tmfalegerecamere::showInstalled()
{
    Label8->setText(wholeWatts(installed_W_));
}

int Tmfalegerecamere::currentPartRow() const
{
    const int g = DBGrid2->currentRow();
    // Returns -1 when there is no current line, or when the line is past the stored rows, such as
    // the unsaved line that an insert appends.
    if (g < 0 || g >= partIds_.size())
        return -1;
    // Turns the grid line into a row index through the id kept for that line.
    return openParts()->rowOfId(partIds_[g]);
}

void Tmfalegerecamere::BitBtn2Click()
{
    // The earlier candidates are cleared first, so a search that throws leaves no stale lines to
    // pick from.
    StringGrid1->setRowCountTotal(0);
    candidates_.clear();
    // several_ is passed on. Once DA has been pressed, every search uses it until FormActivate or
    // letGoOfProject resets it.
    const RadiatorSearch search = searchFromTexts(Edit3->text(), Edit1->text(), Edit2->text(), several_);
    const QString folder = catalogFolder();
    // The catalogue is read from the catalogue folder, not from the project folder.
    if (!TableFile::exists(folder, QString::fromLatin1(kRadiatorCatalogue)))
        throw HeatingError(QStringLiteral("Catalogul de calorifere %1 lipseste din dosarul bazelor de date.")
                               .arg(QString::fromLatin1(kRadiatorCatalogue)));
    catalogue_ = TableFile::open(folder, QString::fromLatin1(kRadiatorCatalogue));
    candidates_ = searchRadiators(*catalogue_, search);
    QList<QStringList> lines;
    lines.reserve(candidates_.size());
    // Grid line i shows candidates_[i], the mapping StringGrid1SelectCell depends on.
    for (int r : candidates_)
        lines.append(candidateLine(*catalogue_, r));
    StringGrid1->setRowTexts(0, lines);
}

void Tmfalegerecamere::StringGrid1SelectCell(int, int line)
{
    // Clicks before a search, or outside the candidate lines, are ignored.
    if (!catalogue_ || line < 0 || line >= candidates_.size())
        return;
    // A column is required because the Edit4 text goes into the new parts row.
    if (Edit4->text().trimmed().isEmpty()) {
        zp::Dialogs::info(this, kNoColumn);
        return;
    }
    // The question repeats the four cells shown on the chosen grid line.
    const QStringList cells = candidateLine(*catalogue_, candidates_[line]);
    const QString question = QStringLiteral("Ati ales caloriferul ") + cells[0] + QStringLiteral("  ") + cells[1] +
                             QStringLiteral("  ") + cells[2] + QStringLiteral("   ") + cells[3] +
                             QStringLiteral(" Sunteti de acord?");
    if (!zp::Dialogs::askYesNo(this, question))
        return;
    const int row = candidates_[line];
    double output_W = 0;
    // Output is parsed from the trimmed catalogue text. A non-number stops the pick with an error
    // before anything is stored.
    if (!zp::text::tryParseFloat(catalogue_->value(row, radiator::Puterea).trimmed(), output_W))
        throw HeatingError(QStringLiteral("Puterea caloriferului ales nu este un numar: '%1'.")
                               .arg(catalogue_->value(row, radiator::Puterea)));
    const double need_W = Edit3->value();
    // The check uses the room's output after adding this radiator. With 800 W installed and a 600
    // W pick, 1400 W is compared with the need.
    const double after_W = installed_W_ + output_W;
    switch (powerQuestion(after_W, need_W)) {
    case PowerQuestion::TooMuch:
        if (!zp::Dialogs::askYesNo(this, QString::fromLatin1(kTooMuchPower)))
            return; // the pick is abandoned: nothing stored, the installed output unchanged
        break;
    case PowerQuestion::TooLittle:
        zp::Dialogs::askYesNo(this, QString::fromLatin1(kTooLittlePower)); // either answer goes on
        break;
    case PowerQuestion::None:
        break;
    }

    const QString folder = projectFolder();
    const QStringList values = radiatorPartsRow(*catalogue_, row, Edit4->text().trimmed(), handover().room);
    // The values are checked against a freshly opened table before any write, so an unstorable
    // value refuses the pick with nothing changed.
    refuseUnstorable(*openParts(), values);
    // Refused, the pick leaves no row (picked again, it is stored once) and the rows
    // kept over an earlier refusal stay.
    try {
        appendPartsLine(folder, values);
    } catch (...) {
        // Reloading keeps the grid and partIds_ in step with the table before the error is passed
        // on.
        refreshParts();
        throw;
    }
    // Receptor rows are added only after the parts row is stored, keyed by its equipment name and
    // radiator output.
    addReceptorRows(folder, values[part::Echipament], values[part::PutereCalorifer]);
    refreshParts();
    DBGrid2->setCurrentCell(DBGrid2->rowCount() - 1, 0);
}

void Tmfalegerecamere::SpeedButton1Click()
{
    // No handler here sets it back to false. Only FormActivate and letGoOfProject reset it, and
    // the red button text is its visible sign.
    several_ = true;
    paintRole(SpeedButton1, QPalette::ButtonText, Qt::red);
}

void Tmfalegerecamere::DBNavigator2Click()
{
    const int r = currentPartRow();
    if (r < 0)
        return;
    if (!zp::Dialogs::askYesNo(this, QStringLiteral("Stergeti inregistrarea?")))
        return;
    const auto parts = openParts();
    // The name and kind are read before the delete, because the row no longer exists afterwards.
    const QString name = parts->value(r, part::Echipament);
    // A non-blank radiator output marks the row as a radiator, and only radiator rows have their
    // receptor rows removed.
    const bool radiator = !parts->value(r, part::PutereCalorifer).trimmed().isEmpty();
    // Refused as busy (or for a full disk), the row comes back where it stood and every
    // row kept over an earlier refusal stays.
    try {
        parts->deleteRowTyped(r);
    } catch (...) {
        refreshParts();
        throw;
    }
    ReceptorRemoval removal;
    if (radiator)
        removal = removeReceptorRows(projectFolder(), name);
    refreshParts();
    if (removal.needsResizing())
        zp::Dialogs::info(this, QStringLiteral("Tronsonul final al caloriferului %1 este deja dimensionat: "
                                               "dimensionati din nou acest tronson.")
                                    .arg(name));
}

void Tmfalegerecamere::DBGrid2CellClick(int row, int)
{
    if (row < 0 || row >= partIds_.size())
        return;
    const auto parts = openParts();
    // Clicking a stored row copies its Tronson value into Edit4, so the next pick goes to the same
    // column.
    const int r = parts->rowOfId(partIds_[row]);
    if (r >= 0)
        Edit4->setText(parts->value(r, part::Tronson));
}

void Tmfalegerecamere::navigate(const QString &button)
{
    const int n = DBGrid2->rowCount();
    const int cur = DBGrid2->currentRow();
    auto go = [&](int r) {
        if (n > 0)
            DBGrid2->setCurrentCell(qBound(0, r, n - 1), qMax(0, DBGrid2->currentColumn()));
    };
    if (button == QLatin1String("nbFirst"))
        go(0);
    else if (button == QLatin1String("nbPrior"))
        go(cur - 1);
    else if (button == QLatin1String("nbNext"))
        go(cur + 1);
    else if (button == QLatin1String("nbLast"))
        go(n - 1);
    else if (button == QLatin1String("nbRefresh") || button == QLatin1String("nbCancel"))
        refreshParts();
    else if (button == QLatin1String("nbInsert")) {
        // While one unsaved line is open, another insert is ignored.
        if (inserting_)
            return;
        // The new line exists only in the grid, with the room prefilled in the Camera column,
        // until nbPost appends it to the table.
        DBGrid2->setRowCount(n + 1);
        for (int f = 0; f < DBGrid2->columnCount(); ++f)
            DBGrid2->setItem(n, f, new QTableWidgetItem(f == part::Camera ? handover().room : QString()));
        DBGrid2->setCurrentCell(n, 0);
        inserting_ = true;
        DBGrid2->setEditTriggers(QAbstractItemView::AllEditTriggers);
    } else if (button == QLatin1String("nbEdit")) {
        if (cur >= 0)
            editing_ = true;
        DBGrid2->setEditTriggers(QAbstractItemView::AllEditTriggers);
    } else if (button == QLatin1String("nbPost")) {
        // An insert posts the grid's last line and an edit posts the current line. With neither
        // pending, nothing is stored.
        const int g = inserting_ ? DBGrid2->rowCount() - 1 : cur;
        if (g < 0 || (!inserting_ && !editing_))
            return;
        QStringList values;
        for (int f = 0; f < DBGrid2->columnCount(); ++f)
            values << (DBGrid2->item(g, f) ? DBGrid2->item(g, f)->text() : QString());
        const auto parts = openParts();
        refuseUnstorable(*parts, values);
        // The row id is taken before saving, so the same row can be found again after a refused
        // save.
        quint64 id = 0;
        if (inserting_) {
            id = parts->rowId(parts->appendRow(values));
        } else {
            const int r = currentPartRow();
            if (r < 0)
                return;
            id = parts->rowId(r);
            for (int f = 0; f < values.size(); ++f)
                parts->setValue(r, f, values[f]);
        }
        try {
            parts->saveTyped();
        } catch (const zp::table::TableError &e) {
            refreshParts();
            // Refused as busy (or for a full disk), the row stays as typed, no longer
            // new, and posting it again stores it once.
            if (const int line = int(partIds_.indexOf(id)); keptOverRefusal(e) && line >= 0) {
                DBGrid2->setCurrentCell(line, 0);
                editing_ = true;
                DBGrid2->setEditTriggers(QAbstractItemView::AllEditTriggers);
            }
            throw;
        } catch (...) {
            refreshParts();
            throw;
        }
        // A successful save reloads the grid, which ends the insert or edit.
        refreshParts();
    }
}

void Tmfalegerecamere::BitBtn1Click()
{
    // Only the catalogue is dropped, but that makes the remaining candidates_ unusable, because
    // StringGrid1SelectCell checks catalogue_ first.
    catalogue_.reset();
    close();
}

Tmfalegerecamere *mfalegerecamere()
{
    // Every call returns the form instance that zp::formInstance keeps for this type.
    return zp::formInstance<Tmfalegerecamere>();
}
