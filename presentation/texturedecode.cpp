#include "presentation/texturedecode.h"

#include "platform/desktop/folders.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstring>

namespace korvalent {

namespace {

const QString kBmpCaption = QStringLiteral("BMP Unit");
const QString kTgaCaption = QStringLiteral("TGA File Error");

DecodedPicture failure(const QString &text, const QString &caption)
{
    DecodedPicture d;
    d.error = text;
    d.caption = caption;
    return d;
}

DecodedPicture bmpFailure(const char *text)
{
    return failure(QString::fromLatin1(text), kBmpCaption);
}

DecodedPicture jpegFailure(const QString &name)
{
    return failure(QStringLiteral("Couldn't load JPG - \"%1\"").arg(name), kBmpCaption);
}

DecodedPicture tgaReadFailure(const QString &name)
{
    return failure(QStringLiteral("Couldn't read file \"%1\".").arg(name), kTgaCaption);
}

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

bool sizeFits(qint64 w, qint64 h, int maxSize)
{
    return w >= 1 && h >= 1 && w <= maxSize && h <= maxSize;
}

// The rows of a Qt image in the given 8-bit layout, bottom row first, unpadded.
QByteArray bottomUpRows(const QImage &image, int bytesPerPixel)
{
    const int w = image.width();
    const int h = image.height();
    const qsizetype row = qsizetype(w) * bytesPerPixel;
    QByteArray out(row * h, Qt::Uninitialized);
    for (int y = 0; y < h; ++y)
        std::memcpy(out.data() + qsizetype(h - 1 - y) * row, image.constScanLine(y), size_t(row));
    return out;
}

// A Qt image decoded from bytes; null when the reader refuses it or it is
// larger than a texture may be.
QImage readImage(const QByteArray &bytes, const char *format, int maxSize, bool fit)
{
    QImageReader::setAllocationLimit(kDecodeAllocationLimitMb);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (size.isValid() && !sizeFits(size.width(), size.height(), maxSize))
        return {};
    if (fit && size.isValid())
        reader.setScaledSize(QSize(powerOfTwoBelow(size.width()), powerOfTwoBelow(size.height())));
    QImage image = reader.read();
    if (image.isNull() || !sizeFits(image.width(), image.height(), maxSize))
        return {};
    return image;
}

} // namespace

PictureKind pictureKind(const QString &name)
{
    const QString end = name.right(4);
    if (end == QLatin1String(".bmp"))
        return PictureKind::Bmp;
    if (end == QLatin1String(".jpg"))
        return PictureKind::Jpeg;
    if (end == QLatin1String(".tga"))
        return PictureKind::Tga;
    return PictureKind::None;
}

DecodedPicture decodeBmp(const QByteArray &bytes, const QString &, int maxSize, bool fit)
{
    // The headers are checked against the file before Qt's reader sees it, so
    // a header that promises more than the file holds is named for what it is.
    if (bytes.size() < 18 || bytes[0] != 'B' || bytes[1] != 'M')
        return bmpFailure("Error reading bitmap data");
    const quint32 infoSize = u32(bytes, 14);
    if (infoSize < 12 || qint64(bytes.size()) < 14 + qint64(infoSize))
        return bmpFailure("Error reading bitmap data");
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
            return bmpFailure("Error reading bitmap data");
        width = qint32(u32(bytes, 18));
        height = qint32(u32(bytes, 22));
        bitsPerPixel = u16(bytes, 28);
        compression = u32(bytes, 30);
        coloursUsed = u32(bytes, 46);
    }
    if (!sizeFits(width, height < 0 ? -height : height, maxSize))
        return bmpFailure("Error reading bitmap data");
    if (bitsPerPixel <= 8) {
        if (coloursUsed > (1u << bitsPerPixel))
            return bmpFailure("Error reading palette");
        const qint64 entries = coloursUsed ? coloursUsed : (qint64(1) << bitsPerPixel);
        const qint64 paletteEnd = 14 + qint64(infoSize) + entries * (core ? 3 : 4);
        if (bytes.size() < paletteEnd)
            return bmpFailure("Error reading palette");
    }
    if (compression == 0 || compression == 3) { // plain rows: their size is known
        const qint64 stride = ((width * bitsPerPixel + 31) / 32) * 4;
        const qint64 end = qint64(u32(bytes, 10)) + stride * (height < 0 ? -height : height);
        if (bytes.size() < end)
            return bmpFailure("Error reading bitmap data");
    }
    const QImage image = readImage(bytes, "bmp", maxSize, fit);
    if (image.isNull())
        return bmpFailure("Error reading bitmap data");
    DecodedPicture d;
    d.width = image.width();
    d.height = image.height();
    d.format = PixelFormat::Rgb;
    d.pixels = bottomUpRows(image.convertToFormat(QImage::Format_RGB888), 3);
    return d;
}

