/*
 * Reads and writes DXF drawings for a Drawing through dxflib. An import first runs checkStructure
 * over the raw bytes, which throws on anything that is not a text DXF and marks entities with
 * damaged numbers to be cut out. The rest of the file goes to an Importer, whose callbacks collect
 * layers, top-level items and blocks; polylines, splines and hatches stay pending until the next
 * entity, block event or finish() ends them. importDxfFromBytes then builds source blocks depth
 * first, resolves block references and changes the drawing only once everything has been read.
 * Export writes tables, blocks and entities through an Exporter into a BufferWriter, which batches
 * output and adds owner handles in the objects section; encodeDxfText and decodeDxfText map text
 * to and from the \U+ and %% escapes.
 */
#include "platform/cad/dxf.h"

#include "platform/cad/drawing.h"
#include "platform/cad/stream.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QtMath>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

namespace zp::cad {

namespace {

// Degrees to radians: DXF stores angles in degrees and the drawing in radians, so import
// multiplies by it and export divides by it.
constexpr double Deg = M_PI / 180.0;

// ---------------------------------------------------------------- colours

// The AutoCAD colour index palette, generated: 1-9 fixed, 10-249 a hue wheel
// of 24 hues with five shades at full and half saturation, 250-255 greys.
QRgb aciColour(int index)
{
    static const QRgb fixed[10] = {qRgb(0, 0, 0),       qRgb(255, 0, 0),     qRgb(255, 255, 0), qRgb(0, 255, 0),
                                   qRgb(0, 255, 255),   qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 0, 0),
                                   qRgb(128, 128, 128), qRgb(192, 192, 192)};
    // Indices 0-9 come straight from the table, so 0 and 7 both give black.
    if (index >= 0 && index < 10)
        return fixed[index];
    if (index >= 250 && index <= 255) {
        static const int g[6] = {51, 80, 105, 130, 190, 255};
        return qRgb(g[index - 250], g[index - 250], g[index - 250]);
    }
    // Negative indices and indices above 255 fall back to black.
    if (index < 10 || index > 255)
        return qRgb(0, 0, 0);
    static const int values[5] = {255, 204, 153, 127, 76};
    // Each group of ten indices is one hue, 15 degrees after the previous group and starting at 0
    // for 10-19. The last digit halved picks the shade, and odd indices take half saturation. For
    // 23: hue 15, shade 1 (value 204), odd, so HSV (15, 127, 204).
    const int hue = ((index / 10) - 1) * 15;
    const int shade = (index % 10) / 2;
    const bool pale = index % 2 == 1;
    return QColor::fromHsv(hue % 360, pale ? 127 : 255, values[shade]).rgb();
}

// Scans indices 1-255 for the smallest squared RGB distance and keeps the lower index on ties.
// Index 7 comes back only for invalid, black or white colours, and index 0 never comes back.
int nearestAci(const QColor& c)
{
    if (!c.isValid() || c == QColor(Qt::black) || c == QColor(Qt::white))
        return 7; // black on white, white on black
    int best = 7;
    long bestD = -1;
    for (int i = 1; i < 256; ++i) {
        if (i == 7)
            continue;
        const QRgb p = aciColour(i);
        const long dr = qRed(p) - c.red(), dg = qGreen(p) - c.green(), db = qBlue(p) - c.blue();
        const long d = dr * dr + dg * dg + db * db;
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

// Line weights of DXF (1/100 mm) for pen widths 1-10 pixels.
constexpr int LineWeights[10] = {25, 35, 50, 70, 90, 100, 120, 140, 158, 200};

// Returns the pen width whose lineweight lies closest to lw; ties go to the thinner width, and
// zero or negative weights give 1. For 60, both 50 and 70 are 10 away; the comparison is strict,
// so index 2 wins and the width is 3.
int penWidthFromLineWeight(int lw)
{
    if (lw <= 0)
        return 1;
    int best = 0;
    for (int i = 1; i < 10; ++i)
        if (std::abs(LineWeights[i] - lw) < std::abs(LineWeights[best] - lw))
            best = i;
    return best + 1;
}

// ---------------------------------------------------------------- text

QString decodeBytes(const std::string& s)
{
    // Tries UTF-8 first. When any byte sequence fails to decode, a replacement character appears,
    // and the whole value is then read as Latin-1 instead, which maps each byte to one character.
    const QByteArray b = QByteArray::fromStdString(s);
    QString u = QString::fromUtf8(b);
    if (u.contains(QChar::ReplacementCharacter))
        u = QString::fromLatin1(b);
    return u;
}

// Plain text of an MTEXT: paragraph breaks become new lines, formatting codes go.
QString plainMText(const QString& in)
{
    QString out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QChar c = in[i];
        // Grouping braces are dropped outright; escaped braces reach the backslash branch below
        // and are kept.
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            continue;
        // A backslash that ends the string is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 >= in.size()) {
            out.append(c);
            continue;
        }
        const QChar k = in[++i];
        switch (k.unicode()) {
        case 'P':
        case 'X':
            out.append(QLatin1Char('\n'));
            break;
        case '~':
            out.append(QLatin1Char(' '));
            break;
        case '\\':
        case '{':
        case '}':
            out.append(k);
            break;
        // These codes take no argument, so only the escape itself goes.
        case 'L': case 'l': case 'O': case 'o': case 'K': case 'k':
            break;
        // The text between S and the semicolon is kept with ^ and # turned into slashes, so \S1^2;
        // gives 1/2. Without a semicolon the rest of the string is taken and the scan ends.
        case 'S': { // stacked fraction a^b; -> a/b
            const qsizetype end = in.indexOf(QLatin1Char(';'), i);
            QString frac = in.mid(i + 1, end < 0 ? -1 : end - i - 1);
            frac.replace(QLatin1Char('^'), QLatin1Char('/')).replace(QLatin1Char('#'), QLatin1Char('/'));
            out.append(frac);
            i = end < 0 ? in.size() : end;
            break;
        }
        case 'U':
            // \U+XXXX is decoded afterwards
            out.append(QLatin1Char('\\')).append(k);
            break;
        // Any other code is skipped up to and including its semicolon, or to the end of the string
        // when none follows.
        default: { // \f…; \H…; \C…; \A…; \Q…; \W…; \T…; \p…;
            const qsizetype end = in.indexOf(QLatin1Char(';'), i);
            i = end < 0 ? in.size() : end;
            break;
        }
        }
    }
    return out;
}

// ---------------------------------------------------------------- reading

struct Insert {
    // A reference waiting for its block: the name, the insertion point, the angle already in
    // radians, the x scale only, and the layer slot resolved when it was read.
    QString name;
    QPointF pos;
    double angle_rad;
    double scale;
    int layer;
};

// An item read into a container: an object, or a block reference resolved
// once every block is known.
struct Item {
    ObjectPtr object;
    std::optional<Insert> insert;
};

// A block as read: its name, base point and items in file order. It becomes a SourceBlock only
// after the whole file is parsed.
struct ReadBlock {
    QString name;
    QPointF base;
    std::vector<Item> items;
};

// Receives dxflib's callbacks and keeps everything in its own members. The target drawing is only
// read here, for its layers, and is never changed.
class Importer : public DL_CreationAdapter {
public:
    // Starts from a copy of the drawing's layers, so layers the file never names keep their
    // current settings.
    explicit Importer(const Drawing& target)
    {
        for (int i = 0; i < Drawing::LayerCount; ++i)
            layers[size_t(i)] = target.layer(i);
    }

    std::array<Layer, Drawing::LayerCount> layers;
    // Slots already given to file layers, so two names never share a slot except through the
    // fallback to layer 0.
    QSet<int> layersTaken;
    // Cache of file layer name to slot. Every later entity on the same layer resolves through it
    // without searching again.
    QHash<QString, int> layerByName;
    // Top-level items in file order, block references still unresolved.
    std::vector<Item> entities;
    std::vector<ReadBlock> blocks;
    // Warnings gathered while reading; importDxfFromBytes adds its own and returns this report.
    LoadReport report;
    // Entities that cannot be represented, by kind, with their counts.
    QMap<QString, int> notRead;
    void notReadOne(const QString& kind) { ++notRead[kind]; }

    // Colour and lineweight come from the attributes dxflib set for this LAYER record. A negative
    // colour number marks the layer off, so its absolute value picks the colour while the sign
    // hides the layer. Flag bit 1 also hides it, and bit 4 leaves it visible but not pickable.
    void addLayer(const DL_LayerData& d) override
    {
        const QString name = decodeBytes(d.name);
        const int slot = slotFor(name);
        Layer& l = layers[size_t(slot)];
        const int aci = attributes.getColor();
        l.penColor = QColor::fromRgb(aciColour(std::abs(aci)));
        l.penWidth = penWidthFromLineWeight(attributes.getWidth());
        l.visible = !d.off && aci >= 0 && !(d.flags & 1);
        l.active = !(d.flags & 4);
    }

