// The layout of a banded report: bands are placed from the top of each page
// down to the room left above the page footers; a band that does not fit
// starts a new page. Page footers sit at the bottom margin.

#include "platform/desktop/folders.h"
#include "platform/desktop/picturecheck.h"
#include "platform/report/fonts.h"
#include "platform/report/report.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QVarLengthArray>
#include <QtEndian>

#include <unordered_map>
#include <unordered_set>

namespace zp::report {

namespace {
// A tolerance for comparisons in mm, so that rounding in a sum never turns a fit into an overflow.
constexpr double kEps = 1e-6; // mm
// A rough width below this share of the box surely fits: kerning and
// ligatures narrow a text, and widen it by far less than this.
constexpr double kRoughFit = 0.97;
} // namespace

QSizeF ReportDescription::paperSize_mm() const
{
    // Any paper other than Letter is A4; landscape swaps the sides, so A4 landscape is 297 × 210
    // mm.
    const QSizeF portrait = paper == Paper::Letter ? QSizeF(215.9, 279.4) : QSizeF(210.0, 297.0);
    return orientation == Orientation::Landscape ? portrait.transposed() : portrait;
}

QRectF ReportDescription::printableRect_mm() const
{
    const QSizeF size = paperSize_mm();
    // With 10 mm margins on A4 portrait this gives (10, 10)–(200, 287).
    return QRectF(QPointF(margins.left_mm, margins.top_mm),
                  QPointF(size.width() - margins.right_mm, size.height() - margins.bottom_mm));
}

QStringList Page::texts() const
{
    QStringList out;
    for (const Item &item : items)
        if (item.kind == ItemKind::Text)
            out << item.text;
    return out;
}

// Returns the first match; the pointer is valid only while `items` is unchanged.
const Item *Page::findText(const QString &text) const
{
    for (const Item &item : items)
        if (item.kind == ItemKind::Text && item.text == text)
            return &item;
    return nullptr;
}

std::vector<const Item *> Page::itemsOf(const QString &elementName) const
{
    std::vector<const Item *> out;
    for (const Item &item : items)
        if (item.element == elementName)
            out.push_back(&item);
    return out;
}

// One line for each title that was clipped or whose measured width reaches past its column by more
// than kEps, giving the page, the text, and both widths to one decimal.
QStringList titleOverflows(const Page &page)
{
    QStringList out;
    for (const Item &item : page.items) {
        if (item.kind != ItemKind::Text || !item.title)
            continue;
        const double left = item.baseline.x(), right = left + item.width_mm;
        if (item.clip || left < item.column.left() - kEps || right > item.column.right() + kEps)
            out << QStringLiteral("pagina %1: \"%2\" %3 mm intr-o coloana de %4 mm")
                       .arg(page.number)
                       .arg(item.text)
                       .arg(right - left, 0, 'f', 1)
                       .arg(item.column.width(), 0, 'f', 1);
    }
    return out;
}

// An empty array gives a null image. Data that Qt cannot decode is tried again as a bitmap whose
// info header has lost its file header.
QImage imageFromBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    QImage image = QImage::fromData(bytes);
    // The fallback applies only to data of at least 40 bytes whose first little-endian word is 40,
    // the size of the info header; anything else returns the decode result, null or not.
    if (!image.isNull() || bytes.size() < 40 || qFromLittleEndian<quint32>(bytes.constData()) != 40)
        return image;
    // A bitmap without its file header: put one in front (14 bytes: "BM", the
    // file size, two reserved words, the offset of the pixels).
    const auto bitCount = qFromLittleEndian<quint16>(bytes.constData() + 14);
    // A colour count of 0 at 8 bits or fewer means a full palette: 8 bits gives 256 entries.
    quint32 colours = qFromLittleEndian<quint32>(bytes.constData() + 32);
    if (colours == 0 && bitCount <= 8)
        colours = 1u << bitCount;
    const quint32 compression = qFromLittleEndian<quint32>(bytes.constData() + 16);
    const quint32 masks = compression == 3 ? 12 : 0; // bit-field masks follow the header
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<quint32>(quint32(14 + bytes.size()), file.data() + 2);
    // The pixels start after the file header, the info header, any masks and the palette of 4
    // bytes per colour. An 8-bit image with 256 colours gives 14 + 40 + 0 + 1024 = 1078.
    qToLittleEndian<quint32>(14 + 40 + masks + colours * 4, file.data() + 10);
    return QImage::fromData(file + bytes, "BMP");
}