DecodedPicture decodeJpeg(const QByteArray &bytes, const QString &name, int maxSize, bool fit)
{
    const QImage image = readImage(bytes, "jpeg", maxSize, fit);
    if (image.isNull())
        return jpegFailure(name);
    DecodedPicture d;
    d.width = image.width();
    d.height = image.height();
    d.format = PixelFormat::Rgba;
    // Opaque: RGB32 turned into RGBA keeps alpha 255 on every pixel.
    d.pixels = bottomUpRows(image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_RGBA8888), 4);
    return d;
}

DecodedPicture decodeTga(const QByteArray &bytes, const QString &name, int maxSize)
{
    constexpr int kHeader = 18;
    if (bytes.size() < kHeader)
        return tgaReadFailure(name);
    const auto *h = reinterpret_cast<const uchar *>(bytes.constData());
    const int idLength = h[0];
    if (h[2] != 2)
        return failure(QStringLiteral("Couldn't load \"%1\". Compressed TGA files not supported.").arg(name),
                       kTgaCaption);
    if (h[1] != 0)
        return failure(QStringLiteral("Couldn't load \"%1\". Colormapped TGA files not supported.").arg(name),
                       kTgaCaption);
    if (h[16] != 24)
        return failure(QStringLiteral("Couldn't load \"%1\". Only 24 bit TGA files supported.").arg(name),
                       kTgaCaption);
    const qint64 width = u16(bytes, 12);
    const qint64 height = u16(bytes, 14);
    if (!sizeFits(width, height, maxSize))
        return tgaReadFailure(name);
    const bool topDown = h[17] & 0x20;
    const qint64 start = kHeader + idLength;
    const qint64 size = width * height * 3;
    if (bytes.size() < start + size)
        return tgaReadFailure(name);
    DecodedPicture d;
    d.width = int(width);
    d.height = int(height);
    d.format = PixelFormat::Rgb;
    d.pixels = QByteArray(qsizetype(size), Qt::Uninitialized);
    const qsizetype row = qsizetype(width) * 3;
    for (qint64 y = 0; y < height; ++y) {
        // Stored rows are bottom first unless the origin is at the top.
        const qint64 target = topDown ? height - 1 - y : y;
        const uchar *src = h + start + y * row;
        auto *dst = reinterpret_cast<uchar *>(d.pixels.data()) + target * row;
        for (qsizetype x = 0; x < row; x += 3) { // blue, green, red -> red, green, blue
            dst[x] = src[x + 2];
            dst[x + 1] = src[x + 1];
            dst[x + 2] = src[x];
        }
    }
    return d;
}

int powerOfTwoBelow(int size)
{
    int p = 1;
    while (p <= size / 2)
        p *= 2;
    return p;
}

DecodedPicture fitPowerOfTwo(const DecodedPicture &picture)
{
    if (!picture.ok())
        return picture;
    const int w = powerOfTwoBelow(picture.width);
    const int h = powerOfTwoBelow(picture.height);
    if (w == picture.width && h == picture.height)
        return picture;
    const int bpp = picture.bytesPerPixel();
    const QImage source(reinterpret_cast<const uchar *>(picture.pixels.constData()), picture.width, picture.height,
                        qsizetype(picture.width) * bpp,
                        picture.format == PixelFormat::Rgba ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const QImage scaled = source.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    DecodedPicture out = picture;
    out.width = w;
    out.height = h;
    // Rows stay in their order (bottom first): scaling does not flip.
    out.pixels = QByteArray(qsizetype(w) * h * bpp, Qt::Uninitialized);
    for (int y = 0; y < h; ++y)
        std::memcpy(out.pixels.data() + qsizetype(y) * w * bpp, scaled.constScanLine(y), size_t(w) * bpp);
    return out;
}

DecodedPicture decodePictureFile(const QString &folder, const QString &name, int maxSize, bool fit)
{
    const PictureKind kind = pictureKind(name);
    if (kind == PictureKind::None)
        return {};
    QFile file(zp::desktop::resolveFile(folder, name));
    const bool opened = file.exists() && file.open(QIODevice::ReadOnly);
    if (!opened) {
        switch (kind) {
        case PictureKind::Bmp:
            return failure(QStringLiteral("Error opening ") + name, kBmpCaption);
        case PictureKind::Jpeg:
            return jpegFailure(name);
        default:
            return failure(QStringLiteral("File not found  - ") + name, QStringLiteral("TGA Texture"));
        }
    }
    if (file.size() > kMaxPictureFileBytes) {
        switch (kind) {
        case PictureKind::Bmp:
            return bmpFailure("Error reading bitmap data");
        case PictureKind::Jpeg:
            return jpegFailure(name);
        default:
            return tgaReadFailure(name);
        }
    }
    const QByteArray bytes = file.readAll();
    switch (kind) {
    case PictureKind::Bmp:
        return decodeBmp(bytes, name, maxSize, fit);
    case PictureKind::Jpeg:
        return decodeJpeg(bytes, name, maxSize, fit);
    default:
        return fit ? fitPowerOfTwo(decodeTga(bytes, name, maxSize)) : decodeTga(bytes, name, maxSize);
    }
}

} // namespace korvalent
