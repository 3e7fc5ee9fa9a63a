#pragma once
// The radiator choice of one room as plain rules: the catalogue search by output
// and by the largest height and width, the candidate lines, the power questions
// and the parts-list row of a chosen radiator. No widget here.

#include "platform/table/tablefile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zp::heating {

// Positions of the radiator catalogue calorifere.db.
namespace radiator {
enum Field {
    Denumire = 0, // radiator name
    Tip,          // type or series
    Latime,       // width, mm
    Inaltime,     // height, mm
    Puterea,      // output, W (whole number)
    Rezistenta,   // hydraulic resistance
    Racord,       // connection value
    Pret,         // unit price without VAT
    Cod,          // product code
    FieldCount
};
}

// The conditions of one search.
struct RadiatorSearch {
    long long need_W = 0;                 // the room's need rounded to whole W
    bool severalRadiators = false;        // true: no output test
    std::optional<long long> maxHeight_mm; // no height test when empty
    std::optional<long long> maxWidth_mm;  // no width test when empty
};

// The search conditions from the boxes' texts: the need as a real number rounded to
// whole W, the height and width as whole millimetres or empty. Throws
// HeatingError with the box's own words for a text that is no such number.
RadiatorSearch searchFromTexts(const QString &need_W, const QString &maxHeight_mm, const QString &maxWidth_mm,
                               bool severalRadiators);

// The catalogue rows that meet every condition that applies, in table order. A row
// whose size or output is not a whole number is never listed.
QList<int> searchRadiators(const table::TableFile &catalogue, const RadiatorSearch &search);

// The four cells of a candidate line: type, name, "width x height", output.
QStringList candidateLine(const table::TableFile &catalogue, int row);

// The question the installed output asks after a pick.
enum class PowerQuestion {
    None,
    TooMuch,   // more than 200 W above the need
    TooLittle, // more than 50 W below the need
};
PowerQuestion powerQuestion(double installed_W, double need_W);

inline constexpr const char *kTooMuchPower = "Puterea care o instalati este cu cca 200 W mai mare. Continuam oricum?";
inline constexpr const char *kTooLittlePower = "Puterea care o instalati este mai mica. Montati mai multe calorifere? ";

// The text a chosen radiator carries in the parts list and as a receptor:
// type, name, "de", output and "W" ("22 Panou de 1500 W").
QString radiatorDescription(const table::TableFile &catalogue, int row);

// The parts-list row of a chosen radiator, every field in table order: its
// description, connection, width in m, hydraulic resistance, output, count "1",
// unit price, column, room and code.
QStringList radiatorPartsRow(const table::TableFile &catalogue, int row, const QString &column,
                             const QString &room);

// The installed output of a room: the sum of `Putere Calorifer` over the parts
// rows of the room, W. Texts that are no number count as 0.
double installedOutput(const table::TableFile &parts, const QList<int> &roomRows);

} // namespace zp::heating