    void addBlock(const DL_BlockData& d) override
    {
        // Anything still pending belongs to what came before the block, so it is emitted first,
        // while target() still points there.
        finishPending();
        const QString name = decodeBytes(d.name);
        // The model and paper space blocks carry no definitions; skipBlock makes put and addInsert
        // drop their contents until endBlock.
        if (name.startsWith(QLatin1String("*Model_Space"), Qt::CaseInsensitive)
            || name.startsWith(QLatin1String("*Paper_Space"), Qt::CaseInsensitive)) {
            skipBlock = true;
            return;
        }
        blocks.push_back(ReadBlock{name, QPointF(d.bpx, d.bpy), {}});
        inBlock = true;
    }
    void endBlock() override
    {
        // Flushes pending entities into the block before leaving it, because target() switches
        // back to the top level once inBlock is false.
        finishPending();
        inBlock = false;
        skipBlock = false;
    }
    // dxflib reports section ends also inside entities; pending entities end
    // with the next entity, block or the end of the file instead.
    void endSequence() override { finishPending(); }
    void endEntity() override {}

    void addLine(const DL_LineData& d) override
    {
        put(std::make_unique<Line>(QPointF(d.x1, d.y1), QPointF(d.x2, d.y2)));
    }
    void addArc(const DL_ArcData& d) override
    {
        // DXF arcs run counterclockwise from angle1 to angle2 in degrees.
        put(std::make_unique<Arc>(QPointF(d.cx, d.cy), d.radius, d.angle1 * Deg, d.angle2 * Deg));
    }
    void addCircle(const DL_CircleData& d) override
    {
        auto e = std::make_unique<Ellipse>();
        // A circle becomes an Ellipse with equal half sizes and no rotation.
        e->setGeometry(QPointF(d.cx, d.cy), d.radius, d.radius, 0);
        put(std::move(e));
    }
    void addEllipse(const DL_EllipseData& d) override
    {
        // The major axis end point (mx, my) is relative to the centre: its length is the major
        // half size and its direction the rotation. The minor half size is ratio times that
        // length.
        const double major = std::hypot(d.mx, d.my);
        const double angle = std::atan2(d.my, d.mx);
        double sweep = d.angle2 - d.angle1;
        // Non-finite angles count as a full ellipse. Otherwise the sweep is brought into (0, 2π],
        // so angle1 0 and angle2 π keep a sweep of π, and a negative difference such as -π/2
        // becomes 3π/2.
        if (!std::isfinite(sweep) || !std::isfinite(d.angle1)) {
            sweep = 2 * M_PI;
        } else if (sweep < 2 * M_PI - 1e-6) {
            sweep = std::fmod(sweep, 2 * M_PI); // in (-2π, 2π)
            if (sweep <= 0)
                sweep += 2 * M_PI;
        }
        if (sweep >= 2 * M_PI - 1e-6) {
            auto e = std::make_unique<Ellipse>();
            e->setGeometry(QPointF(d.cx, d.cy), major, major * d.ratio, angle);
            put(std::move(e));
            return;
        }
        // An elliptical arc becomes a polyline.
        const int n = std::max(8, int(sweep / (2 * M_PI) * 72));
        QList<QPointF> pts;
        const double cs = std::cos(angle), sn = std::sin(angle);
        for (int i = 0; i <= n; ++i) {
            const double t = d.angle1 + sweep * i / n;
            const double x = major * std::cos(t), y = major * d.ratio * std::sin(t);
            pts.append(QPointF(d.cx + x * cs - y * sn, d.cy + x * sn + y * cs));
        }
        put(std::make_unique<Polyline>(pts, false));
    }
    void addPolyline(const DL_PolylineData& d) override
    {
        // The vertices arrive in later addVertex calls, so the polyline waits in pendingPoly, with
        // the attributes and bulges of this moment, until finishPending emits it. The next entity,
        // block event or finish() triggers that.
        finishPending();
        if (d.flags & (16 | 64)) { // meshes
            notReadOne(QStringLiteral("POLYLINE (retea)"));
            return;
        }
        pendingPoly = std::make_unique<Polyline>(QList<QPointF>{}, (d.flags & 1) != 0);
        pendingAttrs = attributes;
        bulges.clear();
    }
    void addVertex(const DL_VertexData& d) override
    {
        // Vertices with no open polyline, such as those of a skipped mesh, are ignored. Bulges
        // stay index-aligned with the points for withBulges.
        if (!pendingPoly)
            return;
        pendingPoly->addPoint(QPointF(d.x, d.y));
        bulges.append(d.bulge);
    }
    void addSpline(const DL_SplineData& d) override
    {
        // Uses the same pending pattern as polylines. Control points, weights, knots and fit
        // points come in later calls and are gathered here until finishPending turns them into an
        // object.
        finishPending();
        spline = SplineData{int(d.degree), (d.flags & 1) != 0, {}, {}, {}, {}};
        pendingAttrs = attributes;
        inSpline = true;
    }
    void addControlPoint(const DL_ControlPointData& d) override
    {
        if (inSpline) {
            spline.control.append(QPointF(d.x, d.y));
            spline.weights.append(d.w);
        }
    }
    void addKnot(const DL_KnotData& d) override
    {
        if (inSpline)
            spline.knots.push_back(d.k);
    }
    void addFitPoint(const DL_FitPointData& d) override
    {
        if (inSpline)
            spline.fit.append(QPointF(d.x, d.y));
    }
    void addText(const DL_TextData& d) override
    {
        // Unjustified TEXT is anchored at its insertion point, justified TEXT at its alignment
        // point. Horizontal values 1 and 4 count as centre and 2 as right. Horizontal 0 stays left
        // but uses the alignment point when a vertical justification is set. A non-positive height
        // becomes 1.
        const QString text = decodeDxfText(decodeBytes(d.text));
        Justification j = Justification::Left;
        QPointF p(d.ipx, d.ipy);
        if (d.hJustification == 1 || d.hJustification == 4) {
            j = Justification::Center;
            p = QPointF(d.apx, d.apy);
        } else if (d.hJustification == 2) {
            j = Justification::Right;
            p = QPointF(d.apx, d.apy);
        } else if (d.hJustification == 0 && d.vJustification != 0) {
            p = QPointF(d.apx, d.apy);
        }
        auto t = std::make_unique<Text>(p, d.height > 0 ? d.height : 1.0, text, j, 0);
        t->setAngle(d.angle * Deg);
        put(std::move(t));
    }
    // MTEXT longer than one group arrives in chunks before its final text; they are joined here
    // and cleared in addMText.
    void addMTextChunk(const std::string& chunk) override { mtextChunks += chunk; }
    void addMText(const DL_MTextData& d) override
    {
        const QString raw = decodeBytes(mtextChunks + d.text);
        mtextChunks.clear();
        const QString text = decodeDxfText(plainMText(raw));
        // Attachment points 1-9 run in rows of three from the top left. The column gives the
        // justification and the row tells where the insertion point sits on the text block.
        const int ap = std::clamp(d.attachmentPoint, 1, 9);
        const Justification j = (ap - 1) % 3 == 0 ? Justification::Left
                               : (ap - 1) % 3 == 1 ? Justification::Center
                                                   : Justification::Right;
        const double h = d.height > 0 ? d.height : 1.0;
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        // Height of the whole text block, with baselines 1.6 heights apart; the export uses the
        // same spacing.
        const double block = h * (1 + 1.6 * (lines - 1));
        const int row = (ap - 1) / 3; // 0 top, 1 middle, 2 bottom
        // Distance from the insertion point down to the first baseline.
        const double down = row == 0 ? h : row == 1 ? h - block / 2 : h - block;
        double angle = d.angle * Deg;
        // A direction vector, when present, overrides the rotation angle.
        if (d.dirx != 0 || d.diry != 0)
            angle = std::atan2(d.diry, d.dirx);
        // The baseline point lies down along the text's normal. For a middle row with h 2 and
        // three lines: block 8.4, down 2 - 4.2 = -2.2, so at angle 0 the first baseline sits 2.2
        // above the insertion point.
        const QPointF p(d.ipx + std::sin(angle) * down, d.ipy - std::cos(angle) * down);
        auto t = std::make_unique<Text>(p, h, text, j, 0);
        t->setAngle(angle);
        put(std::move(t));
    }
    void addInsert(const DL_InsertData& d) override
    {
        // Only the reference is stored, because the block it names may come later in the file;
        // importDxfFromBytes resolves it after parsing.
        finishPending();
        if (skipBlock)
            return;
        // A non-finite point, angle or x scale makes the reference count as not read. A zero x
        // scale becomes 1, and the y scale is not used.
        if (!std::isfinite(d.ipx) || !std::isfinite(d.ipy) || !std::isfinite(d.angle) || !std::isfinite(d.sx)) {
            notReadOne(QStringLiteral("cu valori numerice invalide"));
            return;
        }
        Item item;
        item.insert = Insert{decodeBytes(d.name), QPointF(d.ipx, d.ipy), d.angle * Deg,
                             std::abs(d.sx) > 0 ? d.sx : 1.0, layerOf(attributes)};
        target().push_back(std::move(item));
    }
    void addSolid(const DL_SolidData& d) override
    {
        // Corners 1, 2, 4, 3 in turn.
        QList<QPointF> pts{QPointF(d.x[0], d.y[0]), QPointF(d.x[1], d.y[1]), QPointF(d.x[3], d.y[3]),
                           QPointF(d.x[2], d.y[2])};
        // A triangle repeats its third corner as the fourth; after the reordering above that
        // duplicate is the last point and is removed, leaving three points.
        if (pts[2] == pts[3])
            pts.removeLast();
        put(std::make_unique<Polygon>(pts));
    }
    // A TRACE carries the same four corners as a SOLID and is read the same way.
    void addTrace(const DL_TraceData& d) override { addSolid(d); }
    // Attributes of a placed block are texts of their own.
    void addAttribute(const DL_AttributeData& d) override { addText(d); }
    // A hatch arrives as its data, then each loop followed by its edges. Solid
    // hatches become filled polygons, one a loop; a pattern hatch keeps every
    // loop, its pattern's name, angle and scale.
    void addHatch(const DL_HatchData& d) override
    {
        // A hatch has no end callback. Its loops and edges follow, and finishHatch emits it when
        // the next entity or block event calls finishPending.
        finishPending();
        inHatch = true;
        hatchSolid = d.solid;
        hatchAttrs = attributes;
        hatchPattern = decodeBytes(d.pattern);
        // Non-finite angles become 0, and non-positive or non-finite scales become 1.
        hatchAngle = std::isfinite(d.angle) ? d.angle * Deg : 0;
        hatchScale = std::isfinite(d.scale) && d.scale > 0 ? d.scale : 1.0;
    }
    // Each loop header closes the loop before it; finishHatch closes the last one.
    void addHatchLoop(const DL_HatchLoopData&) override { closeHatchLoop(); }
    void addHatchEdge(const DL_HatchEdgeData& e) override
    {
        if (!inHatch)
            return;
        // Edges share their end points, so a point equal to the previous one is not added again.
        auto add = [&](QPointF p) {
            if (hatchLoop.isEmpty() || hatchLoop.back() != p)
                hatchLoop.append(p);
        };
        switch (e.type) {
        case 0: // a polyline boundary
            for (const auto& v : e.vertices)
                if (v.size() >= 2)
                    add(QPointF(v[0], v[1]));
            break;
        case 1:
            add(QPointF(e.x1, e.y1));
            add(QPointF(e.x2, e.y2));
            break;
        case 2:   // circular arc, angles in radians
        case 3: { // elliptic arc: major axis end (mx, my), minor/major ratio
            const double major = e.type == 2 ? e.radius : std::hypot(e.mx, e.my);
            const double minor = e.type == 2 ? e.radius : major * e.ratio;
            const double rot = e.type == 2 ? 0 : std::atan2(e.my, e.mx);
            if (!std::isfinite(e.angle1) || !std::isfinite(e.angle2) || !std::isfinite(major) || !std::isfinite(minor))
                break;
            // Clockwise arcs give their angles mirrored.
            const double sign = e.ccw ? 1 : -1;
            // The sweep is taken modulo 2π. A zero or negative result is raised by 2π, so equal
            // angles give a full circle. A quarter arc gets 18 segments and 19 points.
            double sweep = std::fmod(e.angle2 - e.angle1, 2 * M_PI);
            if (sweep <= 1e-12)
                sweep += 2 * M_PI;
            const int n = std::max(4, int(std::ceil(sweep / (2 * M_PI) * 72)));
            const double cs = std::cos(rot), sn = std::sin(rot);
            for (int i = 0; i <= n; ++i) {
                // For a clockwise edge the whole parameter is negated, mirroring the angles as
                // they are stored.
                const double t = sign * (e.angle1 + sweep * i / n);
                const double x = major * std::cos(t), y = minor * std::sin(t);
                add(QPointF(e.cx + x * cs - y * sn, e.cy + x * sn + y * cs));
            }
            break;
        }
        case 4: { // spline edge: its fit points, or its control polygon
            const auto& pts = e.fitPoints.empty() ? e.controlPoints : e.fitPoints;
            for (const auto& v : pts)
                if (v.size() >= 2)
                    add(QPointF(v[0], v[1]));
            break;
        }
        default:
            break;
        }
    }

