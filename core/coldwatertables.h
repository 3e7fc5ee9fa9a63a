#pragma once
// The domestic cold-water tables of a project: the consumption points aparece.db and the
// sized sections tronsaparece.db (one row per fitting group, every row repeating its
// section's data), their layouts (registered with the table layout registry by this file)
// and their field positions. The cold-water forms fill them; the bill of materials reads
// the sections, so they stand below both. No widgets here.

#include "platform/table/tablefile.h"

#include <QString>

namespace zp::core {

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

} // namespace zp::core
