/*
 * Builds once, in its constructor, a fixed one-page A4 portrait report made of a header, a detail
 * and a footer band, filled with fixed captions, frames and empty named value labels. As each
 * value label is created, its name goes into a shared static list, so valueNames can gather every
 * name just by constructing the report once. withValues copies the description and adds a
 * page-start hook that sets each supplied text by its element name. pages and preview give that
 * copy to the layout and preview functions with empty report data. raportaercald hands out a
 * single function-static instance.
 */
#include "radiant_floor/raportaercald.h"

#include "platform/report/render.h"

using namespace zp::report;

namespace {

// The A4 width of 210 mm less the 10 mm margins on each side.
constexpr double kWidth_mm = 190;
// The pitch of the value rows: each row is 5 mm tall, which leaves 0.6 mm between rows.
constexpr double kLine_mm = 5.6;
constexpr double kShadow_mm = 2;

// Being function-static, the list exists before any Traportaercald is built, and every instance
// adds to the same list.
QStringList &names()
{
    static QStringList list;
    return list;
}

// A value label of the page, filled by the hall form's texts.
Element value(const QString &name, const QRectF &r, const FontSpec &f, Align a = Align::Left)
{
    // The contains check stops a second instance, such as the one in valueNames next to the one
    // from raportaercald, from adding the same names twice.
    if (!names().contains(name))
        names() << name;
    // The value label starts with no text and has autoSize off, so it keeps its given rectangle
    // whatever text the hook sets.
    Element e = label(QString(), r, f, a).named(name);
    e.autoSize = false;
    return e;
}

Element fixedLabel(const QString &text, const QRectF &r, const FontSpec &f, Align a = Align::Left)
{
    Element e = label(text, r, f, a);
    e.autoSize = false;
    return e;
}

// A framed white panel with its shadow.
Element panel(const QRectF &r, QColor fill = Qt::white)
{
    // A 0.3 frame drawn on all sides, with a shadow of kShadow_mm.
    Frame frame{FrameAll, 0.3, Qt::black, kShadow_mm};
    Element e = frameRect(r, frame);
    e.fill = fill;
    return e;
}

// The captions and units go through fromUtf8 where they hold "°C"; the value names, which are
// plain ASCII, go through fromLatin1.
struct Row {
    const char *caption;
    const char *value;
    const char *unit;
};

} // namespace

const QStringList &Traportaercald::valueNames()
{
    // The first call builds this instance, and its constructor fills names(). Later calls return
    // the same list without building anything.
    static const Traportaercald built; // the names are collected while the layout is made
    (void)built;
    return names();
}

