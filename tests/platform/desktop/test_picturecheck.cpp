// The checked picture reader: JPEG files cut short or claiming more than they hold are
// refused before any decoding, a decode that would hold more than the allocation limit is
// refused, and a picture that is only shown is read scaled down to what it needs.
#include "platform/desktop/picturecheck.h"
#include "jpegsamples.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace zp::desktop;
using jpegsamples::claiming;
using jpegsamples::jpeg;

namespace {

// A picture with detail in every block, so its coded data is spread over the file.
QImage detailed(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x * y) % 256));
    return image;
}

QSize fitIn10000(const QSize &size) { return shownSize(size, 10000); }

} // namespace

class TestPictureCheck : public QObject {
    Q_OBJECT
private slots:
    // A JPEG cut in half, to a quarter or before its end marker is refused as incomplete;
    // the decoder would show it with a grey lower part.
    void jpegCutShort_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("fault");
        const QByteArray whole = jpeg(detailed(320, 240));
        QTest::newRow("whole") << whole << int(JpegFault::None);
        QTest::newRow("progressive") << jpeg(detailed(320, 240), true) << int(JpegFault::None);
        QTest::newRow("cut in half") << whole.left(whole.size() / 2) << int(JpegFault::Incomplete);
        QTest::newRow("cut to a quarter") << whole.left(whole.size() / 4) << int(JpegFault::Incomplete);
        QTest::newRow("without end marker") << whole.left(whole.size() - 2) << int(JpegFault::Incomplete);
        QTest::newRow("progressive, cut in half") << jpeg(detailed(320, 240), true).left(whole.size() / 2)
                                                  << int(JpegFault::Incomplete);
        QTest::newRow("header only") << whole.left(300) << int(JpegFault::Incomplete);
        QByteArray garbage = whole;
        garbage[2] = 'x'; // no marker where the first segment starts
        QTest::newRow("no marker") << garbage << int(JpegFault::Damaged);
    }
    void jpegCutShort()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, fault);
        QCOMPARE(int(checkJpeg(bytes)), fault);
        const ReadPicture read = readPicture(bytes, {}, kMaxReadSide);
        if (fault == int(JpegFault::None)) {
            QVERIFY2(!read.image.isNull(), qPrintable(read.error));
            QCOMPARE(read.image.size(), QSize(320, 240));
        } else {
            QVERIFY(read.image.isNull());
            QCOMPARE(read.error, fault == int(JpegFault::Incomplete) ? pictureIncompleteText() : pictureDamagedText());
        }
    }

    // A small picture whose header claims 8000 x 8000 cannot hold the blocks it claims:
    // refused from the header and the length of its coded data, before any decoding.
    void jpegClaimingMoreThanItHolds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QImage flat(200, 150, QImage::Format_RGB32);
        flat.fill(QColor(10, 20, 30));
        QTest::newRow("baseline") << claiming(jpeg(flat), 8000, 8000);
        QTest::newRow("progressive") << claiming(jpeg(flat, true), 8000, 8000);
    }
    void jpegClaimingMoreThanItHolds()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(checkJpeg(bytes), JpegFault::Incomplete);
        const ReadPicture read = readPicture(bytes, {}, kMaxReadSide, true, fitIn10000);
        QVERIFY(read.image.isNull());
        QCOMPARE(read.error, pictureIncompleteText());
    }

    // A picture coded in several scans is decoded from every coefficient at once: one whose
    // coefficients and decoded pixels together pass the allocation limit is refused as too
    // large, although its pixels alone would fit. (Its coded data is filler, never decoded.)
    void coefficientsPastTheLimit()
    {
        QImage flat(64, 64, QImage::Format_RGB32);
        flat.fill(QColor(10, 20, 30));
        QByteArray bytes = claiming(jpeg(flat, true), 7000, 7000);
        const qsizetype scan = bytes.indexOf(QByteArray("\xff\xda", 2));
        const int header = (uchar(bytes[scan + 2]) << 8) | uchar(bytes[scan + 3]);
        bytes.insert(scan + 2 + header, QByteArray(200 * 1024, '\x55'));
        JpegFrame frame;
        QCOMPARE(checkJpeg(bytes, &frame), JpegFault::None);
        QVERIFY(frame.progressive);
        const qint64 limit = qint64(kDecodeAllocationLimitMb) * 1024 * 1024;
        QVERIFY(pictureSizeFits(7000, 7000, kMaxReadSide));
        QVERIFY(frame.coefficientBytes + qint64(7000) * 7000 * 4 > limit);
        const ReadPicture read = readPicture(bytes, {}, kMaxReadSide);
        QVERIFY(read.image.isNull());
        QCOMPARE(read.error, pictureTooLargeText());
    }

    void shownSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("small") << QSize(800, 600) << QSize(800, 600);
        QTest::newRow("at the limit") << QSize(4096, 4096) << QSize(4096, 4096);
        QTest::newRow("one row more") << QSize(4096, 4097) << QSize(2048, 2048);
        QTest::newRow("8000 x 8000") << QSize(8000, 8000) << QSize(4000, 4000);
        QTest::newRow("scanned A1 plan") << QSize(9933, 7016) << QSize(2483, 1754);
        QTest::newRow("long strip") << QSize(16384, 2000) << QSize(8192, 1000);
    }
    void shownSizes()
    {
        QFETCH(QSize, size);
        QTEST(shownSize(size), "shown");
    }

    // A picture that is only shown is read at the size it needs, the JPEG decoder scaling
    // while it decodes; the size it announces is given to the caller.
    void shownPictureReadScaledDown_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("jpeg") << QByteArray("jpeg");
        QTest::newRow("progressive jpeg") << QByteArray("progressive");
        QTest::newRow("bmp") << QByteArray("bmp");
    }
    void shownPictureReadScaledDown()
    {
        QFETCH(QByteArray, format);
        const QImage image = detailed(800, 600);
        QByteArray bytes;
        if (format == "bmp") {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(image.save(&buffer, "BMP"));
        } else {
            bytes = jpeg(image, format == "progressive");
        }
        const ReadPicture read = readPicture(bytes, {}, kMaxReadSide, false, fitIn10000);
        QVERIFY2(!read.image.isNull(), qPrintable(read.error));
        QCOMPARE(read.image.size(), QSize(100, 75));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("poza"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QSize announced;
        const ReadPicture shown = readShownPicture(path, false, &announced);
        QCOMPARE(shown.image.size(), QSize(800, 600));
        QCOMPARE(announced, QSize(800, 600));
    }
};

QTEST_MAIN(TestPictureCheck)
#include "test_picturecheck.moc"