    // Must be called after dxf.in returns: the last polyline, spline or hatch of the file is
    // emitted only here.
    void finish() { finishPending(); }

private:
    struct SplineData {
        int degree = 3;
        bool closed = false;
        QList<QPointF> control;
        QList<double> weights;
        std::vector<double> knots;
        QList<QPointF> fit;
    };
    // The polyline waiting for its vertices; null when none is open.
    std::unique_ptr<Polyline> pendingPoly;
    QList<double> bulges;
    // Attributes taken when the polyline or spline began, since attributes changes with every
    // later entity.
    DL_Attributes pendingAttrs;
    bool inSpline = false;
    SplineData spline;
    bool inBlock = false;
    // True inside the model or paper space blocks, whose entities are dropped.
    bool skipBlock = false;
    std::string mtextChunks;
    bool inHatch = false;
    bool hatchSolid = false;
    DL_Attributes hatchAttrs;
    QString hatchPattern;
    double hatchAngle = 0, hatchScale = 1;
    // Points of the hatch loop being read.
    QList<QPointF> hatchLoop;
    // Finished hatch loops, each with at least three points.
    QList<QList<QPointF>> hatchLoops;

    // Items go to the block being read or to the top level.
    std::vector<Item>& target() { return inBlock ? blocks.back().items : entities; }

    int slotFor(const QString& name)
    {
        // Once a name has a slot, every later use returns the same slot.
        if (auto it = layerByName.find(name); it != layerByName.end())
            return *it;
        int slot = -1;
        // Layer 0 of the file always maps to slot 0.
        if (name == QLatin1String("0")) {
            slot = 0;
        } else {
            // A layer of the drawing with exactly this name is reused as it is.
            for (int i = 0; i < Drawing::LayerCount && slot < 0; ++i)
                if (layers[size_t(i)].name == name)
                    slot = i;
            // Otherwise the first untaken layer from 1 up that still carries its reset name "Layer
            // i" is renamed to the file's name, cut to 255 characters.
            for (int i = 1; i < Drawing::LayerCount && slot < 0; ++i)
                if (!layersTaken.contains(i) && layers[size_t(i)].name == QStringLiteral("Layer %1").arg(i)) {
                    slot = i;
                    layers[size_t(i)].name = name.left(Drawing::MaxLayerNameLength);
                }
            // With no free layer left, the content goes on layer 0 with a warning, and the name is
            // cached to 0 so the warning comes only once per name.
            if (slot < 0) {
                report.warnings.append(QStringLiteral("Stratul \"%1\" a fost pus pe stratul 0 (nu mai sunt straturi libere)").arg(name));
                slot = 0;
            }
        }
        layersTaken.insert(slot);
        layerByName.insert(name, slot);
        return slot;
    }

    int layerOf(const DL_Attributes& a) { return slotFor(decodeBytes(a.getLayer())); }

    // A box with any non-finite coordinate or size means geometry that cannot be drawn; put counts
    // such objects as not read.
    static bool finite(const QRectF& r)
    {
        return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.width())
            && std::isfinite(r.height());
    }

    void put(ObjectPtr o) { put(std::move(o), attributes); }
    void put(ObjectPtr o, const DL_Attributes& a)
    {
        // Ends any pending entity first so objects keep their file order. Objects inside model or
        // paper space blocks are then dropped.
        finishPending();
        if (skipBlock)
            return;
        if (!finite(o->box())) {
            notReadOne(QStringLiteral("cu valori numerice invalide"));
            return;
        }
        o->setLayer(layerOf(a));
        Item item;
        item.object = std::move(o);
        target().push_back(std::move(item));
    }

    // Each branch clears its pending state before calling put, because put itself calls
    // finishPending. pendingPoly is moved out and inSpline reset first, and finishHatch resets
    // inHatch first, so the nested call finds nothing pending.
    void finishPending()
    {
        finishHatch();
        if (pendingPoly) {
            auto poly = std::move(pendingPoly);
            const QList<double> b = bulges;
            // Bulges are applied only when at least one is non-zero, turning arc segments into
            // points.
            if (std::any_of(b.begin(), b.end(), [](double v) { return v != 0; }))
                poly->setPoints(withBulges(poly->points(), b, poly->closed()));
            // A polyline that never received a vertex is dropped.
            if (!poly->points().isEmpty())
                put(std::move(poly), pendingAttrs);
        }
        if (inSpline) {
            inSpline = false;
            ObjectPtr o = splineObject(spline);
            if (o)
                put(std::move(o), pendingAttrs);
        }
    }

    void closeHatchLoop()
    {
        // A loop that repeats its first point at the end loses the repeat. Loops left with fewer
        // than three points are dropped.
        if (hatchLoop.size() >= 2 && hatchLoop.front() == hatchLoop.back())
            hatchLoop.removeLast();
        if (hatchLoop.size() >= 3)
            hatchLoops.append(hatchLoop);
        hatchLoop.clear();
    }

    void finishHatch()
    {
        if (!inHatch)
            return;
        inHatch = false;
        closeHatchLoop();
        QList<QList<QPointF>> loops;
        loops.swap(hatchLoops);
        // A hatch without any usable loop is counted as not read.
        if (loops.isEmpty()) {
            notReadOne(QStringLiteral("HATCH (fara contur)"));
            return;
        }
        // A solid hatch becomes one filled Polygon per loop. A pattern hatch keeps all its loops
        // in one Hatch with pattern name, angle and scale.
        if (hatchSolid) {
            for (const QList<QPointF>& l : loops)
                put(std::make_unique<Polygon>(l), hatchAttrs);
            return;
        }
        put(std::make_unique<Hatch>(std::move(loops), hatchPattern, hatchAngle, hatchScale), hatchAttrs);
    }

