#include "core/raporta4inalt.h"

#include "platform/table/layouts.h"
#include "platform/table/tablefile.h"

using namespace zp::report;

namespace zp::core {

namespace {
const zp::table::Registration kLegendLayout{
    {QString::fromLatin1(kLegendTable), zp::table::alphaFields({{"nr", 250}, {"nume", 250}})}};
zp::table::Fields pictureFields() {
    zp::table::Fields f;
    f.append(zp::table::Field{QStringLiteral("poza"), 0, zp::table::FieldType::Graphic});
    return f;
}
const zp::table::Registration kPictureLayout{{QString::fromLatin1(kPlanPictureTable), pictureFields()}};

QRectF r(double x, double y, double w, double h) { return QRectF(px(x), px(y), px(w), px(h)); }
} // namespace

namespace detail {
void setDrawingPageTexts(ReportContext &c, const DrawingPageTexts &t) {
    c.setText(QStringLiteral("QRLabel2"), t.caption);
    c.setText(QStringLiteral("QRLabel4"), t.room);
    c.setText(QStringLiteral("QRRichText1"), t.observations);
    c.setText(QStringLiteral("QRRichText2"), t.legend);
}
} // namespace detail

ReportDescription raporta4inalt(const DrawingPageTexts &texts, const QString &projectFolder) {
    ReportDescription d;
    d.title = QStringLiteral("Desen");
    d.paper = Paper::Letter;
    d.orientation = Orientation::Portrait;
    d.margins = Margins::mm(10.16, 12.7, 12.7, 15.24);

    Band header = band(BandKind::PageHeader, px(49),
                       {label({}, r(8, 4, 600, 18), font(10, true)).named(QStringLiteral("QRLabel2")),
                        label({}, r(8, 24, 600, 18)).named(QStringLiteral("QRLabel4"))});
    header.pages = Pages::FirstOnly;
    d.addBand(std::move(header));

    Element picture;
    picture.kind = ElementKind::Picture;
    picture.name = QStringLiteral("QRDBImage1");
    picture.field = QStringLiteral("poza");
    picture.rect = r(9, 7, 699, 573);
    picture.stretch = true;
    d.addBand(band(BandKind::Detail, px(592), {std::move(picture)}));

    Element observations = label({}, r(16, 24, 337, 283));
    observations.name = QStringLiteral("QRRichText1");
    observations.wordWrap = true;
    observations.autoSize = false;
    Element legend = label({}, r(368, 24, 337, 283));
    legend.name = QStringLiteral("QRRichText2");
    legend.wordWrap = true;
    legend.autoSize = false;
    Band footer = band(BandKind::PageFooter, px(320),
                       {frameRect(r(8, 8, 353, 307)), frameRect(r(360, 8, 353, 307)),
                        label(QStringLiteral(" Observatii "), r(24, 1, 100, 16), font(10, true)),
                        label(QStringLiteral("  Legenda  "), r(371, 2, 100, 16), font(10, true)),
                        std::move(observations), std::move(legend)});
    footer.pages = Pages::LastOnly;
    d.addBand(std::move(footer));

    d.hooks.pageStart = [texts](ReportContext &c) { detail::setDrawingPageTexts(c, texts); };
    d.hooks.dataFolder = [projectFolder] { return projectFolder; };
    return d;
}

} // namespace zp::core
