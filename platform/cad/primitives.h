#pragma once
// The primitives of a drawing. Coordinates are drawing units with y pointing
// up; angles are radians counter-clockwise from the x axis.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <memory>
#include <vector>

namespace zp::cad {

using ObjectId = qint32;
constexpr ObjectId NoObject = -1;

class Renderer;
class SourceBlock;

// The kinds of objects; the values are stored in the drawing stream, never renumber.
enum class Kind : quint8 {
    Line = 1,
    Arc = 2,
    Polyline = 3,
    Polygon = 4,
    BSpline = 5,
    Frame = 6,
    Rectangle = 7,
    Ellipse = 8,
    FilledEllipse = 9,
    Text = 10,
    BlockRef = 11,
    Hatch = 12, // from drawing stream version 2 on
};

enum class Justification : quint8 { Left = 0, Center = 1, Right = 2 };

// One object of a drawing. Moves and rotations go through transform(), which
// takes a similarity (translation, rotation, uniform scale).
class Object {
public:
    virtual ~Object() = default;
    virtual Kind kind() const = 0;
    virtual std::unique_ptr<Object> clone() const = 0;

    ObjectId id() const { return id_; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = static_cast<quint8>(layer & 0xFF); }

    // Points the designer can drag when editing the object.
    virtual QList<QPointF> controlPoints() const = 0;
    virtual void setControlPoint(int index, QPointF p) = 0;
    // The point that follows the mouse while the object is positioned.
    virtual QPointF referencePoint() const;
    virtual void moveReferenceTo(QPointF p);

    virtual QRectF box() const = 0;                    // bounding box, drawing units
    virtual void transform(const QTransform& t) = 0;   // similarity only
    // Distance from p to the object, drawing units; 0 inside a filled shape.
    virtual double distanceTo(QPointF p) const = 0;
    virtual void draw(Renderer& r) const = 0;

