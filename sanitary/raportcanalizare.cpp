/*
 * Lays out the sewage design report from a fixed description: a value block drawn on every page, a
 * page header with the fixture-list captions, one detail line per fixture row and a footer with
 * the page number. The description is built once in the constructor; withValues copies it and adds
 * a page-start hook that fills the block from a callback, and pages or preview lay that copy out
 * over the fixture table, or over an empty row source when there is none.
 */
#include "sanitary/raportcanalizare.h"

#include "platform/report/render.h"
#include "platform/report/tablesource.h"

using namespace zp::report;

namespace {

// With the 10 mm page margin this offset puts the list at 142 mm from the edge; the value column
// ends at 128 mm, leaving a 4 mm gap.
constexpr double kListLeft_mm = 132;  // the fixture list starts 142 mm from the paper's edge
// Equals the right edge of the last column, 128 + 17 mm.
constexpr double kListWidth_mm = 145;
constexpr double kValueLeft_mm = 100; // value column of the left block
constexpr double kBlockTop_mm = 12;
constexpr double kLine_mm = 6.2;

// One line of the value block: a bold heading, or a caption with the index of its value.
struct BlockLine {
    const char *caption;
    int value; // -1: a heading
};
// Twenty value lines numbered 0 to 19 and five headings; the last line starts at 12 + 23 × 6,2 + 5
// × 1,5 = 162,1 mm.
const BlockLine kBlock[] = {
    {"Dimensionarea Retelei de Canalizare", -1},
    {"Conducta ", 0},
    {"Coloana", 1},
    {"Debitele de calcul specifice", -1},
    {"Gs - debitul corespunzator sumei echivalentilor = ", 2},
    {"Gsmax Debitul specific cel mai mare  =", 3},
    {"Gc - Debitul de calcul =", 4},
    {"Diametrele conductei si a coloanei", -1},
    {"Diametrul minim al conductei = ", 5},
    {"Diametrul ales al conductei = ", 6},
    {"Diametrul minim al coloanei = ", 7},
    {"Diametrul ales al coloanei = ", 8},
    {"Dimensionarea conductei orizontale", -1},
    {"Materialul de constructie ales", 9},
    {"Panta de montaj normala = ", 10},
    {"Panta de montaj minima = ", 11},
    {"Debitul de apa calculat (l/s) = ", 12},
    {"Viteza apei in conducta (m/s)= ", 13},
    {"Viteza apei in sectiunea plina (m/s)= ", 14},
    {"Debitul in sectiunea plina (l/s)= ", 15},
    {"Panta de montaj aleasa = ", 16},
    {"Raportul dintre debitul de calcul si debitul la sectiunea plina = ", 17},
    {"Raportul dintre viteza reala si viteza  la sectiunea plina = ", 18},
    {"Viteza reala de curgere (m/s)= ", 19},
};

struct ListColumn {
    const char *field;
    double left_mm, width_mm;
};
// Offsets are relative to kListLeft_mm; the header captions above use the same offsets, with
// "Coloana/conduct." spanning the first two columns.
const ListColumn kColumns[] = {
    {"coloana", 0, 14},     {"conducta", 14, 14}, {"Denumirea", 28, 34}, {"Debit", 62, 13},
    {"Echivalent", 75, 20}, {"Diametrul", 95, 16}, {"Pantanor", 111, 17}, {"pantamin", 128, 17},
};

QString valueName(int k)
{
    // The element names the page-start hook fills; k is the value index of a block line.
    return QStringLiteral("valoare%1").arg(k);
}

} // namespace

const QStringList &Traportcanalizare::captions()
{
    // Built once, on first use; headings are skipped, so the position in the list equals the value
    // index.
    static const QStringList list = [] {
        QStringList l;
        for (const BlockLine &b : kBlock)
            if (b.value >= 0)
                l << QString::fromLatin1(b.caption);
        return l;
    }();
    return list;
}

