/*
 * Computes and stores the heat additions of one room: door openings, air changes, infiltration,
 * transmission, the infiltration maximum and the total. The inputs come partly from the form's
 * boxes and partly from the RoomSummary and RoomHandover figures in the shared context. Activation
 * opens the project's additions table, then either shows the room's stored row or fills the boxes
 * from the room's figures and its elements' joint lengths per orientation. Pressing an orientation
 * box adds its joint length to the joint sum. Two snapshots govern saving: keptTexts_ (what was
 * last shown or stored) detects unsaved work, and resultsInputs_ (the inputs of the last
 * calculation) lets a save through only when the shown results belong to the shown inputs. A
 * project start drops the table, and the unsaved-work hook asks the designer before such work is
 * lost.
 */
#include "thermal/mffinal.h"
#include "thermal/openers.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "core/projectidentity.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/text/numbers.h"
#include "thermal/additions.h"
#include "thermal/roomhandover.h"
#include "thermal/totalstables.h"
#include "thermal/totalsui.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace zp::thermal;
using zp::core::ctx;
using zp::text::floatToText;
using zp::text::parseExtended;

namespace {

// The background colour marks a box's state: white while its length is not in the joint sum,
// yellow once a press has added it.
void paint(QLineEdit *box, Qt::GlobalColor colour)
{
    paintRole(box, QPalette::Base, colour);
}

} // namespace