    void move(double dx, double dy);
    void rotate(QPointF centre, double angle_rad);

protected:
    Object() = default;
    Object(const Object&) = default;

private:
    friend class Drawing;
    friend class SourceBlock;
    ObjectId id_ = NoObject;
    quint8 layer_ = 0;
    bool deleted_ = false;
};

using ObjectPtr = std::unique_ptr<Object>;

// Two points.
class Line final : public Object {
public:
    Line(QPointF a = {}, QPointF b = {}) : a_(a), b_(b) {}
    Kind kind() const override { return Kind::Line; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<Line>(*this); }
    QList<QPointF> controlPoints() const override { return {a_, b_}; }
    void setControlPoint(int index, QPointF p) override;
    QRectF box() const override;
    void transform(const QTransform& t) override;
    double distanceTo(QPointF p) const override;
    void draw(Renderer& r) const override;
    QPointF a() const { return a_; }
    QPointF b() const { return b_; }

private:
    QPointF a_, b_;
};

// Circular arc from start to end angle, counter-clockwise.
class Arc final : public Object {
public:
    Arc(QPointF centre = {}, double radius = 0, double start_rad = 0, double end_rad = 0)
        : centre_(centre), radius_(radius), start_(start_rad), end_(end_rad) {}
    // Arc through a centre, with the radius and start angle given by a start
    // point and the end angle by the direction of an end point.
    static Arc fromPoints(QPointF centre, QPointF start, QPointF end);
    Kind kind() const override { return Kind::Arc; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<Arc>(*this); }
    QList<QPointF> controlPoints() const override; // centre, start point, end point
    void setControlPoint(int index, QPointF p) override;
    QRectF box() const override;
    void transform(const QTransform& t) override;
    double distanceTo(QPointF p) const override;
    void draw(Renderer& r) const override;
    QPointF centre() const { return centre_; }
    double radius() const { return radius_; }
    double startAngle() const { return start_; } // rad
    double endAngle() const { return end_; }     // rad
    double sweep() const;                        // rad, in (0, 2π]

private:
    QPointF centre_;
    double radius_;
    double start_, end_;
};

// A chain of points: open polyline, closed filled polygon or cubic B-spline
// over the points as its control polygon.
class PointChain : public Object {
public:
    QList<QPointF> controlPoints() const override { return points_; }
    void setControlPoint(int index, QPointF p) override;
    QRectF box() const override;
    void transform(const QTransform& t) override;
    const QList<QPointF>& points() const { return points_; }
    void setPoints(QList<QPointF> points) { points_ = std::move(points); }
    void addPoint(QPointF p) { points_.append(p); }

protected:
    explicit PointChain(QList<QPointF> points) : points_(std::move(points)) {}
    QList<QPointF> points_;
};

class Polyline final : public PointChain {
public:
    explicit Polyline(QList<QPointF> points = {}, bool closed = false)
        : PointChain(std::move(points)), closed_(closed) {}
    Kind kind() const override { return Kind::Polyline; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<Polyline>(*this); }
    double distanceTo(QPointF p) const override;
    void draw(Renderer& r) const override;
    bool closed() const { return closed_; }
    void setClosed(bool c) { closed_ = c; }

private:
    bool closed_;
};

class Polygon final : public PointChain {
public:
    explicit Polygon(QList<QPointF> points = {}) : PointChain(std::move(points)) {}
    Kind kind() const override { return Kind::Polygon; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<Polygon>(*this); }
    double distanceTo(QPointF p) const override;
    void draw(Renderer& r) const override;
};

class BSpline final : public PointChain {
public:
    explicit BSpline(QList<QPointF> points = {}) : PointChain(std::move(points)) {}
    Kind kind() const override { return Kind::BSpline; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<BSpline>(*this); }
    QRectF box() const override;
    double distanceTo(QPointF p) const override;
    void draw(Renderer& r) const override;
    // The curve as a polyline: a clamped uniform cubic B-spline (degree lowered
    // for fewer than four points), segments per span.
    QList<QPointF> curve(int segmentsPerSpan = 8) const;
};

// A box shape: frame, filled rectangle, ellipse or filled ellipse, given by
// its centre, half sizes and rotation.
class BoxShape : public Object {
public:
    QList<QPointF> controlPoints() const override; // two opposite corners
    void setControlPoint(int index, QPointF p) override;
    QRectF box() const override;
    void transform(const QTransform& t) override;
    QPointF centre() const { return centre_; }
    double halfWidth() const { return hw_; }
    double halfHeight() const { return hh_; }
    double angle() const { return angle_; } // rad
    void setCorners(QPointF a, QPointF b); // axis-aligned box between two corners
    void setGeometry(QPointF centre, double halfWidth, double halfHeight, double angle_rad);
    QList<QPointF> corners() const;        // four corners, counter-clockwise

protected:
    BoxShape(QPointF a, QPointF b) { setCorners(a, b); }
    QPointF centre_;
    double hw_ = 0, hh_ = 0, angle_ = 0;
};

class Frame final : public BoxShape {
public:
    Frame(QPointF a = {}, QPointF b = {}) : BoxShape(a, b) {}
    Kind kind() const override { return Kind::Frame; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<Frame>(*this); }
    double distanceTo(QPointF p) const override;
    void draw(Renderer& r) const override;
};

class Rectangle final : public BoxShape {
public:
    Rectangle(QPointF a = {}, QPointF b = {}) : BoxShape(a, b) {}
    Kind kind() const override { return Kind::Rectangle; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<Rectangle>(*this); }
    double distanceTo(QPointF p) const override;
    void draw(Renderer& r) const override;
};

// Ellipse inscribed in its box.
class Ellipse final : public BoxShape {
public:
    Ellipse(QPointF a = {}, QPointF b = {}) : BoxShape(a, b) {}
    Kind kind() const override { return Kind::Ellipse; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<Ellipse>(*this); }
    double distanceTo(QPointF p) const override;
    void draw(Renderer& r) const override;
};

class FilledEllipse final : public BoxShape {
public:
    FilledEllipse(QPointF a = {}, QPointF b = {}) : BoxShape(a, b) {}
    Kind kind() const override { return Kind::FilledEllipse; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<FilledEllipse>(*this); }
    double distanceTo(QPointF p) const override;
    void draw(Renderer& r) const override;
};

// Vector text in a registered vector font, justified left, centre or right
// on its insertion point (the baseline). Lines are separated by '\n'.
class Text final : public Object {
public:
    Text(QPointF position = {}, double height = 1.0, QString text = {},
         Justification justification = Justification::Left, int font = 0)
        : pos_(position), height_(height), text_(std::move(text)), just_(justification), font_(font) {}
    Kind kind() const override { return Kind::Text; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<Text>(*this); }
    QList<QPointF> controlPoints() const override { return {pos_}; }
    void setControlPoint(int index, QPointF p) override;
    QRectF box() const override;
    void transform(const QTransform& t) override;
    double distanceTo(QPointF p) const override;
    void draw(Renderer& r) const override;