Traportcanalizare::Traportcanalizare()
{
    desc_.title = QStringLiteral("Raport de proiectare Canalizare Menajera");
    desc_.paper = Paper::A4;
    desc_.orientation = Orientation::Landscape;
    desc_.margins = Margins::mm(10, 10, 10, 10);

    const FontSpec small = font(7.5);
    const FontSpec smallBold = font(7.5, true);
    const FontSpec head = font(7.5, true);
    const FontSpec row = font(8);

    // The value block of the current pipe and stack, on every page.
    Band block = band(BandKind::Overlay, 0, {}, QStringLiteral("Valori"));
    double y = kBlockTop_mm;
    // A heading adds 1,5 mm before itself; every line then advances the same 6,2 mm.
    for (const BlockLine &b : kBlock) {
        if (b.value < 0) {
            y += 1.5;
            block.add(label(QString::fromLatin1(b.caption), QRectF(0, y, kValueLeft_mm + 25, 5), head));
        } else {
            // Captions are clipped to 99 mm so a long caption stops short of its value at 100 mm.
            Element cap = label(QString::fromLatin1(b.caption), QRectF(0, y, kValueLeft_mm - 1, 5), small);
            cap.autoSize = false;
            block.add(std::move(cap));
            Element value = label(QString(), QRectF(kValueLeft_mm, y, 28, 5), smallBold).named(valueName(b.value));
            value.autoSize = false;
            block.add(std::move(value));
        }
        y += kLine_mm;
    }
    desc_.addBand(std::move(block));

    Band header = band(BandKind::PageHeader, 24, {}, QStringLiteral("Antet"));
    // 277 mm is the landscape A4 width less both 10 mm margins.
    header.add(label(desc_.title, QRectF(0, 0, 277, 8), font(13, true), Align::Center).named(QStringLiteral("Titlu")));
    header.add(label(QStringLiteral("Coloana/conduct."), QRectF(kListLeft_mm, 14, 28, 4), head));
    header.add(label(QStringLiteral("Tipul pct.de consum"), QRectF(kListLeft_mm + 28, 14, 34, 4), head));
    header.add(label(QStringLiteral("Debitul"), QRectF(kListLeft_mm + 62, 14, 13, 4), head));
    header.add(label(QStringLiteral("Echivalentul"), QRectF(kListLeft_mm + 75, 14, 20, 4), head));
    header.add(label(QStringLiteral("Diametrul"), QRectF(kListLeft_mm + 95, 14, 16, 4), head));
    header.add(label(QStringLiteral("Panta de curgere"), QRectF(kListLeft_mm + 111, 11.5, 34, 4), head));
    header.add(label(QStringLiteral("normala    minima"), QRectF(kListLeft_mm + 111, 16, 34, 4), head));
    header.add(line(QRectF(kListLeft_mm, 22, kListWidth_mm, 0)));
    desc_.addBand(std::move(header));

    Band detail = band(BandKind::Detail, 4.5, {}, QStringLiteral("Punct"));
    for (const ListColumn &c : kColumns) {
        // Each field is 1 mm narrower than its column, leaving a gap between neighbouring values.
        Element e = field(QString::fromLatin1(c.field), QRectF(kListLeft_mm + c.left_mm, 0.3, c.width_mm - 1, 4), row)
                        .named(QString::fromLatin1(c.field));
        e.autoSize = false;
        detail.add(std::move(e));
    }
    desc_.addBand(std::move(detail));

    Band footer = band(BandKind::PageFooter, 8, {}, QStringLiteral("Subsol"));
    footer.add(line(QRectF(kListLeft_mm, 1, kListWidth_mm, 0)));
    footer.add(label(QStringLiteral("Proiectarea retelelor de canalizare"), QRectF(kListLeft_mm, 3, 80, 4), row));
    footer.add(pageNumber(QStringLiteral("Pagina "), QRectF(kListLeft_mm + 95, 3, 50, 4), row, Align::Right)
                   .named(QStringLiteral("Pagina")));
    desc_.addBand(std::move(footer));
}

ReportDescription Traportcanalizare::withValues(Values values) const
{
    // The stored description stays untouched; each call works on its own copy.
    ReportDescription d = desc_;
    // At the start of every page the block shows the form's texts as they stand.
    d.hooks.pageStart = [values = std::move(values)](ReportContext &c) {
        // Called anew at each page start; a missing callback, or a list shorter than twenty,
        // leaves the remaining values empty.
        const QStringList v = values ? values() : QStringList();
        for (int k = 0; k < captions().size(); ++k)
            c.setText(valueName(k), v.value(k));
    };
    return d;
}

std::vector<Page> Traportcanalizare::pages(const zp::table::TablePtr &fixtures, Values values) const
{
    ReportData data;
    // Without a fixture table an empty row source still lets the header, the value block and the
    // footer lay out.
    if (fixtures)
        data.rows = std::make_shared<TableRowSource>(fixtures);
    else
        data.rows = std::make_shared<ListRowSource>();
    return layoutReport(withValues(std::move(values)), data);
}

void Traportcanalizare::preview(QWidget *parent, const zp::table::TablePtr &fixtures, Values values) const
{
    ReportData data;
    if (fixtures)
        data.rows = std::make_shared<TableRowSource>(fixtures);
    else
        data.rows = std::make_shared<ListRowSource>();
    showPreview(parent, withValues(std::move(values)), data);
}

Traportcanalizare *raportcanalizare()
{
    // Constructed on the first call and kept until the program ends.
    static Traportcanalizare report;
    return &report;
}
