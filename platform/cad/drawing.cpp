/*
 * Keeps a drawing's objects in one vector ordered by id, together with the layers and source
 * blocks. Area queries are answered through a lazily built grid of object boxes. Deleting only
 * flags an object, and pack() erases the flagged ones. Methods that add, remove, replace or hand
 * out mutable objects drop the grid so it is rebuilt on next use. visitTouching() picks between a
 * single scan, an ordered pass over cached boxes and a grid lookup, and reports objects in vector
 * order on each path. Most changes emit changed().
 */
#include "platform/cad/drawing.h"

#include "platform/cad/vectorfont.h"

#include <QSet>
#include <array>
#include <cmath>
#include <algorithm>

namespace zp::cad {

// resetLayers names every layer and makes layer 0 current before any object is added.
Drawing::Drawing(QObject* parent) : QObject(parent) { resetLayers(); }
// The boxes of the objects in a grid of cells over their extent. An object
// goes into every cell its box touches, or into the list of large ones when it
// spans many cells (or its box is not finite).
struct Drawing::BoxIndex {
    std::vector<QRectF> boxes; // by position in objects_; null for deleted objects
    // The union of finite boxes only; it stays null when no object has a finite box.
    QRectF extent;
    int cols = 0, rows = 0;
    double cellW = 1, cellH = 1;
    // The objects of cell c are cellItems[cellStart[c]] up to cellItems[cellStart[c + 1]].
    std::vector<int> cellStart;
    std::vector<int> cellItems;
    // Objects spanning more than 16 cells, or with a non-finite box. They are tested on every grid
    // query instead of being stored per cell.
    std::vector<int> large;
    // A query marks each visited object with the current stamp, so an object stored in several
    // cells is taken once. seen need not be cleared between queries.
    mutable std::vector<quint32> seen;
    mutable quint32 stamp = 0;
    // The fontGeneration() value the grid was built under; a different value makes the grid stale,
    // since text boxes depend on the fonts.
    int fontGeneration = 0;
};

Drawing::~Drawing() = default;

void Drawing::dropIndex()
{
    index_.reset();
    // Resets the record of the last full scan, so visitTouching does not rely on an extent taken
    // before the change.
    scannedFonts_ = -1;
}

namespace {
bool touches(const QRectF& b, const QRectF& a)
{
    // Shared edges count as touching, so a zero-width box lying on the area's edge is reported.
    return b.right() >= a.left() && b.left() <= a.right() && b.bottom() >= a.top() && b.top() <= a.bottom();
}
bool finiteBox(const QRectF& b)
{
    return std::isfinite(b.left()) && std::isfinite(b.top()) && std::isfinite(b.right()) && std::isfinite(b.bottom());
}
} // namespace

const Drawing::BoxIndex& Drawing::boxIndex() const
{
    // Text boxes follow the registered fonts.
    if (index_ && index_->fontGeneration == fontGeneration())
        return *index_;
    auto ix = std::make_unique<BoxIndex>();
    ix->fontGeneration = fontGeneration();
    const size_t n = objects_.size();
    ix->boxes.resize(n);
    for (size_t i = 0; i < n; ++i) {
        if (objects_[i]->deleted_)
            continue;
        const QRectF b = objects_[i]->box();
        ix->boxes[i] = b;
        if (finiteBox(b))
            ix->extent = ix->extent.isNull() ? b : ix->extent.united(b);
    }
    // Example: 800 objects give a 10 x 10 grid, about 8 per cell when spread evenly. 1,000,000
    // objects would give 353 and are clamped to 256.
    const int side = std::clamp(int(std::sqrt(double(n) / 8)), 1, 256);
    ix->cols = ix->rows = side;
    // The 1e-300 floor avoids dividing by zero when every box shares one x or one y, such as
    // objects all on one vertical line.
    ix->cellW = std::max(ix->extent.width() / side, 1e-300);
    ix->cellH = std::max(ix->extent.height() / side, 1e-300);
    // Two passes: count the objects of each cell, then place them, so the
    // cells share one array. The cells an object spans are worked out again
    // in the second pass rather than kept: arithmetic costs less than memory.
    const size_t cellCount = size_t(side) * size_t(side);
    // There are cellCount + 1 entries: counts go into cellStart[c + 1], so the prefix sum below
    // turns them into start offsets with cellStart[0] = 0.
    ix->cellStart.assign(cellCount + 1, 0);
    // The cells of object i in c0-c1, r0-r1; false when it is deleted or goes
    // into the large ones.
    auto cells = [&](size_t i, int& c0, int& c1, int& r0, int& r1) {
        if (objects_[i]->deleted_)
            return false;
        const QRectF& b = ix->boxes[i];
        if (!finiteBox(b))
            return false;
        c0 = std::clamp(int((b.left() - ix->extent.left()) / ix->cellW), 0, side - 1);
        c1 = std::clamp(int((b.right() - ix->extent.left()) / ix->cellW), 0, side - 1);
        r0 = std::clamp(int((b.top() - ix->extent.top()) / ix->cellH), 0, side - 1);
        r1 = std::clamp(int((b.bottom() - ix->extent.top()) / ix->cellH), 0, side - 1);
        // Objects spanning at most 16 cells are stored per cell; larger ones go to the large list.
        return (c1 - c0 + 1) * (r1 - r0 + 1) <= 16;
    };
    int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    for (size_t i = 0; i < n; ++i) {
        if (cells(i, c0, c1, r0, r1)) {
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    ++ix->cellStart[size_t(r) * size_t(side) + size_t(c) + 1];
        } else if (!objects_[i]->deleted_) {
            ix->large.push_back(int(i));
        }
    }
    // Example: counts 2, 0, 3 stored as [0, 2, 0, 3] become [0, 2, 2, 5]. Cell 1 is then empty and
    // cell 2 holds items 2 to 4.
    for (size_t c = 0; c < cellCount; ++c)
        ix->cellStart[c + 1] += ix->cellStart[c];
    ix->cellItems.resize(size_t(ix->cellStart[cellCount]));
    // fill holds each cell's next free slot, starting at its start; after the pass, fill[c] equals
    // cellStart[c + 1].
    std::vector<int> fill(ix->cellStart.begin(), ix->cellStart.end() - 1);
    for (size_t i = 0; i < n; ++i)
        if (cells(i, c0, c1, r0, r1))
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    ix->cellItems[size_t(fill[size_t(r) * size_t(side) + size_t(c)]++)] = int(i);
    // A new grid starts with stamp 0 and every seen entry at 0, so the first query, which raises
    // the stamp to 1, treats all objects as unseen.
    ix->seen.assign(n, 0);
    index_ = std::move(ix);
    return *index_;
}

void Drawing::objectsTouching(const QRectF& area, std::vector<const Object*>& out) const
{
    out.clear();
    // out is cleared first, so its earlier contents never mix with the result.
    forEachTouching(area, [&out](const Object& o) { out.push_back(&o); });
}

namespace {
// Whether a view covers enough of the drawing's box that one pass over every
// object costs less than asking the grid.
bool coversMost(const QRectF& area, const QRectF& extent)
{
    // A view covering a quarter or more of the extent's area counts as most, and so does a null
    // extent that is not known yet.
    return extent.isNull() || area.width() * area.height() >= 0.25 * extent.width() * extent.height();
}
} // namespace

void Drawing::visitTouching(const QRectF& area, void (*fn)(void*, const Object&), void* context) const
{
    // Normalizing keeps left <= right and top <= bottom even for an area given with negative width
    // or height.
    const QRectF a = area.normalized();
    const size_t n = objects_.size();
    const bool indexed = index_ && index_->fontGeneration == fontGeneration();
    // Without the grid, a view over most of the drawing (or the first view
    // after a change, whose extent is not known yet) is one pass that works
    // out each box as it goes: the whole plan shown after opening a file
    // costs no grid and no list of boxes.
    if (!indexed && (scannedFonts_ != fontGeneration() || coversMost(a, scannedExtent_))) {
        QRectF extent;
        for (size_t i = 0; i < n; ++i) {
            const Object& o = *objects_[i];
            if (o.deleted_)
                continue;
            const QRectF b = o.box();
            const bool finite = finiteBox(b);
            if (finite)
                extent = extent.isNull() ? b : extent.united(b);
            // Objects with a non-finite box cannot be tested against the area, so they are always
            // reported.
            if (!finite || touches(b, a))
                fn(context, o);
        }
        // The extent found here lets the next call recognise a small view, which then builds the
        // grid instead of scanning.
        scannedExtent_ = extent;
        scannedFonts_ = fontGeneration();
        return;
    }
    const BoxIndex& ix = boxIndex();
    // A view over most of the drawing: one pass in order over the boxes.
    if (coversMost(a, ix.extent)) {
        for (size_t i = 0; i < n; ++i)
            if (!objects_[i]->deleted_ && (touches(ix.boxes[i], a) || !finiteBox(ix.boxes[i])))
                fn(context, *objects_[i]);
        return;
    }
    // If the 32-bit stamp wraps to 0 it would match cleared entries, so seen is reset and counting
    // restarts at 1.
    if (++ix.stamp == 0) {
        std::fill(ix.seen.begin(), ix.seen.end(), 0);
        ix.stamp = 1;
    }
    std::vector<int> hits;
    auto take = [&](int i) {
        if (ix.seen[size_t(i)] == ix.stamp)
            return;
        ix.seen[size_t(i)] = ix.stamp;
        if (!finiteBox(ix.boxes[size_t(i)]) || touches(ix.boxes[size_t(i)], a))
            hits.push_back(i);
    };
    for (int i : ix.large)
        take(i);
    // A view that misses the extent can only hit the large objects already taken.
    if (touches(ix.extent, a)) {
        const int side = ix.cols;
        // floor and clamp map the view's edges to cell indexes, so a view reaching past the extent
        // is limited to the edge cells.
        const int c0 = std::clamp(int(std::floor((a.left() - ix.extent.left()) / ix.cellW)), 0, side - 1);
        const int c1 = std::clamp(int(std::floor((a.right() - ix.extent.left()) / ix.cellW)), 0, side - 1);
        const int r0 = std::clamp(int(std::floor((a.top() - ix.extent.top()) / ix.cellH)), 0, side - 1);
        const int r1 = std::clamp(int(std::floor((a.bottom() - ix.extent.top()) / ix.cellH)), 0, side - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                for (int k = ix.cellStart[size_t(r) * size_t(side) + size_t(c)],
                         e = ix.cellStart[size_t(r) * size_t(side) + size_t(c) + 1];
                     k < e; ++k)
                    take(ix.cellItems[size_t(k)]);
    }
    // Sorting restores vector order, so callers get the same order as on the scanning paths.
    std::sort(hits.begin(), hits.end());
    for (int i : hits)
        if (!objects_[size_t(i)]->deleted_)
            fn(context, *objects_[size_t(i)]);
}

// ---------------------------------------------------------------- layers

namespace {
void checkLayerIndex(int index)
{
    // Indexes outside 0..LayerCount-1 throw a CadError whose message can be shown to the user.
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
    // The name is cut to MaxLayerNameLength, and the pen width is clamped so that 0 becomes 1 and
    // 12 becomes 10.
    copy.name.truncate(MaxLayerNameLength);
    copy.penWidth = std::clamp(copy.penWidth, 1, 10);
    layers_[size_t(index)] = copy;
    emit changed();
}

void Drawing::setCurrentLayer(int index)
{
    checkLayerIndex(index);
    // No changed() here: the current layer only affects objects added later.
    currentLayer_ = index;
}

void Drawing::setDefaultLayerColor(const QColor& c)
{
    defaultColor_ = c;
    emit changed();
}

QColor Drawing::penColorOf(int index) const
{
    // index & 0xFF keeps any index in 0..255 without throwing, so 257 reads layer 1.
    const QColor& c = layers_[size_t(index & 0xFF)].penColor;
    // A colour that is not valid falls back to the drawing's default colour.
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
    // The binary search needs objects_ ascending by id. Ids come from nextId_ in append order, and
    // erasing or extracting keeps the remaining order.
    auto it = std::lower_bound(objects_.begin(), objects_.end(), id,
                               [](const ObjectPtr& o, ObjectId v) { return o->id() < v; });
    return (it != objects_.end() && (*it)->id() == id) ? it : objects_.end();
}

std::vector<ObjectPtr>::const_iterator Drawing::findIt(ObjectId id) const
{
    // The const_cast only shares the lookup; nothing is changed through it.
    return const_cast<Drawing*>(this)->findIt(id);
}

ObjectId Drawing::addObject(ObjectPtr o, bool keepLayer)
{
    if (!o)
        throw CadError(QStringLiteral("Obiect nul"));
    // With keepLayer false the object goes onto the current layer, whatever layer it had.
    if (!keepLayer)
        o->setLayer(currentLayer_);
    dropIndex();
    // An object added again, for example after takeObject, gets a fresh id above all others, so
    // vector order stays by id.
    o->id_ = nextId_++;
    o->deleted_ = false;
    const ObjectId id = o->id_;
    objects_.push_back(std::move(o));
    emit changed();
    return id;
}

Object* Drawing::object(ObjectId id)
{
    // The caller may change the object: its box is read again on next use.
    dropIndex();
    auto it = findIt(id);
    return it == objects_.end() || (*it)->deleted_ ? nullptr : it->get();
}

const Object* Drawing::object(ObjectId id) const
{
    auto it = findIt(id);
    return it == objects_.end() || (*it)->deleted_ ? nullptr : it->get();
}

void Drawing::deleteObject(ObjectId id)
{
    Object* o = object(id);
    if (!o)
        throw CadError(QStringLiteral("Obiectul cu numarul %1 nu exista in desen").arg(id));
    // The object stays in objects_ until pack(), so positions and ids do not move. objectCount()
    // subtracts deletedCount_.
    o->deleted_ = true;
    ++deletedCount_;
    emit changed();
}

void Drawing::pack()
{
    // With nothing flagged there is nothing to erase, and the grid is kept.
    if (deletedCount_ == 0)
        return;
    dropIndex();
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const ObjectPtr& o) { return o->deleted_; }),
                   objects_.end());
    deletedCount_ = 0;
}

