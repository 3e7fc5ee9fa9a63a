/*
 * The Drawing overload fixes one transform and pen for the whole pass, then hands each object to
 * the per-object overload, which issues the QPainter call for its kind. The per-object overload
 * sets no pen of its own, so each object takes the pen of its own layer. Only polygons set a
 * brush, and they reset it afterwards. Block references recurse into the per-object overload under
 * their placement, so their children keep the pen of the reference's layer.
 */
#pragma once
// The floor of a redraw: the same drawing painted straight with QPainter, one
// call per object (lines, polylines, arcs, ellipses, polygons, texts in the
// painter's own font, block references through the painter's transform),
// with the pen of each object's layer. What the engine's renderer is compared
// with.

#include "platform/cad/drawing.h"
#include "platform/cad/render.h"

#include <QPainter>
#include <QPainterPath>

namespace zp::cad::bench {

inline void paintPlain(QPainter& p, const Object& o, const Drawing& d)
{
    switch (o.kind()) {
    case Kind::Line: {
        const auto& l = static_cast<const Line&>(o);
        p.drawLine(l.a(), l.b());
        break;
    }
    case Kind::Arc: {
        const auto& a = static_cast<const Arc&>(o);
        const double r = a.radius();
        QPainterPath path;
        // Angles are radians, converted to degrees and negated because the painter's y axis is
        // flipped; a start angle of π/2 gives -90°, which lands on (cx, cy + r), the top of the
        // circle in drawing space.
        path.arcMoveTo(QRectF(a.centre().x() - r, a.centre().y() - r, 2 * r, 2 * r), -a.startAngle() * 180 / M_PI);
        path.arcTo(QRectF(a.centre().x() - r, a.centre().y() - r, 2 * r, 2 * r), -a.startAngle() * 180 / M_PI,
                   -a.sweep() * 180 / M_PI);
        p.drawPath(path);
        break;
    }
    case Kind::Polyline: {
        const auto& l = static_cast<const Polyline&>(o);
        if (l.closed())
            p.drawPolygon(l.points().constData(), int(l.points().size()));
        else
            p.drawPolyline(l.points().constData(), int(l.points().size()));
        break;
    }
    case Kind::Polygon: {
        const auto& g = static_cast<const Polygon&>(o);
        // Only polygons are filled, with their layer's brush colour; the brush is cleared
        // afterwards so later outlines stay unfilled.
        p.setBrush(d.layer(o.layer()).brushColor);
        p.drawPolygon(g.points().constData(), int(g.points().size()));
        p.setBrush(Qt::NoBrush);
        break;
    }
    case Kind::Hatch:
        // Each loop of the hatch is drawn as a closed outline polygon.
        for (const QList<QPointF>& l : static_cast<const Hatch&>(o).loops())
            p.drawPolygon(l.constData(), int(l.size()));
        break;
    case Kind::Ellipse:
    case Kind::Frame:
    case Kind::Rectangle:
    case Kind::FilledEllipse: {
        const auto& b = static_cast<const BoxShape&>(o);
        // Drawn centred at the origin under a local translate and rotate; half extents 2 and 1
        // give the rectangle (-2, -1, 4, 2). save and restore keep the view transform for the next
        // object.
        p.save();
        p.translate(b.centre());
        p.rotate(b.angle() * 180 / M_PI);
        const QRectF r(-b.halfWidth(), -b.halfHeight(), 2 * b.halfWidth(), 2 * b.halfHeight());
        if (o.kind() == Kind::Ellipse || o.kind() == Kind::FilledEllipse)
            p.drawEllipse(r);
        else
            p.drawRect(r);
        p.restore();
        break;
    }
    case Kind::BSpline: {
        const QList<QPointF> c = static_cast<const BSpline&>(o).curve();
        p.drawPolyline(c.constData(), int(c.size()));
        break;
    }
    case Kind::Text: {
        const auto& t = static_cast<const Text&>(o);
        p.save();
        p.translate(t.position());
        p.rotate(t.angle() * 180 / M_PI);
        // Undoes the view's y flip so glyphs stand upright; the zero-size rectangle at y =
        // -height, drawn unclipped, puts the text above its insertion point.
        p.scale(1, -1);
        QFont f = p.font();
        // The point size is the text height in drawing units, kept at least 0.01 so a zero or
        // negative height still gives a font.
        f.setPointSizeF(std::max(t.height(), 0.01));
        p.setFont(f);
        p.drawText(QRectF(0, -t.height(), 0, 0), Qt::TextDontClip | Qt::AlignLeft, t.text());
        p.restore();
        break;
    }
    case Kind::BlockRef: {
        const auto& r = static_cast<const BlockRef&>(o);
        if (!r.block())
            break;
        p.save();
        // The placement comes first, so block coordinates are placed and then mapped to pixels. A
        // reference without a block is skipped.
        p.setTransform(r.placement() * p.transform());
        for (const ObjectPtr& c : r.block()->objects())
            paintPlain(p, *c, d);
        p.restore();
        break;
    }
    }
}

// Paints every object with QPainter: a transform from drawing units to
// pixels, a cosmetic pen per layer.
inline void paintPlain(QPainter& p, const Drawing& d, const ViewMapping& m)
{
    const QRectF w = m.visibleWindow();
    QTransform t;
    // Points map as ((x - left)·sx, -(y - bottom)·sy), so the window's top-left corner goes to
    // pixel (0, 0) and y grows upwards.
    t.scale(m.pixelsPerUnitX(), -m.pixelsPerUnitY());
    t.translate(-w.left(), -w.bottom());
    p.setTransform(t);
    // Starts at -1 so the first object on any non-negative layer sets a pen.
    int layer = -1;
    for (const ObjectPtr& o : d.objects()) {
        // Deleted objects and objects on hidden layers are not painted.
        if (Drawing::isDeleted(*o) || !d.layer(o->layer()).visible)
            continue;
        if (o->layer() != layer) {
            layer = o->layer();
            // Width 0 with a cosmetic pen gives a one-pixel line at any zoom.
            QPen pen(d.penColorOf(layer), 0);
            pen.setCosmetic(true);
            p.setPen(pen);
        }
        paintPlain(p, *o, d);
    }
}

} // namespace zp::cad::bench
