#pragma once
// JPEG files made for the picture checks and their benchmark: encoded from a picture
// (baseline or progressive), and the same bytes with a frame header claiming another size.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

namespace jpegsamples {

inline QByteArray jpeg(const QImage &image, bool progressive = false, int quality = 80)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// The same file with its frame header (baseline or progressive) claiming width x height.
inline QByteArray claiming(QByteArray bytes, int width, int height)
{
    qsizetype sof = bytes.indexOf(QByteArray("\xff\xc0", 2));
    if (sof < 0)
        sof = bytes.indexOf(QByteArray("\xff\xc2", 2));
    bytes[sof + 5] = char(height >> 8);
    bytes[sof + 6] = char(height & 0xff);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width & 0xff);
    return bytes;
}

} // namespace jpegsamples
