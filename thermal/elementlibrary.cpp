/*
 * One form class serves three libraries of element types (walls, floors and ceilings), each a
 * table in the project folder shown in a grid, with boxes for name, layer count, Ro, masivity and
 * R'. The navigation buttons load the current row into the boxes; add and save check the boxes and
 * refuse text the table cannot hold before writing. Renaming or deleting a wall or floor type
 * renames or deletes its layers in the layer table. The layer calculator and masivity forms answer
 * through awaitPick callbacks, the condensation form through pending flags read at the next
 * activation, and the ceiling library sends its choice on with deliverPick.
 */
#include "thermal/elementlibrary.h"
#include "thermal/openers.h"
#include "thermal/mfpardoseli.h"
#include "thermal/mftavan.h"
#include "thermal/mftavane.h"
#include "thermal/mfperetiexteriori.h"

#include "core/context.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "thermal/formbits.h"
#include "thermal/libraryhandover.h"
#include "thermal/mfindicererovi.h"
#include "thermal/mfpereteexterior.h"
#include "thermal/mfrezistentaro.h"
#include "thermal/roomhandover.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace zp::thermal;
using namespace zp::thermal::bits;
using zp::Dialogs;
using zp::table::TableFile;
namespace text = zp::text;

namespace {
// Layer table: its rows belong to a type through the Nume field, and column 0 is the one a rename
// rewrites.
const QString kLayers = QStringLiteral("tbstraturi.db");
// Column order of the library tables. Ceiling tables have only the first four columns, so Rprim is
// read and written for walls and floors only.
enum Field { Denumirea, NumarStraturi, Rezistenta, Masivitatea, Rprim };

QPushButton *glyphButton(QWidget *parent, const char *name, const char *glyph, const char *hint)
{
    auto *b = pushButton(parent, name, QString::fromUtf8(glyph), QString::fromLatin1(hint));
    b->setMaximumWidth(44);
    return b;
}
} // namespace

