/*
 * Formats the plan editor's status texts and works out its grid step, the background picture's
 * first placement and the zone panels' drag geometry.
 */
#include "core/plangeometry.h"

#include "platform/text/numbers.h"

#include <cmath>

namespace zp::core {

// Three decimals, padded on the left to six characters. Longer values are not cut, so 1234.5 gives
// nine characters.
QString fixed63(double value) { return zp::text::formatFixed(value, 3).rightJustified(6); }

QString cursorText(QPointF p) {
    return QStringLiteral("X: ") + fixed63(p.x()) + QStringLiteral(" Y: ") + fixed63(p.y());
}

QString measureText(double dx, double dy, double limit) {
    // A limit of 0 turns the check off. Only values above the limit are refused, so with limit 5,
    // dx 6 gives "Prea mare" while dx -6 does not.
    if (limit != 0 && (dx > limit || dy > limit))
        return QStringLiteral("Prea mare");
    return QStringLiteral("Lungimea X: ") + fixed63(dx) + QStringLiteral(" Lungimea Y: ") + fixed63(dy);
}

QString unitText(double unit) { return QStringLiteral("Unitatea de Masura : ") + fixed63(unit) + QLatin1Char(' '); }

// Only the horizontal distance counts; a purely vertical drag gives 0.
double lengthUnitOfDrag(QPointF start, QPointF end) { return std::abs(end.x() - start.x()); }

int gridStep(const QString &text) { return int(zp::text::roundHalfEven(zp::text::parseFloat(text))); }

// A 45-pixel margin on the left, top and bottom, and 55 on the right. An 800×600 view gives
// (45,45) with size 700×510.
QRect backgroundPlacement(QSize view) { return QRect(45, 45, view.width() - 100, view.height() - 90); }

// The 10-pixel corner squares are tested before the edges, and an edge matches only on its
// outermost pixel row or column. For w = 100, a top-right corner hit needs x > 89 and y < 10.
std::optional<int> panelDragModeAt(int x, int y, int w, int h) {
    if (x < 10 && y < 10)
        return 5;
    if (x > w - 11 && y < 10)
        return 6;
    if (x < 10 && y > h - 11)
        return 7;
    if (x > w - 11 && y > h - 11)
        return 8;
    if (x == 0)
        return 1;
    if (x == w - 1)
        return 2;
    if (y == 0)
        return 3;
    if (y == h - 1)
        return 4;
    return std::nullopt;
}

// In modes 1, 3 and 5, x and y are offsets that move the panel without resizing it. In modes 2, 4
// and 8, they become the new width or height directly.
QRect panelDragged(QRect g, int mode, int x, int y) {
    switch (mode) {
    case 1:
        g.moveLeft(g.left() + x);
        break;
    case 2:
        g.setWidth(x);
        break;
    case 3:
        g.moveTop(g.top() + y);
        break;
    case 4:
        g.setHeight(y);
        break;
    case 5:
        g.moveTopLeft(g.topLeft() + QPoint(x, y));
        break;
    case 6: {
        // The new height is taken before the move, because moveTop keeps the height; resetting it
        // afterwards keeps the bottom edge in place.
        const int h = g.height() - y;
        g.setWidth(x);
        g.moveTop(g.top() + y);
        g.setHeight(h);
        break;
    }
    case 7: {
        // Likewise, the width is taken before moveLeft so that the right edge stays where it was.
        const int w = g.width() - x;
        g.moveLeft(g.left() + x);
        g.setWidth(w);
        g.setHeight(y);
        break;
    }
    case 8:
        g.setWidth(x);
        g.setHeight(y);
        break;
    default:
        break;
    }
    // A panel never shrinks below its border.
    if (g.width() < 8)
        g.setWidth(8);
    // An 8-pixel floor on both sides stops a drag from collapsing or inverting the panel.
    if (g.height() < 8)
        g.setHeight(8);
    return g;
}

QString legendLine(const ObjectRow &row) {
    return QString::number(row.id) + QStringLiteral("  ") + row.name;
}

} // namespace zp::core
