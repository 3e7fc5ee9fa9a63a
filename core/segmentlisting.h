#pragma once
// "Pentru desenare": the pipe segments of the project's tree and ring networks, each followed by
// the items of its parts list, as rows of the element list, so that choosing one names the next object
// drawn after it. Read through the table API; no widget here.

#include "core/coretables.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zp::core {

inline constexpr const char *kTreeSegmentTable = "tbtronsoane.db";
inline constexpr const char *kRingSegmentTable = "tbtronsoaneinel.db";

struct SegmentListing {
    QList<QStringList> rows; // column 0 the text, column 1 the length, "1" or nothing
    bool treeFound = false;  // the tree network table exists
};

// The list for drawing, network by network: the tree network's block, then the ring network's
// block below it (never over it). A block is made of its table's segments ordered by name, one
// row per name: "<name> de <length>m  si <diameter>"" (the tree's segments of a riser column
// end in " coloana <column>" after the inch sign) with the length in column 1; then, when the
// project has a parts list, each part's Echipament with "1" in column 1 (tree) or nothing (ring).
// Each network takes its record count + 1 rows, and the parts list its record count + 1 more,
// so the rows a block does not fill stay empty at its end (a table with no records leaves one).
// Nothing when neither network table exists.
SegmentListing segmentListing(const QString &projectFolder);

} // namespace zp::core
