/*
 * Registers the DejaVu font files with the application once, maps any requested family onto one of
 * the three DejaVu families, and builds fonts sized in dots of the 1200-per-inch grid. A
 * TextMeasure takes such a font's metrics and turns dot advances into millimetres. It caches
 * whole-text widths by string, and single-character advances in 256-entry blocks that are
 * allocated as they are first needed. wrap() uses width_mm to break text at newlines, between
 * words and, for a word wider than the line, inside the word.
 */
#include "platform/report/fonts.h"

#include <QFontDatabase>

namespace zp::report {

namespace {
const char *const kFontDir = "/usr/share/fonts/truetype/dejavu/";
const char *const kFontFiles[] = {
    "DejaVuSans.ttf",      "DejaVuSans-Bold.ttf",      "DejaVuSans-Oblique.ttf",     "DejaVuSans-BoldOblique.ttf",
    "DejaVuSerif.ttf",     "DejaVuSerif-Bold.ttf",     "DejaVuSerif-Italic.ttf",     "DejaVuSerif-BoldItalic.ttf",
    "DejaVuSansMono.ttf",  "DejaVuSansMono-Bold.ttf",  "DejaVuSansMono-Oblique.ttf", "DejaVuSansMono-BoldOblique.ttf",
};
} // namespace

bool ensureFonts()
{
    // The static lambda runs only on the first call and its result is returned from then on. The
    // add call sits left of `&& all`, so a file that fails does not stop the remaining files from
    // being registered.
    static const bool loaded = [] {
        bool all = true;
        for (const char *file : kFontFiles)
            all = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontDir) + QLatin1String(file)) >= 0 && all;
        return all;
    }();
    return loaded;
}

QString reportFamily(const QString &requested)
{
    // The prefix test ignores case, so "dejavu serif" is returned exactly as given.
    if (requested.startsWith(QLatin1String("DejaVu"), Qt::CaseInsensitive))
        return requested;
    const QString name = requested.toLower();
    // Fixed-pitch names are checked before serif names, so "Courier" maps to the mono family even
    // though Courier is also a serif face.
    for (const char *mono : {"courier", "mono", "consol", "fixed", "terminal"})
        if (name.contains(QLatin1String(mono)))
            return QStringLiteral("DejaVu Sans Mono");
    // A name that contains "sans" never maps to the serif family: "Sans Serif" contains "serif",
    // yet it becomes DejaVu Sans.
    if (!name.contains(QLatin1String("sans")))
        for (const char *serif : {"times", "serif", "roman", "georgia", "garamond", "book"})
            if (name.contains(QLatin1String(serif)))
                return QStringLiteral("DejaVu Serif");
    return QStringLiteral("DejaVu Sans");
}

QFont dotFont(const FontSpec &spec)
{
    ensureFonts();
    QFont font(reportFamily(spec.family));
    // Points are converted to dots as pt × 1200 / 72; 10 pt gives 166.67, which rounds to 167.
    // qMax keeps zero or tiny sizes at 1 dot.
    font.setPixelSize(qMax(1, qRound(spec.size_pt * kDotsPerInch / 72.0)));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

// m_metrics is declared before m_ascent and m_lineSpacing, so it is built before they read it.
// Dots become mm through kDotsPerMm (1200 / 25.4 ≈ 47.24).
TextMeasure::TextMeasure(const FontSpec &spec)
    : m_spec(spec), m_metrics(dotFont(spec)),
      m_ascent(m_metrics.ascent() / kDotsPerMm), m_lineSpacing(m_metrics.lineSpacing() / kDotsPerMm)
{
}

double TextMeasure::width_mm(const QString &text) const
{
    auto it = m_widths.constFind(text);
    if (it != m_widths.constEnd())
        return *it;
    // The cache is emptied all at once above 50000 entries, which bounds its memory; it then fills
    // up again from scratch.
    if (m_widths.size() > 50000)
        m_widths.clear();
    const double width = m_metrics.horizontalAdvance(text) / kDotsPerMm;
    m_widths.insert(text, width);
    return width;
}

double TextMeasure::roughWidth_mm(const QString &text) const
{
    double sum = 0;
    for (const QChar ch : text) {
        // The high byte of the character picks a block and the low byte picks an entry: 'é'
        // (U+00E9) is block 0, entry 0xE9. A fresh block is filled with -1, meaning "not yet
        // measured".
        auto &block = m_advances[ch.unicode() >> 8];
        if (!block) {
            block = std::make_unique<std::array<double, 256>>();
            block->fill(-1);
        }
        double &advance = (*block)[ch.unicode() & 0xff];
        if (advance < 0)
            advance = m_metrics.horizontalAdvance(ch) / kDotsPerMm;
        sum += advance;
    }
    return sum;
}

QStringList TextMeasure::wrap(const QString &text, double maxWidth_mm) const
{
    QStringList lines;
    // The width of a space is measured once, for joining words on a line.
    const double space = width_mm(QStringLiteral(" "));
    // CRLF becomes LF, so a stray '\r' never stays in a line. Each paragraph is then wrapped on
    // its own.
    const auto paragraphs = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        QString line;
        double lineWidth = 0;
        // SkipEmptyParts collapses runs of spaces; words are joined again with a single space.
        const auto words = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &word : words) {
            const double w = width_mm(word);
            // A word joins the current line only when line + space + word still fits.
            if (!line.isEmpty() && lineWidth + space + w <= maxWidth_mm) {
                line += QLatin1Char(' ') + word;
                lineWidth += space + w;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line.clear();
            lineWidth = 0;
            // The current line has been flushed; a word that fits on its own starts the next line.
            if (w <= maxWidth_mm) {
                line = word;
                lineWidth = w;
                continue;
            }
            // A word wider than the line: cut it where it overflows.
            QString rest = word;
            // The cut grows one character at a time while the next prefix still fits. It is always
            // at least one character, so even a character wider than the line moves the loop
            // forward. A remainder that fits becomes the current line, so the words after it can
            // join it.
            while (!rest.isEmpty()) {
                int n = 1;
                while (n < rest.size() && width_mm(rest.left(n + 1)) <= maxWidth_mm)
                    ++n;
                if (n == rest.size()) {
                    line = rest;
                    lineWidth = width_mm(rest);
                    break;
                }
                lines << rest.left(n);
                rest = rest.mid(n);
            }
        }
        // Each paragraph's last line is added even when empty, so "a\n\nb" gives the three lines
        // "a", "" and "b".
        lines << line;
    }
    return lines;
}

} // namespace zp::report
