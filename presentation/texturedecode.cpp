/*
 * Turns picture files into bottom-first, unpadded pixel buffers: decodePictureFile picks a decoder
 * by the name's ending, opens and size-checks the file, and hands its bytes to decodeBmp,
 * decodeJpeg or decodeTga. BMP and JPEG go through the platform's picture reader and are repacked
 * from Qt images by bottomUpRows, while TGA headers and pixels are read here. Every failure is a
 * DecodedPicture with empty pixels and its kind's message and caption.
 */
#include "presentation/texturedecode.h"

#include "platform/desktop/folders.h"
#include "platform/desktop/picturecheck.h"

#include <QFile>
#include <QImage>

#include <cstring>

namespace korvalent {

namespace {

const QString kBmpCaption = QStringLiteral("BMP Unit");
const QString kTgaCaption = QStringLiteral("TGA File Error");

DecodedPicture failure(const QString &text, const QString &caption)
{
    // Pixels stay empty, so ok() is false for every failure.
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

quint16 u16(const QByteArray &b, qsizetype at)
{
    // Little-endian, as TGA stores its fields: bytes 0x20 0x03 give 800. The caller must have
    // checked that at and at + 1 lie inside the buffer.
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + at;
    return quint16(p[0] | p[1] << 8);
}

bool sizeFits(qint64 w, qint64 h, int maxSize)
{
    return zp::desktop::pictureSizeFits(w, h, maxSize);
}

// The rows of a Qt image in the given 8-bit layout, bottom row first, unpadded.
QByteArray bottomUpRows(const QImage &image, int bytesPerPixel)
{
    const int w = image.width();
    const int h = image.height();
    // Qt pads each scan line to a multiple of 4 bytes, so copying only w × bytesPerPixel bytes
    // drops the padding: a 3-pixel RGB row is 9 bytes of a 12-byte line. Source row y lands at h −
    // 1 − y.
    const qsizetype row = qsizetype(w) * bytesPerPixel;
    QByteArray out(row * h, Qt::Uninitialized);
    for (int y = 0; y < h; ++y)
        std::memcpy(out.data() + qsizetype(h - 1 - y) * row, image.constScanLine(y), size_t(row));
    return out;
}

// A Qt image decoded from bytes at its own size; null when the reader
// refuses it or it is larger than a texture may be (the checks of the
// platform's picture reader).
QImage readImage(const QByteArray &bytes, const char *format, int maxSize)
{
    return zp::desktop::readPicture(bytes, format, maxSize, false).image;
}

} // namespace

PictureKind pictureKind(const QString &name)
{
    // Compared case-sensitively, so "a.BMP" and "a.jpeg" give None.
    const QString end = name.right(4);
    if (end == QLatin1String(".bmp"))
        return PictureKind::Bmp;
    if (end == QLatin1String(".jpg"))
        return PictureKind::Jpeg;
    if (end == QLatin1String(".tga"))
        return PictureKind::Tga;
    return PictureKind::None;
}

DecodedPicture decodeBmp(const QByteArray &bytes, const QString &, int maxSize)
{
    // The headers are checked against the file before Qt's reader sees it, so
    // a header that promises more than the file holds is named for what it is.
    switch (zp::desktop::checkBmp(bytes, maxSize)) {
    case zp::desktop::BmpFault::Data:
        return bmpFailure("Error reading bitmap data");
    case zp::desktop::BmpFault::Palette:
        return bmpFailure("Error reading palette");
    case zp::desktop::BmpFault::None:
        break;
    }
    // Reached only when the headers agree with the file; a refusal by Qt's reader gets the same
    // data message.
    const QImage image = readImage(bytes, "bmp", maxSize);
    if (image.isNull())
        return bmpFailure("Error reading bitmap data");
    DecodedPicture d;
    d.width = image.width();
    d.height = image.height();
    d.format = PixelFormat::Rgb;
    d.pixels = bottomUpRows(image.convertToFormat(QImage::Format_RGB888), 3);
    return d;
}

DecodedPicture decodeJpeg(const QByteArray &bytes, const QString &name, int maxSize)
{
    const QImage image = readImage(bytes, "jpeg", maxSize);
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
    // The TGA header: byte 0 is the length of the ID field after the header, byte 1 the colour map
    // type, byte 2 the image type (2 is uncompressed true colour), bytes 12 to 15 width and
    // height, byte 16 bits per pixel, and bit 5 of byte 17 a top origin.
    const int idLength = h[0];
    // The type is tested first, so a file both compressed and colour-mapped is reported as
    // compressed.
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
    // Checked before any allocation; width and height are at most 65535, and qint64 keeps width ×
    // height × 3 from overflowing.
    if (!sizeFits(width, height, maxSize))
        return tgaReadFailure(name);
    const bool topDown = h[17] & 0x20;
    const qint64 start = kHeader + idLength;
    const qint64 size = width * height * 3;
    // All pixel data after the header and ID field must be present, so the row loop reads only
    // inside the buffer; bytes beyond it are ignored.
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

DecodedPicture decodePictureFile(const QString &folder, const QString &name, int maxSize)
{
    const PictureKind kind = pictureKind(name);
    if (kind == PictureKind::None)
        return {};
    QFile file(zp::desktop::resolveFile(folder, name));
    // A missing file is not opened at all, and its message depends only on the kind.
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
    // Checked before readAll, so an oversized file is never read into memory; it gets its kind's
    // read-error message.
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
        return decodeBmp(bytes, name, maxSize);
    case PictureKind::Jpeg:
        return decodeJpeg(bytes, name, maxSize);
    default:
        return decodeTga(bytes, name, maxSize);
    }
}

} // namespace korvalent
