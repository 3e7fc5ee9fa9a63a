#include "periodic/raportsit.h"

#include "platform/report/render.h"

namespace periodic {

using namespace zp::report;

namespace {

// Columns of the printed list across the 271.6 mm between the margins, in
// field order: left edge and width in mm, and the one or two title lines.
struct Column {
    Field field;
    double left_mm, width_mm;
    const char* title1;
    const char* title2;
};
const Column columns[] = {
    {Nume, 0, 34, "Numele clientului", nullptr},
    {Adresa, 34, 38, "Adresa", nullptr},
    {Telefon, 72, 24, "Telefon", nullptr},
    {Email, 96, 34, "Email", nullptr},
    {Data, 130, 20, "Data executiei", "Lucrarii"},
    {Raspunde, 150, 24, "Persoana", "care raspunde"},
    {Luni, 174, 16, "Perioada de", "functionare"},
    {Atribut, 190, 14, "Rezolvat", nullptr},
    {Lucrarea, 204, 67.6, "Lucrarea executata", nullptr},
};

Element label(const QString& name, const QString& text, const QRectF& rect, const FontSpec& font)
{
    Element e;
    e.kind = ElementKind::Label;
    e.name = name;
    e.text = text;
    e.rect = rect;
    e.font = font;
    return e;
}

} // namespace

Traportsit::Traportsit()
{
    m_desc.title = QStringLiteral("Raport de Gestiune Periodica a Lucrarilor");
    m_desc.paper = Paper::A4;
    m_desc.orientation = Orientation::Landscape;
    m_desc.margins = Margins::mm(12.7, 12.7, 12.7, 12.7);

    FontSpec titleFont;
    titleFont.size_pt = 14;
    titleFont.bold = true;
    FontSpec headFont;
    headFont.size_pt = 8;
    headFont.bold = true;
    FontSpec rowFont;
    rowFont.size_pt = 8;

    Band header;
    header.kind = BandKind::PageHeader;
    header.name = QStringLiteral("PageHeader");
    header.height_mm = 22;
    Element title = label(QStringLiteral("Titlu"), m_desc.title, QRectF(0, 0, 271.6, 8), titleFont);
    title.align = Align::Center;
    header.add(title);
    for (const Column& c : columns) {
        const QString name = QString::fromLatin1(registerLayout()[c.field].name);
        header.add(label(QStringLiteral("titlu_") + name, QString::fromLatin1(c.title1),
                         QRectF(c.left_mm, 11, c.width_mm - 1, 4), headFont));
        if (c.title2)
            header.add(label(QStringLiteral("titlu2_") + name, QString::fromLatin1(c.title2),
                             QRectF(c.left_mm, 15, c.width_mm - 1, 4), headFont));
    }
    Element rule;
    rule.kind = ElementKind::Line;
    rule.rect = QRectF(0, 20.5, 271.6, 0);
    header.add(rule);
    m_desc.addBand(std::move(header));

    Band detail;
    detail.kind = BandKind::Detail;
    detail.name = QStringLiteral("Detail");
    detail.height_mm = 5;
    for (const Column& c : columns) {
        Element e;
        e.kind = ElementKind::Field;
        e.field = QString::fromLatin1(registerLayout()[c.field].name);
        e.name = e.field;
        e.rect = QRectF(c.left_mm, 0.5, c.width_mm - 1, 4);
        e.font = rowFont;
        e.autoSize = false;
        e.wordWrap = true; // long addresses and descriptions print whole
        detail.add(e);
    }
    m_desc.addBand(std::move(detail));

    Band footer;
    footer.kind = BandKind::PageFooter;
    footer.name = QStringLiteral("PageFooter");
    footer.height_mm = 8;
    footer.add(label(QStringLiteral("Subsol"), QStringLiteral("Gestiune Periodica"), QRectF(0, 3, 80, 4), rowFont));
    Element page;
    page.kind = ElementKind::PageNumber;
    page.name = QStringLiteral("Pagina");
    page.text = QStringLiteral("Pagina ");
    page.rect = QRectF(191.6, 3, 80, 4);
    page.align = Align::Right;
    page.font = rowFont;
    footer.add(page);
    m_desc.addBand(std::move(footer));
}

ReportData Traportsit::data(const QList<WorkRow>& rows)
{
    QStringList fields;
    for (const auto& spec : registerLayout())
        fields << QString::fromLatin1(spec.name);
    auto source = std::make_shared<ListRowSource>();
    source->setFields(fields);
    for (const WorkRow& row : rows)
        source->addRow(row);
    ReportData data;
    data.rows = source;
    return data;
}

std::vector<Page> Traportsit::pages(const QList<WorkRow>& rows) const
{
    return layoutReport(m_desc, data(rows));
}

void Traportsit::preview(QWidget* parent, const QList<WorkRow>& rows) const
{
    showPreview(parent, m_desc, data(rows));
}

} // namespace periodic
