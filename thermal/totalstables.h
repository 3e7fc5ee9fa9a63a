#pragma once
// The project tables of the room totals: the layouts of tbadaosuri.dbf (one
// row per room with its additions and total) and rezultat.dbf (one row of
// heating totals), and the reads and writes the compensation, additions and
// accessories forms make. Fields are reached by position.

#include "platform/table/tablefile.h"
#include "thermal/accessories.h"
#include "thermal/compensation.h"
#include "thermal/roomtables.h"

#include <optional>

namespace zp::thermal {

inline constexpr const char *kAdditionsTable = "tbadaosuri.dbf";
inline constexpr const char *kResultTable = "rezultat.dbf";

// Field positions of tbadaosuri.dbf.
enum AdditionsField {
    AddRoom = 0, AddJointSum, AddOrientation, AddCoefficient, AddHeightFactor, AddAirChanges, AddAirDensity,
    AddVolume, AddQu, AddQi1, AddQi2, AddQiMax, AddQt, AddTotal, AddSpecific, AddColumn,
    AdditionsFieldCount
};

const table::Fields &additionsFields();
const table::Fields &resultFields();
// rezultat.dbf of the reduced edition: one column flow `debitinc` and the six totals.
const table::Fields &singleFlowResultFields();

// The element rows of one room of datecalcul.dbf in `folder`, in table order
// (exact, case-sensitive room name). Throws table::TableError when the table
// is missing or unreadable.
QList<ElementRow> readRoomElements(const QString &folder, const QString &room);

// Room columns and totals of every row of tbadaosuri.dbf.
QList<RoomHeat> roomHeats(const table::TableFile &additions);

// The room's volume as its additions row in tbadaosuri.dbf of `folder` keeps it (the
// room's first row, the one the additions form shows), m3; nothing when the table, the
// row or a number there is missing.
std::optional<double> storedRoomVolume(const QString &folder, const QString &room);
// A volume is known for the room: from its elements (`elementVolume_m3`, the main wall's
// height x the floor area) or, above 0, from its additions row.
bool roomVolumeKnown(double elementVolume_m3, const QString &folder, const QString &room);

// The wind term v^(4/3) stored with the building data (VITEZAVANT of
// datebaza.dbf); nothing when the table, its row or a number is missing.
std::optional<double> storedWindTerm(const QString &folder);

// Writes the one row of rezultat.dbf (creating the table when missing, in the
// running edition's layout): the twelve values in the main program's field
// order, of which a seven-field table keeps the first seven. Throws table::TableError.
void writeResultRow(const QString &folder, const QStringList &values);

} // namespace zp::thermal
