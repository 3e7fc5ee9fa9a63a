#include "platform/cad/drawing.h"

#include <QSet>
#include <algorithm>

namespace zp::cad {

Drawing::Drawing(QObject* parent) : QObject(parent) { resetLayers(); }
Drawing::~Drawing() = default;

// ---------------------------------------------------------------- layers

namespace {
void checkLayerIndex(int index)
{
    if (index < 0 || index >= Drawing::LayerCount)
        throw CadError(QStringLiteral("Stratul %1 nu exista (0-255)").arg(index));
}
} // namespace

const Layer& Drawing::layer(int index) const
{
    checkLayerIndex(index);
    return layers_[size_t(index)];
}

void Drawing::setLayer(int index, const Layer& l)
{
    checkLayerIndex(index);
    Layer copy = l;
    copy.name.truncate(MaxLayerNameLength);
    copy.penWidth = std::clamp(copy.penWidth, 1, 10);
    layers_[size_t(index)] = copy;
    emit changed();
}

void Drawing::setCurrentLayer(int index)
{
    checkLayerIndex(index);
    currentLayer_ = index;
}

void Drawing::setDefaultLayerColor(const QColor& c)
{
    defaultColor_ = c;
    emit changed();
}

QColor Drawing::penColorOf(int index) const
{
    const QColor& c = layers_[size_t(index & 0xFF)].penColor;
    return c.isValid() ? c : defaultColor_;
}

void Drawing::resetLayers()
{
    for (int i = 0; i < LayerCount; ++i) {
        layers_[size_t(i)] = Layer{};
        layers_[size_t(i)].name = QStringLiteral("Layer %1").arg(i);
    }
    currentLayer_ = 0;
}

// ---------------------------------------------------------------- objects

std::vector<ObjectPtr>::iterator Drawing::findIt(ObjectId id)
{
    auto it = std::lower_bound(objects_.begin(), objects_.end(), id,
                               [](const ObjectPtr& o, ObjectId v) { return o->id() < v; });
    return (it != objects_.end() && (*it)->id() == id) ? it : objects_.end();
}

std::vector<ObjectPtr>::const_iterator Drawing::findIt(ObjectId id) const
{
    return const_cast<Drawing*>(this)->findIt(id);
}

ObjectId Drawing::addObject(ObjectPtr o, bool keepLayer)
{
    if (!o)
        throw CadError(QStringLiteral("Obiect nul"));
    if (!keepLayer)
        o->setLayer(currentLayer_);
    o->id_ = nextId_++;
    o->deleted_ = false;
    const ObjectId id = o->id_;
    objects_.push_back(std::move(o));
    emit changed();
    return id;
}

Object* Drawing::object(ObjectId id)
{
    auto it = findIt(id);
    return it == objects_.end() || (*it)->deleted_ ? nullptr : it->get();
}

const Object* Drawing::object(ObjectId id) const { return const_cast<Drawing*>(this)->object(id); }

void Drawing::deleteObject(ObjectId id)
{
    Object* o = object(id);
    if (!o)
        throw CadError(QStringLiteral("Obiectul cu numarul %1 nu exista in desen").arg(id));
    o->deleted_ = true;
    ++deletedCount_;
    emit changed();
}

void Drawing::pack()
{
    if (deletedCount_ == 0)
        return;
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const ObjectPtr& o) { return o->deleted_; }),
                   objects_.end());
    deletedCount_ = 0;
}

ObjectPtr Drawing::takeObject(ObjectId id)
{
    auto it = findIt(id);
    if (it == objects_.end() || (*it)->deleted_)
        throw CadError(QStringLiteral("Obiectul cu numarul %1 nu exista in desen").arg(id));
    ObjectPtr o = std::move(*it);
    objects_.erase(it);
    emit changed();
    return o;
}

void Drawing::appendObjects(std::vector<ObjectPtr> objs)
{
    objects_.reserve(objects_.size() + objs.size());
    for (ObjectPtr& o : objs) {
        o->id_ = nextId_++;
        o->deleted_ = false;
        objects_.push_back(std::move(o));
    }
    emit changed();
}

int Drawing::objectCount() const { return int(objects_.size()) - deletedCount_; }

void Drawing::clearObjects()
{
    objects_.clear();
    nextId_ = 0;
    deletedCount_ = 0;
    emit changed();
}

// ---------------------------------------------------------------- blocks

std::shared_ptr<SourceBlock> Drawing::findBlock(const QString& name) const
{
    const QString key = SourceBlock::key(name);
    for (const auto& b : blocks_)
        if (b->name() == key)
            return b;
    return nullptr;
}