Tmffinal::Tmffinal(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mffinal"));
    setWindowTitle(QStringLiteral("Adaosuri de calcul pentru incapere"));
    // With no close box, "Inapoi" is the way out; it only hides the form, so the table and the
    // boxes stay for the next activation.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint); // no close box

    auto edit = [this](const char *name, const QString &text = QString()) {
        return named(new QLineEdit(text, this), QString::fromLatin1(name));
    };
    auto button = [this](const char *name, const QString &caption, const QString &hint = QString()) {
        auto *b = named(new QPushButton(caption, this), QString::fromLatin1(name));
        b->setToolTip(hint);
        return b;
    };
    auto combo = [this](const char *name, const QStringList &items, bool editable) {
        auto *c = named(new QComboBox(this), QString::fromLatin1(name));
        c->setEditable(editable);
        c->addItems(items);
        return c;
    };

    Label14 = named(new QLabel(this), QStringLiteral("Label14"));
    Label16 = named(new QLabel(this), QStringLiteral("Label16"));
    // The orientation addition in percent. The list is editable, and BitBtn1Click reads its text
    // with parseExtended, so a typed value is used as well.
    ComboBox1 = combo("ComboBox1", {QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("-5")}, true);
    Edit2 = edit("Edit2", QStringLiteral("0"));
    Edit3 = edit("Edit3", QStringLiteral("0"));
    Edit9 = edit("Edit9", QStringLiteral("0"));
    Edit10 = edit("Edit10", QStringLiteral("0"));
    Edit11 = edit("Edit11", QStringLiteral("0"));
    Edit12 = edit("Edit12", QStringLiteral("0"));
    Edit13 = edit("Edit13", QStringLiteral("0"));
    Edit14 = edit("Edit14", QStringLiteral("0"));
    // A box's position in this array is the index k used with kOrientations and with the
    // present/total_m entries of OrientationJoints, so the labels, the boxes and the computed
    // lengths line up.
    orientationBoxes_ = {Edit2, Edit3, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14};
    Edit1 = edit("Edit1");
    SpeedButton7 = button("SpeedButton7", QStringLiteral("X"), QStringLiteral("Sterge calculul"));
    StringGrid1 = named(new zp::StringGrid(this), QStringLiteral("StringGrid1"));
    // The grid of height correction factors. The first row and the first column are fixed headers,
    // and cells cannot be edited; selecting one copies its factor into E (Edit5).
    StringGrid1->setColCount(kHeightGridColumns);
    StringGrid1->setRowCountTotal(kHeightGridRows);
    StringGrid1->setFixedRows(1);
    StringGrid1->setFixedCols(1);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Leaves room for every row plus one more default row height and 8 pixels, so the whole factor
    // table shows at once.
    StringGrid1->setMinimumHeight(StringGrid1->verticalHeader()->defaultSectionSize() * (kHeightGridRows + 1) + 8);
    Edit5 = edit("Edit5", QStringLiteral("1"));
    Edit6 = edit("Edit6", QStringLiteral("1"));
    ComboBox2 = combo("ComboBox2", {QString::fromLatin1(kWood), QString::fromLatin1(kMetal)}, true);
    ComboBox3 = combo("ComboBox3", {QString::fromLatin1(kTight), QString::fromLatin1(kPermeable)}, true);
    ComboBox4 = combo("ComboBox4", constructionKinds(), true);
    ComboBox4->setCurrentText(QStringLiteral("Simple cu deschidere interioara"));
    Edit4 = edit("Edit4", QStringLiteral("0"));
    Edit15 = edit("Edit15", QStringLiteral("1"));
    ComboBox5 = combo("ComboBox5", airChangeBuildingTypes(), true);
    Edit16 = edit("Edit16", QStringLiteral("0,22"));
    Label30 = named(new QLabel(QStringLiteral("Numar persoane"), this), QStringLiteral("Label30"));
    Edit17 = edit("Edit17", QStringLiteral("1"));
    // The persons box appears only when ComboBox5Change finds building type index 3, which has no
    // air change value of its own.
    Label30->hide();
    Edit17->hide();
    Edit19 = edit("Edit19", QStringLiteral("1,293"));
    // The room volume is a NumberBox, unlike the plain line edits around it. formTexts requires it
    // to be a size, and BitBtn1Click checks it again with requireRoomVolume.
    Edit18 = named(new zp::NumberBox(this), QStringLiteral("Edit18"));
    Edit18->setText(QStringLiteral("1"));
    Edit24 = edit("Edit24");
    Edit20 = edit("Edit20");
    Edit21 = edit("Edit21");
    Edit22 = edit("Edit22");
    Edit23 = edit("Edit23");
    Edit7 = edit("Edit7");
    Edit8 = edit("Edit8");
    BitBtn1 = button("BitBtn1", QStringLiteral("Calculeaza"));
    SpeedButton11 = button("SpeedButton11", QStringLiteral("+"), QStringLiteral("Salveaza noua incapere"));
    SpeedButton2 = button("SpeedButton2", QStringLiteral("|<"), QStringLiteral("Prima inregistrare"));
    SpeedButton3 = button("SpeedButton3", QStringLiteral("<"), QStringLiteral("Inregistrarea anterioara"));
    SpeedButton8 = button("SpeedButton8", QStringLiteral(">"), QStringLiteral("Inregistrarea urmatoare"));
    SpeedButton9 = button("SpeedButton9", QStringLiteral(">|"), QStringLiteral("Ultima inregistrare"));
    SpeedButton10 = button("SpeedButton10", QStringLiteral("S"), QStringLiteral("Salveaza modificarile"));
    SpeedButton12 = button("SpeedButton12", QStringLiteral("-"), QStringLiteral("Sterge incaperea"));
    SpeedButton1 = button("SpeedButton1", QStringLiteral("Inapoi"), QStringLiteral("Inapoi"));
    // Every cell comes from heightFactorCell, the fixed header row and column included.
    for (int r = 0; r < kHeightGridRows; ++r)
        for (int c = 0; c < kHeightGridColumns; ++c)
            StringGrid1->setCell(c, r, heightFactorCell(c, r));

    // Layout.
    auto *orientation = new QGroupBox(QStringLiteral(" Adaos de orientare a incaperii "), this);
    auto *og = new QGridLayout(orientation);
    {
        // Each addition under its orientation.
        auto *table = new QGridLayout;
        table->setHorizontalSpacing(10);
        table->setVerticalSpacing(0);
        table->addWidget(new QLabel(QStringLiteral("Orientarea"), this), 0, 0);
        // A fixed reference table of the addition for each orientation. It is not linked to
        // ComboBox1; the designer chooses there, or activation chooses from the main wall
        // orientation.
        const char *names[] = {"N", "NE", "E", "SE", "S", "SV", "V", "NV"};
        const char *additions[] = {"+5", "+5", "0", "-5", "-5", "-5", "0", "+5"};
        for (int k = 0; k < 8; ++k) {
            for (int line = 0; line < 2; ++line) {
                auto *l = new QLabel(QString::fromLatin1(line == 0 ? names[k] : additions[k]), this);
                l->setAlignment(Qt::AlignCenter);
                l->setObjectName(QStringLiteral("Orientare_%1_%2").arg(line).arg(k));
                table->addWidget(l, line, 1 + k);
            }
        }
        table->setColumnStretch(9, 1);
        og->addLayout(table, 0, 0);
    }
    og->addWidget(ComboBox1, 0, 1);
    og->addWidget(new QLabel(QStringLiteral("Orientarea peretelui exterior cu suprafata cea mai mare"), this), 1, 0);
    og->addWidget(Label16, 1, 1);
    auto *joints = new QGridLayout;
    for (int k = 0; k < 8; ++k) {
        joints->addWidget(new QLabel(QString::fromLatin1(kOrientations[k]), this), 0, k);
        joints->addWidget(orientationBoxes_[k], 1, k);
        orientationBoxes_[k]->setReadOnly(true);
        // The boxes are read-only, so presses reach them only through eventFilter, which turns a
        // press into OrientationBoxClick for that box.
        orientationBoxes_[k]->installEventFilter(this);
    }
    joints->addWidget(new QLabel(QStringLiteral("Suma Rosturilor"), this), 2, 0, 1, 2);
    joints->addWidget(Edit1, 2, 2);
    joints->addWidget(new QLabel(QStringLiteral("m"), this), 2, 3);
    joints->addWidget(SpeedButton7, 2, 4);

    auto *form = new QGridLayout;
    int r = 0;
    auto row = [&](const QString &label, QWidget *w, int col = 0) {
        form->addWidget(new QLabel(label, this), r, col);
        form->addWidget(w, r, col + 1);
        ++r;
    };
    row(QStringLiteral("E ="), Edit5);
    row(QStringLiteral("Numarul aproximativ de deschideri a usilor pe timp de o ora"), Edit6);
    row(QStringLiteral("Usi si ferestre construite din"), ComboBox2);
    row(QStringLiteral("Tipul cladirii"), ComboBox3);
    row(QStringLiteral("Felul constructiv"), ComboBox4);
    row(QStringLiteral("Raportul dintre suprafetele exterioare si cele interioare"), Edit4);
    row(QStringLiteral("Coeficientul i="), Edit15);
    row(QStringLiteral("Tipul de cladiri"), ComboBox5);
    row(QStringLiteral("nao = "), Edit16);
    form->addWidget(Label30, r, 0);
    form->addWidget(Edit17, r++, 1);
    row(QStringLiteral("Densitatea aerului  kg/mc"), Edit19);
    row(QStringLiteral("Volumul incaperii in mc"), Edit18);
    row(QStringLiteral("Coloana"), Edit24);
    int rr = 0;
    // The results are watts with one decimal: their column holds ten digits whole.
    const int resultWidth = Edit20->fontMetrics().horizontalAdvance(QStringLiteral("-000000000,0")) + 16;
    auto result = [&](const QString &label, QLineEdit *w) {
        w->setMinimumWidth(resultWidth);
        form->addWidget(new QLabel(label, this), rr, 2);
        form->addWidget(w, rr++, 3);
    };
    result(QStringLiteral("Qu = "), Edit20);
    result(QStringLiteral("Qi1 = "), Edit21);
    result(QStringLiteral("Qi2 = "), Edit22);
    result(QStringLiteral("QT = "), Edit23);
    result(QStringLiteral("Q i maxim = "), Edit7);
    result(QStringLiteral("Qtotal = "), Edit8);

    auto *bottom = new QHBoxLayout;
    // The buttons appear in this order on the bottom row: calculate, save new, the four navigation
    // buttons, save changes, delete, back.
    for (QPushButton *b : {BitBtn1, SpeedButton11, SpeedButton2, SpeedButton3, SpeedButton8, SpeedButton9,
                           SpeedButton10, SpeedButton12, SpeedButton1})
        bottom->addWidget(b);
    auto *main = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Incaperea"), this));
    head->addWidget(Label14, 1);
    main->addLayout(head);
    main->addWidget(orientation);
    main->addLayout(joints);
    main->addWidget(new QLabel(QStringLiteral(" Factorul de corectie de inaltime a infiltratiei de aer "
                                              "corespunzator etajului "),
                               this));
    main->addWidget(StringGrid1);
    main->addLayout(form);
    main->addLayout(bottom);

    // Handlers.
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmffinal::BitBtn1Click);
    zp::connectGuarded(SpeedButton11, &QPushButton::clicked, this, &Tmffinal::SpeedButton11Click);
    zp::connectGuarded(SpeedButton10, &QPushButton::clicked, this, &Tmffinal::SpeedButton10Click);
    zp::connectGuarded(SpeedButton2, &QPushButton::clicked, this, &Tmffinal::SpeedButton2Click);
    zp::connectGuarded(SpeedButton3, &QPushButton::clicked, this, &Tmffinal::SpeedButton3Click);
    zp::connectGuarded(SpeedButton8, &QPushButton::clicked, this, &Tmffinal::SpeedButton8Click);
    zp::connectGuarded(SpeedButton9, &QPushButton::clicked, this, &Tmffinal::SpeedButton9Click);
    zp::connectGuarded(SpeedButton12, &QPushButton::clicked, this, &Tmffinal::SpeedButton12Click);
    zp::connectGuarded(SpeedButton7, &QPushButton::clicked, this, &Tmffinal::SpeedButton7Click);
    zp::connectGuarded(SpeedButton1, &QPushButton::clicked, this, &Tmffinal::SpeedButton1Click);
    zp::connectGuarded(StringGrid1, &zp::StringGrid::selectCell, this, &Tmffinal::StringGrid1SelectCell);
    // activated fires only on the designer's choice, so resetRoomBoxes setting the lists in code
    // does not recompute the coefficient. Edit4's textChanged fires on any change, which is why
    // resetRoomBoxes blocks its signals.
    for (QComboBox *c : {ComboBox2, ComboBox3, ComboBox4})
        zp::connectGuarded(c, &QComboBox::activated, this, &Tmffinal::CoefficientChange);
    zp::connectGuarded(Edit4, &QLineEdit::textChanged, this, &Tmffinal::CoefficientChange);
    zp::connectGuarded(ComboBox5, &QComboBox::activated, this, &Tmffinal::ComboBox5Change);
    // Each change of the persons count recomputes nao (Edit16) from it.
    zp::connectGuarded(Edit17, &QLineEdit::textChanged, this, &Tmffinal::Edit17Change);
}

