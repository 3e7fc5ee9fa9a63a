#pragma once
// Domestic sewage sizing: the nine drain fixtures, the flow of a horizontal pipe
// and of a stack from the sum of discharge equivalents, the smallest diameters,
// the stack capacity, the mounting slopes, and the hydraulic check of the pipe
// at full and partial filling. No widgets: the sewage form and its report show
// what these functions return.
//
// Every figure is kept as the text the designer reads (decimal comma), because
// the form chains its steps through the texts it shows.
//
// Units: flows in l/s (one discharge equivalent = 0,33 l/s), diameters in mm,
// velocities in m/s, slopes as a fraction (0,020 = 2 cm per metre).

#include "platform/table/tablefile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <stdexcept>

namespace zp::sanitary {

// ---------------------------------------------------------------- fixtures

struct DrainFixture {
    const char *name;
    const char *flow_l_s;      // discharge flow
    const char *equivalent;    // discharge equivalent
    const char *diameter_mm;   // drain diameter
    const char *slopeNormal;   // normal slope of its drain
    const char *slopeMinimum;  // minimum slope of its drain
};

inline constexpr std::array<DrainFixture, 9> kDrainFixtures{{
    {"Chiuveta", "0,33", "1", "50", "0,035", "0,025"},
    {"Lavoar", "0,17", "0,50", "30", "0,035", "0,025"},
    {"Closet", "1,15", "3,50", "100", "0,035", "0,025"},
    {"Cada de baie", "0,66", "2", "40", "0,020", "0,012"},
    {"Spalator simplu", "0,33", "1", "50", "0,035", "0,025"},
    {"Spalator dublu", "0,50", "1,50", "50", "0,035", "0,025"},
    {"Sifon ptr dus", "0,33", "1", "50", "0,035", "0,025"},
    {"Sifon ptr marmita", "0,66", "2", "100", "0,035", "0,025"},
    {"Sifon masini spalat", "3", "9", "100", "0,035", "0,025"},
}};

// The six drain columns of a fixture in the table's field order
// (Denumirea, Debit, Echivalent, Diametrul, Pantanor, pantamin).
QStringList fixtureValues(const DrainFixture &f);

// ---------------------------------------------------------------- the project table

inline constexpr const char *kSewageTable = "pctconsumcanal.db";
enum SewageField { SwName, SwFlow, SwEquivalent, SwDiameter, SwSlopeNormal, SwSlopeMinimum, SwPipe, SwStack,
                   SewageFieldCount };

// ---------------------------------------------------------------- building category

inline constexpr const char *kDwellingCategory = "Cladire de locuinte";
inline constexpr const char *kSocialCategory = "Cladiri social culturale si grupuri sanitare industriale";
inline constexpr double kDischargeCoefficientA = 0.4;   // a
inline constexpr double kEquivalentFlow_l_s = 0.33;     // flow of one discharge equivalent
// k: 0,001 for dwellings, 0 for every other category.
double categoryCoefficient(const QString &category);

// ---------------------------------------------------------------- stack capacity and slopes

struct StackCapacity {
    int diameter_mm;
    double flow_l_s; // largest flow the stack carries
};
inline constexpr std::array<StackCapacity, 6> kStackCapacities{{
    {50, 1.12}, {70, 2.5}, {100, 4.5}, {125, 6.5}, {150, 9.75}, {200, 14.5}}};
// The capacity of a stack diameter; none for a diameter outside the list.
std::optional<double> stackCapacity_l_s(long double diameter_mm);

struct MountingSlopes {
    int diameter_mm;
    const char *normal;
    const char *minimum;
};
inline constexpr std::array<MountingSlopes, 6> kMountingSlopes{{
    {50, "0,035", "0,025"}, {70, "0,025", "0,015"}, {100, "0,020", "0,012"},
    {125, "0,015", "0,010"}, {150, "0,010", "0,008"}, {200, "0,008", "0,007"}}};
// The slopes proposed for the smallest pipe diameter; none for another diameter.
const MountingSlopes *mountingSlopesFor(long double diameter_mm);

// ---------------------------------------------------------------- full-section tables

struct FullSection {
    const char *velocity_m_s;
    const char *flow_l_s;
};
template <std::size_t N> struct SlopeRow {
    const char *slope;
    std::array<FullSection, N> cells; // one per diameter of the table
};

// "Fonta", "Azbociment" and "Gresie" share one table.
inline constexpr std::array<int, 6> kCastIronGroupDiameters{50, 75, 100, 125, 150, 200};
inline constexpr std::array<int, 10> kPvcDiameters{32, 40, 50, 63, 75, 90, 110, 125, 140, 160};

// Values as the design tables give them, including the few that break their
// column's progression.
inline constexpr SlopeRow<6> kCastIronGroupTable[] = {
    {"0,004", {{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0,66", "20,84"}}}},
    {"0,005", {{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0,61", "10,80"}, {"0,74", "23,10"}}}},
    {"0,006", {{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0,59", "7,45"}, {"0,67", "11,85"}, {"0,81", "25,60"}}}},
    {"0,007", {{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0,64", "8,05"}, {"0,72", "12,80"}, {"0,88", "27,60"}}}},
    {"0,008", {{{"0", "0"}, {"0", "0"}, {"0,59", "4,70"}, {"0,68", "8,35"}, {"0,77", "13,65"}, {"0,94", "29,20"}}}},
    {"0,009", {{{"0", "0"}, {"0", "0"}, {"0,63", "5,00"}, {"0,72", "8,85"}, {"0,82", "14,15"}, {"1,00", "31,20"}}}},
    {"0,010", {{{"0", "0"}, {"0", "0"}, {"0,66", "5,25"}, {"0,76", "9,35"}, {"0,86", "15,25"}, {"1,05", "32,80"}}}},
    {"0,012", {{{"0", "0"}, {"0", "0"}, {"0,72", "5,80"}, {"0,83", "10,25"}, {"0,95", "16,80"}, {"1,15", "36,10"}}}},
    {"0,015", {{{"0", "0"}, {"0,66", "2,60"}, {"0,81", "6,45"}, {"0,93", "11,45"}, {"1,05", "18,70"}, {"1,29", "40,20"}}}},
    {"0,020", {{{"0,59", "1,16"}, {"0,77", "3,00"}, {"0,93", "7,45"}, {"1,08", "13,60"}, {"1,22", "21,60"}, {"1,48", "44,40"}}}},
    {"0,025", {{{"0,66", "1,30"}, {"0,85", "3,42"}, {"1,04", "8,30"}, {"1,21", "14,85"}, {"1,36", "24,00"}, {"1,66", "52,00"}}}},
    {"0,030", {{{"0,72", "1,42"}, {"0,94", "3,70"}, {"1,14", "9,10"}, {"1,32", "16,20"}, {"1,49", "26,50"}, {"1,82", "57,00"}}}},
    {"0,035", {{{"0,78", "1,52"}, {"1,02", "3,90"}, {"1,23", "9,85"}, {"1,42", "17,50"}, {"1,61", "28,50"}, {"1,99", "61,60"}}}},
    {"0,040", {{{"0,83", "1,62"}, {"1,09", "4,20"}, {"1,32", "10,50"}, {"1,52", "18,70"}, {"1,72", "30,50"}, {"2,10", "65,60"}}}},
    {"0,055", {{{"0,93", "1,82"}, {"1,23", "4,60"}, {"1,48", "11,75"}, {"1,71", "21,00"}, {"1,93", "34,20"}, {"2,34", "73,60"}}}},
    {"0,060", {{{"1,02", "2,00"}, {"1,33", "5,20"}, {"1,62", "12,90"}, {"1,86", "22,90"}, {"2,10", "37,40"}, {"2,58", "80,40"}}}},
    {"0,080", {{{"1,18", "2,32"}, {"1,54", "6,20"}, {"1,87", "14,90"}, {"2,16", "27,20"}, {"2,44", "43,20"}, {"2,96", "92,80"}}}},
    {"0,100", {{{"1,32", "2,58"}, {"1,72", "6,70"}, {"2,09", "16,65"}, {"2,42", "29,80"}, {"2,72", "48,80"}, {"3,32", "104,20"}}}},
};
inline constexpr SlopeRow<10> kPvcTable[] = {
    {"0,004", {{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0,69", "7,66"}, {"0,75", "10,39"}, {"0,82", "14,88"}}}},
    {"0,005", {{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0,78", "8,68"}, {"0,84", "11,77"}, {"0,92", "16,84"}}}},
    {"0,006", {{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0,86", "9,60"}, {"0,94", "13,03"}, {"1,02", "18,61"}}}},
    {"0,007", {{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0,94", "10,50"}, {"1,02", "14,20"}, {"1,11", "20,31"}}}},
    {"0,008", {{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0,93", "7,99"}, {"1,02", "11,50"}, {"1,10", "15,29"}, {"1,20", "21,87"}}}},
    {"0,009", {{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0,99", "8,53"}, {"1,09", "12,10"}, {"1,17", "16,33"}, {"1,28", "23,35"}}}},
    {"0,010", {{{"0,41", "0,25"}, {"0,50", "0,50"}, {"0,59", "0,97"}, {"0,71", "1,91"}, {"0,81", "3,16"}, {"0,92", "5,27"}, {"1,06", "9,05"}, {"1,15", "12,77"}, {"1,24", "17,32"}, {"1,36", "24,76"}}}},
    {"0,012", {{{"0,46", "0,29"}, {"0,55", "0,55"}, {"0,66", "1,07"}, {"0,78", "2,12"}, {"0,89", "3,50"}, {"1,02", "5,81"}, {"1,17", "10,02"}, {"1,27", "14,15"}, {"1,38", "19,16"}, {"1,50", "27,39"}}}},
    {"0,015", {{{"0,53", "0,33"}, {"0,62", "0,62"}, {"0,75", "1,22"}, {"0,89", "2,40"}, {"1,01", "3,97"}, {"1,15", "6,61"}, {"1,32", "11,35"}, {"1,44", "16,00"}, {"1,56", "21,70"}, {"1,70", "31,00"}}}},
    {"0,020", {{{"0,62", "0,39"}, {"0,74", "0,74"}, {"0,88", "1,44"}, {"1,05", "2,83"}, {"1,19", "4,66"}, {"1,85", "7,75"}, {"1,55", "13,32"}, {"1,69", "18,80"}, {"1,83", "25,44"}, {"1,99", "36,34"}}}},
    {"0,025", {{{"0,71", "0,44"}, {"0,84", "0,84"}, {"1,00", "1,63"}, {"1,19", "3,21"}, {"1,35", "4,29"}, {"1,54", "8,80"}, {"1,76", "15,10"}, {"1,92", "21,28"}, {"2,07", "28,79"}, {"2,26", "41,11"}}}},
    {"0,030", {{{"0,79", "0,49"}, {"0,93", "0,93"}, {"1,11", "1,81"}, {"1,32", "3,55"}, {"1,49", "5,85"}, {"1,70", "9,75"}, {"1,95", "16,69"}, {"2,12", "23,54"}, {"2,29", "31,85"}, {"2,50", "45,46"}}}},
    {"0,035", {{{"0,85", "0,53"}, {"1,01", "1,01"}, {"1,21", "1,97"}, {"1,34", "3,87"}, {"1,63", "6,38"}, {"1,85", "10,85"}, {"2,12", "18,18"}, {"2,31", "25,64"}, {"2,46", "34,50"}, {"2,72", "49,50"}}}},
    {"0,040", {{{"0,93", "0,57"}, {"1,10", "1,09"}, {"1,30", "2,13"}, {"1,55", "4,17"}, {"1,75", "6,87"}, {"1,99", "11,40"}, {"2,28", "19,58"}, {"2,49", "27,60"}, {"2,68", "37,33"}, {"2,93", "53,30"}}}},
    {"0,050", {{{"1,05", "0,65"}, {"1,25", "1,24"}, {"1,48", "2,41"}, {"1,75", "4,73"}, {"1,98", "7,75"}, {"2,26", "13,00"}, {"2,59", "22,20"}, {"2,81", "31,23"}, {"3,30", "42,22"}, {"3,30", "60,20"}}}},
    {"0,060", {{{"1,17", "0,72"}, {"1,38", "1,37"}, {"1,63", "2,67"}, {"1,94", "5,24"}, {"2,20", "8,60"}, {"2,50", "14,40"}, {"2,86", "24,51"}, {"3,11", "34,53"}, {"3,35", "46,68"}, {"3,65", "66,50"}}}},
    {"0,070", {{{"1,27", "0,79"}, {"1,51", "1,50"}, {"1,78", "2,91"}, {"2,12", "5,71"}, {"2,40", "9,40"}, {"2,72", "15,50"}, {"3,11", "26,68"}, {"3,39", "37,60"}, {"3,65", "50,80"}, {"3,98", "72,50"}}}},
    {"0,080", {{{"1,37", "0,85"}, {"1,63", "1,62"}, {"1,92", "3,14"}, {"2,28", "6,15"}, {"2,58", "10,10"}, {"2,93", "16,80"}, {"3,35", "28,73"}, {"3,64", "40,47"}, {"3,92", "54,60"}, {"4,28", "77,90"}}}},
    {"0,090", {{{"1,47", "0,91"}, {"1,74", "1,73"}, {"2,06", "3,36"}, {"2,44", "6,57"}, {"2,76", "10,80"}, {"3,14", "17,95"}, {"3,57", "30,66"}, {"3,89", "43,20"}, {"4,20", "58,25"}, {"4,57", "83,20"}}}},
    {"0,100", {{{"1,56", "0,97"}, {"1,85", "1,84"}, {"2,18", "3,56"}, {"2,58", "6,96"}, {"2,94", "11,50"}, {"3,32", "19,00"}, {"3,79", "32,49"}, {"4,12", "45,76"}, {"4,43", "61,80"}, {"4,84", "88,15"}}}},
};

inline constexpr const char *kMaterials[] = {"Fonta", "Azbociment", "Gresie", "PVC"};
// Slopes offered in the list; PVC also knows "0,050", "0,070" and "0,090" when typed.
inline constexpr const char *kSlopeChoices[] = {"0,004", "0,005", "0,006", "0,007", "0,008", "0,009",
                                                "0,010", "0,012", "0,015", "0,020", "0,025", "0,030",
                                                "0,035", "0,040", "0,055", "0,060", "0,080", "0,100"};
inline constexpr const char *kDiameterChoices[] = {"32", "40", "50", "63", "75", "90", "100",
                                                   "110", "125", "140", "150", "160", "200"};

// The entry for a material, a diameter and a slope text (matched exactly);
// none when the material has no table or the table no such entry.
std::optional<FullSection> fullSection(const QString &material, long double diameter_mm, const QString &slope);

// ---------------------------------------------------------------- flows

// A stored cell that is not a number: names the fixture and its row.
class SewageDataError : public std::runtime_error {
public:
    explicit SewageDataError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

struct DrainSums {
    long double equivalents = 0; // E
    long double largestFlow_l_s = 0;
    long double largestDiameter_mm = 0;
};
// Sums the given rows of the table; throws SewageDataError when a flow,
// equivalent or diameter does not read as a number.
DrainSums sumDrains(const zp::table::TableFile &table, const QList<int> &rows);

// The rows of a pipe or of a stack: names compared exactly, trailing blanks ignored.
QList<int> rowsOfPipe(const zp::table::TableFile &table, const QString &pipe);
QList<int> rowsOfStack(const zp::table::TableFile &table, const QString &stack);

// Gs = 0,33 a sqrt(E) + k E, l/s.
long double flowFromEquivalents_l_s(long double equivalents, double k);

// "fixed with 3 decimals": rounded to 3 decimals or to 5 significant digits,
// whichever is coarser.
QString fixed3(long double value);

// The design flow as the form shows it: Gs and the largest flow with three
// decimals, Qc their sum as shown, in plain notation.
struct DesignFlow {
    QString gs;     // Edit1
    QString gsMax;  // Edit2
    QString qc;     // Edit3
    long double qc_l_s = 0;
};
DesignFlow designFlow(const DrainSums &sums, double k);

// Everything "Dimensioneaza " shows for one pipe and one stack.
struct SewageSizing {
    DesignFlow pipe;          // the pipe's flows
    QString pipeDiameter;     // Edit4, the largest drain of the pipe
    QString stackDiameter;    // Edit7, the largest drain of the stack
    DesignFlow stack;         // the stack's own flows
    bool stackOverloaded = false; // the stack's Qc exceeds the capacity of its diameter
    const MountingSlopes *slopes = nullptr; // none: the slope boxes keep their texts
};
SewageSizing sizeSewage(const zp::table::TableFile &table, const QString &pipe, const QString &stack, double k);

// ---------------------------------------------------------------- partial filling

struct PartialFilling {
    QString x; // Qc / Qp, two decimals
    QString z; // 0,6 x + 0,55 from the unrounded ratio, two decimals
    QString v; // vp z (z as shown), two decimals, m/s
    bool overFull = false;  // x > 1: more than the full section carries
    bool tooSlow = false;   // v < 0,7 m/s: the pipe does not clean itself
    bool tooFast = false;   // v > 4 m/s
};
// None when the full-section flow is 0 (a slope too small for the diameter).
std::optional<PartialFilling> partialFilling(long double qc_l_s, long double vp_m_s, long double qp_l_s);
// The velocity warnings of a shown real velocity.
bool velocityTooLow(long double v_m_s);
bool velocityTooHigh(long double v_m_s);

// ---------------------------------------------------------------- messages

inline constexpr const char *kNoPipeForFixture = "Alegeti o conducta de care apartine punctul de consum";
inline constexpr const char *kNoStackForFixture = "Alegeti o coloana de care apartine conducta punctului de consum";
inline constexpr const char *kChoosePipeAndStack = "Trebuie sa alegeti o coloana si o conducta";
inline constexpr const char *kStackOverloaded = "Debitul calculat este mai mare decat debitul maxim al coloanei";
inline constexpr const char *kSlopeTooSmall = "Panta aleasa este prea mica pentru acest diametru";
inline constexpr const char *kOverFull = "Atentie debitul de calcul este mai mare decat debitul la sectiune plina";
inline constexpr const char *kVelocityTooLow =
    "Atentie viteza de curgere reala este mai mica decat minimul admisibil de autocuratire";
inline constexpr const char *kVelocityTooHigh = "Atentie viteza de curgere reala este mai mare decat maximum admisibil";

} // namespace zp::sanitary