    // Replaces each segment that has a non-zero finite bulge with points on its arc. Segment i
    // uses bulge i, and a closed polyline also bends its last segment back to the first point.
    static QList<QPointF> withBulges(const QList<QPointF>& pts, const QList<double>& bulge, bool closed)
    {
        QList<QPointF> out;
        const qsizetype n = pts.size();
        const qsizetype segs = closed ? n : n - 1;
        for (qsizetype i = 0; i < segs; ++i) {
            const QPointF a = pts[i], b = pts[(i + 1) % n];
            out.append(a);
            const double bu = i < bulge.size() ? bulge[i] : 0;
            if (bu == 0 || !std::isfinite(bu))
                continue;
            // The bulge is tan(quarter of the included angle).
            const double theta = 4 * std::atan(bu);
            const double chord = std::hypot(b.x() - a.x(), b.y() - a.y());
            if (chord == 0)
                continue;
            const double r = chord / (2 * std::sin(theta / 2));
            const QPointF mid = (a + b) / 2;
            const double h = r * std::cos(theta / 2);
            const QPointF dir((b.x() - a.x()) / chord, (b.y() - a.y()) / chord);
            const QPointF c = mid + QPointF(-dir.y(), dir.x()) * h;
            const double a0 = std::atan2(a.y() - c.y(), a.x() - c.x());
            // About 72 steps per full turn, clamped to 2-72. Only the inner points are added; the
            // segment's end is the next segment's start.
            const int steps = std::clamp(int(std::abs(theta) / (2 * M_PI) * 72), 2, 72);
            for (int s = 1; s < steps; ++s) {
                const double t = a0 + theta * s / steps;
                out.append(c + QPointF(std::cos(t), std::sin(t)) * std::abs(r));
            }
        }
        // An open polyline's last point never starts a segment, so it is appended here.
        if (!closed && n > 0)
            out.append(pts.back());
        return out;
    }

    static ObjectPtr splineObject(const SplineData& s)
    {
        // With fewer than two control points, the fit points, if at least two, become the
        // polyline; otherwise nothing is made.
        if (s.control.size() < 2) {
            if (s.fit.size() >= 2)
                return std::make_unique<Polyline>(s.fit, false);
            return nullptr;
        }
        const qsizetype n = s.control.size();
        // Kept as a BSpline only in the form the export writes: degree 3, or one less than the
        // control count for two or three points, unit weights, open, and knots that clampedUniform
        // accepts.
        const int ourDegree = n >= 4 ? 3 : int(n) - 1;
        const bool unitWeights =
            std::all_of(s.weights.begin(), s.weights.end(), [](double w) { return std::abs(w - 1) < 1e-9; });
        if (s.degree == ourDegree && unitWeights && !s.closed && clampedUniform(s.knots, s.degree, n))
            return std::make_unique<BSpline>(s.control);
        // Any other spline is kept as the polyline of its curve.
        QList<QPointF> pts = evaluate(s);
        if (pts.size() < 2)
            pts = s.control;
        return std::make_unique<Polyline>(pts, false);
    }

    // Shifts the knots by k[0] and divides them by the first inner span. The result must be p+1
    // zeros, the integers 1 to n-p-1, then p+1 copies of n-p, each within 1e-6. For n 5 and p 3
    // that is 0,0,0,0,1,2,2,2,2.
    static bool clampedUniform(const std::vector<double>& k, int p, qsizetype n)
    {
        if (qsizetype(k.size()) != n + p + 1 || k.empty())
            return false;
        const double span = k[size_t(p) + 1] - k[size_t(p)];
        if (span <= 0)
            return false;
        for (size_t i = 0; i < k.size(); ++i) {
            double expect;
            if (qsizetype(i) <= p)
                expect = 0;
            else if (qsizetype(i) >= n)
                expect = double(n - p);
            else
                expect = double(qsizetype(i) - p);
            if (std::abs((k[i] - k[0]) / span - expect) > 1e-6)
                return false;
        }
        return true;
    }

    // Samples a rational B-spline with de Boor's algorithm on homogeneous points: each control
    // point is multiplied by its weight, the weighted sums are blended, and dividing by the
    // blended weight gives the point. Returns nothing for a degree outside 1-10 or a knot count
    // other than n+p+1.
    static QList<QPointF> evaluate(const SplineData& s)
    {
        const qsizetype n = s.control.size();
        const int p = s.degree;
        if (p < 1 || p > 10 || qsizetype(s.knots.size()) != n + p + 1)
            return {};
        const double u0 = s.knots[size_t(p)], u1 = s.knots[size_t(n)];
        // An empty or reversed parameter range gives no points.
        if (!(u1 > u0))
            return {};
        QList<QPointF> out;
        // Eight samples per control point, at most 4000.
        const int steps = int(std::min<qsizetype>(n * 8, 4000));
        std::vector<double> wx(size_t(p) + 1), wy(size_t(p) + 1), ww(size_t(p) + 1);
        for (int st = 0; st <= steps; ++st) {
            // The last sample is pulled just below u1 so the span search below stays in the last
            // non-empty span.
            const double u = std::min(u0 + (u1 - u0) * st / steps, u1 - 1e-12 * (u1 - u0));
            qsizetype k = p;
            // Finds the span k with knots[k] <= u < knots[k+1], from p up to at most n-1.
            while (k < n - 1 && s.knots[size_t(k) + 1] <= u)
                ++k;
            for (int j = 0; j <= p; ++j) {
                const qsizetype i = k - p + j;
                // Missing or non-positive weights count as 1.
                const double w = i < s.weights.size() && s.weights[i] > 0 ? s.weights[i] : 1.0;
                wx[size_t(j)] = s.control[i].x() * w;
                wy[size_t(j)] = s.control[i].y() * w;
                ww[size_t(j)] = w;
            }
            for (int r = 1; r <= p; ++r)
                for (int j = p; j >= r; --j) {
                    const qsizetype i = k - p + j;
                    const double den = s.knots[size_t(i + p - r + 1)] - s.knots[size_t(i)];
                    // Repeated knots give a zero denominator; alpha 0 is used there instead of
                    // dividing by zero.
                    const double al = den > 0 ? (u - s.knots[size_t(i)]) / den : 0;
                    wx[size_t(j)] = (1 - al) * wx[size_t(j) - 1] + al * wx[size_t(j)];
                    wy[size_t(j)] = (1 - al) * wy[size_t(j) - 1] + al * wy[size_t(j)];
                    ww[size_t(j)] = (1 - al) * ww[size_t(j) - 1] + al * ww[size_t(j)];
                }
            // Points whose blended weight is zero are skipped.
            if (ww[size_t(p)] != 0)
                out.append(QPointF(wx[size_t(p)] / ww[size_t(p)], wy[size_t(p)] / ww[size_t(p)]));
        }
        return out;
    }
};

// Group codes whose value dxflib takes as a number of items to allocate.
bool isAllocatedCount(const QByteArray& entity, int code)
{
    // checkStructure compares the largest of these counts with the number of pairs in the whole
    // file.
    if (entity == "LWPOLYLINE")
        return code == 90;
    if (entity == "SPLINE")
        return code == 72 || code == 73 || code == 74;
    if (entity == "LEADER")
        return code == 76;
    if (entity == "LTYPE")
        return code == 73;
    if (entity == "HATCH")
        return code == 91 || code == 93 || code == 95 || code == 96 || code == 97 || code == 98;
    return false;
}

// The entities the importer reads (with what belongs to them: vertices,
// attributes, the ends of sequences and blocks).
bool isReadEntity(const QByteArray& e)
{
    // Kinds outside this set inside ENTITIES or BLOCKS are counted per kind for the report.
    static const QSet<QByteArray> read{"LINE",   "ARC",    "CIRCLE", "ELLIPSE", "LWPOLYLINE", "POLYLINE",
                                       "VERTEX", "SEQEND", "SPLINE", "TEXT",    "MTEXT",      "INSERT",
                                       "ATTRIB", "SOLID",  "TRACE",  "HATCH",   "BLOCK",      "ENDBLK",
                                       "ENDSEC", "EOF"};
    return read.contains(e);
}

// Whether a group code carries a number (a real or an integer) rather than
// a text, a handle or binary data.
bool isNumericCode(int code)
{
    // Values under these codes are tested with isFiniteDecimal; values under any other code are
    // never tested.
    return (code >= 10 && code <= 99) || (code >= 110 && code <= 149) || (code >= 160 && code <= 179)
        || (code >= 210 && code <= 239) || (code >= 270 && code <= 299) || (code >= 370 && code <= 389)
        || (code >= 400 && code <= 409) || (code >= 420 && code <= 429) || (code >= 440 && code <= 469)
        || (code >= 1010 && code <= 1071);
}

