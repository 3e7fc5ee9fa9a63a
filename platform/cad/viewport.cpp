#include "platform/cad/viewport.h"

namespace zp::cad {

Viewport::Viewport(QWidget* parent) : QWidget(parent) {}
Viewport::~Viewport() = default;
void Viewport::setDrawing(Drawing* d) { drawing_ = d; }
void Viewport::setVisibleWindow(const QRectF& w) { window_ = w; }
void Viewport::setAspectRatio(double r) { aspect_ = r; }
void Viewport::zoomIn() {}
void Viewport::zoomOut() {}
void Viewport::zoomExtent() {}
void Viewport::zoomArea(const QRectF&) {}
void Viewport::panByPixels(QPointF) {}
const ViewMapping& Viewport::mapping() const { return mapping_; }
ObjectId Viewport::pickObject(QPointF, int) const { return NoObject; }
void Viewport::setShowGrid(bool on) { showGrid_ = on; }
void Viewport::setGridDelta(double dx, double dy) { gridDx_ = dx; gridDy_ = dy; }
void Viewport::setGridColor(const QColor& c) { gridColor_ = c; }
void Viewport::setBackgroundColor(const QColor& c) { background_ = c; }
void Viewport::setTransparent(bool on) { transparent_ = on; }
void Viewport::setShowControlPoints(bool on) { options_.showControlPoints = on; }
void Viewport::setControlPointsColor(const QColor& c) { options_.controlPointsColor = c; }
void Viewport::setControlPointsWidth(int w) { options_.controlPointsWidth = w; }
void Viewport::setShowCursorCross(bool on) { showCross_ = on; }
void Viewport::setCursorColor(const QColor& c) { cursorColor_ = c; }
void Viewport::setCursorPoint(QPointF p) { cursorPoint_ = p; }
void Viewport::setHighlighted(const QList<ObjectId>& ids) { highlighted_ = ids; }
void Viewport::setOverlay(Overlay o) { overlay_ = std::move(o); }
void Viewport::repaintDrawing() {}
QImage Viewport::toImage() const { return {}; }
void Viewport::copyToClipboard() const {}
void Viewport::setPanPreview(QPointF d) { panPreview_ = d; }
void Viewport::paintEvent(QPaintEvent*) {}
void Viewport::resizeEvent(QResizeEvent*) {}
void Viewport::mouseMoveEvent(QMouseEvent*) {}
void Viewport::mousePressEvent(QMouseEvent*) {}
void Viewport::mouseReleaseEvent(QMouseEvent*) {}
void Viewport::mouseDoubleClickEvent(QMouseEvent*) {}
void Viewport::keyPressEvent(QKeyEvent*) {}
void Viewport::wheelEvent(QWheelEvent*) {}
void Viewport::invalidateView() {}
void Viewport::rebuildCache() {}
void Viewport::paintBackgroundAndGrid(QPainter&, const ViewMapping&, bool) const {}

} // namespace zp::cad