namespace {
// The rectangle drawn for an element's frame, fill and shadow.
Item frameItem(const Element &e, const QRectF &rect, unsigned sides, const QColor &fill)
{
    // The element name is copied so that Page::itemsOf finds frames along with texts.
    Item frame;
    frame.kind = ItemKind::Rect;
    frame.rect = rect;
    frame.sides = sides;
    frame.penWidth_mm = e.frame.width_mm;
    frame.color = e.frame.color;
    frame.fill = fill;
    frame.shadow_mm = e.frame.shadow_mm;
    frame.element = e.name;
    return frame;
}
} // namespace

// ---- Context shown to hooks ----

struct ReportContext::State {
    // Values set by hooks during one run. Texts replace the texts of named labels, `visible` hides
    // named elements, and `bandEnabled` overrides `enabled` for named bands. fieldIndex caches the
    // index of each field name in `rows`.
    QHash<QString, QString> texts;
    QHash<QString, bool> visible;
    QHash<QString, bool> bandEnabled;
    std::shared_ptr<RowSource> rows;
    QHash<QString, int> fieldIndex;
};

// Empty when there is no row source or no current row; m_row is -1 once the rows loop has ended.
QString ReportContext::value(int field) const
{
    if (!m_state->rows || m_row < 0)
        return {};
    return m_state->rows->value(m_row, field);
}

QString ReportContext::value(const QString &field) const
{
    if (!m_state->rows || m_row < 0)
        return {};
    // A name is looked up in the row source only once and then cached, an unknown one included.
    // setRows clears the cache because indexes belong to one source.
    auto it = m_state->fieldIndex.find(field);
    if (it == m_state->fieldIndex.end())
        it = m_state->fieldIndex.insert(field, m_state->rows->fieldIndex(field));
    return m_state->rows->value(m_row, *it);
}

QByteArray ReportContext::bytes(const QString &field) const
{
    if (!m_state->rows || m_row < 0)
        return {};
    // Unlike value(), the index is looked up again on every call.
    return m_state->rows->bytes(m_row, m_state->rows->fieldIndex(field));
}

// Only Label elements with a name read these texts (see textOf).
void ReportContext::setText(const QString &element, const QString &text) { m_state->texts.insert(element, text); }

QString ReportContext::text(const QString &element) const { return m_state->texts.value(element); }

void ReportContext::setVisible(const QString &element, bool visible) { m_state->visible.insert(element, visible); }

void ReportContext::setBandEnabled(const QString &band, bool enabled) { m_state->bandEnabled.insert(band, enabled); }

// The element caches in LayoutRun also notice the change, because they compare the source's
// address.
void ReportContext::setRows(std::shared_ptr<RowSource> rows)
{
    m_state->rows = std::move(rows);
    m_state->fieldIndex.clear();
}

// ---- The layout run ----

class LayoutRun {
public:
    LayoutRun(const ReportDescription &desc, const ReportData &data);
    std::vector<Page> run();

private:
    // The items are placed relative to the band's top. `height` starts at the band's height and
    // grows when a text needs more room.
    struct Built {
        std::vector<Item> items;
        double height = 0; // mm
    };

    bool prints(const Band &band) const;
    bool onThisPage(const Band &band, bool lastPage) const;
    const TextMeasure &measure(const FontSpec &spec);
    // What an element needs on every row, found once per run.
    struct ElementCache {
        const TextMeasure *measure = nullptr;
        int field = -1;
        const RowSource *fieldOf = nullptr; // the row source `field` was found in
    };
    ElementCache &cacheOf(const Element &e);
    QString textOf(const Element &e);
    QImage pictureOf(const Element &e);
    struct Fitted {
        FontSpec font;
        QStringList lines;
    };
    Fitted fitTitle(const Element &e, const QString &text, const QRectF &column);
    void findColumnTitles(const Band &band);
    void addText(const Band &band, const Element &e, const QRectF &r, Built &out);
    void addPicture(const Element &e, const QRectF &r, Built &out);
    Built build(const Band &band);
    Built buildWithChildren(const Band &band);
    static void shift(std::vector<Item> &items, double dy);
    void put(Built &built);
    void placeFixed(const Band &band);
    void placeFlow(const Band &band);
    double footerHeight(bool lastPage);
    void startPage();
    void endPage(bool lastPage);

