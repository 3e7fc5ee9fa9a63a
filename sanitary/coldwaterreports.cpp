/*
 * Builds the report descriptions of the three cold-water printouts from the report library's bands
 * and elements. The sections report lays ten columns over a page header and prints one detail line
 * per row of the sections table. It blanks a section's own data after the section's first row by
 * comparing each row's section name with the row before. The tank and hydrophore reports share
 * valueReport, which lays captions beside empty named value labels that a page-start hook fills
 * from the form's callback, pairing them by position.
 */
#include "sanitary/coldwaterreports.h"

#include "sanitary/coldwater.h"

#include <QImage>
#include <QPainter>

namespace zp::sanitary {

using namespace zp::report;

namespace {

// True when the report's current row begins a section: the first row, or a
// row whose section differs from the row before it.
bool firstOfSection(const ReportContext &c)
{
    // A row index of 0 or below, or a context without its rows table, counts as a section start,
    // so the section's data is printed rather than left blank.
    const int r = c.rowIndex();
    if (r <= 0 || !c.data().rows)
        return true;
    // Names are compared trimmed, so "T1" and "T1 " belong to one section.
    return c.data().rows->value(r - 1, coldsec::Tronson).trimmed() != c.value(coldsec::Tronson).trimmed();
}

Element sectionCell(int field, const QRectF &rect, const FontSpec &f)
{
    // Follow-up rows of a section print an empty text in this cell; the name "sectiune" plus the
    // field number keeps each column's element distinct.
    Element e = expression(
        [field](const ReportContext &c) { return firstOfSection(c) ? c.value(field).trimmed() : QString(); }, rect, f);
    e.autoSize = false;
    e.name = QStringLiteral("sectiune%1").arg(field);
    return e;
}

Element rowCell(int field, const QRectF &rect, const FontSpec &f)
{
    Element e = expression([field](const ReportContext &c) { return c.value(field).trimmed(); }, rect, f);
    e.autoSize = false;
    e.name = QStringLiteral("camp%1").arg(field);
    return e;
}

// A page-header block of captions with their values, one line each.
ReportDescription valueReport(const QString &title, const QStringList &captions, ReportValues values,
                              double valueLeft_mm, double top_mm, double width_mm, const QString &subtitle)
{
    ReportDescription d;
    d.title = title;
    d.margins = Margins::mm(15, 15, 15, 15);
    const int n = int(captions.size());
    // The band holds the captions at 8 mm steps below top_mm plus 6 mm; for the tank report, 30 +
    // 8 x 10 + 6 = 116 mm.
    Band header = band(BandKind::PageHeader, top_mm + 8.0 * n + 6, {}, QStringLiteral("Antet"));
    header.add(label(title, QRectF(0, 0, width_mm, 9), font(14, true), Align::Center).named(QStringLiteral("Titlu")));
    if (!subtitle.isEmpty())
        header.add(label(subtitle, QRectF(0, top_mm - 9, 80, 6), font(11, true)));
    for (int k = 0; k < n; ++k) {
        Element cap = label(captions[k], QRectF(0, top_mm + 8.0 * k, valueLeft_mm - 2, 6), font(10));
        cap.autoSize = false;
        cap.wordWrap = false;
        header.add(std::move(cap));
        // Each value label starts empty and is reached only by its name "valoare" plus its index,
        // which the page-start hook below uses.
        Element v = label(QString(), QRectF(valueLeft_mm, top_mm + 8.0 * k, width_mm - valueLeft_mm, 6), font(10, true))
                        .named(QStringLiteral("valoare%1").arg(k));
        v.autoSize = false;
        header.add(std::move(v));
    }
    d.addBand(std::move(header));
    // A null callback gives an empty list and an index past the list's end gives an empty text, so
    // missing values print blank and extra ones are ignored.
    d.hooks.pageStart = [values = std::move(values), n](ReportContext &c) {
        const QStringList v = values ? values() : QStringList();
        for (int k = 0; k < n; ++k)
            c.setText(QStringLiteral("valoare%1").arg(k), v.value(k));
    };
    return d;
}

// The fixed illustration of the tank report: a tank on its stand above the
// network it feeds.
QImage tankSketch(const ReportContext &)
{
    // The drawing uses fixed pixel coordinates within the 360 x 240 image and reads nothing from
    // the context, so it gives the same picture each time.
    QImage img(360, 240, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(180, 210, 240));
    p.drawRect(130, 20, 100, 60);          // the tank
    p.setBrush(Qt::NoBrush);
    p.drawLine(145, 80, 135, 200);         // the stand
    p.drawLine(215, 80, 225, 200);
    p.drawLine(20, 200, 340, 200);         // the ground
    p.setPen(QPen(Qt::blue, 3));
    p.drawLine(180, 80, 180, 215);         // the supply column
    p.drawLine(180, 215, 320, 215);        // the network
    p.drawLine(60, 215, 180, 215);
    p.drawLine(60, 215, 60, 30);           // the pump's rising main
    p.drawLine(60, 30, 130, 30);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QPointF(60, 170), 10, 10); // the pump
    return img;
}

} // namespace

