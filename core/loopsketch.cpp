/*
 * Builds floor-heating loop sketches as lists of plain shapes and paints them. loopSketch opens
 * each list with a clearing rectangle, then one layout builder appends lines, arcs or polylines
 * through a Sketch collector that stamps each shape with its current pen, switching from the
 * supply to the return pen between the two pipes. Every coordinate is a multiple or fraction of
 * the pitch o from loopPitchPixels, and paintSketch turns the list into QPainter calls, converting
 * each arc's two end rays into a start angle and a span.
 */
#include "core/loopsketch.h"

#include "platform/text/numbers.h"

#include <QPainter>
#include <QtMath>

namespace zp::core {

namespace {

// Panel order: loopZoneIndex returns a name's position here, -1 when absent, and the front entry
// is the zone that gets 7 pixels in loopPitchPixels.
const QStringList kZones = {QStringLiteral("Zona 1"), QStringLiteral("Zona 2"), QStringLiteral("Zona 3"),
                            QStringLiteral("Zona 4"), QStringLiteral("Central")};

// Rounds half to even, so 2.5 gives 2 and 3.5 gives 4.
int rnd(double v) { return int(zp::text::roundHalfEven(v)); }

// Set pen before each group of calls, since every helper copies the current pen into the shape it
// appends.
struct Sketch {
    QList<SketchShape> shapes;
    QColor pen;
    void line(int x1, int y1, int x2, int y2) {
        SketchShape s;
        s.kind = SketchShape::Line;
        s.color = pen;
        s.from = {x1, y1};
        s.to = {x2, y2};
        shapes << s;
    }
    // Arc in the box (x1, y1)–(x2, y2) from the ray towards (px, py) to the ray towards (qx, qy).
    void arc(int x1, int y1, int x2, int y2, int px, int py, int qx, int qy) {
        SketchShape s;
        s.kind = SketchShape::Arc;
        s.color = pen;
        s.box = QRect(QPoint(x1, y1), QPoint(x2, y2));
        s.from = {px, py};
        s.to = {qx, qy};
        shapes << s;
    }
    void polyline(const QList<QPoint> &pts) {
        SketchShape s;
        s.kind = SketchShape::Polyline;
        s.color = pen;
        s.points = pts;
        shapes << s;
    }
};

// Columns step 4 pitches right per round. With o = 10, W = 100, H = 80 the supply loop runs for w
// = 1 and 5 (the next column, 90, is not below W - 2o = 80), the return loop for u = 2 and 6 (100
// is not below W - o = 90), and the closing column is a = 100.
void verticalSerpentine(Sketch &s, int o, int W, int H) {
    s.pen = kSupplyPen;
    s.line(o, H - 2 * o, o, 2 * o);
    int w = 1;
    for (;;) {
        s.arc(o * w, o, o * (w + 3), 3 * o, o * (w + 3), 2 * o, o, 2 * o);
        s.line(o * (w + 3), 2 * o, o * (w + 3), H - 3 * o);
        s.arc(o * (w + 3), H - 4 * o, o * (w + 4), H - 2 * o, o * (w + 3), H - 3 * o, o * (w + 4), H - 3 * o);
        s.line(o * (w + 4), H - 3 * o, o * (w + 4), 2 * o);
        // The test follows the round, so at least one round is drawn even in a picture too small
        // for it.
        if (!(o * (w + 4) < W - 2 * o))
            break;
        w += 4;
    }
    s.pen = kReturnPen;
    int u = 2;
    for (;;) {
        s.line(o * u, 3 * o, o * u, H - 2 * o);
        s.arc(o * u, 2 * o, o * (u + 1), 4 * o, o * (u + 1), 3 * o, o * u, 3 * o);
        s.line(o * (u + 1), 3 * o, o * (u + 1), H - 2 * o);
        s.arc(o * (u + 1), H - 3 * o, o * (u + 4), H - o, o * (u + 1), H - 2 * o, o * (u + 4), H - 2 * o);
        if (!(o * (u + 4) < W - o))
            break;
        u += 4;
    }
    const int a = o * (u + 4);
    s.line(a, H - 2 * o, a, 2 * o);
    s.arc(a - o, o, a, 3 * o, a, 2 * o, a - o, 2 * o);
}

// Rows step 4 pitches down per round. With o = 10 and H = 80 the supply loop stops after v = 1 (50
// is not below H - 3o = 50) and the return loop after c = 2 (60 is not below H - 2o = 60), so the
// closing return line runs at y = 60.
void horizontalSerpentine(Sketch &s, int o, int W, int H) {
    s.pen = kSupplyPen;
    s.line(W - 3 * o, o, 3 * o, o);
    int v = 1;
    for (;;) {
        s.arc(o, o * v, 5 * o, o * (v + 3), 3 * o, o * v, 3 * o, o * (v + 3));
        s.line(3 * o, o * (v + 3), W - 3 * o, o * (v + 3));
        s.arc(W - 4 * o, o * (v + 3), W - 2 * o, o * (v + 4), W - 3 * o, o * (v + 4), W - 3 * o, o * (v + 3));
        s.line(W - 3 * o, o * (v + 4), 3 * o, o * (v + 4));
        if (!(o * (v + 4) < H - 3 * o))
            break;
        v += 4;
    }
    s.pen = kReturnPen;
    s.line(W - 3 * o, 2 * o, 3 * o, 2 * o);
    int c = 2;
    for (;;) {
        s.arc(2 * o, o * c, 4 * o, o * (c + 1), 3 * o, o * c, 3 * o, o * (c + 1));
        s.line(3 * o, o * c, W - 3 * o, o * c);
        s.arc(W - 4 * o, o * (c + 1), W - o, o * (c + 4), W - 3 * o, o * (c + 5), W - 3 * o, o * c);
        s.line(W - 3 * o, o * (c + 1), 3 * o, o * (c + 1));
        if (!(o * (c + 4) < H - 2 * o))
            break;
        c += 4;
    }
    const int b = c + 4;
    s.line(W - 3 * o, o * b, 2 * o, o * b);
}

// cx and cx2 sit half a pitch either side of the centre and r is half a pitch, so the central arc
// joins the starts of the two pipes. With o = 10, W = 100, H = 80 and not zoneOne, n = rnd(8) - 1
// = 7 and the rounds are 1, 3, 5; with zoneOne, n = rnd(40) - 1 = 39 and the rounds are the odd
// numbers 1 to 37.
void doubleSpiral(Sketch &s, bool clockwise, bool zoneOne, int o, int W, int H) {
    const int cx = rnd(W / 2.0 - o / 2.0);
    const int cx2 = rnd(W / 2.0 + o / 2.0);
    const int cy = rnd(H / 2.0);
    const int r = rnd(o / 2.0);
    int n;
    if (zoneOne)
        n = (W < H ? rnd(W / 2.0) : rnd(H / 2.0)) - 1;
    else
        n = (W < H ? rnd(double(W) / o) : rnd(double(H) / o)) - 1;
    // Round 1 is always drawn, even when n is 1 or less.
    QList<int> rounds{1};
    for (int k = 3; k < n; k += 2)
        rounds << k;
    // The clockwise spiral is the counter-clockwise one mirrored about y = cy.
    auto Y = [&](int y) { return clockwise ? 2 * cy - y : y; };
    auto P = [&](int x, int y) { return QPoint(x, Y(y)); };
    // Counter-clockwise rounds take all five corners, clockwise rounds only the first four.
    const int perRound = clockwise ? 4 : 5;

    s.pen = kSupplyPen;
    QList<QPoint> red{P(cx, cy), P(cx, cy - o), P(cx - o, cy - o), P(cx - o, cy + o)};
    for (int k : rounds) {
        const QPoint pts[5] = {P(cx + (k + 1) * o, cy + k * o), P(cx + (k + 1) * o, cy - (k + 2) * o),
                               P(cx - (k + 2) * o, cy - (k + 2) * o), P(cx - (k + 2) * o, cy + (k + 2) * o),
                               P(cx + (k + 3) * o, cy + (k + 2) * o)};
        for (int i = 0; i < perRound; ++i)
            red << pts[i];
    }
    s.polyline(red);

    s.pen = kReturnPen;
    // Arcs run counter-clockwise from the from ray to the to ray, so the counter-clockwise spiral
    // gets the lower half-circle between cx and cx2 and the clockwise one the upper half, its
    // mirror image.
    if (clockwise)
        s.arc(cx, cy - r, cx2, cy + r, cx2, cy, cx, cy);
    else
        s.arc(cx, cy - r, cx2, cy + r, cx, cy, cx2, cy);
    QList<QPoint> blue{P(cx2, cy), P(cx2, cy - 2 * o), P(cx2 - 3 * o, cy - 2 * o), P(cx2 - 3 * o, cy + 2 * o)};
    for (int k : rounds) {
        const QPoint pts[5] = {P(cx2 + (k + 1) * o, cy + (k + 1) * o), P(cx2 + (k + 1) * o, cy - (k + 3) * o),
                               P(cx2 - (k + 4) * o, cy - (k + 3) * o), P(cx2 - (k + 4) * o, cy + (k + 3) * o),
                               P(cx2 + (k + 3) * o, cy + (k + 3) * o)};
        for (int i = 0; i < perRound; ++i)
            blue << pts[i];
    }
    s.polyline(blue);
}

// Angle of the ray from the box's centre towards p, degrees counter-clockwise on the screen.
double rayAngle(const QRectF &box, QPointF p) {
    const QPointF c = box.center();
    // y is negated because screen y grows downward: a point right of the centre gives 0, one
    // straight above it 90.
    return qRadiansToDegrees(std::atan2(-(p.y() - c.y()), p.x() - c.x()));
}

} // namespace

int loopZoneIndex(const QString &zoneName) { return int(kZones.indexOf(zoneName)); }

std::optional<int> loopPitchPixels(const QString &zoneName, const QString &pitchText, double lengthUnit,
                                   double pixelsPerUnit) {
    // The text is parsed before the length unit is checked, so a non-numeric pitch throws even
    // when the fixed 7 or 10 pixels are used.
    const double p = zp::text::parseFloat(pitchText); // mm
    int o;
    if (lengthUnit == 0)
        o = zoneName == kZones.front() ? 7 : 10;
    else
        o = rnd(p * lengthUnit / 1000.0 * pixelsPerUnit);
    // A pitch that rounds to 0 pixels or below gives nullopt, since every builder steps by o.
    if (o <= 0)
        return std::nullopt;
    return o;
}

QList<SketchShape> loopSketch(LoopLayout layout, bool zoneOne, int o, int w, int h) {
    Sketch s;
    // Returns before the clear shape, so None or a non-positive pitch yields an empty list, not a
    // blank picture.
    if (layout == LoopLayout::None || o <= 0)
        return {};
    SketchShape clear;
    clear.kind = SketchShape::Clear;
    clear.color = kClearPen;
    // A QRect from (0,0) to (w,h) is w + 1 wide; paintSketch draws it one pixel narrower, so the
    // outline covers 0 to w.
    clear.box = QRect(QPoint(0, 0), QPoint(w, h));
    s.shapes << clear;
    switch (layout) {
    case LoopLayout::VerticalSerpentine:
        verticalSerpentine(s, o, w, h);
        break;
    case LoopLayout::HorizontalSerpentine:
        horizontalSerpentine(s, o, w, h);
        break;
    case LoopLayout::CounterClockwiseSpiral:
        doubleSpiral(s, false, zoneOne, o, w, h);
        break;
    case LoopLayout::ClockwiseSpiral:
        doubleSpiral(s, true, zoneOne, o, w, h);
        break;
    case LoopLayout::None:
        break;
    }
    return s.shapes;
}

void paintSketch(QPainter &painter, const QList<SketchShape> &shapes) {
    painter.save();
    for (const SketchShape &s : shapes) {
        painter.setPen(QPen(s.color, 1));
        switch (s.kind) {
        case SketchShape::Clear:
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(s.box.topLeft(), QSizeF(s.box.width() - 1, s.box.height() - 1)));
            painter.setBrush(Qt::NoBrush);
            break;
        case SketchShape::Line:
            painter.drawLine(s.from, s.to);
            break;
        case SketchShape::Polyline:
            painter.drawPolyline(s.points.constData(), int(s.points.size()));
            break;
        case SketchShape::Arc: {
            // Turns the inclusive integer box into edges one past its right and bottom, so
            // (10,10)–(40,30) becomes 10–41 by 10–31; normalized puts reversed corners back in
            // order.
            const QRectF box = QRectF(QPointF(s.box.left(), s.box.top()), QPointF(s.box.right() + 1, s.box.bottom() + 1))
                                   .normalized();
            const double a = rayAngle(box, s.from);
            double span = rayAngle(box, s.to) - a;
            // Wraps the span into (0, 360]: from 270 to 90 gives -180, then 180; equal rays give a
            // full circle.
            while (span <= 0)
                span += 360;
            // QPainter takes arc angles in sixteenths of a degree.
            painter.drawArc(box, int(std::lround(a * 16)), int(std::lround(span * 16)));
            break;
        }
        }
    }
    painter.restore();
}

} // namespace zp::core
