/*
 * A shared picker that offers the project's mounted list of windows, doors or skylights and
 * returns one chosen type with its resistance to the room form. Kind names the list table, the
 * message for a missing list, the Ro values offered by the combo box and three switches. openList
 * runs at each activation. A row click or navigator move copies that row's Ro into the combo. OK
 * reads the combo and the optional joint length, builds the type name, closes the picker and hands
 * the pick on through deliverPick; m_toldMissing, reset at each showing, limits the missing-list
 * message to once per showing.
 */
#include "thermal/mountedpicker.h"
#include "thermal/openers.h"
#include "thermal/mffereastraexterioara.h"
#include "thermal/mfluminatoare.h"
#include "thermal/mfusaexterioara.h"

#include "core/context.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/table/tablefile.h"
#include "thermal/formbits.h"

#include <QVBoxLayout>

#include <utility>

using namespace zp::thermal;
using namespace zp::thermal::bits;
using zp::table::TableFile;

MountedPicker::MountedPicker(const Kind &kind, QWidget *parent) : zp::Form(parent), m_kind(kind)
{
    setObjectName(QString::fromLatin1(kind.instance));
    setWindowTitle(QString::fromLatin1(kind.caption));
    auto *root = new QVBoxLayout(this);
    DBGrid1 = named(new zp::DBGrid(this), "DBGrid1");
    DBGrid1->setMinimumSize(260, 200);
    root->addWidget(DBGrid1);
    using N = zp::DBNavigator;
    DBNavigator1 = named(new N(this, {N::First, N::Prior, N::Next, N::Last},
                               {QStringLiteral("Prima Inregistrare"), QStringLiteral("Inregistrarea anterioara"),
                                QStringLiteral("Inregistrarea urmatoare"), QStringLiteral("Ultima inregistrare")}),
                         "DBNavigator1");
    DBNavigator1->setGrid(DBGrid1);
    root->addWidget(DBNavigator1);
    auto *g = new QGridLayout;
    int row = 0;
    // The combo offers the kind's listed resistances and stays editable, so a value that is not in
    // the list can be typed.
    ComboBox1 = comboBox(this, "ComboBox1", kind.items, QStringLiteral("0,172"));
    if (kind.filterResistance)
        zp::installNumberFilter(ComboBox1->lineEdit());
    captioned(g, row, QStringLiteral("Rezistenta Ro"), ComboBox1, QStringLiteral("m2°K/W"));
    // Without jointBox, Edit1 stays null, and SpeedButton1Click tests that before reading a joint
    // length.
    if (kind.jointBox) {
        Edit1 = named(new QLineEdit(QStringLiteral("0"), this), "Edit1");
        zp::installNumberFilter(Edit1);
        auto *caption = new QLabel(QStringLiteral("Lungimea suplimentara a rosturilor altele decat perimetrul ferestrei"), this);
        caption->setWordWrap(true);
        g->addWidget(caption, row, 0);
        g->addWidget(Edit1, row, 1);
        g->addWidget(new QLabel(QStringLiteral("metri"), this), row++, 2);
    }
    SpeedButton1 = toolButton(this, "SpeedButton1", QStringLiteral("OK"));
    g->addWidget(SpeedButton1, row, 1);
    root->addLayout(g);

    connect(DBGrid1, &zp::DBGrid::rowClicked, this, [this] { zp::guard(this, [this] { DBGrid1CellClick(); }); });
    // Navigator moves copy the resistance as well, so stepping through rows keeps the combo in
    // line with the current row.
    connect(DBNavigator1, &zp::DBNavigator::clicked, this, [this] { DBGrid1CellClick(); });
    zp::connectGuarded(SpeedButton1, &QToolButton::clicked, this, &MountedPicker::SpeedButton1Click);
}

void MountedPicker::openList()
{
    const QString folder = zp::core::ctx().projectFolder;
    const QString name = QString::fromLatin1(m_kind.table);
    // Neither a missing project folder nor a missing list opens anything, and the grid keeps
    // whatever it showed before.
    if (folder.isEmpty() || !TableFile::exists(folder, name)) {
        // Told once for each showing: the window manager may activate the picker again
        // while its message is up or as it closes, so the showing counts as told before
        // the message is shown.
        if (!std::exchange(m_toldMissing, true))
            zp::Dialogs::info(this, QString::fromLatin1(m_kind.missingMessage));
        return;
    }
    // A successful opening clears the flag, so a list that goes missing later is reported again.
    m_toldMissing = false;
    DBGrid1->setTable(TableFile::open(folder, name), {QStringLiteral("Cod")}, {QStringLiteral("Cod")});
    // Only kinds with firstRowOnOpen jump to the first row and load its Ro; the others keep the
    // combo text from before.
    if (m_kind.firstRowOnOpen && !DBGrid1->isEmpty()) {
        DBGrid1->first();
        // Column 2 is Ro, following the name, code, Ro order in which the mounted libraries append
        // rows.
        ComboBox1->setCurrentText(DBGrid1->value(2));
    }
}

