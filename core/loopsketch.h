#pragma once
// Floor-heating loop sketches: the supply (red) and return (blue) pipes of one zone laid as a
// vertical or horizontal serpentine or as a double spiral, in the pixels of the zone's small
// picture (x to the right, y down). Plain geometry, no widget: the main window paints the
// shapes into the zone's picture.

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;

namespace zp::core {

enum class LoopLayout { None, VerticalSerpentine, HorizontalSerpentine, CounterClockwiseSpiral, ClockwiseSpiral };

// Pens of the sketch.
inline const QColor kSupplyPen = QColor(255, 0, 0);     // red
inline const QColor kReturnPen = QColor(0, 0, 255);     // blue
inline const QColor kClearPen = QColor(255, 255, 255);  // white

struct SketchShape {
    enum Kind { Clear, Line, Arc, Polyline };
    Kind kind = Line;
    QColor color;
    QRect box;            // Clear: the rectangle; Arc: the box of the ellipse (corner to corner)
    QPoint from, to;      // Line: the two ends; Arc: the rays the arc runs between, counter-clockwise
    QList<QPoint> points; // Polyline
    bool operator==(const SketchShape &) const = default;
};

// The five zones that have a sketch panel, in panel order ("Zona 1" … "Zona 4", "Central");
// -1 for any other name.
int loopZoneIndex(const QString &zoneName);

// Pitch of the loop in picture pixels, rounded half to even: the zone's pitch (mm, the element
// list's text less its unit, a trailing blank allowed) × the length unit (drawing units per
// metre) / 1000, turned into pixels at pixelsPerUnit. Without a length unit, 7 pixels for
// "Zona 1" and 10 for the others. nullopt when the result is 0 or less. Throws ConvertError
// when the pitch text is not a number.
std::optional<int> loopPitchPixels(const QString &zoneName, const QString &pitchText, double lengthUnit,
                                   double pixelsPerUnit);

// The shapes of one sketch in a picture of w × h pixels at pitch o (> 0). The first shape
// clears the picture. zoneOne chooses the turn bound of the double spirals ("Zona 1" counts
// its turns in pixels, the other zones in pitches). None gives no shape.
QList<SketchShape> loopSketch(LoopLayout layout, bool zoneOne, int o, int w, int h);

// Paints the shapes with pens of width 1 (arcs as the platform canvas draws them).
void paintSketch(QPainter &painter, const QList<SketchShape> &shapes);

} // namespace zp::core
