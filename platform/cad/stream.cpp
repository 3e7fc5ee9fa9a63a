/*
 * Reads and writes drawings and block libraries as a little-endian binary stream: a six-byte
 * version tag, the layer table, a marker byte, the blocks, another marker and the top-level
 * objects; a library file holds only the tag, the block marker and its blocks. Writer appends
 * fields to a byte array, and the matching Reader methods consume them in the same order, throwing
 * CadError on short, out-of-range or leftover data. Loading reads everything into a separate
 * ReadDrawing or block list first, so a failure leaves the target drawing unchanged; only then are
 * layers, blocks and objects copied into it. Files are written through QSaveFile, which replaces
 * the target as a whole or not at all.
 */
#include "platform/cad/stream.h"

#include "platform/cad/drawing.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace zp::cad {

// Seven chars hold the six tag bytes plus the terminating NUL; only the six bytes are ever written
// or compared.
const char StreamVersionTag[7] = "ZCAD02";
// Version 1 had no hatch objects; otherwise its layout is that of version 2,
// so its files are read as they are.
const char StreamVersionTag1[7] = "ZCAD01";

namespace {

// Each marker byte stands alone between sections, so a misplaced count or length surfaces as a
// missing marker rather than as garbage objects.
constexpr quint8 BlocksMarker = 2;
constexpr quint8 ObjectsMarker = 3;
// Layer flags are three bits, so readLayers rejects any flags byte above 7.
constexpr quint8 FlagOpaque = 1, FlagVisible = 2, FlagActive = 4;

// ---------------------------------------------------------------- writer

class Writer {
public:
    // The stream built so far; the public functions return it as the file contents.
    QByteArray bytes;
    void u8(quint8 v) { bytes.append(char(v)); }
    void u32(quint32 v)
    {
        const quint32 le = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char*>(&le), 4);
    }
    void i32(qint32 v) { u32(quint32(v)); }
    // The double's bit pattern is stored as-is. Reader::f64 rejects NaN and infinities, so every
    // value written must be finite for the file to load back.
    void f64(double v)
    {
        quint64 raw;
        std::memcpy(&raw, &v, 8);
        raw = qToLittleEndian(raw);
        bytes.append(reinterpret_cast<const char*>(&raw), 8);
    }
    void point(QPointF p)
    {
        f64(p.x());
        f64(p.y());
    }
    void text(const QString& s)
    {
        const QByteArray u = s.toUtf8();
        u32(quint32(u.size()));
        bytes.append(u);
    }
    // An invalid colour is stored as flag 0 with rgba 0; both fields are always written, so the
    // record is always 5 bytes.
    void colour(const QColor& c)
    {
        u8(c.isValid() ? 1 : 0);
        u32(c.isValid() ? c.rgba() : 0);
    }
};

void writeObject(Writer& w, const Object& o);

// Field order here must match readObject case for case, since neither side stores field sizes. For
// example, a box shape is a centre point, half width, half height and angle: 40 bytes.
void writeObjectBody(Writer& w, const Object& o)
{
    switch (o.kind()) {
    case Kind::Line: {
        const auto& l = static_cast<const Line&>(o);
        w.point(l.a());
        w.point(l.b());
        break;
    }
    case Kind::Arc: {
        const auto& a = static_cast<const Arc&>(o);
        w.point(a.centre());
        w.f64(a.radius());
        w.f64(a.startAngle());
        w.f64(a.endAngle());
        break;
    }
    case Kind::Polyline:
    case Kind::Polygon:
    case Kind::BSpline: {
        const auto& c = static_cast<const PointChain&>(o);
        // Only a polyline carries the closed byte, and it comes before the point count. Polygon
        // and B-spline chains start directly with the count.
        if (o.kind() == Kind::Polyline)
            w.u8(static_cast<const Polyline&>(o).closed() ? 1 : 0);
        w.u32(quint32(c.points().size()));
        for (const QPointF& p : c.points())
            w.point(p);
        break;
    }
    case Kind::Frame:
    case Kind::Rectangle:
    case Kind::Ellipse:
    case Kind::FilledEllipse: {
        const auto& b = static_cast<const BoxShape&>(o);
        w.point(b.centre());
        w.f64(b.halfWidth());
        w.f64(b.halfHeight());
        w.f64(b.angle());
        break;
    }
    case Kind::Text: {
        const auto& t = static_cast<const Text&>(o);
        w.point(t.position());
        w.f64(t.height());
        w.f64(t.angle());
        w.u8(quint8(t.justification()));
        w.u8(quint8(t.fontIndex()));
        w.text(t.text());
        break;
    }
    case Kind::Hatch: {
        const auto& h = static_cast<const Hatch&>(o);
        w.u32(quint32(h.loops().size()));
        for (const QList<QPointF>& l : h.loops()) {
            w.u32(quint32(l.size()));
            for (const QPointF& p : l)
                w.point(p);
        }
        w.text(h.pattern());
        w.f64(h.patternAngle());
        w.f64(h.patternScale());
        break;
    }
    case Kind::BlockRef: {
        const auto& r = static_cast<const BlockRef&>(o);
        w.text(r.blockName());
        w.point(r.position());
        w.f64(r.angle());
        w.f64(r.scale());
        break;
    }
    }
}