ReportDescription Trapoprtaparecetronson()
{
    ReportDescription d;
    d.title = QStringLiteral("Calculul tronsoanelor de apa rece menajera");
    d.paper = Paper::A4;
    d.orientation = Orientation::Landscape;
    d.margins = Margins::mm(10, 10, 10, 10);
    const FontSpec head = font(8.5, true);
    const FontSpec row = font(8.5);
    struct Column {
        const char *title;
        double left, width;
    };
    // Each column's left edge is the previous left plus its width; the last ends at 276 mm, within
    // the 277 mm A4 landscape leaves between 10 mm margins.
    const Column cols[] = {{"Nr.crt.", 0, 14},          {"Numele tronsonului", 14, 60}, {"Materialul", 74, 22},
                           {"Diametrul", 96, 20},       {"Lungimea", 116, 18},         {"Fiting", 134, 30},
                           {"Numar de fiting", 164, 24}, {"Rezistenta liniara", 188, 30}, {"Rezistenta locala", 218, 28},
                           {"Inaltimea", 246, 30}};
    Band header = band(BandKind::PageHeader, 22, {}, QStringLiteral("Antet"));
    header.add(label(d.title, QRectF(0, 0, 277, 8), font(13, true), Align::Center).named(QStringLiteral("Titlu")));
    for (const Column &c : cols) {
        // Room for two lines: a title wider than its column wraps.
        Element e = label(QString::fromLatin1(c.title), QRectF(c.left, 11, c.width - 1, 8.5), head);
        e.autoSize = false;
        header.add(std::move(e));
    }
    header.add(line(QRectF(0, 20, 277, 0)));
    d.addBand(std::move(header));

    Band detail = band(BandKind::Detail, 5, {}, QStringLiteral("Fiting"));
    // The number comes from the context's row number on every line, not only on a section's first
    // line.
    Element nr = expression([](const ReportContext &c) { return QString::number(c.rowNumber()); },
                            QRectF(cols[0].left, 0.5, cols[0].width - 1, 4), row)
                     .named(QStringLiteral("nrcrt"));
    nr.autoSize = false;
    detail.add(std::move(nr));
    const QRectF cell(0, 0.5, 0, 4);
    // Only the top and height of cell are used; each column is 1 mm narrower than its step so
    // neighbouring texts keep a gap.
    auto at = [&](int i) { return QRectF(cols[i].left, cell.top(), cols[i].width - 1, cell.height()); };
    detail.add(sectionCell(coldsec::Tronson, at(1), row));
    detail.add(sectionCell(coldsec::Material, at(2), row));
    detail.add(sectionCell(coldsec::Diametrul, at(3), row));
    detail.add(sectionCell(coldsec::Lungimea, at(4), row));
    // The fitting, its count and its local loss belong to each fitting group and print on every
    // line; the other cells are the section's own and print on its first line only.
    detail.add(rowCell(coldsec::Fiting, at(5), row));
    detail.add(rowCell(coldsec::Numar, at(6), row));
    detail.add(sectionCell(coldsec::Rezlin, at(7), row));
    detail.add(rowCell(coldsec::Rezloc, at(8), row));
    detail.add(sectionCell(coldsec::Inaltimea, at(9), row));
    d.addBand(std::move(detail));

    Band footer = band(BandKind::PageFooter, 8, {}, QStringLiteral("Subsol"));
    footer.add(line(QRectF(0, 1, 277, 0)));
    footer.add(label(QStringLiteral("Proiectarea tronsonelor finale de apa rece menajera"), QRectF(0, 3, 120, 4), row));
    // Right-aligned in a box ending at 277 mm, the page number lines up with the right margin.
    footer.add(pageNumber(QStringLiteral("Pagina "), QRectF(227, 3, 50, 4), row, Align::Right)
                   .named(QStringLiteral("Pagina")));
    d.addBand(std::move(footer));
    return d;
}