// Whether a value text is a finite decimal number that a double can hold:
// an optional sign, digits with an optional decimal point (a comma is taken
// as the point, as the reader does) and an optional exponent, nothing else
// but blanks around it. "nan", "inf", "1e400" and "12abc" are not.
bool isFiniteDecimal(const char* begin, const char* end)
{
    // Blanks and carriage returns around the value are ignored.
    while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '\r'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r'))
        --end;
    // A copy with the decimal point, for the conversion.
    char small[64];
    // The copy is never longer than the trimmed text, so the 64-byte array holds short values and
    // a heap buffer of that length holds longer ones.
    std::vector<char> large;
    char* text = small;
    if (end - begin > qsizetype(sizeof small)) {
        large.resize(size_t(end - begin));
        text = large.data();
    }
    const char* p = begin;
    if (p < end && (*p == '+' || *p == '-'))
        ++p;
    size_t n = 0;
    size_t digits = 0;
    while (p < end && std::isdigit(uchar(*p))) {
        text[n++] = *p++;
        ++digits;
    }
    if (p < end && (*p == '.' || *p == ',')) {
        text[n++] = '.';
        ++p;
        while (p < end && std::isdigit(uchar(*p))) {
            text[n++] = *p++;
            ++digits;
        }
    }
    // At least one digit before or after the point is needed, so ".", "-" and an empty value fail.
    if (digits == 0)
        return false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        text[n++] = *p++;
        if (p < end && (*p == '+' || *p == '-'))
            text[n++] = *p++;
        size_t exponent = 0;
        while (p < end && std::isdigit(uchar(*p))) {
            text[n++] = *p++;
            ++exponent;
        }
        // An exponent marker must be followed by digits, so "1e" fails.
        if (exponent == 0)
            return false;
    }
    if (p != end)
        return false;
    // The sign is checked above; the conversion takes only the magnitude.
    double value = 0;
    // from_chars reports values such as 1e400 as out of range, so they fail as well.
    const auto r = std::from_chars(text, text + n, value);
    return r.ec == std::errc() && r.ptr == text + n && std::isfinite(value);
}

// What the structure check found: the entities of kinds the importer does not
// read, by kind, and the byte ranges of the entities it refuses because one
// of their numbers is damaged (cut out before the reader sees the file).
struct StructureCheck {
    // Counts of unread entities by kind, shown as warnings.
    QMap<QString, int> unread;
    // Ascending, non-overlapping ranges, which withoutRanges relies on.
    QList<std::pair<qsizetype, qsizetype>> refused; // [begin, end) in the file
};

// A quick check that the file is a DXF at all: lines in pairs of a group code
// (an integer) and a value, with a section, ending with EOF.
StructureCheck checkStructure(const QByteArray& bytes, const QString& name)
{
    StructureCheck check;
    QMap<QString, int>& unread = check.unread;
    QByteArray section;
    // Every failure throws at once, naming the file; nothing has been read into the drawing by
    // then.
    auto fail = [&](const QString& why) {
        throw CadError(QStringLiteral("Fisierul DXF %1 nu poate fi citit: %2").arg(QDir::toNativeSeparators(name), why));
    };
    // A text DXF has no zero byte; binary DXF is not read (dxflib would loop on it).
    if (bytes.contains('\0'))
        fail(QStringLiteral("nu este un fisier DXF text"));
    // pos is the byte offset of the next line, line the 1-based line number used in messages, and
    // pairs the count of code/value pairs seen.
    qsizetype pos = 0, line = 0, pairs = 0;
    // The largest item count dxflib would allocate.
    double largestCount = 0;
    QByteArray entity;
    bool sawSection = false, sawEof = false;
    // The entity being read, with what belongs to it (the vertices and the end
    // of a POLYLINE, the attributes of an INSERT, everything of a BLOCK up to
    // its ENDBLK): where it starts and whether one of its numbers is damaged.
    QByteArray owner;
    qsizetype ownerStart = -1;
    bool ownerDamaged = false;
    bool blockDamaged = false;
    qsizetype blockStart = -1;
    // Closes the current owner at offset at. If one of its numbers was damaged, its bytes [start,
    // at) are recorded for removal and counted once.
    auto endOwner = [&](qsizetype at) {
        if (ownerStart >= 0 && ownerDamaged) {
            check.refused.append({ownerStart, at});
            ++unread[QStringLiteral("cu valori numerice invalide")];
        }
        owner.clear();
        ownerStart = -1;
        ownerDamaged = false;
    };
    const qsizetype size = bytes.size();
    const char* d = bytes.constData();
    // Reading stops at the EOF marker, so anything after it is ignored.
    while (pos < size && !sawEof) {
        const qsizetype pairStart = pos;
        // group code line
        qsizetype e = bytes.indexOf('\n', pos);
        if (e < 0)
            e = size;
        ++line;
        qsizetype a = pos, b = e;
        while (a < b && (d[a] == ' ' || d[a] == '\t' || d[a] == '\r'))
            ++a;
        while (b > a && (d[b - 1] == ' ' || d[b - 1] == '\t' || d[b - 1] == '\r'))
            --b;
        // An empty last line without a newline ends the file cleanly.
        if (a == b && e >= size)
            break; // trailing empty line
        // A group code is an optional leading minus and digits, at most six characters including
        // the minus; anything else fails the file.
        bool ok = a < b;
        int code = 0;
        for (qsizetype i = a; i < b && ok; ++i) {
            if (i == a && d[i] == '-')
                continue;
            ok = d[i] >= '0' && d[i] <= '9' && b - a <= 6;
            code = code * 10 + (d[i] - '0');
        }
        if (!ok)
            fail(QStringLiteral("linia %1 nu este un cod de grup").arg(line));
        // A code line with no value line after it fails the file.
        if (e >= size)
            fail(QStringLiteral("fisierul se termina prematur"));
        pos = e + 1;
        // value line
        e = bytes.indexOf('\n', pos);
        if (e < 0)
            e = size;
        ++line;
        ++pairs;
        if (code == 0) {
            entity = bytes.mid(pos, e - pos).trimmed();
            // Only entities in these two sections are counted or refused; headers, tables and
            // objects are only parsed for their structure.
            const bool inDrawing = section == "ENTITIES" || section == "BLOCKS";
            // VERTEX and SEQEND stay with their POLYLINE, and ATTRIB and SEQEND with their INSERT,
            // so one damaged vertex removes the whole polyline.
            const bool belongs = (owner == "POLYLINE" && (entity == "VERTEX" || entity == "SEQEND"))
                || (owner == "INSERT" && (entity == "ATTRIB" || entity == "SEQEND"));
            if (!belongs)
                endOwner(pairStart);
            // At ENDBLK the block itself becomes the owner from its BLOCK pair up to the next
            // entity, so a damaged header takes the whole block with it.
            if (entity == "ENDBLK" && blockStart >= 0) {
                // A block whose base point is damaged goes whole, its end included.
                owner = "BLOCK";
                ownerStart = blockStart;
                ownerDamaged = blockDamaged;
                blockStart = -1;
                blockDamaged = false;
            } else if (entity == "SECTION" || entity == "ENDSEC") {
                sawSection = sawSection || entity == "SECTION";
                // A block left open ends with its section.
                blockStart = -1;
                blockDamaged = false;
            } else if (entity == "EOF") {
                sawEof = true;
            } else if (inDrawing && !isReadEntity(entity)) {
                ++unread[QString::fromLatin1(entity)];
            } else if (entity == "BLOCK") {
                // Only the header pairs of a BLOCK, up to its first inner entity, are tested for
                // damage.
                blockStart = pairStart;
                blockDamaged = false;
            } else if (inDrawing && entity != "ENDSEC" && !belongs && !blockDamaged) {
                // The entities of a refused block go with it and are not counted again.
                owner = entity;
                ownerStart = pairStart;
            }
        } else if (code == 2 && entity == "SECTION") {
            // The value of code 2 right after SECTION names the section.
            section = bytes.mid(pos, e - pos).trimmed();
        } else {
            if (isAllocatedCount(entity, code)) {
                // Read as the C library would, from the leading number on.
                const QByteArray v = bytes.mid(pos, e - pos).trimmed();
                const double n = std::strtod(v.constData(), nullptr);
                // A negative or NaN count fails the file at once.
                if (n < 0 || std::isnan(n))
                    fail(QStringLiteral("linia %1: numar de elemente invalid").arg(line));
                largestCount = std::max(largestCount, n);
            }
            const bool blockHeader = entity == "BLOCK" && blockStart >= 0;
            // Numbers are tested only in a block header or inside an ordinary owner; the BLOCK
            // owner set at ENDBLK is not tested again.
            const bool checked = blockHeader || (ownerStart >= 0 && owner != "BLOCK");
            if (checked && isNumericCode(code) && !isFiniteDecimal(d + pos, d + e)) {
                if (blockHeader)
                    blockDamaged = true;
                else
                    ownerDamaged = true;
            }
        }
        pos = e + 1;
    }
    // The last owner ends at the end of what was read.
    endOwner(std::min(pos, size));
    // Every counted item takes at least one pair of lines: a count beyond the
    // whole file is a broken file (dxflib would try to allocate it).
    if (largestCount > double(pairs))
        fail(QStringLiteral("numar de elemente invalid (%1)").arg(largestCount));
    if (!sawSection)
        fail(QStringLiteral("nu contine nicio sectiune"));
    if (!sawEof)
        fail(QStringLiteral("fisierul se termina prematur (lipseste EOF)"));
    return check;
}

// The file without the refused entities.
QByteArray withoutRanges(const QByteArray& bytes, const QList<std::pair<qsizetype, qsizetype>>& ranges)
{
    QByteArray out;
    out.reserve(bytes.size());
    // Copies the bytes between ranges. Entities inside a block become owners only while the block
    // is undamaged, and an undamaged block adds no range, so the ranges never overlap.
    qsizetype from = 0;
    for (const auto& [begin, end] : ranges) {
        out.append(bytes.constData() + from, begin - from);
        from = end;
    }
    out.append(bytes.constData() + from, bytes.size() - from);
    return out;
}

