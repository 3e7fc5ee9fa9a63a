#pragma once
// What the heating forms take from the project core and from the thermal balance:
// the chosen project folder, the catalogue folder, and the rooms of the thermal
// balance with their heat need. Every heating form reaches its project tables
// through projectFolder() alone.

#include "core/coretables.h"

#include <QList>
#include <QString>

class QWidget;

namespace zp::heating {

// A helper form shown modeless over a modal form must belong to it to stay usable
// while the modal form runs: it is given `owner` as parent (keeping its window kind).
void keepUsableOver(QWidget *helper, QWidget *owner);

// A failure the designer must read, in the forms' own words.
using HeatingError = core::CoreError;

// The client project folder chosen in the main program (empty while none is chosen).
QString projectFolder();
// The catalogue folder ("c:\rerovi\application\database\").
QString catalogFolder();

// One heated room of the thermal balance.
struct RoomNeed {
    QString room;   // room name, as the thermal balance spells it
    QString need_W; // total heat need, W, as stored
};

// The rooms of the thermal balance in table order: a detailed project reads
// NUMEINCAP and QTOTAL of tbadaosuri.dbf, a quick project numele and caldura of
// daterapide.dbf. Throws HeatingError naming the table when it is missing.
QList<RoomNeed> thermalRoomNeeds(const QString &folder, bool quickProject);

} // namespace zp::heating
