#pragma once
// The domestic cold-water tables of a project: the consumption points aparece.db
// and the sized sections tronsaparece.db (one row per fitting group, every row
// repeating its section's data), their layouts (registered with the table layout
// registry by this folder), the material key a section stores, and the network
// summary the pump, elevated-tank and hydrophore forms read. No widgets here.

#include "platform/table/tablefile.h"

#include <QString>

namespace zp::sanitary {

inline constexpr const char *kDrawPointTable = "aparece.db";
inline constexpr const char *kColdSectionTable = "tronsaparece.db";

// Positions of aparece.db.
namespace drawpoint {
enum Field { Tip = 0, Numar, Echivalent, Debit, Tronson, Constructie, FieldCount };
}

// Positions of tronsaparece.db.
namespace coldsec {
enum Field {
    Tronson = 0, Material, Diametrul, Lungimea, Fiting, Numar, Rezlin, Rezloc, Inaltimea, Debitul, PretUnitar, Cod,
    FieldCount
};
}

// Creates the two tables in the project folder when they are missing (an existing
// table is left as it is) and returns them opened.
table::TablePtr openOrCreateDrawPoints(const QString &folder);
table::TablePtr openOrCreateColdSections(const QString &folder);

// The material a section stores in its 10-character `material` field: the short
// tag of the pipe catalogues ("Otel", "Cupru", "PVC", "Pexal") for a material
// box entry ("Otel", "Cupru", "Polipropilena", "Pexal"); any other text as given.
QString storedMaterial(const QString &entry);
// The material as the designer reads it: the box entry of a stored tag; a full
// name already stored, or any other text, as it stands (trailing blanks cut).
QString shownMaterial(const QString &stored);

// The cold-water network summary: one pass over every row of tronsaparece.db in
// table order. The pumping head is the sum of the local losses `rezloc` / 1000
// plus the highest `inaltimea`; the largest flow is the largest `debitul`, kept
// as stored. The linear losses take no part. A table without rows gives 0 and 0.
struct ColdWaterSummary {
    double pumpHead_m = 0;
    double localLossSum = 0; // sum of `rezloc`
    double highest_m = 0;    // the highest `inaltimea`
    double maxFlow_l_s = 0;
    QString maxFlowText = QStringLiteral("0"); // the largest `debitul` as stored
    // The head as the readers show it: two decimals ("12,00").
    QString pumpHeadText() const;
};
// Throws ConvertError at the first numeric cell (rezloc, inaltimea, debitul) that
// is empty or not a number, naming the row and field; nothing is changed.
ColdWaterSummary coldWaterSummary(const table::TableFile &sections);
// The summary of the project folder's table; throws TableError(NotFound) when
// the table does not exist.
ColdWaterSummary coldWaterSummary(const QString &folder);

} // namespace zp::sanitary
