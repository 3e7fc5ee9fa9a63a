/*
 * Checks picture bytes against what their headers promise, then decodes them through QImageReader
 * under a process-wide allocation limit. checkBmp and checkJpeg walk the raw bytes with little-
 * and big-endian readers. checkJpeg also fills a JpegFrame, whose size and coefficient bytes
 * jpegDecodeBytes turns into an estimate of peak memory. readPicture runs these checks before any
 * decoding, readPictureFile adds the open and the file-size check, and readShownPicture passes
 * shownSize as the scaling rule.
 */
#include "platform/desktop/picturecheck.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>

namespace zp::desktop {

namespace {

// Little-endian reads for BMP headers, with no bounds checks of their own: checkBmp's size tests
// keep each read inside the bytes.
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
// JPEG numbers are big-endian.
int be16(const QByteArray &b, qsizetype at)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + at;
    return p[0] << 8 | p[1];
}

// The 8 x 8 blocks of each component of a JPEG frame, from its start-of-frame
// segment (at `at`, after the length); 0 for a frame the numbers do not fit.
struct JpegBlocks {
    qint64 blocks = 0;
    bool valid = false;
};
JpegBlocks jpegBlocks(const QByteArray &bytes, qsizetype at, int length, JpegFrame &frame)
{
    JpegBlocks out;
    // The length counts its own two bytes, so 8 covers the precision, height, width and component
    // count that follow it.
    if (length < 8)
        return out;
    frame.height = be16(bytes, at + 1);
    frame.width = be16(bytes, at + 3);
    const int components = uchar(bytes[at + 5]);
    // Each component takes three bytes (identifier, sampling factors, table), hence 8 plus 3 per
    // component.
    if (components < 1 || components > 4 || length < 8 + 3 * components)
        return out;
    int hMax = 1, vMax = 1;
    for (int c = 0; c < components; ++c) {
        const int hv = uchar(bytes[at + 7 + 3 * c]);
        // The high nibble is the horizontal sampling factor and the low nibble the vertical one;
        // each must be 1..4.
        if ((hv >> 4) < 1 || (hv >> 4) > 4 || (hv & 15) < 1 || (hv & 15) > 4)
            return out;
        hMax = std::max(hMax, hv >> 4);
        vMax = std::max(vMax, hv & 15);
    }
    for (int c = 0; c < components; ++c) {
        const int hv = uchar(bytes[at + 7 + 3 * c]);
        // Each component covers the frame scaled by its factor over the largest one, rounded up,
        // then counted in 8 x 8 blocks, also rounded up. A 100 x 60 frame with factors 2x2, 1x1,
        // 1x1 gives 13 x 8 = 104 blocks for the first component. Each of the other two, at 50 x
        // 30, gives 7 x 4 = 28, for 160 in all.
        const qint64 w = (qint64(frame.width) * (hv >> 4) + hMax - 1) / hMax;
        const qint64 h = (qint64(frame.height) * (hv & 15) + vMax - 1) / vMax;
        out.blocks += ((w + 7) / 8) * ((h + 7) / 8);
    }
    out.valid = true;
    return out;
}

} // namespace

QString pictureTooLargeText() { return QStringLiteral("imaginea este prea mare"); }
QString pictureDamagedText() { return QStringLiteral("fisierul imaginii este deteriorat"); }
QString pictureIncompleteText() { return QStringLiteral("fisierul imaginii este incomplet"); }

bool pictureSizeFits(qint64 width, qint64 height, int maxSize)
{
    // 256 MB at four bytes per pixel allows 67,108,864 pixels. 8192 x 8192 fits exactly; 16384 x
    // 16384 (1 GiB) does not, however large maxSize is.
    return width >= 1 && height >= 1 && width <= maxSize && height <= maxSize &&
           width * height * 4 <= qint64(kDecodeAllocationLimitMb) * 1024 * 1024;
}

BmpFault checkBmp(const QByteArray &bytes, int maxSize)
{
    if (bytes.size() < 18 || bytes[0] != 'B' || bytes[1] != 'M')
        return BmpFault::Data;
    const quint32 infoSize = u32(bytes, 14);
    // The info header follows the 14-byte file header, and its size tells which field layout
    // applies: 12 is the core header with 16-bit sides.
    if (infoSize < 12 || qint64(bytes.size()) < 14 + qint64(infoSize))
        return BmpFault::Data;
    const bool core = infoSize == 12;
    qint64 width, height;
    int bitsPerPixel;
    quint32 compression = 0, coloursUsed = 0;
    if (core) {
        width = u16(bytes, 18);
        // A negative height marks rows stored top-down, so its magnitude is the one checked and
        // used.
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
        // A palette must not name more colours than the bits can index. Zero colours used means
        // the full 2^bits: at 8 bits with a 40-byte header, 256 four-byte entries end at byte
        // 1078.
        if (coloursUsed > (1u << bitsPerPixel))
            return BmpFault::Palette;
        const qint64 entries = coloursUsed ? coloursUsed : (qint64(1) << bitsPerPixel);
        const qint64 paletteEnd = 14 + qint64(infoSize) + entries * (core ? 3 : 4);
        if (bytes.size() < paletteEnd)
            return BmpFault::Palette;
    }
    if (compression == 0 || compression == 3) { // plain rows: their size is known
        // Rows are padded to whole 32-bit words: 10 pixels at 24 bits are 240 bits, rounded up to
        // 256, which is 32 bytes. The rows start at the data offset stored at byte 10.
        const qint64 stride = ((width * bitsPerPixel + 31) / 32) * 4;
        const qint64 end = qint64(u32(bytes, 10)) + stride * (height < 0 ? -height : height);
        if (bytes.size() < end)
            return BmpFault::Data;
    }
    return BmpFault::None;
}

