#pragma once
// "Pentru desenare": the pipe segments of the project's tree and ring networks and the items
// of its parts list, as rows of the element list, so that choosing one names the next object
// drawn after it. Read through the table API; no widget here.

#include "core/coretables.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zp::core {

inline constexpr const char *kTreeSegmentTable = "tbtronsoane.db";
inline constexpr const char *kRingSegmentTable = "tbtronsoaneinel.db";

struct SegmentListing {
    QList<QStringList> rows; // column 0 the text, column 1 the length (segments) or "1" (parts)
    bool treeFound = false;  // the tree network table exists
};

// Segment rows of a network table, ordered by segment name, one row per name: "<name> de
// <length>m  si <diameter>"" (with " coloana <column>" after the inch sign when the tree
// segment belongs to a riser column), and the length. Then the tree network's rows, the ring
// network's rows and the parts list's items (their Echipament and "1").
SegmentListing segmentListing(const QString &projectFolder);

} // namespace zp::core