void MountedPicker::FormActivate() { openList(); }

// Each new showing may report a missing list once more.
void MountedPicker::FormShow() { m_toldMissing = false; }

void MountedPicker::DBGrid1CellClick()
{
    if (DBGrid1->currentRow() >= 0)
        ComboBox1->setCurrentText(DBGrid1->value(2));
}

void MountedPicker::SpeedButton1Click()
{
    ElementPick pick;
    // A box that holds no number stops here and the form stays open.
    pick.resistance_m2K_W = ComboBox1->lineEdit() ? double(zp::boxNumber(ComboBox1->lineEdit()))
                                                  : zp::text::parseFloat(ComboBox1->currentText());
    // Without a joint box the pick keeps the joint length it was constructed with.
    if (Edit1)
        pick.extraJoint_m = double(zp::boxNumber(Edit1));
    // Code, a space, then name: a row with code F1 and name X gives "F1 X". With no current row it
    // is whatever value returns for that case.
    pick.typeName = DBGrid1->value(1) + QLatin1Char(' ') + DBGrid1->value(0);
    // The picker closes before delivering, so the receiver handles the pick with the picker
    // already gone.
    close();
    deliverPick(m_kind.pick, pick);
}

// ------------------------------------------------------------------ the three pickers

namespace {
// Shown over the room form, a picker stays on top of it and of the windows of the program
// beneath it (the window picker's "stays on top"), and above no other program's windows.
template <class T> void openPicker(const zp::core::OpenRequest &rq, T *f) { showOver(f, rq); }
} // namespace

// The window picker lists ferestremontate.db, the table filled by the window library's add button.
Tmffereastraexterioara::Tmffereastraexterioara(QWidget *parent)
    : MountedPicker({PickKind::Window, "mffereastraexterioara", "Fereastra exterioara si interioara",
                     "ferestremontate.db", "Nu aveti nici o baza de date a ferestrelor creata.",
                     {"0,172", "0,172", "0,172", "0,192", "0,254", "0,278", "0,308", "0,345", "0,310", "0,345",
                      "0,287", "0,392", "0,308", "0,431", "0,287", "0,431"},
                     true, false, false},
                    parent)
{
}
Tmffereastraexterioara *mffereastraexterioara() { return zp::formInstance<Tmffereastraexterioara>(); }

Tmfusaexterioara::Tmfusaexterioara(QWidget *parent)
    : MountedPicker({PickKind::Door, "mfusaexterioara", "Usi exterioare sau interioare montate", "usimontate.db",
                     "Nu aveti nici o baza de date a usilor creata.",
                     {"0,172", "0,287", "0,216", "0,431", "0,345", "0,431"}, false, false, true},
                    parent)
{
}
Tmfusaexterioara *mfusaexterioara() { return zp::formInstance<Tmfusaexterioara>(); }

Tmfluminatoare::Tmfluminatoare(QWidget *parent)
    : MountedPicker({PickKind::Skylight, "mfluminatoare", "Luminatoare", "luminatoaremontate.db",
                     "Nu aveti nici o baza de date a luminatoarelor creata.",
                     {"0,172", "0,172", "0,182", "0,310", "0,310", "0,345", "0,246", "0,431"}, false, true, true},
                    parent)
{
}
Tmfluminatoare *mfluminatoare() { return zp::formInstance<Tmfluminatoare>(); }

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mountedpicker() {
    // Each picker is registered under its instance name and shown over the form that requests it.
    zp::core::registerOpener(QStringLiteral("mffereastraexterioara"), [](const zp::core::OpenRequest &rq) { openPicker(rq, mffereastraexterioara()); });
    zp::core::registerOpener(QStringLiteral("mfusaexterioara"), [](const zp::core::OpenRequest &rq) { openPicker(rq, mfusaexterioara()); });
    zp::core::registerOpener(QStringLiteral("mfluminatoare"), [](const zp::core::OpenRequest &rq) { openPicker(rq, mfluminatoare()); });
}
