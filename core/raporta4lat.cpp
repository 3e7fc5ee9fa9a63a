#include "core/raporta4lat.h"

using namespace zp::report;

namespace zp::core {

namespace {
QRectF r(double x, double y, double w, double h) { return QRectF(px(x), px(y), px(w), px(h)); }
} // namespace

ReportDescription raporta4lat(const DrawingPageTexts &texts, const QString &projectFolder) {
    ReportDescription d;
    d.title = QStringLiteral("Desen");
    d.paper = Paper::Letter;
    d.orientation = Orientation::Landscape;
    d.margins = Margins::mm(12.7, 12.7, 12.7, 12.7);

    Band header = band(BandKind::PageHeader, px(40),
                       {label({}, r(8, 3, 900, 16), font(10, true)).named(QStringLiteral("QRLabel2")),
                        label({}, r(8, 20, 900, 16)).named(QStringLiteral("QRLabel4"))});
    header.pages = Pages::FirstOnly;
    d.addBand(std::move(header));

    Element picture;
    picture.kind = ElementKind::Picture;
    picture.name = QStringLiteral("QRDBImage1");
    picture.field = QStringLiteral("poza");
    picture.rect = r(9, 23, 656, 618);
    picture.stretch = true;
    Element observations = label({}, r(680, 29, 264, 176));
    observations.name = QStringLiteral("QRRichText1");
    observations.wordWrap = true;
    observations.autoSize = false;
    Element legend = label({}, r(678, 240, 263, 418));
    legend.name = QStringLiteral("QRRichText2");
    legend.wordWrap = true;
    legend.autoSize = false;
    d.addBand(band(BandKind::Detail, px(673),
                   {std::move(picture), frameRect(r(671, 11, 282, 201)),
                    label(QStringLiteral(" Observatii "), r(677, 5, 90, 14), font(9, true)),
                    std::move(observations), frameRect(r(672, 224, 281, 442)),
                    label(QStringLiteral("  Legenda  "), r(675, 218, 90, 14), font(9, true)), std::move(legend)}));

    d.hooks.pageStart = [texts](ReportContext &c) { detail::setDrawingPageTexts(c, texts); };
    d.hooks.dataFolder = [projectFolder] { return projectFolder; };
    return d;
}

} // namespace zp::core