bool Tmffinal::eventFilter(QObject *watched, QEvent *event)
{
    // A press on any orientation box runs OrientationBoxClick under the guard, which shows an
    // error instead of letting it escape. The event is still passed on, so the box handles the
    // press as usual.
    if (event->type() == QEvent::MouseButtonPress)
        for (int k = 0; k < 8; ++k)
            if (watched == orientationBoxes_[k])
                zp::guard(this, [this, k] { OrientationBoxClick(k); });
    return zp::Form::eventFilter(watched, event);
}

// Resets only the choices that belong to a room: the joint lengths and the sum, door openings, the
// three construction lists, the area ratio and the column. Results and the figures taken from the
// summary are left for FormActivate.
void Tmffinal::resetRoomBoxes()
{
    for (QLineEdit *box : orientationBoxes_) {
        box->setText(QStringLiteral("0"));
        paint(box, Qt::white);
    }
    jointSum_m_ = 0;
    Edit6->setText(QStringLiteral("1"));
    for (QComboBox *c : {ComboBox2, ComboBox3, ComboBox4})
        c->setCurrentIndex(0);
    ComboBox4->setCurrentText(QStringLiteral("Simple cu deschidere interioara"));
    {
        // Blocked so CoefficientChange does not recompute the coefficient from a ratio of 0;
        // activation sets the room's real ratio later.
        const QSignalBlocker quiet(Edit4); // the room's own ratio follows
        Edit4->setText(QStringLiteral("0"));
    }
    Edit24->clear();
}

