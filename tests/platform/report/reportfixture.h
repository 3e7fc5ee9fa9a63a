#pragma once
// Reports shared by the report tests: a simple list report over numbered rows.

#include "platform/report/report.h"

#include <QBuffer>
#include <QImage>

#include <memory>

namespace zp::report::testing {

// The file bytes of a one-colour picture in the given format ("PNG", "BMP").
inline QByteArray pictureBytes(int w, int h, const QColor &colour, const char *format)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Rows "R1" ... "Rn" in field NUME, with the group key in field GRUP.
inline std::shared_ptr<ListRowSource> numberedRows(int count, const QStringList &groups = {})
{
    auto rows = std::make_shared<ListRowSource>();
    rows->setFields({QStringLiteral("NUME"), QStringLiteral("GRUP")});
    for (int i = 1; i <= count; ++i)
        rows->addRow({QStringLiteral("R%1").arg(i), groups.value(i - 1)});
    return rows;
}

// A4 portrait, 10 mm margins: a 20 mm page header, an 8 mm column header, a
// 5 mm detail line and a 10 mm page footer with the page number. The flow
// between them is 297 - 20 - 20 - 8 - 10 = 239 mm, room for 47 detail lines.
constexpr int kRowsPerPage = 47;
constexpr double kFirstRowTop_mm = 10 + 20 + 8;

inline ReportDescription listReport()
{
    ReportDescription desc;
    desc.title = QStringLiteral("Lista completa a Clientilor");
    desc.addBand(band(BandKind::PageHeader, 20,
                      {label(QStringLiteral("Lista completa a Clientilor"), {0, 2, 190, 8}, font(14, true, true),
                             Align::Center)},
                      QStringLiteral("antet")));
    desc.addBand(band(BandKind::ColumnHeader, 8,
                      {label(QStringLiteral("Numele si Prenumele"), {0, 1, 60, 6}, font(10, true))}));
    desc.addBand(band(BandKind::Detail, 5, {field(QStringLiteral("NUME"), {0, 0, 60, 5}).named("nume")}));
    desc.addBand(band(BandKind::PageFooter, 10,
                      {label(QStringLiteral("ZANTREL PLENORA - Proiectare Instalatii "), {0, 2, 100, 5}),
                       pageNumber(QStringLiteral("Pagina nr. "), {150, 2, 40, 5}, {}, Align::Right)},
                      QStringLiteral("subsol")));
    return desc;
}

} // namespace zp::report::testing
