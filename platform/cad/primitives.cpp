/*
 * Implements the geometry of each drawing primitive: its control points and how editing one
 * reshapes it, its axis-aligned box, how it follows a transform, its distance from a point for
 * picking, and how it draws itself through a Renderer. Shapes kept as centre, angle and scale
 * (arcs, box shapes, texts, block references, hatch pattern) read only the rotation angle and
 * uniform scale of a transform, while point lists map every point. Filled shapes report distance 0
 * inside, outline shapes report distance to their edge. A SourceBlock caches its box and its
 * flattened outlines against the font generation and drops both when an object is added;
 * BlockRef::draw uses those outlines when they exist and draws the block's objects one by one
 * otherwise.
 */
#include "platform/cad/primitives.h"

#include "platform/cad/render.h"
#include "platform/cad/vectorfont.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace zp::cad {

namespace {

constexpr double TwoPi = 2.0 * M_PI;

// Projects p onto the segment, clamps the parameter to the segment, and returns the distance to
// that foot; e.g. p (1,1), a (0,0), b (2,0) gives t 0.5, foot (1,0), distance 1.
double segmentDistance(QPointF p, QPointF a, QPointF b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double len2 = dx * dx + dy * dy;
    // A zero-length segment keeps t at 0, so the result is the distance to a.
    double t = 0;
    if (len2 > 0)
        t = std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / len2, 0.0, 1.0);
    return std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
}

// Distance to the nearest segment of an open or closed chain of points; a single point counts as a
// point.
double chainDistance(QPointF p, const QList<QPointF>& pts, bool closed)
{
    // Infinity lets callers take a minimum over several chains without special-casing empty ones.
    if (pts.isEmpty())
        return std::numeric_limits<double>::infinity();
    if (pts.size() == 1)
        return std::hypot(p.x() - pts[0].x(), p.y() - pts[0].y());
    double best = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i + 1 < pts.size(); ++i)
        best = std::min(best, segmentDistance(p, pts[i], pts[i + 1]));
    if (closed)
        best = std::min(best, segmentDistance(p, pts.back(), pts.front()));
    return best;
}

