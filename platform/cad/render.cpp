#include "platform/cad/render.h"

#include "platform/cad/drawing.h"
#include "platform/cad/vectorfont.h"

#include <QtMath>
#include <array>
#include <cmath>

namespace zp::cad {

// ---------------------------------------------------------------- mapping

ViewMapping::ViewMapping(const QRectF& window, QSize pixels, double aspect) : size_(pixels)
{
    const QRectF w = window.normalized();
    x0_ = w.left();
    x1_ = w.right();
    y0_ = w.top();
    y1_ = w.bottom();
    if (x1_ - x0_ <= 0)
        x1_ = x0_ + 1e-9 + std::abs(x0_) * 1e-12;
    if (y1_ - y0_ <= 0)
        y1_ = y0_ + 1e-9 + std::abs(y0_) * 1e-12;
    const double pw = std::max(1, pixels.width());
    const double ph = std::max(1, pixels.height());
    sx_ = pw / (x1_ - x0_);
    sy_ = ph / (y1_ - y0_);
    if (aspect > 0) {
        // Pixels per unit in x = aspect × pixels per unit in y; the window is
        // widened around its centre on the axis that has room to spare.
        const double s = std::min(sx_, sy_ * aspect);
        sx_ = s;
        sy_ = s / aspect;
        const double cx = (x0_ + x1_) / 2, cy = (y0_ + y1_) / 2;
        const double hw = pw / sx_ / 2, hh = ph / sy_ / 2;
        x0_ = cx - hw;
        x1_ = cx + hw;
        y0_ = cy - hh;
        y1_ = cy + hh;
    }
}

// ---------------------------------------------------------------- renderer

namespace {
QPen cosmeticPen(const QColor& c, int width)
{
    QPen pen(c, width);
    pen.setCosmetic(true);
    return pen;
}
} // namespace

Renderer::Renderer(QPainter& painter, const ViewMapping& mapping) : p_(painter), map_(mapping)
{
    viewWorld_ = map_.visibleWindow();
    buckets_.push_back(Bucket{QColor(Qt::black), 0, cosmeticPen(Qt::black, 0), {}});
    updateAffine();
    applyPen();
    // Thin opaque lines go straight into a 32-bit image when nothing the
    // painter would do differs: no transform, no clip, no antialiasing.
    if (QPaintDevice* dev = p_.device(); dev && dev->devType() == QInternal::Image) {
        auto* img = static_cast<QImage*>(dev);
        const bool format = img->format() == QImage::Format_ARGB32_Premultiplied
            || img->format() == QImage::Format_RGB32 || img->format() == QImage::Format_ARGB32;
        if (format && p_.transform().isIdentity() && !p_.hasClipping()
            && !p_.testRenderHint(QPainter::Antialiasing)
            && p_.compositionMode() == QPainter::CompositionMode_SourceOver && p_.opacity() == 1.0
            && img->devicePixelRatio() == 1.0 && img->isDetached())
            fastTarget_ = img;
    }
    p_.setBrush(Qt::NoBrush);
}

Renderer::~Renderer() { flush(); }

void Renderer::setStyle(const QColor& pen, int width, const QColor& brush, bool opaque)
{
    const QColor& pc = override_.isValid() ? override_ : pen;
    // Width 0 is the one-pixel line of the fast path.
    const int w = width <= 1 ? 0 : width;
    // Called at every change of layer: the pens differ only by colour and
    // width, so those are compared and a pen is made only for a new bucket.
    if (buckets_[current_].width != w || buckets_[current_].color != pc) {
        current_ = buckets_.size();
        for (size_t i = 0; i < buckets_.size(); ++i)
            if (buckets_[i].width == w && buckets_[i].color == pc)
                current_ = i;
        if (current_ == buckets_.size())
            buckets_.push_back(Bucket{pc, w, cosmeticPen(pc, w), {}});
    }
    brushColor_ = override_.isValid() ? override_ : brush;
    hasBrush_ = true;
    opaque_ = opaque;
}

void Renderer::setOverrideColor(const QColor& c) { override_ = c; }

void Renderer::applyPen() { p_.setPen(buckets_[current_].pen); }

void Renderer::pushTransform(const QTransform& t)
{
    transforms_.push_back(transforms_.empty() ? t : t * transforms_.back());
    updateAffine();
}

void Renderer::popTransform()
{
    if (!transforms_.empty())
        transforms_.pop_back();
    updateAffine();
}

void Renderer::updateAffine()
{
    // view x = (x - x0) · sx, view y = (y1 - y) · sy, after the block transform.
    const QPointF o = map_.toView(QPointF(0, 0));
    const double sx = map_.pixelsPerUnitX(), sy = -map_.pixelsPerUnitY();
    if (transforms_.empty()) {
        toDev_ = Affine{sx, 0, 0, sy, o.x(), o.y()};
        return;
    }
    const QTransform& t = transforms_.back();
    toDev_ = Affine{t.m11() * sx, t.m12() * sy, t.m21() * sx, t.m22() * sy, t.dx() * sx + o.x(), t.dy() * sy + o.y()};
}

double Renderer::pixelsPerUnit() const
{
    // The square root of the mapping's area scale: the scale of a similarity.
    return std::sqrt(std::abs(toDev_.m11 * toDev_.m22 - toDev_.m12 * toDev_.m21));
}

const VectorFont* Renderer::font(int index)
{
    if (index < 0)
        return nullptr;
    if (size_t(index) >= fonts_.size()) {
        fonts_.resize(size_t(index) + 1);
        fontLooked_.resize(size_t(index) + 1, false);
    }
    if (!fontLooked_[size_t(index)]) {
        fonts_[size_t(index)] = zp::cad::font(index);
        fontLooked_[size_t(index)] = true;
    }
    return fonts_[size_t(index)].get();
}

bool Renderer::visible(const QRectF& b) const
{
    QRectF box = b;
    if (!transforms_.empty())
        box = transforms_.back().mapRect(b);
    return box.right() >= viewWorld_.left() && box.left() <= viewWorld_.right() && box.bottom() >= viewWorld_.top()
        && box.top() <= viewWorld_.bottom();
}

void Renderer::line(QPointF a, QPointF b)
{
    lines().emplace_back(dev(a), dev(b));
    if (lines().size() >= 4096)
        flushBucket(buckets_[current_]);
}

void Renderer::polyline(const QList<QPointF>& pts, bool closed)
{
    if (pts.size() < 2)
        return;
    QPointF prev = dev(pts[0]);
    const QPointF first = prev;
    for (qsizetype i = 1; i < pts.size(); ++i) {
        const QPointF d = dev(pts[i]);
        lines().emplace_back(prev, d);
        prev = d;
    }
    if (closed)
        lines().emplace_back(prev, first);
    if (lines().size() >= 4096)
        flushBucket(buckets_[current_]);
}

void Renderer::polygon(const QList<QPointF>& pts)
{
    if (pts.size() < 2)
        return;
    flush();
    QPolygonF poly;
    poly.reserve(pts.size());
    for (const QPointF& p : pts)
        poly.append(dev(p));
    p_.setBrush(opaque_ && hasBrush_ ? QBrush(brushColor_) : QBrush(Qt::NoBrush));
    p_.drawPolygon(poly);
    p_.setBrush(Qt::NoBrush);
}

namespace {

// Circles and ellipses are drawn as polygons of 72 sides, every 5°, whatever
// the zoom: the unit polygon is worked out once for the whole run and each
// outline is then two multiply-adds per point.
constexpr int CircleSteps = 72;

const std::array<QPointF, CircleSteps>& unitCircle()
{
    static const std::array<QPointF, CircleSteps> points = [] {
        std::array<QPointF, CircleSteps> p;
        for (int i = 0; i < CircleSteps; ++i) {
            const double t = 2 * M_PI * i / CircleSteps;
            p[size_t(i)] = QPointF(std::cos(t), std::sin(t));
        }
        return p;
    }();
    return points;
}

} // namespace

void Renderer::ellipse(QPointF c, double rx, double ry, double angle, bool filled)
{
    // A polygon of the outline keeps rotation and block transforms exact.
    const double cs = std::cos(angle), sn = std::sin(angle);
    if (filled) {
        const auto& unit = unitCircle();
        QList<QPointF> pts;
        pts.reserve(CircleSteps);
        for (const QPointF& u : unit) {
            const double x = rx * u.x(), y = ry * u.y();
            pts.append(c + QPointF(x * cs - y * sn, x * sn + y * cs));
        }
        polygon(pts);
        return;
    }
    // The outline goes straight to view pixels: the ellipse's own axes are
    // mapped once, each point is then two multiply-adds.
    const QPointF o = dev(c);
    const QPointF ax = dev(c + QPointF(rx * cs, rx * sn)) - o;
    const QPointF ay = dev(c + QPointF(-ry * sn, ry * cs)) - o;
    const auto& unit = unitCircle();
    std::vector<QLineF>& out = lines();
    QPointF first = o + ax;
    QPointF prev = first;
    // A small outline takes every fourth point of the unit polygon.
    const int stride = std::max(std::abs(ax.x()) + std::abs(ax.y()), std::abs(ay.x()) + std::abs(ay.y()))
            < CurveDetailPixels
        ? 4
        : 1;
    for (int i = stride; i < CircleSteps; i += stride) {
        const QPointF& u = unit[size_t(i)];
        const QPointF d = o + ax * u.x() + ay * u.y();
        out.emplace_back(prev, d);
        prev = d;
    }
    out.emplace_back(prev, first);
    if (out.size() >= 4096)
        flushBucket(buckets_[current_]);
}

void Renderer::arc(QPointF c, double r, double start, double sweep)
{
    // Points by turning the radius a fixed step at a time: two sines and
    // cosines per arc instead of two per point.
    const QPointF o = dev(c);
    const QPointF ax = dev(c + QPointF(r, 0)) - o;
    const QPointF ay = dev(c + QPointF(0, r)) - o;
    const bool small = std::max(std::abs(ax.x()) + std::abs(ax.y()), std::abs(ay.x()) + std::abs(ay.y()))
        < CurveDetailPixels;
    const int n = std::max(small ? 2 : 4, int(std::ceil(sweep / (2 * M_PI) * (small ? CircleSteps / 4 : CircleSteps))));
    const double step = sweep / n;
    const double dc = std::cos(step), ds = std::sin(step);
    double u = std::cos(start), v = std::sin(start);
    std::vector<QLineF>& out = lines();
    QPointF prev = o + ax * u + ay * v;
    for (int i = 1; i <= n; ++i) {
        const double nu = u * dc - v * ds;
        v = u * ds + v * dc;
        u = nu;
        const QPointF d = o + ax * u + ay * v;
        out.emplace_back(prev, d);
        prev = d;
    }
    if (out.size() >= 4096)
        flushBucket(buckets_[current_]);
}

void Renderer::stroke(const QPointF* pts, qsizetype n, QPointF offset)
{
    if (n < 2)
        return;
    std::vector<QLineF>& out = lines();
    QPointF prev = dev(pts[0] + offset);
    for (qsizetype i = 1; i < n; ++i) {
        const QPointF d = dev(pts[i] + offset);
        out.emplace_back(prev, d);
        prev = d;
    }
    if (out.size() >= 4096)
        flushBucket(buckets_[current_]);
}

void Renderer::chains(const std::vector<QPointF>& pts, const std::vector<int>& ends)
{
    std::vector<QLineF>& out = lines();
    int begin = 0;
    for (int end : ends) {
        if (end - begin >= 2) {
            QPointF prev = dev(pts[size_t(begin)]);
            for (int i = begin + 1; i < end; ++i) {
                const QPointF d = dev(pts[size_t(i)]);
                out.emplace_back(prev, d);
                prev = d;
            }
        }
        begin = end;
    }
    if (out.size() >= 4096)
        flushBucket(buckets_[current_]);
}

void Renderer::flush()
{
    for (Bucket& b : buckets_)
        flushBucket(b);
    applyPen();
}

namespace {

// Clips a segment to [0, w) × [0, h) (Liang-Barsky); false when nothing is left.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, double w, double h)
{
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return false;
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0, w - x0, y0, h - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            if (r > t1)
                return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0)
                return false;
            t1 = std::min(t1, r);
        }
    }
    const double ox = x0, oy = y0;
    x0 = ox + t0 * dx;
    y0 = oy + t0 * dy;
    x1 = ox + t1 * dx;
    y1 = oy + t1 * dy;
    return true;
}

} // namespace

