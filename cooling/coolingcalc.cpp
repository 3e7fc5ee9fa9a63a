/*
 * Computes cooling loads as functions of plain numbers and Romanian catalogue texts. Several
 * lists, such as motorPlacements, buildingTypes, atmospheres and orientations, double as lookup
 * keys: a function finds the caller's text with indexOf and picks the entry at the same position
 * in its own table, so each list and its table must stay in the same order. Unknown text gives
 * nullopt or an empty string. Only hotMaterialHeat and windowTransmission throw, on a non-positive
 * duration or a zero resistance.
 */
#include "cooling/coolingcalc.h"

#include "platform/text/numbers.h"

#include <stdexcept>

namespace zp::cooling {

QString fixedTwo(long double value) { return text::floatToStrF(value, text::FloatFormat::Fixed, 7, 2); }

QStringList activities()
{
    return {QStringLiteral("Repaus"), QStringLiteral("Lucru usor"), QStringLiteral("Lucru fizic"),
            QStringLiteral("Lucru fizic greu")};
}

std::optional<PersonHeat> personHeat(const QString &activity, double t)
{
    // The range test comes before the activity test, so every activity, including "Lucru fizic
    // greu", gives nullopt outside 10 ≤ t < 37.
    if (t < 10 || t >= 37)
        return std::nullopt;
    const double u = 11.61;
    if (activity == QLatin1String("Repaus")) {
        if (t < 15)
            return PersonHeat{u * (5 - 0.2 * t), u * (22 - 0.6 * t)};
        if (t < 20)
            return PersonHeat{23.22, u * (22 - 0.6 * t)};
        if (t < 25)
            return PersonHeat{u * (0.2 * t - 2), u * (18 - 0.4 * t)};
        return PersonHeat{u * (0.4 * t - 7), 92.88};
    }
    if (activity == QLatin1String("Lucru usor")) {
        if (t < 15)
            return PersonHeat{u * 0.2 * t, u * (20 - 0.4 * t)};
        if (t < 20)
            return PersonHeat{u * (0.4 * t - 3), u * (17 - 0.2 * t)};
        return PersonHeat{u * (0.4 * t - 3), 150.93};
    }
    if (activity == QLatin1String("Lucru fizic")) {
        if (t < 15)
            return PersonHeat{u * (1 + 0.4 * t), u * (21 - 0.2 * t)};
        if (t < 20)
            return PersonHeat{u * (0.6 * t - 2), u * (21 - 0.2 * t)};
        return PersonHeat{u * (0.6 * t - 2), 197.37};
    }
    if (activity == QLatin1String("Lucru fizic greu"))
        return PersonHeat{u * (1.5 + 0.65 * t), 280.25};
    return std::nullopt;
}

QStringList motorPlacements()
{
    return {QStringLiteral("Masina si motorul sunt in aceeasi incapere"),
            QStringLiteral("Motorul se afla in incaperea ventilata si masina in alta"),
            QStringLiteral("Masina se afla in incaperea ventilata si motorul in alta")};
}

std::optional<double> motorHeat(const QString &placement, double count, double power_kW, double efficiency)
{
    // The placement chooses how much of count × power × 410 reaches the room: all of it, the share
    // 1 − efficiency, or the share efficiency. For example, 2 motors of 1.5 kW at efficiency 0.8
    // in case 1 give 1230 × 0.2 = 246.
    const double all = count * power_kW * 410;
    // The case numbers are positions in motorPlacements, so reordering that list changes which
    // formula each text gets.
    switch (motorPlacements().indexOf(placement)) {
    case 0: return all;
    case 1: return all * (1 - efficiency);
    case 2: return all * efficiency;
    default: return std::nullopt;
    }
}

double lampHeat(const std::vector<LampRow> &rows)
{
    double sum = 0;
    for (const LampRow &r : rows)
        sum += r.power_W * r.lampsLit;
    // Only power and lamps lit enter the sum. For example, 60 W × 4 plus 100 W × 2 gives 0.93 ×
    // 440 = 409.2.
    return 0.93 * sum;
}

double outdoorAirHeat(double flow, double density, double outdoor, double indoor)
{
    // The result is negative when the outdoor air is colder than the room.
    return flow * density * (outdoor - indoor) / 3.6;
}

double vapourHeat(double flow, double dryBulb) { return flow * (2500 + 1.84 * dryBulb) / 3.6; }

double hotMaterialHeat(double mass, double c, double initial, double final_, double duration)
{
    // Writing the test as !(duration > 0) also rejects NaN, which a plain duration <= 0 test would
    // let through.
    if (!(duration > 0))
        throw std::domain_error("cooling duration must be positive");
    // For example, 100 kg with c = 0.5 cooling from 80 to 20 °C over 2 h gives 3000 / 7.2 ≈ 416.67
    // W.
    return mass * c * (initial - final_) / (3.6 * duration);
}

double moltenMaterialHeat(double mass, double c, double liquid, double solid, double latent)
{
    return mass * (c * (liquid - solid) + latent) / 3.6;
}

double combustionHeat(double fuel, double calorific) { return fuel * calorific / 3.6; }

double hotSurfaceHeat(double surface, double area, double indoor)
{
    // The surface coefficient 9.3 + 0.058 × surface rises with the surface temperature. For
    // example, a 60 °C surface of 2 m² in a 20 °C room gives 2 × 12.78 × 40 = 1022.4 W.
    return area * (9.3 + 0.058 * surface) * (surface - indoor);
}

QStringList buildingTypes()
{
    return {QStringLiteral("Cladiri in care se produc sau se asambleaza piese sau aparate de mare precizie cu procese "
                           "tehnologice care nu se pot opri"),
            QStringLiteral("Cladiri in care se produc sau se asambleaza piese sau aparate de precizie medie cu procese "
                           "tehnologice care se pot intrerupe"),
            QStringLiteral("Sali de operatii, muzee, sali de concert, teatru, case de cultura, hoteluri de lux, "
                           "incaperi cu mase de acumulare de caldura mari "),
            QStringLiteral("Incaperi obisnuite, hoteluri, restaurante, aule, cinematografe, folosite pe timp scurt")};
}

QString degreeOfBuildingType(const QString &type)
{
    // This table has four entries at the same positions as buildingTypes.
    static const char *const degrees[] = {"98", "95", "90", "80"};
    const int i = buildingTypes().indexOf(type);
    return i < 0 ? QString() : QString::fromLatin1(degrees[i]);
}

std::optional<int> columnOfDegree(const QString &degree)
{
    const QStringList d = {QStringLiteral("100"), QStringLiteral("98"), QStringLiteral("95"), QStringLiteral("90"),
                           QStringLiteral("80")};
    const int i = d.indexOf(degree);
    // The column number is one-based: "100" gives 1 and "80" gives 5.
    return i < 0 ? std::nullopt : std::optional<int>(i + 1);
}

double hourlyCoefficient(int hour)
{
    static const double c[24] = {-0.70, -0.80, -0.90, -0.97, -1.00, -0.94, -0.75, -0.30, 0.10, 0.45, 0.68, 0.83,
                                 0.91,  0.97,  1.00,  0.97,  0.87,  0.70,  0.43,  0.09, -0.17, -0.35, -0.48, -0.59};
    // hour must be 1 to 24, because hour 1 reads c[0]. For example, hour 15 gives 1.00 and hour 5
    // gives −1.00.
    return c[hour - 1];
}

QString altitudeFactor(double a)
{
    // Each band includes its upper bound: 500 m gives "1", 501 m gives "1,04", and anything above
    // 1750 m gives "1,14".
    if (a <= 500) return QStringLiteral("1");
    if (a <= 750) return QStringLiteral("1,04");
    if (a <= 1000) return QStringLiteral("1,06");
    if (a <= 1250) return QStringLiteral("1,08");
    if (a <= 1500) return QStringLiteral("1,1");
    if (a <= 1750) return QStringLiteral("1,12");
    return QStringLiteral("1,14");
}

QStringList atmospheres()
{
    return {QStringLiteral("Localitati rurale, parcuri"), QStringLiteral("Localitati urbane mici si medii"),
            QStringLiteral("Localitati urbane mari"), QStringLiteral("Platforme industriale iarna"),
            QStringLiteral("Platforme industriale vara")};
}

QString clearnessFactor(const QString &atmosphere)
{
    // This table is parallel to atmospheres: five entries in the same order.
    static const char *const f[] = {"1", "0,92", "0,85", "0,78", "0,67"};
    const int i = atmospheres().indexOf(atmosphere);
    return i < 0 ? QString() : QString::fromLatin1(f[i]);
}

// The second argument is the altitude factor, not metres. For example, 0.92 × 1.04 × 734 + 147 ≈
// 849.29.
double solarIntensity(double clearness, double altitude) { return clearness * altitude * 734 + 147; }

// For example, 800 m gives 18 + 300 / 150 = 20.
double highMonthlyTemperature(double a) { return 18 + (a - 500) / 150; }

std::optional<double> highAltitudeAddition(const QString &degree)
{
    const QStringList d = {QStringLiteral("98"), QStringLiteral("95"), QStringLiteral("90"), QStringLiteral("80")};
    const int i = d.indexOf(degree);
    // Position 0 ("98") gives 5, and "80" at position 3 gives 2.
    return i < 0 ? std::nullopt : std::optional<double>(5 - i);
}

double equivalentTemperature(double effective, double solar) { return effective + 0.98 * solar / 17.5; }

double meanEquivalentTemperature(double daily, double solar) { return daily + 0.98 * (solar - 200) / 17.5; }

std::optional<QString> surfaceCoefficientOf(const QString &type)
{
    if (type == QLatin1String("Perete exterior"))
        return QStringLiteral("8");
    if (type == QLatin1String("Planseu"))
        return QStringLiteral("5,8");
    return std::nullopt;
}

double elementHeat(double area, double k, double tsm, double ti, double n, double alpha, double ts)
{
    return area * (k * (tsm - ti) + n * alpha * (ts - tsm));
}

QStringList orientations()
{
    return {QStringLiteral("N"), QStringLiteral("NE"), QStringLiteral("E"), QStringLiteral("SE"),
            QStringLiteral("S"), QStringLiteral("SV"), QStringLiteral("V"), QStringLiteral("NV")};
}

QString windowCoefficientM(const QString &orientation, double area)
{
    static const char *const m[8][3] = {{"0,72", "0,77", "0,82"}, {"0,44", "0,53", "0,59"}, {"0,53", "0,59", "0,66"},
                                        {"0,56", "0,63", "0,70"}, {"0,57", "0,64", "0,71"}, {"0,57", "0,63", "0,70"},
                                        {"0,53", "0,59", "0,67"}, {"0,48", "0,53", "0,59"}};
    const int i = orientations().indexOf(orientation);
    if (i < 0)
        return {};
    // The area band picks the column: above 10.5 m² is 0, above 4.5 is 1, otherwise 2. Exactly
    // 10.5 therefore falls in band 1, so "N" with 6 m² gives "0,77".
    const int band = area > 10.5 ? 0 : area > 4.5 ? 1 : 2;
    return QString::fromLatin1(m[i][band]);
}

double windowTransmission(double effective, double indoor, double area, double resistance)
{
    // Only an exact zero is rejected.
    if (resistance == 0)
        throw std::domain_error("window resistance must not be 0");
    return (effective - indoor) * area / resistance;
}

double windowSolar(double c1, double c2, double c3, double m, double area, double solar)
{
    return c1 * c2 * c3 * m * area * solar;
}

// For example, 1000 W gives about 3413 BTU/h.
double btuPerHour(double watts) { return watts / 0.293; }

} // namespace zp::cooling