ObjectPtr Drawing::takeObject(ObjectId id)
{
    auto it = findIt(id);
    // A flagged object counts as missing, just as an unknown id does.
    if (it == objects_.end() || (*it)->deleted_)
        throw CadError(QStringLiteral("Obiectul cu numarul %1 nu exista in desen").arg(id));
    dropIndex();
    ObjectPtr o = std::move(*it);
    objects_.erase(it);
    emit changed();
    return o;
}

void Drawing::appendObjects(std::vector<ObjectPtr> objs)
{
    dropIndex();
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
    dropIndex();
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
    dropIndex(); // references to a replaced block change their boxes
    for (auto& b : blocks_) {
        if (b->name() == block->name()) {
            // A block with the same name is replaced in place and changed() is emitted; a block
            // with a new name is appended without it.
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
    // depth is 1 plus the deepest nesting among the selected references. A reference to a block of
    // depth 2 gives 3, which is refused when it reaches MaxBlockNesting.
    int depth = 0;
    for (ObjectId id : ids)
        if (const Object* o = object(id); o && o->kind() == Kind::BlockRef)
            if (const auto& b = static_cast<const BlockRef*>(o)->block())
                depth = std::max(depth, 1 + b->nestingDepth());
    if (depth >= MaxBlockNesting)
        throw CadError(QStringLiteral("Blocul \"%1\" ar cuprinde blocuri incluse unul in altul prea adanc").arg(name));
    QSet<ObjectId> wanted;
    // Missing or deleted ids are dropped, and duplicates collapse in the set.
    for (ObjectId id : ids)
        if (object(id))
            wanted.insert(id);
    if (wanted.isEmpty())
        throw CadError(QStringLiteral("Nu a fost selectat niciun obiect pentru bloc"));
    // One pass takes them out, in drawing order.
    std::vector<ObjectPtr> taken, kept;
    kept.reserve(objects_.size());
    QRectF box;
    // Moving every pointer into either taken or kept preserves drawing order in both, so the
    // remaining vector stays ordered by id.
    for (ObjectPtr& o : objects_) {
        if (!o->deleted_ && wanted.contains(o->id())) {
            box = box.isNull() ? o->box() : box.united(o->box());
            taken.push_back(std::move(o));
        } else {
            kept.push_back(std::move(o));
        }
    }
    dropIndex();
    objects_ = std::move(kept);
    auto block = std::make_shared<SourceBlock>(name, libraryMark);
    block->setBasePoint(box.topLeft()); // lower-left: y grows upwards
    for (ObjectPtr& o : taken)
        block->addObject(std::move(o));
    // Replaces any existing block whose name has the same key.
    addBlock(block);
    emit changed();
    return block;
}

std::unique_ptr<BlockRef> Drawing::makeBlockRef(const QString& name) const
{
    auto block = findBlock(name);
    if (!block)
        throw CadError(QStringLiteral("Blocul sursa \"%1\" nu a fost gasit").arg(name));
    // The returned reference is not added to the drawing; the caller adds it.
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
        // Hidden layers are left out of the extent; inactive but visible ones count.
        if (o->deleted_ || !layers_[size_t(o->layer())].visible)
            continue;
        const QRectF ob = o->box();
        b = b.isNull() ? ob : b.united(ob);
    }
    return b;
}

ObjectId Drawing::pick(QPointF p, double aperture) const
{
    // The search runs in reverse, so the most recently added object wins when several lie near p.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        const Object& o = **it;
        if (!isPickable(o))
            continue;
        // The box grown by the aperture is a quick test before the exact distance is computed.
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
        // Only objects whose whole box lies inside the area are returned, not those that merely
        // touch it.
        if (b.left() >= a.left() && b.right() <= a.right() && b.top() >= a.top() && b.bottom() <= a.bottom())
            out.append(o->id());
    }
    return out;
}

void Drawing::transformObjects(const QList<ObjectId>& ids, const QTransform& t)
{
    // The grid is dropped up front because the transformed objects' boxes move.
    dropIndex();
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
    // Both grids are dropped, since each drawing now holds the other's objects, blocks and layers.
    dropIndex();
    other.dropIndex();
    emit changed();
    emit other.changed();
}

} // namespace zp::cad