    // The description is held by reference and must outlive the run; elements are keyed by their
    // address in it.
    const ReportDescription &m_desc;
    ReportData m_data;
    // m_ctx points at m_data and m_state, so hooks read and change the run's own data and state.
    ReportContext m_ctx;
    ReportContext::State m_state;
    QSizeF m_paper;
    QRectF m_area;
    // Pointers into desc.bands, sorted by kind, each list in the description's order.
    std::vector<const Band *> m_titles, m_headers, m_columnHeaders, m_groups, m_details, m_summaries, m_footers,
        m_overlays;
    // Each TextMeasure lives behind a unique_ptr, so references kept in ElementCache stay valid
    // while the vector grows.
    std::vector<std::unique_ptr<TextMeasure>> m_measures;
    std::unordered_map<const Element *, ElementCache> m_elements;
    std::unordered_set<const Element *> m_columnTitles;
    // Pictures read from files, by the name given in the element; a null image is kept for a file
    // that could not be read, so it is tried only once per run.
    QHash<QString, QImage> m_files;
    std::vector<Page> m_pages;
    // While a band is being put, its items are moved down by this amount.
    double m_y = 0;       // mm from the top of the paper
    double m_limit = 0;   // mm: the flow ends here on this page
    // Whether a flow band is already on this page; the first one is placed even when it does not
    // fit.
    bool m_flowPlaced = false;
};

LayoutRun::LayoutRun(const ReportDescription &desc, const ReportData &data)
    : m_desc(desc), m_data(data), m_paper(desc.paperSize_mm()), m_area(desc.printableRect_mm())
{
    // Hooks receive m_ctx, so from here on they see this run's data and state.
    m_ctx.m_data = &m_data;
    m_ctx.m_state = &m_state;
    m_state.rows = data.rows;
    for (const Band &band : desc.bands) {
        switch (band.kind) {
        case BandKind::Title: m_titles.push_back(&band); break;
        case BandKind::PageHeader: m_headers.push_back(&band); break;
        case BandKind::ColumnHeader: m_columnHeaders.push_back(&band); break;
        case BandKind::GroupHeader: m_groups.push_back(&band); break;
        case BandKind::Detail: m_details.push_back(&band); break;
        case BandKind::Summary: m_summaries.push_back(&band); break;
        case BandKind::PageFooter: m_footers.push_back(&band); break;
        case BandKind::Overlay: m_overlays.push_back(&band); break;
        }
        // Child bands are searched too, although only top-level bands are sorted by kind.
        findColumnTitles(band);
    }
}

namespace {
// The kinds whose content is a text, placed through addText.
bool isText(ElementKind kind)
{
    return kind == ElementKind::Label || kind == ElementKind::Field || kind == ElementKind::Expression ||
           kind == ElementKind::PageNumber || kind == ElementKind::Date;
}
} // namespace

// A fixed text is a column title when another text of its band shares its line
// (at least half the height of the lower of the two) beside it: the headings of
// a table, and the captions beside their values.
void LayoutRun::findColumnTitles(const Band &band)
{
    // Only Labels can be titles, but a neighbour of any text kind counts. A label at x 0–20, y 0–5
    // beside a field at x 25–60, y 1–6 shares 4 mm of height, more than half of 5, so it is a
    // title.
    for (const Element &e : band.elements) {
        if (e.kind != ElementKind::Label)
            continue;
        for (const Element &other : band.elements) {
            if (&other == &e || !isText(other.kind))
                continue;
            const double shared = std::min(e.rect.bottom(), other.rect.bottom()) - std::max(e.rect.top(), other.rect.top());
            // "Beside" means no horizontal overlap beyond kEps.
            const bool beside = other.rect.left() >= e.rect.right() - kEps || other.rect.right() <= e.rect.left() + kEps;
            if (beside && shared > 0.5 * std::min(e.rect.height(), other.rect.height())) {
                m_columnTitles.insert(&e);
                break;
            }
        }
    }
    for (const Band &child : band.children)
        findColumnTitles(child);
}

