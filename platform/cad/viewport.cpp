/*
 * A Qt widget that maps a requested window of drawing units to pixels through a lazily built
 * ViewMapping. It renders the drawing once into a cached image and composites background, grid,
 * cached picture, cursor cross and overlay on every paint. Two flags drive the work. mappingValid_
 * is cleared by window, aspect or size changes and rebuilt on the next mapping() call. cacheValid_
 * is cleared by drawing, highlight, control-point or view changes and rebuilt in the next
 * paintEvent. Settings that only affect the look, such as grid, colours, cross and overlay, just
 * call update() and reuse the cache. Mouse and key events are re-emitted as signals carrying
 * drawing coordinates.
 */
#include "platform/cad/viewport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace zp::cad {

Viewport::Viewport(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The widget claims an opaque paint only when not transparent; setTransparent keeps this
    // attribute in step with transparent_.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_);
    setAutoFillBackground(false);
}

Viewport::~Viewport() = default;

void Viewport::setDrawing(Drawing* d)
{
    // Drops every connection from the previous drawing to this view. drawing_ is a QPointer, so a
    // drawing that was deleted reads as null and is skipped.
    if (drawing_)
        disconnect(drawing_, nullptr, this, nullptr);
    drawing_ = d;
    if (d)
        connect(d, &Drawing::changed, this, &Viewport::repaintDrawing);
    repaintDrawing();
}

// ---------------------------------------------------------------- view

void Viewport::invalidateView()
{
    // Both flags are cleared because the cached picture was painted with the old mapping.
    mappingValid_ = false;
    cacheValid_ = false;
    update();
    emit viewChanged();
}

const ViewMapping& Viewport::mapping() const
{
    if (!mappingValid_) {
        // The size is raised to at least 1x1, so a widget that was never laid out still gets a
        // usable mapping.
        mapping_ = ViewMapping(window_, size().expandedTo(QSize(1, 1)), aspect_);
        mappingValid_ = true;
    }
    return mapping_;
}

void Viewport::setVisibleWindow(const QRectF& w)
{
    const QRectF n = w.normalized();
    // The negated comparisons also reject NaN; zero-sized, NaN or infinite windows leave the view
    // unchanged.
    if (!(n.width() > 0) || !(n.height() > 0) || !std::isfinite(n.width()) || !std::isfinite(n.height()))
        return;
    window_ = n;
    invalidateView();
}

void Viewport::setAspectRatio(double r)
{
    // A negative or NaN ratio becomes 0, the free aspect.
    aspect_ = r > 0 ? r : 0;
    invalidateView();
}

namespace {
QRectF scaledAround(const QRectF& r, double f)
{
    const QPointF c = r.center();
    const double w = r.width() * f, h = r.height() * f;
    // Keeps the centre: (0, 0, 100, 100) with f = 1.5 becomes (-25, -25, 150, 150).
    return QRectF(c.x() - w / 2, c.y() - h / 2, w, h);
}
} // namespace

void Viewport::zoomIn() { setVisibleWindow(scaledAround(visibleWindow(), 1 / ZoomStep)); }
void Viewport::zoomOut() { setVisibleWindow(scaledAround(visibleWindow(), ZoomStep)); }

void Viewport::zoomExtent()
{
    if (!drawing_)
        return;
    QRectF e = drawing_->extent();
    // A null extent lying at the origin is taken as an empty drawing.
    if (e.isNull() && e.topLeft() == QPointF())
        return; // an empty drawing keeps its view
    // A point or an axis-aligned line has no area: a 40×0 extent becomes a 40×40 square on the
    // same centre, and a point becomes 1×1.
    if (e.width() <= 0 || e.height() <= 0) {
        const double m = std::max({e.width(), e.height(), 1.0});
        e = QRectF(e.center().x() - m / 2, e.center().y() - m / 2, m, m);
    }
    setVisibleWindow(scaledAround(e, 1.05));
}

void Viewport::zoomArea(const QRectF& area) { setVisibleWindow(area); }

void Viewport::panByPixels(QPointF delta)
{
    const ViewMapping& m = mapping();
    const QRectF w = m.visibleWindow();
    // Converts pixels to units per axis: a delta of (10, 0) at 2 px per unit moves the window 5
    // units left, so the drawing appears 10 px further right.
    setVisibleWindow(w.translated(-delta.x() / m.pixelsPerUnitX(), delta.y() / m.pixelsPerUnitY()));
}