// The table query selects candidates, and each one is confirmed with sameAsStored against the room
// name. The first confirmed row is returned, so one room's duplicate rows resolve to the earliest;
// -1 when none matches.
int Tmffinal::rowOfRoom(const QString &room) const
{
    const QList<int> rows = table_->rowsWhereEqual({{table_->fieldName(AddRoom), room}});
    for (int r : rows)
        if (zp::table::sameAsStored(table_->value(r, AddRoom), room))
            return r;
    return -1;
}

// True only while a table is open and the summary's figures were gathered in the same project
// folder (by folder identity) as that table. With tell false the check is silent, as activation
// needs; with tell true the reason is shown. The room named is the summary's, or the shown room
// when the summary names none.
bool Tmffinal::summaryOfThisFolder(bool tell)
{
    const RoomSummary &s = ctx().part<RoomSummary>();
    if (table_ && zp::core::sameFolderIdentity(s.folderIdentity, tableIdentity_))
        return true;
    if (!tell)
        return false;
    const QString room = s.room.isEmpty() ? Label14->text() : s.room;
    // A read of the room's elements that failed is named as it happened; otherwise the
    // figures were read in another folder than this table's.
    if (!s.readFailure.isEmpty())
        zp::Dialogs::warning(this, QStringLiteral("Cifrele incaperii %1 nu au putut fi citite in fereastra de "
                                                  "compensare (%2); din ele nu se calculeaza si nu se salveaza "
                                                  "nimic. Dupa ce elementele incaperii sunt din nou in dosarul "
                                                  "proiectului, luati din nou incaperea din fereastra ei de "
                                                  "compensare (\"Continuare\").")
                                       .arg(room, s.readFailure));
    else
        zp::Dialogs::warning(this, QStringLiteral("Cifrele incaperii %1 nu au fost citite din dosarul proiectului "
                                                  "acestei tabele (dosarul a fost facut din nou sau a fost ales alt "
                                                  "client); din ele nu se calculeaza si nu se salveaza nimic. Luati "
                                                  "din nou incaperea din fereastra ei de compensare (\"Continuare\").")
                                       .arg(room));
    return false;
}

// The compensation Ac must have been handed over and belong to the room on screen. A summary left
// from another room fails this test, so that room's Ac is never used.
bool Tmffinal::compensationHandedOverForShownRoom()
{
    const RoomSummary &s = ctx().part<RoomSummary>();
    if (s.compensationHandedOver && s.room == Label14->text())
        return true;
    zp::Dialogs::warning(this, QStringLiteral("Adaosul de compensare Ac al incaperii %1 nu a fost dat din fereastra "
                                              "de compensare a incaperii; fara el nu se calculeaza nimic. Apasati "
                                              "\"Continuare\" in fereastra de compensare a incaperii %1.")
                                   .arg(Label14->text()));
    return false;
}

// True when row_ is a valid row and holds the room shown. Otherwise the warning ends with advice,
// which the save-changes button fills with a pointer to "Salveaza noua incapere".
bool Tmffinal::onShownRoomsRow(const QString &advice)
{
    if (row_ >= 0 && row_ < table_->rowCount() && zp::table::sameAsStored(table_->value(row_, AddRoom), Label14->text()))
        return true;
    zp::Dialogs::warning(this, QStringLiteral("Incaperea %1 nu are inca adaosurile salvate.").arg(Label14->text()) + advice);
    return false;
}

