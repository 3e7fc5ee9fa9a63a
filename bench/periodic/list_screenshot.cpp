// A picture of the first page of the printed list, for looking at by eye:
//   periodic_list_screenshot <file.png>
#include "periodic/raportsit.h"
#include "platform/report/render.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // With no argument, the picture goes to a fixed path under /tmp.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shots/12-periodic-list.png");
    QList<periodic::WorkRow> rows;
    // Twelve rows share every value except the numbered client, street, email and work text.
    for (int i = 1; i <= 12; ++i)
        rows << periodic::WorkRow{QStringLiteral("Client %1").arg(i), QStringLiteral("Str. Florilor %1, Iasi").arg(i),
                                  QStringLiteral("0232 123456"), QStringLiteral("client%1@example.ro").arg(i),
                                  QStringLiteral("15.01.2025"), QStringLiteral("Ionescu Vasile"), QStringLiteral("12"),
                                  QStringLiteral("NU"), QStringLiteral("Revizie anuala a centralei termice %1").arg(i)};
    // The rows are laid out into pages, but only the first page is painted.
    const auto pages = periodic::Traportsit().pages(rows);
    const double dpmm = 6; // about 150 dpi
    // An A4 landscape page of 297 by 210 mm at 6 pixels per mm gives a 1782 by 1260 pixel image.
    QImage image(int(297 * dpmm), int(210 * dpmm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    zp::report::paintPage(p, pages.front(), dpmm, dpmm);
    p.end();
    // The exit status is 0 when the PNG is written and 1 when the save fails.
    return image.save(out) ? 0 : 1;
}