// The 6-byte header of kind, id and layer is why the readers use count(6) as the minimum object
// size.
void writeObject(Writer& w, const Object& o)
{
    w.u8(quint8(o.kind()));
    w.i32(o.id());
    w.u8(quint8(o.layer()));
    writeObjectBody(w, o);
}

void writeBlocks(Writer& w, const Drawing& d, bool library)
{
    // Only blocks whose library flag equals the argument are written, so drawing files and library
    // files hold disjoint sets of blocks.
    std::vector<const SourceBlock*> blocks;
    for (const auto& b : d.blocks())
        if (b->isLibrary() == library)
            blocks.push_back(b.get());
    // A block is written after the blocks it refers to, so reading can resolve
    // every reference against what was read before it.
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const SourceBlock* a, const SourceBlock* b) { return a->nestingDepth() < b->nestingDepth(); });
    // stable_sort keeps the drawing's own order among blocks of equal nesting depth.
    w.u32(quint32(blocks.size()));
    for (const SourceBlock* b : blocks) {
        w.text(b->name());
        w.u8(b->isLibrary() ? 1 : 0);
        w.point(b->basePoint());
        w.u32(quint32(b->objects().size()));
        for (const ObjectPtr& o : b->objects())
            writeObject(w, *o);
    }
}

// Always writes the current version tag. Files tagged with the older version are still accepted on
// reading.
void writeTag(Writer& w) { w.bytes.append(StreamVersionTag, 6); }

// ---------------------------------------------------------------- reader

class Reader {
public:
    // data_ is kept by reference, so the byte array must outlive the reader.
    Reader(const QByteArray& b, const QString& name) : data_(b), name_(name) {}

    // Every format error goes through here, throwing CadError with the native file path, the
    // reason and the byte offset reached so far.
    [[noreturn]] void fail(const QString& why) const
    {
        throw CadError(QStringLiteral("Fisierul %1 este deteriorat: %2 (octetul %3)")
                           .arg(QDir::toNativeSeparators(name_), why)
                           .arg(pos_));
    }
    void need(qint64 n) const
    {
        // The negative check matters because callers pass sizes taken from the file.
        if (n < 0 || pos_ + n > data_.size())
            fail(QStringLiteral("se termina inainte de sfarsitul datelor"));
    }
    qint64 remaining() const { return data_.size() - pos_; }
    // The file must end where its data ends: bytes left over mean a count or a
    // length in it was changed, and reading on would drop what follows.
    void end() const
    {
        if (remaining() != 0)
            fail(QStringLiteral("%1 octeti dupa sfarsitul datelor").arg(remaining()));
    }
    quint8 u8()
    {
        need(1);
        // Indexing is bounds-checked by need(1) just above; QByteArray's operator[] does not check
        // for itself.
        return quint8(data_[pos_++]);
    }
    quint32 u32()
    {
        need(4);
        quint32 v;
        std::memcpy(&v, data_.constData() + pos_, 4);
        pos_ += 4;
        return qFromLittleEndian(v);
    }
    qint32 i32() { return qint32(u32()); }
    double f64()
    {
        need(8);
        quint64 raw;
        std::memcpy(&raw, data_.constData() + pos_, 8);
        pos_ += 8;
        raw = qFromLittleEndian(raw);
        double v;
        std::memcpy(&v, &raw, 8);
        if (!std::isfinite(v))
            fail(QStringLiteral("numar invalid"));
        return v;
    }
    // x is read in its own statement so it is taken before y. Both go through f64, so they are
    // both bounds-checked and finite.
    QPointF point()
    {
        const double x = f64();
        return {x, f64()};
    }
    QString text(quint32 maxLength)
    {
        // The length is checked against the limit before need, so an absurd length fails with a
        // clear reason instead of as a short file.
        const quint32 n = u32();
        if (n > maxLength)
            fail(QStringLiteral("text prea lung"));
        need(n);
        const QString s = QString::fromUtf8(data_.constData() + pos_, qsizetype(n));
        pos_ += n;
        return s;
    }
    QColor colour()
    {
        // Both fields are consumed before the flag is checked, which keeps the offset in the error
        // message after the whole record.
        const quint8 valid = u8();
        const quint32 rgba = u32();
        if (valid > 1)
            fail(QStringLiteral("culoare invalida"));
        return valid ? QColor::fromRgba(rgba) : QColor();
    }
    // A count of items of at least minSize bytes each that must fit in what is left.
    quint32 count(qint64 minSize)
    {
        const quint32 n = u32();
        if (qint64(n) * minSize > remaining())
            fail(QStringLiteral("numar de elemente invalid"));
        return n;
    }
    void tag()
    {
        // Either the current or the version 1 tag is accepted; anything shorter than six bytes
        // fails the same way.
        if (data_.size() < 6
            || (std::memcmp(data_.constData(), StreamVersionTag, 6) != 0
                && std::memcmp(data_.constData(), StreamVersionTag1, 6) != 0))
            throw CadError(QStringLiteral("Fisierul %1 nu este un desen Zantrel (versiune de flux invalida)")
                               .arg(QDir::toNativeSeparators(name_)));
        pos_ = 6;
    }
    void marker(quint8 expected, const QString& what)
    {
        // Checks the bound itself rather than calling need, so that a missing section gets the
        // marker-specific message.
        if (pos_ >= data_.size() || quint8(data_[pos_]) != expected)
            fail(QStringLiteral("lipseste marcajul %1").arg(what));
        ++pos_;
    }

private:
    const QByteArray& data_;
    QString name_;
    qint64 pos_ = 0;
};