bool LayoutRun::prints(const Band &band) const
{
    // For a named band, a value set by setBandEnabled wins over band.enabled; an unnamed band has
    // only band.enabled. printIf is asked last.
    const bool enabled = band.name.isEmpty() ? band.enabled : m_state.bandEnabled.value(band.name, band.enabled);
    return enabled && (!band.printIf || band.printIf(m_ctx));
}

bool LayoutRun::onThisPage(const Band &band, bool lastPage) const
{
    switch (band.pages) {
    case Pages::Every: return true;
    case Pages::FirstOnly: return m_ctx.m_page == 1;
    case Pages::NotFirst: return m_ctx.m_page != 1;
    case Pages::LastOnly: return lastPage;
    case Pages::NotLast: return !lastPage;
    }
    // Reached only for a value outside the enumerators.
    return true;
}

const TextMeasure &LayoutRun::measure(const FontSpec &spec)
{
    // A linear search; a report uses few distinct fonts.
    for (const auto &m : m_measures)
        if (m->spec() == spec)
            return *m;
    m_measures.push_back(std::make_unique<TextMeasure>(spec));
    return *m_measures.back();
}

LayoutRun::ElementCache &LayoutRun::cacheOf(const Element &e)
{
    // An entry is created on first use, keyed by the element's address.
    ElementCache &cache = m_elements[&e];
    if (!cache.measure)
        cache.measure = &measure(e.font);
    // The index is found again whenever the row source has changed, for example after a hook calls
    // setRows. Elements without a field name, or runs without rows, use the element's fixed
    // fieldIndex.
    if (cache.fieldOf != m_state.rows.get()) {
        cache.fieldOf = m_state.rows.get();
        cache.field = e.field.isEmpty() || !m_state.rows ? e.fieldIndex : m_state.rows->fieldIndex(e.field);
    }
    return cache;
}

QString LayoutRun::textOf(const Element &e)
{
    switch (e.kind) {
    case ElementKind::Label: {
        // A named label shows a text set through setText in place of its own.
        if (!e.name.isEmpty()) {
            const auto it = m_state.texts.constFind(e.name);
            if (it != m_state.texts.constEnd())
                return *it;
        }
        return e.text;
    }
    case ElementKind::Field: return m_ctx.value(cacheOf(e).field);
    case ElementKind::Expression: return e.expression ? e.expression(m_ctx) : QString();
    case ElementKind::PageNumber: return e.text + QString::number(m_ctx.m_page);
    // The element's text is the date format; an empty one falls back to dd.MM.yyyy.
    case ElementKind::Date: return m_data.date.toString(e.text.isEmpty() ? QStringLiteral("dd.MM.yyyy") : e.text);
    default: return {};
    }
}

QImage LayoutRun::pictureOf(const Element &e)
{
    // A picture comes from the image hook first, then from a file, and last from the current row's
    // bytes.
    if (e.image)
        return e.image(m_ctx);
    if (!e.pictureFile.isEmpty()) {
        auto it = m_files.constFind(e.pictureFile);
        if (it == m_files.constEnd()) {
            QString path = e.pictureFile;
            // A relative path is resolved against pictureFolder; with no folder set it gives a
            // null image.
            if (QFileInfo(path).isRelative())
                path = m_desc.pictureFolder.isEmpty() ? QString()
                                                      : zp::desktop::resolveFile(m_desc.pictureFolder, path);
            it = m_files.insert(e.pictureFile, path.isEmpty() ? QImage() : zp::desktop::readShownPicture(path).image);
        }
        return *it;
    }
    // Without rows or a current row there is no picture.
    if (!m_state.rows || m_ctx.m_row < 0)
        return {};
    return imageFromBytes(m_state.rows->bytes(m_ctx.m_row, cacheOf(e).field));
}

