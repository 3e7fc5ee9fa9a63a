/*
 * Builds the temperature-drop nomogram picture and draws onto it: the grid of a pipe, the spacing
 * lines of a floor covering with their labels, and a vertical trace line. coveringLines picks
 * lines17 or lines20 by pipe. drawCovering draws those lines, then asks labelBoxes for
 * non-overlapping label boxes and paints each label on white. drawGrid replaces the whole picture
 * with blankNomogram before drawing, so it has to come before drawCovering and drawTrace, which
 * paint over what is already there. Coordinates are image pixels with y growing downward, so a
 * height measured up from the bottom edge is written as H − v.
 */
#include "radiant_floor/nomogram.h"

#include "platform/text/numbers.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace zp::radiant {

namespace {

constexpr int W = kNomogramWidth;
constexpr int H = kNomogramHeight;

// H − v, rounded with halves to the even neighbour.
int below(double v)
{
    // For example, below(265.2) gives 338 − 265.2 = 72.8, which rounds to 73, and below(32.5)
    // gives 305.5, which goes to the even 306.
    return int(text::roundHalfEven(H - v));
}

NomogramLine spacingLine(int spacing_mm, QPoint from, QPoint to, QPoint textAt)
{
    // The label is "l=" followed by the spacing, so a spacing of 160 gives "l=160".
    return {QLine(from, to), textAt, QStringLiteral("l=") + QString::number(spacing_mm)};
}

// The 17x2 lines: spacing 330, 250, 160, 80 per covering.
QList<NomogramLine> lines17(Covering c)
{
    // Most lines start on the bottom edge and end on the top edge or on the right edge (x = W).
    // The widest spacings of the carpets start on the left edge instead, for example Carpet5 330
    // at (0, 306). Any other covering gets no lines.
    switch (c) {
    case Stone:
        return {spacingLine(330, {60, H}, {317, 0}, {277, 10}), spacingLine(250, {91, H}, {397, 0}, {357, 20}),
                spacingLine(160, {164, H}, {W, below(265.2)}, {W - 40, below(265.2)}),
                spacingLine(80, {203, H}, {W, H - 156}, {W - 40, H - 156})};
    case Parquet:
        return {spacingLine(330, {5, H}, {263, 0}, {223, 10}), spacingLine(250, {44, H}, {325, 0}, {285, 20}),
                spacingLine(160, {109, H}, {W, below(322.4)}, {W - 40, below(322.4)}),
                spacingLine(80, {135, H}, {W, below(185.9)}, {W - 40, below(185.9)})};
    case Carpet5:
        return {spacingLine(330, {0, below(32.5)}, {244, 0}, {197, 10}), spacingLine(250, {13, H}, {308, 0}, {268, 20}),
                spacingLine(160, {82, H}, {W, below(317.2)}, {W - 40, below(317.2)}),
                spacingLine(80, {122, H}, {W, below(249.6)}, {W - 40, below(249.6)})};
    case Carpet10:
        return {spacingLine(330, {0, below(48.1)}, {195, 0}, {155, 10}), spacingLine(250, {30, H}, {229, 0}, {189, 20}),
                spacingLine(160, {73, H}, {310, 0}, {270, 30}),
                spacingLine(80, {122, H}, {W, H - 338}, {W - 40, H - 338})};
    default:
        return {};
    }
}

// The end of a 20x2 line: on the right edge at H − dy, or on the top edge at x.
struct End20 {
    bool right; // true: (W, H − v), text at (W − 30, H − v); false: (v, 0), text at (v − 30, ty)
    int v;
    // The label's top when the line ends on the top edge; it is not read when right is true.
    int ty;
};

QList<NomogramLine> lines20(Covering c)
{
    static const int spacings[7] = {50, 75, 100, 150, 200, 225, 300};
    // The rows are indexed directly by the covering's value, and the columns follow the order of
    // spacings.
    static const End20 ends[CoveringCount][7] = {
        {{true, 221, 0}, {true, 234, 0}, {true, 260, 0}, {true, 286, 0}, {false, 401, 10}, {false, 368, 10},
         {false, 304, 10}},
        {{true, 312, 0}, {false, 407, 10}, {false, 391, 15}, {false, 343, 10}, {false, 307, 15}, {false, 288, 10},
         {false, 240, 15}},
        {{false, 336, 10}, {false, 327, 25}, {false, 307, 10}, {false, 275, 25}, {false, 250, 10}, {false, 240, 25},
         {false, 208, 10}},
        {{false, 275, 10}, {false, 279, 25}, {false, 247, 10}, {false, 231, 25}, {false, 211, 10}, {false, 202, 25},
         {false, 176, 10}},
    };
    QList<NomogramLine> out;
    // A covering outside the table gives an empty list instead of indexing past the rows.
    if (c < Stone || c >= CoveringCount)
        return out;
    for (int i = 0; i < 7; ++i) {
        const End20 &e = ends[c][i];
        // Every 20x2 line starts at the bottom-left corner (0, H). For example, Stone at spacing
        // 50 ends at (417, 338 − 221 = 117), and its label sits 30 pixels to the left, at (387,
        // 117).
        if (e.right)
            out << spacingLine(spacings[i], {0, H}, {W, H - e.v}, {W - 30, H - e.v});
        else
            out << spacingLine(spacings[i], {0, H}, {e.v, 0}, {e.v - 30, e.ty});
    }
    return out;
}

} // namespace

