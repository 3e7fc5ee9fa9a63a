/*
 * Copies a computed room under new names in the project's element and additions tables. roomToCopy
 * gathers the room's element rows and its first additions row. The three ...Error checks and
 * exceedsDeclaredRooms let a caller refuse a bad count, an empty room or a clashing name before
 * anything is written. multiplyRoom then appends one set of rows per name, element table first,
 * and takes those element rows out again if the additions write throws. Each function opens the
 * tables itself, so no state is kept between calls.
 */
#include "thermal/multiplication.h"

#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"

#include <QSet>

namespace zp::thermal {

using table::TableFile;

RoomToCopy roomToCopy(const QString &folder, const QString &room)
{
    // Both fields start empty, so a room with no matching rows comes back with empty lists, which
    // roomCopyError then refuses.
    RoomToCopy copy;
    const auto elements = TableFile::open(folder, QString::fromLatin1(kElementTable));
    for (int r : elements->rowsWhereEqual({{elements->fieldName(element::NumeIncape), room}}))
        copy.elements << elements->rowValues(r);
    const auto additions = TableFile::open(folder, QString::fromLatin1(kAdditionsTable));
    // Only the first matching additions row is kept; further rows for the same room are ignored.
    const QList<int> rows = additions->rowsWhereEqual({{additions->fieldName(AddRoom), room}});
    if (!rows.isEmpty())
        copy.additions = additions->rowValues(rows.first());
    return copy;
}

std::optional<QString> copyCountError(const QString &text)
{
    long long n = 0;
    // The trimmed text must parse as an integer from 1 to kMaxCopies: " 12 " passes, while "0" and
    // "1001" get the message.
    if (!text::tryParseInt(text.trimmed(), n) || n < 1 || n > kMaxCopies)
        return QStringLiteral("Factorul de multiplicare trebuie sa fie un numar intreg intre 1 si %1").arg(kMaxCopies);
    return std::nullopt;
}

std::optional<QString> roomCopyError(const QString &room, const RoomToCopy &copy)
{
    if (copy.elements.isEmpty())
        return QStringLiteral("Camera %1 nu are elemente constructive de multiplicat").arg(room);
    if (copy.additions.isEmpty())
        return QStringLiteral("Camera %1 nu are adaosurile de compensare calculate").arg(room);
    return std::nullopt;
}

std::optional<QString> copyNameError(const QString &folder, const QStringList &names, int k)
{
    // k is 1-based; names.value gives an empty string when k is out of range, so such a k is
    // refused as an empty name.
    const QString name = names.value(k - 1).trimmed();
    if (name.isEmpty())
        return QStringLiteral("Numele camerei nu poate fi gol");
    // Only the names before k are compared, after trimming, so a repeated name is reported at its
    // second occurrence.
    for (int j = 0; j < k - 1; ++j)
        if (names[j].trimmed() == name)
            return QStringLiteral("Numele %1 a fost dat deja unei copii").arg(name);
    const auto elements = TableFile::open(folder, QString::fromLatin1(kElementTable));
    const auto additions = TableFile::open(folder, QString::fromLatin1(kAdditionsTable));
    // A name counts as taken when any row of either table uses it, even if only one of the two
    // tables has it.
    if (!elements->rowsWhereEqual({{elements->fieldName(element::NumeIncape), name}}).isEmpty() ||
        !additions->rowsWhereEqual({{additions->fieldName(AddRoom), name}}).isEmpty())
        return QStringLiteral("Camera %1 exista deja in proiect").arg(name);
    return std::nullopt;
}

bool exceedsDeclaredRooms(const QString &folder, int copies)
{
    // With no building table, or no parsable count below, nothing is declared and the answer is
    // false.
    if (!TableFile::exists(folder, QString::fromLatin1(kBuildingTable)))
        return false;
    const auto building = TableFile::open(folder, QString::fromLatin1(kBuildingTable));
    long long declared = 0;
    // The fieldCount test keeps value() from reading a column the table does not have.
    if (building->rowCount() == 0 || building->fieldCount() <= building::NumarInca ||
        !text::tryParseInt(building->value(0, building::NumarInca).trimmed(), declared))
        return false;
    const auto elements = TableFile::open(folder, QString::fromLatin1(kElementTable));
    // Rooms are counted as distinct names in the element table: 8 rooms plus 3 copies against 10
    // declared gives 11 > 10, true.
    const int rooms = int(elements->distinctValues(elements->fieldName(element::NumeIncape)).size());
    return rooms + copies > declared;
}

void multiplyRoom(const QString &folder, const QString &room, const QStringList &names)
{
    const RoomToCopy copy = roomToCopy(folder, room);
    const auto elements = TableFile::open(folder, QString::fromLatin1(kElementTable));
    const auto additions = TableFile::open(folder, QString::fromLatin1(kAdditionsTable));
    // largest stays 0 when no NUMARINC parses, so the first copy gets number 1.
    long long largest = 0;
    for (int r = 0; r < elements->rowCount(); ++r) {
        long long n = 0;
        if (text::tryParseInt(elements->value(r, element::NumarInc).trimmed(), n))
            largest = std::max(largest, n);
    }
    {
        // The batch is committed only after save returns; if save throws, it is left without
        // commit.
        table::Batch batch(*elements);
        for (int k = 0; k < names.size(); ++k)
            for (QStringList row : copy.elements) {
                // row is a copy, so copy.elements is unchanged. All rows of the k-th copy share
                // one number: with largest 7 and three names, the copies get 8, 9 and 10.
                row[element::NumarInc] = QString::number(largest + k + 1);
                row[element::NumeIncape] = names[k].trimmed();
                elements->appendRow(row);
            }
        elements->save();
        batch.commit();
    }
    // Only the additions write is guarded; a failure while writing the elements propagates with
    // nothing of this call to undo.
    try {
        table::Batch batch(*additions);
        for (const QString &name : names) {
            QStringList row = copy.additions;
            row[AddRoom] = name.trimmed();
            additions->appendRow(row);
        }
        additions->save();
        batch.commit();
    } catch (...) {
        // The copies' elements go again, so no copy is left half made.
        const int added = int(names.size() * copy.elements.size());
        for (int k = 0; k < added; ++k)
            elements->deleteRow(elements->rowCount() - 1);
        elements->save();
        // The original error is rethrown after the rollback, so the caller still sees why the
        // write failed.
        throw;
    }
}

} // namespace zp::thermal
