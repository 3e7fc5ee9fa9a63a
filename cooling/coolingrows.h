#pragma once
// The project tables of the cooling form and what the form reads from their rows, as plain
// functions: constclim.db (the room's construction elements), motoareelectrice.db (motors)
// and lampielectrice.db (lamps) with their layouts (registered by this file), the totals of
// the motor and lamp lists, the hourly row of the outdoor values, the checks of a row before
// it is posted and the final sum of the room's need. No widgets here.

#include "platform/table/tablefile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zp::cooling {

inline constexpr const char *kCoolingElementTable = "constclim.db";
inline constexpr const char *kMotorTable = "motoareelectrice.db";
inline constexpr const char *kLampTable = "lampielectrice.db";
inline constexpr const char *kOutdoorClimateTable = "temperaturiexterioare.db"; // catalogue folder
inline constexpr const char *kWindowTable = "ferestre.db";                      // program folder

// Positions of constclim.db.
namespace coolel {
enum Field { Nume = 0, Orientarea, Straturi, Suprafata, Rezistenta, K, N, Coefrerovi, Caldura, Tipul, FieldCount };
}
// Positions of motoareelectrice.db.
namespace motor {
enum Field { Nume = 0, Numar, Puterea, Randament, Caldura, FieldCount };
}
// Positions of lampielectrice.db.
namespace lamp {
enum Field { Tip = 0, NumarTotal, Puterea, NumarAprinse, FieldCount };
}

struct CoolingTables {
    table::TablePtr elements, motors, lamps;
};
// Creates the three tables in the project folder when they are missing (an existing table
// is left as it is) and returns them opened.
CoolingTables openOrCreateCoolingTables(const QString &folder);

// The number of a cell or box text; nothing when it is empty or holds no number.
std::optional<double> numberInText(const QString &text);

// Σ `Caldura` of the motor rows (a cell that holds no number adds nothing); "0" without rows.
QString motorsTotalText(const table::TableFile &motors);
// The lamps' heat (lampHeat) of the lamp rows, a cell that holds no number counting 0; "0"
// without rows.
QString lampsTotalText(const table::TableFile &lamps);

// A result of one group of internal gains as shown: the value; else "0" while the group's
// boxes are all empty, and nothing while they are half filled.
QString groupResultText(std::optional<double> value, bool groupEmpty);

// The hourly row c(h) × Az for h 1 to 24, as shown (empty cells without Az), and its peak
// (-100 without Az).
struct HourlyRow {
    QStringList cells; // 24 texts
    double peak = -100;
    bool known = false; // Az is a number
};
HourlyRow hourlyRow(std::optional<double> az);

// ---- the checks of a row before it is posted: the message, or empty when it may be posted

struct ElementTexts {
    QString name, orientation, area;
    bool typeListed = false; // the type is one of the type box's entries
    QString layers, resistance, k, n, heat;
};
QString elementFault(const ElementTexts &e);
QString motorFault(const QString &name, const QString &count, const QString &power, const QString &efficiency,
                   const QString &heat);
QString lampFault(const QString &total, const QString &power, const QString &lit);

// ---- the final sum

// A term of the sum: its box text and the group it belongs to.
struct SumTerm {
    QString text;
    const char *group;
};
// The terms plus the `caldura` of every element row, W; or the message naming the first
// group or element whose figure is missing.
struct CoolingSum {
    std::optional<double> total_W;
    QString message;
};
CoolingSum coolingSum(const std::vector<SumTerm> &terms, const table::TableFile &elements);

} // namespace zp::cooling