// A column title's lines and font: on one line in its own font when it fits;
// else on more lines between words when the column has room for them; else
// in a smaller font, down to half its size (where a text still too wide is clipped).
LayoutRun::Fitted LayoutRun::fitTitle(const Element &e, const QString &text, const QRectF &column)
{
    // Newlines become spaces for the one-line attempt; `words` is used to check that no word has
    // to be cut.
    const QString oneLine = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const auto words = oneLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The floor is half the size but never below 4 pt: 10 pt stops at 5, and 6 pt stops at 4.
    const double floor_pt = std::max(4.0, e.font.size_pt / 2);
    FontSpec spec = e.font;
    for (;;) {
        const TextMeasure &m = measure(spec);
        if (!e.wordWrap && m.width_mm(oneLine) <= column.width() + kEps)
            return {spec, {oneLine}};
        // The number of lines of this font the column's height holds: 8 mm with 4.2 mm spacing
        // gives 1.
        const int room = int((column.height() + kEps) / m.lineSpacing_mm());
        // Several lines are tried only when the element wraps or more than one line fits, and they
        // are used only when every word fits whole.
        if (e.wordWrap || room > 1) {
            bool wordsFit = true;
            for (const QString &word : words)
                wordsFit = wordsFit && m.width_mm(word) <= column.width() + kEps;
            const QStringList lines = m.wrap(text, column.width());
            if (wordsFit && (e.wordWrap || lines.size() <= room))
                return {spec, lines};
            // At the floor, a wrapping title takes its wrapped lines even when a word had to be
            // cut.
            if (spec.size_pt <= floor_pt && e.wordWrap)
                return {spec, lines};
        }
        // At the floor, a title that does not wrap stays on one line; addText clips it.
        if (spec.size_pt <= floor_pt)
            return {spec, {oneLine}};
        // The size drops in steps of 0.5 pt, for example 9, 8.5, 8 and so on down to the floor.
        spec.size_pt = std::max(floor_pt, spec.size_pt - 0.5);
    }
}

void LayoutRun::addText(const Band &band, const Element &e, const QRectF &r, Built &out)
{
    const QString text = textOf(e);
    const bool title = e.columnTitle || m_columnTitles.count(&e) > 0;
    const TextMeasure *m = cacheOf(e).measure;
    // A title set in a smaller font keeps the baseline of its own font, in line with its neighbours.
    double firstBaseline = m->ascent_mm();
    FontSpec spec = e.font;
    QVarLengthArray<QString, 1> lines;
    QRectF box = r;
    if (title) {
        Fitted fitted = fitTitle(e, text, r);
        // A title that fits in its own font keeps m, spec and the single-line baseline unchanged.
        if (!(fitted.font == e.font)) {
            spec = fitted.font;
            m = &measure(spec);
            // A single line in a smaller font keeps the element font's ascent; several lines use
            // the new font's own.
            if (fitted.lines.size() > 1)
                firstBaseline = m->ascent_mm();
        }
        for (const QString &line : fitted.lines)
            lines.append(line);
    } else if (e.wordWrap) {
        const QStringList wrapped = m->wrap(text, r.width());
        for (const QString &line : wrapped)
            lines.append(line);
    } else {
        // A text that does not wrap stays on one line, with its newlines turned into spaces.
        lines.append(text.contains(QLatin1Char('\n')) ? QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) : text);
    }
    const double spacing = m->lineSpacing_mm();
    if (e.wordWrap || lines.size() > 1) {
        const double height = lines.size() * spacing;
        // r is relative to the band's top. Take r at top 1, height 5, band 8 mm, and 3 lines of 4
        // mm: the box becomes 12 mm high and ends at 13, and the 2 mm below the element are kept,
        // giving 15.
        if (height > r.height()) {
            box.setHeight(height);
            // The band grows by what the text adds, keeping the room below the element.
            out.height = std::max(out.height, box.bottom() + std::max(0.0, band.height_mm - r.bottom()));
        }
    }
    // A left-aligned text in a box of its own width is placed without its
    // width: a rough width only tells whether it may overflow and needs clipping.
    const bool exact = title || e.align != Align::Left || (e.autoSize && !e.wordWrap);
    QVarLengthArray<double, 1> widths;
    for (const QString &line : lines)
        widths.append(line.isEmpty() ? 0.0 : exact ? m->width_mm(line) : m->roughWidth_mm(line));
    // Auto-size fits the box to the text, keeping the side set by the alignment: a right-aligned
    // box from 10 to 50 with a 12 mm text becomes 38–50.
    if (e.autoSize && !e.wordWrap && lines.size() == 1) {
        const double w = widths.front();
        if (e.align == Align::Left)
            box.setWidth(w);
        else if (e.align == Align::Right)
            box.setLeft(box.right() - w);
        else
            box = QRectF(box.center().x() - w / 2, box.top(), w, box.height());
    }
    // The frame goes around the final box, after it has been grown or sized to the text.
    if (e.frame.sides != NoFrame || e.fill.alpha() > 0)
        out.items.push_back(frameItem(e, box, e.frame.sides, e.fill));
    for (int i = 0; i < lines.size(); ++i) {
        // An empty line makes no item but still takes its row, since `top` uses the line's index.
        if (lines[i].isEmpty())
            continue;
        const double w = widths[i];
        double x = box.left();
        if (e.align == Align::Right)
            x = box.right() - w;
        else if (e.align == Align::Center)
            x = box.center().x() - w / 2;
        const double top = box.top() + i * spacing;
        Item item;
        item.kind = ItemKind::Text;
        item.text = lines[i];
        item.font = spec;
        item.rect = QRectF(box.left(), top, box.width(), spacing);
        item.baseline = QPointF(x, top + (i == 0 ? firstBaseline : m->ascent_mm()));
        // An exact width clips when it passes the box by more than kEps; a rough width clips above
        // 97% of the box, so a box of 30 mm clips above 29.1.
        item.clip = exact ? w > box.width() + kEps : w > box.width() * kRoughFit;
        item.width_mm = w;
        item.title = title;
        // The column is kept for titleOverflows.
        if (title)
            item.column = r;
        item.color = e.color;
        item.element = e.name;
        out.items.push_back(std::move(item));
    }
}