// Builds one layout for all three kinds, with these differences. Ceilings start with 1 in the
// layer count and Ro boxes, and masivity starts at 1 except for walls. The button beside masivity
// or R' exists only for walls (masivity form) and ceilings (condensation check). Floors have none,
// which is why BitBtn4 is tested before it is wired.
ElementLibrary::ElementLibrary(Kind kind, QWidget *parent) : zp::Form(parent), m_kind(kind)
{
    ensureLibraryLayouts();
    const bool walls = kind == Kind::Walls;
    const bool ceilings = kind == Kind::Ceilings;
    setObjectName(walls ? QStringLiteral("mfperetiexteriori")
                        : ceilings ? QStringLiteral("mftavane") : QStringLiteral("mfpardoseli"));
    setWindowTitle(walls ? QStringLiteral("Pereti exteriori si interiori")
                         : ceilings ? QStringLiteral("Tavane") : QStringLiteral("Pardoseli"));
    auto *root = new QVBoxLayout(this);
    DBGrid1 = named(new zp::DBGrid(this), "DBGrid1");
    DBGrid1->setMinimumSize(560, 200);
    root->addWidget(DBGrid1, 1);

    auto *g = new QGridLayout;
    int row = 0;
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit4 = named(new QLineEdit(ceilings ? QStringLiteral("1") : QString(), this), "Edit4");
    Edit2 = named(new QLineEdit(ceilings ? QStringLiteral("1") : QString(), this), "Edit2");
    Edit3 = named(new QLineEdit(walls ? QString() : QStringLiteral("1"), this), "Edit3");
    Edit5 = named(new QLineEdit(QStringLiteral("1"), this), "Edit5");
    for (QLineEdit *e : {Edit2, Edit3, Edit5})
        zp::installNumberFilter(e);
    zp::installNumberFilter(Edit4);
    // For walls and floors, a click in R' opens the condensation form through eventFilter and
    // Edit5Click. The ceiling box only shows the minimum resistance.
    if (!ceilings)
        Edit5->installEventFilter(this);
    BitBtn3 = pushButton(this, "BitBtn3", QStringLiteral("Ro"));
    captioned(g, row, QStringLiteral("Denumirea"), Edit1);
    captioned(g, row, QStringLiteral("Numarul de straturi"), Edit4);
    captioned(g, row, QStringLiteral("Rezistenta Ro calculata"), Edit2, QStringLiteral("m2°K/W"));
    // row - 1 is the grid row of the box captioned just before, so the button sits beside that box
    // in column 3.
    g->addWidget(BitBtn3, row - 1, 3);
    captioned(g, row, QStringLiteral("Coeficientul de masivitate"), Edit3);
    if (walls) {
        BitBtn4 = pushButton(this, "BitBtn4", QStringLiteral("m"));
        g->addWidget(BitBtn4, row - 1, 3);
    }
    if (ceilings) {
        captioned(g, row, QStringLiteral("Rezistenta calculata minima de condensare"), Edit5, QStringLiteral("m2°K/W"));
        BitBtn4 = pushButton(this, "BitBtn4", QStringLiteral("Condens"), QStringLiteral("Verifica punctul de condens"));
        g->addWidget(BitBtn4, row - 1, 3);
    } else {
        captioned(g, row, QStringLiteral("R' ="), Edit5, QStringLiteral("m2°K/W"));
    }
    root->addLayout(g);

    auto *bar = new QHBoxLayout;
    BitBtn1 = glyphButton(this, "BitBtn1", "|<", "Prima inregistrare");
    BitBtn2 = glyphButton(this, "BitBtn2", "<", "Inregistrarea anterioara");
    BitBtn5 = glyphButton(this, "BitBtn5", ">", "Inregistrarea urmatoare");
    BitBtn6 = glyphButton(this, "BitBtn6", ">|", "Ultima inregistrare");
    BitBtn7 = glyphButton(this, "BitBtn7", "+", "Salveaza noua inregistrare");
    BitBtn8 = glyphButton(this, "BitBtn8", "\u2713", "Salveaza modificarile");
    BitBtn9 = glyphButton(this, "BitBtn9", "-", "Strege inregistrarea");
    BitBtn10 = pushButton(this, "BitBtn10", QStringLiteral("Inapoi"));
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn9})
        bar->addWidget(b);
    bar->addStretch();
    bar->addWidget(BitBtn10);
    root->addLayout(bar);

    // The floor library's grid has no handler.
    if (walls || ceilings)
        connect(DBGrid1, &zp::DBGrid::rowClicked, this, [this] { zp::guard(this, [this] { DBGrid1CellClick(); }); });
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &ElementLibrary::BitBtn3Click);
    if (BitBtn4)
        zp::connectGuarded(BitBtn4, &QPushButton::clicked, this, &ElementLibrary::BitBtn4Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &ElementLibrary::BitBtn1Click);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &ElementLibrary::BitBtn2Click);
    zp::connectGuarded(BitBtn5, &QPushButton::clicked, this, &ElementLibrary::BitBtn5Click);
    zp::connectGuarded(BitBtn6, &QPushButton::clicked, this, &ElementLibrary::BitBtn6Click);
    zp::connectGuarded(BitBtn7, &QPushButton::clicked, this, &ElementLibrary::BitBtn7Click);
    zp::connectGuarded(BitBtn8, &QPushButton::clicked, this, &ElementLibrary::BitBtn8Click);
    zp::connectGuarded(BitBtn9, &QPushButton::clicked, this, &ElementLibrary::BitBtn9Click);
    zp::connectGuarded(BitBtn10, &QPushButton::clicked, this, &ElementLibrary::BitBtn10Click);
}

// Each kind has its own file name, used both in the project folder and for the program folder's
// template.
QString ElementLibrary::tableName() const
{
    switch (m_kind) {
    case Kind::Walls: return QStringLiteral("pereti.db");
    case Kind::Floors: return QStringLiteral("pardoseli.db");
    case Kind::Ceilings: return QStringLiteral("tavane.db");
    }
    return {};
}

int ElementLibrary::fieldCount() const { return m_kind == Kind::Ceilings ? 4 : 5; }

bool ElementLibrary::eventFilter(QObject *watched, QEvent *event)
{
    // Runs Edit5Click on the press and still passes the event to the base filter.
    if (watched == Edit5 && event->type() == QEvent::MouseButtonPress)
        zp::guard(this, [this] { Edit5Click(); });
    return zp::Form::eventFilter(watched, event);
}