// The same boxes in the same order as formTexts. keptTexts_ holds this list, so any difference
// from it counts as unsaved work.
QStringList Tmffinal::storedBoxTexts() const
{
    return {Label14->text(), Edit1->text(),  ComboBox1->currentText(), Edit15->text(), Edit5->text(),
            Edit16->text(),  Edit19->text(), Edit18->text(),           Edit20->text(), Edit21->text(),
            Edit22->text(),  Edit7->text(),  Edit23->text(),           Edit8->text(),  Edit24->text()};
}

// Called after a row is shown or stored and when activation ends. Afterwards the form holds no
// unsaved work, and its results count as matching its inputs.
void Tmffinal::keepShownTexts()
{
    keptTexts_ = storedBoxTexts();
    resultsInputs_ = calculationInputTexts();
}

// Throws when any calculation input changed after the last calculation or show. Example: volume 40
// calculated, then typed as 45: the save is refused until "Calculeaza" runs again. The
// construction lists and the area ratio are not in the list themselves; they count through the
// coefficient box they fill.
void Tmffinal::requireResultsOfShownInputs()
{
    if (calculationInputTexts() == resultsInputs_)
        return;
    throw InputError(QStringLiteral("Datele incaperii %1 au fost modificate dupa ultimul calcul: rezultatele nu le "
                                    "mai corespund. Apasati din nou \"Calculeaza\", apoi salvati.")
                         .arg(Label14->text()));
}

// Keeps the work only when all three hold: unsaved work, the same current room, and the same
// project folder identity.
bool Tmffinal::keepWorkOverActivation()
{
    // The designer looked at another window and came back to the same room of the same
    // project: the boxes typed, the joints chosen and the results computed and not saved
    // stay as they were, for "Calculeaza" and the save to go on from. Only the table is
    // read again, so rows other programs stored show, and the form stands on the row of
    // the room it shows.
    if (!holdsUnsavedWork() || ctx().currentRoomName != lastRoom_ ||
        !zp::core::sameFolderIdentity(zp::core::folderIdentity(ctx().projectFolder), tableIdentity_))
        return false;
    // Reopened so that rows stored meanwhile by other programs are seen. row_ becomes the shown
    // room's row, else the first row, else -1 for an empty table.
    table_ = zp::table::TableFile::openOrCreate(ctx().projectFolder, QString::fromLatin1(kAdditionsTable),
                                                additionsFields());
    const int shown = rowOfRoom(Label14->text());
    row_ = shown >= 0 ? shown : (table_->rowCount() > 0 ? 0 : -1);
    return true;
}

// The inputs of a calculation that the designer types or chooses on this form: door openings, nao,
// volume, density, E, the coefficient, the joint sum and the orientation addition.
QStringList Tmffinal::calculationInputTexts() const
{
    return {Edit6->text(), Edit16->text(), Edit18->text(), Edit19->text(), Edit5->text(),
            Edit15->text(), Edit1->text(), ComboBox1->currentText()};
}

bool Tmffinal::holdsUnsavedWork() const
{
    // Only a form on screen holds work of the designer's: what the activation, a stored row
    // or a save put in the boxes is no work to lose.
    return isVisible() && table_ && storedBoxTexts() != keptTexts_;
}

// Empty when the form holds no unsaved work, which tells the caller that nothing needs asking.
QString Tmffinal::unsavedAdditionsQuestion() const
{
    if (!holdsUnsavedWork())
        return {};
    return QStringLiteral("Adaosurile camerei %1 au modificari nesalvate. Doriti sa renuntati la ele?")
        .arg(Label14->text());
}

