/*
 * Builds a landscape A4 table report with a header holding the title, room and client labels, one
 * detail band of column fields bound by index to the zone file's columns, and a footer with the
 * page number. The layout is written in pixels of a 96-dpi page and converted with px.
 * describedFor copies the description and adds a page-start hook that sets the room and the
 * client. dataOf opens the room's zone file as the row source, and pages and preview combine the
 * two.
 */
#include "radiant_floor/raporttabel.h"

#include "platform/report/render.h"
#include "platform/report/tablesource.h"
#include "radiant_floor/floorzones.h"

using namespace zp::report;

namespace {

// Left edges of the fourteen fields on the detail line, pixels of the 96-dpi layout.
constexpr int kFieldLeft_px[zp::radiant::ZoneColumnCount] = {7, 69, 143, 211, 288, 355, 405,
                                                             497, 600, 688, 757, 844, 921, 984};
constexpr double kPageWidth_px = 1026; // printable width of A4 landscape within 12,7 mm margins

// The same names are used by the header labels and by the page-start hook, so that setText finds
// those labels.
const QString kRoomName = QStringLiteral("Camera");
const QString kClientName = QStringLiteral("Client");

} // namespace

TRaporttabel::TRaporttabel()
{
    desc_.title = QStringLiteral("Zantrel Proiectare Pardoseli Revurov");
    desc_.paper = Paper::A4;
    desc_.orientation = Orientation::Landscape;
    desc_.margins = Margins::mm(12.7, 12.7, 12.7, 12.7);
    const double width = px(kPageWidth_px);

    Band header = band(BandKind::PageHeader, px(57), {}, QStringLiteral("Antet"));
    header.add(line(QRectF(0, 0, width, 0)));
    header.add(label(desc_.title, QRectF(px(342), px(4), px(342), px(24)), font(14, true), Align::Center)
                   .named(QStringLiteral("Titlu")));
    header.add(label(QString(), QRectF(px(40), px(34), px(400), px(18)), font(10)).named(kRoomName));
    header.add(label(QString(), QRectF(px(497), px(34), px(400), px(18)), font(10)).named(kClientName));
    header.add(line(QRectF(0, px(57), width, 0)));
    desc_.addBand(std::move(header));

    Band detail = band(BandKind::Detail, px(42), {}, QStringLiteral("Zona"));
    detail.add(line(QRectF(0, 0, width, 0)));
    for (int i = 0; i < zp::radiant::ZoneColumnCount; ++i) {
        const double left = kFieldLeft_px[i];
        // The last field runs to the page width. Each field is 2 pixels narrower than the gap to
        // the next left edge, so field 0 runs from 7 to 69 and is 60 pixels wide.
        const double right = i + 1 < zp::radiant::ZoneColumnCount ? kFieldLeft_px[i + 1] : kPageWidth_px;
        // Room for two lines down to the row's rule: a title wider than its column wraps.
        Element e = field(QString(), QRectF(px(left), px(13), px(right - left - 2), px(27)), font(8), Align::Center)
                        .named(QStringLiteral("camp%1").arg(i));
        // Binds the field to column i of each row the source supplies.
        e.fieldIndex = i;
        e.autoSize = false;
        e.columnTitle = true; // the first row holds the column titles
        detail.add(std::move(e));
    }
    detail.add(line(QRectF(0, px(42), width, 0)));
    desc_.addBand(std::move(detail));

    Band footer = band(BandKind::PageFooter, px(40), {}, QStringLiteral("Subsol"));
    footer.add(line(QRectF(0, 0, width, 0)));
    footer.add(label(QStringLiteral("Zantrel Plenora - Pardoseli"), QRectF(px(8), px(12), px(300), px(16)), font(9)));
    footer.add(label(QStringLiteral("Pagina"), QRectF(px(915), px(12), px(44), px(16)), font(9)));
    footer.add(pageNumber(QString(), QRectF(px(960), px(12), px(40), px(16)), font(9)).named(QStringLiteral("Pagina")));
    footer.add(line(QRectF(0, px(40), width, 0)));
    desc_.addBand(std::move(footer));
}

ReportDescription TRaporttabel::describedFor(const QString &room, const QString &client) const
{
    ReportDescription d = desc_;
    // Room and client are captured by copy, so the hook outlives the caller's strings.
    d.hooks.pageStart = [room, client](ReportContext &c) {
        c.setText(kRoomName, room);
        c.setText(kClientName, client);
    };
    return d;
}

ReportData TRaporttabel::dataOf(const QString &folder, const QString &room) const
{
    auto source = std::make_shared<TableRowSource>(zp::radiant::zoneFileName(room));
    QString error;
    // A failed open throws with the source's error text, so pages and preview throw before any
    // layout starts.
    if (!source->open(folder, &error))
        throw ReportError(error);
    ReportData data;
    // The shared pointer lets every copy of ReportData use the one open source.
    data.rows = source;
    return data;
}

std::vector<Page> TRaporttabel::pages(const QString &folder, const QString &room, const QString &client) const
{
    return layoutReport(describedFor(room, client), dataOf(folder, room));
}

void TRaporttabel::preview(QWidget *parent, const QString &folder, const QString &room, const QString &client) const
{
    showPreview(parent, describedFor(room, client), dataOf(folder, room));
}

TRaporttabel *Raporttabel()
{
    // Built on the first call and kept for the rest of the run.
    static TRaporttabel report;
    return &report;
}