JpegFault checkJpeg(const QByteArray &bytes, JpegFrame *frameOut)
{
    const qsizetype n = bytes.size();
    const auto byte = [&](qsizetype at) { return uchar(bytes[at]); };
    // Every JPEG starts with the start-of-picture marker FF D8.
    if (n < 2 || byte(0) != 0xFF || byte(1) != 0xD8)
        return JpegFault::Damaged;
    JpegFrame frame;
    bool haveFrame = false;
    int sof = 0;              // the start-of-frame marker: the kind of coding
    int scans = 0;
    qint64 codedBytes = 0;    // bytes of entropy-coded data, all scans
    qint64 blocks = 0;
    qsizetype at = 2;
    bool inScan = false;
    while (true) {
        if (inScan) {
            // Coded data runs to the next marker; 0xFF 0x00 is a coded 0xFF,
            // 0xFF 0xD0..0xD7 a restart marker inside the scan.
            while (at < n) {
                if (byte(at) != 0xFF) {
                    ++codedBytes;
                    ++at;
                    continue;
                }
                // A 0xFF as the very last byte ends the walk; the marker step below then runs out
                // of data and reports the file incomplete.
                if (at + 1 >= n)
                    break;
                const int next = byte(at + 1);
                if (next == 0x00) {
                    codedBytes += 1;
                    at += 2;
                } else if (next >= 0xD0 && next <= 0xD7) {
                    at += 2;
                } else if (next == 0xFF) {
                    ++at; // fill byte before a marker
                } else {
                    // Any other byte after 0xFF is a real marker, which ends the scan's coded
                    // data.
                    break;
                }
            }
            inScan = false;
        }
        if (at >= n)
            return JpegFault::Incomplete; // no end-of-picture marker
        if (byte(at) != 0xFF)
            return JpegFault::Damaged;
        // Fill bytes of 0xFF may stand before any marker.
        while (at < n && byte(at) == 0xFF)
            ++at;
        if (at >= n)
            return JpegFault::Incomplete;
        const int marker = byte(at++);
        if (marker == 0xD9)
            break; // end of picture
        // A second start of picture, or FF 00 outside a scan, cannot stand between segments.
        if (marker == 0xD8 || marker == 0x00)
            return JpegFault::Damaged;
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
            continue; // markers without a segment
        // Every other marker carries a two-byte big-endian length that counts itself.
        if (at + 2 > n)
            return JpegFault::Incomplete;
        const int length = be16(bytes, at);
        if (length < 2)
            return JpegFault::Damaged;
        if (at + length > n)
            return JpegFault::Incomplete;
        // C4, C8 and CC lie in the start-of-frame range but are other segments, so they are not
        // taken as frames.
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            if (haveFrame)
                return JpegFault::Damaged;
            const JpegBlocks b = jpegBlocks(bytes, at + 2, length, frame);
            if (!b.valid)
                return JpegFault::Damaged;
            haveFrame = true;
            sof = marker;
            blocks = b.blocks;
        } else if (marker == 0xDA) {
            // A scan before the frame has no blocks to code, so it is refused.
            if (!haveFrame)
                return JpegFault::Damaged;
            ++scans;
            inScan = true;
        }
        // The scan header is skipped like any other segment; its coded data follows and is walked
        // at the top of the loop.
        at += length;
    }
    // Reaching the end marker without a frame or without a scan means the coded picture itself is
    // missing.
    if (!haveFrame || scans == 0)
        return JpegFault::Incomplete;
    // Huffman coding spends at least one bit per block on its DC value; a
    // sequential scan one more on its AC values (their end, or the first one).
    // Arithmetic, lossless and hierarchical coding are left to the decoder.
    frame.progressive = sof == 0xC2;
    const int bitsPerBlock = (sof == 0xC0 || sof == 0xC1) ? 2 : sof == 0xC2 ? 1 : 0;
    // With the 160 blocks above in a baseline frame, fewer than 40 coded bytes (320 bits) mark the
    // file as cut short.
    if (codedBytes * 8 < blocks * bitsPerBlock)
        return JpegFault::Incomplete;
    // A picture coded in several scans is decoded from every coefficient of
    // every block (64 of 2 bytes), held until the last scan.
    if (scans > 1 || frame.progressive)
        frame.coefficientBytes = blocks * 64 * 2;
    if (frameOut)
        *frameOut = frame;
    return JpegFault::None;
}