// Even-odd ray crossing: counts the edges crossed by a horizontal ray running right from p; an odd
// count means inside.
bool insidePolygon(QPointF p, const QList<QPointF>& pts)
{
    bool inside = false;
    for (qsizetype i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const QPointF& a = pts[i];
        const QPointF& b = pts[j];
        // The y-straddle test comes first, so the division runs only when the edge's ends have
        // different y and its denominator cannot be zero.
        if ((a.y() > p.y()) != (b.y() > p.y())
            && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
            inside = !inside;
    }
    return inside;
}

// Smallest axis-aligned rectangle holding all points; a single point gives a zero-size rectangle,
// and no points give an empty QRectF.
QRectF pointsBox(const QList<QPointF>& pts)
{
    if (pts.isEmpty())
        return {};
    double x0 = pts[0].x(), x1 = x0, y0 = pts[0].y(), y1 = y0;
    for (const QPointF& p : pts) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

// Rotation angle and uniform scale of a similarity.
double transformAngle(const QTransform& t) { return std::atan2(t.m12(), t.m11()); }
// For a rotation by 90 degrees with scale 2, m11 is 0 and m12 is 2, so the angle is pi/2 and the
// scale 2.
double transformScale(const QTransform& t) { return std::hypot(t.m11(), t.m12()); }

// Brings an angle into [0, 2pi): fmod keeps the sign, so -pi/2 becomes 3pi/2 after adding 2pi.
double normAngle(double a)
{
    a = std::fmod(a, TwoPi);
    return a < 0 ? a + TwoPi : a;
}

} // namespace

// ---------------------------------------------------------------- Object

QPointF Object::referencePoint() const
{
    // The first control point, or the origin for an object with none; moveReferenceTo and
    // positioning rely on it.
    const QList<QPointF> cps = controlPoints();
    return cps.isEmpty() ? QPointF() : cps.front();
}

void Object::moveReferenceTo(QPointF p)
{
    // Translates by the gap between the current reference point and p, so after the call the
    // reference point sits at p.
    const QPointF r = referencePoint();
    move(p.x() - r.x(), p.y() - r.y());
}

void Object::move(double dx, double dy) { transform(QTransform::fromTranslate(dx, dy)); }

void Object::rotate(QPointF c, double angle_rad)
{
    // Qt prepends each step, so the matrix maps a point as c + R(p - c), leaving c fixed.
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotateRadians(angle_rad);
    t.translate(-c.x(), -c.y());
    transform(t);
}

// ---------------------------------------------------------------- Line

void Line::setControlPoint(int index, QPointF p) { (index == 0 ? a_ : b_) = p; }
// Normalized because a and b may lie in any order, which would give a negative width or height.
QRectF Line::box() const { return QRectF(a_, b_).normalized(); }
void Line::transform(const QTransform& t)
{
    a_ = t.map(a_);
    b_ = t.map(b_);
}
double Line::distanceTo(QPointF p) const { return segmentDistance(p, a_, b_); }
void Line::draw(Renderer& r) const { r.line(a_, b_); }

// ---------------------------------------------------------------- Arc

Arc Arc::fromPoints(QPointF c, QPointF s, QPointF e)
{
    // The radius comes from the start point only; the end point supplies just a direction, so its
    // distance from the centre is ignored.
    const double r = std::hypot(s.x() - c.x(), s.y() - c.y());
    return Arc(c, r, std::atan2(s.y() - c.y(), s.x() - c.x()), std::atan2(e.y() - c.y(), e.x() - c.x()));
}

double Arc::sweep() const
{
    // Counterclockwise angle from start to end: start 0, end pi/2 gives pi/2; start pi/2, end 0
    // gives 3pi/2. Equal angles mean a full circle.
    double s = normAngle(end_ - start_);
    return s <= 1e-12 ? TwoPi : s;
}

QList<QPointF> Arc::controlPoints() const
{
    // Index order is centre, start point, end point, matching setControlPoint.
    return {centre_, centre_ + QPointF(std::cos(start_), std::sin(start_)) * radius_,
            centre_ + QPointF(std::cos(end_), std::sin(end_)) * radius_};
}

void Arc::setControlPoint(int index, QPointF p)
{
    // Moving the centre keeps radius and angles, so the arc moves whole; index 1 also changes the
    // radius, any other index only the end direction.
    if (index == 0) {
        centre_ = p;
    } else if (index == 1) {
        radius_ = std::hypot(p.x() - centre_.x(), p.y() - centre_.y());
        start_ = std::atan2(p.y() - centre_.y(), p.x() - centre_.x());
    } else {
        end_ = std::atan2(p.y() - centre_.y(), p.x() - centre_.x());
    }
}

QRectF Arc::box() const
{
    // The centre is left out; the two end points plus every axis extreme (0, pi/2, pi, 3pi/2) that
    // the sweep passes are boxed.
    QList<QPointF> pts = controlPoints().mid(1);
    const double s = sweep();
    for (int q = 0; q < 4; ++q) {
        const double a = q * M_PI / 2;
        // E.g. start -pi/4 with sweep pi/2: angle 0 lies pi/4 past the start, inside the sweep, so
        // the rightmost point of the circle enters the box.
        if (normAngle(a - start_) <= s)
            pts.append(centre_ + QPointF(std::cos(a), std::sin(a)) * radius_);
    }
    return pointsBox(pts);
}

void Arc::transform(const QTransform& t)
{
    // Angles are not renormalised; sweep and distanceTo go through normAngle, so values beyond 2pi
    // are harmless.
    centre_ = t.map(centre_);
    radius_ *= transformScale(t);
    const double a = transformAngle(t);
    start_ += a;
    end_ += a;
}

double Arc::distanceTo(QPointF p) const
{
    // Inside the swept angle the distance is radial; outside it, the nearer of the two end points
    // is used.
    const double a = std::atan2(p.y() - centre_.y(), p.x() - centre_.x());
    if (normAngle(a - start_) <= sweep())
        return std::abs(std::hypot(p.x() - centre_.x(), p.y() - centre_.y()) - radius_);
    const QList<QPointF> cps = controlPoints();
    return std::min(std::hypot(p.x() - cps[1].x(), p.y() - cps[1].y()),
                    std::hypot(p.x() - cps[2].x(), p.y() - cps[2].y()));
}

void Arc::draw(Renderer& r) const { r.arc(centre_, radius_, start_, sweep()); }

// ---------------------------------------------------------------- chains

void PointChain::setControlPoint(int index, QPointF p)
{
    // An index outside the chain is ignored.
    if (index >= 0 && index < points_.size())
        points_[index] = p;
}
QRectF PointChain::box() const { return pointsBox(points_); }
void PointChain::transform(const QTransform& t)
{
    for (QPointF& p : points_)
        p = t.map(p);
}

double Polyline::distanceTo(QPointF p) const { return chainDistance(p, points_, closed_); }
void Polyline::draw(Renderer& r) const { r.polyline(points_, closed_); }

double Polygon::distanceTo(QPointF p) const
{
    // Fewer than three points enclose nothing, so only the edge distance is used.
    if (points_.size() >= 3 && insidePolygon(p, points_))
        return 0;
    return chainDistance(p, points_, true);
}
void Polygon::draw(Renderer& r) const { r.polygon(points_); }

// Samples a clamped uniform B-spline through the control points, segs samples per knot span; with
// under three points the points are returned as they are.
QList<QPointF> BSpline::curve(int segs) const
{
    const qsizetype n = points_.size();
    if (n < 3)
        return points_;
    // Four or more points give a cubic, three a quadratic.
    const int degree = n >= 4 ? 3 : 2;
    // Clamped uniform knot vector.
    std::vector<double> knots;
    // E.g. n 5, cubic: m 9, inner 2, knots 0,0,0,0,1,2,2,2,2; with n 4 the knots are
    // 0,0,0,0,1,1,1,1 and the curve is a single Bezier span.
    const qsizetype m = n + degree + 1;
    knots.reserve(m);
    const qsizetype inner = n - degree;
    for (qsizetype i = 0; i < m; ++i) {
        if (i <= degree)
            knots.push_back(0);
        else if (i >= n)
            knots.push_back(double(inner));
        else
            knots.push_back(double(i - degree));
    }
    QList<QPointF> out;
    out.reserve(inner * segs + 1);
    std::vector<QPointF> d(degree + 1);
    for (qsizetype span = 0; span < inner; ++span) {
        const qsizetype k = span + degree; // knots[k] <= u < knots[k+1]
        // Only the last span also takes s == segs, so the curve ends exactly on the last control
        // point and each span boundary is sampled once.
        for (int s = 0; s < segs || (span == inner - 1 && s == segs); ++s) {
            const double u = span + double(s) / segs;
            for (int j = 0; j <= degree; ++j)
                d[j] = points_[k - degree + j];
            // de Boor
            for (int r = 1; r <= degree; ++r) {
                for (int j = degree; j >= r; --j) {
                    const qsizetype i = k - degree + j;
                    const double den = knots[i + degree - r + 1] - knots[i];
                    // Repeated knots give a zero denominator; alpha 0 then keeps the earlier
                    // point.
                    const double alpha = den > 0 ? (u - knots[i]) / den : 0;
                    d[j] = d[j - 1] * (1 - alpha) + d[j] * alpha;
                }
            }
            out.append(d[degree]);
        }
    }
    return out;
}

QRectF BSpline::box() const { return pointsBox(points_); } // the curve lies in its control hull
double BSpline::distanceTo(QPointF p) const { return chainDistance(p, curve(), false); }
void BSpline::draw(Renderer& r) const { r.polyline(curve(), false); }

// ---------------------------------------------------------------- box shapes

void BoxShape::setCorners(QPointF a, QPointF b)
{
    // Resets the angle, so the shape becomes axis-aligned between the two points whatever it was
    // before.
    centre_ = (a + b) / 2;
    hw_ = std::abs(b.x() - a.x()) / 2;
    hh_ = std::abs(b.y() - a.y()) / 2;
    angle_ = 0;
}

void BoxShape::setGeometry(QPointF c, double hw, double hh, double a)
{
    centre_ = c;
    hw_ = std::abs(hw);
    hh_ = std::abs(hh);
    angle_ = a;
}

QList<QPointF> BoxShape::corners() const
{
    // Corners in order (-hw,-hh), (hw,-hh), (hw,hh), (-hw,hh) of the box's own frame, rotated by
    // angle_ about the centre.
    const double c = std::cos(angle_), s = std::sin(angle_);
    auto at = [&](double x, double y) { return centre_ + QPointF(x * c - y * s, x * s + y * c); };
    return {at(-hw_, -hh_), at(hw_, -hh_), at(hw_, hh_), at(-hw_, hh_)};
}

QList<QPointF> BoxShape::controlPoints() const
{
    const QList<QPointF> c = corners();
    // The control points are a diagonal pair, indices 0 and 2 of the corners.
    return {c[0], c[2]};
}

void BoxShape::setControlPoint(int index, QPointF p)
{
    // The opposite diagonal corner stays put and the angle is kept; index 0 moves the first, any
    // other index the second.
    const QList<QPointF> cps = controlPoints();
    const QPointF other = cps[index == 0 ? 1 : 0];
    centre_ = (p + other) / 2;
    // The new diagonal is turned into the box's own frame to get half extents; e.g. angle 0, fixed
    // corner (0,0), p (4,2) gives centre (2,1), hw 2, hh 1.
    const double c = std::cos(-angle_), s = std::sin(-angle_);
    const QPointF d = p - other;
    hw_ = std::abs(d.x() * c - d.y() * s) / 2;
    hh_ = std::abs(d.x() * s + d.y() * c) / 2;
}

QRectF BoxShape::box() const
{
    // The box of the four corners, without building them: half extents of
    // the rotated rectangle.
    const double c = std::abs(std::cos(angle_)), s = std::abs(std::sin(angle_));
    // At 90 degrees ex becomes hh and ey becomes hw; at 45 degrees each grows to (hw + hh) times
    // 0.707.
    const double ex = hw_ * c + hh_ * s, ey = hw_ * s + hh_ * c;
    return QRectF(QPointF(centre_.x() - ex, centre_.y() - ey), QPointF(centre_.x() + ex, centre_.y() + ey));
}

void BoxShape::transform(const QTransform& t)
{
    centre_ = t.map(centre_);
    const double s = transformScale(t);
    hw_ *= s;
    hh_ *= s;
    angle_ += transformAngle(t);
}

// A frame is an outline, so the distance is to its edge even from inside; Rectangle below reports
// 0 inside.
double Frame::distanceTo(QPointF p) const { return chainDistance(p, corners(), true); }
void Frame::draw(Renderer& r) const { r.polyline(corners(), true); }

double Rectangle::distanceTo(QPointF p) const
{
    const QList<QPointF> c = corners();
    return insidePolygon(p, c) ? 0 : chainDistance(p, c, true);
}
void Rectangle::draw(Renderer& r) const { r.polygon(corners()); }

namespace {
// Point in the ellipse's own frame.
QPointF localPoint(QPointF p, QPointF c, double angle)
{
    // Rotates by -angle around the centre, so the ellipse becomes axis-aligned at the origin.
    const double cs = std::cos(-angle), sn = std::sin(-angle);
    const QPointF d = p - c;
    return {d.x() * cs - d.y() * sn, d.x() * sn + d.y() * cs};
}

double ellipseOutlineDistance(QPointF q, double a, double b)
{
    // A degenerate ellipse is treated as its axis-aligned box of half sides a and b, which is a
    // segment when one side is 0.
    if (a <= 0 || b <= 0)
        return std::hypot(std::max(std::abs(q.x()) - a, 0.0), std::max(std::abs(q.y()) - b, 0.0));
    // Sample the outline; accurate enough for picking within an aperture.
    double best = std::numeric_limits<double>::infinity();
    const int n = 128;
    for (int i = 0; i < n; ++i) {
        const double t = TwoPi * i / n;
        best = std::min(best, std::hypot(q.x() - a * std::cos(t), q.y() - b * std::sin(t)));
    }
    return best;
}
} // namespace

double Ellipse::distanceTo(QPointF p) const
{
    return ellipseOutlineDistance(localPoint(p, centre_, angle_), hw_, hh_);
}
void Ellipse::draw(Renderer& r) const { r.ellipse(centre_, hw_, hh_, angle_, false); }

double FilledEllipse::distanceTo(QPointF p) const
{
    const QPointF q = localPoint(p, centre_, angle_);
    // Inside when x²/hw² + y²/hh² is at most 1; degenerate ellipses skip this test and fall to the
    // outline distance.
    if (hw_ > 0 && hh_ > 0 && (q.x() * q.x()) / (hw_ * hw_) + (q.y() * q.y()) / (hh_ * hh_) <= 1)
        return 0;
    return ellipseOutlineDistance(q, hw_, hh_);
}
void FilledEllipse::draw(Renderer& r) const { r.ellipse(centre_, hw_, hh_, angle_, true); }

// ---------------------------------------------------------------- hatch

QList<QPointF> Hatch::controlPoints() const
{
    // All loops concatenated, so one flat index addresses a point in any loop.
    QList<QPointF> out;
    for (const QList<QPointF>& l : loops_)
        out += l;
    return out;
}

void Hatch::setControlPoint(int index, QPointF p)
{
    // Walks the loops, taking each one's size off the index; e.g. loop sizes 4 and 3, index 5
    // lands on the second loop at index 1. An index past the end changes nothing.
    for (QList<QPointF>& l : loops_) {
        if (index >= 0 && index < l.size()) {
            l[index] = p;
            return;
        }
        index -= int(l.size());
    }
}

QRectF Hatch::box() const
{
    QRectF b;
    for (const QList<QPointF>& l : loops_)
        if (!l.isEmpty())
            b = b.isNull() ? pointsBox(l) : b.united(pointsBox(l));
    return b;
}

void Hatch::transform(const QTransform& t)
{
    for (QList<QPointF>& l : loops_)
        for (QPointF& p : l)
            p = t.map(p);
    // The hatch's own angle and scale follow the shape so its pattern turns and scales with it.
    angle_ += transformAngle(t);
    scale_ *= transformScale(t);
}

double Hatch::distanceTo(QPointF p) const
{
    // Each loop that contains p flips the flag, so a point inside a hole that lies inside an outer
    // loop counts as outside.
    bool inside = false;
    double best = std::numeric_limits<double>::infinity();
    for (const QList<QPointF>& l : loops_) {
        if (l.size() >= 3 && insidePolygon(p, l))
            inside = !inside;
        best = std::min(best, chainDistance(p, l, true));
    }
    return inside ? 0 : best;
}

void Hatch::draw(Renderer& r) const
{
    for (const QList<QPointF>& l : loops_)
        r.polyline(l, true);
}

// ---------------------------------------------------------------- text

void Text::setControlPoint(int, QPointF p) { pos_ = p; }

QList<QPolygonF> Text::strokes() const
{
    // Strokes are built in font units where 1 is the text height, then mapped by one transform; an
    // unknown font gives no strokes.
    QList<QPolygonF> out;
    const auto f = font(font_);
    if (!f)
        return out;
    QTransform t;
    t.translate(pos_.x(), pos_.y());
    t.rotateRadians(angle_);
    t.scale(height_, height_);
    const QStringList lines = text_.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double w = f->lineWidth(lines[i]);
        // Left starts at the insertion point, Center shifts by half the line width, any other
        // justification by the full width; e.g. w 3, Center gives dx -1.5.
        const double dx = just_ == Justification::Left ? 0 : just_ == Justification::Center ? -w / 2 : -w;
        // Lines stack downward 1.6 heights apart in the text's own frame.
        const double dy = -1.6 * double(i);
        for (const QPolygonF& s : f->lineStrokes(lines[i]))
            out.append(t.map(s.translated(dx, dy)));
    }
    return out;
}

