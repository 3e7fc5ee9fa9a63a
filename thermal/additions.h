#pragma once
// Room additions: the orientation addition, the cold air entering through the
// joints of windows and exterior doors or through the required air changes,
// the cold air of door openings, and the room's total heat need; the joint
// totals per orientation, the height factor grid, the infiltration
// coefficient table and the row of tbadaosuri.dbf. No widgets here.

#include "thermal/compensation.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zp::thermal {

// The eight orientations, in the order of the form's boxes.
inline constexpr std::array<const char *, 8> kOrientations = {
    "Nord", "Nord-est", "Est", "Sud-est", "Sud", "Sud-vest", "Vest", "Nord-vest"};
int orientationIndex(const QString &orientation); // -1 for any other text

// Joint length of the room's exterior windows and doors per orientation:
// 2 x length + 2 x width + extra joint, m.
struct OrientationJoints {
    std::array<long double, 8> total_m{};
    std::array<bool, 8> present{};   // the orientation has at least one such element
    QStringList unoriented;          // exterior windows and doors without one of the eight
};
// Throws zp::ConvertError when a length, width or extra joint holds no number.
OrientationJoints orientationJoints(const QString &room, const QList<ElementRow> &rows);
// The warning naming elements left out of the joints, or empty.
QString unorientedWarning(const QStringList &unoriented);

// Orientation addition A0 proposed for the main exterior wall's orientation:
// "5" north-facing, "-5" south-facing, "0" east or west; nothing otherwise.
std::optional<QString> orientationAdditionFor(const QString &mainWallOrientation);

// Height factor grid: 16 columns x 6 rows, cell (col, row) as shown.
inline constexpr int kHeightGridColumns = 16;
inline constexpr int kHeightGridRows = 6;
QString heightFactorCell(int col, int row);

// Window and door materials, building permeabilities and constructions.
inline constexpr const char *kWood = "Lemn";
inline constexpr const char *kMetal = "Metal";
inline constexpr const char *kTight = "Greu permeabile cu ferestre";
inline constexpr const char *kPermeable = "Permeabile cu ferestre";
QStringList constructionKinds(); // the sixteen items, wood first
// Infiltration coefficient i for the combination and the ratio Ae/Ai; nothing
// when the combination is not in the table.
std::optional<long double> infiltrationCoefficient(const QString &material, const QString &permeability,
                                                   const QString &construction, long double ratio);
QString coefficientText(long double i); // four decimals, "0,1570"

// Air changes per hour nao of a building type; nothing for the type whose
// air changes come from the number of persons.
QStringList airChangeBuildingTypes();
std::optional<QString> airChangesFor(const QString &buildingType);
long double airChangesForPersons(long double persons); // persons x 7 / 1000

// Inputs of "Calculeaza".
struct AdditionsInput {
    long double doorOpenings_per_h = 1;   // n
    long double airChanges_per_h = 0;     // nao
    long double volume_m3 = 0;            // V
    long double airDensity_kg_m3 = 0;     // rho
    long double heightFactor = 1;         // E
    long double coefficient = 0;          // i
    long double jointLength_m = 0;        // sum L
    long double orientationAddition_pct = 0; // A0
    long double exteriorDoorArea_m2 = 0;  // Au
    long double tempDifference_K = 0;     // largest dT of the room
    long double cm = 1;                   // Cm
    long double transmissionLoss_W = 0;   // QT
    long double compensation_pct = 0;     // Ac
    long double windTerm = 0;             // w = v^(4/3) of the building
};

struct AdditionsResult {
    long double doorOpenings_W = 0;       // Qu
    long double airChanges_W = 0;         // Qi1
    long double infiltration_W = 0;       // Qi2
    long double transmission_W = 0;       // QT' = QT with the orientation addition
    long double infiltrationMax_W = 0;    // larger of Qi1 and Qi2
    long double total_W = 0;              // QT' as shown (one decimal) + Qimax
};
AdditionsResult computeAdditions(const AdditionsInput &in);

// A result as the form shows it: one decimal, up to ten significant digits.
QString additionsText(long double value_W);
// A stored result: two decimals ("1804,90").
QString twoDecimals(long double value);

// A room's heat need is neither computed nor stored without its volume: InputError
// for a volume of 0, naming the room.
void requireRoomVolume(const QString &room, long double volume_m3);

// The texts of the form that make one row of tbadaosuri.dbf.
struct AdditionsTexts {
    QString room;                // Label14
    QString jointLength;         // Edit1
    QString orientationAddition; // ComboBox1
    QString coefficient;         // Edit15
    QString heightFactor;        // Edit5
    QString airChanges;          // Edit16
    QString airDensity;          // Edit19
    QString volume;              // Edit18
    QString qu, qi1, qi2, qimax, qt, qtotal; // Edit20, Edit21, Edit22, Edit7, Edit23, Edit8
    QString column;              // Edit24
};
// The 16 field values of the row, every input checked first: throws
// zp::ConvertError for a box without a number and InputError for a volume of
// 0 or an empty room name, so nothing half-made reaches the table.
QStringList additionsRowValues(const AdditionsTexts &t);

} // namespace zp::thermal