// Bresenham lines written into the image's scan lines: the one-pixel lines of
// a full redraw cost a fraction of what the general painter path costs.
bool Renderer::drawLinesDirectly(const Bucket& b)
{
    if (!fastTarget_ || b.pen.width() != 0 || b.pen.style() != Qt::SolidLine || b.pen.color().alpha() != 255)
        return false;
    QImage& img = *fastTarget_;
    const int w = img.width(), h = img.height();
    const double wl = w - 1e-6, hl = h - 1e-6;
    const quint32 colour = b.pen.color().rgba();
    uchar* bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    for (const QLineF& l : b.lines) {
        double x0 = l.x1(), y0 = l.y1(), x1 = l.x2(), y1 = l.y2();
        // Most segments lie inside the image: only the others are clipped.
        const bool inside = x0 >= 0 && x0 < wl && x1 >= 0 && x1 < wl && y0 >= 0 && y0 < hl && y1 >= 0 && y1 < hl;
        if (!inside && !clipSegment(x0, y0, x1, y1, wl, hl))
            continue;
        // Inside the image the coordinates are not negative: truncation is floor.
        int ix0 = int(x0), iy0 = int(y0);
        const int ix1 = int(x1), iy1 = int(y1);
        // Both ends lie in the image, and so does every pixel between them.
        if (ix0 == ix1 && iy0 == iy1) {
            reinterpret_cast<quint32*>(bits + iy0 * stride)[ix0] = colour;
            continue;
        }
        const int dx = std::abs(ix1 - ix0), dy = -std::abs(iy1 - iy0);
        const int sx = ix0 < ix1 ? 1 : -1, sy = iy0 < iy1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            reinterpret_cast<quint32*>(bits + iy0 * stride)[ix0] = colour;
            if (ix0 == ix1 && iy0 == iy1)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                ix0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                iy0 += sy;
            }
        }
    }
    return true;
}