QRectF Text::box() const
{
    const auto f = font(font_);
    // Without the font: a box of the height around the insertion point.
    double w = 0;
    qsizetype lines = 0;
    const QChar* begin = text_.constData();
    const QChar* const end = begin + text_.size();
    // Runs once per line, including the last one and an empty text: after the last line stop
    // equals end and begin steps past it.
    for (; begin <= end; ++lines) {
        const QChar* stop = std::find(begin, end, QLatin1Char('\n'));
        double lw = 0;
        if (!f) {
            // Without a font each character counts 0.6 of the height.
            lw = 0.6 * double(stop - begin);
        } else if (std::all_of(begin, stop, [](QChar c) { return c.unicode() < 128; })) {
            for (const QChar* c = begin; c != stop; ++c)
                if (const auto* g = f->asciiGlyph(c->unicode()))
                    lw += g->advance;
        } else {
            lw = f->lineWidth(QString(begin, stop - begin));
        }
        w = std::max(w, lw);
        begin = stop + 1;
    }
    const double x0 = just_ == Justification::Left ? 0 : just_ == Justification::Center ? -w / 2 : -w;
    // Local box from the descent of the last line up to 1.1 above the first baseline; e.g. two
    // lines give y from -2.0 to 1.1. mapRect then returns the axis-aligned box of the rotated
    // rectangle.
    const QRectF local(QPointF(x0, -0.4 - 1.6 * double(lines - 1)), QPointF(x0 + w, 1.1));
    QTransform t;
    t.translate(pos_.x(), pos_.y());
    t.rotateRadians(angle_);
    t.scale(height_, height_);
    return t.mapRect(local);
}