QList<QLine> nomogramGrid(Pipe pipe)
{
    QList<QLine> out;
    if (pipe == Pipe::None)
        return out;
    // With i = 26 the line falls at y = 338 − 338 = 0, on the top border.
    for (int i = 1; i <= 26; ++i)
        out << QLine(0, H - 13 * i, W, H - 13 * i);
    // Any pipe that is not None and not P17x2 takes the 20x2 count and step.
    const int count = pipe == Pipe::P17x2 ? 26 : 25;
    const int step = pipe == Pipe::P17x2 ? 26 : 16;
    for (int j = 1; j <= count; ++j)
        out << QLine(step * j, H, step * j, 0);
    return out;
}

QList<NomogramLine> coveringLines(Pipe pipe, Covering covering)
{
    switch (pipe) {
    case Pipe::P17x2:
        return lines17(covering);
    case Pipe::P20x2:
        return lines20(covering);
    default:
        return {};
    }
}

QColor coveringColour(Covering covering)
{
    switch (covering) {
    case Stone:
        return QColor(0xFF, 0x00, 0x00);
    case Parquet:
        return QColor(0x00, 0xFF, 0x00);
    case Carpet5:
        return QColor(0xFF, 0x00, 0xFF);
    default:
        // Carpet10 and every other value fall here.
        return QColor(0x00, 0x00, 0xFF);
    }
}

std::optional<int> traceX(Pipe pipe, double flux_W_m2)
{
    if (pipe == Pipe::P17x2)
        return int(text::roundHalfEven(2.6 * flux_W_m2)) - 52;
    if (pipe == Pipe::P20x2)
        return int(text::roundHalfEven(3.2 * flux_W_m2));
    return std::nullopt;
}

// The boxes come back in the same order as lines, one per line, and drawCovering pairs them by
// index. Earlier labels keep their place, and later ones move around them.
QList<QRect> labelBoxes(const QList<NomogramLine> &lines, QSize textSize)
{
    QList<QRect> placed;
    for (const NomogramLine &l : lines) {
        QRect r(l.textAt, textSize);
        // Keeps a one-pixel margin inside the border on every side.
        r.moveLeft(std::clamp(r.left(), 1, W - 1 - r.width()));
        r.moveTop(std::clamp(r.top(), 1, H - 1 - r.height()));
        auto clashes = [&](const QRect &box) {
            for (const QRect &o : placed)
                if (o.adjusted(-1, -1, 1, 1).intersects(box))
                    return true;
            return false;
        };
        // The nearest free place below, else above, the label's own.
        QRect free = r;
        // The search stops as soon as free no longer clashes. If no free place turns up, free
        // stays at the clamped corner and the label overlaps an earlier one.
        for (int d = 1; d < H && clashes(free); ++d) {
            const QRect down = r.translated(0, d), up = r.translated(0, -d);
            // A downward shift is kept only if its bottom stays above the bottom border.
            if (down.bottom() <= H - 2 && !clashes(down))
                free = down;
            else if (up.top() >= 1 && !clashes(up))
                free = up;
        }
        placed << free;
    }
    return placed;
}

QImage blankNomogram()
{
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    // The rectangle is drawn to W − 1 and H − 1 so that its right and bottom sides stay inside the
    // image.
    p.drawRect(0, 0, W - 1, H - 1);
    return img;
}

void drawGrid(QImage &picture, Pipe pipe)
{
    // Any covering lines or trace already on the picture are discarded here.
    picture = blankNomogram();
    QPainter p(&picture);
    p.setPen(QPen(Qt::black, 1));
    for (const QLine &l : nomogramGrid(pipe))
        p.drawLine(l);
}

void drawCovering(QImage &picture, Pipe pipe, Covering covering)
{
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(coveringColour(covering), 2));
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    const QList<NomogramLine> lines = coveringLines(pipe, covering);
    for (const NomogramLine &l : lines)
        p.drawLine(l.line);
    // Each label on a white ground, so that no line runs through its text.
    const QFontMetrics metrics(f);
    // Every box gets the same size: the width of the three-digit text "l=330" plus 2 pixels, and
    // one line of text high.
    const QList<QRect> boxes =
        labelBoxes(lines, QSize(metrics.horizontalAdvance(QStringLiteral("l=330")) + 2, metrics.height()));
    for (int i = 0; i < lines.size(); ++i) {
        // The white fill comes after the lines, so it hides the part of any line under the label.
        // The text is drawn with the covering's pen.
        p.fillRect(boxes[i], Qt::white);
        p.drawText(boxes[i], Qt::AlignCenter, lines[i].text);
    }
}

void drawTrace(QImage &picture, int x)
{
    QPainter p(&picture);
    p.setPen(QPen(QColor(0x00, 0x00, 0xFF), 1));
    // The line spans the full height at x, which traceX supplies.
    p.drawLine(x, H, x, 0);
}

} // namespace zp::radiant