// Block names keep 13 characters: a name that clashes after the cut gets a
// numbered ending.
QString uniqueBlockName(const QString& name, const QSet<QString>& used)
{
    // Starts from the key SourceBlock::key gives. While that key clashes, its end is replaced with
    // ~1, ~2 and so on, with the name cut so the result keeps at most NameLength characters. After
    // 99999 tries the clashing key is returned.
    QString key = SourceBlock::key(name);
    for (int i = 1; used.contains(key) && i < 100000; ++i) {
        const QString suffix = QStringLiteral("~%1").arg(i);
        key = name.left(SourceBlock::NameLength - suffix.size()) + suffix;
    }
    return key;
}

} // namespace

// ---------------------------------------------------------------- import

LoadReport importDxfFromBytes(Drawing& drawing, const QByteArray& bytes, const QString& name)
{
    // A file that fails the structure check throws here, before the drawing is touched.
    StructureCheck check = checkStructure(bytes, name);
    QMap<QString, int>& unread = check.unread;
    Importer imp(drawing);
    {
        // dxflib reads from a standard stream. When entities were refused, the parser sees the
        // file with their bytes cut out.
        std::istringstream in((check.refused.isEmpty() ? bytes : withoutRanges(bytes, check.refused)).toStdString());
        DL_Dxf dxf;
        // A parse failure throws, and the drawing is still unchanged.
        if (!dxf.in(in, &imp))
            throw CadError(QStringLiteral("Fisierul DXF %1 nu poate fi citit").arg(QDir::toNativeSeparators(name)));
    }
    // Emits the entity still pending at the end of the file.
    imp.finish();

    // Blocks, resolved so that a block is built after the blocks it places.
    QHash<QString, int> byName;
    // A later block of the same name replaces the earlier one here, so references reach the last
    // definition.
    for (int i = 0; i < int(imp.blocks.size()); ++i)
        byName.insert(imp.blocks[size_t(i)].name, i);
    // Names of blocks already in the drawing, so imported blocks get keys that do not clash with
    // them.
    QSet<QString> used;
    for (const auto& b : drawing.blocks())
        used.insert(b->name());
    std::vector<std::shared_ptr<SourceBlock>> built(imp.blocks.size());
    std::vector<int> state(imp.blocks.size(), 0); // 0 new, 1 building, 2 built
    LoadReport& report = imp.report;

    // Declared before refOf so the two can call each other for nested blocks.
    std::function<std::shared_ptr<SourceBlock>(const QString&)> build;
    // How many builds are open on the current path.
    int depth = 0;
    auto refOf = [&](const Insert& ins) -> ObjectPtr {
        // Past MaxBlockNesting open builds, or when the block already nests too deep for one more
        // level, the reference is dropped with a warning.
        auto b = depth < MaxBlockNesting ? build(ins.name) : nullptr;
        if (b && b->nestingDepth() + 1 >= MaxBlockNesting) {
            report.warnings.append(QStringLiteral("Blocul \"%1\" este inclus in alte blocuri prea adanc").arg(ins.name));
            return nullptr;
        }
        if (!b) {
            report.warnings.append(QStringLiteral("Blocul sursa \"%1\" nu a fost gasit").arg(ins.name));
            return nullptr;
        }
        auto r = std::make_unique<BlockRef>(b, ins.pos, ins.angle_rad, ins.scale);
        r->setLayer(ins.layer);
        return r;
    };
    // Builds a block on its first request and caches it. A block met again while it is still being
    // built places itself, directly or through others, and gets null, so that reference is dropped
    // instead of recursing forever.
    build = [&](const QString& n) -> std::shared_ptr<SourceBlock> {
        const auto it = byName.find(n);
        if (it == byName.end())
            return nullptr;
        const size_t i = size_t(*it);
        if (state[i] == 2)
            return built[i];
        if (state[i] == 1)
            return nullptr; // a block that places itself
        state[i] = 1;
        ++depth;
        ReadBlock& rb = imp.blocks[i];
        const QString key = uniqueBlockName(rb.name, used);
        used.insert(key);
        auto block = std::make_shared<SourceBlock>(key, false);
        block->setBasePoint(rb.base);
        // Items are moved out, which is why each block is built only once.
        for (Item& item : rb.items) {
            ObjectPtr o = item.insert ? refOf(*item.insert) : std::move(item.object);
            if (o)
                block->addObject(std::move(o));
        }
        --depth;
        state[i] = 2;
        built[i] = block;
        return block;
    };

    std::vector<ObjectPtr> objects;
    objects.reserve(imp.entities.size());
    // Top-level items are resolved first, building on demand the blocks they place.
    for (Item& item : imp.entities) {
        ObjectPtr o = item.insert ? refOf(*item.insert) : std::move(item.object);
        if (o)
            objects.push_back(std::move(o));
    }
    // Blocks that no top-level entity places are built here too; blocks built already come back
    // from the cache.
    for (const ReadBlock& rb : imp.blocks)
        build(rb.name);
    // Importer counts join the structure check's counts, merging any kind both saw.
    for (auto it = imp.notRead.cbegin(); it != imp.notRead.cend(); ++it)
        unread[it.key()] += it.value();
    for (auto it = unread.cbegin(); it != unread.cend(); ++it)
        report.warnings.append(QStringLiteral("Entitatile %1 nu au fost citite (%2)").arg(it.key()).arg(it.value()));

    // Everything was read: only now the drawing changes.
    {
        // Signals stay blocked during the changes, so views get a single changed signal from
        // notifyChanged at the end.
        const QSignalBlocker quiet(&drawing);
        // Only layers that differ from the drawing's are set.
        for (int i = 0; i < Drawing::LayerCount; ++i)
            if (!(drawing.layer(i) == imp.layers[size_t(i)]))
                drawing.setLayer(i, imp.layers[size_t(i)]);
        // Self-placing blocks still get built; built is null only for a slot that was never
        // reached.
        for (auto& b : built)
            if (b)
                drawing.addBlock(b);
        // Objects get the next ids in file order and keep the layers the importer gave them.
        drawing.appendObjects(std::move(objects));
    }
    drawing.notifyChanged();
    return report;
}

LoadReport importDxf(Drawing& drawing, const QString& path)
{
    // The path is also the name used in error messages.
    return importDxfFromBytes(drawing, readWholeFile(path), path);
}

// ---------------------------------------------------------------- export

namespace {

// Text for the writer with non-ASCII characters as \U+ escapes.
std::string ascii(const QString& s) { return encodeDxfText(s).toStdString(); }

// DXF names may not hold <>/\":;?*|=` nor control characters.
QString safeName(const QString& in)
{
    // Forbidden and control characters become underscores, and surrounding blanks go: "a/b "
    // becomes "a_b". A name left empty becomes "_".
    QString out;
    for (QChar c : in) {
        if (c.unicode() < 32 || QStringLiteral("<>/\\\":;?*|=`").contains(c))
            out.append(QLatin1Char('_'));
        else
            out.append(c);
    }
    out = out.trimmed();
    return out.isEmpty() ? QStringLiteral("_") : out;
}

// Writes a drawing through a DL_Dxf and a writer in the order write() lays out. Layer and block
// names are fixed in the constructor so every reference to them agrees.
class Exporter {
public:
    Exporter(const Drawing& d, DL_Dxf& dxf, DL_WriterA& w) : d_(d), dxf_(dxf), w_(w)
    {
        // Layer 0 is always "0". Names are compared upper-cased, and a clash gets _2, _3 and so
        // on, so two layers named "Wall" become "Wall" and "Wall_2".
        QSet<QString> used{QStringLiteral("0")};
        layerNames_[0] = QStringLiteral("0");
        for (int i = 1; i < Drawing::LayerCount; ++i) {
            QString n = safeName(d.layer(i).name);
            const QString base = n;
            for (int k = 2; used.contains(n.toUpper()); ++k)
                n = QStringLiteral("%1_%2").arg(base).arg(k);
            used.insert(n.toUpper());
            layerNames_[size_t(i)] = n;
        }
        QSet<QString> usedBlocks;
        // Block names get the same treatment, keyed by block pointer for writeObject and the block
        // records.
        for (const auto& b : d.blocks()) {
            // safeName also keeps the '*' of the file's own blocks out.
            const QString base = safeName(b->name());
            QString n = base;
            for (int k = 2; usedBlocks.contains(n.toUpper()); ++k)
                n = QStringLiteral("%1_%2").arg(base).arg(k);
            usedBlocks.insert(n.toUpper());
            blockNames_.insert(b.get(), n);
        }
    }