// Resolves block names while reading: first the blocks read from this file,
// then the blocks the drawing already had.
struct BlockScope {
    std::vector<std::shared_ptr<SourceBlock>> read;
    const Drawing* existing = nullptr;
    LoadReport* report = nullptr;

    // Names are normalised through SourceBlock::key before comparing. Blocks from this file win
    // over the drawing's existing blocks of the same name.
    std::shared_ptr<SourceBlock> find(const QString& name) const
    {
        const QString key = SourceBlock::key(name);
        for (const auto& b : read)
            if (b->name() == key)
                return b;
        return existing ? existing->findBlock(key) : nullptr;
    }
};

// Limits in bytes on stored text: texts may be 1 MiB, while block and pattern names are capped at
// 4096 bytes.
constexpr quint32 MaxTextLength = 1 << 20;
constexpr int MaxNameLength = 4096;

ObjectPtr readObject(Reader& r, BlockScope& scope)
{
    const quint8 kind = r.u8();
    r.i32(); // the stored id; objects are numbered again as they are added
    // The layer is applied after construction. It is not range-checked here; setLayer receives it
    // as stored.
    const quint8 layer = r.u8();
    ObjectPtr o;
    switch (Kind(kind)) {
    case Kind::Line: {
        // The first point is read into its own variable because the order in which function
        // arguments are evaluated is unspecified, and the two reads must happen in file order.
        const QPointF a = r.point();
        o = std::make_unique<Line>(a, r.point());
        break;
    }
    case Kind::Arc: {
        const QPointF c = r.point();
        const double rad = r.f64(), s = r.f64(), e = r.f64();
        o = std::make_unique<Arc>(c, rad, s, e);
        break;
    }
    case Kind::Polyline:
    case Kind::Polygon:
    case Kind::BSpline: {
        // Mirrors the writer: the closed byte exists only for polylines, and for the other two
        // chain kinds closed stays false.
        const bool closed = Kind(kind) == Kind::Polyline ? r.u8() != 0 : false;
        const quint32 n = r.count(16);
        QList<QPointF> pts;
        pts.reserve(n);
        for (quint32 i = 0; i < n; ++i)
            pts.append(r.point());
        if (Kind(kind) == Kind::Polyline)
            o = std::make_unique<Polyline>(std::move(pts), closed);
        else if (Kind(kind) == Kind::Polygon)
            o = std::make_unique<Polygon>(std::move(pts));
        else
            o = std::make_unique<BSpline>(std::move(pts));
        break;
    }
    case Kind::Frame:
    case Kind::Rectangle:
    case Kind::Ellipse:
    case Kind::FilledEllipse: {
        const QPointF c = r.point();
        const double hw = r.f64(), hh = r.f64(), a = r.f64();
        std::unique_ptr<BoxShape> b;
        if (Kind(kind) == Kind::Frame)
            b = std::make_unique<Frame>();
        else if (Kind(kind) == Kind::Rectangle)
            b = std::make_unique<Rectangle>();
        else if (Kind(kind) == Kind::Ellipse)
            b = std::make_unique<Ellipse>();
        else
            b = std::make_unique<FilledEllipse>();
        b->setGeometry(c, hw, hh, a);
        o = std::move(b);
        break;
    }
    case Kind::Text: {
        const QPointF p = r.point();
        const double h = r.f64(), a = r.f64();
        const quint8 just = r.u8();
        const quint8 fontIndex = r.u8();
        // Only justification values 0 to 2 are accepted. The check runs before the text is read,
        // so the error offset points just past the font index.
        if (just > 2)
            r.fail(QStringLiteral("aliniere de text invalida"));
        auto t = std::make_unique<Text>(p, h, r.text(MaxTextLength), Justification(just), fontIndex);
        t->setAngle(a);
        o = std::move(t);
        break;
    }
    case Kind::Hatch: {
        // Each loop costs at least its own 4-byte point count, which is the minimum size per loop.
        const quint32 loops = r.count(4);
        QList<QList<QPointF>> pts;
        pts.reserve(loops);
        for (quint32 i = 0; i < loops; ++i) {
            const quint32 n = r.count(16);
            QList<QPointF> loop;
            loop.reserve(n);
            for (quint32 k = 0; k < n; ++k)
                loop.append(r.point());
            pts.append(std::move(loop));
        }
        const QString pattern = r.text(MaxNameLength);
        const double a = r.f64(), s = r.f64();
        o = std::make_unique<Hatch>(std::move(pts), pattern, a, s);
        break;
    }
    case Kind::BlockRef: {
        const QString name = r.text(MaxNameLength);
        const QPointF p = r.point();
        const double a = r.f64(), s = r.f64();
        // The reference's bytes are already consumed, so returning null when no block is found
        // keeps the reader in step. The object is dropped and a warning is added, provided the
        // scope has a report.
        auto block = scope.find(name);
        if (!block) {
            if (scope.report)
                scope.report->warnings.append(QStringLiteral("Blocul sursa \"%1\" nu a fost gasit").arg(name));
            return nullptr;
        }
        o = std::make_unique<BlockRef>(block, p, a, s);
        break;
    }
    // fail never returns, so o is non-null below. The only path that yields no object is the
    // unresolved block reference above.
    default:
        r.fail(QStringLiteral("tip de obiect necunoscut (%1)").arg(kind));
    }
    o->setLayer(layer);
    return o;
}

