// How long a damaged or oversized picture takes to be refused, through Qt's plain
// reader (as the plan's background read it) and through the checked reader of the
// platform as the background reads it (scaled to what a shown picture needs): JPEGs
// cut in half, to a quarter and before their end marker, small JPEGs whose header
// claims 8000 x 8000 (baseline and progressive), a JPEG whose header claims 65,000
// rows, and a BMP cut in half.
//
// `picture_refusal CASE plain|checked` reads one case once, so that
// `/usr/bin/time -v` gives the peak memory of that read alone.
#include "platform/desktop/picturecheck.h"
#include "tests/platform/desktop/jpegsamples.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

QByteArray bmp(const QImage &image)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "BMP");
    return bytes;
}

QImage plainRead(const QByteArray &bytes)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b);
    r.setAutoTransform(true);
    return r.read();
}

zp::desktop::ReadPicture checkedRead(const QByteArray &bytes)
{
    return zp::desktop::readPicture(bytes, {}, zp::desktop::kMaxReadSide, true,
                                    [](const QSize &size) { return zp::desktop::shownSize(size); });
}

std::vector<std::pair<const char *, QByteArray>> cases()
{
    QImage photo(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    const QByteArray whole = jpegsamples::jpeg(photo, false, 75);
    QImage plan(200, 150, QImage::Format_RGB32);
    plan.fill(QColor(10, 20, 30));
    QByteArray cut = bmp(plan);
    cut.truncate(cut.size() / 2);
    return {{"whole JPEG", whole},
            {"JPEG cut in half", whole.left(whole.size() / 2)},
            {"JPEG cut to 25 %", whole.left(whole.size() / 4)},
            {"JPEG without end marker", whole.left(whole.size() - 2)},
            {"JPEG claiming 8000 x 8000", jpegsamples::claiming(jpegsamples::jpeg(plan), 8000, 8000)},
            {"progressive JPEG claiming 8000 x 8000", jpegsamples::claiming(jpegsamples::jpeg(plan, true), 8000, 8000)},
            {"JPEG claiming 65000 rows", jpegsamples::claiming(jpegsamples::jpeg(plan), 200, 65000)},
            {"BMP cut in half", cut}};
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImageReader::supportedImageFormats(); // the plugins load before anything is timed
    for (const auto &[label, bytes] : cases()) {
        if (argc == 3 && std::strcmp(argv[1], label) != 0)
            continue;
        const bool plainOnly = argc == 3 && std::strcmp(argv[2], "plain") == 0;
        const bool checkedOnly = argc == 3 && !plainOnly;
        QElapsedTimer t;
        if (!checkedOnly) {
            t.start();
            const QImage plain = plainRead(bytes);
            std::printf("%s (%lld bytes): plain reader %.1f ms, %s\n", label, qlonglong(bytes.size()),
                        t.nsecsElapsed() / 1e6,
                        plain.isNull() ? "refused" : qPrintable(QStringLiteral("read %1 x %2")
                                                                     .arg(plain.width())
                                                                     .arg(plain.height())));
        }
        if (!plainOnly) {
            t.restart();
            const zp::desktop::ReadPicture checked = checkedRead(bytes);
            std::printf("%s (%lld bytes): checked reader %.3f ms, %s\n", label, qlonglong(bytes.size()),
                        t.nsecsElapsed() / 1e6,
                        checked.image.isNull()
                            ? qPrintable(QStringLiteral("refused: ") + checked.error)
                            : qPrintable(QStringLiteral("read %1 x %2").arg(checked.image.width()).arg(checked.image.height())));
        }
    }
    return 0;
}
