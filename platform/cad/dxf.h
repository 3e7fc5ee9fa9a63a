#pragma once
// DXF import and export through dxflib.
//
// Import reads LINE, ARC, CIRCLE, ELLIPSE, LWPOLYLINE, POLYLINE, SPLINE, TEXT,
// MTEXT and ATTRIB (as vector text in font 0), SOLID and TRACE, HATCH (solid
// ones as filled polygons, pattern ones as hatch objects with their loops and
// pattern), INSERT with its BLOCK and the layer table. Entities of other kinds
// are counted by kind in the report's warnings. An entity with a number whose
// text is not a finite decimal a double can hold (nan, inf, 1e400, "abc") is
// refused whole (a polyline with its vertices, an insert with its attributes,
// a block with its entities when its base point is damaged) and counted under
// "cu valori numerice invalide".
// Export writes everything the drawing holds as an R2000 (AC1015) file (texts
// of several lines as MTEXT, hatches with their pattern), with the owner of
// every object in the objects section; text outside ASCII is written as
// \U+XXXX.

#include "platform/cad/caderror.h"

#include <QByteArray>
#include <QString>

namespace zp::cad {

class Drawing;

// Adds the file's objects (further ids), blocks and layers to the drawing.
// Throws CadError naming the file when it cannot be read as DXF; the drawing
// is then unchanged.
LoadReport importDxf(Drawing& drawing, const QString& path);
LoadReport importDxfFromBytes(Drawing& drawing, const QByteArray& bytes, const QString& name);

// Writes the drawing atomically. Throws CadError naming the file.
void exportDxf(const Drawing& drawing, const QString& path);
QByteArray dxfToBytes(const Drawing& drawing);

// "\U+XXXX" escapes for text outside ASCII, and back.
QString encodeDxfText(const QString& text);
QString decodeDxfText(const QString& text);

} // namespace zp::cad
