#pragma once
// Copying a computed room N times under new names: every element row of the
// room in datecalcul.dbf and its additions row in tbadaosuri.dbf are added
// again for each name, so the copies count in every later sum. No widgets.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zp::thermal {

inline constexpr int kMaxCopies = 1000;

// What the form shows of the room to copy.
struct RoomToCopy {
    QList<QStringList> elements; // the room's element rows, every field, in table order
    QStringList additions;       // the room's first additions row, every field; empty when it has none
};
// Reads the room from the project's two tables. Throws table::TableError
// when one is missing.
RoomToCopy roomToCopy(const QString &folder, const QString &room);

// The refusal message for N (a whole number from 1 to 1000), or nothing.
std::optional<QString> copyCountError(const QString &text);
// The refusal message for a room that has nothing to copy, or nothing.
std::optional<QString> roomCopyError(const QString &room, const RoomToCopy &copy);
// The refusal message for the k-th name (1-based), checked against every
// room of the two tables and the names before it, or nothing.
std::optional<QString> copyNameError(const QString &folder, const QStringList &names, int k);

// True when the distinct rooms of the element table and the N copies exceed
// the number of rooms the building data declare (NUMAR_INCA); false when
// nothing is declared.
bool exceedsDeclaredRooms(const QString &folder, int copies);

// Appends the copies: the k-th name gets NUMARINC = largest room number + k
// and every field of the room's rows. Each table is written once, the
// additions table only after the element table was written; throws
// table::TableError when a write fails.
void multiplyRoom(const QString &folder, const QString &room, const QStringList &names);

} // namespace zp::thermal