void Renderer::flushBucket(Bucket& b)
{
    if (b.lines.empty())
        return;
    if (drawLinesDirectly(b)) {
        b.lines.clear();
        return;
    }
    p_.setPen(b.pen);
    p_.drawLines(b.lines.data(), int(b.lines.size()));
    b.lines.clear();
}

// ---------------------------------------------------------------- drawing

void renderDrawing(QPainter& painter, const Drawing& d, const ViewMapping& m, const RenderOptions& opt)
{
    painter.setRenderHint(QPainter::Antialiasing, opt.antialiasing);
    Renderer r(painter, m);
    int lastLayer = -1;
    QList<ObjectId> marked;
    d.forEachTouching(m.visibleWindow(), [&](const Object& o) {
        const int li = o.layer();
        const Layer& l = d.layer(li);
        if (!l.visible)
            return;
        const bool hl = opt.highlighted && opt.highlighted->contains(o.id());
        if (li != lastLayer || hl) {
            r.setOverrideColor(hl ? opt.highlightColor : QColor());
            r.setStyle(d.penColorOf(li), l.penWidth, l.brushColor, l.opaque);
            lastLayer = hl ? -1 : li;
        }
        o.draw(r);
        if (opt.showControlPoints)
            marked.append(o.id());
    });
    r.flush();
    if (opt.showControlPoints) {
        painter.setPen(QPen(opt.controlPointsColor, 1));
        painter.setBrush(Qt::NoBrush);
        const double h = opt.controlPointsWidth / 2.0;
        for (ObjectId id : marked)
            for (const QPointF& cp : d.object(id)->controlPoints()) {
                const QPointF v = m.toView(cp);
                painter.drawRect(QRectF(v.x() - h, v.y() - h, 2 * h, 2 * h));
            }
    }
}

QImage renderToImage(const Drawing& d, const ViewMapping& m, const QColor& background, const RenderOptions& opt)
{
    QImage img(m.pixels(), QImage::Format_ARGB32_Premultiplied);
    img.fill(background);
    QPainter p(&img);
    renderDrawing(p, d, m, opt);
    p.end();
    return img;
}

} // namespace zp::cad