void Text::transform(const QTransform& t)
{
    pos_ = t.map(pos_);
    height_ *= transformScale(t);
    angle_ += transformAngle(t);
}

double Text::distanceTo(QPointF p) const
{
    // Distance to the text's axis-aligned box, 0 anywhere inside it.
    const QRectF b = box();
    if (b.contains(p))
        return 0;
    const double dx = std::max({b.left() - p.x(), 0.0, p.x() - b.right()});
    const double dy = std::max({b.top() - p.y(), 0.0, p.y() - b.bottom()});
    return std::hypot(dx, dy);
}

void Text::draw(Renderer& r) const
{
    // Uses the renderer's own font lookup; without a font nothing is drawn.
    const VectorFont* f = r.font(font_);
    if (!f)
        return;
    const bool ascii = std::all_of(text_.begin(), text_.end(), [](QChar c) { return c.unicode() < 128; });
    // Too small to be read: a bar through each line at half the capital height.
    const bool small = height_ * r.pixelsPerUnit() < Renderer::TextDetailPixels;
    // Only non-ASCII text large enough to read goes through strokes(); all other cases use glyph
    // strokes or bars under one pushed transform.
    if (!ascii && !small) {
        // Accented letters take their marks from the font's full path.
        for (const QPolygonF& s : strokes())
            r.polyline(QList<QPointF>(s.begin(), s.end()), false);
        return;
    }
    // The glyphs' own strokes, placed by one transform per text.
    QTransform t;
    t.translate(pos_.x(), pos_.y());
    t.rotateRadians(angle_);
    t.scale(height_, height_);
    // Every path after this point reaches popTransform: the small-text case continues the loop
    // instead of returning.
    r.pushTransform(t);
    const QChar* begin = text_.constData();
    const QChar* const end = begin + text_.size();
    for (int line = 0; begin <= end; ++line) {
        const QChar* stop = std::find(begin, end, QLatin1Char('\n'));
        double w = 0;
        if (ascii) {
            for (const QChar* c = begin; c != stop; ++c)
                if (const auto* g = f->asciiGlyph(c->unicode()))
                    w += g->advance;
        } else {
            w = f->lineWidth(QString(begin, stop - begin));
        }
        double x = just_ == Justification::Left ? 0 : just_ == Justification::Center ? -w / 2 : -w;
        const double y = -1.6 * double(line);
        // A bar half a height above the baseline stands for the line; empty lines draw nothing.
        if (small) {
            if (w > 0)
                r.line(QPointF(x, y + 0.5), QPointF(x + w, y + 0.5));
            begin = stop + 1;
            continue;
        }
        for (const QChar* c = begin; c != stop; ++c) {
            const auto* g = f->asciiGlyph(c->unicode());
            if (!g)
                continue;
            // Strokes are offset by the pen position in font units; glyphs the font lacks are
            // skipped and do not advance the pen.
            for (const QPolygonF& s : g->strokes)
                r.stroke(s.constData(), s.size(), QPointF(x, y));
            x += g->advance;
        }
        begin = stop + 1;
    }
    r.popTransform();
}