void readBlocks(Reader& r, BlockScope& scope, bool library)
{
    // Minimum block record: a 4-byte name length, a mark byte, a 16-byte base point and a 4-byte
    // object count, 25 bytes in all.
    const quint32 n = r.count(4 + 1 + 16 + 4);
    for (quint32 i = 0; i < n; ++i) {
        const QString name = r.text(MaxNameLength);
        // The stored mark is only validated. Whether the block is a library block comes from the
        // caller's argument.
        const quint8 mark = r.u8();
        if (mark > 1)
            r.fail(QStringLiteral("marcaj de biblioteca invalid"));
        auto block = std::make_shared<SourceBlock>(name, library);
        block->setBasePoint(r.point());
        const quint32 m = r.count(6);
        for (quint32 k = 0; k < m; ++k)
            if (ObjectPtr o = readObject(r, scope)) {
                block->addObject(std::move(o));
                // Depth is checked after each added object, so a file whose references nest too
                // deeply fails as soon as the limit is reached.
                if (block->nestingDepth() >= MaxBlockNesting)
                    r.fail(QStringLiteral("blocuri incluse unul in altul prea adanc"));
            }
        // A later block of the same name replaces an earlier one.
        auto same = std::find_if(scope.read.begin(), scope.read.end(),
                                 [&](const auto& b) { return b->name() == block->name(); });
        if (same != scope.read.end())
            *same = block;
        else
            scope.read.push_back(block);
    }
}

using LayerTable = std::array<Layer, Drawing::LayerCount>;