// Three outcomes: the designer's work is kept as it was; the room's stored row is shown; or the
// boxes are filled from the room's figures, provided those were gathered in this table's folder.
void Tmffinal::FormActivate()
{
    if (keepWorkOverActivation())
        return;
    // What the activation shows is the room as stored or as its figures give it.
    const auto kept = qScopeGuard([this] { keepShownTexts(); });
    // An activation that fails holds no table to save into or delete from.
    table_.reset();
    tableIdentity_.clear();
    row_ = -1;
    // Without a project the form holds no table, so saving, navigation and deletion do nothing.
    if (!requireProject(this))
        return;
    const QString room = ctx().currentRoomName;
    const RoomSummary &s = ctx().part<RoomSummary>();
    table_ = zp::table::TableFile::openOrCreate(ctx().projectFolder, QString::fromLatin1(kAdditionsTable),
                                                additionsFields());
    tableIdentity_ = zp::core::folderIdentity(ctx().projectFolder);
    // The default position is the first row, which navigation and the branch for another folder
    // start from.
    row_ = table_->rowCount() > 0 ? 0 : -1;
    // The room's choices are reset only when the room changed. Coming back to the same room keeps
    // its door openings, lists and column.
    if (room != lastRoom_)
        resetRoomBoxes();
    lastRoom_ = room;

    // A stored row wins over the summary. The joint lengths are read fresh from the elements, but
    // the stored values, the joint sum included, fill the boxes. The main wall label is cleared
    // because only the summary names it.
    const int stored = rowOfRoom(room);
    if (stored >= 0) {
        computeOrientationBoxes();
        row_ = stored;
        showRow(stored);
        Label16->clear();
        return;
    }
    // No stored row: every orientation box is zeroed and white before either branch, so no lengths
    // remain from an earlier room.
    for (QLineEdit *box : orientationBoxes_) {
        box->setText(QStringLiteral("0"));
        paint(box, Qt::white);
    }
    if (!summaryOfThisFolder(false)) {
        // The room's figures were gathered in another folder (the project's folder made
        // again, another client chosen): nothing is shown from them; the table's rows are
        // shown as its navigation shows them, the first one first.
        jointSum_m_ = 0;
        Label16->clear();
        if (row_ >= 0) {
            showRow(row_);
            return;
        }
        // An empty table in another folder: only the room name shows, and there are no results.
        Label14->setText(room);
        for (QLineEdit *e : {Edit20, Edit21, Edit22, Edit23, Edit7, Edit8})
            e->clear();
        return;
    }
    // Fresh figures: E, the grid choice, door openings, the results and the joint sum start over,
    // and the volume comes from the summary.
    Edit5->setText(QStringLiteral("1"));
    StringGrid1->clearCurrentCell(); // E is back at 1: the grid shows no factor chosen
    Edit6->setText(QStringLiteral("1"));
    for (QLineEdit *e : {Edit20, Edit21, Edit22, Edit23, Edit7, Edit8})
        e->clear();
    Edit1->setText(QStringLiteral("0"));
    Edit18->setText(floatToText(s.roomVolume_m3));
    // The ratio of exterior to interior opening area, for example 6 / 24 gives 0.25, and 1 when
    // the interior area is 0. Setting it fires textChanged, so CoefficientChange recomputes the
    // coefficient from the current lists.
    Edit4->setText(s.interiorOpeningArea_m2 != 0
                       ? floatToText(static_cast<long double>(s.exteriorOpeningArea_m2) / s.interiorOpeningArea_m2)
                       : QStringLiteral("1"));
    jointSum_m_ = 0;
    Label14->setText(room);
    Label16->setText(s.mainWallOrientation);
    // The hot water share handed on from the additions starts at 0 for a room that is not yet
    // stored.
    ctx().part<HotWaterHandover>().hotWaterFromAdditions = 0;
    // The addition is chosen only when the main wall orientation has one; otherwise ComboBox1
    // keeps its current text.
    if (const auto a0 = orientationAdditionFor(s.mainWallOrientation))
        ComboBox1->setCurrentText(*a0);
    computeOrientationBoxes();
}

// Reads the current room's elements from the project folder. Only orientations that are present
// are written, so the others keep their text (the callers zero them first or show a stored row).
// Elements without an orientation are reported in one warning.
void Tmffinal::computeOrientationBoxes()
{
    const QString room = ctx().currentRoomName;
    const OrientationJoints j = orientationJoints(room, readRoomElements(ctx().projectFolder, room));
    for (int k = 0; k < 8; ++k)
        if (j.present[k])
            orientationBoxes_[k]->setText(floatToText(j.total_m[k]));
    const QString warning = unorientedWarning(j.unoriented);
    if (!warning.isEmpty())
        zp::Dialogs::warning(this, warning);
}

// Adds the box's length to the running sum and shows it. Example: N at 3.2 m and E at 1.8 m
// pressed give 5 m. SpeedButton7 clears the sum and the colours.
void Tmffinal::OrientationBoxClick(int orientation)
{
    QLineEdit *box = orientationBoxes_[orientation];
    jointSum_m_ += zp::boxNumber(box);
    paint(box, Qt::yellow);
    Edit1->setText(floatToText(jointSum_m_));
}

void Tmffinal::SpeedButton7Click()
{
    jointSum_m_ = 0;
    for (QLineEdit *box : orientationBoxes_)
        paint(box, Qt::white);
    Edit1->setText(QStringLiteral("0"));
}

// E is taken as the selected cell's text, as the grid shows it.
void Tmffinal::StringGrid1SelectCell(int col, int row)
{
    Edit5->setText(StringGrid1->cell(col, row));
}

// An empty ratio is skipped, since it cannot be read as a number. When no coefficient fits the
// combination, the coefficient box keeps its value.
void Tmffinal::CoefficientChange()
{
    if (Edit4->text().isEmpty())
        return;
    const auto i = infiltrationCoefficient(ComboBox2->currentText(), ComboBox3->currentText(),
                                           ComboBox4->currentText(), zp::boxNumber(Edit4));
    if (i)
        Edit15->setText(coefficientText(*i));
}

