#pragma once
// The domestic cold-water tables of a project as the sanitary forms use them: the
// consumption points aparece.db and the sized sections tronsaparece.db (laid out in
// core/coldwatertables.h), the material key a section stores, and the network summary
// the pump, elevated-tank and hydrophore forms read. No widgets here.

#include "core/coldwatertables.h"
#include "platform/table/tablefile.h"

#include <QString>

namespace zp::sanitary {

// The tables, their layouts and positions stand in core, where the bill of materials
// reads them too; the cold-water forms name them as their own.
using core::kColdSectionTable;
using core::kDrawPointTable;
namespace coldsec = core::coldsec;
namespace drawpoint = core::drawpoint;
using core::openOrCreateColdSections;
using core::openOrCreateDrawPoints;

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
