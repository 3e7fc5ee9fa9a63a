/*
 * Loads Hershey fonts through the C library into a 128-slot glyph table, scaled so the capital
 * height is 1.0, and lays out one line of text as stroke polylines. Letters outside ASCII are
 * drawn as their NFD base letter, with extra accent strokes for the combining marks that follow
 * it. Loaded fonts go into a process-wide table keyed by index and guarded by a mutex. A
 * generation counter rises on every registration or clear, so holders of laid-out text can tell
 * that fonts changed. load copies every stroke out of the library's structure and frees it, so
 * later lookups only touch the VectorFont.
 */
#include "platform/cad/vectorfont.h"

#include <atomic>

#include "platform/cad/caderror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

// The library is C without C++ guards in its header.
extern "C" {
#include <hersheyfont.h>
}

namespace zp::cad {

namespace {
// Hershey glyphs of the Roman fonts: capital letters are 21 units high,
// the baseline at y = 0.
constexpr double HersheyCapHeight = 21.0;

// Guards every access to the table returned by registry(); registerFont, font and unregisterFonts
// each lock it for the whole access.
QMutex registryMutex;
// Function-local static, so the table is built on the first call, whichever of the registry
// functions runs first.
QHash<int, std::shared_ptr<const VectorFont>>& registry()
{
    static QHash<int, std::shared_ptr<const VectorFont>> r;
    return r;
}

QString unreadable(const QString& path)
{
    return QStringLiteral("Fontul vectorial %1 lipseste sau nu poate fi citit").arg(QDir::toNativeSeparators(path));
}
} // namespace

std::shared_ptr<const VectorFont> VectorFont::load(const QString& path)
{
    const QFileInfo info(path);
    // Checked before the library is called, so a missing, unreadable or empty file gives the same
    // named CadError as a parse failure.
    if (!info.isFile() || !info.isReadable() || info.size() == 0)
        throw CadError(unreadable(path));
    hershey_font* hf = hershey_jhf_font_load(QFile::encodeName(path).constData());
    if (!hf)
        throw CadError(unreadable(path));
    auto f = std::shared_ptr<VectorFont>(new VectorFont);
    f->path_ = path;
    int glyphCount = 0;
    // Only printable ASCII 32..126 is read; every other slot keeps advance 0, which glyphFor and
    // asciiGlyph treat as absent.
    for (int c = 32; c < 127; ++c) {
        hershey_glyph* g = hershey_font_glyph(hf, static_cast<unsigned char>(c));
        if (!g || g->width == 0)
            continue;
        ++glyphCount;
        Glyph& out = f->glyphs_[c];
        // Scaling by the cap height: a width of 21 gives an advance of 1.0, and a vertex (10.5,
        // 21) becomes (0.5, 1.0).
        out.advance = g->width / HersheyCapHeight;
        for (hershey_path* p = g->paths; p; p = p->next) {
            QPolygonF poly;
            poly.reserve(p->nverts);
            for (int i = 0; i < p->nverts; ++i)
                poly.append(QPointF(p->verts[i].x / HersheyCapHeight, p->verts[i].y / HersheyCapHeight));
            out.strokes.append(poly);
        }
    }
    // The strokes were copied point by point into QPolygonF, so nothing read from hf is used after
    // it is freed.
    hershey_font_free(hf);
    if (glyphCount == 0)
        throw CadError(unreadable(path));
    // Fallback space width: 16 / 21 ≈ 0.76 capital heights, so words stay apart even when the font
    // gives the space no width.
    if (f->glyphs_[' '].advance == 0)
        f->glyphs_[' '].advance = 16 / HersheyCapHeight;
    return f;
}

const VectorFont::Glyph* VectorFont::glyphFor(QChar c) const
{
    ushort u = c.unicode();
    // NFD puts the base letter first, e.g. 'ă' becomes 'a' + U+0306, so the 'a' slot is used. A
    // character whose decomposition does not start with ASCII falls through to '?'.
    if (u >= 128) {
        // ş, ţ, ă, î, … are drawn by their base letter.
        const QString d = QString(c).normalized(QString::NormalizationForm_D);
        u = d.isEmpty() ? 0 : d.at(0).unicode();
    }
    // Control characters, DEL and unmapped letters all use '?'; if the font lacks '?' too, the
    // result is null and the character is skipped.
    if (u < 32 || u >= 127)
        u = '?';
    const Glyph& g = glyphs_[u];
    return g.advance > 0 ? &g : nullptr;
}

namespace {

// Strokes of the accents the Hershey Roman fonts lack, in capital heights,
// x from the middle of the letter, y from the top of the letter (above) or
// from the baseline (below).
QList<QPolygonF> markStrokes(char16_t mark)
{
    // Offsets are in capital heights around the anchor that lineStrokes passes in. Negative y
    // values reach below that anchor, which is how the below marks hang under the baseline.
    auto poly = [](std::initializer_list<QPointF> pts) { return QPolygonF(QList<QPointF>(pts)); };
    switch (mark) {
    case 0x0306: // breve: ă
        return {poly({{-0.2, 0.16}, {-0.12, 0.07}, {0, 0.03}, {0.12, 0.07}, {0.2, 0.16}})};
    case 0x0302: // circumflex: â, î
        return {poly({{-0.18, 0.03}, {0, 0.2}, {0.18, 0.03}})};
    case 0x030C: // caron
        return {poly({{-0.18, 0.2}, {0, 0.03}, {0.18, 0.2}})};
    case 0x0301: // acute
        return {poly({{-0.06, 0.03}, {0.12, 0.22}})};
    case 0x0300: // grave
        return {poly({{0.06, 0.03}, {-0.12, 0.22}})};
    case 0x0308: // diaeresis
        return {poly({{-0.12, 0.05}, {-0.12, 0.12}}), poly({{0.12, 0.05}, {0.12, 0.12}})};
    case 0x0326: // comma below: ș, ț
        return {poly({{0.02, -0.1}, {0.04, -0.16}, {0.0, -0.3}, {-0.06, -0.36}})};
    case 0x0327: // cedilla: ş, ţ
        return {poly({{0.0, 0.0}, {0.0, -0.1}, {0.1, -0.17}, {0.04, -0.27}, {-0.08, -0.27}})};
    default:
        return {};
    }
}

// Below marks are anchored at the baseline and do not raise the stack of above marks.
bool isBelowMark(char16_t mark) { return mark == 0x0326 || mark == 0x0327; }

} // namespace

QList<QPolygonF> VectorFont::lineStrokes(const QString& line) const
{
    QList<QPolygonF> out;
    double x = 0;
    for (QChar c : line) {
        const Glyph* g = glyphFor(c);
        if (!g)
            continue;
        for (const QPolygonF& s : g->strokes)
            out.append(s.translated(x, 0));
        if (c.unicode() >= 128) {
            // Accents of a decomposed letter, drawn over or under its base letter.
            const QString d = QString(c).normalized(QString::NormalizationForm_D);
            const QChar base = d.isEmpty() ? c : d.at(0);
            // Capitals, 'i' and 't' start their above marks at the cap height 1.0; other letters
            // start them at 0.68.
            const double top = base.isUpper() || base == QLatin1Char('i') || base == QLatin1Char('t') ? 1.0 : 0.68;
            const double mid = x + g->advance / 2;
            // Each above mark lifts the next by 0.25; for example, two marks over a capital are
            // anchored at y 1.0 and 1.25.
            double above = top;
            for (qsizetype i = 1; i < d.size(); ++i) {
                const char16_t m = d.at(i).unicode();
                const double y0 = isBelowMark(m) ? 0.0 : above;
                for (const QPolygonF& s : markStrokes(m))
                    out.append(s.translated(mid, y0));
                if (!isBelowMark(m))
                    above += 0.25;
            }
        }
        // Marks never change the advance, so lineWidth, which sums the same advances, matches the
        // width of what lineStrokes draws.
        x += g->advance;
    }
    return out;
}

double VectorFont::lineWidth(const QString& line) const
{
    double x = 0;
    for (QChar c : line)
        if (const Glyph* g = glyphFor(c))
            x += g->advance;
    return x;
}

namespace {
// Read with relaxed ordering; it is only changed while registryMutex is held.
std::atomic<int> generation{0};
}

int fontGeneration() { return generation.load(std::memory_order_relaxed); }

void registerFont(int index, const QString& path)
{
    // Loaded outside the lock, so a slow file read does not block font() callers. A failed load
    // throws before the table is touched, keeping any font already under this index.
    auto f = VectorFont::load(path);
    QMutexLocker lock(&registryMutex);
    registry().insert(index, std::move(f));
    ++generation;
}

std::shared_ptr<const VectorFont> font(int index)
{
    QMutexLocker lock(&registryMutex);
    // An index that was never registered gives an empty shared_ptr.
    return registry().value(index);
}

void unregisterFonts()
{
    QMutexLocker lock(&registryMutex);
    registry().clear();
    ++generation;
}

QString systemHersheyFontPath()
{
    // The double-stroke Roman of the Hershey set, the closest to Roman Complex.
    return QStringLiteral("/usr/share/hershey-fonts/rowmand.jhf");
}

QString seedRomanCFont(const QString& folder)
{
    const QString dest = QDir(folder).filePath(QStringLiteral("RomanC.fnt"));
    // An existing RomanC.fnt is kept as it is, even if its content differs from the system font.
    if (QFileInfo::exists(dest))
        return dest;
    QDir().mkpath(folder);
    if (!QFile::copy(systemHersheyFontPath(), dest))
        throw CadError(QStringLiteral("Fontul vectorial %1 nu poate fi copiat in %2")
                           .arg(systemHersheyFontPath(), QDir::toNativeSeparators(dest)));
    return dest;
}

} // namespace zp::cad
