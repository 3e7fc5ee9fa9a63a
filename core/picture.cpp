/*
 * Widget-free picture arithmetic for the image centre.
 */
#include "core/picture.h"

#include "platform/text/numbers.h"

#include <QTransform>

namespace zp::core {

QImage rotatedClockwise(const QImage &picture) {
    // A fast, unsmoothed transform is enough, because a quarter turn maps pixels exactly.
    return picture.transformed(QTransform().rotate(90), Qt::FastTransformation);
}

QSize roundCorner(QPoint origin, QPoint point) {
    // Each side is half the origin-minus-point difference, truncated toward zero. Origin (10,10)
    // and point (3,20) give (3,-5).
    return {(origin.x() - point.x()) / 2, (origin.y() - point.y()) / 2};
}

bool parsePictureSide(const QString &text, int &side, QString *error) {
    long long v = 0;
    // The text is trimmed before parsing, but the error message quotes it untrimmed.
    if (!text::tryParseInt(text.trimmed(), v)) {
        if (error)
            *error = QStringLiteral("'%1' is not a valid integer value").arg(text);
        return false;
    }
    // The value is checked as a long long before narrowing, so large inputs fail the range check
    // instead of wrapping.
    if (v < 1 || v > kMaxPictureSide) {
        if (error)
            *error = QStringLiteral("Latimea si inaltimea trebuie sa fie intre 1 si %1 pixeli.").arg(kMaxPictureSide);
        return false;
    }
    side = int(v);
    return true;
}

} // namespace zp::core
