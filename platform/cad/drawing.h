#pragma once
// The drawing: 256 layers, the source blocks and the objects, with ids given
// 0, 1, 2, … in the order the objects are added. No widgets here.

#include "platform/cad/caderror.h"
#include "platform/cad/primitives.h"

#include <QObject>
#include <array>
#include <type_traits>

namespace zp::cad {

struct Layer {
    QString name;            // up to 255 characters
    QColor penColor;         // invalid = the drawing's default layer colour
    int penWidth = 1;        // pixels, 1-10
    QColor brushColor = Qt::white;
    bool opaque = true;      // filled shapes painted with the brush
    bool visible = true;     // drawn and pickable
    bool active = true;      // pickable
    bool operator==(const Layer&) const = default;
};

class Drawing : public QObject {
    Q_OBJECT
public:
    static constexpr int LayerCount = 256;
    static constexpr int MaxLayerNameLength = 255;

    explicit Drawing(QObject* parent = nullptr);
    ~Drawing() override;

    // --- layers
    const Layer& layer(int index) const;      // index 0-255, throws CadError otherwise
    void setLayer(int index, const Layer& layer);
    int currentLayer() const { return currentLayer_; }
    void setCurrentLayer(int index);
    QColor defaultLayerColor() const { return defaultColor_; }
    void setDefaultLayerColor(const QColor& c);
    QColor penColorOf(int layer) const;       // the layer's own colour or the default
    void resetLayers();                       // "Layer %d", default colour, width 1

    // --- objects
    // Adds an object on the current layer (or its own layer when keepLayer) and
    // gives it the next id, which it returns.
    ObjectId addObject(ObjectPtr object, bool keepLayer = false);
    Object* object(ObjectId id);
    const Object* object(ObjectId id) const;
    // Marks an object deleted: no longer drawn nor picked; pack() frees it.
    // Throws CadError when no object has that id.
    void deleteObject(ObjectId id);
    void pack();
    // Takes an object out of the drawing without destroying it.
    ObjectPtr takeObject(ObjectId id);
    // Every object, deleted ones included (check isDeleted); ordered by id.
    const std::vector<ObjectPtr>& objects() const { return objects_; }
    static bool isDeleted(const Object& o) { return o.deleted_; }
    // Adds objects in their order with the next ids, keeping their layers.
    void appendObjects(std::vector<ObjectPtr> objects);
    int objectCount() const;                  // objects not deleted
    ObjectId nextId() const { return nextId_; }
    // Deletes every object; ids restart at 0. Layers and blocks stay.
    void clearObjects();

    // --- source blocks
    const std::vector<std::shared_ptr<SourceBlock>>& blocks() const { return blocks_; }
    // The block whose name matches on the first 13 characters, or null.
    std::shared_ptr<SourceBlock> findBlock(const QString& name) const;
    // Adds a block; one of the same name is replaced.
    void addBlock(std::shared_ptr<SourceBlock> block);
    void removeBlocksWithoutLibraryMark();
    int libraryBlockCount() const;
    // Takes the objects out of the drawing into a new source block (base point
    // at the lower-left of their box) and adds it. Throws CadError for an empty
    // name, no object or blocks nested deeper than MaxBlockNesting; the objects
    // then stay in the drawing.
    std::shared_ptr<SourceBlock> createSourceBlock(const QString& name, const QList<ObjectId>& ids,
                                                   bool libraryMark = true);
    // A reference to the named block at (0, 0); throws CadError naming the block
    // when no source block has that name.
    std::unique_ptr<BlockRef> makeBlockRef(const QString& name) const;

    // --- queries and edits
    QRectF extent() const;   // box of every visible object; null when empty
    // The topmost pickable object within aperture of p (drawing units), or NoObject.
    ObjectId pick(QPointF p, double aperture) const;
    // Objects not deleted whose box touches the area, in drawing order. An
    // area over most of the drawing is one pass over the objects; a smaller
    // one goes through a grid of the objects' boxes, built when such an area
    // is first asked for after a change, so its cost follows what it holds.
    void objectsTouching(const QRectF& area, std::vector<const Object*>& out) const;
    // The same objects handed one by one to fn(const Object&), in drawing order.
    template <class Fn>
    void forEachTouching(const QRectF& area, Fn&& fn) const
    {
        visitTouching(
            area, [](void* f, const Object& o) { (*static_cast<std::remove_reference_t<Fn>*>(f))(o); }, &fn);
    }
    // Pickable objects whose box lies inside the area.
    QList<ObjectId> objectsInside(const QRectF& area) const;
    void transformObjects(const QList<ObjectId>& ids, const QTransform& t);
    bool isPickable(const Object& o) const;

    // Exchanges the content (layers, current layer, blocks, objects, ids) with
    // another drawing; the default layer colour, a setting of the view, stays.
    void swapContent(Drawing& other);
    // Tells the views to repaint (after edits made through object()).
    void notifyChanged()
    {
        dropIndex();
        emit changed();
    }

signals:
    void changed();

private:
    std::array<Layer, LayerCount> layers_;
    int currentLayer_ = 0;
    QColor defaultColor_ = Qt::black;
    std::vector<ObjectPtr> objects_;
    ObjectId nextId_ = 0;
    int deletedCount_ = 0;
    std::vector<std::shared_ptr<SourceBlock>> blocks_;

    struct BoxIndex;
    mutable std::unique_ptr<BoxIndex> index_;
    // The box of the objects, from the last pass over all of them: tells a
    // view over most of the drawing (one pass) from a zoomed one (the grid).
    mutable QRectF scannedExtent_;
    mutable int scannedFonts_ = -1; // the font generation it was taken with; -1 none
    void dropIndex();
    const BoxIndex& boxIndex() const;
    void visitTouching(const QRectF& area, void (*fn)(void*, const Object&), void* context) const;

    std::vector<ObjectPtr>::iterator findIt(ObjectId id);
    std::vector<ObjectPtr>::const_iterator findIt(ObjectId id) const;
};

} // namespace zp::cad
