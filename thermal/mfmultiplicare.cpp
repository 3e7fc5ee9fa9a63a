/*
 * Shows the current room's element rows and its additions row as read from the project folder, and
 * on "Multiplica" copies that room N times under names asked one by one. FormActivate fills the
 * room label and both read-only grids from roomToCopy. BitBtn3Click checks the project, the count
 * N, the room and the declared number of rooms, collects every name, and only then calls
 * multiplyRoom once. The project folder and the room both come from ctx(), so the form always
 * works on the room current when it is activated or clicked.
 */
#include "thermal/mfmultiplicare.h"
#include "thermal/openers.h"

#include "core/context.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "thermal/multiplication.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"
#include "thermal/totalsui.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::thermal;
using zp::core::ctx;

namespace {

// Thirteen titles, one for each of the thirteen element fields that FormActivate takes starting at
// element::NumeIncape.
const char *const kElementTitles[13] = {"Numele",          "Element Constr.", "Orientare",     "Lungime",
                                        "Latime",          "Suprafata",       "Suprf. Scazuta", "Suprf. Calculata",
                                        "     Ro",         "Grad masivitate", "T interioara",  "Variatia T",
                                        "    QT"};
// Fourteen titles, matching the first fourteen additions fields that FormActivate shows.
const char *const kAdditionTitles[14] = {"Numele",     "Suma Rosturi", "Adaos Orientare", "Coeficient i", "Factor E",
                                         "Nao",        "Densitate aer", "Volum incap.",   "    Qu",       "    Qi1",
                                         "    Qi2",    "   Qimax",      "    Qt",         "    Qtotal"};

// Builds a read-only grid with a title row and a total of two rows, so an empty room still shows
// one blank data row; the first column is 110 wide and the rest are 80.
zp::StringGrid *grid(QWidget *owner, const QString &name, int columns, const char *const titles[])
{
    auto *g = named(new zp::StringGrid(owner), name);
    g->setColCount(columns);
    g->setFixedCols(0);
    g->setFixedRows(1);
    g->setRowCountTotal(2);
    for (int c = 0; c < columns; ++c) {
        // Trimmed because some titles carry leading spaces.
        g->setCell(c, 0, QString::fromLatin1(titles[c]).trimmed());
        g->setColWidth(c, c == 0 ? 110 : 80);
    }
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

} // namespace

Tmfmultiplicare::Tmfmultiplicare(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfmultiplicare"));
    setWindowTitle(QStringLiteral("Multiplicare Calcul"));
    Label2 = named(new QLabel(this), QStringLiteral("Label2"));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    auto *g1 = new QGroupBox(QStringLiteral("Baza de date a elementelor constructive"), this);
    StringGrid1 = grid(g1, QStringLiteral("StringGrid1"), 13, kElementTitles);
    (new QVBoxLayout(g1))->addWidget(StringGrid1);
    auto *g2 = new QGroupBox(QStringLiteral("Baza de date a adaosurilor de compensare pentru incaperea selectionata"), this);
    StringGrid2 = grid(g2, QStringLiteral("StringGrid2"), 14, kAdditionTitles);
    StringGrid2->setMaximumHeight(90);
    (new QVBoxLayout(g2))->addWidget(StringGrid2);
    // Starts at "1"; despite the number filter, BitBtn3Click still checks this text with
    // copyCountError before reading it.
    Edit1 = namedBox(this, QStringLiteral("Edit1"), QStringLiteral("1"));
    zp::installNumberFilter(Edit1);
    Edit1->setMaximumWidth(80);
    BitBtn3 = named(new QPushButton(QStringLiteral("Multiplica"), this), QStringLiteral("BitBtn3"));
    BitBtn1 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn1"));
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Numele Incaperii"), this));
    top->addWidget(Label2, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Introduceti factorul de multiplicare pentru incaperea de pe ecran"), this));
    bottom->addWidget(Edit1);
    bottom->addStretch();
    bottom->addWidget(BitBtn3);
    bottom->addWidget(BitBtn1);
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(g1, 1);
    v->addWidget(g2);
    v->addLayout(bottom);
    resize(1000, 480);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfmultiplicare::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

void Tmfmultiplicare::FormActivate()
{
    if (!requireProject(this))
        return;
    const QString room = ctx().currentRoomName;
    Label2->setText(room);
    const RoomToCopy copy = roomToCopy(ctx().projectFolder, room);
    QList<QStringList> rows;
    for (const QStringList &r : copy.elements)
        rows << r.mid(element::NumeIncape, 13);
    StringGrid1->setRowTexts(1, rows);
    // With no additions, one empty row is passed so that grid row 1 is still set.
    StringGrid2->setRowTexts(1, copy.additions.isEmpty() ? QList<QStringList>{QStringList()}
                                                         : QList<QStringList>{copy.additions.mid(0, 14)});
}

void Tmfmultiplicare::BitBtn3Click()
{
    if (!requireProject(this))
        return;
    const QString folder = ctx().projectFolder;
    const QString room = ctx().currentRoomName;
    // The count is checked before toInt, so the toInt below only reads text that has passed that
    // check.
    if (const auto e = copyCountError(Edit1->text())) {
        zp::Dialogs::info(this, *e);
        return;
    }
    const int n = Edit1->text().trimmed().toInt();
    // The room is read from the folder again at click time, not from the grids, so a room that has
    // changed since activation is checked as it is now.
    if (const auto e = roomCopyError(room, roomToCopy(folder, room))) {
        zp::Dialogs::info(this, *e);
        return;
    }
    // A question with the single button Yes: Yes abandons, closing it goes on.
    if (exceedsDeclaredRooms(folder, n) &&
        zp::Dialogs::ask(this,
                         QStringLiteral("Atentie depasiti numarul de camere declarate! Reveniti in pagina anterioara "
                                        "si redeclarati numarul sau modificati coeficientul de multiplicare"),
                         zp::Buttons::YesOnly) == zp::Answer::Yes)
        return;
    QStringList names;
    // For example, with N = 3 this asks three names, each starting as "Nume incapere";
    // copyNameError gets every name so far together with k.
    for (int k = 1; k <= n; ++k) {
        QString name = QStringLiteral("Nume incapere");
        if (!zp::Dialogs::inputQuery(this, QStringLiteral("Numele camerei ") + QString::number(k),
                                     QStringLiteral("Numele"), name))
            return; // a cancelled name cancels the whole multiplication
        names << name;
        // Any refusal returns before multiplyRoom, so a rejected or cancelled name leaves the
        // project unchanged.
        if (const auto e = copyNameError(folder, names, k)) {
            zp::Dialogs::info(this, *e);
            return;
        }
    }
    // Every name goes in one call, after all the checks have passed.
    multiplyRoom(folder, room, names);
}

// Every caller shares the one instance that zp::formInstance returns.
Tmfmultiplicare *mfmultiplicare() { return zp::formInstance<Tmfmultiplicare>(); }

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mfmultiplicare() {
    // The menu opens the form through the key "mfmultiplicare".
    zp::core::registerOpener(QStringLiteral("mfmultiplicare"), [](const zp::core::OpenRequest &rq) { showAsRequested(mfmultiplicare(), rq); });
}