// ---------------------------------------------------------------- blocks

QString BlockRef::blockName() const { return block_ ? block_->name() : QString(); }

void BlockRef::setControlPoint(int, QPointF p) { pos_ = p; }

QTransform BlockRef::placement() const
{
    // Maps block coordinates so the block's base point lands on pos_, then rotated by angle_ and
    // scaled by scale_: p becomes pos + R·S·(p - base).
    QTransform t;
    t.translate(pos_.x(), pos_.y());
    t.rotateRadians(angle_);
    t.scale(scale_, scale_);
    if (block_)
        t.translate(-block_->basePoint().x(), -block_->basePoint().y());
    return t;
}

QRectF BlockRef::box() const
{
    // Without a block the box collapses to the insertion point.
    if (!block_)
        return QRectF(pos_, QSizeF(0, 0));
    return placement().mapRect(block_->box());
}

void BlockRef::transform(const QTransform& t)
{
    pos_ = t.map(pos_);
    scale_ *= transformScale(t);
    angle_ += transformAngle(t);
}

double BlockRef::distanceTo(QPointF p) const
{
    // Past the nesting limit or without a block, the insertion point stands in for the geometry.
    if (!block_ || block_->nestingDepth() >= MaxBlockNesting)
        return std::hypot(p.x() - pos_.x(), p.y() - pos_.y());
    bool ok = false;
    // p is carried into the block's frame instead of mapping every object out; a singular
    // placement or zero scale falls back to the insertion point.
    const QPointF local = placement().inverted(&ok).map(p);
    if (!ok || scale_ == 0)
        return std::hypot(p.x() - pos_.x(), p.y() - pos_.y());
    double best = std::numeric_limits<double>::infinity();
    for (const ObjectPtr& o : block_->objects())
        best = std::min(best, o->distanceTo(local));
    // Local distances shrink with the scale, so they are scaled back into drawing units; e.g.
    // scale 2 and a local distance 1.5 give 3.
    return best * std::abs(scale_);
}

