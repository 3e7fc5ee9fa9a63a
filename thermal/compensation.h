#pragma once
// Compensation addition for cold surfaces: the figures of one room's
// construction elements that the room additions need (total calculation area,
// transmission loss, largest temperature difference, opening areas, volume,
// main exterior wall), the mean total resistance Rm of the envelope and the
// compensation addition Ac read from its curve. No widgets here.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace zp::thermal {

// A fault in what the designer gave, told in the form's own words.
class InputError : public std::runtime_error {
public:
    explicit InputError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// One construction element of a room as stored in datecalcul.dbf, every
// field as the stored text (numbers with a decimal comma).
struct ElementRow {
    QString room;        // NUMEINCAPE
    QString kind;        // DENUMIRE, e.g. "Perete exterior"
    QString orientation; // ORIENTARE, "Nord" ... "Nord-vest", "-" or empty
    QString length;      // LUNGIME, m
    QString width;       // LATIME (height for walls), m
    QString calcArea;    // SCALCULAT, m2
    QString tempDiff;    // VARIATT, K
    QString loss;        // QT, W
    QString type;        // tipul
    QString extraJoint;  // rost, m
};

// The room summary handed from the compensation form to the room additions.
struct RoomSummary {
    QString room;                        // the room these figures belong to
    QString folderIdentity;              // of the project folder they were read from
                                         // (core::folderIdentity); empty while none was read
    double totalArea_m2 = 0;             // A
    double transmissionLoss_W = 0;       // QT
    double maxTempDifference_K = 0;      // largest temperature difference
    double exteriorOpeningArea_m2 = 0;   // Ae: exterior windows and doors
    double interiorOpeningArea_m2 = 0;   // Ai: interior windows and doors
    double exteriorDoorArea_m2 = 0;      // Au
    double cmCoefficient = 1.0;          // Cm: 1,0 dwellings, 0,94 other buildings
    double compensationAddition_pct = 0; // Ac, %
    bool compensationHandedOver = false; // Ac was handed over by "Continuare" for `room`
    double roomVolume_m3 = 0;            // main-wall height x floor area
    QString mainWallOrientation;         // orientation of the largest exterior wall
    double exteriorWallCount = 0;
    QString savedCompensationText;       // Ac text kept while floor heating is ticked
    QString readFailure;                 // why the figures of `room` could not be read (empty: read,
                                         // or no read tried)
};

// The sums over one room's elements, before anything is shown.
struct RoomElementSums {
    QStringList lines;                   // "DENUMIRE tipul", one per element
    double totalArea_m2 = 0;
    double transmissionLoss_W = 0;
    double maxTempDifference_K = 0;
    double exteriorOpeningArea_m2 = 0;
    double interiorOpeningArea_m2 = 0;
    double exteriorDoorArea_m2 = 0;
    double exteriorWallCount = 0;
    QString mainWallOrientation;         // empty when the room has no exterior wall
    double wallHeight_m = 0;             // LATIME of the main exterior wall
    double floorArea_m2 = 0;             // SCALCULAT of the last floor row
    double roomVolume_m3() const { return wallHeight_m * floorArea_m2; }
};

// Sums the elements of `room` (rows of other rooms are skipped). Every row
// counts in A, QT and the largest temperature difference, whatever its kind.
// Throws zp::ConvertError when a field read as a number holds none.
RoomElementSums sumRoomElements(const QString &room, const QList<ElementRow> &rows);

inline constexpr const char *kDwellingBuildings = "Cladiri de locuit si similare acestora";
inline constexpr const char *kOtherBuildings = "Celelalte constructii";

// Cm of a building type: 1,0 for dwellings, 0,94 for any other text.
double cmForBuildingType(const QString &buildingType);

// Ac in % for Rm in m2K/W from the compensation curve; nothing for Rm <= 0.
std::optional<long double> compensationFromCurve(long double rm_m2K_W);

// Rm = Cm x A x dT / QT, m2K/W. Throws InputError naming the room when the
// transmission loss is 0.
long double meanResistance(long double area_m2, long double tempDiff_K, long double loss_W,
                           long double cm, const QString &room);

// Ac of the floor-heating option by the number of exterior walls: "0" for
// one, "2" for two, "4" for three or more; nothing without exterior walls.
std::optional<QString> floorHeatingCompensation(double exteriorWallCount);

} // namespace zp::thermal
