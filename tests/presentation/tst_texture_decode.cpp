// The picture decoders of the presentation on pictures made here byte by byte:
// rows bottom first, padded and top-down bitmaps, JPEG alpha, the TGA layout
// and every failure message with its caption.
#include "presentation/texturedecode.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace korvalent;

namespace {

// Writes v little-endian, low byte first, as both BMP and TGA headers store it: 0x1234 at b gives
// b[at] = 0x34, b[at + 1] = 0x12. The caller must have sized b to hold at + 1.
void put16(QByteArray &b, int at, quint16 v)
{
    b[at] = char(v & 0xff);
    b[at + 1] = char(v >> 8);
}
// Four-byte little-endian store, e.g. 4096 becomes 00 10 00 00. A negative value cast to quint32
// lands as its two's-complement bytes, which is how the negative height and negative width cases
// are written.
void put32(QByteArray &b, int at, quint32 v)
{
    for (int k = 0; k < 4; ++k)
        b[at + k] = char((v >> (8 * k)) & 0xff);
}

// The colour of pixel (x, y), y counted from the top of the picture.
QColor colourAt(int x, int y)
{
    // Each channel differs along x and y, so a row or column that is flipped, shifted or misread
    // fails the check. Because & binds looser than *, blue is ((x + y) * 13) & 0xff: at (2, 3) the
    // colour is (74, 17, 65).
    return QColor((x * 37) & 0xff, (y * 91) & 0xff, (x + y) * 13 & 0xff);
}

// A 24-bit bitmap of w × h drawn with colourAt, rows padded to four bytes,
// stored bottom-up (or top-down with a negative height).
QByteArray bmp24(int w, int h, bool topDown = false)
{
    // Rows are rounded up to a multiple of four bytes: a 3-wide row of 9 bytes is stored in 12, a
    // 64-wide row needs no padding at 192.
    const int stride = (w * 3 + 3) / 4 * 4;
    // A 14-byte file header plus a 40-byte info header, then the pixels. Padding bytes stay zero.
    QByteArray b(54 + stride * h, '\0');
    b[0] = 'B';
    b[1] = 'M';
    // Standard BMP fields: file size at 2, pixel offset at 10, info header size at 14, width at
    // 18, height at 22, planes at 26, bits per pixel at 28 and image size at 34. The colour count
    // at 46 stays zero.
    put32(b, 2, quint32(b.size()));
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, quint32(w));
    put32(b, 22, quint32(topDown ? -h : h));
    put16(b, 26, 1);
    put16(b, 28, 24);
    put32(b, 34, quint32(stride * h));
    for (int y = 0; y < h; ++y) {
        // Bottom-up files store picture row y at h - 1 - y. Top-down files store it at y.
        const int stored = topDown ? y : h - 1 - y;
        for (int x = 0; x < w; ++x) {
            const QColor c = colourAt(x, y);
            char *p = b.data() + 54 + stored * stride + x * 3;
            // BMP keeps each pixel as blue, green, red.
            p[0] = char(c.blue());
            p[1] = char(c.green());
            p[2] = char(c.red());
        }
    }
    return b;
}

// A TGA of w × h (image type, colour-map type and bits as given), optional ID
// field and top-left origin, pixels drawn with colourAt.
QByteArray tga(int w, int h, int type = 2, int colourMap = 0, int bits = 24, int idLength = 0, bool topDown = false)
{
    // No colour map is ever written, whatever colourMap says, so the colour-map case differs from
    // a plain file only in byte 1. Bits at 16 only labels the file: pixels are always three bytes.
    QByteArray b(18 + idLength + w * h * 3, '\0');
    b[0] = char(idLength);
    b[1] = char(colourMap);
    b[2] = char(type);
    put16(b, 12, quint16(w));
    put16(b, 14, quint16(h));
    b[16] = char(bits);
    // Bit 0x20 of the descriptor byte marks a top-left origin.
    b[17] = char(topDown ? 0x20 : 0);
    for (int k = 0; k < idLength; ++k)
        b[18 + k] = 'I';
    for (int y = 0; y < h; ++y) {
        const int stored = topDown ? y : h - 1 - y;
        for (int x = 0; x < w; ++x) {
            const QColor c = colourAt(x, y);
            char *p = b.data() + 18 + idLength + (stored * w + x) * 3;
            p[0] = char(c.blue());
            p[1] = char(c.green());
            p[2] = char(c.red());
        }
    }
    return b;
}

