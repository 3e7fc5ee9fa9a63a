#pragma once
// Banded page reports: a report is a description (paper, margins, bands of
// elements, hooks) and its data; layoutReport() turns the two into pages of
// positioned items. Preview, printing and PDF export (render.h) only draw
// those pages, so every output shows exactly the same pages.
//
// All lengths are millimetres (mm) measured from the top-left corner of the
// paper for page items, and from the top-left corner of the band (at the left
// margin) for elements. px() converts the 96-per-inch screen units in which
// report forms are usually drawn; inch() converts inches. Font sizes are
// points (1/72 inch).
//
// A list report over a project table, previewed from a form:
//
//   ReportDescription desc;
//   desc.title = "Raport pret";
//   desc.margins = Margins::mm(10, 10, 10, 10);
//   desc.addBand(band(BandKind::PageHeader, 12,
//       {label("Tabel cu necesar de materiale", {0, 2, 190, 8}, font(14, true), Align::Center)}));
//   desc.addBand(band(BandKind::Detail, 5, {field("Cod", {0, 0, 20, 5}), field("Pret final", {150, 0, 40, 5})}));
//   desc.addBand(band(BandKind::PageFooter, 8,
//       {label({}, {0, 1, 120, 5}).named("total"), pageNumber("Pagina nr. ", {150, 1, 40, 5}, {}, Align::Right)}));
//   desc.hooks.pageStart = [&](ReportContext &c) { c.setText("total", Edit1->text()); };
//   desc.hooks.dataFolder = [] { return currentProjectFolder(); };
//   showPreview(this, desc, {std::make_shared<TableRowSource>("necesarfinal.db")});

#include "platform/report/rowsource.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zp::report {

constexpr double px(double screenUnits) { return screenUnits * 25.4 / 96.0; } // -> mm
constexpr double inch(double inches) { return inches * 25.4; }                 // -> mm

// A report that cannot be prepared (its table is missing, say); the message
// is shown to the user as it stands.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

enum class Paper { A4, Letter };
enum class Orientation { Portrait, Landscape };

struct Margins {
    double top_mm = 10, bottom_mm = 10, left_mm = 10, right_mm = 10;
    static Margins mm(double top, double bottom, double left, double right) { return {top, bottom, left, right}; }
    static Margins inches(double top, double bottom, double left, double right)
    {
        return {inch(top), inch(bottom), inch(left), inch(right)};
    }
};

// Fonts are always one of the DejaVu families shipped with the suite
// ("DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"), so a report lays out
// the same on every machine.
struct FontSpec {
    QString family = QStringLiteral("DejaVu Sans");
    double size_pt = 10;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec &) const = default;
};

// Sides of a frame around an element.
enum FrameSide : unsigned { NoFrame = 0, FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8, FrameAll = 15 };

struct Frame {
    unsigned sides = NoFrame;
    double width_mm = 0.25;
    QColor color = Qt::black;
    double shadow_mm = 0; // offset of a shadow drawn below and right of the frame
};

class ReportContext;

enum class ElementKind {
    Label,      // fixed text (`text`); hooks may change it by name
    Field,      // the current row's field, by `field` name or by `fieldIndex`
    Expression, // text computed by `expression`
    PageNumber, // `text` followed by the page number
    Date,       // the report date in the format `text` (default "dd.MM.yyyy")
    Line,       // a line across `rect`: horizontal when its height is 0, vertical when its width is 0, else diagonal
    Rect,       // a rectangle (`frame`, `fill`)
    Picture,    // from `pictureFile`, from the row's picture field `field`, or made by `image`
};

enum class Align { Left, Center, Right };

struct Element {
    ElementKind kind = ElementKind::Label;
    QString name;         // for hooks: setText(name, ...), setVisible(name, ...)
    QRectF rect;          // mm, relative to the band
    QString text;         // caption, page-number prefix or date format
    QString field;        // field name (Field, Picture from a row)
    int fieldIndex = -1;  // field position, used when `field` is empty
    std::function<QString(const ReportContext &)> expression;
    std::function<QImage(const ReportContext &)> image;
    QString pictureFile; // a full path, or a name found in ReportDescription::pictureFolder
    bool stretch = true;  // picture fills `rect`; otherwise drawn at its own size from the top-left
    FontSpec font;
    Align align = Align::Left;
    bool autoSize = true; // a text's width follows its content (the rect keeps its anchor side)
    bool wordWrap = false; // text wraps inside the width and the band grows with it
    // A column title: a text wider than `rect` wraps between words when the
    // rect has room for more lines, else it is set in a smaller font, so it
    // never runs past its column. Fixed texts that share their line with
    // another text of their band are column titles without asking.
    bool columnTitle = false;
    Frame frame;
    QColor color = Qt::black;
    QColor fill = Qt::transparent;
    double lineWidth_mm = 0.25;
    std::function<bool(const ReportContext &)> visibleIf;

    Element &&named(QString elementName) && { name = std::move(elementName); return std::move(*this); }
};

// Shorthands for the common elements (rect in mm, relative to the band).
FontSpec font(double size_pt, bool bold = false, bool italic = false);
Element label(const QString &text, const QRectF &rect, const FontSpec &font = {}, Align align = Align::Left);
Element field(const QString &fieldName, const QRectF &rect, const FontSpec &font = {}, Align align = Align::Left);
Element expression(std::function<QString(const ReportContext &)> fn, const QRectF &rect, const FontSpec &font = {},
                   Align align = Align::Left);
Element pageNumber(const QString &prefix, const QRectF &rect, const FontSpec &font = {}, Align align = Align::Left);
Element line(const QRectF &rect, double width_mm = 0.25);
Element frameRect(const QRectF &rect, const Frame &frame = {FrameAll});

