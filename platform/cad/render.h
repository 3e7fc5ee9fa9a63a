#pragma once
// Painting a drawing with QPainter: the mapping between drawing units and
// view pixels, and a renderer that batches lines and culls what lies outside
// the view. Used by the viewport and for images without a widget.

#include "platform/cad/primitives.h"

#include <QImage>
#include <QPainter>
#include <QSize>
#include <memory>

namespace zp::cad {

class Drawing;

// Drawing units <-> view pixels. The visible window is the requested one,
// widened to keep the aspect ratio (pixels per unit in x / in y) when it is
// not 0; view y grows downwards, drawing y upwards.
class ViewMapping {
public:
    ViewMapping() = default;
    ViewMapping(const QRectF& window, QSize pixels, double aspectRatio = 1.0);
    QPointF toView(QPointF p) const { return {(p.x() - x0_) * sx_, (y1_ - p.y()) * sy_}; }
    QPointF toWorld(QPointF v) const { return {x0_ + v.x() / sx_, y1_ - v.y() / sy_}; }
    QRectF visibleWindow() const { return QRectF(QPointF(x0_, y0_), QPointF(x1_, y1_)); }
    QSize pixels() const { return size_; }
    double pixelsPerUnitX() const { return sx_; }
    double pixelsPerUnitY() const { return sy_; }
    double unitsPerPixel() const { return 1.0 / std::min(sx_, sy_); }

private:
    double x0_ = 0, y0_ = 0, x1_ = 100, y1_ = 100;
    double sx_ = 1, sy_ = 1;
    QSize size_{100, 100};
};

struct RenderOptions {
    bool showControlPoints = false;
    QColor controlPointsColor = Qt::black;
    int controlPointsWidth = 8;             // pixels
    bool antialiasing = false;
    const QList<ObjectId>* highlighted = nullptr; // drawn in the highlight colour
    QColor highlightColor = QColor(255, 0, 255);
};

class VectorFont;

// Draws primitives given in drawing units. Objects call it from draw().
class Renderer {
public:
    Renderer(QPainter& painter, const ViewMapping& mapping);
    ~Renderer();

    const ViewMapping& mapping() const { return map_; }
    void setStyle(const QColor& pen, int penWidth, const QColor& brush, bool opaque);
    void setOverrideColor(const QColor& c); // invalid = none
    // Applies to the points given next (block references nest it).
    void pushTransform(const QTransform& t);
    void popTransform();
    int depth() const { return int(transforms_.size()); }

    // Pixels per drawing unit under the current block transform.
    double pixelsPerUnit() const;
    // Level of detail: a text whose capital height is below this many pixels
    // is drawn as a bar through each of its lines, a block reference whose
    // box is smaller than this many pixels as its box, a circle or arc whose
    // radius is below this many pixels with a quarter of the points.
    static constexpr double TextDetailPixels = 3.0;
    static constexpr double BlockDetailPixels = 4.0;
    static constexpr double CurveDetailPixels = 3.0;

    void line(QPointF a, QPointF b);
    void polyline(const QList<QPointF>& points, bool closed = false);
    void polygon(const QList<QPointF>& points); // filled with the brush when opaque
    void ellipse(QPointF centre, double rx, double ry, double angle_rad, bool filled);
    void arc(QPointF centre, double radius, double start_rad, double sweep_rad);
    // An open chain of points moved by an offset first.
    void stroke(const QPointF* points, qsizetype count, QPointF offset);
    // Point chains back to back; ends holds one past the last point of each.
    void chains(const std::vector<QPointF>& points, const std::vector<int>& ends);
    void flush();

    // Whether a box in drawing units can touch the view.
    bool visible(const QRectF& box) const;
    // A registered vector font, looked up once for this renderer; null when
    // none has that index.
    const VectorFont* font(int index);

private:
    QPainter& p_;
    ViewMapping map_;
    QRectF viewWorld_;
    std::vector<QTransform> transforms_;
    // Lines wait in one bucket per pen until a filled shape or the end, so
    // objects on alternating layers still draw in few calls; fills keep their
    // order against the lines.
    struct Bucket {
        QColor color;
        int width = 0;
        QPen pen; // of that colour and width, cosmetic
        std::vector<QLineF> lines;
    };
    std::vector<Bucket> buckets_;
    size_t current_ = 0;
    QColor brushColor_;
    bool hasBrush_ = false; // no fill until a style is set
    bool opaque_ = true;
    QColor override_;
    // Drawing units (under the current block transform) to view pixels.
    struct Affine {
        double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
        QPointF map(QPointF p) const { return {m11 * p.x() + m21 * p.y() + dx, m12 * p.x() + m22 * p.y() + dy}; }
    };
    Affine toDev_;
    void updateAffine();
    QPointF dev(QPointF p) const { return toDev_.map(p); }
    void applyPen();
    std::vector<QLineF>& lines() { return buckets_[current_].lines; }
    void flushBucket(Bucket& b);
    QImage* fastTarget_ = nullptr; // an image painted directly, when the painter allows it
    bool drawLinesDirectly(const Bucket& b);
    std::vector<std::shared_ptr<const VectorFont>> fonts_;
    std::vector<bool> fontLooked_;
};

// Paints every visible object (and the control points when asked).
void renderDrawing(QPainter& painter, const Drawing& drawing, const ViewMapping& mapping,
                   const RenderOptions& options = {});

// Paints the drawing into a new image of the given size and background (used
// for golden images, benchmarks and the clipboard).
QImage renderToImage(const Drawing& drawing, const ViewMapping& mapping, const QColor& background,
                     const RenderOptions& options = {});

} // namespace zp::cad