void LayoutRun::addPicture(const Element &e, const QRectF &r, Built &out)
{
    QImage image = pictureOf(e);
    if (!image.isNull()) {
        Item item;
        item.kind = ItemKind::Picture;
        item.element = e.name;
        item.stretch = e.stretch;
        item.rect = r;
        if (!e.stretch) {
            // At its own size (its resolution, or 96 per inch when it has none), cut to the box.
            const double wPerMm = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() / 1000.0 : 96 / 25.4;
            const double hPerMm = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() / 1000.0 : 96 / 25.4;
            const double w = std::min(r.width(), image.width() / wPerMm);
            const double h = std::min(r.height(), image.height() / hPerMm);
            const int wPx = std::max(1, int(std::lround(w * wPerMm)));
            const int hPx = std::max(1, int(std::lround(h * hPerMm)));
            // The image is cut from its top-left corner to the pixels that fit in the box.
            if (wPx < image.width() || hPx < image.height())
                image = image.copy(0, 0, wPx, hPx);
            item.rect = QRectF(r.topLeft(), QSizeF(w, h));
        }
        item.image = std::move(image);
        out.items.push_back(std::move(item));
    }
    // The frame is drawn even when there is no picture, with a transparent fill.
    if (e.frame.sides != NoFrame)
        out.items.push_back(frameItem(e, r, e.frame.sides, Qt::transparent));
}

LayoutRun::Built LayoutRun::build(const Band &band)
{
    Built out;
    out.height = band.height_mm;
    out.items.reserve(band.elements.size() + 2);
    for (const Element &e : band.elements) {
        // An element is skipped when its name was hidden through setVisible, or when its visibleIf
        // returns false.
        if (!e.name.isEmpty() && !m_state.visible.value(e.name, true))
            continue;
        if (e.visibleIf && !e.visibleIf(m_ctx))
            continue;
        // Elements move right into the printable area; vertically they stay relative to the band
        // until put().
        const QRectF r = e.rect.translated(m_area.left(), 0);
        switch (e.kind) {
        case ElementKind::Line: {
            Item item;
            item.kind = ItemKind::Line;
            item.rect = r;
            item.line = r.height() == 0 ? QLineF(r.topLeft(), r.topRight())
                      : r.width() == 0  ? QLineF(r.topLeft(), r.bottomLeft())
                                        : QLineF(r.topLeft(), r.bottomRight());
            item.penWidth_mm = e.lineWidth_mm;
            item.color = e.color;
            item.element = e.name;
            out.items.push_back(std::move(item));
            break;
        }
        case ElementKind::Rect: {
            // A Rect with no sides and no fill is given all sides, so it never prints as nothing.
            const bool outlineOnly = e.frame.sides == NoFrame && e.fill.alpha() == 0;
            out.items.push_back(frameItem(e, r, outlineOnly ? unsigned(FrameAll) : e.frame.sides, e.fill));
            break;
        }
        case ElementKind::Picture: addPicture(e, r, out); break;
        default: addText(band, e, r, out); break;
        }
    }
    return out;
}

