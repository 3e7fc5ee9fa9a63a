#pragma once
// The domestic cold-water calculations: the sum of flow equivalents and the
// design flow of an end section, the candidate diameters of a flow and the loss
// per metre of the chosen one, the record of a fitting group, the pump head and
// flow, the elevated tank and the hydrophore. No widget here.

#include "platform/table/tablefile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace zp::sanitary {

// A refused entry of a cold-water form, in the form's own words.
class ColdWaterError : public std::runtime_error {
public:
    explicit ColdWaterError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// ---- End sections

// The building destinations in the order the destination box lists them; the
// code of a destination is its place in this list plus one (0: none chosen).
const QStringList &destinations();
inline const QString kNoDestination = QStringLiteral("Destinatia Cladirii");
// The code a destination text sets; any other text keeps `current`.
int destinationCode(const QString &text, int current);

// Temperature coefficient b: 0,7 for water at 60 °C or more, else 1,0.
double temperatureCoefficient(double water_C);

inline const QString kMixerTaps = QStringLiteral("Amestecatoare");
inline const QString kColdOnly = QStringLiteral("Numai apa rece");

// Sum of flow equivalents of a section over the rows of aparece.db whose
// `tronson` is the section: a mixer group counts Numar x E x 0,7, a cold-only
// group Numar x E, any other construction nothing. Throws ConvertError at a
// counted row whose number or equivalent is no number.
double equivalentSum(const table::TableFile &points, const QString &section);

// Design flow q in l/s of a sum of equivalents for a destination code (1 to 4)
// and temperature coefficient b; NaN for code 0.
double designFlow_l_s(int destination, double b, double equivalents);

// The two-decimal texts of the forms: rounded to 2 decimals and to `precision`
// significant digits, whichever is coarser, decimal comma.
QString fixed2(double value, int precision = 5);

// Pipe catalogue capacities are kg/h; the design flow is l/s.
inline constexpr double kKgHPerLS = 3600;
inline constexpr double kMaxLoss_Pa_m = 60;

// The candidate diameters of a flow: in table order, every catalogue row whose
// capacity covers q x 3600 at no more than 60 Pa/m gives its diameter, a
// diameter equal to the one added just before being skipped.
QStringList candidateDiameters(const table::TableFile &pipes, double q_l_s);

// The loss per metre R (Pa/m) of a diameter at a flow: from the first row of
// that diameter whose capacity covers q x 3600; when none covers it, from the
// diameter's last row. Throws ColdWaterError when the catalogue lacks the diameter.
double lossPerMetre(const table::TableFile &pipes, const QString &diameter, double q_l_s);

// The fitting rows of exactly that diameter, in table order.
QList<int> fittingsOfDiameter(const table::TableFile &fittings, const QString &diameter);

// A count typed into a box: a whole number from 1 up, as stored. Throws
// ColdWaterError naming the box's caption and the text.
QString wholeCount(const QString &typed, const QString &caption);

// What a cell typed into the grid of aparece.db or of tronsaparece.db must hold,
// `caption` naming its column and line ("Numar, linia 2"): the message refusing
// `text`, or an empty text when it is taken. A count is a whole number from 1 up, as
// the count boxes take it; an equivalent, flow, length, loss or price a number not
// below 0; a height a number. The texts (type, section, construction, material,
// fitting, code) take any text.
QString drawPointCellProblem(int field, const QString &caption, const QString &text);
QString sectionCellProblem(int field, const QString &caption, const QString &text);

// What one fitting group of a section stores besides the section's own data.
struct FittingGroup {
    QString rezlin; // length x R, two decimals
    QString rezloc; // count x zeta, two decimals
};
// Throws ConvertError for a length or zeta that is no number.
FittingGroup fittingGroup(const QString &length_m, double r_Pa_m, const QString &count, const QString &zeta);

// The zeta a fitting catalogue holds for a fitting code (its first row of that code);
// a null text when it holds no row of that code.
QString catalogueZeta(const table::TableFile &fittings, const QString &code);

// The local loss `rezloc` of a fitting group whose count became `count`: count x zeta,
// two decimals, as fittingGroup records a group. The zeta is `zeta` (the catalogue's
// for the group's code) when that is a number, else the group's own: `oldLoss` over
// `oldCount`, its loss and count before. Empty when neither gives a zeta (no catalogue
// zeta and no old count above 0): the loss then stays as stored.
QString recountedLoss(const QString &count, const QString &zeta, const QString &oldCount, const QString &oldLoss);

// ---- A cell typed into a fitting group of tronsaparece.db

// The columns of a fitting group that take no typing in place: the section's name (the
// points of aparece.db and the intermediate sections name their section by it), its
// material and diameter (they choose the catalogue rows the losses come from), its flow
// (it decides the diameters that carry it and the loss per metre), the fitting and its
// code (the group's zeta and price come with them from the catalogue), and the losses
// `rezlin` and `rezloc`, which are worked out from the length and the count. The length,
// the count, the height and the unit price take typing.
const QList<int> &sectionFieldsNotTyped();

// A cell of tronsaparece.db to be written besides the one typed.
struct CellChange {
    int row = -1;
    int field = -1;
    QString text;
    bool operator==(const CellChange &) const = default;
};

// The loss per metre R (Pa/m) the pipe catalogue gives a row: of the row's material and
// diameter at its flow. Throws when there is none to be had.
using RowLossPerMetre = std::function<double(int row)>;

// What a cell typed into row `row` of tronsaparece.db, holding `text` in `field`, changes
// besides itself, so that every row keeps its figures together; read before the cell is
// written (`sections` still holds what it held), nothing is changed here:
// - a count `numar`: the group's local loss `rezloc`, count x zeta (recountedLoss, `zeta`
//   the catalogue's for the group's code or a null text);
// - a length `lungimea`, the section's own datum: every other row of the section takes
//   the same text, and each row of the section its linear loss `rezlin` = length x its
//   own R, two decimals: its `rezlin` over its length before, or, where that length is
//   not above 0 or either is no number, `catalogueR` of the row;
// - a height `inaltimea`, the section's own datum: every other row of the section takes it.
// Any other field changes nothing else. A section is every row of the same `Tronson`
// (trailing blanks ignored). Only cells whose text changes are listed. Throws ConvertError
// for a length that is no number, and whatever `catalogueR` throws.
QList<CellChange> typedSectionCell(const table::TableFile &sections, int row, int field, const QString &text,
                                   const QString &zeta, const RowLossPerMetre &catalogueR);

// ---- Pumps, tank and hydrophore

inline constexpr double kLsToM3h = 0.27; // l/s divided by this gives m³/h as the forms compute it
inline constexpr double kMetresPerBar = 10;

// What the elevated-tank form hands to the pump form (ctx().part<>()): its
// mounting height and the network flow in l/s, taken once at the pump form's
// next activation.
struct TankPumpHandover {
    bool pumpFromTank = false;
    QString tankPumpHead; // m, as the tank form shows it
    QString tankPumpFlow; // l/s, as the tank form shows it
};

// Pump flow m³/h of a network flow in l/s: flow / 0,27.
double pumpFlow_m3h(double flow_l_s);

// Mounting height of the elevated tank, m: losses / 1000 + highest point + use
// pressure (bar) x 10 m.
double tankMountingHeight(double losses, double highest_m, double pressure_bar);

inline const QString kStartsNotPositive =
    QStringLiteral("Numarul de porniri trebuie sa fie mai mare decat zero");
inline const QString kStopNotAboveStart =
    QStringLiteral("Inaltimea de oprire trebuie sa fie mai mare decat inaltimea de pornire");
inline const QString kHeadTooLarge = QStringLiteral("Atentie inaltimea calculata este prea mare!");
inline const QString kStartHeadTooLow =
    QStringLiteral("Inaltimea de pompare la pornire trebuie sa fie mai mare decat -8 m");
inline const QString kNoColdSections =
    QStringLiteral("Nu exista tronsoane de apa rece dimensionate pentru acest client");
inline constexpr double kHeadLimit_m = 60;

// The useful volume of the elevated tank, litres: Q x 3600 / (n x 1,08).
// Throws ColdWaterError for n <= 0.
double tankUsefulVolume_l(double flow_l_s, double startsPerHour);
// The open buffer tank, litres: (Q / 0,27 + 10) x 150.
double bufferTankVolume_l(double flow_l_s);

// The hydrophore vessel volume, m³:
// 1,1 x Q / (4 n) x (Hp + 10)(Ho + 10) / ((Ho - Hp)(Hp + 8)), Q in m³/h.
// Throws ColdWaterError for n <= 0, Ho <= Hp or Hp + 8 <= 0.
double hydrophoreVolume_m3(double flow_m3h, double startsPerHour, double startHead_m, double stopHead_m);

} // namespace zp::sanitary
