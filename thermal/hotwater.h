#pragma once
// Domestic hot water: the need by persons (litres per person and day of each
// building destination, reduced by a simultaneity percentage) and the flow of
// the draw points (supply-time constant a, destination coefficient c and the
// receivers' equivalent E). No widgets here.

#include "platform/table/tablefile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zp::thermal {

inline constexpr const char *kPersonsTable = "acmpers.db";   // template of the program folder
inline constexpr const char *kDrawPointsTable = "debite.dbf";
inline constexpr const char *kDrawPointMarkTable = "accm.db";
inline constexpr const char *kReceiverCatalogue = "debitesp.dbf"; // catalogue folder

// Positions of acmpers.db (the template fixes the widths).
enum PersonsField { PeDestination = 0, PeLitres, PePersons };
// Positions of debite.dbf.
enum DrawPointField { DpCount = 0, DpType, DpEquivalent, DpFlow, DrawPointFieldCount };
// Positions of accm.db.
enum MarkField { AmRoom = 0, AmAc, AmRm, AmCm };
// Positions of the catalogue debitesp.dbf that are read.
enum CatalogueField { CatType = 2, CatEquivalent = 3, CatFlow = 4 };

const table::Fields &drawPointFields();
const table::Fields &drawPointMarkFields();

// Simultaneity percentage for N persons or receivers (85 % below 5 ... 25 %
// above 80).
double simultaneityPercent(double n);
// v x p(N) / 100.
long double applySimultaneity(long double value, double n);

// The nine building destinations of the draw-point sizing, in list order.
inline constexpr std::array<const char *, 9> kDestinations = {
    "Cladiri de locuit, camine de nefamilisti",
    "Camine pentru copii, crese",
    "Teatre, cluburi, cinematografe, gari, policlinici",
    "Cladiri pentru birouri, magazine, grupuri sanitare de pe langa hale, hoteluri cu baie in camera",
    "Institutii de invatamant",
    "Spitale, sanatorii, cantine, restaurante, bufete",
    "Hoteluri cu grupuri sanitare comune",
    "Camine de studenti, internate, bai publice, grupuri sanitare pentru sportivi, atristi",
    "Grupuri sanitare la vestiarele fabricilor, atelierelor",
};
// Coefficient c of a destination; nothing for a text that is not one of them.
std::optional<long double> destinationCoefficient(const QString &destination);

// The five supply times: button caption, constant a and hours, as shown.
struct SupplyTime {
    const char *caption;
    const char *a;
    const char *hours;
};
inline constexpr std::array<SupplyTime, 5> kSupplyTimes = {{{"24 ore", "0,15", "24"},
                                                            {"17 ore", "0,17", "17"},
                                                            {"14 ore", "0,2", "14"},
                                                            {"10 ore", "0,23", "10"},
                                                            {"6 ore", "0,25", "6"}}};

// Flow of a group of N receivers of equivalent E, l/s: dwellings
// (c a sqrt(E) + 0,004 E) N, every other destination c a sqrt(E) N; nothing
// for an unknown destination.
std::optional<long double> drawPointFlow_l_s(long long n, long double e, long double a, const QString &destination);

// Need of the by-persons sizing: the sum of litres x persons over the rows
// whose two fields are filled, reduced by p(persons).
struct PersonsNeed {
    long double need_l = 0;
    long long persons = 0;
};
// Throws zp::ConvertError for a field that holds no number.
PersonsNeed personsNeed(const table::TableFile &persons);

// "Calcul final" of the draw points.
struct DrawPointTotals {
    long double sumE = 0;
    long double sumQ_l_s = 0;
    long long receivers = 0;
    long double perHour_l() const { return sumQ_l_s * 3600; }
    long double perTenMinutes_l() const { return sumQ_l_s * 600; }
};
// Throws zp::ConvertError for a field that holds no number.
DrawPointTotals drawPointTotals(const table::TableFile &drawPoints);

} // namespace zp::thermal