    QPointF position() const { return pos_; }
    double height() const { return height_; } // drawing units, capital height
    double angle() const { return angle_; }   // rad
    void setAngle(double a) { angle_ = a; }
    const QString& text() const { return text_; }
    void setText(const QString& t) { text_ = t; }
    Justification justification() const { return just_; }
    int fontIndex() const { return font_; }
    // The strokes of the text in drawing units (empty when the font is not registered).
    QList<QPolygonF> strokes() const;

private:
    QPointF pos_;
    double height_;
    QString text_;
    Justification just_;
    int font_;
    double angle_ = 0;
};

// An area filled with a named pattern (a hatch read from DXF): one or more
// closed boundary loops, the pattern's name, angle and scale. Drawn as its
// boundary; the pattern itself is kept for writing the hatch back.
class Hatch final : public Object {
public:
    explicit Hatch(QList<QList<QPointF>> loops = {}, QString pattern = QStringLiteral("ANSI31"),
                   double angle_rad = 0, double scale = 1.0)
        : loops_(std::move(loops)), pattern_(std::move(pattern)), angle_(angle_rad), scale_(scale) {}
    Kind kind() const override { return Kind::Hatch; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<Hatch>(*this); }
    QList<QPointF> controlPoints() const override; // every loop's points, loop after loop
    void setControlPoint(int index, QPointF p) override;
    QRectF box() const override;
    void transform(const QTransform& t) override;
    double distanceTo(QPointF p) const override; // 0 inside (even-odd over the loops)
    void draw(Renderer& r) const override;

    const QList<QList<QPointF>>& loops() const { return loops_; }
    const QString& pattern() const { return pattern_; }
    double patternAngle() const { return angle_; } // rad
    double patternScale() const { return scale_; }

private:
    QList<QList<QPointF>> loops_;
    QString pattern_;
    double angle_;
    double scale_;
};

// A placed source block: the block's objects moved to the insertion point,
// rotated and scaled.
class BlockRef final : public Object {
public:
    BlockRef(std::shared_ptr<const SourceBlock> block, QPointF position = {}, double angle_rad = 0,
             double scale = 1.0)
        : block_(std::move(block)), pos_(position), angle_(angle_rad), scale_(scale) {}
    Kind kind() const override { return Kind::BlockRef; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<BlockRef>(*this); }
    QList<QPointF> controlPoints() const override { return {pos_}; }
    void setControlPoint(int index, QPointF p) override;
    QRectF box() const override;
    void transform(const QTransform& t) override;
    double distanceTo(QPointF p) const override;
    void draw(Renderer& r) const override;

    const std::shared_ptr<const SourceBlock>& block() const { return block_; }
    QString blockName() const;
    QPointF position() const { return pos_; }
    double angle() const { return angle_; } // rad
    double scale() const { return scale_; }
    QTransform placement() const; // block coordinates -> drawing coordinates

private:
    std::shared_ptr<const SourceBlock> block_;
    QPointF pos_;
    double angle_;
    double scale_;
};

// A named group of objects that block references draw. Names keep their first
// 13 characters; the library mark keeps a block in the block library instead
// of the drawing file.
class SourceBlock {
public:
    static constexpr int NameLength = 13;
    static QString key(const QString& name) { return name.left(NameLength); }

    explicit SourceBlock(const QString& name, bool library = false)
        : name_(key(name)), library_(library) {}
    const QString& name() const { return name_; }
    bool isLibrary() const { return library_; }
    void setLibrary(bool l) { library_ = l; }
    QPointF basePoint() const { return base_; }
    void setBasePoint(QPointF p) { base_ = p; }
    const std::vector<ObjectPtr>& objects() const { return objects_; }
    void addObject(ObjectPtr o);
    QRectF box() const; // kept until an object is added or the fonts change

    // The block's outlines as point chains in block coordinates, worked out
    // once, so each reference is drawn by mapping points alone. Null when the
    // block holds a filled shape, whose fill must keep its order.
    struct Outlines {
        std::vector<QPointF> points;
        std::vector<int> ends; // one past the last point of each chain
    };
    const Outlines* outlines() const;
    // Depth of nested references (0 for a block without references), kept
    // as objects are added.
    int nestingDepth() const { return depth_; }

private:
    QString name_;
    bool library_;
    QPointF base_;
    std::vector<ObjectPtr> objects_;
    int depth_ = 0;
    mutable QRectF box_;
    mutable int boxFonts_ = -1;
    mutable std::shared_ptr<const Outlines> outlines_;
    mutable int outlineFonts_ = -1;
};

// Blocks may refer to blocks; drawing and hit-testing stop at this depth so a
// reference cycle read from a file cannot recurse without end.
constexpr int MaxBlockNesting = 16;

} // namespace zp::cad
