#pragma once
// Heat loss of one construction element of a room through transmission:
// areas, the temperature difference across the element, and QT with the extra
// term of a floor's contour band on the ground. Plain functions, no widgets:
// the room form calls them from its change handlers and when it stores a row.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zp::thermal {

// The ten kinds of construction element, as the element table stores them.
enum class ElementKind {
    ExteriorWall,
    InteriorWall,
    ExteriorWindow,
    InteriorWindow,
    ExteriorDoor,
    InteriorDoor,
    Floor,
    Ceiling,
    Skylight,
    Pillar,
};

// What lies on the other side of an element: the exterior design temperature
// of the building, or the temperature next to an interior element.
enum class OtherSide { Exterior, Neighbour };

struct ElementKindInfo {
    ElementKind kind;
    const char *preset;   // the main window's capitalised text ("Perete Exterior")
    const char *stored;   // the stored text of DENUMIRE ("Perete exterior")
    OtherSide otherSide;
};

const std::array<ElementKindInfo, 10> &elementKinds();
const ElementKindInfo &kindInfo(ElementKind kind);
QString storedKindText(ElementKind kind);
QString presetKindText(ElementKind kind);
// Exact, case-sensitive match; a text with a trailing blank is no kind.
std::optional<ElementKind> kindFromStored(const QString &text);
std::optional<ElementKind> kindFromPreset(const QString &text);
// The text of the building-data-only entry of the main window.
inline constexpr const char *kBuildingDataPreset = "Nr incaperi";

// S = L x W, m².
long double elementArea(long double length_m, long double width_m);
// Sc = S - subtracted area, never below 0, m².
long double calculationArea(long double area_m2, long double subtracted_m2);
// ΔT = Ti - other side, K.
long double temperatureDifference(long double interior_C, long double otherSide_C);

// The fixed temperature the contour-band term subtracts from Ti, °C.
inline constexpr long double kBandReferenceTemperature_C = 10;

// Contour band of a floor on the ground.
struct ContourBand {
    long double length_m = 0;                    // Lbc; 0 leaves the band term out
    long double resistance_m2K_W = 0.781L;       // Rbc
};

struct HeatLossInput {
    long double masivity = 1;            // m
    long double area_m2 = 0;             // Sc
    long double deltaT_K = 0;            // ΔT
    long double resistance_m2K_W = 1;    // Ro
    long double interior_C = 0;          // Ti (band term only)
    std::optional<ContourBand> band;     // set while the floor's band term counts
};

struct HeatLossResult {
    bool ok = false;
    long double heatLoss_W = 0;          // QT
    QString error;                       // the form's message when !ok
};

inline constexpr const char *kResistanceNotPositive =
    "Rezistenta termica Ro trebuie sa fie mai mare decat 0 !";
inline constexpr const char *kBandResistanceNotPositive =
    "Rezistenta Rbc a benzii de contur trebuie sa fie mai mare decat 0 !";

// QT = m·Sc·ΔT / Ro, plus (Ti - 10)·Lbc / Rbc for a floor whose band counts.
// A resistance of zero or below is refused with the form's message.
HeatLossResult heatLossOfElement(const HeatLossInput &in);

// The contour-band grid: 7 rows of S [m] followed by Rbc [m²K/W] for ground
// water at a depth of <=4, 6, 8 and >=10 m.
using ContourBandRow = std::array<const char *, 5>;
const std::array<ContourBandRow, 7> &contourBandTable();
inline constexpr const char *kDefaultBandResistance = "0,781";
inline constexpr const char *kDefaultBandLength = "0";

// Recomputes the figures of one stored element row (the 16 texts of the
// element table, by position): S, Sc, ΔT and QT, each in general float text,
// as the room form's boxes would show them. exterior_C is the building's
// exterior design temperature, neighbour_C the temperature beside interior
// elements. Returns an empty text, or the message of the value it refused
// (the row is then left as it was).
QString recomputeElementRow(QStringList &fields, long double exterior_C, long double neighbour_C,
                            const std::optional<ContourBand> &band = std::nullopt);

} // namespace zp::thermal