void ElementLibrary::openTable()
{
    if (!requireProject(this))
        throw std::runtime_error("Alegeti un client din baza de date");
    const QString folder = zp::core::ctx().projectFolder;
    const QString name = tableName();
    const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    // A project that lacks the table gets a copy of the program's template when one exists;
    // otherwise openOrCreate makes the table.
    if (!TableFile::exists(folder, name) && TableFile::exists(program, name))
        TableFile::copyTemplate(program, folder, name);
    m_table = TableFile::openOrCreate(folder, name);
    // The grid is rebound only when a different table object came back; the same object is just
    // refreshed.
    if (DBGrid1->table() != m_table)
        DBGrid1->setTable(m_table);
    else
        DBGrid1->refresh();
}

void ElementLibrary::FormActivate()
{
    // For ceilings, R' shows the minimum resistance handed over and masivity resets to 1. A
    // ceiling Ro already picked (non-zero) comes back with its layer count, and a non-zero
    // masivity from the room handover replaces the 1.
    if (m_kind == Kind::Ceilings) {
        const auto &l = libraryHandover();
        Edit5->setText(text::floatToText(l.ceilingMinimumResistance));
        Edit3->setText(QStringLiteral("1"));
        zp::core::ctx().ceilingLibraryActive = 1;
        openTable();
        if (l.ceilingPickResistance != 0) {
            Edit2->setText(text::floatToText(l.ceilingPickResistance));
            Edit4->setText(QString::number(l.ceilingPickLayerCount));
        }
        if (roomHandover().masivityCoefficient != 0)
            Edit3->setText(text::floatToText(roomHandover().masivityCoefficient));
        return;
    }
    openTable();
    checkCondensation();
}

void ElementLibrary::checkCondensation()
{
    auto &l = libraryHandover();
    int &pending = m_kind == Kind::Walls ? l.wallCondensationPending : l.floorCondensationPending;
    // Runs only when Edit5Click set the flag to 1; any other value means no comparison is due.
    if (pending != 1)
        return;
    // Walls read R' from the handover, floors from the condensation form's own box.
    if (m_kind == Kind::Walls)
        Edit5->setText(text::floatToText(l.minimumResistance));
    else
        Edit5->setText(mfrezistentaro()->Edit3->text());
    if (Edit2->text().trimmed().isEmpty() || Edit5->text().trimmed().isEmpty())
        return; // compared at a later activation
    const double ro = double(zp::boxNumber(Edit2));
    const double rprim = double(zp::boxNumber(Edit5));
    // Warns only when R' exceeds Ro: Ro 1,2 with R' 1,5 warns, equal values do not. The flag
    // clears either way, so each opening from R' warns at most once.
    if (rprim > ro)
        Dialogs::info(this, QStringLiteral("Rezistenta calculata este mai mica decat cea a punctului de roua. "
                                           "Introduceti straturi izolatoare peretelui! "));
    pending = 0;
}

void ElementLibrary::BitBtn3Click()
{
    if (m_kind == Kind::Ceilings) {
        mftavan()->showModelessOver(this);
        return;
    }
    // A type's layers are keyed by its name: no layers without one.
    if (Edit1->text().trimmed().isEmpty())
        return;
    Tmfpereteexterior *calc = mfpereteexterior();
    calc->serve(this);
    calc->setElementName(Edit1->text());
    // The form may be gone by the time the calculator answers; the QPointer makes the callback do
    // nothing then.
    QPointer<ElementLibrary> self(this);
    awaitPick(PickKind::LayerCalculator, this, [self](const ElementPick &pick) {
        if (!self)
            return;
        const auto &l = libraryHandover();
        self->Edit2->setText(text::floatToText(pick.resistance_m2K_W));
        self->Edit4->setText(QString::number(l.layerCalcLayerCount));
    });
    calc->showModelessOver(this);
}

void ElementLibrary::BitBtn4Click()
{
    // Ceilings check condensation with the inertia of the last ceiling pick and the Ro text. Walls
    // ask the masivity form with the layer calculator's inertia, and the pick fills masivity.
    // Floors have no BitBtn4.
    if (m_kind == Kind::Ceilings) {
        zp::core::ctx().ceilingLibraryActive = 1;
        mfrezistentaro()->openFor(CondensationElement::Ceiling, libraryHandover().ceilingPickInertia, Edit2->text(),
                                  this);
        return;
    }
    QPointer<ElementLibrary> self(this);
    awaitPick(PickKind::Masivity, this, [self](const ElementPick &pick) {
        if (self)
            self->Edit3->setText(text::floatToText(pick.masivity));
    });
    mfindicererovi()->openFor(libraryHandover().layerCalcInertia, this);
}

