/*
 * Turns viewport mouse events and explicit calls into drawing operations run as a state machine.
 * Each operation is a State subclass that receives snapped press, move and release points, paints
 * its rubber band through the overlay, and calls back into Interaction to add objects, finish, or
 * hand a selection on to a follow-up state. Zoom-area and real-time pan interrupt the running
 * state, which is pushed on suspended_ and restored by resume. Replaced or ended states go to
 * retired_ instead of being destroyed, so a state can end itself from inside its own handler, and
 * every event entry point empties retired_ first.
 */
#include "platform/cad/interaction.h"

#include "platform/cad/render.h"
#include "platform/cad/viewport.h"

#include <cmath>

namespace zp::cad {

namespace {
// A press and release farther apart than this (pixels) is a drag.
constexpr double DragThreshold_px = 3.0;
} // namespace

// ---------------------------------------------------------------- states

struct Interaction::State {
    // The owning Interaction; states reach its private fields and helpers through it.
    Interaction& in;
    // Interaction reads this to send pixel events to the pan state and to tell interruptions
    // (ZoomArea, RealTimePan) apart from ordinary operations.
    const StateKind kind;

    State(Interaction& i, StateKind k) : in(i), kind(k) {}
    virtual ~State() = default;
    virtual QString description() const = 0;
    virtual void press(QPointF) {}
    virtual void release(QPointF) {}
    virtual void move(QPointF) {}
    virtual void accept() {}
    // By default, cancelling ends the whole operation as stopped, including any suspended states.
    virtual void cancel() { stopped(); }
    virtual void paint(QPainter&, const ViewMapping&) {}

protected:
    // May be null when the viewport has no drawing, so states check it before touching objects.
    Drawing* drawing() const { return in.drawing(); }
    Viewport* view() const { return in.view_; }
    // Records the point used as the anchor of the orthogonal constraint in snapped().
    void click(QPointF p)
    {
        in.lastPoint_ = p;
        in.hasLastPoint_ = true;
    }
    void describe() { in.setDescription(description()); }
    ObjectId add(ObjectPtr o) { return in.addToDrawing(std::move(o)); }
    void done() { in.finish(true); }
    void stopped() { in.finish(false); }
    void next(std::unique_ptr<State> s) { in.replaceState(std::move(s)); }
    void selected(const SelectionEnd& end, const QList<ObjectId>& ids) { in.startSelectionEnd(end, ids); }
    void resumeAfter() { in.resume(); }
    // One-shot: the stored corner pair is returned once and cleared, so it overrides only the next
    // stored shape.
    std::optional<std::pair<QPointF, QPointF>> takeCornerOverride()
    {
        auto c = in.nextCorners_;
        in.nextCorners_.reset();
        return c;
    }
    QList<ObjectId>& selection() { return in.selection_; }
    // Distance in view pixels between two drawing points under the current mapping. It is used for
    // the drag threshold and the control-point aperture.
    double pixels(QPointF a, QPointF b) const
    {
        const ViewMapping& m = view()->mapping();
        const QPointF d = m.toView(a) - m.toView(b);
        return std::hypot(d.x(), d.y());
    }
    // Paints objects in drawing units with the current layer's look (or a colour).
    void paintObjects(QPainter& p, const ViewMapping& m, const std::vector<const Object*>& objs,
                      const QColor& colour = QColor()) const
    {
        // With no drawing, every object is painted on layer 0 with a default Layer look and a
        // black pen.
        Renderer r(p, m);
        const Drawing* d = drawing();
        if (colour.isValid())
            r.setOverrideColor(colour);
        for (const Object* o : objs) {
            const int li = d ? o->layer() : 0;
            const Layer l = d ? d->layer(li) : Layer{};
            r.setStyle(d ? d->penColorOf(li) : QColor(Qt::black), l.penWidth, l.brushColor, l.opaque);
            o->draw(r);
        }
        // Flushes whatever the renderer still holds so the last object reaches the painter.
        r.flush();
    }
};

namespace {

using State = Interaction::State;

// Two clicks give the two control points of a line or box shape. The first click is the
// anchor: the shape spans it and the pointer while the rubber band follows the pointer, in
// whichever direction the pointer goes, and spans it and the second click when stored.
struct DrawSizedState : State {
    // Owned prototype until stored. After add() it is moved out, which is why paint checks it for
    // null.
    ObjectPtr obj;
    bool first = true;
    QPointF anchor; // drawing units
    DrawSizedState(Interaction& i, ObjectPtr o) : State(i, StateKind::DrawSized), obj(std::move(o)) {}
    QString description() const override
    {
        return first ? QStringLiteral("Alegeti primul colt") : QStringLiteral("Alegeti al doilea colt");
    }
    // The shape from `a` to `b`. A box keeps its smallest corner as its first control
    // point, so it is first shrunk onto `a` and then stretched to `b`.
    void span(QPointF a, QPointF b)
    {
        // With anchor (5,5) and pointer (2,8), the reference moves to (5,5), control point 1
        // collapses onto it, and then it is set to (2,8).
        obj->moveReferenceTo(a);
        obj->setControlPoint(1, a);
        obj->setControlPoint(1, b);
    }
    void press(QPointF p) override
    {
        click(p);
        // On the first click the shape takes the current layer and collapses onto the anchor. The
        // preview only starts painting after this.
        if (first) {
            obj->setLayer(drawing() ? drawing()->currentLayer() : 0);
            anchor = p;
            span(anchor, p);
            first = false;
            describe();
            return;
        }
        // A pending corner override replaces both the anchor and the click for this store only.
        if (auto corners = takeCornerOverride())
            span(corners->first, corners->second);
        else
            span(anchor, p);
        // After add() obj is null, and done() ends the operation as completed.
        add(std::move(obj));
        done();
    }
    void move(QPointF p) override
    {
        if (!first)
            span(anchor, p);
    }
    void paint(QPainter& pt, const ViewMapping& m) override
    {
        if (!first && obj)
            paintObjects(pt, m, {obj.get()});
    }
};

// Centre, start point (radius and start angle), end point (end angle).
struct DrawArcState : State {
    // Indexes the three prompts: 0 wants the centre, 1 the start point, 2 the end point.
    int step = 0;
    QPointF centre, start, current;
    explicit DrawArcState(Interaction& i) : State(i, StateKind::DrawArc) {}
    QString description() const override
    {
        static const QString texts[3] = {QStringLiteral("Alegeti centrul arcului"),
                                         QStringLiteral("Alegeti inceputul arcului"),
                                         QStringLiteral("Alegeti sfarsitul arcului")};
        return texts[step];
    }
    void press(QPointF p) override
    {
        click(p);
        if (step == 0) {
            // current is reset to the centre so the radius preview does not start from an old
            // pointer position.
            centre = current = p;
        } else if (step == 1) {
            start = p;
        } else {
            // The third click builds the arc from centre, start and end through Arc::fromPoints.
            auto a = std::make_unique<Arc>(Arc::fromPoints(centre, start, p));
            add(std::move(a));
            done();
            return;
        }
        ++step;
        describe();
    }
    void move(QPointF p) override { current = p; }
    void paint(QPainter& pt, const ViewMapping& m) override
    {
        // Step 1 previews the radius as a line from the centre. Step 2 previews the arc ending at
        // the pointer.
        if (step == 1) {
            Line l(centre, current);
            paintObjects(pt, m, {&l});
        } else if (step == 2) {
            Arc a = Arc::fromPoints(centre, start, current);
            paintObjects(pt, m, {&a});
        }
    }
};

// A point per click until accept.
struct DrawUnsizedState : State {
    std::unique_ptr<PointChain> obj;
    QPointF current;
    DrawUnsizedState(Interaction& i, std::unique_ptr<PointChain> o)
        : State(i, StateKind::DrawUnsized), obj(std::move(o))
    {
        // The prototype's points are cleared so that only clicked points end up in the chain.
        obj->setPoints({});
    }
    QString description() const override
    {
        return QStringLiteral("Alegeti punctele; OK incheie");
    }
    void press(QPointF p) override
    {
        click(p);
        obj->addPoint(p);
        current = p;
    }
    void move(QPointF p) override { current = p; }
    void accept() override
    {
        // A polygon needs three points and any other chain two. For example, one click followed by
        // OK stops the operation and adds nothing.
        const qsizetype need = obj->kind() == Kind::Polygon ? 3 : 2;
        if (obj->points().size() < need) {
            stopped();
            return;
        }
        obj->setLayer(drawing() ? drawing()->currentLayer() : 0);
        add(std::move(obj));
        done();
    }
    void paint(QPainter& pt, const ViewMapping& m) override
    {
        if (!obj || obj->points().isEmpty())
            return;
        // The preview is a clone with the pointer appended as the rubber-band point. The cast
        // assumes a clone of a PointChain is a PointChain.
        std::unique_ptr<Object> preview = obj->clone();
        static_cast<PointChain&>(*preview).addPoint(current);
        preview->setLayer(drawing() ? drawing()->currentLayer() : 0);
        paintObjects(pt, m, {preview.get()});
    }
};

// The object follows the mouse by its reference point; a click places it.
struct PositionState : State {
    ObjectPtr obj;
    // Set by the first move, so the object is not painted at its prototype position before the
    // pointer has been seen.
    bool seen = false;
    PositionState(Interaction& i, ObjectPtr o) : State(i, StateKind::PositionObject), obj(std::move(o))
    {
        obj->setLayer(drawing() ? drawing()->currentLayer() : 0);
    }
    QString description() const override { return QStringLiteral("Asezati obiectul"); }
    void move(QPointF p) override
    {
        obj->moveReferenceTo(p);
        seen = true;
    }
    void press(QPointF p) override
    {
        click(p);
        obj->moveReferenceTo(p);
        add(std::move(obj));
        done();
    }
    void paint(QPainter& pt, const ViewMapping& m) override
    {
        if (seen && obj)
            paintObjects(pt, m, {obj.get()});
    }
};

struct SelectOneState : State {
    SelectionEnd end;
    int aperture;
    SelectOneState(Interaction& i, SelectionEnd e, int ap)
        : State(i, StateKind::SelectOne), end(std::move(e)), aperture(ap) {}
    QString description() const override { return QStringLiteral("Alegeti un obiect"); }
    void press(QPointF p) override
    {
        // A miss leaves the state waiting for another click.
        const ObjectId id = view()->pickObject(p, aperture);
        if (id != NoObject)
            selected(end, {id});
    }
};

// Objects picked one by one, each highlighted at once; accept ends.
struct SelectSeveralState : State {
    SelectionEnd end;
    int aperture;
    SelectSeveralState(Interaction& i, SelectionEnd e, int ap)
        : State(i, StateKind::SelectSeveral), end(std::move(e)), aperture(ap) {}
    QString description() const override { return QStringLiteral("Alegeti obiectele; OK incheie"); }
    void press(QPointF p) override
    {
        const ObjectId id = view()->pickObject(p, aperture);
        if (id == NoObject)
            return;
        // Clicking an already chosen object removes it, so each click toggles membership.
        if (selection().contains(id))
            selection().removeAll(id);
        else
            selection().append(id);
        view()->setHighlighted(selection());
    }
    void accept() override
    {
        // Accepting with nothing chosen stops the operation instead of passing an empty selection
        // on.
        if (selection().isEmpty())
            stopped();
        else
            selected(end, selection());
    }
};

// A rectangle dragged, or given by two clicks.
struct AreaState : State {
    bool hasFirst = false;
    // True from the first press until its release, so release can tell a drag from a click.
    bool pressed = false;
    QPointF a, b;
    AreaState(Interaction& i, StateKind k) : State(i, k) {}
    virtual void areaDone(const QRectF& r) = 0;
    // The first press fixes corner a. A later press completes the area in two-click mode.
    void press(QPointF p) override
    {
        if (!hasFirst) {
            click(p);
            a = b = p;
            hasFirst = true;
            pressed = true;
            describe();
            return;
        }
        b = p;
        areaDone(QRectF(a, b).normalized());
    }
    void move(QPointF p) override
    {
        if (hasFirst)
            b = p;
    }
    void release(QPointF p) override
    {
        // A release more than three pixels from a completes the area as a drag. A shorter one,
        // such as 2 px, waits for a second click.
        if (hasFirst && pressed) {
            pressed = false;
            if (pixels(a, p) > DragThreshold_px) {
                b = p;
                areaDone(QRectF(a, b).normalized());
            }
        }
    }
    void paint(QPainter& pt, const ViewMapping& m) override
    {
        if (!hasFirst)
            return;
        // The band is drawn in view coordinates as a dashed, unfilled rectangle.
        pt.setPen(QPen(view()->cursorColor(), 0, Qt::DashLine));
        pt.setBrush(Qt::NoBrush);
        pt.drawRect(QRectF(m.toView(a), m.toView(b)).normalized());
    }
};

struct SelectAreaState : AreaState {
    SelectionEnd end;
    SelectAreaState(Interaction& i, SelectionEnd e) : AreaState(i, StateKind::SelectArea), end(std::move(e)) {}
    QString description() const override
    {
        return hasFirst ? QStringLiteral("Alegeti al doilea colt al ariei")
                        : QStringLiteral("Alegeti primul colt al ariei");
    }
    void areaDone(const QRectF& r) override
    {
        // Objects entirely or partly inside are decided by Drawing::objectsInside. An empty result
        // stops the operation.
        const QList<ObjectId> ids = drawing() ? drawing()->objectsInside(r) : QList<ObjectId>{};
        if (ids.isEmpty())
            stopped();
        else
            selected(end, ids);
    }
};

struct ZoomAreaState : AreaState {
    explicit ZoomAreaState(Interaction& i) : AreaState(i, StateKind::ZoomArea) {}
    QString description() const override { return QStringLiteral("Alegeti aria de zoom"); }
    void areaDone(const QRectF& r) override
    {
        // A degenerate rectangle, such as two clicks on the same point, zooms nothing but still
        // returns to the suspended state.
        if (r.width() > 0 && r.height() > 0)
            view()->zoomArea(r);
        resumeAfter();
    }
    // Accepting or cancelling a zoom only ends the interruption and resumes the suspended
    // operation, which is left untouched.
    void accept() override { resumeAfter(); }
    void cancel() override { resumeAfter(); }
};

struct PanState : State {
    bool dragging = false;
    QPoint startPixel;
    explicit PanState(Interaction& i) : State(i, StateKind::RealTimePan) {}
    QString description() const override { return QStringLiteral("Trageti desenul cu mouse-ul"); }
    // Pan works on raw pixels rather than world points. Interaction routes pixel events here by
    // checking the state's kind.
    void pressPixel(QPoint px)
    {
        dragging = true;
        startPixel = px;
    }
    void movePixel(QPoint px)
    {
        if (dragging)
            view()->setPanPreview(QPointF(px - startPixel));
    }
    void releasePixel(QPoint px)
    {
        if (!dragging)
            return;
        dragging = false;
        view()->setPanPreview(QPointF());
        // The whole press-to-release pixel offset is applied once, and then the suspended
        // operation resumes.
        view()->panByPixels(QPointF(px - startPixel));
        resumeAfter();
    }
    void accept() override
    {
        // Ending the pan early clears the preview, so a drag in progress is dropped without
        // panning.
        view()->setPanPreview(QPointF());
        resumeAfter();
    }
    void cancel() override { accept(); }
};

struct MoveState : State {
    QList<ObjectId> ids;
    bool hasBase = false;
    QPointF base, current;
    MoveState(Interaction& i, QList<ObjectId> s) : State(i, StateKind::MoveSelected), ids(std::move(s)) {}
    QString description() const override
    {
        return hasBase ? QStringLiteral("Alegeti punctul de destinatie") : QStringLiteral("Alegeti punctul de baza");
    }
    void press(QPointF p) override
    {
        click(p);
        if (!hasBase) {
            base = current = p;
            hasBase = true;
            describe();
            return;
        }
        if (drawing())
            drawing()->transformObjects(ids, QTransform::fromTranslate(p.x() - base.x(), p.y() - base.y()));
        done();
    }
    void move(QPointF p) override { current = p; }
    void paint(QPainter& pt, const ViewMapping& m) override
    {
        if (!hasBase || !drawing())
            return;
        // The preview moves clones by the current offset and paints them in the cursor colour. The
        // drawing itself changes only on the second click.
        std::vector<ObjectPtr> copies;
        std::vector<const Object*> ptrs;
        for (ObjectId id : ids)
            if (const Object* o = drawing()->object(id)) {
                copies.push_back(o->clone());
                copies.back()->move(current.x() - base.x(), current.y() - base.y());
                ptrs.push_back(copies.back().get());
            }
        paintObjects(pt, m, ptrs, view()->cursorColor());
    }
};

struct RotateState : State {
    QList<ObjectId> ids;
    bool hasCentre = false;
    QPointF centre, current;
    RotateState(Interaction& i, QList<ObjectId> s) : State(i, StateKind::RotateSelected), ids(std::move(s)) {}
    QString description() const override
    {
        return hasCentre ? QStringLiteral("Alegeti unghiul de rotatie") : QStringLiteral("Alegeti centrul de rotatie");
    }
    // This is the absolute direction of p from the centre, measured from the +x axis in radians,
    // not relative to a starting direction. For example, centre (0,0) and click (0,1) give pi/2.
    double angle(QPointF p) const { return std::atan2(p.y() - centre.y(), p.x() - centre.x()); }
    QTransform rotation(QPointF p) const
    {
        // Translating to the centre, rotating and translating back keeps the centre fixed.
        QTransform t;
        t.translate(centre.x(), centre.y());
        t.rotateRadians(angle(p));
        t.translate(-centre.x(), -centre.y());
        return t;
    }
    void press(QPointF p) override
    {
        click(p);
        if (!hasCentre) {
            centre = current = p;
            hasCentre = true;
            describe();
            return;
        }
        // A second click on the centre itself rotates nothing but still completes the operation.
        if (drawing() && p != centre)
            drawing()->transformObjects(ids, rotation(p));
        done();
    }
    void move(QPointF p) override { current = p; }
    void paint(QPainter& pt, const ViewMapping& m) override
    {
        // No preview is drawn while the pointer sits on the centre.
        if (!hasCentre || !drawing() || current == centre)
            return;
        std::vector<ObjectPtr> copies;
        std::vector<const Object*> ptrs;
        const QTransform t = rotation(current);
        for (ObjectId id : ids)
            if (const Object* o = drawing()->object(id)) {
                copies.push_back(o->clone());
                copies.back()->transform(t);
                ptrs.push_back(copies.back().get());
            }
        paintObjects(pt, m, ptrs, view()->cursorColor());
        pt.setPen(QPen(view()->cursorColor(), 0, Qt::DashLine));
        pt.drawLine(m.toView(centre), m.toView(current));
    }
};

// Press on a control point, drag (or move) and release (or click) to drop it.
struct EditState : State {
    ObjectId id;
    // Index of the held control point, or -1 when none is held.
    int grabbed = -1;
    QPointF grabAt, current;
    EditState(Interaction& i, ObjectId o) : State(i, StateKind::EditPoints), id(o) {}
    QString description() const override
    {
        return grabbed < 0 ? QStringLiteral("Alegeti un punct de control; OK incheie")
                           : QStringLiteral("Mutati punctul de control");
    }
    // The object is looked up each time because it may have been removed. A press on a missing
    // object stops the operation.
    Object* object() const { return drawing() ? drawing()->object(id) : nullptr; }
    void drop(QPointF p)
    {
        // After changing the point, the drawing is notified of the change.
        if (Object* o = object()) {
            o->setControlPoint(grabbed, p);
            drawing()->notifyChanged();
        }
        grabbed = -1;
        describe();
    }
    void press(QPointF p) override
    {
        Object* o = object();
        if (!o) {
            stopped();
            return;
        }
        // In click mode, the press after the grab drops the point there.
        if (grabbed >= 0) {
            drop(p);
            return;
        }
        const QList<QPointF> cps = o->controlPoints();
        // The aperture is the default or half the handle width plus one, whichever is larger. For
        // example, a width of 10 gives 6 px when the default is smaller.
        const double aperture_px = std::max(Interaction::DefaultAperture, view()->controlPointsWidth() / 2 + 1);
        // The first control point within the aperture wins when several are close together.
        for (qsizetype i = 0; i < cps.size(); ++i) {
            if (pixels(cps[i], p) <= aperture_px) {
                // The grabbed control point, not the pointer, becomes the orthogonal anchor, so
                // the dragged point can stay aligned with where it started.
                click(cps[i]);
                grabbed = int(i);
                grabAt = current = p;
                describe();
                return;
            }
        }
    }
    void move(QPointF p) override { current = p; }
    void release(QPointF p) override
    {
        // The drop happens only if the release is farther than the drag threshold from where the
        // point was grabbed. Otherwise the point stays held for a second click.
        if (grabbed >= 0 && pixels(grabAt, p) > DragThreshold_px)
            drop(p);
    }
    // OK is the only way to complete editing; each drop only returns to choosing a point.
    void accept() override { done(); }
    void paint(QPainter& pt, const ViewMapping& m) override
    {
        const Object* o = object();
        if (!o)
            return;
        // The handles are drawn from a clone, so the held point's handle follows the pointer.
        ObjectPtr preview = o->clone();
        if (grabbed >= 0) {
            preview->setControlPoint(grabbed, current);
            paintObjects(pt, m, {preview.get()}, view()->cursorColor());
        }
        pt.setPen(QPen(view()->controlPointsColor(), 0));
        pt.setBrush(Qt::NoBrush);
        const double h = view()->controlPointsWidth() / 2.0;
        for (const QPointF& cp : preview->controlPoints()) {
            const QPointF v = m.toView(cp);
            pt.drawRect(QRectF(v.x() - h, v.y() - h, 2 * h, 2 * h));
        }
    }
};

} // namespace

// ---------------------------------------------------------------- program

Interaction::Interaction(Viewport* v, QObject* parent) : QObject(parent), view_(v)
{
    // Viewport mouse signals feed the event handlers below. Modifiers are ignored.
    connect(v, &Viewport::mouseMove2D, this,
            [this](QPointF w, QPoint px, Qt::MouseButtons b, Qt::KeyboardModifiers) { onMove(w, px, b); });
    connect(v, &Viewport::mouseDown2D, this,
            [this](QPointF w, QPoint px, Qt::MouseButton b, Qt::KeyboardModifiers) { onDown(w, px, b); });
    connect(v, &Viewport::mouseUp2D, this,
            [this](QPointF w, QPoint px, Qt::MouseButton b, Qt::KeyboardModifiers) { onUp(w, px, b); });
    v->setOverlay([this](QPainter& p, const ViewMapping& m) { paintOverlay(p, m); });
}

// The overlay is detached so the viewport no longer calls paintOverlay on a destroyed object.
Interaction::~Interaction()
{
    if (view_)
        view_->setOverlay({});
}

Drawing* Interaction::drawing() const { return view_ ? view_->drawing() : nullptr; }

// Null states are not kept, so retired_ holds only real states until the next event clears it.
void Interaction::retire(std::unique_ptr<State> s)
{
    if (s)
        retired_.push_back(std::move(s));
}

// descriptionChanged is emitted only when the text actually changes.
void Interaction::setDescription(const QString& d)
{
    if (d == description_)
        return;
    description_ = d;
    emit descriptionChanged(d);
}

// A running operation is stopped first, with operationStopped if it counted as one. The selection
// and orthogonal anchor are then reset, which is why callers set selection_ after begin.
void Interaction::begin(std::unique_ptr<State> s)
{
    stop();
    selection_.clear();
    hasLastPoint_ = false;
    state_ = std::move(s);
    emit operationStarted();
    setDescription(state_->description());
    if (view_)
        view_->updateOverlay();
}

// Swaps states within the same operation. It emits no operationStarted and keeps selection_.
void Interaction::replaceState(std::unique_ptr<State> s)
{
    retire(std::move(state_));
    state_ = std::move(s);
    setDescription(state_->description());
    if (view_)
        view_->updateOverlay();
}

// Reports whether a real operation was running. For example, a lone pan with nothing suspended
// returns false, so stop() emits nothing. Null entries in suspended_ do not count.
bool Interaction::endAll()
{
    const bool wasOperation = (state_ && state_->kind != StateKind::ZoomArea && state_->kind != StateKind::RealTimePan)
        || std::any_of(suspended_.begin(), suspended_.end(), [](const auto& s) { return s != nullptr; });
    retire(std::move(state_));
    for (auto& s : suspended_)
        retire(std::move(s));
    suspended_.clear();
    hasLastPoint_ = false;
    if (view_) {
        view_->setHighlighted({});
        view_->setPanPreview(QPointF());
        view_->updateOverlay();
    }
    setDescription(QString());
    return wasOperation;
}

// The isRunning guard makes a second finish within the same event a no-op. Finishing also ends any
// interruption and the suspended stack.
void Interaction::finish(bool completed)
{
    if (!isRunning())
        return;
    endAll();
    if (completed)
        emit operationEnded();
    else
        emit operationStopped();
}

// An interruption started while idle pushes a null entry, and resuming it returns to idle.
void Interaction::interrupt(std::unique_ptr<State> s)
{
    // An interruption started during another one replaces it.
    if (state_ && (state_->kind == StateKind::ZoomArea || state_->kind == StateKind::RealTimePan))
        retire(std::move(state_));
    else
        suspended_.push_back(std::move(state_)); // may be null: nothing to resume
    state_ = std::move(s);
    setDescription(state_->description());
    if (view_)
        view_->updateOverlay();
}

// With an empty stack, state_ stays null and the description is cleared.
void Interaction::resume()
{
    retire(std::move(state_));
    if (!suspended_.empty()) {
        state_ = std::move(suspended_.back());
        suspended_.pop_back();
    }
    setDescription(state_ ? state_->description() : QString());
    if (view_)
        view_->updateOverlay();
}

// Callers pass a non-empty list: one pick, a non-empty multiple selection or a non-empty area.
// Edit uses only its first id.
void Interaction::startSelectionEnd(const SelectionEnd& end, const QList<ObjectId>& ids)
{
    selection_ = ids;
    if (view_)
        view_->setHighlighted({});
    switch (end.action) {
    case SelectionEnd::Move:
        replaceState(std::make_unique<MoveState>(*this, ids));
        break;
    case SelectionEnd::Rotate:
        replaceState(std::make_unique<RotateState>(*this, ids));
        break;
    case SelectionEnd::Edit:
        replaceState(std::make_unique<EditState>(*this, ids.front()));
        break;
    case SelectionEnd::Custom: {
        // The custom end runs after the operation ended, so it may ask the
        // designer, change the drawing or start another operation.
        auto f = end.custom;
        // The callback is copied before finish because end belongs to the state that finish
        // retires.
        finish(true);
        if (f)
            f(ids);
        break;
    }
    case SelectionEnd::None:
        finish(true);
        break;
    }
}

// With no drawing, the object is discarded and NoObject is returned.
ObjectId Interaction::addToDrawing(ObjectPtr o)
{
    Drawing* d = drawing();
    if (!d)
        return NoObject;
    lastAdded_ = d->addObject(std::move(o), true);
    emit objectAdded(lastAdded_);
    return lastAdded_;
}

// ---------------------------------------------------------------- operations

void Interaction::drawSized(ObjectPtr prototype) { begin(std::make_unique<DrawSizedState>(*this, std::move(prototype))); }
void Interaction::drawArc() { begin(std::make_unique<DrawArcState>(*this)); }
void Interaction::drawUnsized(std::unique_ptr<PointChain> prototype)
{
    begin(std::make_unique<DrawUnsizedState>(*this, std::move(prototype)));
}
void Interaction::positionObject(ObjectPtr object) { begin(std::make_unique<PositionState>(*this, std::move(object))); }
void Interaction::selectOne(SelectionEnd end, int ap) { begin(std::make_unique<SelectOneState>(*this, std::move(end), ap)); }
void Interaction::selectSeveral(SelectionEnd end, int ap)
{
    begin(std::make_unique<SelectSeveralState>(*this, std::move(end), ap));
}
void Interaction::selectArea(SelectionEnd end) { begin(std::make_unique<SelectAreaState>(*this, std::move(end))); }
// selection_ is assigned after begin, which clears it.
void Interaction::moveObjects(const QList<ObjectId>& ids)
{
    begin(std::make_unique<MoveState>(*this, ids));
    selection_ = ids;
}
void Interaction::rotateObjects(const QList<ObjectId>& ids)
{
    begin(std::make_unique<RotateState>(*this, ids));
    selection_ = ids;
}
void Interaction::editPoints(ObjectId id)
{
    begin(std::make_unique<EditState>(*this, id));
    selection_ = {id};
}
// Zoom and pan interrupt rather than begin, so the running operation survives them.
void Interaction::zoomArea() { interrupt(std::make_unique<ZoomAreaState>(*this)); }
void Interaction::realTimePan() { interrupt(std::make_unique<PanState>(*this)); }

// ---------------------------------------------------------------- events

void Interaction::accept()
{
    // Retired states are released here, at the start of an event, when no handler of theirs can
    // still be running.
    retired_.clear();
    if (state_)
        state_->accept();
    if (view_)
        view_->updateOverlay();
}

// With only suspended states, cancel resumes the top one instead of stopping everything.
void Interaction::cancel()
{
    retired_.clear();
    if (state_)
        state_->cancel();
    else if (!suspended_.empty())
        resume();
}

// Emits operationStopped only when endAll reports that a real operation, not a bare interruption,
// was running.
void Interaction::stop()
{
    if (isRunning() && endAll())
        emit operationStopped();
}

// Simulates a click at an exact point, with no snapping. Release goes only to the state that got
// the press; release at the same point never counts as a drag.
void Interaction::sendPoint(QPointF world)
{
    retired_.clear();
    current_ = world;
    if (view_)
        view_->setCursorPoint(world);
    if (!state_)
        return;
    // Pan needs pixels, so typed points are ignored while panning.
    if (state_->kind == StateKind::RealTimePan)
        return;
    State* s = state_.get();
    s->press(world);
    if (state_.get() == s)
        s->release(world);
    if (view_)
        view_->updateOverlay();
}

// Replays the last current point as a move, for example after current_ was set directly.
void Interaction::sendMouseMove()
{
    retired_.clear();
    if (state_)
        state_->move(current_);
    if (view_)
        view_->updateOverlay();
}

// A null current state with suspended entries still counts as running.
bool Interaction::isRunning() const { return state_ != nullptr || !suspended_.empty(); }

StateKind Interaction::state() const { return state_ ? state_->kind : StateKind::Idle; }

void Interaction::setCurrentPoint(QPointF p)
{
    current_ = p;
    if (view_)
        view_->setCursorPoint(p);
}

void Interaction::setSnap(double dx, double dy)
{
    xSnap_ = dx;
    ySnap_ = dy;
}

// Grid snapping runs first, then the orthogonal lock. With a snap of 10, (23,-7) becomes (20,-10).
// With the last point (0,0), |20| >= |-10| keeps x and sets y to 0, giving (20,0).
QPointF Interaction::snapped(QPointF p) const
{
    if (useSnap_) {
        if (xSnap_ > 0)
            p.setX(std::round(p.x() / xSnap_) * xSnap_);
        if (ySnap_ > 0)
            p.setY(std::round(p.y() / ySnap_) * ySnap_);
    }
    if (useOrto_ && hasLastPoint_) {
        if (std::abs(p.x() - lastPoint_.x()) >= std::abs(p.y() - lastPoint_.y()))
            p.setY(lastPoint_.y());
        else
            p.setX(lastPoint_.x());
    }
    return p;
}

// Even while idle the cursor point is updated. Pan receives the raw pixel instead of the world
// point.
void Interaction::onMove(QPointF world, QPoint pixel, Qt::MouseButtons)
{
    retired_.clear();
    setCurrentPoint(snapped(world));
    if (!state_)
        return;
    if (state_->kind == StateKind::RealTimePan)
        static_cast<PanState&>(*state_).movePixel(pixel);
    else
        state_->move(current_);
    if (view_)
        view_->updateOverlay();
}

// Only the left button acts, though retired states are released for any button.
void Interaction::onDown(QPointF world, QPoint pixel, Qt::MouseButton button)
{
    retired_.clear();
    if (button != Qt::LeftButton)
        return;
    setCurrentPoint(snapped(world));
    if (!state_)
        return;
    if (state_->kind == StateKind::RealTimePan)
        static_cast<PanState&>(*state_).pressPixel(pixel);
    else
        state_->press(current_);
    if (view_)
        view_->updateOverlay();
}

// The release point is snapped but does not update current_.
void Interaction::onUp(QPointF world, QPoint pixel, Qt::MouseButton button)
{
    retired_.clear();
    if (button != Qt::LeftButton || !state_)
        return;
    if (state_->kind == StateKind::RealTimePan)
        static_cast<PanState&>(*state_).releasePixel(pixel);
    else
        state_->release(snapped(world));
    if (view_)
        view_->updateOverlay();
}

// Called by the viewport's overlay; only the active state paints, not suspended ones.
void Interaction::paintOverlay(QPainter& p, const ViewMapping& m)
{
    if (state_)
        state_->paint(p, m);
}

} // namespace zp::cad
