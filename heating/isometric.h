#pragma once
// The isometric sketch of the tree network and the membership list of the
// isometric scheme, as plain data: the sketch's lines, boxes and texts with the
// list of the mounted radiators, and the rows of the membership printout. The
// forms paint and print them; nothing here draws or shows anything.

#include "platform/table/tablefile.h"

#include <QImage>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace zp::heating {

inline constexpr const char *kSketchPrintTable = "tbschita.dbf";
inline constexpr const char *kMembershipPrintTable = "rapizom.db";

struct SketchText {
    QPoint at; // top-left corner of the text, pixels
    QString text;
    bool red = false;
};

struct Sketch {
    int width = 0, height = 0; // pixels
    bool wallHung = false;     // a parts-list row of type "Mural"
    QRect boiler;              // drawn with 10-pixel rounded corners
    QList<QLine> lines;
    QList<QRect> boxes;        // radiator boxes, white inside
    QList<SketchText> texts;
    // The list beside the drawing: row 0 the wall-hung boiler (empty without
    // one), then the numbered radiators, the ring segments and the parts items.
    QStringList list;
};

// Builds the sketch on a W x H surface from the project tables; a table that is
// missing is given as nullptr. Without the tree table only the boiler is drawn.
Sketch buildSketch(const table::TableFile *parts, const table::TableFile *tree, const table::TableFile *ring,
                   int width, int height);
// Reads the project's tables and builds its sketch.
Sketch sketchOfProject(const QString &folder, int width, int height);
// Paints the sketch on a white picture of its size.
QImage paintSketch(const Sketch &sketch);
// The list rows the printout holds: row 0 always, then every row up to the last
// non-empty one.
QStringList sketchPrintRows(const QStringList &list);

// One line of the membership printout: the segment name (empty on the lines of
// its building elements) and what belongs to it.
struct MembershipLine {
    QString name;
    QString membership;
    bool operator==(const MembershipLine &) const = default;
};

// The distinct (segment, radiator) pairs of the membership table, ordered by segment.
QList<int> membershipPairs(const table::TableFile &membership);
// The rows of a segment table ordered by name.
QList<int> segmentRowsByName(const table::TableFile &segments);
// The printout: each pair, followed by the segment's rows of the segment table.
QList<MembershipLine> membershipLines(const table::TableFile &membership, const table::TableFile *segments);

} // namespace zp::heating