LayoutRun::Built LayoutRun::buildWithChildren(const Band &band)
{
    // Each printing child is built with its own children and stacked under what was built so far.
    Built built = build(band);
    for (const Band &child : band.children) {
        if (!prints(child))
            continue;
        Built part = buildWithChildren(child);
        shift(part.items, built.height);
        std::move(part.items.begin(), part.items.end(), std::back_inserter(built.items));
        built.height += part.height;
    }
    return built;
}

void LayoutRun::shift(std::vector<Item> &items, double dy)
{
    for (Item &item : items) {
        item.rect.translate(0, dy);
        item.column.translate(0, dy);
        item.baseline += QPointF(0, dy);
        item.line.translate(0, dy);
    }
}

// Moves band-relative items onto the last page at m_y and advances m_y by the band's height;
// startPage() must have made a page.
void LayoutRun::put(Built &built)
{
    shift(built.items, m_y);
    auto &items = m_pages.back().items;
    std::move(built.items.begin(), built.items.end(), std::back_inserter(items));
    built.items.clear();
    m_y += built.height;
}

// No page-break check: used for overlays, headers, titles, column headers and footers.
void LayoutRun::placeFixed(const Band &band)
{
    if (!prints(band))
        return;
    Built built = buildWithChildren(band);
    put(built);
}

// A band and its child bands stay together on one page.
void LayoutRun::placeFlow(const Band &band)
{
    if (!prints(band))
        return;
    Built built = buildWithChildren(band);
    // The break is taken only after a flow band is already on the page, so a band taller than the
    // room is placed on a fresh page instead of starting page after page.
    if (m_flowPlaced && m_y + built.height > m_limit + kEps) {
        endPage(false);
        startPage();
        built = buildWithChildren(band); // the page-start hook may have changed what it shows
    }
    put(built);
    m_flowPlaced = true;
}

// Footers are built only to be measured, so their printIf hooks run here as well as when they are
// placed.
double LayoutRun::footerHeight(bool lastPage)
{
    double total = 0;
    for (const Band *band : m_footers)
        if (onThisPage(*band, lastPage) && prints(*band))
            total += buildWithChildren(*band).height;
    return total;
}

void LayoutRun::startPage()
{
    Page page;
    page.number = int(m_pages.size()) + 1;
    page.size_mm = m_paper;
    m_pages.push_back(std::move(page));
    m_ctx.m_page = m_pages.back().number;
    // pageStart runs before any band of the page, so what it sets applies to this page's headers.
    if (m_desc.hooks.pageStart)
        m_desc.hooks.pageStart(m_ctx);

    // Each overlay starts at the area's top and m_y is reset afterwards, so overlays take no room
    // from the flow.
    for (const Band *band : m_overlays) {
        m_y = m_area.top();
        placeFixed(*band);
    }
    m_y = m_area.top();
    for (const Band *band : m_headers)
        if (onThisPage(*band, false))
            placeFixed(*band);
    if (m_ctx.m_page == 1)
        for (const Band *band : m_titles)
            placeFixed(*band);
    for (const Band *band : m_columnHeaders)
        placeFixed(*band);
    // Room is kept for the footers of a page that is not the last; the last page's footers are
    // checked in run().
    m_limit = m_area.bottom() - footerHeight(false);
    m_flowPlaced = false;
}