    void write()
    {
        // Sections in the order DXF expects: header, tables, blocks, entities. The objects section
        // is written afterwards by writeDxf.
        dxf_.writeHeader(w_);
        w_.sectionEnd();
        w_.sectionTables();
        dxf_.writeVPort(w_);
        // Three linetypes follow, the count given to the table.
        w_.tableLinetypes(3);
        dxf_.writeLinetype(w_, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        dxf_.writeLinetype(w_, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        dxf_.writeLinetype(w_, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        w_.tableEnd();
        w_.tableLayers(Drawing::LayerCount);
        for (int i = 0; i < Drawing::LayerCount; ++i) {
            const Layer& l = d_.layer(i);
            // The layer's own colour or the drawing default, mapped to the nearest palette index.
            // The pen width is clamped to 1-10 to index LineWeights.
            const int aci = nearestAci(d_.penColorOf(i));
            // Flag 4 is written for layers that are not pickable, and the off flag for hidden
            // ones, matching what addLayer reads back.
            dxf_.writeLayer(w_, DL_LayerData(layerNames_[size_t(i)].toStdString(), l.active ? 0 : 4, !l.visible),
                            DL_Attributes("", aci, LineWeights[std::clamp(l.penWidth, 1, 10) - 1],
                                          "CONTINUOUS", 1.0));
        }
        w_.tableEnd();
        w_.tableStyle(1);
        dxf_.writeStyle(w_, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
        w_.tableEnd();
        dxf_.writeView(w_);
        dxf_.writeUcs(w_);
        w_.tableAppid(1);
        dxf_.writeAppid(w_, "ACAD");
        w_.tableEnd();
        dxf_.writeDimStyle(w_, 2.5, 0.625, 0.625, 0.625, 2.5);
        // The record of the model and paper space, then one per drawing block under its exported
        // name.
        dxf_.writeBlockRecord(w_);
        for (const auto& b : d_.blocks())
            dxf_.writeBlockRecord(w_, blockNames_.value(b.get()).toStdString());
        w_.tableEnd();
        w_.sectionEnd();

        w_.sectionBlocks();
        // The model and paper space blocks are written empty; the drawing's objects go into the
        // entities section.
        dxf_.writeBlock(w_, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
        dxf_.writeEndBlock(w_, "*Model_Space");
        dxf_.writeBlock(w_, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
        dxf_.writeEndBlock(w_, "*Paper_Space");
        dxf_.writeBlock(w_, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
        dxf_.writeEndBlock(w_, "*Paper_Space0");
        for (const auto& b : d_.blocks()) {
            const std::string n = blockNames_.value(b.get()).toStdString();
            dxf_.writeBlock(w_, DL_BlockData(n, 0, b->basePoint().x(), b->basePoint().y(), 0.0));
            for (const ObjectPtr& o : b->objects())
                writeObject(*o);
            dxf_.writeEndBlock(w_, n);
        }
        w_.sectionEnd();

        w_.sectionEntities();
        // Deleted objects are left out.
        for (const ObjectPtr& o : d_.objects())
            if (!Drawing::isDeleted(*o))
                writeObject(*o);
        w_.sectionEnd();
    }

private:
    const Drawing& d_;
    DL_Dxf& dxf_;
    DL_WriterA& w_;
    std::array<QString, Drawing::LayerCount> layerNames_;
    QHash<const SourceBlock*, QString> blockNames_;

    DL_Attributes attrs(const Object& o) const
    {
        // Colour 256, weight -1 and the BYLAYER linetype leave colour, weight and linetype to the
        // layer.
        return DL_Attributes(layerNames_[size_t(o.layer())].toStdString(), 256, -1, "BYLAYER", 1.0);
    }

    void polyline(const QList<QPointF>& pts, bool closed, const DL_Attributes& a)
    {
        // A POLYLINE followed by one VERTEX per point and its end.
        dxf_.writePolyline(w_, DL_PolylineData(int(pts.size()), 0, 0, closed ? 1 : 0), a);
        for (const QPointF& p : pts)
            dxf_.writeVertex(w_, DL_VertexData(p.x(), p.y(), 0.0, 0.0));
        dxf_.writePolylineEnd(w_);
    }

    void hatch(const QList<QPointF>& pts, const DL_Attributes& a)
    {
        // Fewer than three points cannot bound an area, so they become a closed polyline.
        if (pts.size() < 3) {
            polyline(pts, true, a);
            return;
        }
        hatch({pts}, DL_HatchData(1, true, 1.0, 0.0, "SOLID"), a);
    }

    // A hatch of closed loops of line edges.
    void hatch(const QList<QList<QPointF>>& loops, const DL_HatchData& h, const DL_Attributes& a)
    {
        dxf_.writeHatch1(w_, h, a);
        for (const QList<QPointF>& pts : loops) {
            DL_HatchLoopData loop(int(pts.size()));
            dxf_.writeHatchLoop1(w_, loop);
            for (qsizetype i = 0; i < pts.size(); ++i) {
                const QPointF p = pts[i], q = pts[(i + 1) % pts.size()];
                dxf_.writeHatchEdge(w_, DL_HatchEdgeData(p.x(), p.y(), q.x(), q.y()));
            }
            dxf_.writeHatchLoop2(w_, loop);
        }
        dxf_.writeHatch2(w_, h, a);
    }

    void patternHatch(const Hatch& h, const DL_Attributes& a)
    {
        QList<QList<QPointF>> loops;
        // Loops of fewer than three points are left out of the hatch.
        for (const QList<QPointF>& l : h.loops())
            if (l.size() >= 3)
                loops.append(l);
        // With no usable loop, every loop is written as a closed polyline instead.
        if (loops.isEmpty()) {
            for (const QList<QPointF>& l : h.loops())
                polyline(l, true, a);
            return;
        }
        // The pattern name is made safe and upper-cased, and the angle goes out in degrees.
        const QString name = safeName(h.pattern()).toUpper();
        hatch(loops, DL_HatchData(int(loops.size()), false, h.patternScale(), h.patternAngle() / Deg, ascii(name)), a);
    }

    // 72 points around the ellipse; the first is not repeated at the end.
    static QList<QPointF> ellipsePoints(const BoxShape& b)
    {
        QList<QPointF> pts;
        const double cs = std::cos(b.angle()), sn = std::sin(b.angle());
        for (int i = 0; i < 72; ++i) {
            const double t = 2 * M_PI * i / 72;
            const double x = b.halfWidth() * std::cos(t), y = b.halfHeight() * std::sin(t);
            pts.append(b.centre() + QPointF(x * cs - y * sn, x * sn + y * cs));
        }
        return pts;
    }

    void ellipse(const BoxShape& b, const DL_Attributes& a)
    {
        const QPointF c = b.centre();
        // Half sizes equal within a relative 1e-12 make a circle.
        if (std::abs(b.halfWidth() - b.halfHeight()) <= 1e-12 * std::max(1.0, b.halfWidth())) {
            dxf_.writeCircle(w_, DL_CircleData(c.x(), c.y(), 0.0, b.halfWidth()), a);
            return;
        }
        // The major axis is the longer half size.
        const bool wide = b.halfWidth() >= b.halfHeight();
        const double major = wide ? b.halfWidth() : b.halfHeight();
        const double minor = wide ? b.halfHeight() : b.halfWidth();
        const double ang = b.angle() + (wide ? 0 : M_PI / 2);
        // A zero major axis writes its centre as a one-point polyline.
        if (major <= 0) {
            polyline({c}, false, a);
            return;
        }
        dxf_.writeEllipse(w_, DL_EllipseData(c.x(), c.y(), 0.0, major * std::cos(ang), major * std::sin(ang), 0.0,
                                             minor / major, 0.0, 2 * M_PI),
                          a);
    }

    void writeObject(const Object& o)
    {
        const DL_Attributes a = attrs(o);
        switch (o.kind()) {
        case Kind::Line: {
            const auto& l = static_cast<const Line&>(o);
            dxf_.writeLine(w_, DL_LineData(l.a().x(), l.a().y(), 0.0, l.b().x(), l.b().y(), 0.0), a);
            break;
        }
        case Kind::Arc: {
            const auto& r = static_cast<const Arc&>(o);
            // The start angle is brought into [-π, π] before conversion: a start of 3π/2 is
            // written as -90 degrees, and the end is the start plus the sweep in degrees.
            const double s = std::remainder(r.startAngle(), 2 * M_PI) / Deg;
            dxf_.writeArc(w_, DL_ArcData(r.centre().x(), r.centre().y(), 0.0, r.radius(), s, s + r.sweep() / Deg), a);
            break;
        }
        case Kind::Polyline: {
            const auto& p = static_cast<const Polyline&>(o);
            polyline(p.points(), p.closed(), a);
            break;
        }
        case Kind::Polygon:
            hatch(static_cast<const Polygon&>(o).points(), a);
            break;
        case Kind::BSpline:
            spline(static_cast<const BSpline&>(o), a);
            break;
        case Kind::Frame:
            polyline(static_cast<const BoxShape&>(o).corners(), true, a);
            break;
        case Kind::Rectangle:
            hatch(static_cast<const BoxShape&>(o).corners(), a);
            break;
        case Kind::Ellipse:
            ellipse(static_cast<const BoxShape&>(o), a);
            break;
        case Kind::FilledEllipse:
            hatch(ellipsePoints(static_cast<const BoxShape&>(o)), a);
            break;
        case Kind::Text:
            text(static_cast<const Text&>(o), a);
            break;
        case Kind::Hatch:
            patternHatch(static_cast<const Hatch&>(o), a);
            break;
        case Kind::BlockRef: {
            const auto& r = static_cast<const BlockRef&>(o);
            // A reference whose block has no exported name is not written.
            if (!r.block() || !blockNames_.contains(r.block().get()))
                break;
            // The one scale goes to x and y, with z 1.
            dxf_.writeInsert(w_,
                             DL_InsertData(blockNames_.value(r.block().get()).toStdString(), r.position().x(),
                                           r.position().y(), 0.0, r.scale(), r.scale(), 1.0, r.angle() / Deg, 1, 1,
                                           0.0, 0.0),
                             a);
            break;
        }
        }
    }

    void spline(const BSpline& s, const DL_Attributes& a)
    {
        const QList<QPointF>& pts = s.points();
        const int n = int(pts.size());
        if (n < 2) {
            polyline(pts, false, a);
            return;
        }
        // Degree 3, or one less than the point count, with clamped uniform knots. For five points:
        // 0,0,0,0,1,2,2,2,2, the form splineObject reads back as a BSpline.
        const int p = n >= 4 ? 3 : n - 1;
        dxf_.writeSpline(w_, DL_SplineData(p, n + p + 1, n, 0, 8), a);
        for (int i = 0; i < n + p + 1; ++i)
            dxf_.writeKnot(w_, DL_KnotData(i <= p ? 0.0 : i >= n ? double(n - p) : double(i - p)));
        for (const QPointF& q : pts)
            dxf_.writeControlPoint(w_, DL_ControlPointData(q.x(), q.y(), 0.0, 1.0));
    }

    void text(const Text& t, const DL_Attributes& a)
    {
        // The justification's integer value is the TEXT horizontal justification and, plus one,
        // the MTEXT attachment point in the top row.
        const int h = int(t.justification());
        if (!t.text().contains(QLatin1Char('\n'))) {
            const QPointF p = t.position();
            dxf_.writeText(w_,
                           DL_TextData(p.x(), p.y(), 0.0, p.x(), p.y(), 0.0, t.height(), 1.0, 0, h, 0,
                                       ascii(t.text()), "Standard", t.angle() / Deg),
                           a);
            return;
        }
        // Several lines: one MTEXT attached at the top (left, centre or right),
        // a height above the first baseline, lines 1.6 heights apart.
        QString body = t.text();
        // The backslash is escaped first so the backslashes added for the braces are not doubled.
        body.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('{'), QLatin1String("\\{"))
            .replace(QLatin1Char('}'), QLatin1String("\\}"));
        QStringList lines = body.split(QLatin1Char('\n'));
        for (QString& l : lines)
            l = encodeDxfText(l);
        const double up = t.height();
        // The insertion point goes one height up along the text's normal, the inverse of the
        // top-row case in addMText.
        const QPointF ip = t.position() + QPointF(-std::sin(t.angle()) * up, std::cos(t.angle()) * up);
        dxf_.writeMText(w_,
                        DL_MTextData(ip.x(), ip.y(), 0.0, std::cos(t.angle()), std::sin(t.angle()), 0.0, t.height(),
                                     0.0, 1 + h, 1, 2, 1.6 * 3 / 5, lines.join(QLatin1String("\\P")).toStdString(),
                                     "Standard", t.angle() / Deg),
                        a);
    }
};

} // namespace

namespace {

// dxflib's own writer streams every line to its file with a flush. This one
// gathers the lines in a buffer of about a megabyte and hands each full buffer
// to the device in one write.
class BufferWriter final : public DL_WriterA {
public:
    // Size at which the buffer is handed on; the reserve leaves room for the value that crosses
    // it.
    static constexpr size_t Chunk = size_t(1) << 20;
    // The file name given to the base is empty; output goes only through sink_.
    BufferWriter(DL_Codes::version version, QIODevice& sink) : DL_WriterA("", version), sink_(sink)
    {
        out_.reserve(Chunk + 4096);
    }
    // Writes what is left; false when any write failed.
    bool finish()
    {
        pass();
        return ok_;
    }

    // Non-finite values are written as 0. When the number carries no point or exponent, ".0" is
    // added, so 5 is written as "5.0" and 1e+20 stays as it is.
    void dxfReal(int gc, double value) const override
    {
        code(gc);
        char buf[64];
        if (!std::isfinite(value))
            value = 0;
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        if (ec != std::errc())
            end = buf + std::snprintf(buf, sizeof buf, "%.17g", value);
        // A real keeps its decimal point, as DXF readers expect.
        if (std::none_of(buf, end, [](char c) { return c == '.' || c == 'e' || c == 'n' || c == 'i'; })) {
            *end++ = '.';
            *end++ = '0';
        }
        out_.append(buf, size_t(end - buf));
        out_.push_back('\n');
    }
    void dxfInt(int gc, int value) const override
    {
        code(gc);
        number(value);
        out_.push_back('\n');
    }
    void dxfHex(int gc, int value) const override
    {
        char buf[16];
        // The handle in upper-case hexadecimal, so 255 is written as "FF".
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, unsigned(value), 16);
        std::string hex(buf, end);
        for (char& c : hex)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        dxfString(gc, hex);
    }
    // A null string is written as an empty value.
    void dxfString(int gc, const char* value) const override { dxfString(gc, std::string(value ? value : "")); }
    void dxfString(int gc, const std::string& value) const override
    {
        code(gc);
        out_.append(value);
        out_.push_back('\n');
        // Owner tracking runs only after writeOwners.
        if (owners_)
            noteOwner(gc, value);
    }

    // From here on every object written gets its owner (330): the dictionary
    // that lists it, or none (0) for the root dictionary. Objects follow the
    // dictionaries that list them.
    void writeOwners() { owners_ = true; }

private:
    mutable bool owners_ = false;
    mutable std::string current_;
    mutable std::unordered_map<std::string, std::string> ownerOf_;

    // A handle (5) makes it the current object and writes its owner (330) right after: the object
    // that listed it through a 350 entry earlier, or 0 when none did. A 350 entry records the
    // current object as owner of the handle it names, so listings must come before the objects
    // they list.
    void noteOwner(int gc, const std::string& value) const
    {
        if (gc == 5) {
            current_ = value;
            const auto it = ownerOf_.find(value);
            code(330);
            out_.append(it == ownerOf_.end() ? std::string("0") : it->second);
            out_.push_back('\n');
        } else if (gc == 350) {
            ownerOf_.emplace(value, current_);
        }
    }

    QIODevice& sink_;
    mutable std::string out_;
    mutable bool ok_ = true;

    // After any short write, ok_ stays false and later buffers are dropped rather than written.
    void pass() const
    {
        if (ok_ && !out_.empty())
            ok_ = sink_.write(out_.data(), qint64(out_.size())) == qint64(out_.size());
        out_.clear();
    }

    // Group codes right-aligned in three columns, as the usual writers do.
    // Every value starts with its code, so a full buffer is passed on here.
    void code(int gc) const
    {
        // Each value starts with its code, so checking here hands on a full buffer before the next
        // pair.
        if (out_.size() >= Chunk)
            pass();
        if (gc >= 0 && gc < 10)
            out_.append("  ");
        else if (gc >= 10 && gc < 100)
            out_.push_back(' ');
        number(gc);
        out_.push_back('\n');
    }
    void number(int v) const
    {
        char buf[16];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, size_t(end - buf));
    }
};

// Writes header to entities through the Exporter, then the objects section with owners on, then
// EOF. Returns false when any write to out fell short.
bool writeDxf(const Drawing& drawing, QIODevice& out)
{
    DL_Dxf dxf;
    BufferWriter w(DL_Codes::AC1015, out);
    Exporter(drawing, dxf, w).write();
    // Owners are tracked only in the objects section.
    w.writeOwners();
    dxf.writeObjects(w);
    dxf.writeObjectsEnd(w);
    w.dxfEOF();
    return w.finish();
}

} // namespace

// Writes into an in-memory buffer and returns its bytes.
QByteArray dxfToBytes(const Drawing& drawing)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeDxf(drawing, buffer);
    return bytes;
}

void exportDxf(const Drawing& drawing, const QString& path)
{
    // writeDxf runs as the writing step, and its success flag is the callback's result.
    writeFileAtomically(path, [&drawing](QIODevice& out) { return writeDxf(drawing, out); });
}

// Printable ASCII stays, and control characters become spaces. Other characters in the 16-bit
// range become \U+ with four upper-case hex digits, so é becomes \U+00E9. A surrogate pair becomes
// a single "?", written for its high half only.
QString encodeDxfText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() >= 32 && c.unicode() < 127) {
            out.append(c);
        } else if (c.isSurrogate()) {
            // Outside the 16-bit range \U+ cannot name it.
            if (c.isHighSurrogate())
                out.append(QLatin1Char('?'));
        } else if (c.unicode() < 32) {
            out.append(QLatin1Char(' '));
        } else {
            out.append(QStringLiteral("\\U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper());
        }
    }
    return out;
}

// \U+ needs all four hex digits to be present; values that are surrogates are kept as written.
// %%d, %%p and %%c in either case become the degree, plus-minus and diameter signs.
QString decodeDxfText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 6 < text.size()
            && text.mid(i + 1, 2).compare(QLatin1String("U+"), Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const uint code = text.mid(i + 3, 4).toUInt(&ok, 16);
            if (ok && !QChar::isSurrogate(code)) {
                out.append(QChar(char16_t(code)));
                // Skips the U, the plus and four digits, and the loop steps past the backslash.
                i += 6;
                continue;
            }
        }
        if (text[i] == QLatin1Char('%') && i + 2 < text.size() && text[i + 1] == QLatin1Char('%')) {
            const QChar k = text[i + 2].toLower();
            if (k == QLatin1Char('d') || k == QLatin1Char('p') || k == QLatin1Char('c')) {
                out.append(k == QLatin1Char('d') ? QChar(0x00B0) : k == QLatin1Char('p') ? QChar(0x00B1) : QChar(0x2300));
                i += 2;
                continue;
            }
        }
        out.append(text[i]);
    }
    return out;
}

} // namespace zp::cad
