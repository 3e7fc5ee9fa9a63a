/*
 * Network design hub. On each activation it rewrites camere.db from the thermal balance in
 * verificare, reads it back and lists each room's name and need. Column 2's "*" marks are kept by
 * row position. Clicking a room row marks it and opens the radiator choice for that room with its
 * need. The registration at the end also hooks project start, so this list and the radiator choice
 * drop the previous project's rooms.
 */
#include "heating/mfproiectare.h"
#include "heating/openers.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "heating/heatingproject.h"
#include "heating/mfalegerecamere.h"
#include "heating/networktables.h"
#include "platform/forms/guard.h"
#include "platform/forms/stringgrid.h"
#include "thermal/totalsui.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::heating;
using zp::thermal::named;

namespace {
constexpr int kListRows = 100; // the list shows at least this many rows, more when the project has more rooms
}

Tmfproiectare::Tmfproiectare(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfproiectare"));
    setWindowTitle(QStringLiteral("Proiectare Retea"));
    // Asks the window manager for a fixed-size dialog frame on Windows.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    Label1 = named(new QLabel(QStringLiteral("Proiectarea retelei si componentelor sale"), this),
                   QStringLiteral("Label1"));
    QFont big = Label1->font();
    big.setBold(true);
    // The title font is 1.3 times the default size, so a 9 pt default gives 11.7 pt.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    Label1->setFont(big);
    Label2 = named(new QLabel(QStringLiteral(" Incaperile incalzite conform bilantului rerovi"), this),
                   QStringLiteral("Label2"));
    StringGrid1 = named(new zp::StringGrid(this), QStringLiteral("StringGrid1"));
    StringGrid1->setColCount(3);
    StringGrid1->setFixedCols(0);
    StringGrid1->setFixedRows(1);
    // One header row plus 99 room rows before any project is read.
    StringGrid1->setRowCountTotal(kListRows);
    StringGrid1->setColWidth(0, 151);
    StringGrid1->setColWidth(1, 90);
    StringGrid1->setColWidth(2, 95);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The minimum width is the three column widths (336) plus 40 for the frame and scroll bar.
    StringGrid1->setMinimumSize(151 + 90 + 95 + 40, 320);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    BitBtn1 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn1"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    auto *main = new QVBoxLayout(this);
    main->addWidget(Label1);
    main->addWidget(Label2);
    main->addWidget(StringGrid1, 1);
    main->addLayout(buttons);

    zp::connectGuarded(StringGrid1, &zp::StringGrid::selectCell, this, &Tmfproiectare::StringGrid1SelectCell);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfproiectare::BitBtn1Click);
}

void Tmfproiectare::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    // Clears names and needs in every row, header included, but not column 2, so the "*" marks
    // survive a reactivation.
    for (int r = 0; r < StringGrid1->rowCountTotal(); ++r) {
        StringGrid1->setCell(0, r, QString());
        StringGrid1->setCell(1, r, QString());
    }
    const QString folder = projectFolder();
    openOrCreateTable(folder, kRoomTable);
    openOrCreateTable(folder, kPartsTable);
    // The room table is rewritten before it is read below, so the list shows the thermal balance
    // as it is now.
    verificare();

    const auto rooms = zp::table::TableFile::open(folder, QString::fromLatin1(kRoomTable));
    const int n = rooms->rowCount();
    // The grid grows with the project: 120 rooms need 121 rows, the header included.
    if (StringGrid1->rowCountTotal() < n + 1)
        StringGrid1->setRowCountTotal(n + 1);
    StringGrid1->setCell(0, 0, QStringLiteral("Numele Incaperii"));
    StringGrid1->setCell(1, 0, QStringLiteral("Qtotal"));
    StringGrid1->setCell(2, 0, QStringLiteral("OK"));
    QList<QStringList> lines;
    lines.reserve(n);
    for (int r = 0; r < n; ++r)
        lines.append({rooms->value(r, room::Camera), rooms->value(r, room::Q), StringGrid1->cell(2, r + 1)});
    // setRowTexts can leave the grid shorter; this count restores it, so 100 rows showing 30 rooms
    // stay 100.
    const int total = StringGrid1->rowCountTotal();
    StringGrid1->setRowTexts(1, lines);
    if (StringGrid1->rowCountTotal() < total)
        StringGrid1->setRowCountTotal(total); // the rows below the rooms stay, empty, with their marks
}

void Tmfproiectare::letGoOfProject()
{
    // Starts at row 1 to keep the header; marks are cleared too.
    for (int r = 1; r < StringGrid1->rowCountTotal(); ++r)
        for (int c = 0; c < StringGrid1->colCount(); ++c)
            StringGrid1->setCell(c, r, QString());
}

void Tmfproiectare::verificare()
{
    const QString folder = projectFolder();
    // Read first: a missing thermal balance leaves the room table as it was.
    const QList<RoomNeed> needs = thermalRoomNeeds(folder, zp::core::ctx().quickProjectMode == 1);
    const auto rooms = openOrCreateTable(folder, kRoomTable);
    // The table is emptied and refilled in one batch, so rooms never pile up across activations;
    // save comes before commit.
    zp::table::Batch batch(rooms);
    rooms->deleteAll();
    for (const RoomNeed &n : needs) {
        const int r = rooms->appendRow();
        rooms->setValue(r, room::Camera, n.room);
        rooms->setValue(r, room::Q, n.need_W);
    }
    rooms->save();
    batch.commit();
    setWindowTitle(QStringLiteral("Camere din Proiect"));
}

void Tmfproiectare::StringGrid1SelectCell(int, int row)
{
    const QString roomName = StringGrid1->cell(0, row);
    // Blank rows below the rooms do nothing when clicked.
    if (roomName.isEmpty())
        return;
    const QString need = StringGrid1->cell(1, row);
    // The row is marked before the radiator choice opens.
    StringGrid1->setCell(2, row, QStringLiteral("*"));
    mfalegerecamere()->openFor(roomName, need);
}

void Tmfproiectare::BitBtn1Click()
{
    close();
}

Tmfproiectare *mfproiectare()
{
    return zp::formInstance<Tmfproiectare>();
}

// Menu wiring of the forms of this file.
void zp::heating::openers::in_mfproiectare() {
    zp::core::registerOpener(QStringLiteral("mfproiectare"), [](const zp::core::OpenRequest &rq) {
        zp::thermal::showAsRequested(mfproiectare(), rq);
    });
    // Another project started: the rooms listed and marked, and the radiator choice of one
    // of them, were the previous project's.
    zp::core::registerProjectStart(QStringLiteral("mfproiectare"), [] {
        // Only forms that already exist are told; a null result skips them.
        if (Tmfproiectare *f = zp::existingForm<Tmfproiectare>())
            f->letGoOfProject();
        if (Tmfalegerecamere *f = zp::existingForm<Tmfalegerecamere>())
            f->letGoOfProject();
    });
}