void readLayers(Reader& r, LayerTable& layers, int& current)
{
    // The file must carry exactly the drawing's fixed number of layers; any other count fails.
    const quint32 n = r.u32();
    if (n != Drawing::LayerCount)
        r.fail(QStringLiteral("tabela de straturi invalida"));
    for (int i = 0; i < Drawing::LayerCount; ++i) {
        Layer l;
        // The limit is in UTF-8 bytes, allowing up to four bytes per character of the maximum
        // layer name length.
        l.name = r.text(Drawing::MaxLayerNameLength * 4);
        l.penColor = r.colour();
        l.penWidth = r.u8();
        l.brushColor = r.colour();
        const quint8 flags = r.u8();
        l.opaque = flags & FlagOpaque;
        l.visible = flags & FlagVisible;
        l.active = flags & FlagActive;
        // The pen width must be 1 to 10. Validation runs after the whole record is read, so the
        // reported offset is past the flags byte.
        if (l.penWidth < 1 || l.penWidth > 10 || flags > 7)
            r.fail(QStringLiteral("strat invalid"));
        layers[size_t(i)] = l;
    }
    // The current layer index is passed on to setCurrentLayer without a range check here.
    current = r.u8();
}

void writeLayers(Writer& w, const Drawing& d)
{
    w.u32(Drawing::LayerCount);
    for (int i = 0; i < Drawing::LayerCount; ++i) {
        const Layer& l = d.layer(i);
        w.text(l.name);
        w.colour(l.penColor);
        w.u8(quint8(l.penWidth));
        w.colour(l.brushColor);
        w.u8((l.opaque ? FlagOpaque : 0) | (l.visible ? FlagVisible : 0) | (l.active ? FlagActive : 0));
    }
    w.u8(quint8(d.currentLayer()));
}

// A whole drawing file read into a separate drawing.
struct ReadDrawing {
    LayerTable layers;
    int currentLayer = 0;
    std::vector<std::shared_ptr<SourceBlock>> blocks;
    std::vector<ObjectPtr> objects;
};

// The section order here must match drawingToBytes exactly. Only the drawing's own blocks are
// read; library blocks live in separate files.
ReadDrawing readDrawingBytes(const QByteArray& bytes, const QString& name, const Drawing& existing,
                             LoadReport& report)
{
    ReadDrawing out;
    Reader r(bytes, name);
    r.tag();
    readLayers(r, out.layers, out.currentLayer);
    r.marker(BlocksMarker, QStringLiteral("blocurilor"));
    BlockScope scope;
    scope.existing = &existing;
    scope.report = &report;
    readBlocks(r, scope, false);
    r.marker(ObjectsMarker, QStringLiteral("obiectelor"));
    const quint32 n = r.count(6);
    out.objects.reserve(n);
    for (quint32 i = 0; i < n; ++i)
        if (ObjectPtr o = readObject(r, scope))
            out.objects.push_back(std::move(o));
    // Requires the data to end exactly after the last object.
    r.end();
    // Blocks are moved out last, so objects read above could still resolve against them.
    out.blocks = std::move(scope.read);
    return out;
}

void copyLayers(const ReadDrawing& from, Drawing& to)
{
    for (int i = 0; i < Drawing::LayerCount; ++i)
        to.setLayer(i, from.layers[size_t(i)]);
    to.setCurrentLayer(from.currentLayer);
}

} // namespace

// ---------------------------------------------------------------- public

QByteArray drawingToBytes(const Drawing& d)
{
    Writer w;
    // The reserve is only a size guess: 64 KiB plus 40 bytes per object, to limit regrowth.
    w.bytes.reserve(64 * 1024 + qsizetype(d.objects().size()) * 40);
    writeTag(w);
    writeLayers(w, d);
    w.u8(BlocksMarker);
    writeBlocks(w, d, false);
    w.u8(ObjectsMarker);
    // The reader takes exactly this many objects and then requires the data to end. objectCount()
    // must therefore equal the number of objects not marked deleted, which are the only ones
    // written below.
    w.u32(quint32(d.objectCount()));
    for (const ObjectPtr& o : d.objects())
        if (!Drawing::isDeleted(*o))
            writeObject(w, *o);
    return w.bytes;
}

QByteArray libraryToBytes(const Drawing& d)
{
    Writer w;
    writeTag(w);
    w.u8(BlocksMarker);
    writeBlocks(w, d, true);
    return w.bytes;
}

