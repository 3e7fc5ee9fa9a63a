#pragma once
// The image centre's picture arithmetic, with no widgets: quarter turns, the corner of
// a rounded rectangle and the sizes a new picture may have.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace zp::core {

// The picture turned by 90 degrees clockwise: a w x h picture becomes h x w, and the
// pixel at (x, y) moves to (h - 1 - y, x).
QImage rotatedClockwise(const QImage &picture);

// The corner ellipse of a rounded rectangle dragged from `origin` to `point`: width
// (x1 - x2) / 2 and height (y1 - y2) / 2, divided as whole numbers toward zero, negative
// as they come.
QSize roundCorner(QPoint origin, QPoint point);

// Sizes of a new picture: whole numbers from 1 to kMaxPictureSide pixels.
inline constexpr int kMaxPictureSide = 10000;
// Reads one side of a new picture; false with the message to show when it is no whole
// number in range.
bool parsePictureSide(const QString &text, int &side, QString *error);

} // namespace zp::core