// A building type with a tabulated value fills nao. Type index 3 has none, so the persons box is
// shown to derive nao; any other type without a value leaves nao unchanged.
void Tmffinal::ComboBox5Change()
{
    if (const auto nao = airChangesFor(ComboBox5->currentText())) {
        Edit16->setText(*nao);
    } else if (ComboBox5->currentIndex() == 3) {
        Label30->show();
        Edit17->show();
    }
}

// An empty count is skipped while the designer is still typing.
void Tmffinal::Edit17Change()
{
    if (Edit17->text().isEmpty())
        return;
    Edit16->setText(floatToText(airChangesForPersons(zp::boxNumber(Edit17))));
}

// value_or takes the room form's value whenever no building data is stored in the project folder.
double Tmffinal::windTerm() const
{
    // The building data as stored; the room form's value while none is stored.
    return storedWindTerm(ctx().projectFolder).value_or(ctx().part<RoomHandover>().buildingWindValue);
}

// The checks run in order, and each one stops the calculation: figures from this folder, a joint
// sum, then Ac for this room. A failed number check throws from boxNumber or boxSize, and the
// guard shows it.
void Tmffinal::BitBtn1Click()
{
    if (!summaryOfThisFolder(true))
        return;
    if (Edit1->text().isEmpty()) {
        zp::Dialogs::info(this, QStringLiteral("Trebuie sa alegeti rosturile elementelor mobile"));
        return;
    }
    // Ac is the one "Continuare" handed over for the room shown, never another room's.
    if (!compensationHandedOverForShownRoom())
        return;
    // The boxes supply what the designer sets; the summary supplies the room's door area,
    // temperature difference, cm, transmission loss and compensation.
    const RoomSummary &s = ctx().part<RoomSummary>();
    AdditionsInput in;
    in.doorOpenings_per_h = zp::boxNumber(Edit6);
    in.airChanges_per_h = zp::boxNumber(Edit16);
    // No heat need without the room's air: a volume of 0 is refused as the save refuses it.
    in.volume_m3 = zp::boxSize(Edit18);
    requireRoomVolume(Label14->text(), in.volume_m3);
    in.airDensity_kg_m3 = zp::boxNumber(Edit19);
    in.heightFactor = zp::boxNumber(Edit5);
    in.coefficient = zp::boxNumber(Edit15);
    in.jointLength_m = zp::boxNumber(Edit1);
    in.orientationAddition_pct = parseExtended(ComboBox1->currentText());
    in.exteriorDoorArea_m2 = s.exteriorDoorArea_m2;
    in.tempDifference_K = s.maxTempDifference_K;
    in.cm = s.cmCoefficient;
    in.transmissionLoss_W = s.transmissionLoss_W;
    in.compensation_pct = s.compensationAddition_pct;
    in.windTerm = windTerm();
    const AdditionsResult r = computeAdditions(in);
    Edit20->setText(additionsText(r.doorOpenings_W));
    Edit21->setText(additionsText(r.airChanges_W));
    Edit22->setText(additionsText(r.infiltration_W));
    Edit23->setText(additionsText(r.transmission_W));
    Edit7->setText(additionsText(r.infiltrationMax_W));
    Edit8->setText(additionsText(r.total_W));
    // Only resultsInputs_ moves, not keptTexts_, so new results count as unsaved work until a save
    // stores them.
    resultsInputs_ = calculationInputTexts();
}

// Label14 and the column (Edit24) are free text; every other box must read as a number, and the
// volume as a size. The texts are stored as shown, not reformatted.
AdditionsTexts Tmffinal::formTexts() const
{
    // What is stored as shown must hold numbers: a box that does not is named in the message.
    zp::requireNumbers({Edit1, Edit15, Edit5, Edit16, Edit19, Edit20, Edit21, Edit22, Edit7, Edit23, Edit8});
    zp::requireSizes({Edit18});
    return AdditionsTexts{Label14->text(), Edit1->text(),  ComboBox1->currentText(), Edit15->text(),
                          Edit5->text(),   Edit16->text(), Edit19->text(),           Edit18->text(),
                          Edit20->text(),  Edit21->text(), Edit22->text(),           Edit7->text(),
                          Edit23->text(),  Edit8->text(),  Edit24->text()};
}

// All fields are written, then saved. On success the stored texts become the saved state. On
// failure reload drops the change, an appended row included, and row_ is clamped: 5 rows, a row
// appended at 5, then a failed save leaves 5 rows and row_ 4. The error is rethrown for the guard
// to show.
void Tmffinal::writeRow(int row, const QStringList &values)
{
    try {
        for (int f = 0; f < AdditionsFieldCount; ++f)
            table_->setValue(row, f, values[f]);
        table_->save();
        keepShownTexts();
    } catch (...) {
        table_->reload(); // the file was not touched; drop the unsaved row
        row_ = qMin(row_, table_->rowCount() - 1);
        throw;
    }
}

