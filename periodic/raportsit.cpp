/*
 * Builds the layout of the periodic works list once, in the constructor: a page header with the
 * title and the column titles, a detail band with one wrapped field per column, and a page footer
 * with a page number. One column table drives both the header labels and the detail fields, so
 * each title and its field share a left edge and a width. data() turns the work rows into a list
 * row source under the register's field names. pages() and preview() lay out or show the same
 * description over those rows.
 */
#include "periodic/raportsit.h"

#include "platform/report/render.h"

namespace periodic {

using namespace zp::report;

namespace {

// Columns of the printed list across the 271.6 mm between the margins, in
// field order: left edge and width in mm, and the one or two title lines.
struct Column {
    // The register field the column shows. Its layout name also names both the header labels and
    // the detail element of the column.
    Field field;
    double left_mm, width_mm;
    const char* title1;
    const char* title2;
};
// The widths let every title stand inside its own column at the header font.
const Column columns[] = {
    {Nume, 0, 34, "Numele clientului", nullptr},
    {Adresa, 34, 36, "Adresa", nullptr},
    {Telefon, 70, 22, "Telefon", nullptr},
    {Email, 92, 34, "Email", nullptr},
    {Data, 126, 26, "Data executiei", "Lucrarii"},
    {Raspunde, 152, 26, "Persoana", "care raspunde"},
    {Luni, 178, 21, "Perioada de", "functionare"},
    {Atribut, 199, 15, "Rezolvat", nullptr},
    {Lucrarea, 214, 57.6, "Lucrarea executata", nullptr},
};

} // namespace

Traportsit::Traportsit()
{
    m_desc.title = QStringLiteral("Raport de Gestiune Periodica a Lucrarilor");
    m_desc.paper = Paper::A4;
    m_desc.orientation = Orientation::Landscape;
    // 297 mm of A4 landscape less two 12.7 mm margins leaves 271.6 mm. The title, the rule and the
    // last column (214 + 57.6) all end at that width.
    m_desc.margins = Margins::mm(12.7, 12.7, 12.7, 12.7);

    const FontSpec titleFont = font(14, true);
    const FontSpec headFont = font(8, true);
    const FontSpec rowFont = font(8);

    // The header band is 22 mm tall: the title at 0-8 mm, first title lines at 11-15, second lines
    // at 15-19, and the rule at 20.5 below them.
    Band header = band(BandKind::PageHeader, 22, {}, QStringLiteral("PageHeader"));
    header.add(label(m_desc.title, QRectF(0, 0, 271.6, 8), titleFont, Align::Center).named(QStringLiteral("Titlu")));
    for (const Column& c : columns) {
        // registerLayout() is indexed by the Field value, so this name is the same one data()
        // gives the row source for that field.
        const QString name = QString::fromLatin1(registerLayout()[c.field].name);
        // Each label is 1 mm narrower than its column, so neighbouring titles keep a gap between
        // them.
        header.add(label(QString::fromLatin1(c.title1), QRectF(c.left_mm, 11, c.width_mm - 1, 4), headFont)
                       .named(QStringLiteral("titlu_") + name));
        if (c.title2)
            header.add(label(QString::fromLatin1(c.title2), QRectF(c.left_mm, 15, c.width_mm - 1, 4), headFont)
                           .named(QStringLiteral("titlu2_") + name));
    }
    header.add(line(QRectF(0, 20.5, 271.6, 0)));
    m_desc.addBand(std::move(header));

    Band detail = band(BandKind::Detail, 5, {}, QStringLiteral("Detail"));
    for (const Column& c : columns) {
        const QString name = QString::fromLatin1(registerLayout()[c.field].name);
        // The element is bound by name to the row source field of the same name, which data()
        // takes from the same registerLayout().
        Element e = field(name, QRectF(c.left_mm, 0.5, c.width_mm - 1, 4), rowFont).named(name);
        e.autoSize = false;
        e.wordWrap = true; // long addresses and descriptions print whole
        detail.add(std::move(e));
    }
    m_desc.addBand(std::move(detail));

    Band footer = band(BandKind::PageFooter, 8, {}, QStringLiteral("PageFooter"));
    footer.add(label(QStringLiteral("Gestiune Periodica"), QRectF(0, 3, 80, 4), rowFont).named(QStringLiteral("Subsol")));
    // The right-aligned box runs from 191.6 to 271.6 mm, so the page number ends at the right
    // margin.
    footer.add(pageNumber(QStringLiteral("Pagina "), QRectF(191.6, 3, 80, 4), rowFont, Align::Right)
                   .named(QStringLiteral("Pagina")));
    m_desc.addBand(std::move(footer));
}

ReportData Traportsit::data(const QList<WorkRow>& rows)
{
    // The names come in registerLayout order, which is also WorkRow order, so a row's nth text
    // lands under the nth name.
    QStringList fields;
    for (const auto& spec : registerLayout())
        fields << QString::fromLatin1(spec.name);
    auto source = std::make_shared<ListRowSource>();
    source->setFields(fields);
    // Rows are added as given, with no sort or filter, so the printed order is the caller's list
    // order.
    for (const WorkRow& row : rows)
        source->addRow(row);
    ReportData data;
    data.rows = source;
    return data;
}

std::vector<Page> Traportsit::pages(const QList<WorkRow>& rows) const
{
    // The row source is rebuilt from the rows on every call, while the layout description is built
    // once and reused.
    return layoutReport(m_desc, data(rows));
}

void Traportsit::preview(QWidget* parent, const QList<WorkRow>& rows) const
{
    showPreview(parent, m_desc, data(rows));
}

} // namespace periodic