ObjectId Viewport::pickObject(QPointF world, int aperture_px) const
{
    // The aperture is turned into units at the current zoom, so picking feels the same at any
    // scale.
    return drawing_ ? drawing_->pick(world, pixelsToUnits(aperture_px)) : NoObject;
}

// ---------------------------------------------------------------- look

void Viewport::setShowGrid(bool on)
{
    showGrid_ = on;
    update();
}

void Viewport::setGridDelta(double dx, double dy)
{
    gridDx_ = dx;
    gridDy_ = dy;
    update();
}

void Viewport::setGridColor(const QColor& c)
{
    gridColor_ = c;
    update();
}

void Viewport::setBackgroundColor(const QColor& c)
{
    background_ = c;
    update();
}

void Viewport::setTransparent(bool on)
{
    transparent_ = on;
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
}

void Viewport::setShowControlPoints(bool on)
{
    options_.showControlPoints = on;
    // Control points are painted into the cached picture, so changing them needs a rebuild, unlike
    // the grid and colour setters.
    repaintDrawing();
}

void Viewport::setControlPointsColor(const QColor& c)
{
    options_.controlPointsColor = c;
    repaintDrawing();
}

void Viewport::setControlPointsWidth(int w)
{
    options_.controlPointsWidth = std::max(1, w);
    repaintDrawing();
}

void Viewport::setShowCursorCross(bool on)
{
    showCross_ = on;
    update();
}

void Viewport::setCursorColor(const QColor& c)
{
    cursorColor_ = c;
    update();
}

void Viewport::setCursorPoint(QPointF p)
{
    cursorPoint_ = p;
    if (showCross_)
        update();
}

void Viewport::setHighlighted(const QList<ObjectId>& ids)
{
    // An unchanged list skips the costly rebuild of the picture.
    if (ids == highlighted_)
        return;
    highlighted_ = ids;
    repaintDrawing();
}

void Viewport::setOverlay(Overlay o)
{
    overlay_ = std::move(o);
    update();
}

void Viewport::repaintDrawing()
{
    cacheValid_ = false;
    update();
}

void Viewport::setPanPreview(QPointF d)
{
    panPreview_ = d;
    update();
}

// ---------------------------------------------------------------- painting

void Viewport::paintBackgroundAndGrid(QPainter& p, const ViewMapping& m, bool withBackground) const
{
    if (withBackground)
        p.fillRect(QRect(QPoint(0, 0), m.pixels()), background_);
    if (!showGrid_ || gridDx_ <= 0 || gridDy_ <= 0)
        return;
    const double px = gridDx_ * m.pixelsPerUnitX(), py = gridDy_ * m.pixelsPerUnitY();
    // At the default 10-unit spacing, dots are drawn only from 0.4 px per unit upward.
    if (px < 4 || py < 4)
        return; // too dense to be of use
    const QRectF w = m.visibleWindow();
    // Counted in steps, so far from the origin a step too small to change x
    // cannot loop without end.
    const double i0 = std::ceil(w.left() / gridDx_), i1 = std::floor(w.right() / gridDx_);
    const double j0 = std::ceil(w.top() / gridDy_), j1 = std::floor(w.bottom() / gridDy_);
    // Over 4096 columns or rows, or NaN bounds, skip the grid rather than build a huge dot list.
    if (!(i1 - i0 < 4096) || !(j1 - j0 < 4096))
        return;
    QList<QPointF> dots;
    for (double i = i0; i <= i1; ++i)
        for (double j = j0; j <= j1; ++j)
            dots.append(m.toView(QPointF(i * gridDx_, j * gridDy_)));
    // Width 0 gives a cosmetic one-pixel pen.
    p.setPen(QPen(gridColor_, 0));
    p.drawPoints(dots.constData(), int(dots.size()));
}

