#pragma once
// Plain helpers of the main window's plan editor: the status texts, the grid step, the
// background picture's first placement, the zone panels' drag rules and the object list's
// rows. No widget here.

#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace zp::core {

// A value as "%6.3f" shows it with the decimal comma (" 0,400").
QString fixed63(double value);
// Status panel 0: "X: %6.3f Y: %6.3f" of the current point (drawing units).
QString cursorText(QPointF point);
// Status panel 1 while measuring: both lengths in the length unit, or "Prea mare" when either
// is above a limit that is not 0.
QString measureText(double dx, double dy, double limit);
// Status panel 2 while the length unit is defined.
QString unitText(double unit);
// The length unit of a drag: the absolute horizontal distance in drawing units (0 = refused).
double lengthUnitOfDrag(QPointF start, QPointF end);
// A grid step typed by the designer, rounded to a whole number, halves to even ("2,5" gives 2).
// Throws ConvertError when the text is not a number.
int gridStep(const QString &text);

// Where a freshly loaded background picture lies in a view of the given size (pixels).
QRect backgroundPlacement(QSize view);

// The edge or corner of a zone panel under the mouse (x, y in the panel's pixels, panel w × h):
// 1 left, 2 right, 3 top, 4 bottom, 5 top-left, 6 top-right, 7 bottom-left, 8 bottom-right;
// nullopt when the mouse is over none of them.
std::optional<int> panelDragModeAt(int x, int y, int w, int h);
// The panel's geometry after a drag step in a mode, the mouse at (x, y) in the panel's pixels.
QRect panelDragged(QRect geometry, int mode, int x, int y);

// One row of the object list: the drawing's id of the object and the name it was given.
struct ObjectRow {
    qint32 id = -1;
    QString name;
    bool operator==(const ObjectRow &) const = default;
};
// A legend line of the printed drawing: the number, two blanks and the name.
QString legendLine(const ObjectRow &row);

} // namespace zp::core