void Drawing::addBlock(std::shared_ptr<SourceBlock> block)
{
    for (auto& b : blocks_) {
        if (b->name() == block->name()) {
            b = std::move(block);
            emit changed();
            return;
        }
    }
    blocks_.push_back(std::move(block));
}

void Drawing::removeBlocksWithoutLibraryMark()
{
    blocks_.erase(std::remove_if(blocks_.begin(), blocks_.end(), [](const auto& b) { return !b->isLibrary(); }),
                  blocks_.end());
}

int Drawing::libraryBlockCount() const
{
    return int(std::count_if(blocks_.begin(), blocks_.end(), [](const auto& b) { return b->isLibrary(); }));
}

std::shared_ptr<SourceBlock> Drawing::createSourceBlock(const QString& name, const QList<ObjectId>& ids,
                                                        bool libraryMark)
{
    if (name.trimmed().isEmpty())
        throw CadError(QStringLiteral("Blocul trebuie sa aiba un nume"));
    int depth = 0;
    for (ObjectId id : ids)
        if (const Object* o = object(id); o && o->kind() == Kind::BlockRef)
            if (const auto& b = static_cast<const BlockRef*>(o)->block())
                depth = std::max(depth, 1 + b->nestingDepth());
    if (depth >= MaxBlockNesting)
        throw CadError(QStringLiteral("Blocul \"%1\" ar cuprinde blocuri incluse unul in altul prea adanc").arg(name));
    QSet<ObjectId> wanted;
    for (ObjectId id : ids)
        if (object(id))
            wanted.insert(id);
    if (wanted.isEmpty())
        throw CadError(QStringLiteral("Nu a fost selectat niciun obiect pentru bloc"));
    // One pass takes them out, in drawing order.
    std::vector<ObjectPtr> taken, kept;
    kept.reserve(objects_.size());
    QRectF box;
    for (ObjectPtr& o : objects_) {
        if (!o->deleted_ && wanted.contains(o->id())) {
            box = box.isNull() ? o->box() : box.united(o->box());
            taken.push_back(std::move(o));
        } else {
            kept.push_back(std::move(o));
        }
    }
    objects_ = std::move(kept);
    auto block = std::make_shared<SourceBlock>(name, libraryMark);
    block->setBasePoint(box.topLeft()); // lower-left: y grows upwards
    for (ObjectPtr& o : taken)
        block->addObject(std::move(o));
    addBlock(block);
    emit changed();
    return block;
}

std::unique_ptr<BlockRef> Drawing::makeBlockRef(const QString& name) const
{
    auto block = findBlock(name);
    if (!block)
        throw CadError(QStringLiteral("Blocul sursa \"%1\" nu a fost gasit").arg(name));
    return std::make_unique<BlockRef>(block, block->basePoint());
}

// ---------------------------------------------------------------- queries

bool Drawing::isPickable(const Object& o) const
{
    const Layer& l = layers_[size_t(o.layer())];
    return !o.deleted_ && l.visible && l.active;
}

QRectF Drawing::extent() const
{
    QRectF b;
    for (const ObjectPtr& o : objects_) {
        if (o->deleted_ || !layers_[size_t(o->layer())].visible)
            continue;
        const QRectF ob = o->box();
        b = b.isNull() ? ob : b.united(ob);
    }
    return b;
}

ObjectId Drawing::pick(QPointF p, double aperture) const
{
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        const Object& o = **it;
        if (!isPickable(o))
            continue;
        if (!o.box().adjusted(-aperture, -aperture, aperture, aperture).contains(p))
            continue;
        if (o.distanceTo(p) <= aperture)
            return o.id();
    }
    return NoObject;
}

QList<ObjectId> Drawing::objectsInside(const QRectF& area) const
{
    const QRectF a = area.normalized();
    QList<ObjectId> out;
    for (const ObjectPtr& o : objects_) {
        if (!isPickable(*o))
            continue;
        const QRectF b = o->box();
        if (b.left() >= a.left() && b.right() <= a.right() && b.top() >= a.top() && b.bottom() <= a.bottom())
            out.append(o->id());
    }
    return out;
}

void Drawing::transformObjects(const QList<ObjectId>& ids, const QTransform& t)
{
    for (ObjectId id : ids)
        if (Object* o = object(id))
            o->transform(t);
    emit changed();
}

void Drawing::swapContent(Drawing& other)
{
    std::swap(layers_, other.layers_);
    std::swap(currentLayer_, other.currentLayer_);
    std::swap(objects_, other.objects_);
    std::swap(nextId_, other.nextId_);
    std::swap(deletedCount_, other.deletedCount_);
    std::swap(blocks_, other.blocks_);
    emit changed();
    emit other.changed();
}

} // namespace zp::cad
