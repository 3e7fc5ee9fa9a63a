#include "platform/cad/interaction.h"

#include "platform/cad/viewport.h"

namespace zp::cad {

struct Interaction::State {
    virtual ~State() = default;
};

Interaction::Interaction(Viewport* v, QObject* parent) : QObject(parent), view_(v) {}
Interaction::~Interaction() = default;
Drawing* Interaction::drawing() const { return view_ ? view_->drawing() : nullptr; }
void Interaction::drawSized(ObjectPtr) {}
void Interaction::drawArc() {}
void Interaction::drawUnsized(std::unique_ptr<PointChain>) {}
void Interaction::positionObject(ObjectPtr) {}
void Interaction::selectOne(SelectionEnd, int) {}
void Interaction::selectSeveral(SelectionEnd, int) {}
void Interaction::selectArea(SelectionEnd) {}
void Interaction::moveObjects(const QList<ObjectId>&) {}
void Interaction::rotateObjects(const QList<ObjectId>&) {}
void Interaction::editPoints(ObjectId) {}
void Interaction::zoomArea() {}
void Interaction::realTimePan() {}
void Interaction::accept() {}
void Interaction::cancel() {}
void Interaction::stop() {}
void Interaction::sendPoint(QPointF) {}
void Interaction::sendMouseMove() {}
bool Interaction::isRunning() const { return false; }
StateKind Interaction::state() const { return StateKind::Idle; }
void Interaction::setCurrentPoint(QPointF p) { current_ = p; }
void Interaction::setSnap(double dx, double dy) { xSnap_ = dx; ySnap_ = dy; }
QPointF Interaction::snapped(QPointF p) const { return p; }

} // namespace zp::cad