LoadReport loadDrawingFromBytes(Drawing& d, const QByteArray& bytes, const QString& name)
{
    LoadReport report;
    // Only the library blocks stay when a drawing is loaded: references resolve
    // against them and the file's own blocks.
    Drawing libraryOnly;
    for (const auto& b : d.blocks())
        if (b->isLibrary())
            libraryOnly.addBlock(b);
    ReadDrawing rd = readDrawingBytes(bytes, name, libraryOnly, report);

    Drawing fresh;
    copyLayers(rd, fresh);
    // Library blocks are added first, and a file block is added only if no block of that name
    // exists yet, so library blocks take precedence over same-named file blocks.
    for (const auto& b : libraryOnly.blocks())
        fresh.addBlock(b);
    for (auto& b : rd.blocks)
        if (!fresh.findBlock(b->name()))
            fresh.addBlock(std::move(b));
    fresh.appendObjects(std::move(rd.objects));
    // Everything is built in fresh and swapped in at once, so a CadError from reading leaves d
    // unchanged.
    d.swapContent(fresh);
    return report;
}

LoadReport mergeDrawingFromBytes(Drawing& d, const QByteArray& bytes, const QString& name)
{
    LoadReport report;
    // Reading resolves references against d's current blocks, library and non-library alike, after
    // the file's own blocks.
    ReadDrawing rd = readDrawingBytes(bytes, name, d, report);
    {
        // Signals are blocked for the batch of changes, and the block ends with this scope so that
        // the single notifyChanged below is delivered.
        const QSignalBlocker quiet(&d);
        // A merge takes over the file's layer table and current layer.
        copyLayers(rd, d);
        for (auto& b : rd.blocks) {
            const auto present = d.findBlock(b->name());
            // A file block is added unless the drawing already has a library block of that name.
            if (!present || !present->isLibrary())
                d.addBlock(std::move(b));
        }
        d.appendObjects(std::move(rd.objects));
    }
    d.notifyChanged();
    return report;
}

LoadReport loadLibraryFromBytes(Drawing& d, const QByteArray& bytes, const QString& name)
{
    LoadReport report;
    Reader r(bytes, name);
    r.tag();
    r.marker(BlocksMarker, QStringLiteral("blocurilor"));
    BlockScope scope;
    scope.existing = &d;
    scope.report = &report;
    // Every block in the file is marked as a library block. Blocks are added to d only after end()
    // succeeds, so a damaged library adds none.
    readBlocks(r, scope, true);
    r.end();
    for (auto& b : scope.read)
        d.addBlock(std::move(b));
    d.notifyChanged();
    return report;
}

// The path doubles as the name shown in error messages and warnings.
LoadReport loadDrawing(Drawing& d, const QString& path) { return loadDrawingFromBytes(d, readWholeFile(path), path); }
LoadReport mergeDrawing(Drawing& d, const QString& path) { return mergeDrawingFromBytes(d, readWholeFile(path), path); }
LoadReport loadLibrary(Drawing& d, const QString& path) { return loadLibraryFromBytes(d, readWholeFile(path), path); }
void saveDrawing(const Drawing& d, const QString& path) { writeFileAtomically(path, drawingToBytes(d)); }
void saveLibrary(const Drawing& d, const QString& path) { writeFileAtomically(path, libraryToBytes(d)); }

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // The lambda reports success only when every byte was written.
    writeFileAtomically(path, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); });
}

void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& fill)
{
    // QSaveFile writes a temporary file beside the target, syncs it to disk on
    // commit and renames it over the target.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw CadError(QStringLiteral("Fisierul %1 nu poate fi scris: %2")
                           .arg(QDir::toNativeSeparators(path), f.errorString()));
    bool written = false;
    try {
        written = fill(f);
    } catch (...) {
        // Cancelling discards the temporary file, leaving the target untouched, before the
        // exception is rethrown.
        f.cancelWriting();
        throw;
    }
    if (!written) {
        // The error string is read before cancelWriting, which sets its own error and would
        // otherwise hide the real cause.
        const QString why = f.errorString();
        f.cancelWriting();
        throw CadError(QStringLiteral("Fisierul %1 nu poate fi scris: %2").arg(QDir::toNativeSeparators(path), why));
    }
    if (!f.commit())
        throw CadError(QStringLiteral("Fisierul %1 nu poate fi scris: %2")
                           .arg(QDir::toNativeSeparators(path), f.errorString()));
}

QByteArray readWholeFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw CadError(QStringLiteral("Fisierul %1 nu poate fi deschis: %2")
                           .arg(QDir::toNativeSeparators(path), f.errorString()));
    // The whole file is read into memory at once, since the Reader works on a single byte array.
    return f.readAll();
}

} // namespace zp::cad