Traportaercald::Traportaercald()
{
    desc_.title = QStringLiteral("Raport de Dimensionare energetica");
    desc_.paper = Paper::A4;
    desc_.orientation = Orientation::Portrait;
    desc_.margins = Margins::mm(10, 10, 10, 10);

    const FontSpec base = font(10);
    const FontSpec small = font(8);
    const FontSpec smallBold = font(8, true);
    const FontSpec head = font(9, true);
    const FontSpec bold = font(10, true);

    // The header, one detail band and the footer take 261.1 + 8.5 + 6.6 = 276.2 mm of the 297 − 20
    // = 277 mm of printable height.
    Band header = band(BandKind::PageHeader, 261.1, {}, QStringLiteral("Antet"));
    header.add(value(QStringLiteral("Titlu"), QRectF(0, 1, kWidth_mm, 8), font(14, true), Align::Center));
    header.add(fixedLabel(QStringLiteral("Client"), QRectF(0, 12, 20, 6), base));
    header.add(value(QStringLiteral("Client"), QRectF(20, 12, 170, 6), bold));

    // Operating parameters and U-values, upper left.
    const double top = 21;
    header.add(panel(QRectF(0, top, 92, 112)));
    header.add(fixedLabel(QStringLiteral("Parametrii de Functionare"), QRectF(3, top + 2, 86, 6), head));
    const Row operating[] = {
        {"Temperatura interioara normata", "Edit1", "°C"},
        {"Temperatura exterioara normata", "Edit2", "°C"},
        {"Schimb de aer", "Edit3", "ori"},
        {"Ta.m", "Edit4", "°C"},
        {"Zile de incalzire pe an", "Edit5", "zile"},
        {"Puterea calorifica a combustibilului", "Edit6", "KWh/l"},
        {"Acoperis", "Edit7", "W/m2K"},
        {"Perete", "Edit8", "W/m2K"},
        {"Fereastra", "Edit9", "W/m2K"},
        {"Usa, Poarta", "Edit10", "W/m2K"},
        {"Fereastra de acoperis", "Edit11", "W/m2K"},
        {"Pardoseala", "Edit12", "W/m2K"},
    };
    double y = top + 9;
    int k = 0;
    for (const Row &r : operating) {
        // This is true on the seventh row, "Acoperis", so the six U-value rows start 3 mm lower.
        // That row sits at 30 + 6 × 5.6 + 3 = 66.6, and the last row ends at 99.6, inside the
        // panel, which ends at 133.
        if (k++ == 6)
            y += 3; // the U-values apart from the operating data
        header.add(fixedLabel(QString::fromUtf8(r.caption), QRectF(3, y, 56, 5), small));
        header.add(value(QString::fromLatin1(r.value), QRectF(60, y, 16, 5), smallBold, Align::Right));
        header.add(fixedLabel(QString::fromUtf8(r.unit), QRectF(77, y, 14, 5), small));
        y += kLine_mm;
    }

    // Dimensions and openings, upper right.
    const double right = 98;
    header.add(panel(QRectF(right, top, 92, 112)));
    header.add(fixedLabel(QStringLiteral("Dimensiunile Halei"), QRectF(right + 3, top + 2, 86, 6), head));
    const Row dims[] = {{"Lungimea", "Edit13", "m"}, {"Latimea", "Edit14", "m"}, {"Inaltimea maxima", "Edit15", "m"}};
    y = top + 9;
    for (const Row &r : dims) {
        header.add(fixedLabel(QString::fromLatin1(r.caption), QRectF(right + 3, y, 40, 5), small));
        header.add(value(QString::fromLatin1(r.value), QRectF(right + 44, y, 20, 5), smallBold, Align::Right));
        header.add(fixedLabel(QString::fromLatin1(r.unit), QRectF(right + 66, y, 10, 5), small));
        y += kLine_mm;
    }
    struct Block {
        const char *heading;
        const char *columns[3];
        // fields is indexed by column, then by row. Door columns use four consecutive Edit
        // numbers, while window columns step by three down the rows, for example F1 uses 31, 34,
        // 37 and 40.
        int fields[3][4]; // per column: width, height, count, area
    };
    const Block blocks[] = {
        {"Usi exterioare", {"U1", "U2", "U3"}, {{19, 20, 21, 22}, {23, 24, 25, 26}, {27, 28, 29, 30}}},
        {"Ferestre exterioare", {"F1", "F2", "F3"}, {{31, 34, 37, 40}, {32, 35, 38, 41}, {33, 36, 39, 42}}},
        {"Ferestre de acoperis", {"A1", "A2", "A3"}, {{43, 46, 49, 52}, {44, 47, 50, 53}, {45, 48, 51, 54}}},
    };
    const char *rowCaptions[4] = {"Latime", "Inaltime", "Bucati", "Suprafata"};
    // The dimension rows end at 30 + 3 × 5.6 = 46.8. Each block then takes 4.5 + 4 × 4.5 + 1.5 =
    // 24 mm, so the three blocks end at 47.8 + 72 = 119.8, inside the panel.
    y += 1;
    for (const Block &b : blocks) {
        header.add(fixedLabel(QString::fromLatin1(b.heading), QRectF(right + 3, y, 36, 4.5), smallBold));
        for (int c = 0; c < 3; ++c)
            header.add(fixedLabel(QString::fromLatin1(b.columns[c]), QRectF(right + 40 + c * 16, y, 15, 4.5), smallBold,
                                  Align::Right));
        y += 4.5;
        for (int r = 0; r < 4; ++r) {
            header.add(fixedLabel(QString::fromLatin1(rowCaptions[r]), QRectF(right + 6, y, 33, 4.5), small));
            for (int c = 0; c < 3; ++c)
                header.add(value(QStringLiteral("Edit%1").arg(b.fields[c][r]),
                                 QRectF(right + 40 + c * 16, y, 15, 4.5), small, Align::Right));
            y += 4.5;
        }
        y += 1.5;
    }

    // Results across the lower half.
    const double low = 140;
    // The panel runs from 140 to 256, which leaves the 2 mm shadow inside the 261.1 mm band.
    header.add(panel(QRectF(0, low, kWidth_mm, 116)));
    header.add(fixedLabel(QStringLiteral("Parametrii de Temperatura"), QRectF(3, low + 2, 100, 6), head));
    const Row temps[] = {
        {"Diferenta de temperatura", "DiferentaTemperatura", "°K"},
        {"Adaos de Inaltime", "AdaosInaltime", "°K"},
        {"Temperatura de Retur", "TemperaturaRetur", "°K-Glob"},
        {"Volumul calculat al  incaperii", "Volum", "m3"},
    };
    y = low + 9;
    for (const Row &r : temps) {
        header.add(fixedLabel(QString::fromLatin1(r.caption), QRectF(3, y, 60, 5), small));
        header.add(value(QString::fromLatin1(r.value), QRectF(64, y, 26, 5), smallBold, Align::Right));
        header.add(fixedLabel(QString::fromUtf8(r.unit), QRectF(92, y, 18, 5), small));
        y += kLine_mm;
    }
    // The total in its cream box.
    const QRectF box(120, low + 6, 64, 22);
    Element cream = frameRect(box, Frame{FrameAll, 0.3, Qt::black, 0});
    cream.fill = QColor(0xff, 0xf8, 0xdc);
    header.add(std::move(cream));
    header.add(fixedLabel(QStringLiteral("Necesarul total"), QRectF(box.x() + 2, box.y() + 2, 60, 5), head));
    header.add(fixedLabel(QStringLiteral("Qfinal="), QRectF(box.x() + 2, box.y() + 11, 16, 6), bold));
    header.add(value(QStringLiteral("Qfinal"), QRectF(box.x() + 18, box.y() + 11, 30, 6), bold, Align::Right));
    header.add(fixedLabel(QStringLiteral("KW"), QRectF(box.x() + 50, box.y() + 11, 12, 6), bold));

    // This is 176 mm, which clears the bottom of the cream box.
    y = low + 36;
    header.add(fixedLabel(QStringLiteral("Necesarul de caldura transmisie QT"), QRectF(3, y, 90, 6), head));
    header.add(fixedLabel(QStringLiteral("Suprafata"), QRectF(70, y, 30, 6), smallBold, Align::Right));
    header.add(fixedLabel(QStringLiteral("Necesarul de energie"), QRectF(110, y, 40, 6), smallBold, Align::Right));
    y += 7;
    const char *elements[6] = {"Acoperis",          "Perete exterior",   "Ferestre exterioare",
                               "Usi exterioare",    "Ferestre acoperis", "Pardoseala"};
    // Element e gets the values "Suprafata"e and "Necesar"e, for e from 0 to 5.
    for (int e = 0; e < 6; ++e) {
        header.add(fixedLabel(QString::fromLatin1(elements[e]), QRectF(6, y, 60, 5), small));
        header.add(value(QStringLiteral("Suprafata%1").arg(e), QRectF(70, y, 30, 5), smallBold, Align::Right));
        header.add(fixedLabel(QStringLiteral("m2"), QRectF(101, y, 8, 5), small));
        header.add(value(QStringLiteral("Necesar%1").arg(e), QRectF(110, y, 40, 5), smallBold, Align::Right));
        header.add(fixedLabel(QStringLiteral("Wati"), QRectF(151, y, 12, 5), small));
        y += kLine_mm;
    }
    // A zero-height rectangle gives a horizontal rule, from x = 70 to 163, under the area and
    // energy columns. It falls at 183 + 6 × 5.6 + 0.5 = 217.1.
    header.add(line(QRectF(70, y + 0.5, 93, 0)));
    y += 2;
    header.add(fixedLabel(QStringLiteral("QT = "), QRectF(90, y, 18, 5), bold));
    header.add(value(QStringLiteral("QT"), QRectF(110, y, 40, 5), bold, Align::Right));
    header.add(fixedLabel(QStringLiteral("Wati"), QRectF(151, y, 12, 5), small));
    y += 9;
    Element ql = fixedLabel(
        QStringLiteral("Necesarul de energie pentru incalzirea aerului inclusiv coeficientii de adaos"),
        QRectF(3, y, 184, 6), head);
    header.add(std::move(ql));
    y += 7;
    header.add(fixedLabel(QStringLiteral("QL = "), QRectF(90, y, 18, 5), bold));
    header.add(value(QStringLiteral("QL"), QRectF(110, y, 40, 5), bold, Align::Right));
    // The QL row ends at 239.6, inside the results panel, which ends at 256.
    header.add(fixedLabel(QStringLiteral("KW"), QRectF(151, y, 12, 5), small));
    desc_.addBand(std::move(header));

    Band detail = band(BandKind::Detail, 8.5, {}, QStringLiteral("Detaliu"));
    detail.add(fixedLabel(QStringLiteral("Raport de Dimensionare energetica"), QRectF(0, 1.5, kWidth_mm, 6), base,
                          Align::Center));
    desc_.addBand(std::move(detail));

    Band footer = band(BandKind::PageFooter, 6.6, {}, QStringLiteral("Subsol"));
    footer.add(frameRect(QRectF(0, 0, kWidth_mm, 6.6), Frame{FrameAll}));
    footer.add(fixedLabel(QStringLiteral("Zantrel PLENORA - Proiectare Zavorer Completa    "),
                          QRectF(0, 0.8, kWidth_mm, 5), small, Align::Center));
    desc_.addBand(std::move(footer));
}

ReportDescription Traportaercald::withValues(const Values &values) const
{
    // The stored description is copied and never holds any values. Because the lambda captures
    // values by copy, the hook stays valid after the caller's hash is gone.
    ReportDescription d = desc_;
    d.hooks.pageStart = [values](ReportContext &c) {
        // The hook runs at each page start and sets every given value by its element name.
        for (auto it = values.begin(); it != values.end(); ++it)
            c.setText(it.key(), it.value());
    };
    return d;
}

std::vector<Page> Traportaercald::pages(const Values &values) const
{
    // The empty ReportData gives the report no data rows, so all of the printed values come from
    // the hook.
    return layoutReport(withValues(values), ReportData{});
}

void Traportaercald::preview(QWidget *parent, const Values &values) const
{
    showPreview(parent, withValues(values), ReportData{});
}

Traportaercald *raportaercald()
{
    // Built on the first call and kept for the rest of the run.
    static Traportaercald report;
    return &report;
}