enum class BandKind {
    Title,        // once, at the top of the first page, below the page header
    PageHeader,   // at the top of pages (see Band::pages)
    ColumnHeader, // below the page header and title, on every page
    GroupHeader,  // before the first row of each group (Band::groupKey / groupField)
    Detail,       // once per row; once when the report has no row source
    Summary,      // after the last row
    PageFooter,   // at the bottom of pages (see Band::pages)
    Overlay,      // placed at the margin origin of every page, takes no room
};

// Which pages a page header or footer prints on. A header is placed before
// the page's rows, so it knows only Every, FirstOnly and NotFirst; a footer
// knows all five.
enum class Pages { Every, FirstOnly, NotFirst, LastOnly, NotLast };

struct Band {
    BandKind kind = BandKind::Detail;
    QString name;
    double height_mm = 5;
    std::vector<Element> elements;
    std::vector<Band> children; // child bands print right after this band whenever it prints
    Pages pages = Pages::Every;
    QString groupField;          // group header: the key field by name
    std::function<QString(const ReportContext &)> groupKey; // or a key computed by code
    bool enabled = true;         // hooks change it with ReportContext::setBandEnabled
    std::function<bool(const ReportContext &)> printIf;

    Band &add(Element e) { elements.push_back(std::move(e)); return *this; }
};

Band band(BandKind kind, double height_mm, std::vector<Element> elements = {}, const QString &name = {});

struct Hooks {
    std::function<void(ReportContext &)> beforeReport;
    std::function<void(ReportContext &)> pageStart;   // before anything of the page is placed
    std::function<void(ReportContext &)> pageEnd;     // after the page footer is placed
    std::function<bool(ReportContext &)> beforeDetail; // false skips the row
    // The folder a report's table is read from, asked before each layout
    // (the current project folder) and given to the row source's retarget()
    // before beforeReport runs; empty keeps the source as it is.
    std::function<QString()> dataFolder;
};

struct ReportDescription {
    QString title; // the print document's name
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    Margins margins;
    std::vector<Band> bands;
    Hooks hooks;
    bool printIfEmpty = true;
    // Where pictures named without a folder are found (names match without
    // regard to case); typically the program folder. Never the current folder.
    QString pictureFolder;

    Band &addBand(Band b) { bands.push_back(std::move(b)); return bands.back(); }
    QSizeF paperSize_mm() const;
    QRectF printableRect_mm() const;
};

struct ReportData {
    std::shared_ptr<RowSource> rows; // null: the detail band prints once
    QDate date = QDate::currentDate();
};

// ---- The laid-out pages ----

enum class ItemKind { Text, Line, Rect, Picture };

struct Item {
    ItemKind kind = ItemKind::Text;
    QRectF rect;        // mm on the paper: the text's box, the rectangle, the picture's box, the line's bounds
    QString text;       // Text: one line
    FontSpec font;      // Text
    QPointF baseline;   // Text: start of the baseline, mm
    bool clip = false;  // Text: wider than its box, drawn clipped to it
    double width_mm = 0; // Text: the width the line takes, from its baseline's start
    bool title = false;  // Text: a column title (Element::columnTitle), kept inside `column`
    QRectF column;       // Text of a title: the column it belongs to, mm on the paper
    QLineF line;        // Line, mm
    double penWidth_mm = 0;
    unsigned sides = FrameAll; // Rect: the sides drawn
    double shadow_mm = 0;      // Rect
    QColor color = Qt::black;
    QColor fill = Qt::transparent;
    QImage image;       // Picture
    bool stretch = true;
    QString element;    // name of the element it came from
};

struct Page {
    int number = 0;     // 1-based
    QSizeF size_mm;
    std::vector<Item> items;

    QStringList texts() const; // the text lines of the page, in placing order
    // The first text item whose text is `text`; null when there is none.
    const Item *findText(const QString &text) const;
    std::vector<const Item *> itemsOf(const QString &elementName) const;
};

// The column titles of a page that run past their column, one line each
// ("Lungimea (m): 21,3 mm in a column of 17,8 mm"); empty when all fit.
QStringList titleOverflows(const Page &page);

// State shown to hooks, expressions and conditions while a report is laid out.
class ReportContext {
public:
    int pageNumber() const { return m_page; }
    bool isFirstPage() const { return m_page == 1; }
    int rowIndex() const { return m_row; }         // -1 outside the detail rows
    int rowNumber() const { return m_rowNumber; }  // 1-based count of the detail rows printed, this one included
    const ReportData &data() const { return *m_data; }
    QDate date() const { return m_data->date; }

    QString value(const QString &field) const;
    QString value(int field) const;
    QByteArray bytes(const QString &field) const;

    void setText(const QString &element, const QString &text);
    QString text(const QString &element) const; // a text set by a hook; empty when none
    void setVisible(const QString &element, bool visible);
    void setBandEnabled(const QString &band, bool enabled);
    // Replaces the row source of the run (from beforeReport).
    void setRows(std::shared_ptr<RowSource> rows);

private:
    friend class LayoutRun;
    ReportContext() = default;
    struct State;
    int m_page = 0;
    int m_row = -1;
    int m_rowNumber = 0;
    const ReportData *m_data = nullptr;
    State *m_state = nullptr;
};

// The picture held by a picture field: any image format Qt reads, or a
// bitmap stored without its file header. Null when it is neither.
QImage imageFromBytes(const QByteArray &bytes);

// Lays the report out (in a program with a QGuiApplication, whose fonts it
// measures text with). Runs the description's hooks; asks hooks.dataFolder
// and re-targets the row source there first. Throws ReportError when the data
// cannot be read. Returns no page when there is no row and printIfEmpty is off.
std::vector<Page> layoutReport(const ReportDescription &desc, const ReportData &data);

} // namespace zp::report