void BlockRef::draw(Renderer& r) const
{
    // The renderer's depth bounds recursion through blocks that reference each other.
    if (!block_ || r.depth() >= MaxBlockNesting)
        return;
    const QTransform place = placement();
    const QRectF local = block_->box();
    // Blocks whose placed box is off screen are skipped before any transform is pushed.
    if (!r.visible(place.mapRect(local)))
        return;
    r.pushTransform(place);
    // Too small to be told apart: the block's box.
    if (std::max(local.width(), local.height()) * r.pixelsPerUnit() < Renderer::BlockDetailPixels) {
        r.polyline({local.topLeft(), local.topRight(), local.bottomRight(), local.bottomLeft()}, true);
        r.popTransform();
        return;
    }
    // The cached outlines draw the whole block as one set of chains; a block with filled shapes
    // has none and draws object by object.
    if (const SourceBlock::Outlines* o = block_->outlines()) {
        r.chains(o->points, o->ends);
    } else {
        for (const ObjectPtr& o : block_->objects())
            o->draw(r);
    }
    r.popTransform();
}

void SourceBlock::addObject(ObjectPtr o)
{
    // The block's nesting depth is one more than the deepest block it references, which is what
    // distanceTo and draw compare with MaxBlockNesting.
    if (o->kind() == Kind::BlockRef)
        if (const auto& b = static_cast<const BlockRef&>(*o).block())
            depth_ = std::max(depth_, 1 + b->nestingDepth());
    // The id is the object's index in this block.
    o->id_ = ObjectId(objects_.size());
    objects_.push_back(std::move(o));
    // Marks the cached box as stale and drops the cached outlines, so both are rebuilt from the
    // full object list.
    boxFonts_ = -1;
    outlines_.reset();
}

