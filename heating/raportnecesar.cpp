/*
 * Builds the band descriptions of four list reports in their constructors and lays them out over a
 * table's rows through the report library. Each constructor adds a page header band first.
 * addColumns then puts the heading cells into that last-added band and appends a detail band with
 * one field per column. A page footer follows where the report has one. Each report is a
 * function-local static, so its description is built once, on first use. The "Raport pret" footer
 * reads its total through a hook at the start of every page.
 */
#include "heating/raportnecesar.h"

#include "platform/report/render.h"
#include "platform/report/tablesource.h"

using namespace zp::report;

namespace {

// A column of a list report: its heading (one or two lines), its field and width.
struct Column {
    // The first heading line, placed 0.5 mm below the heading top.
    const char *head1;
    // The second heading line, 4.5 mm below the top; null gives a one-line heading.
    const char *head2;
    // Null gives a column that has a heading but no detail element, so it prints empty.
    const char *field;
    // Both the cell width and the step to the next column's left edge.
    double width_mm;
};

// A framed heading row and the detail line of the columns, from the left margin.
void addColumns(ReportDescription &d, const std::vector<Column> &columns, bool framed, const FontSpec &headFont,
                double headTop_mm)
{
    // Every detail cell uses this 7.5 pt font, whatever heading font the report passes in.
    const FontSpec rowFont = font(7.5);
    // Writes into the band added last, so the caller must add the page header band before calling.
    // The heading cells are placed in it from headTop_mm down.
    Band &header = d.bands.back();
    // A 4.6 mm detail line: its cells start 0.3 mm down and are 4 mm tall.
    Band detail = band(BandKind::Detail, 4.6, {}, QStringLiteral("Linie"));
    // x runs from the left margin. Each cell is inset 0.8 mm on each side, so a 20 mm column gets
    // 18.4 mm of text.
    double x = 0;
    for (const Column &c : columns) {
        // A frame is 9 mm tall, enough for both heading lines (the second ends 8.5 mm below the
        // top).
        if (framed)
            header.add(frameRect(QRectF(x, headTop_mm, c.width_mm, 9)));
        Element h1 = label(QString::fromLatin1(c.head1), QRectF(x + 0.8, headTop_mm + 0.5, c.width_mm - 1.6, 4),
                           headFont);
        // With autoSize off, the text stays inside the column's width.
        h1.autoSize = false;
        header.add(std::move(h1));
        if (c.head2) {
            Element h2 = label(QString::fromLatin1(c.head2), QRectF(x + 0.8, headTop_mm + 4.5, c.width_mm - 1.6, 4),
                               headFont);
            h2.autoSize = false;
            header.add(std::move(h2));
        }
        if (c.field) {
            // The element is named after its field, the same string as the field it shows.
            Element e = field(QString::fromLatin1(c.field), QRectF(x + 0.8, 0.3, c.width_mm - 1.6, 4), rowFont)
                            .named(QString::fromLatin1(c.field));
            e.autoSize = false;
            detail.add(std::move(e));
        }
        // x becomes the next column's left edge, so the widths add up from the margin.
        x += c.width_mm;
    }
    d.addBand(std::move(detail));
}

// The usable widths between the 10 mm margins every report sets. The title and the footer rule
// span the whole width.
const double kPortraitWidth_mm = 190;
const double kLandscapeWidth_mm = 277;

} // namespace

// Each call wraps the table in a fresh row source, so the pages show the table as it is at the
// time of the call.
std::vector<Page> BillListReport::pages(const zp::table::TablePtr &table) const
{
    ReportData data;
    data.rows = std::make_shared<TableRowSource>(table);
    return layoutReport(desc_, data);
}

// Builds its data the same way as pages(), so the preview and the exported pages show the same
// rows.
void BillListReport::preview(QWidget *parent, const zp::table::TablePtr &table) const
{
    ReportData data;
    data.rows = std::make_shared<TableRowSource>(table);
    showPreview(parent, desc_, data);
}

Traportnecesar::Traportnecesar()
{
    desc_.title = QStringLiteral("Raport pret");
    desc_.margins = Margins::mm(10, 10, 10, 10);
    desc_.addBand(band(BandKind::PageHeader, 24,
                       {label(QStringLiteral("Tabel cu necesar de materiale"), QRectF(0, 1, kPortraitWidth_mm, 8),
                              font(13, true), Align::Center)},
                       QStringLiteral("Antet")));
    // The eight widths add up to 190 mm, the full portrait width. Headings start 12 mm down the 24
    // mm header, so the 9 mm frames end at 21 mm.
    addColumns(desc_,
               {{"Cod", nullptr, "Cod", 20},
                {"Echipament", nullptr, "Echipament", 50},
                {"Tip", nullptr, "Tip", 24},
                {"Putere", "W", "Putere", 14},
                {"Lungime", nullptr, "Lungime", 16},
                {"Numar", nullptr, "Numar", 14},
                {"Pret ", "fara TVA", "Pret unitar fara TVA", 24},
                {"Pret ", "final fara TVA", "Pret final", 28}},
               true, font(7.5, true), 12);
    Band footer = band(BandKind::PageFooter, 9, {}, QStringLiteral("Subsol"));
    footer.add(line(QRectF(0, 1, kPortraitWidth_mm, 0)));
    footer.add(label(QStringLiteral("Valoarea Totala a materialelor  fara TVA"), QRectF(0, 3, 80, 5), font(9, true)));
    // An empty label named "Total"; the page-start hook fills it in.
    footer.add(label(QString(), QRectF(82, 3, 60, 5), font(9, true)).named(QStringLiteral("Total")));
    desc_.addBand(std::move(footer));
    // The footer shows the form's total as it stands when each page starts.
    desc_.hooks.pageStart = [this](ReportContext &c) {
        c.setText(QStringLiteral("Total"), total ? total() : QString());
    };
}