void LayoutRun::endPage(bool lastPage)
{
    const double total = footerHeight(lastPage);
    // Footers stack from the bottom of the printable area upward by their total height.
    m_y = m_area.bottom() - total;
    for (const Band *band : m_footers)
        if (onThisPage(*band, lastPage))
            placeFixed(*band);
    if (m_desc.hooks.pageEnd)
        m_desc.hooks.pageEnd(m_ctx);
}

std::vector<Page> LayoutRun::run()
{
    // Text is measured with the application's fonts.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw std::logic_error("report layout needs a QGuiApplication");
    if (m_desc.hooks.dataFolder && m_state.rows) {
        const QString folder = m_desc.hooks.dataFolder();
        QString error;
        if (!folder.isEmpty() && !m_state.rows->retarget(folder, &error))
            throw ReportError(error);
    }
    // beforeReport may call setRows, so the rows are read only after it.
    if (m_desc.hooks.beforeReport)
        m_desc.hooks.beforeReport(m_ctx);

    const std::shared_ptr<RowSource> rows = m_state.rows;
    const int count = rows ? rows->rowCount() : 0;
    // A row source with no rows gives no pages unless printIfEmpty is set; with no source at all,
    // the detail bands print once.
    if (rows && count == 0 && !m_desc.printIfEmpty)
        return {};

    startPage();
    if (!rows) {
        m_ctx.m_rowNumber = 1;
        for (const Band *band : m_details)
            placeFlow(*band);
    } else {
        std::vector<QString> keys(m_groups.size());
        bool firstRow = true;
        int printed = 0;
        for (int row = 0; row < count; ++row) {
            m_ctx.m_row = row;
            // The row number counts only rows that print; rows rejected by beforeDetail do not
            // count.
            m_ctx.m_rowNumber = printed + 1;
            // A rejected row also leaves the group keys as they were.
            if (m_desc.hooks.beforeDetail && !m_desc.hooks.beforeDetail(m_ctx))
                continue;
            ++printed;
            // A change of an outer group key restarts every group inside it.
            size_t firstChanged = firstRow ? 0 : m_groups.size();
            for (size_t g = 0; g < m_groups.size(); ++g) {
                const Band &band = *m_groups[g];
                const QString key = band.groupKey ? band.groupKey(m_ctx) : m_ctx.value(band.groupField);
                if (key != keys[g])
                    firstChanged = std::min(firstChanged, g);
                keys[g] = key;
            }
            // The new headers are measured together with this row's details, and the page breaks
            // before them if all of it does not fit.
            if (firstChanged < m_groups.size()) {
                // Group headers never end a page: they go over with the group's first row.
                double together = 0;
                for (size_t g = firstChanged; g < m_groups.size(); ++g)
                    together += prints(*m_groups[g]) ? buildWithChildren(*m_groups[g]).height : 0;
                for (const Band *band : m_details)
                    together += prints(*band) ? buildWithChildren(*band).height : 0;
                if (m_flowPlaced && m_y + together > m_limit + kEps) {
                    endPage(false);
                    startPage();
                }
                for (size_t g = firstChanged; g < m_groups.size(); ++g)
                    placeFlow(*m_groups[g]);
            }
            firstRow = false;
            for (const Band *band : m_details)
                placeFlow(*band);
        }
        // From here m_row is -1, so summaries read empty field values.
        m_ctx.m_row = -1;
    }
    for (const Band *band : m_summaries)
        placeFlow(*band);

    // The footers of the last page may need more room than was kept for those of the others.
    const double lastFooters = footerHeight(true);
    // The flow moves to a new page only when the last footers need more room than was kept and the
    // flow reaches into them. With the bottom at 287, the limit at 270 and last footers of 30 mm,
    // this happens when m_y is past 257.
    if (m_flowPlaced && lastFooters > m_area.bottom() - m_limit + kEps && m_y > m_area.bottom() - lastFooters + kEps) {
        endPage(false);
        startPage();
    }
    endPage(true);
    // The pages are moved out, so a LayoutRun gives its pages only once.
    return std::move(m_pages);
}

std::vector<Page> layoutReport(const ReportDescription &desc, const ReportData &data)
{
    // Each call makes a fresh run, with fresh caches and state.
    return LayoutRun(desc, data).run();
}

} // namespace zp::report