// formTexts checks the boxes before requireResultsOfShownInputs, so a box that is not a number is
// named before any out-of-date results are reported.
void Tmffinal::SpeedButton11Click()
{
    if (!table_ || !summaryOfThisFolder(true))
        return;
    const QStringList values = additionsRowValues(formTexts());
    requireResultsOfShownInputs();
    // One row per room: a room that has its row is updated in place.
    int row = rowOfRoom(values[AddRoom]);
    // Appended only after both checks, so a refused save adds no row; a failing write removes it
    // again through writeRow's reload.
    if (row < 0)
        row = table_->appendRow();
    row_ = row;
    writeRow(row, values);
}

// Overwrites row_ only when that row holds the room shown. A form that shows a room with no stored
// row is sent to "Salveaza noua incapere".
void Tmffinal::SpeedButton10Click()
{
    if (!table_ || table_->rowCount() == 0)
        return;
    if (!onShownRoomsRow(QStringLiteral(" Folositi \"Salveaza noua incapere\".")))
        return;
    const QStringList values = additionsRowValues(formTexts());
    requireResultsOfShownInputs();
    writeRow(row_, values);
}

// Field order follows the table's Add* indices. The main wall label and the joint colours are left
// untouched. The snapshot afterwards makes the shown row count as saved and its results as
// current.
void Tmffinal::showRow(int row)
{
    const QStringList v = table_->rowValues(row);
    Label14->setText(v[AddRoom]);
    Edit1->setText(v[AddJointSum]);
    ComboBox1->setCurrentText(v[AddOrientation]);
    Edit15->setText(v[AddCoefficient]);
    Edit5->setText(v[AddHeightFactor]);
    Edit16->setText(v[AddAirChanges]);
    Edit19->setText(v[AddAirDensity]);
    Edit18->setText(v[AddVolume]);
    Edit20->setText(v[AddQu]);
    Edit21->setText(v[AddQi1]);
    Edit22->setText(v[AddQi2]);
    Edit7->setText(v[AddQiMax]);
    Edit23->setText(v[AddQt]);
    Edit8->setText(v[AddTotal]);
    Edit24->setText(v[AddColumn]);
    keepShownTexts();
}

void Tmffinal::SpeedButton2Click()
{
    if (table_ && table_->rowCount() > 0)
        showRow(row_ = 0);
}

// From row_ -1 this gives row 0; at row 0 it stays there.
void Tmffinal::SpeedButton3Click()
{
    if (table_ && table_->rowCount() > 0)
        showRow(row_ = qMax(0, row_ - 1));
}

void Tmffinal::SpeedButton8Click()
{
    if (table_ && table_->rowCount() > 0)
        showRow(row_ = qMin(table_->rowCount() - 1, row_ + 1));
}

void Tmffinal::SpeedButton9Click()
{
    if (table_ && table_->rowCount() > 0)
        showRow(row_ = table_->rowCount() - 1);
}

// Deletes only after the row is confirmed as the shown room's and the designer agrees. Afterwards
// row_ moves to the previous row, for example deleting row 0 of 3 shows the former row 1 at
// position 0. An emptied table shows nothing new.
void Tmffinal::SpeedButton12Click()
{
    if (!table_ || table_->rowCount() == 0 || row_ < 0)
        return;
    // Only the stored additions of the room shown are deleted.
    if (!onShownRoomsRow(QString()))
        return;
    if (!zp::Dialogs::askYesNo(this, QStringLiteral("Aceasta actiune va sterge din baza de date calculul de "
                                                    "adaosuri a camerei. Stergem?")))
        return;
    // A failed delete or save reloads the table, so the row stays as the file holds it, and the
    // error is rethrown.
    try {
        table_->deleteRow(row_);
        table_->save();
    } catch (...) {
        table_->reload();
        throw;
    }
    row_ = table_->rowCount() > 0 ? qMax(0, row_ - 1) : -1;
    if (row_ >= 0)
        showRow(row_);
}

void Tmffinal::SpeedButton1Click()
{
    hide();
}

// After another project starts, no table remains to save into, and the hidden form is activated
// afresh next time.
void Tmffinal::letGoOfProject()
{
    table_.reset();
    tableIdentity_.clear();
    row_ = -1;
    if (isVisible())
        hide();
}

Tmffinal *mffinal()
{
    return zp::formInstance<Tmffinal>();
}

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mffinal() {
    zp::core::registerOpener(QStringLiteral("mffinal"), [](const zp::core::OpenRequest &rq) {
        showAsRequested(mffinal(), rq);
    });
    // The form is told only when it already exists; the project start does not create it.
    zp::core::registerProjectStart(QStringLiteral("mffinal"), [] {
        if (Tmffinal *f = zp::existingForm<Tmffinal>())
            f->letGoOfProject();
    });
    // Results computed or boxes typed and not stored in the room's row are asked about
    // before another project starts and before the program ends.
    zp::core::registerUnsavedWork(QStringLiteral("mffinal"), [] {
        const Tmffinal *f = zp::existingForm<Tmffinal>();
        return f ? f->unsavedAdditionsQuestion() : QString();
    });
}