void ElementLibrary::Edit5Click()
{
    auto &l = libraryHandover();
    // The inertia comes from the layer calculator, or from the room handover when that value is 0.
    double d = l.layerCalcInertia != 0 ? l.layerCalcInertia : roomHandover().pendingElementInertia;
    if (m_kind == Kind::Walls) {
        // The flag makes the next FormActivate compare Ro with the R' that the condensation form
        // produced.
        l.wallCondensationPending = 1;
        mfrezistentaro()->openFor(CondensationElement::Wall, d, Edit2->text(), this);
    } else {
        l.floorCondensationPending = 1;
        l.floorResistanceText = Edit2->text();
        mfrezistentaro()->openFor(CondensationElement::Floor, d, Edit2->text(), this);
    }
}

void ElementLibrary::loadCurrent()
{
    // With no current row every box is cleared. The ceiling R' box is left alone, since ceiling
    // rows store no R'.
    const int r = DBGrid1->currentRow();
    const bool any = r >= 0;
    Edit1->setText(any ? m_table->value(r, Denumirea) : QString());
    Edit4->setText(any ? m_table->value(r, NumarStraturi) : QString());
    Edit2->setText(any ? m_table->value(r, Rezistenta) : QString());
    Edit3->setText(any ? m_table->value(r, Masivitatea) : QString());
    if (m_kind != Kind::Ceilings)
        Edit5->setText(any ? m_table->value(r, Rprim) : QString());
}

void ElementLibrary::DBGrid1CellClick()
{
    if (DBGrid1->currentRow() < 0)
        return;
    loadCurrent();
    // Walls only load the row. Ceilings also ask for confirmation and, on Ok, hand the ceiling
    // back and close.
    if (m_kind != Kind::Ceilings)
        return;
    if (Dialogs::ask(this, QStringLiteral("Ati ales ") + Edit1->text() + QStringLiteral("! De acord?"),
                     zp::Buttons::OkCancel) != zp::Answer::Ok)
        return;
    handCeilingBack(true);
}

// The ceiling chosen (or on screen at "Inapoi") goes to the form that awaits
// it: name, Ro and m; D only from the composer (a stored type keeps none).
void ElementLibrary::handCeilingBack(bool chosen)
{
    auto &l = libraryHandover();
    const double ro = double(zp::boxNumber(Edit2));
    const double m = double(zp::boxNumber(Edit3));
    l.ceilingPickResistance = ro;
    l.ceilingPickName = Edit1->text();
    if (chosen)
        l.ceilingPickInertia = 0;
    roomHandover().masivityCoefficient = m;
    ElementPick pick;
    pick.typeName = l.ceilingPickName;
    pick.resistance_m2K_W = ro;
    pick.inertiaD = l.ceilingPickInertia;
    pick.masivity = m;
    DBGrid1->close();
    m_table.reset();
    close();
    deliverPick(PickKind::Ceiling, pick);
}

// firstPrior enables the first and prior buttons; nextLast enables the next and last buttons.
void ElementLibrary::enableNavigation(bool firstPrior, bool nextLast)
{
    BitBtn1->setEnabled(firstPrior);
    BitBtn2->setEnabled(firstPrior);
    BitBtn5->setEnabled(nextLast);
    BitBtn6->setEnabled(nextLast);
}

void ElementLibrary::BitBtn1Click()
{
    if (DBGrid1->isEmpty())
        return;
    DBGrid1->first();
    loadCurrent();
    enableNavigation(false, true);
}

void ElementLibrary::BitBtn2Click() { step(-1); }

void ElementLibrary::BitBtn5Click() { step(+1); }

// Prior (-1) or next (+1): at the end of the table the buttons of that end are
// disabled without moving.
void ElementLibrary::step(int direction)
{
    if (DBGrid1->isEmpty())
        return;
    if (direction < 0 ? DBGrid1->atFirst() : DBGrid1->atLast()) {
        // Example: at the last row a step of +1 leaves first and prior enabled and disables next
        // and last.
        enableNavigation(direction > 0, direction < 0);
        return;
    }
    DBGrid1->setPosition(DBGrid1->position() + direction);
    loadCurrent();
    enableNavigation(true, true);
}