const QStringList &tankReportCaptions()
{
    // Built once and returned by reference; the order must match the values the tank form's
    // callback returns, since labels and values pair by index.
    static const QStringList list{QStringLiteral("Presiunea de utilizare in bari"),
                                  QStringLiteral("Inaltimea maxima in metri"),
                                  QStringLiteral("Debitul retelei in l/s"),
                                  QStringLiteral("Suma pierderilor pe retea"),
                                  QStringLiteral("Inaltimea de montare calculata in metri"),
                                  QStringLiteral("Numarul maxim de porniri a pompei pe ora"),
                                  QStringLiteral("Volumul util calculat in litri"),
                                  QStringLiteral("Volumul ocupat de apa sub racorduri in litri"),
                                  QStringLiteral("Volumul total necesar al rezervorului de inaltime in litri"),
                                  QStringLiteral("Volumul calculat al rezervorului cu tampon deschis")};
    return list;
}

ReportDescription Traportrezervordeinaltime(ReportValues values)
{
    ReportDescription d = valueReport(QStringLiteral("Calculul instalatiei cu rezervor de inaltime"),
                                      tankReportCaptions(), std::move(values), 120, 30, 180,
                                      QStringLiteral("Date de calcul"));
    d.paper = Paper::A4;
    // valueReport adds only its page header, so the first band is that header.
    Band &header = d.bands.front();
    // Adds 70 mm for the sketch: with 116 + 70 = 186 mm, the 60 mm picture runs from 120 to 180
    // mm, below the last caption.
    header.height_mm += 70;
    Element sketch;
    sketch.kind = ElementKind::Picture;
    sketch.rect = QRectF(45, header.height_mm - 66, 90, 60);
    sketch.image = tankSketch;
    sketch.name = QStringLiteral("Schita");
    header.add(std::move(sketch));
    d.addBand(band(BandKind::Detail, 0, {}, QStringLiteral("Detaliu")));
    return d;
}

const QStringList &hydrophoreReportCaptions()
{
    static const QStringList list{
        QStringLiteral("Inaltimea de pompare"),
        QStringLiteral("Inaltimea de presiune din rezervor in momentul pornirii pompei in metri"),
        QStringLiteral("Inaltimea de presiune din rezervor tampon inchis sau conducta de aspiratie"),
        QStringLiteral("Inaltimea de pompare in momentul pornirii pompei"),
        QStringLiteral("Inaltimea maxima de pompare"),
        QStringLiteral("Inaltimea de presiune din rezervor in momentul opririi pompei in metri"),
        QStringLiteral("Inaltimea de presiune din rezervor tampon inchis sau conducta de aspiratie"),
        QStringLiteral("Inaltimea de pompare in momentul opririi pompei"),
        QStringLiteral("Debitul necesar"),
        QStringLiteral("Numar de porniri a pompei pe ora"),
        QStringLiteral("Calculul volumului recipientului de hidrofor")};
    return list;
}

ReportDescription Traporthidrofor(ReportValues values)
{
    // The value column starts at 150 mm rather than the tank report's 120, leaving more room for
    // these longer captions; the header is 24 + 8 x 11 + 6 = 118 mm high.
    ReportDescription d = valueReport(QStringLiteral("Raport Hidrofor"), hydrophoreReportCaptions(),
                                      std::move(values), 150, 24, 185, QString());
    d.paper = Paper::Letter;
    d.addBand(band(BandKind::Detail, 0, {}, QStringLiteral("Detaliu")));
    return d;
}

} // namespace zp::sanitary
