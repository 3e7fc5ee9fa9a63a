#pragma once
// Calculations of the element libraries: layers of an opaque element (thermal
// resistance, inertia, damping of the temperature wave), the wind term of the
// building data and the minimum resistance against surface condensation.
// Plain functions on numbers and texts, no widgets.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zp::thermal {

// ---- number texts of the layer calculator

// A running value shown with two decimals: fixed point, five significant digits
// (ten for a re-summed total), decimal comma ("0,39", "1,50").
QString twoDecimals(long double value, int precision = 5);

// ---- layers

// Thickness typed in `unit` ("metri", "cm", "mm") in metres; nullopt for any other unit.
std::optional<double> thicknessInMetres(double typed, const QString &unit);

// R = d / λ of one layer, m²K/W. Throws std::domain_error for λ <= 0.
double layerResistance(double thickness_m, double conductivity_W_mK);

// A stored layer as the totals read it: R and D as stored, the damping factor
// when the layer was computed for the cooling loads (empty otherwise).
struct StoredLayer {
    QString resistance;   // m²K/W, text
    QString inertia;      // D, text
    QString damping;      // damping factor, text; empty outside cooling mode
};

struct LayerTotals {
    long double resistance_m2K_W = 0; // sum of the layers' R (without surface resistances)
    long double inertiaD = 0;         // sum of the layers' D
    long double damping = 1;          // product of the factors in layer order, two decimals at every step
    int layers = 0;
};

// Totals of an element's stored layers; a value that is not a number throws
// zp::ConvertError naming it (the damping of a layer without one is skipped).
LayerTotals totalsOfLayers(const std::vector<StoredLayer> &layers);

// Ro = Rsi + Σ R + Rse.
double totalResistance(double innerSurface_m2K_W, double layersSum_m2K_W, double outerSurface_m2K_W);

// ---- damping of the temperature wave (cooling loads)

struct DampingBand {
    double upperD;         // upper edge of the band (inclusive)
    double cr, ci, sr, si; // cosh and sinh of Du·(1+i)/√2, three decimals
};

// The 135 bands: 0,01, 0,025, 0,05, 0,075, 0,10, then 0,11..1,00 by 0,01,
// 1,1..3,0 by 0,1, 3,2..5,0 by 0,2, 5,5..10,0 by 0,5.
const std::vector<DampingBand> &dampingBands();
// The band that holds D: from the edge before (exclusive) to its own (inclusive);
// D up to 0,01 (zero and below included) the first band; D above 10 the last.
const DampingBand &dampingBandOf(double inertiaD);

// Damping factor of one layer of inertia D and assimilation s (W/m²K) against
// a surface coefficient α (W/m²K): 1 / |P + iQ| with a = α / (s × 1,41),
// P = Cr + a(Sr + Si), Q = Ci + a(Si − Sr). Throws std::domain_error for s <= 0.
double layerDamping(double inertiaD, double assimilation_W_m2K, double surfaceCoefficient_W_m2K);

// ---- wind term of the building data

// The wind term v^(4/3) for a siting ("In afara Localitatii", "In interiorul
// Localitatii") and a zone ("1".."4"), as the table gives it ("7,45" for 4,5 m/s);
// nullopt when the texts match no entry (compared exactly).
std::optional<QString> windTerm(const QString &siting, const QString &zone);
QStringList windSitings();
QStringList windZones();

// ---- minimum resistance against condensation

enum class CondensationElement { Wall, Ceiling, Floor };

// m = 1,225 − 0,05 × D (no bounds).
double condensationFactor(double inertiaD);

// R'nec = m × Rsi × (ti − te) / (ti − θ). Throws std::domain_error when ti = θ.
double minimumResistance(double inertiaD, double innerSurface_m2K_W, double ti_C, double te_C, double theta_C);

} // namespace zp::thermal
