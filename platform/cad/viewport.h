#pragma once
// The plan view: a widget that paints a drawing through a world-to-view
// mapping, with grid, control points, cursor cross and an overlay for the
// rubber bands of the interaction program. Mouse events are given in drawing
// units. Painting is single-threaded; the drawing is cached in an image that is
// rebuilt only when the drawing or the view changes.

#include "platform/cad/drawing.h"
#include "platform/cad/render.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace zp::cad {

class Viewport : public QWidget {
    Q_OBJECT
public:
    explicit Viewport(QWidget* parent = nullptr);
    ~Viewport() override;

    void setDrawing(Drawing* drawing); // not owned; repaints on its changed()
    Drawing* drawing() const { return drawing_; }

    // --- view
    // The window of drawing units to show; widened to keep the aspect ratio.
    void setVisibleWindow(const QRectF& window);
    QRectF requestedWindow() const { return window_; }
    QRectF visibleWindow() const { return mapping().visibleWindow(); }
    double aspectRatio() const { return aspect_; } // 0 = free
    void setAspectRatio(double ratio);
    static constexpr double ZoomStep = 1.5;
    void zoomIn();
    void zoomOut();
    void zoomExtent();                 // the drawing's extent with a margin
    void zoomArea(const QRectF& area); // drawing units
    void panByPixels(QPointF delta);   // the drawing follows the mouse by delta
    const ViewMapping& mapping() const;
    QPointF toWorld(QPointF pixel) const { return mapping().toWorld(pixel); }
    QPointF toView(QPointF world) const { return mapping().toView(world); }
    double pixelsToUnits(double pixels) const { return pixels * mapping().unitsPerPixel(); }
    // The topmost object within the aperture (pixels) of a point in drawing units.
    ObjectId pickObject(QPointF world, int aperture_px = 5) const;

    // --- look
    bool showGrid() const { return showGrid_; }
    void setShowGrid(bool on);
    double gridDeltaX() const { return gridDx_; }
    double gridDeltaY() const { return gridDy_; }
    void setGridDelta(double dx, double dy);
    QColor gridColor() const { return gridColor_; }
    void setGridColor(const QColor& c);
    QColor backgroundColor() const { return background_; }
    void setBackgroundColor(const QColor& c);
    // Transparent: the background is not painted, a widget behind shows through.
    bool isTransparent() const { return transparent_; }
    void setTransparent(bool on);
    bool showControlPoints() const { return options_.showControlPoints; }
    void setShowControlPoints(bool on);
    QColor controlPointsColor() const { return options_.controlPointsColor; }
    void setControlPointsColor(const QColor& c);
    int controlPointsWidth() const { return options_.controlPointsWidth; }
    void setControlPointsWidth(int pixels);
    bool showCursorCross() const { return showCross_; }
    void setShowCursorCross(bool on);
    QColor cursorColor() const { return cursorColor_; }
    void setCursorColor(const QColor& c);
    void setCursorPoint(QPointF world); // where the cross is drawn
    void setHighlighted(const QList<ObjectId>& ids);
    const QList<ObjectId>& highlighted() const { return highlighted_; }

    // Painter over the drawing (rubber bands), in view pixels.
    using Overlay = std::function<void(QPainter&, const ViewMapping&)>;
    void setOverlay(Overlay overlay);
    void updateOverlay() { update(); }

    // Rebuilds the cached drawing and repaints.
    void repaintDrawing();
    // Paints the whole view (background unless transparent, grid, drawing) into an image.
    QImage toImage() const;
    void copyToClipboard() const;
    // While panning in real time: shows the cached picture shifted by delta
    // pixels without redrawing the drawing.
    void setPanPreview(QPointF delta);

signals:
    void mouseMove2D(QPointF world, QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    void mouseDown2D(QPointF world, QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void mouseUp2D(QPointF world, QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void doubleClicked(QPointF world, QPoint pixel);
    void keyDown(int key, Qt::KeyboardModifiers mods);
    void endRedraw();    // after every rebuild of the drawing picture
    void viewChanged();  // the visible window changed

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    QPointer<Drawing> drawing_;
    QRectF window_{0, 0, 100, 100};
    double aspect_ = 1.0;
    mutable ViewMapping mapping_;
    mutable bool mappingValid_ = false;
    bool showGrid_ = true;
    double gridDx_ = 10, gridDy_ = 10;
    QColor gridColor_ = QColor(192, 192, 192);
    QColor background_ = Qt::white;
    bool transparent_ = false;
    bool showCross_ = false;
    QColor cursorColor_ = Qt::blue;
    QPointF cursorPoint_;
    RenderOptions options_;
    QList<ObjectId> highlighted_;
    Overlay overlay_;
    QImage cache_;
    bool cacheValid_ = false;
    QPointF panPreview_;

    void invalidateView();
    void rebuildCache();
    void paintBackgroundAndGrid(QPainter& p, const ViewMapping& m, bool withBackground) const;
};

} // namespace zp::cad
