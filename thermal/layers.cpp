/*
 * Turns typed and stored numbers into the quantities of an opaque element's layers: thickness in
 * metres, layer and total resistance, summed inertia and damping, the damping of the temperature
 * wave, the wind term and the minimum resistance against condensation. totalsOfLayers reads the
 * texts the layer calculator stored. Damping goes through a table of bands built once on first
 * use, which dampingBandOf searches and layerDamping reads.
 */
#include "thermal/layers.h"

#include "platform/text/numbers.h"

#include <cmath>
#include <complex>
#include <stdexcept>

namespace zp::thermal {

QString twoDecimals(long double value, int precision)
{
    return text::floatToStrF(value, text::FloatFormat::Fixed, precision, 2);
}

// Units are compared exactly, so 12 typed in "cm" gives 0,12 m while "CM" gives nullopt.
std::optional<double> thicknessInMetres(double typed, const QString &unit)
{
    if (unit == QLatin1String("metri"))
        return typed;
    if (unit == QLatin1String("cm"))
        return typed / 100.0;
    if (unit == QLatin1String("mm"))
        return typed / 1000.0;
    return std::nullopt;
}

double layerResistance(double thickness_m, double conductivity_W_mK)
{
    // The negated test also refuses NaN, which a plain λ <= 0 check would let through; 0,25 m over
    // λ = 0,5 gives R = 0,5.
    if (!(conductivity_W_mK > 0))
        throw std::domain_error("conductivity must be positive");
    return thickness_m / conductivity_W_mK;
}

LayerTotals totalsOfLayers(const std::vector<StoredLayer> &layers)
{
    LayerTotals t;
    for (const StoredLayer &l : layers) {
        t.resistance_m2K_W += text::parseExtended(l.resistance);
        t.inertiaD += text::parseExtended(l.inertia);
        if (!l.damping.trimmed().isEmpty()) {
            // The running product is shown with two decimals and read back at every step.
            t.damping = text::parseExtended(twoDecimals(t.damping * text::parseExtended(l.damping)));
        }
        ++t.layers;
    }
    return t;
}

double totalResistance(double innerSurface_m2K_W, double layersSum_m2K_W, double outerSurface_m2K_W)
{
    return innerSurface_m2K_W + layersSum_m2K_W + outerSurface_m2K_W;
}

namespace {

double round3(double v) { return std::round(v * 1000.0) / 1000.0; }

DampingBand bandAt(double du)
{
    // The real and imaginary parts are equal, Du/√2 each, so one value of Du fixes all four
    // rounded coefficients of the band.
    const std::complex<double> z(du / std::sqrt(2.0), du / std::sqrt(2.0));
    const auto c = std::cosh(z);
    const auto s = std::sinh(z);
    return {du, round3(c.real()), round3(c.imag()), round3(s.real()), round3(s.imag())};
}

std::vector<DampingBand> buildBands()
{
    // Edges must stay ascending because dampingBandOf returns the first edge not below D; the
    // loops add 90, 20, 10 and 10 edges to these 5, 135 in all.
    std::vector<double> edges = {0.01, 0.025, 0.05, 0.075, 0.10};
    for (int i = 11; i <= 100; ++i)
        edges.push_back(i / 100.0);
    for (int i = 11; i <= 30; ++i)
        edges.push_back(i / 10.0);
    for (int i = 16; i <= 25; ++i)
        edges.push_back(i / 5.0);
    for (int i = 11; i <= 20; ++i)
        edges.push_back(i / 2.0);
    std::vector<DampingBand> bands;
    bands.reserve(edges.size());
    for (double e : edges)
        bands.push_back(bandAt(e));
    return bands;
}

} // namespace

const std::vector<DampingBand> &dampingBands()
{
    // Built once, on the first call, and shared by every later call.
    static const std::vector<DampingBand> bands = buildBands();
    return bands;
}

const DampingBand &dampingBandOf(double inertiaD)
{
    const auto &bands = dampingBands();
    // Edges are compared with a small tolerance so that a D shown as 0,48 falls in the 0,48 band.
    for (const DampingBand &b : bands)
        if (inertiaD <= b.upperD + 1e-9)
            return b;
    // Beyond the last edge the wave is damped at least as much as at D = 10.
    return bands.back();
}

double layerDamping(double inertiaD, double assimilation_W_m2K, double surfaceCoefficient_W_m2K)
{
    if (!(assimilation_W_m2K > 0))
        throw std::domain_error("assimilation must be positive");
    const DampingBand &b = dampingBandOf(inertiaD);
    const double a = surfaceCoefficient_W_m2K / (assimilation_W_m2K * 1.41);
    const double p = b.cr + a * (b.sr + b.si);
    const double q = b.ci + a * (b.si - b.sr);
    // With α = 8 and s = 10, a = 8 / 14,1 ≈ 0,567 before it weights Sr and Si.
    return 1.0 / std::sqrt(p * p + q * q);
}

std::optional<QString> windTerm(const QString &siting, const QString &zone)
{
    static const char *const outside[] = {"21,54", "13,39", "10,9", "6,35"};
    static const char *const inside[] = {"16", "8,55", "7,45", "6,35"};
    // The zone's position in windZones indexes both arrays, so zone "3" outside the locality gives
    // outside[2]; the four entries of each array follow the four zones.
    const int z = windZones().indexOf(zone);
    if (z < 0)
        return std::nullopt;
    if (siting == QLatin1String("In afara Localitatii"))
        return QString::fromLatin1(outside[z]);
    if (siting == QLatin1String("In interiorul Localitatii"))
        return QString::fromLatin1(inside[z]);
    return std::nullopt;
}

QStringList windSitings() { return {QStringLiteral("In afara Localitatii"), QStringLiteral("In interiorul Localitatii")}; }

QStringList windZones() { return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}; }

double condensationFactor(double inertiaD) { return 1.225 - 0.05 * inertiaD; }

double minimumResistance(double inertiaD, double innerSurface_m2K_W, double ti_C, double te_C, double theta_C)
{
    if (ti_C == theta_C)
        throw std::domain_error("interior temperature equals the dew-point limit");
    // With D = 2,5 the factor is 1,1; with Rsi = 0,125, ti = 20, te = −15 and θ = 16 the result is
    // 1,1 × 0,125 × 35 / 4 ≈ 1,203.
    return condensationFactor(inertiaD) * innerSurface_m2K_W * (ti_C - te_C) / (ti_C - theta_C);
}

} // namespace zp::thermal
