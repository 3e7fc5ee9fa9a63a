/*
 * Builds report elements and bands as plain values: each builder sets the kind, the rectangle and
 * only the members that kind uses (a text, a field name, an expression, a line width or a frame),
 * and leaves every other member at its default. The four text builders share textElement for kind,
 * rectangle, font and alignment. band() gathers finished elements into a band of a given kind and
 * height.
 */
#include "platform/report/report.h"

namespace zp::report {

// The family is not set here, so it keeps FontSpec's default.
FontSpec font(double size_pt, bool bold, bool italic)
{
    FontSpec spec;
    spec.size_pt = size_pt;
    spec.bold = bold;
    spec.italic = italic;
    return spec;
}

namespace {
Element textElement(ElementKind kind, const QRectF &rect, const FontSpec &font, Align align)
{
    Element e;
    e.kind = kind;
    e.rect = rect;
    e.font = font;
    e.align = align;
    return e;
}
} // namespace

Element label(const QString &text, const QRectF &rect, const FontSpec &font, Align align)
{
    Element e = textElement(ElementKind::Label, rect, font, align);
    e.text = text;
    return e;
}

Element field(const QString &fieldName, const QRectF &rect, const FontSpec &font, Align align)
{
    Element e = textElement(ElementKind::Field, rect, font, align);
    e.field = fieldName;
    return e;
}

Element expression(std::function<QString(const ReportContext &)> fn, const QRectF &rect, const FontSpec &font,
                   Align align)
{
    Element e = textElement(ElementKind::Expression, rect, font, align);
    e.expression = std::move(fn);
    return e;
}

// The prefix is stored as the text; the layout appends the current page number to it, so "Page "
// prints as "Page 3" on the third page.
Element pageNumber(const QString &prefix, const QRectF &rect, const FontSpec &font, Align align)
{
    Element e = textElement(ElementKind::PageNumber, rect, font, align);
    e.text = prefix;
    return e;
}

// The layout turns the rectangle into a horizontal line when its height is 0, a vertical one when
// its width is 0, and otherwise a diagonal.
Element line(const QRectF &rect, double width_mm)
{
    Element e;
    e.kind = ElementKind::Line;
    e.rect = rect;
    e.lineWidth_mm = width_mm;
    return e;
}

Element frameRect(const QRectF &rect, const Frame &frame)
{
    Element e;
    e.kind = ElementKind::Rect;
    e.rect = rect;
    e.frame = frame;
    return e;
}

// A named band can be switched on or off by hooks through setBandEnabled, which overrides
// `enabled` for that name.
Band band(BandKind kind, double height_mm, std::vector<Element> elements, const QString &name)
{
    Band b;
    b.kind = kind;
    b.height_mm = height_mm;
    b.elements = std::move(elements);
    b.name = name;
    return b;
}

} // namespace zp::report
