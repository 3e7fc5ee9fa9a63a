#pragma once
// The interaction program of a viewport: one operation at a time, run as a
// chain of states driven by the viewport's mouse events (left button = click)
// and by accept / cancel events. Zoom area and real-time pan interrupt the
// running operation, which resumes after them.
//
//   drawSized      two clicks give the two defining points (line, frame, …)
//   drawArc        centre, start point (radius), end point (direction)
//   drawUnsized    a point per click until accept (polyline, polygon, spline)
//   positionObject the object follows the mouse; a click places it
//   select…        one object, several (one by one, highlighted, ended with
//                  accept) or an area dragged or clicked corner to corner;
//                  then the end: move, rotate, edit points or a custom end
//   move           base point, then destination
//   rotate         centre, then a point giving the angle from the x axis
//   edit points    press on a control point, drag, release; accept ends
//
// Signals: operationStarted when an operation begins, operationEnded when it
// completes, operationStopped when it is cancelled or stopped.

#include "platform/cad/drawing.h"

#include <QObject>
#include <QPainter>
#include <QPointer>
#include <functional>
#include <optional>

namespace zp::cad {

class Viewport;
class ViewMapping;


enum class StateKind {
    Idle,
    DrawSized,
    DrawArc,
    DrawUnsized,
    PositionObject,
    SelectOne,
    SelectSeveral,
    SelectArea,
    MoveSelected,
    RotateSelected,
    EditPoints,
    ZoomArea,
    RealTimePan,
};

enum class SelectionMode { OneByOne, Area };

// What follows a selection.
struct SelectionEnd {
    enum Action { None, Move, Rotate, Edit, Custom };
    Action action = None;
    // For Custom: runs with the selected ids; the operation then ends unless
    // the callback starts another one.
    std::function<void(const QList<ObjectId>&)> custom;

    static SelectionEnd move() { return {Move, {}}; }
    static SelectionEnd rotate() { return {Rotate, {}}; }
    static SelectionEnd edit() { return {Edit, {}}; }
    static SelectionEnd customEnd(std::function<void(const QList<ObjectId>&)> f) { return {Custom, std::move(f)}; }
};

class Interaction : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultAperture = 5; // pixels

    explicit Interaction(Viewport* viewport, QObject* parent = nullptr);
    ~Interaction() override;

    Viewport* viewport() const { return view_; }
    Drawing* drawing() const;

    // --- operations (each stops a running one first)
    // Line or box shape; the two clicks set its two control points.
    void drawSized(ObjectPtr prototype);
    void drawArc();
    // Polyline, polygon or B-spline; points are appended until accept.
    void drawUnsized(std::unique_ptr<PointChain> prototype);
    void positionObject(ObjectPtr object);
    void selectOne(SelectionEnd end, int aperture_px = DefaultAperture);
    void selectSeveral(SelectionEnd end, int aperture_px = DefaultAperture);
    void selectArea(SelectionEnd end);
    void select(SelectionMode mode, SelectionEnd end) {
        mode == SelectionMode::Area ? selectArea(std::move(end)) : selectSeveral(std::move(end));
    }
    void moveObjects(const QList<ObjectId>& ids);
    void rotateObjects(const QList<ObjectId>& ids);
    void editPoints(ObjectId id);
    // Interruptions: the running operation resumes when they end.
    void zoomArea();
    void realTimePan();

    // The next sized primitive built takes these two points instead of the
    // clicked ones (once); the plan editor uses it to frame its background picture.
    void overrideNextCorners(QPointF a, QPointF b) { nextCorners_ = {a, b}; }
    bool hasCornerOverride() const { return nextCorners_.has_value(); }
    void clearCornerOverride() { nextCorners_.reset(); }

    // --- events
    void accept();  // user event 1
    void cancel();  // user event 2: ends the operation without its effect
    void stop();    // ends the running operation (and an interruption) at once
    // A left click at a point in drawing units, as if the user had clicked there.
    void sendPoint(QPointF world);
    // A mouse move at the current point (redraws the rubber band).
    void sendMouseMove();

    // --- state
    bool isRunning() const;
    bool isInterrupted() const { return !suspended_.empty(); }
    StateKind state() const;
    QString description() const { return description_; }
    QList<ObjectId> selection() const { return selection_; }
    ObjectId lastAddedObject() const { return lastAdded_; }

    // --- snapping: the current point is the mouse point rounded to the snap
    // steps (when on) and, with right angles on, kept horizontal or vertical
    // from the last point clicked in the operation.
    QPointF currentPoint() const { return current_; }
    void setCurrentPoint(QPointF world);
    double xSnap() const { return xSnap_; }
    double ySnap() const { return ySnap_; }
    void setSnap(double dx, double dy);
    bool useSnap() const { return useSnap_; }
    void setUseSnap(bool on) { useSnap_ = on; }
    bool useOrto() const { return useOrto_; }
    void setUseOrto(bool on) { useOrto_ = on; }
    QPointF snapped(QPointF world) const;

signals:
    void operationStarted();
    void operationEnded();
    void operationStopped();
    void descriptionChanged(const QString& description);
    void objectAdded(ObjectId id);

public:
    struct State; // the states, defined in the implementation

private:
    QPointer<Viewport> view_;
    std::unique_ptr<State> state_;
    std::vector<std::unique_ptr<State>> suspended_;
    std::vector<std::unique_ptr<State>> retired_; // freed after the event that ended them
    std::optional<std::pair<QPointF, QPointF>> nextCorners_;
    QPointF lastPoint_;                             // last point clicked in the operation
    bool hasLastPoint_ = false;
    QString description_;
    QList<ObjectId> selection_;
    ObjectId lastAdded_ = NoObject;
    QPointF current_;
    double xSnap_ = 1, ySnap_ = 1;
    bool useSnap_ = false, useOrto_ = false;

    friend struct State;
    void begin(std::unique_ptr<State> s);
    void replaceState(std::unique_ptr<State> s); // next state of the same operation
    void finish(bool completed);                 // ends the operation
    bool endAll(); // ends what runs; true when it held an operation, not only an interruption
    void interrupt(std::unique_ptr<State> s);
    void resume();
    void retire(std::unique_ptr<State> s);
    void setDescription(const QString& d);
    void onMove(QPointF world, QPoint pixel, Qt::MouseButtons buttons);
    void onDown(QPointF world, QPoint pixel, Qt::MouseButton button);
    void onUp(QPointF world, QPoint pixel, Qt::MouseButton button);
    void paintOverlay(QPainter& p, const ViewMapping& m);
    void startSelectionEnd(const SelectionEnd& end, const QList<ObjectId>& ids);
    ObjectId addToDrawing(ObjectPtr o);
};

} // namespace zp::cad
