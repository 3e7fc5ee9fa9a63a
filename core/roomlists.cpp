/*
 * Reads a project folder's room and element tables to give the room names and element lines that
 * the main window copies into its grids. roomsOf and addLines both return nothing when the folder
 * is empty or the table is absent, so a missing table is never an error. elementLines takes its
 * lines from the room table first and from the parts table after it, in that order.
 */
#include "core/roomlists.h"

#include "core/context.h"
#include "core/coretables.h"
#include "platform/table/tablefile.h"

namespace zp::core {

using table::TableFile;

namespace {
RoomList roomsOf(const QString &folder, const char *tableName, const char *field) {
    RoomList list;
    const QString name = QString::fromLatin1(tableName);
    if (folder.isEmpty() || !TableFile::exists(folder, name))
        return list;
    auto t = TableFile::open(folder, name);
    // found is set once the table is known to exist, so a table with no rows still gives found
    // true and an empty name list.
    list.found = true;
    list.names = t->distinctValues(QString::fromLatin1(field));
    return list;
}

void addLines(QList<ElementLine> &out, const QString &folder, const QString &tableName, int keyField,
              int nameField, int lengthField, const QString &room, bool withLengths) {
    if (folder.isEmpty() || !TableFile::exists(folder, tableName))
        return;
    auto t = TableFile::open(folder, tableName);
    // Fields are read by position, so a table with too few fields for the key or the name gives no
    // line at all.
    if (keyField >= t->fieldCount() || nameField >= t->fieldCount())
        return;
    for (int r : t->rowsWhereEqual({{t->fieldName(keyField), room}}))
        out.append({t->value(r, nameField),
                    withLengths && lengthField < t->fieldCount() ? t->value(r, lengthField) : QString()});
}
} // namespace

RoomList detailedRooms(const QString &folder) { return roomsOf(folder, kElementTable, "NUMEINCAPE"); }

RoomList quickRooms(const QString &folder) { return roomsOf(folder, kQuickRoomTable, "NUMELE"); }

QList<ElementLine> elementLines(const QString &folder, const QString &roomTable, const QString &room,
                                bool withLengths) {
    QList<ElementLine> out;
    // An empty room, or one equal to kNoRoom, selects nothing, so neither table is opened.
    if (room.isEmpty() || room == kNoRoom)
        return out;
    addLines(out, folder, roomTable, 1, 2, 4, room, withLengths);
    addLines(out, folder, QString::fromLatin1(kPartsTable), parts::Camera, parts::Echipament, parts::LungimeaTevii,
             room, withLengths);
    return out;
}

bool isZoneLine(const QString &name) {
    if (name == QLatin1String("Central"))
        return true;
    if (!name.startsWith(QLatin1String("Zona ")))
        return false;
    bool ok = false;
    const int n = name.mid(5).toInt(&ok);
    // The last comparison rejects text that toInt accepts but that is not the bare number: "Zona
    // +3" reads as 3, but "+3" differs from "3".
    return ok && n >= 1 && n <= 10 && name.mid(5) == QString::number(n);
}

// Drops the last two characters, the unit: "75 mm" gives "75 ", and text of two characters or
// fewer gives an empty pitch.
QString zonePitchOf(const QString &column1) { return column1.size() <= 2 ? QString() : column1.left(column1.size() - 2); }

} // namespace zp::core