QRectF SourceBlock::box() const
{
    // The cached box stays valid only for the font generation it was built with, since text boxes
    // depend on the fonts.
    if (boxFonts_ == fontGeneration())
        return box_;
    QRectF b;
    for (const ObjectPtr& o : objects_)
        b = b.isNull() ? o->box() : b.united(o->box());
    box_ = b;
    boxFonts_ = fontGeneration();
    return b;
}

namespace {

// Appends the outlines of the objects, mapped by t; false at a filled shape.
bool collectOutlines(const std::vector<ObjectPtr>& objects, const QTransform& t, int depth,
                     SourceBlock::Outlines& out)
{
    // Flattens one chain into out.points; a closed chain repeats its first point, and ends records
    // the running point count where each chain stops. Chains under two points are skipped.
    auto chain = [&](const QList<QPointF>& pts, bool closed) {
        if (pts.size() < 2)
            return;
        for (const QPointF& p : pts)
            out.points.push_back(t.map(p));
        if (closed)
            out.points.push_back(t.map(pts.front()));
        out.ends.push_back(int(out.points.size()));
    };
    for (const ObjectPtr& o : objects) {
        switch (o->kind()) {
        case Kind::Line: {
            const auto& l = static_cast<const Line&>(*o);
            chain({l.a(), l.b()}, false);
            break;
        }
        case Kind::Arc: {
            const auto& a = static_cast<const Arc&>(*o);
            const double sweep = a.sweep();
            // Segments in proportion to the sweep, 72 for a full circle and at least 4; e.g. a
            // quarter arc gives 18 segments, 19 points.
            const int n = std::max(4, int(std::ceil(sweep / TwoPi * 72)));
            QList<QPointF> pts;
            pts.reserve(n + 1);
            for (int i = 0; i <= n; ++i) {
                const double ang = a.startAngle() + sweep * i / n;
                pts.append(a.centre() + QPointF(std::cos(ang), std::sin(ang)) * a.radius());
            }
            chain(pts, false);
            break;
        }
        case Kind::Polyline: {
            const auto& p = static_cast<const Polyline&>(*o);
            chain(p.points(), p.closed());
            break;
        }
        case Kind::BSpline:
            chain(static_cast<const BSpline&>(*o).curve(), false);
            break;
        case Kind::Frame:
            chain(static_cast<const BoxShape&>(*o).corners(), true);
            break;
        case Kind::Hatch:
            // Hatch loops give only their boundaries; the fill pattern is not part of the
            // outlines.
            for (const QList<QPointF>& l : static_cast<const Hatch&>(*o).loops())
                chain(l, true);
            break;
        case Kind::Ellipse: {
            const auto& e = static_cast<const BoxShape&>(*o);
            const double cs = std::cos(e.angle()), sn = std::sin(e.angle());
            QList<QPointF> pts;
            pts.reserve(72);
            for (int i = 0; i < 72; ++i) {
                const double u = TwoPi * i / 72;
                const double x = e.halfWidth() * std::cos(u), y = e.halfHeight() * std::sin(u);
                pts.append(e.centre() + QPointF(x * cs - y * sn, x * sn + y * cs));
            }
            chain(pts, true);
            break;
        }
        case Kind::Text:
            for (const QPolygonF& s : static_cast<const Text&>(*o).strokes())
                chain(QList<QPointF>(s.begin(), s.end()), false);
            break;
        case Kind::BlockRef: {
            const auto& r = static_cast<const BlockRef&>(*o);
            if (!r.block() || depth >= MaxBlockNesting)
                break;
            // Qt's product applies the inner placement first, then t, so nested blocks land in
            // this block's frame; a filled shape at any depth fails the whole collection.
            if (!collectOutlines(r.block()->objects(), r.placement() * t, depth + 1, out))
                return false;
            break;
        }
        case Kind::Polygon:
        case Kind::Rectangle:
        case Kind::FilledEllipse:
            // Filled shapes cannot be drawn as outline chains, so the caller keeps no outlines for
            // the block.
            return false;
        }
    }
    return true;
}

} // namespace

const SourceBlock::Outlines* SourceBlock::outlines() const
{
    // Rebuilt when the font generation changes, because text strokes come from the fonts.
    if (outlineFonts_ != fontGeneration()) {
        auto o = std::make_shared<Outlines>();
        // The null result is cached too, so a block with filled shapes is not re-scanned until its
        // fonts or objects change.
        outlines_ = collectOutlines(objects_, QTransform(), 1, *o) ? std::move(o) : nullptr;
        outlineFonts_ = fontGeneration();
    }
    return outlines_.get();
}

} // namespace zp::cad