// Every pixel of a decoded RGB picture matches colourAt, with rows bottom first.
bool matchesRows(const DecodedPicture &d)
{
    // A failed decode, or a buffer whose size is not width × height × bytes per pixel, counts as
    // no match. This size check comes before the loop, so the loop cannot read past the end.
    if (!d.ok() || d.pixels.size() != qsizetype(d.width) * d.height * d.bytesPerPixel())
        return false;
    for (int row = 0; row < d.height; ++row)
        for (int x = 0; x < d.width; ++x) {
            // Buffer row 0 must hold the picture's bottom row, whatever order the file stored its
            // rows in.
            const QColor c = colourAt(x, d.height - 1 - row);
            const auto *p = reinterpret_cast<const uchar *>(d.pixels.constData()) +
                            (qsizetype(row) * d.width + x) * d.bytesPerPixel();
            // Only the first three bytes of each pixel are compared, in R, G, B order. A fourth
            // alpha byte is skipped by the stride and never checked.
            if (p[0] != c.red() || p[1] != c.green() || p[2] != c.blue())
                return false;
        }
    return true;
}

QByteArray jpeg(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // One flat colour, so the lossy JPEG coding stays near (200, 40, 90). The checks on it allow a
    // few levels of error.
    image.fill(QColor(200, 40, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return bytes;
}

// The size limit handed to every decoder here. The "wider than a texture" case uses one more than
// it.
constexpr int kMax = 8192;

} // namespace

// The slots run in order, each _data slot feeding its rows to the slot of the same name.
class TestTextureDecode : public QObject {
    Q_OBJECT
private slots:
    void kindsByEnding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addRow("bmp") << "tunnel2.bmp" << int(PictureKind::Bmp);
        QTest::addRow("jpg") << "panou.jpg" << int(PictureKind::Jpeg);
        QTest::addRow("tga") << "x.tga" << int(PictureKind::Tga);
        // Endings are matched case-sensitively and only .bmp, .jpg and .tga are known: .JPG, .jpeg
        // and .png give None.
        QTest::addRow("upper-case JPG") << "panou.JPG" << int(PictureKind::None);
        QTest::addRow("jpeg") << "panou.jpeg" << int(PictureKind::None);
        QTest::addRow("png") << "panou.png" << int(PictureKind::None);
    }
    void kindsByEnding()
    {
        QFETCH(QString, name);
        QTEST(int(pictureKind(name)), "kind");
    }

    void bitmaps_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addRow("64 x 32") << bmp24(64, 32) << 64 << 32;
        QTest::addRow("3 wide, padded rows") << bmp24(3, 5) << 3 << 5;
        QTest::addRow("top-down") << bmp24(7, 4, true) << 7 << 4;
    }
    void bitmaps()
    {
        QFETCH(QByteArray, bytes);
        const DecodedPicture d = decodeBmp(bytes, QStringLiteral("t.bmp"), kMax);
        QVERIFY2(d.ok(), qPrintable(d.error));
        QTEST(d.width, "width");
        QTEST(d.height, "height");
        QCOMPARE(d.format, PixelFormat::Rgb);
        // Both the padded 3-wide rows and the top-down file must come out bottom row first with no
        // padding left in.
        QVERIFY(matchesRows(d)); // first row of the buffer = bottom row of the picture
    }

    void paletteBitmap()
    {
        QImage image(5, 3, QImage::Format_Indexed8);
        image.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
        image.fill(0);
        image.setPixel(0, 0, 1); // top-left blue
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "BMP"));
        const DecodedPicture d = decodeBmp(bytes, QStringLiteral("p.bmp"), kMax);
        QVERIFY2(d.ok(), qPrintable(d.error));
        // Decoded rows are 5 × 3 = 15 bytes with no padding, so the top row, stored last, begins
        // at 2 × 15 = 30.
        const auto *top = reinterpret_cast<const uchar *>(d.pixels.constData()) + 2 * 5 * 3; // last row = top
        // Blue at the top-left shows up in the third byte, which confirms that the output order is
        // RGB.
        QCOMPARE(int(top[2]), 255);
        QCOMPARE(int(top[0]), 0);
        QCOMPARE(int(uchar(d.pixels[0])), 255); // bottom-left red
    }

    void bitmapFailures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // bmp24(2, 2) is 70 bytes, so 30 zero bytes bring it to 100. It then claims 4096 × 4096
        // pixels, far more than the file holds.
        QByteArray huge = bmp24(2, 2).left(100);
        huge.append(QByteArray(100 - huge.size(), '\0'));
        put32(huge, 18, 4096);
        put32(huge, 22, 4096);
        QTest::addRow("4096 x 4096 over 100 bytes") << huge << "Error reading bitmap data";
        QTest::addRow("cut pixel data") << bmp24(16, 16).left(200) << "Error reading bitmap data";
        // Only the 54 header bytes remain, yet it declares 8 bits and 16 colours, so there is no
        // room for the table.
        QByteArray palette = bmp24(4, 4).left(54);
        put16(palette, 28, 8);
        put32(palette, 46, 16);
        QTest::addRow("short colour table") << palette << "Error reading palette";
        QByteArray tooMany = bmp24(4, 4);
        put16(tooMany, 28, 8);
        // The full file, but with a count of 100000 colours where 8 bits address at most 256.
        put32(tooMany, 46, 100000);
        QTest::addRow("more colours than 8 bits hold") << tooMany << "Error reading palette";
        QByteArray wide = bmp24(2, 2);
        put32(wide, 18, quint32(kMax + 1));
        QTest::addRow("wider than a texture") << wide << "Error reading bitmap data";
        QByteArray negativeWidth = bmp24(2, 2);
        put32(negativeWidth, 18, quint32(-2));
        QTest::addRow("negative width") << negativeWidth << "Error reading bitmap data";
        // No "BM" signature at the start.
        QTest::addRow("not a bitmap") << QByteArray("GIF89a and more bytes than a header") << "Error reading bitmap data";
        QTest::addRow("empty") << QByteArray() << "Error reading bitmap data";
    }
    void bitmapFailures()
    {
        QFETCH(QByteArray, bytes);
        const DecodedPicture d = decodeBmp(bytes, QStringLiteral("x.bmp"), kMax);
        QVERIFY(!d.ok());
        QTEST(d.error, "message");
        QCOMPARE(d.caption, QStringLiteral("BMP Unit"));
        // Each failure leaves no pixels and uses the caption "BMP Unit", whatever went wrong.
        QVERIFY(d.pixels.isEmpty());
    }

    void jpegGivesOpaqueRgba()
    {
        const DecodedPicture d = decodeJpeg(jpeg(100, 50), QStringLiteral("p.jpg"), kMax);
        QVERIFY2(d.ok(), qPrintable(d.error));
        QCOMPARE(d.format, PixelFormat::Rgba);
        QCOMPARE(d.width, 100);
        QCOMPARE(d.height, 50);
        // 100 × 50 = 5000 pixels of four bytes each: RGB plus an alpha byte.
        QCOMPARE(d.pixels.size(), 5000 * 4);
        // Every fourth byte, from index 3, is alpha and must be fully opaque.
        for (qsizetype k = 3; k < d.pixels.size(); k += 4)
            QCOMPARE(uchar(d.pixels[k]), uchar(255));
        QVERIFY(qAbs(int(uchar(d.pixels[0])) - 200) < 6);
    }

    void jpegFailures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("not a picture") << QByteArray("not a jpeg at all");
        QTest::addRow("cut after the header") << jpeg(64, 64).left(40);
        const QByteArray whole = jpeg(64, 64);
        QTest::addRow("cut in half") << whole.left(whole.size() / 2);
        QTest::addRow("without end marker") << whole.left(whole.size() - 2);
        QByteArray claim = whole;
        // Offsets after the SOF0 marker: length at +2, precision at +4, then height at +5 and
        // width at +7, both big-endian. 8000 is written as bytes 31 and 64.
        const qsizetype sof = claim.indexOf(QByteArray("\xff\xc0", 2));
        claim[sof + 5] = claim[sof + 7] = char(8000 >> 8); // 8000 x 8000 in a file of 64 x 64
        claim[sof + 6] = claim[sof + 8] = char(8000 & 0xff);
        QTest::addRow("claims 8000 x 8000") << claim;
    }
    void jpegFailures()
    {
        QFETCH(QByteArray, bytes);
        const DecodedPicture d = decodeJpeg(bytes, QStringLiteral("x.jpg"), kMax);
        QVERIFY(!d.ok());
        // Every JPEG failure, whatever its cause, gives this same text with the file name quoted.
        QCOMPARE(d.error, QStringLiteral("Couldn't load JPG - \"x.jpg\""));
        QCOMPARE(d.caption, QStringLiteral("BMP Unit"));
    }

    void targas_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("bottom-up") << tga(5, 3);
        QTest::addRow("identification field") << tga(4, 4, 2, 0, 24, 7);
        // With a top-left origin the rows must still come out bottom first, so the decoder has to
        // flip them.
        QTest::addRow("top-left origin") << tga(6, 2, 2, 0, 24, 0, true);
    }
    void targas()
    {
        QFETCH(QByteArray, bytes);
        const DecodedPicture d = decodeTga(bytes, QStringLiteral("x.tga"), kMax);
        QVERIFY2(d.ok(), qPrintable(d.error));
        QVERIFY(matchesRows(d));
    }

    void targaFailures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // Both the grey type 3 and the run-length type 10 are expected to give the "Compressed"
        // message.
        QTest::addRow("grey, type 3") << tga(2, 2, 3, 0, 8)
                                      << "Couldn't load \"x.tga\". Compressed TGA files not supported.";
        QTest::addRow("run-length, type 10") << tga(2, 2, 10)
                                             << "Couldn't load \"x.tga\". Compressed TGA files not supported.";
        QTest::addRow("colour map") << tga(2, 2, 2, 1) << "Couldn't load \"x.tga\". Colormapped TGA files not supported.";
        QTest::addRow("32 bits") << tga(2, 2, 2, 0, 32) << "Couldn't load \"x.tga\". Only 24 bit TGA files supported.";
        // 8 × 8 pixels need 192 bytes after the header. Only 100 remain.
        QTest::addRow("truncated") << tga(8, 8).left(18 + 100) << "Couldn't read file \"x.tga\".";
        // A 200-byte ID field is declared, but only 20 bytes follow the header.
        QTest::addRow("ID field eats the pixels") << tga(2, 2, 2, 0, 24, 200).left(18 + 20)
                                                  << "Couldn't read file \"x.tga\".";
        QTest::addRow("short header") << tga(2, 2).left(10) << "Couldn't read file \"x.tga\".";
        // The header alone, 18 bytes, claiming zero width.
        QTest::addRow("zero width") << tga(0, 4) << "Couldn't read file \"x.tga\".";
    }
    void targaFailures()
    {
        QFETCH(QByteArray, bytes);
        const DecodedPicture d = decodeTga(bytes, QStringLiteral("x.tga"), kMax);
        QVERIFY(!d.ok());
        QTEST(d.error, "message");
        // Decode failures use "TGA File Error", unlike the "TGA Texture" caption of a missing
        // file.
        QCOMPARE(d.caption, QStringLiteral("TGA File Error"));
    }

    void files_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        QTest::addRow("missing bitmap") << "lipsa.bmp" << "Error opening lipsa.bmp" << "BMP Unit";
        QTest::addRow("missing JPEG") << "lipsa.jpg" << "Couldn't load JPG - \"lipsa.jpg\"" << "BMP Unit";
        QTest::addRow("missing TGA") << "lipsa.tga" << "File not found  - lipsa.tga" << "TGA Texture";
        QTest::addRow("upper-case JPG: nothing said") << "bun.JPG" << "" << "";
    }
    void files()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        // Only bun.JPG exists in the folder, so every lipsa name is missing.
        QFile f(dir.filePath(QStringLiteral("bun.JPG")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(jpeg(8, 8));
        f.close();
        const DecodedPicture d = decodePictureFile(dir.path(), name, kMax);
        // Each row fails, even bun.JPG. That file exists, but its upper-case ending is not
        // recognised, so the result carries no message and no caption.
        QVERIFY(!d.ok());
        QTEST(d.error, "message");
        QTEST(d.caption, "caption");
    }

    // A picture is decoded at its own size, whatever it is: the mipmap
    // builder scales it to powers of two (a 100 x 50 JPEG gives 5000 pixels).
    void picturesKeepTheirSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addRow("1024 x 768") << 1024 << 768;
        QTest::addRow("panel 512 x 384") << 512 << 384;
        QTest::addRow("100 x 50") << 100 << 50;
        QTest::addRow("already 64 x 32") << 64 << 32;
        QTest::addRow("1 x 3") << 1 << 3;
    }
    void picturesKeepTheirSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("p.jpg")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(jpeg(width, height));
        f.close();
        const DecodedPicture d = decodePictureFile(dir.path(), QStringLiteral("p.jpg"), kMax);
        QVERIFY(d.ok());
        QCOMPARE(d.width, width);
        QCOMPARE(d.height, height);
        // The decoded size matches the file exactly, down to 1 × 3. Nothing is padded or cut to a
        // power of two.
        QCOMPARE(d.pixels.size(), qsizetype(width) * height * 4);
        // The first byte is red, near 200. The last byte is the final pixel's alpha, at 255.
        QVERIFY(qAbs(int(uchar(d.pixels[0])) - 200) < 8);
        QCOMPARE(uchar(d.pixels[d.pixels.size() - 1]), uchar(255));
    }

    void fileDecodes()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("tunnel2.bmp")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bmp24(64, 32));
        f.close();
        // The whole path from file to decoder, with the kind chosen by the ending.
        QVERIFY(matchesRows(decodePictureFile(dir.path(), QStringLiteral("tunnel2.bmp"), kMax)));
    }
};

// Generates main, which runs the slots of this class.
QTEST_MAIN(TestTextureDecode)
#include "tst_texture_decode.moc"
