#pragma once
// The temperature-drop nomogram of the floor-heating form: for the chosen pipe, one straight
// line per pipe spacing of a floor covering, relating a zone's heat flux (W/m², across) to
// the temperature difference (K, upwards), on a picture of 417 × 338 pixels. The lines only
// picture the design fits; the design never reads the picture. No widgets here.

#include "radiant_floor/floorzones.h"

#include <QColor>
#include <QImage>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace zp::radiant {

inline constexpr int kNomogramWidth = 417;  // pixels
inline constexpr int kNomogramHeight = 338; // pixels

// One spacing's line and its label ("l=160") with its top-left corner.
struct NomogramLine {
    QLine line;
    QPoint textAt;
    QString text;
    bool operator==(const NomogramLine &) const = default;
};

// The grid of a pipe: 26 horizontal lines every 13 pixels, then 26 vertical lines every 26
// pixels (17x2) or 25 every 16 pixels (20x2). No line for Pipe::None.
QList<QLine> nomogramGrid(Pipe pipe);
// The lines of a covering for a pipe, in drawing order.
QList<NomogramLine> coveringLines(Pipe pipe, Covering covering);
// The pen colour of a covering.
QColor coveringColour(Covering covering);
// The x of the trace line of a zone flux q (W/m²): 2,6 q rounded minus 52 (17x2) or 3,2 q
// rounded (20x2); nothing for Pipe::None.
std::optional<int> traceX(Pipe pipe, double flux_W_m2);

// Drawing on the picture (W × H, white with a black border before the grid).
// Where the labels of `lines` go, each `textSize` large: at its own corner, moved
// inside the picture and then down (or up) until it touches no label placed before.
QList<QRect> labelBoxes(const QList<NomogramLine> &lines, QSize textSize);

QImage blankNomogram();
void drawGrid(QImage &picture, Pipe pipe); // clears the picture, then draws the grid
void drawCovering(QImage &picture, Pipe pipe, Covering covering);
void drawTrace(QImage &picture, int x);

} // namespace zp::radiant
