#include "platform/desktop/picturecheck.h"

#include <QBuffer>
#include <QImageReader>

namespace zp::desktop {

namespace {

quint32 u32(const QByteArray &b, qsizetype at)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + at;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
quint16 u16(const QByteArray &b, qsizetype at)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + at;
    return quint16(p[0] | p[1] << 8);
}

} // namespace

QString pictureTooLargeText() { return QStringLiteral("imaginea este prea mare"); }
QString pictureDamagedText() { return QStringLiteral("fisierul imaginii este deteriorat"); }

bool pictureSizeFits(qint64 width, qint64 height, int maxSize)
{
    return width >= 1 && height >= 1 && width <= maxSize && height <= maxSize &&
           width * height * 4 <= qint64(kDecodeAllocationLimitMb) * 1024 * 1024;
}

BmpFault checkBmp(const QByteArray &bytes, int maxSize)
{
    if (bytes.size() < 18 || bytes[0] != 'B' || bytes[1] != 'M')
        return BmpFault::Data;
    const quint32 infoSize = u32(bytes, 14);
    if (infoSize < 12 || qint64(bytes.size()) < 14 + qint64(infoSize))
        return BmpFault::Data;
    const bool core = infoSize == 12;
    qint64 width, height;
    int bitsPerPixel;
    quint32 compression = 0, coloursUsed = 0;
    if (core) {
        width = u16(bytes, 18);
        height = qint16(u16(bytes, 20));
        bitsPerPixel = u16(bytes, 24);
    } else {
        if (infoSize < 40)
            return BmpFault::Data;
        width = qint32(u32(bytes, 18));
        height = qint32(u32(bytes, 22));
        bitsPerPixel = u16(bytes, 28);
        compression = u32(bytes, 30);
        coloursUsed = u32(bytes, 46);
    }
    if (!pictureSizeFits(width, height < 0 ? -height : height, maxSize))
        return BmpFault::Data;
    if (bitsPerPixel <= 8) {
        if (coloursUsed > (1u << bitsPerPixel))
            return BmpFault::Palette;
        const qint64 entries = coloursUsed ? coloursUsed : (qint64(1) << bitsPerPixel);
        const qint64 paletteEnd = 14 + qint64(infoSize) + entries * (core ? 3 : 4);
        if (bytes.size() < paletteEnd)
            return BmpFault::Palette;
    }
    if (compression == 0 || compression == 3) { // plain rows: their size is known
        const qint64 stride = ((width * bitsPerPixel + 31) / 32) * 4;
        const qint64 end = qint64(u32(bytes, 10)) + stride * (height < 0 ? -height : height);
        if (bytes.size() < end)
            return BmpFault::Data;
    }
    return BmpFault::None;
}

ReadPicture readPicture(const QByteArray &bytes, const QByteArray &format, int maxSize, bool autoTransform,
                        const std::function<QSize(const QSize &)> &scaledSize)
{
    QImageReader::setAllocationLimit(kDecodeAllocationLimitMb);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray kind = format.isEmpty() ? QImageReader::imageFormat(&buffer) : format;
    if (kind == "bmp" && checkBmp(bytes, maxSize) != BmpFault::None)
        return {{}, pictureDamagedText()};
    QImageReader reader(&buffer, kind);
    reader.setAutoTransform(autoTransform);
    const QSize size = reader.size();
    if (size.isValid() && !pictureSizeFits(size.width(), size.height(), maxSize))
        return {{}, pictureTooLargeText()};
    if (scaledSize && size.isValid())
        reader.setScaledSize(scaledSize(size));
    QImage image = reader.read();
    if (image.isNull())
        return {{}, reader.errorString()};
    if (!pictureSizeFits(image.width(), image.height(), maxSize))
        return {{}, pictureTooLargeText()};
    return {std::move(image), {}};
}

} // namespace zp::desktop