void ElementLibrary::BitBtn6Click()
{
    if (DBGrid1->isEmpty())
        return;
    DBGrid1->last();
    loadCurrent();
    enableNavigation(true, false);
}

// Returns the first problem found, as the message to show, or empty. ownRow is the row being
// saved, which the duplicate-name check skips; -1 for a new row checks every row.
QString ElementLibrary::checkBoxes(int ownRow) const
{
    const QString name = Edit1->text().trimmed();
    if (name.isEmpty())
        return QStringLiteral("Completati denumirea");
    for (int r = 0; r < m_table->rowCount(); ++r)
        if (r != ownRow && m_table->value(r, Denumirea).trimmed() == name)
            return QStringLiteral("Exista deja un tip cu denumirea ") + name;
    long long layers = 0;
    // An empty layer count is allowed; a filled one must be a whole number.
    if (!Edit4->text().trimmed().isEmpty() && !text::tryParseInt(Edit4->text().trimmed(), layers))
        return QStringLiteral("Numarul de straturi trebuie sa fie un numar intreg");
    const std::pair<QLineEdit *, const char *> numbers[] = {
        {Edit2, "Rezistenta Ro"}, {Edit3, "Coeficientul de masivitate"}, {Edit5, "R'"}};
    for (const auto &[box, caption] : numbers)
        if ((box != Edit5 || m_kind != Kind::Ceilings) && !box->text().trimmed().isEmpty() && !isNumber(box->text()))
            return QString::fromLatin1(caption) + QStringLiteral(" trebuie sa fie un numar");
    return {};
}

// A text the table cannot hold is refused, naming its box, before any row changes: the
// table would put every row back to the file's, and a correction kept over a refused save
// would be lost with them.
void ElementLibrary::refuseUnstorableBoxes() const
{
    // The boxes are listed in column order, so index f is also the field the exception names.
    QList<QLineEdit *> boxes = {Edit1, Edit4, Edit2, Edit3};
    if (m_kind != Kind::Ceilings)
        boxes << Edit5;
    for (int f = 0; f < boxes.size(); ++f)
        if (const QString bad = zp::table::unstorableCharacter(boxes[f]->text()); !bad.isEmpty())
            throw zp::table::UnstorableText(m_table->name(), m_table->fieldName(f), boxes[f]->text(), bad);
}

void ElementLibrary::storeRow(int row)
{
    m_table->setValue(row, Denumirea, Edit1->text());
    m_table->setValue(row, NumarStraturi, Edit4->text());
    m_table->setValue(row, Rezistenta, Edit2->text());
    m_table->setValue(row, Masivitatea, Edit3->text());
    if (m_kind != Kind::Ceilings)
        m_table->setValue(row, Rprim, Edit5->text());
}

void ElementLibrary::BitBtn7Click()
{
    // openTable runs first, so checkBoxes looks for duplicates in the table it returns even when
    // the grid was never opened.
    openTable();
    if (const QString problem = checkBoxes(-1); !problem.isEmpty()) {
        Dialogs::info(this, problem);
        return;
    }
    refuseUnstorableBoxes();
    QStringList values = {Edit1->text(), Edit4->text(), Edit2->text(), Edit3->text()};
    if (m_kind != Kind::Ceilings)
        values << Edit5->text();
    DBGrid1->appendRow(values);
    // After an add, and after a save, the wall library clears every box except R'.
    if (m_kind == Kind::Walls)
        for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
            e->clear();
}

void ElementLibrary::BitBtn8Click()
{
    const int row = DBGrid1->currentRow();
    if (row < 0)
        return;
    if (const QString problem = checkBoxes(row); !problem.isEmpty()) {
        Dialogs::info(this, problem);
        return;
    }
    const QString oldName = m_table->value(row, Denumirea);
    const QString newName = Edit1->text();
    // The row's id is taken before the save so the same row can be found again after refresh moves
    // it.
    const quint64 id = m_table->rowId(row);
    refuseUnstorableBoxes();
    storeRow(row);
    DBGrid1->saveTable();
    // The layers follow a renamed type. Refused as busy (or for a full disk), the new
    // name stays on them in memory, with every layer kept before, for the next save.
    if (m_kind != Kind::Ceilings && oldName != newName.trimmed() && TableFile::exists(zp::core::ctx().projectFolder, kLayers)) {
        m_layers = TableFile::open(zp::core::ctx().projectFolder, kLayers);
        const QList<int> own = m_layers->rowsWhereEqual({{QStringLiteral("Nume"), oldName}});
        if (!own.isEmpty()) {
            // Every layer row under the old name gets the new name in column 0. The layer table is
            // written only when some row matched.
            for (int r : own)
                m_layers->setValue(r, 0, newName);
            m_layers->saveTyped();
        }
    }
    // The edited row stays current, wherever rows another program stored meanwhile put
    // it: a second save writes to it again, never to another row.
    DBGrid1->refresh();
    DBGrid1->goToTableRow(m_table->rowOfId(id));
    if (m_kind == Kind::Walls)
        for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
            e->clear();
}

