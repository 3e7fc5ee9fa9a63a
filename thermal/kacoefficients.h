#pragma once
// Heat-cost allocation: the coefficient KA = min(1, (V / Vref) x (Qref / Q))
// of each apartment of a block, from the need Q and volume V of the
// apartment's own project (detailed or quick). The list of apartments is
// tbcoeficienti.db of the block's client. No widgets.

#include "platform/table/tablefile.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zp::thermal {

inline constexpr const char *kCoefficientTable = "tbcoeficienti.db";
enum CoefficientField { KaApartment = 0, KaNeed, KaVolume, KaValue };
const table::Fields &coefficientFields();

// Need (W) and volume (m3) of an apartment's project: the rooms of
// daterapide.dbf of a quick project, else the rooms of tbadaosuri.dbf.
struct ApartmentNeed {
    long double need_W = 0;
    long double volume_m3 = 0;
};
// Throws a message naming the apartment when its table is missing or holds
// no number where one is summed (KaError).
ApartmentNeed apartmentNeed(const QString &apartmentFolder, const QString &apartment);

class KaError : public std::runtime_error {
public:
    explicit KaError(const QString &m) : std::runtime_error(m.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// Appends the apartment to the list ("Necesar" fixed with 2 decimals,
// "Volum" general); refuses an apartment already listed and a need of 0 with
// a KaError naming it. Returns the need.
long double addApartment(table::TableFile &list, const QString &apartment, const ApartmentNeed &need);

// The largest "Necesar" of the list, 0 for an empty list; rows whose need is
// not a number do not count.
long double largestNeed(const table::TableFile &list);

// KA of one apartment as stored: "1" above 1, else 3 decimals; nothing when
// the need is 0 or not a number.
std::optional<QString> kaText(const QString &need, const QString &volume, long double qRef, long double vRef);

// Computes KA of every row in one write; returns the apartments whose KA is
// left empty (need 0 or not a number).
QStringList computeKa(table::TableFile &list, long double qRef, long double vRef);

} // namespace zp::thermal
