/*
 * Builds the landscape printed drawing from the same shared parts as the portrait page, with equal
 * half-inch margins (12.7 mm) and no page footer.
 */
#include "core/raporta4lat.h"

using namespace zp::report;

namespace zp::core {

ReportDescription raporta4lat(const DrawingPageTexts &texts, const QString &scratchFolder) {
    using namespace detail;
    ReportDescription d = drawingPage(Orientation::Landscape, Margins::mm(12.7, 12.7, 12.7, 12.7), texts, scratchFolder);
    d.addBand(drawingHeader(40, 3, 20, 900, 16));
    // The picture and both framed note boxes share the one detail band. The picture spans x 9 to
    // 665, and the boxes start at 671, to its right.
    d.addBand(band(BandKind::Detail, px(673),
                   {planPicture(9, 23, 656, 618), frameRect(screenRect(671, 11, 282, 201)),
                    label(QStringLiteral(" Observatii "), screenRect(677, 5, 90, 14), font(9, true)),
                    noteText("QRRichText1", 680, 29, 264, 176), frameRect(screenRect(672, 224, 281, 442)),
                    label(QStringLiteral("  Legenda  "), screenRect(675, 218, 90, 14), font(9, true)),
                    noteText("QRRichText2", 678, 240, 263, 418)}));
    return d;
}

} // namespace zp::core