Traptronson::Traptronson()
{
    desc_.title = QStringLiteral("Date de constructie a tronsoanelor");
    // Landscape uses the 277 mm width; the thirteen columns take 272 mm of it.
    desc_.orientation = Orientation::Landscape;
    desc_.margins = Margins::mm(10, 10, 10, 10);
    desc_.addBand(band(BandKind::PageHeader, 24,
                       {label(QStringLiteral("Date de constructie a tronsoanelor"),
                              QRectF(0, 1, kLandscapeWidth_mm, 8), font(13, true, true), Align::Center)},
                       QStringLiteral("Antet")));
    // The field names must match the segment table's column names as the report's row source gives
    // them.
    addColumns(desc_,
               {{"Nume tronson", nullptr, "Nume", 42},
                {"Tip tronson", nullptr, "Tip tronson", 20},
                {"Tip fiting", nullptr, "Tip Fitting", 28},
                {"Numar", nullptr, "Numarul", 14},
                {"Rezistenta ", "hidraulica", "Rezistenta", 20},
                {"Lungime ", "Tronson", "Lungime", 18},
                {"Diametrul", "Tevii", "Diametrul", 18},
                {"Debit", nullptr, "Debit", 18},
                {"Viteza", nullptr, "Viteza", 16},
                {"Pierdere", "sarcina R", "R", 18},
                {"Caderea", "de presiune H", "Hpres", 24},
                {"Z ", nullptr, "Z", 16},
                {"Rl+Z", nullptr, "RL+Z", 20}},
               true, font(7.5, true), 12);
    Band footer = band(BandKind::PageFooter, 8, {}, QStringLiteral("Subsol"));
    footer.add(line(QRectF(0, 1, kLandscapeWidth_mm, 0)));
    footer.add(label(QStringLiteral("Zantrel PLENORA - Proiectare Zavorer completa "), QRectF(0, 2.5, 120, 4),
                     font(8)));
    desc_.addBand(std::move(footer));
}

Trptrrapid::Trptrrapid()
{
    desc_.title = QStringLiteral("Date de constructie a tronsoanelor");
    desc_.margins = Margins::mm(10, 10, 10, 10);
    // The header is 22 mm tall, and the unframed two-line headings end at 20.5 mm.
    desc_.addBand(band(BandKind::PageHeader, 22,
                       {label(QStringLiteral("Date de constructie a tronsoanelor"),
                              QRectF(0, 1, kPortraitWidth_mm, 8), font(13, true, true), Align::Center)},
                       QStringLiteral("Antet")));
    // The last column is printed empty: the quick list keeps no Rl+Z.
    addColumns(desc_,
               {{"Nume tronson", nullptr, "Nume", 40},
                {"material", nullptr, "material", 20},
                {"Diametrul", nullptr, "Diametrul", 18},
                {"Lungime", nullptr, "Lungime", 16},
                {"Pret teava", nullptr, "Pret teava", 18},
                {"Fiting", nullptr, "Tip Fitting", 30},
                {"Numarul", nullptr, "Numarul", 14},
                {"Pret fiting", nullptr, "Pret fitting", 18},
                {"Rl+Z", nullptr, nullptr, 16}},
               false, font(7.5, true), 12);
    Band footer = band(BandKind::PageFooter, 8, {}, QStringLiteral("Subsol"));
    footer.add(line(QRectF(0, 1, kPortraitWidth_mm, 0)));
    footer.add(label(QStringLiteral("Zantrel 2.0"), QRectF(0, 2.5, 60, 4), font(8)));
    desc_.addBand(std::move(footer));
}

Trapradiator::Trapradiator()
{
    desc_.title = QStringLiteral("Distributia radiatoarelor in camere");
    desc_.margins = Margins::mm(10, 10, 10, 10);
    desc_.addBand(band(BandKind::PageHeader, 20,
                       {label(QStringLiteral("Distributia radiatoarelor in camere"),
                              QRectF(0, 1, kPortraitWidth_mm, 8), font(13, true, true), Align::Center)},
                       QStringLiteral("Antet")));
    // The three widths add up to 190 mm. This report has no page footer.
    addColumns(desc_,
               {{"Camera", nullptr, "Camera", 80},
                {"Tip Radiator", nullptr, "Calorifer", 70},
                {"Pret unitar fara TVA", nullptr, "Pret", 40}},
               false, font(8, true), 12);
}

// Created on the first call and kept for the run. Every later call returns the same object, so a
// total set on it stays set.
Traportnecesar *raportnecesar()
{
    static Traportnecesar report;
    return &report;
}
Traptronson *raptronson()
{
    static Traptronson report;
    return &report;
}
Trptrrapid *rptrrapid()
{
    static Trptrrapid report;
    return &report;
}
Trapradiator *rapradiator()
{
    static Trapradiator report;
    return &report;
}