void ElementLibrary::BitBtn9Click()
{
    const int row = DBGrid1->currentRow();
    if (row < 0)
        return;
    const QString name = m_table->value(row, Denumirea);
    // The grid position is taken before the delete, so the view can land on the row before the
    // deleted one.
    const int pos = DBGrid1->position();
    // Refused as busy (or for a full disk), the type comes back where it stood and every
    // row kept over an earlier refusal stays, for the next save to store.
    try {
        m_table->deleteRowTyped(row);
    } catch (...) {
        DBGrid1->refresh();
        throw;
    }
    const auto showPrevious = [this, pos] {
        DBGrid1->refresh();
        // Clamped at 0, so deleting the first row shows the new first row.
        DBGrid1->setPosition(qMax(0, pos - 1));
        loadCurrent();
    };
    // The type's layers go with it, in one write of the layer table (ceilings store none).
    // That write refused as busy (or for a full disk), the layers stay deleted in memory,
    // with every layer kept before, and the next save of the layers stores it.
    const QString folder = zp::core::ctx().projectFolder;
    try {
        if (m_kind != Kind::Ceilings && TableFile::exists(folder, kLayers)) {
            m_layers = TableFile::open(folder, kLayers);
            const QList<int> own = m_layers->rowsWhereEqual({{QStringLiteral("Nume"), name}});
            // Deleted from the last index back, so the indices still waiting to be deleted do not
            // shift.
            for (auto it = own.crbegin(); it != own.crend(); ++it)
                m_layers->deleteRow(*it);
            if (!own.isEmpty())
                m_layers->saveTyped();
        }
    } catch (...) {
        showPrevious();
        throw;
    }
    showPrevious();
}

void ElementLibrary::BitBtn10Click()
{
    // For ceilings, an Ro on screen is handed back with the composer's inertia kept, and every box
    // but R' (the minimum resistance) is cleared. Otherwise the tables are released, all five
    // boxes cleared and the form closed.
    if (m_kind == Kind::Ceilings && !Edit2->text().trimmed().isEmpty()) {
        handCeilingBack(false);
        for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
            e->clear();
        return;
    }
    DBGrid1->close();
    m_table.reset();
    m_layers.reset();
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->clear();
    close();
}

// ------------------------------------------------------------------ the two libraries

Tmfperetiexteriori::Tmfperetiexteriori(QWidget *parent) : ElementLibrary(Kind::Walls, parent) {}
Tmfperetiexteriori *mfperetiexteriori() { return zp::formInstance<Tmfperetiexteriori>(); }

Tmfpardoseli::Tmfpardoseli(QWidget *parent) : ElementLibrary(Kind::Floors, parent) {}
Tmfpardoseli *mfpardoseli() { return zp::formInstance<Tmfpardoseli>(); }

Tmftavane::Tmftavane(QWidget *parent) : ElementLibrary(Kind::Ceilings, parent) {}
Tmftavane *mftavane() { return zp::formInstance<Tmftavane>(); }

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_elementlibrary() {
    // The menu keys match the object names that the constructor gives each kind.
    zp::core::registerOpener(QStringLiteral("mfperetiexteriori"), [](const zp::core::OpenRequest &rq) { showOver(mfperetiexteriori(), rq); });
    zp::core::registerOpener(QStringLiteral("mfpardoseli"), [](const zp::core::OpenRequest &rq) { showOver(mfpardoseli(), rq); });
    zp::core::registerOpener(QStringLiteral("mftavane"), [](const zp::core::OpenRequest &rq) { showOver(mftavane(), rq); });
}
