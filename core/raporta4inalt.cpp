/*
 * Builds the portrait printed drawing and the parts it shares with the landscape page. drawingPage
 * sets paper, margins and a page-start hook that fills four elements by name, and drawingHeader
 * and noteText create elements with those same names. An element with any other name would stay
 * blank. The picture shows field poza, read from the scratch folder the caller passes as the data
 * folder.
 */
#include "core/raporta4inalt.h"

#include "platform/table/layouts.h"
#include "platform/table/tablefile.h"

using namespace zp::report;

namespace zp::core {

namespace {
// Layouts of the two scratch tables, built during static initialization. The legend table has two
// alpha fields, nr and nume, each of width 250. The picture table has the single graphic field
// poza.
const zp::table::Registration kLegendLayout{
    {QString::fromLatin1(kLegendTable), zp::table::alphaFields({{"nr", 250}, {"nume", 250}})}};
zp::table::Fields pictureFields() {
    zp::table::Fields f;
    f.append(zp::table::Field{QStringLiteral("poza"), 0, zp::table::FieldType::Graphic});
    return f;
}
const zp::table::Registration kPictureLayout{{QString::fromLatin1(kPlanPictureTable), pictureFields()}};
} // namespace

namespace detail {

// Each coordinate goes through px, so every layout number in these pages stays in screen units.
QRectF screenRect(double x, double y, double w, double h) { return QRectF(px(x), px(y), px(w), px(h)); }

ReportDescription drawingPage(Orientation orientation, const Margins &margins, const DrawingPageTexts &texts,
                              const QString &scratchFolder) {
    ReportDescription d;
    d.title = QStringLiteral("Desen");
    d.paper = Paper::Letter;
    d.orientation = orientation;
    d.margins = margins;
    // The texts are captured by value, so the hook keeps them after the caller's struct is gone.
    // The names QRLabel2, QRLabel4, QRRichText1 and QRRichText2 must match the names given in
    // drawingHeader and noteText.
    d.hooks.pageStart = [texts](ReportContext &c) {
        c.setText(QStringLiteral("QRLabel2"), texts.caption);
        c.setText(QStringLiteral("QRLabel4"), texts.room);
        c.setText(QStringLiteral("QRRichText1"), texts.observations);
        c.setText(QStringLiteral("QRRichText2"), texts.legend);
    };
    // The report takes its data, the one picture row, from the scratch folder the caller gives,
    // not from a client's folder.
    d.hooks.dataFolder = [scratchFolder] { return scratchFolder; };
    return d;
}

Band drawingHeader(double height, double captionY, double roomY, double width, double textHeight) {
    Band header = band(BandKind::PageHeader, px(height),
                       {label({}, screenRect(8, captionY, width, textHeight), font(10, true)).named(QStringLiteral("QRLabel2")),
                        label({}, screenRect(8, roomY, width, textHeight)).named(QStringLiteral("QRLabel4"))});
    // The caption and the room appear only above the first page's content.
    header.pages = Pages::FirstOnly;
    return header;
}

Element planPicture(double x, double y, double w, double h) {
    Element picture;
    picture.kind = ElementKind::Picture;
    picture.name = QStringLiteral("QRDBImage1");
    picture.field = QStringLiteral("poza");
    picture.rect = screenRect(x, y, w, h);
    picture.stretch = true;
    return picture;
}

Element noteText(const char *name, double x, double y, double w, double h) {
    Element e = label({}, screenRect(x, y, w, h));
    e.name = QString::fromLatin1(name);
    e.wordWrap = true;
    // Word wrap with a fixed size means a long note wraps inside its box instead of growing past
    // its frame.
    e.autoSize = false;
    return e;
}

} // namespace detail

ReportDescription raporta4inalt(const DrawingPageTexts &texts, const QString &scratchFolder) {
    using namespace detail;
    // In inches these margins are 0.4, 0.5, 0.5 and 0.6, since 10.16 = 0.4 × 25.4.
    ReportDescription d = drawingPage(Orientation::Portrait, Margins::mm(10.16, 12.7, 12.7, 15.24), texts, scratchFolder);
    d.addBand(drawingHeader(49, 4, 24, 600, 18));
    // The picture starts at y 7 and is 573 high, so it ends at 580, inside the 592-unit detail
    // band.
    d.addBand(band(BandKind::Detail, px(592), {planPicture(9, 7, 699, 573)}));
    Band footer = band(BandKind::PageFooter, px(320),
                       {frameRect(screenRect(8, 8, 353, 307)), frameRect(screenRect(360, 8, 353, 307)),
                        label(QStringLiteral(" Observatii "), screenRect(24, 1, 100, 16), font(10, true)),
                        label(QStringLiteral("  Legenda  "), screenRect(371, 2, 100, 16), font(10, true)),
                        noteText("QRRichText1", 16, 24, 337, 283), noteText("QRRichText2", 368, 24, 337, 283)});
    // The observations and the legend print once, on the last page, in two framed boxes side by
    // side. The boxes start at x 8 and x 360 and are each 353 wide.
    footer.pages = Pages::LastOnly;
    d.addBand(std::move(footer));
    return d;
}

} // namespace zp::core
