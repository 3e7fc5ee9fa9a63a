#pragma once
// What the main window's room list and element list show for a project folder.
// Plain functions over the project's tables; the window only copies them into its grids.

#include <QList>
#include <QString>
#include <QStringList>

namespace zp::core {

// The rooms of a project: the distinct room names of its room table, in ascending order.
// A missing table gives found == false and no names (an empty list, not an error).
struct RoomList {
    bool found = false;
    QStringList names;
};
// Detailed project: distinct NUMEINCAPE of datecalcul.dbf.
RoomList detailedRooms(const QString &folder);
// Quick project: distinct NUMELE of daterapide.dbf.
RoomList quickRooms(const QString &folder);

// One line of the element list: column 0 and column 1.
struct ElementLine {
    QString name;
    QString length; // m, as stored; empty when the list shows names only
};

// The element lines of a room: every row of `roomTable` (in `folder`) whose field 1 equals
// the room gives its field 2 (and, with lengths, field 4), then every part of tbpiese.db
// whose `camera` equals the room gives `Echipament` (and, with lengths, `Lungimea Tevii`).
// A room reading "Camera" or empty gives no line; missing tables give no line.
QList<ElementLine> elementLines(const QString &folder, const QString &roomTable, const QString &room,
                                bool withLengths);

// The element selection: "Zona 1" ... "Zona 10" and "Central" are floor-heating zones,
// whose column 1 is the pitch followed by "mm" ("75 mm" gives the pitch text "75 ").
bool isZoneLine(const QString &name);
QString zonePitchOf(const QString &column1);

} // namespace zp::core