void Viewport::rebuildCache()
{
    // A plan with nothing on it keeps no picture: the view shows its background only, and
    // the first paint of an empty plan does not allocate and clear a view-sized image.
    if (!drawing_ || drawing_->objectCount() == 0) {
        cache_ = QImage();
    } else {
        const QSize s = size().expandedTo(QSize(1, 1));
        if (cache_.size() != s)
            cache_ = QImage(s, QImage::Format_ARGB32_Premultiplied);
        // Cleared to transparent so the background and grid painted beneath show through.
        cache_.fill(Qt::transparent);
        QPainter p(&cache_);
        RenderOptions opt = options_;
        // Points at the member list, which stays valid for the whole renderDrawing call.
        opt.highlighted = &highlighted_;
        renderDrawing(p, *drawing_, mapping(), opt);
    }
    cacheValid_ = true;
    // After this paint, so a handler may hide and show the view without
    // painting inside a paint.
    QTimer::singleShot(0, this, [this] { emit endRedraw(); });
}

void Viewport::paintEvent(QPaintEvent*)
{
    if (!cacheValid_)
        rebuildCache();
    QPainter p(this);
    const ViewMapping& m = mapping();
    paintBackgroundAndGrid(p, m, !transparent_);
    if (!cache_.isNull())
        p.drawImage(panPreview_, cache_);
    if (showCross_) {
        const QPointF c = m.toView(cursorPoint_);
        p.setPen(QPen(cursorColor_, 0));
        p.drawLine(QPointF(0, c.y()), QPointF(width(), c.y()));
        p.drawLine(QPointF(c.x(), 0), QPointF(c.x(), height()));
    }
    // Painted last, so rubber bands lie over everything else.
    if (overlay_)
        overlay_(p, m);
}

QImage Viewport::toImage() const
{
    const ViewMapping& m = mapping();
    // Built fresh instead of from the cache, and always with the background colour. The cursor
    // cross, overlay and highlight are not included.
    QImage img(m.pixels(), QImage::Format_ARGB32_Premultiplied);
    img.fill(background_);
    QPainter p(&img);
    paintBackgroundAndGrid(p, m, false);
    if (drawing_) {
        RenderOptions opt = options_;
        renderDrawing(p, *drawing_, m, opt);
    }
    p.end();
    return img;
}

void Viewport::copyToClipboard() const
{
    if (QClipboard* c = QGuiApplication::clipboard())
        c->setImage(toImage());
}

void Viewport::resizeEvent(QResizeEvent*)
{
    // No update() here; the paint Qt sends after a resize rebuilds the mapping and picture.
    mappingValid_ = false;
    cacheValid_ = false;
    emit viewChanged();
}

// ---------------------------------------------------------------- events

void Viewport::mouseMoveEvent(QMouseEvent* e)
{
    emit mouseMove2D(toWorld(e->position()), e->position().toPoint(), e->buttons(), e->modifiers());
}

void Viewport::mousePressEvent(QMouseEvent* e)
{
    emit mouseDown2D(toWorld(e->position()), e->position().toPoint(), e->button(), e->modifiers());
}

void Viewport::mouseReleaseEvent(QMouseEvent* e)
{
    emit mouseUp2D(toWorld(e->position()), e->position().toPoint(), e->button(), e->modifiers());
}

void Viewport::mouseDoubleClickEvent(QMouseEvent* e)
{
    emit doubleClicked(toWorld(e->position()), e->position().toPoint());
}

void Viewport::keyPressEvent(QKeyEvent* e)
{
    emit keyDown(e->key(), e->modifiers());
    // Passed on so the base class still handles the key after the signal.
    QWidget::keyPressEvent(e);
}

void Viewport::wheelEvent(QWheelEvent* e)
{
    // The wheel zooms around the point under the mouse.
    const QPointF at = toWorld(e->position());
    // Only the sign of the vertical delta counts, so each event zooms by exactly one step.
    const double f = e->angleDelta().y() > 0 ? 1 / ZoomStep : ZoomStep;
    const QRectF w = visibleWindow();
    // Keeps the point under the mouse fixed. With left 0, width 100, x 40 and f = 1/1.5, the new
    // left is 40 − 40/1.5 ≈ 13.3 and the width 66.7. 40 stays at 0.4 of the width.
    setVisibleWindow(QRectF(at.x() - (at.x() - w.left()) * f, at.y() - (at.y() - w.top()) * f, w.width() * f,
                            w.height() * f));
    e->accept();
}

} // namespace zp::cad