QSize shownSize(const QSize &size, qint64 maxPixels)
{
    QSize out = size;
    // Both sides halve together and never drop below 1. 10000 x 8000 (80 million pixels) becomes
    // 5000 x 4000, then 2500 x 2000, the first size within 4096 x 4096.
    while (qint64(out.width()) * out.height() > maxPixels && (out.width() > 1 || out.height() > 1))
        out = QSize(std::max(1, out.width() / 2), std::max(1, out.height() / 2));
    return out;
}

namespace {

// Bytes a JPEG decode to `target` holds at its peak: the coefficients of a
// picture coded in several scans, the decoder's output at the largest of 1/1,
// 1/2, 1/4, 1/8 that is not below the target, and the target when it is
// scaled from that.
qint64 jpegDecodeBytes(const JpegFrame &frame, const QSize &target)
{
    int denominator = 1;
    // An empty target leaves the decode at full size.
    if (target.width() > 0 && target.height() > 0) {
        // The largest reduction of 1, 2, 4 or 8 that keeps both sides at or above the target. An
        // 8000 x 6000 frame read at 3000 x 2250 has ratio 2, so it is decoded at 4000 x 3000
        // (48,000,000 bytes). The scaled copy adds 27,000,000 more.
        const int ratio = std::min(frame.width / target.width(), frame.height / target.height());
        denominator = ratio >= 8 ? 8 : ratio >= 4 ? 4 : ratio >= 2 ? 2 : 1;
    }
    const qint64 w = (frame.width + denominator - 1) / denominator;
    const qint64 h = (frame.height + denominator - 1) / denominator;
    qint64 total = frame.coefficientBytes + w * h * 4;
    // When the reduced decode already has the target size, no second picture is held.
    if (QSize(int(w), int(h)) != target)
        total += qint64(target.width()) * target.height() * 4;
    return total;
}

} // namespace

ReadPicture readPicture(const QByteArray &bytes, const QByteArray &format, int maxSize, bool autoTransform,
                        const std::function<QSize(const QSize &)> &scaledSize)
{
    // The limit is a static setting of QImageReader, so it applies to every reader in the process.
    QImageReader::setAllocationLimit(kDecodeAllocationLimitMb);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray kind = format.isEmpty() ? QImageReader::imageFormat(&buffer) : format;
    // Any BMP fault, in the palette or in the data, is reported as damage.
    if (kind == "bmp" && checkBmp(bytes, maxSize) != BmpFault::None)
        return {{}, pictureDamagedText()};
    QImageReader reader(&buffer, kind);
    reader.setAutoTransform(autoTransform);
    const QSize size = reader.size();
    if (size.isValid() && !pictureSizeFits(size.width(), size.height(), maxSize))
        return {{}, pictureTooLargeText()};
    JpegFrame jpeg;
    if (kind == "jpeg") {
        switch (checkJpeg(bytes, &jpeg)) {
        case JpegFault::Damaged:
            return {{}, pictureDamagedText()};
        case JpegFault::Incomplete:
            return {{}, pictureIncompleteText()};
        case JpegFault::None:
            break;
        }
    }
    // The callback only sees a size the header announced; without one, the picture is read at its
    // own size.
    const QSize target = scaledSize && size.isValid() ? scaledSize(size) : size;
    if (kind == "jpeg" && size.isValid() &&
        jpegDecodeBytes(jpeg, target) > qint64(kDecodeAllocationLimitMb) * 1024 * 1024)
        return {{}, pictureTooLargeText()};
    if (target != size)
        reader.setScaledSize(target);
    QImage image = reader.read();
    // A failed decode returns the reader's own error text.
    if (image.isNull())
        return {{}, reader.errorString()};
    // The decoded size is checked as well, which also covers a header that announced no size.
    if (!pictureSizeFits(image.width(), image.height(), maxSize))
        return {{}, pictureTooLargeText()};
    return {std::move(image), {}};
}

ReadPicture readPictureFile(const QString &path, int maxSize, bool autoTransform,
                            const std::function<QSize(const QSize &)> &scaledSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    // The size is taken from the open file, so an oversized file is refused before readAll loads
    // it.
    if (file.size() > kMaxPictureFileBytes)
        return {{}, pictureTooLargeText()};
    return readPicture(file.readAll(), {}, maxSize, autoTransform, scaledSize);
}

ReadPicture readShownPicture(const QString &path, bool autoTransform, QSize *announced)
{
    // The callback records the announced size before scaling, so callers learn the file's own size
    // even when the picture comes back smaller.
    return readPictureFile(path, kMaxReadSide, autoTransform, [announced](const QSize &size) {
        if (announced)
            *announced = size;
        return shownSize(size);
    });
}

} // namespace zp::desktop
