// How long a damaged background picture takes to be refused, through Qt's
// plain reader (as the plan's background read it) and through the checked
// reader of the platform: a 200 x 150 JPEG whose header claims 65,000 rows,
// and a BMP cut in half.
#include "platform/desktop/picturecheck.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    image.save(&b, format);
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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImage plan(200, 150, QImage::Format_RGB32);
    plan.fill(QColor(10, 20, 30));
    QByteArray tall = encoded(plan, "JPEG");
    const qsizetype sof = tall.indexOf(QByteArray("\xff\xc0", 2));
    tall[sof + 5] = char(0xfe); // 65,000 rows
    tall[sof + 6] = char(0xe8);
    QByteArray cut = encoded(plan, "BMP");
    cut.truncate(cut.size() / 2);
    for (const auto &[label, bytes] : {std::pair{"tall JPEG", tall}, std::pair{"cut BMP", cut}}) {
        QElapsedTimer t;
        t.start();
        const QImage plain = plainRead(bytes);
        const double plainMs = t.nsecsElapsed() / 1e6;
        t.restart();
        const zp::desktop::ReadPicture checked = zp::desktop::readPicture(bytes, {}, 16384, true);
        const double checkedMs = t.nsecsElapsed() / 1e6;
        std::printf("%s: plain reader %.1f ms, %s; checked reader %.3f ms, %s\n", label, plainMs,
                    plain.isNull() ? "refused" : "accepted", checkedMs,
                    checked.image.isNull() ? qPrintable(QStringLiteral("refused: ") + checked.error) : "accepted");
    }
    return 0;
}
