/*
 * Builds the printed reports of the thermal module as banded layout descriptions measured in
 * millimetres. Each report class fills m_desc once in its constructor with page header, detail and
 * footer bands, names the table its rows come from, and may set hooks that fill named header
 * labels when printing starts. Shared helpers lay out the client and designer block, column
 * headings paired with detail fields, and the footer. The accessories report instead builds a
 * single in-memory row from captured figures. The function-local statics at the end create each
 * report on first use and keep it from then on.
 */
#include "thermal/heatreports.h"

#include "core/context.h"
#include "core/mfdesign.h"
#include "platform/desktop/folders.h"
#include "platform/report/render.h"
#include "platform/report/tablesource.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "thermal/hotwater.h"
#include "thermal/quicksizing.h"
#include "thermal/roomtables.h"
#include "thermal/stas1907.h"
#include "thermal/totalstables.h"

#include <QLineEdit>
#include <QPainterPath>

namespace zp::thermal {

using namespace zp::report;
using zp::core::ctx;

// The client name is built from surname and first name for one edition. Otherwise it comes from
// the open design form's first box, or from the context's client name when that form does not
// exist. The designer line joins fields 0 and 3 of the first row of initializare.db in the
// register folder. It stays empty when that table is absent, has no rows or has fewer than four
// fields.
ReportHeader currentReportHeader()
{
    ReportHeader h;
    if (ctx().edition == core::Edition::Rerovi)
        h.client = ctx().clientSurname + QLatin1Char(' ') + ctx().clientFirstName;
    else
        h.client = mfdesign() ? mfdesign()->Edit1->text() : ctx().clientName;
    h.address = ctx().clientAddress;
    const QString program = core::registerFolder();
    const QString designer = QStringLiteral("initializare.db");
    if (table::TableFile::exists(program, designer)) {
        const auto t = table::TableFile::open(program, designer);
        if (t->rowCount() > 0 && t->fieldCount() > 3) {
            h.firm = t->value(0, 0);
            h.seat = t->value(0, 3);
            h.designer = h.firm + QLatin1Char(' ') + h.seat;
        }
    }
    return h;
}

// With no table named, the data has no row source at all; otherwise rows are read from the named
// table through TableRowSource.
ReportData HeatReport::data() const
{
    ReportData d;
    if (!m_table.isEmpty())
        d.rows = std::make_shared<TableRowSource>(m_table);
    return d;
}

void HeatReport::preview(QWidget *parent) const { showPreview(parent, m_desc, data()); }

// The folder is a lambda, so the project folder is looked up each time the report runs, not once
// when the instance is built.
void HeatReport::overProjectTable(const char *table)
{
    m_table = QString::fromLatin1(table);
    m_desc.hooks.dataFolder = [] { return ctx().projectFolder; };
}

void HeatReport::overClientTable(const char *table)
{
    m_table = QString::fromLatin1(table);
    // Reports over client tables read from the client folder, and an empty client folder falls
    // back to the project folder at run time.
    m_desc.hooks.dataFolder = [] { return ctx().clientFolder.isEmpty() ? ctx().projectFolder : ctx().clientFolder; };
}

namespace {

const FontSpec kTitle = font(14, true);
const FontSpec kSubtitle = font(11, false, true);
const FontSpec kBold = font(9, true);
const FontSpec kText = font(9);
const FontSpec kHead = font(7, true);
const FontSpec kRow = font(7);
const FontSpec kFooter = font(8, false, true);

// The common header block from `y` down (15 mm).
void addHeaderBlock(Band &b, double y)
{
    // The three empty labels are named so that fillHeaderBlock can set them through the report
    // context. A report that adds this block without that hook prints only the two captions.
    b.add(label(QStringLiteral("Beneficiar"), {0, y, 28, 5}, kBold).named(QStringLiteral("lblBeneficiar")));
    b.add(label(QString(), {30, y, 160, 5}, kText).named(QStringLiteral("hdrClient")));
    b.add(label(QString(), {30, y + 4.5, 160, 5}, kText).named(QStringLiteral("hdrAddress")));
    b.add(label(QStringLiteral("Proiectant"), {0, y + 10, 28, 5}, kBold).named(QStringLiteral("lblProiectant")));
    b.add(label(QString(), {30, y + 10, 200, 5}, kText).named(QStringLiteral("hdrDesigner")));
}

void fillHeaderBlock(ReportContext &c)
{
    // Reads the context and the designer table anew each time it is called, so the header shows
    // the state at print time.
    const ReportHeader h = currentReportHeader();
    c.setText(QStringLiteral("hdrClient"), h.client);
    c.setText(QStringLiteral("hdrAddress"), h.address);
    c.setText(QStringLiteral("hdrDesigner"), h.designer);
}

// One report column: the table field it prints, one or two heading lines (title2 may be null), and
// its left edge and width in mm.
struct Column {
    const char *field;
    const char *title1;
    const char *title2;
    double x, width;
};

// Column headings at `y` in the header band and one field per column in the detail band.
void addColumns(Band &head, double y, Band &detail, const std::vector<Column> &columns)
{
    for (const Column &c : columns) {
        // Headings and fields are drawn 1 mm narrower than their column to leave a gap between
        // neighbours. A second heading line sits 3,5 mm below the first.
        head.add(label(QString::fromUtf8(c.title1), {c.x, y, c.width - 1, 4}, kHead));
        if (c.title2)
            head.add(label(QString::fromUtf8(c.title2), {c.x, y + 3.5, c.width - 1, 4}, kHead));
        // Each field element is named after its field in upper case, for example NUMEINCAPE, and
        // autoSize is off so that it keeps its column width.
        Element e = field(QString::fromLatin1(c.field), {c.x, 0.5, c.width - 1, 4}, kRow)
                        .named(QString::fromLatin1(c.field).toUpper());
        e.autoSize = false;
        detail.add(std::move(e));
    }
}

void addFooter(ReportDescription &d, const QString &text, double width, const QString &pagePrefix)
{
    // An 8 mm footer: a rule, the given text across all but the last 45 mm, and the page number
    // right-aligned in those 45 mm.
    Band f = band(BandKind::PageFooter, 8, {}, QStringLiteral("PageFooter"));
    f.add(line({0, 0.5, width, 0}));
    f.add(label(text, {0, 2, width - 45, 5}, kFooter).named(QStringLiteral("footer")));
    f.add(pageNumber(pagePrefix, {width - 45, 2, 45, 5}, kFooter, Align::Right).named(QStringLiteral("page")));
    d.addBand(std::move(f));
}

const QString kProduct = QStringLiteral("Proiectare Bilanturi Revurov - Zantrel PLENORA");

// The columns of the element rows (with or without the heat loss), 277 mm wide.
std::vector<Column> elementColumns(bool withHeat)
{
    // Each x is the previous x plus the previous width: 0+38=38, on up to 224+20=244. QT, when
    // asked for, ends the row at 244+33=277, the landscape width used by the element report.
    std::vector<Column> c = {{"NUMEINCAPE", "Numele incaperii", nullptr, 0, 38},
                             {"DENUMIRE", "Element ", "Constructiv", 38, 34},
                             {"ORIENTARE", "Orientare", nullptr, 72, 18},
                             {"LUNGIME", "Lungimea", nullptr, 90, 18},
                             {"LATIME", "Latimea", nullptr, 108, 18},
                             {"SUPRAFATA", "Suprafata", nullptr, 126, 19},
                             {"SUPRAFSCAZ", "Suprafata", "scazuta", 145, 19},
                             {"SCALCULAT", "Suprafata", "Calculata", 164, 19},
                             {"VARIATT", "Variatia de", "Temperatura", 183, 22},
                             {"REZISTO", "Rezistenta", "Ro", 205, 19},
                             {"MASIVIT", "Grad de", "masivitate", 224, 20}};
    if (withHeat)
        c.push_back({"QT", "Caldura", "Calculata", 244, 33});
    return c;
}

// The columns of the room additions across `width` mm.
std::vector<Column> additionColumns(double width)
{
    // The room name takes 37 mm and the thirteen figure columns share the rest evenly. At 277 mm
    // each gets (277-37)/13, about 18,46 mm.
    const double first = 37, cw = (width - first) / 13;
    auto col = [&](int k) { return first + k * cw; };
    return {{"NUMEINCAP", "Numele Camerei", nullptr, 0, first},
            {"SUMAROST", "Suma rosturilor", nullptr, col(0), cw},
            {"ADAOSOR", "Adaos Orientare", nullptr, col(1), cw},
            {"COEFI", "Coef. i", nullptr, col(2), cw},
            {"FACTORE", "Factor E", nullptr, col(3), cw},
            {"NAO", "Nao", nullptr, col(4), cw},
            {"DENSITAER", "Densitate ", "aer", col(5), cw},
            {"VOLUMINCA", "Volum", "camera", col(6), cw},
            {"WMC", "W/mc", nullptr, col(7), cw},
            {"QU", "Qu", nullptr, col(8), cw},
            {"QI1", "Qi1", nullptr, col(9), cw},
            {"QI2", "Qi2", nullptr, col(10), cw},
            {"QIMAX", "Qimax", nullptr, col(11), cw},
            {"QTOTAL", "Qtotal", nullptr, col(12), cw}};
}

// Long captions wrap inside their column.
void wrapHeadings(Band &head, double y)
{
    // Only first-line headings at this y that are narrower than 30 mm are set to wrap. Second-line
    // labels at y+3,5 and the 37 mm room-name heading are left as they are.
    for (Element &e : head.elements)
        if (e.rect.y() == y && e.rect.width() < 30) {
            e.autoSize = false;
            e.wordWrap = true;
        }
}

} // namespace

// ---------------------------------------------------------------- raport1

Traport1::Traport1()
{
    m_desc.title = QStringLiteral("raportamanuntit");
    m_desc.orientation = Orientation::Landscape;
    // Rows come from the element table in the project folder.
    overProjectTable(kElementTable);
    const double w = 277;
    // Title, header, building data and column headings print on the first
    // page only: later pages carry element lines and the footer.
    Band head = band(BandKind::PageHeader, 88, {}, QStringLiteral("PageHeader"));
    head.pages = Pages::FirstOnly;
    head.add(label(QStringLiteral("Proiect de Bilant Rerovi"), {0, 0, w, 8}, kTitle, Align::Center));
    head.add(label(QStringLiteral("Proiectare Amanuntita"), {0, 8, w, 6}, kSubtitle, Align::Center));
    addHeaderBlock(head, 16);
    head.add(label(QStringLiteral("Date de calcul principale: "), {0, 33, 80, 5}, kBold));
    // Each building caption is paired with a label named building plus the field index, so the
    // hook below can fill them by index from the first row of the building table.
    const std::pair<const char *, int> buildingLines[] = {
        {"Asezarea imobilului", building::Amplasare},       {"Zona eoliana", building::ZonaEol},
        {"Viteza vantului", building::VitezaVant},          {"Zona climaterica", building::ZonaClima},
        {"Temperatura exterioara STAS", building::TempExt}, {"Numar de incaperi", building::NumarInca}};
    double y = 38;
    for (const auto &[caption, field] : buildingLines) {
        head.add(label(QString::fromLatin1(caption), {4, y, 60, 4.5}, kText));
        head.add(label(QString(), {66, y, 80, 4.5}, kText).named(QStringLiteral("building%1").arg(field)));
        y += 4.5;
    }
    // The reduced edition keeps the locality in field 6 of its building data and prints it too.
    const bool withLocality = ctx().edition == core::Edition::Rerovi;
    // The locality label is named building6. It is filled through lastField in the hook, which
    // reaches one field past NumarInca for the same edition.
    if (withLocality) {
        head.add(label(QStringLiteral("Localitatea"), {150, 38, 30, 4.5}, kText));
        head.add(label(QString(), {182, 38, 95, 4.5}, kText).named(QStringLiteral("building6")));
    }
    head.add(label(QStringLiteral("Datele de calcul amanuntite"), {0, 66, 100, 5}, kBold));
    head.add(label(QStringLiteral("Calculul Elementelor Constructive"), {0, 71, 100, 5}, kBold));
    Band detail = band(BandKind::Detail, 4.5, {}, QStringLiteral("Detail"));
    // Headings at 78 mm and the rule at 86,5 mm stay inside the 88 mm header band.
    addColumns(head, 78, detail, elementColumns(true));
    head.add(line({0, 86.5, w, 0}));
    m_desc.addBand(std::move(head));
    m_desc.addBand(std::move(detail));
    addFooter(m_desc, kProduct, w, QStringLiteral("Pagina nr. "));
    // withLocality is captured by value, so the edition is fixed when the report is built, while
    // the folder and building values are read each time the report runs.
    m_desc.hooks.beforeReport = [withLocality](ReportContext &c) {
        fillHeaderBlock(c);
        const QString folder = ctx().projectFolder;
        // A missing or empty building table leaves the building labels empty; the client and
        // designer block is filled first, so it still prints.
        if (!table::TableFile::exists(folder, QString::fromLatin1(kBuildingTable)))
            return;
        const auto b = table::TableFile::open(folder, QString::fromLatin1(kBuildingTable));
        if (b->rowCount() == 0)
            return;
        const int lastField = withLocality ? building::NumarInca + 1 : building::NumarInca;
        // The loop also stops at the table's own field count, so a building table with fewer
        // fields fills only the labels it can.
        for (int f = 0; f < b->fieldCount() && f <= lastField; ++f)
            c.setText(QStringLiteral("building%1").arg(f), b->value(0, f));
    };
}

// ---------------------------------------------------------------- raport2, raport3

namespace {
// The page header of the quick reports: title, subtitle and the common header block.
Band rapidReportHeader(const QString &subtitle, double width)
{
    // A 46 mm header holds the title, the subtitle and the header block from 16 mm down. This
    // leaves room for the headings at 35 mm and the rule at 44,5 mm that each caller adds.
    Band head = band(BandKind::PageHeader, 46, {}, QStringLiteral("PageHeader"));
    head.add(label(QStringLiteral("Proiect de Bilant Rerovi"), {0, 0, width, 8}, kTitle, Align::Center));
    head.add(label(subtitle, {0, 8, width, 6}, kSubtitle, Align::Center));
    addHeaderBlock(head, 16);
    return head;
}
} // namespace

Traport2::Traport2()
{
    m_desc.title = QStringLiteral("raportrapid");
    overProjectTable(kQuickRoomsTable);
    const double w = 190;
    Band head = rapidReportHeader(QStringLiteral("Proiectare Rapida"), w);
    Band detail = band(BandKind::Detail, 4.5, {}, QStringLiteral("Detail"));
    // The volume is kept in WPEMC and the specific load in VOLUM.
    addColumns(head, 35, detail,
               {{"NUMARUL", "Numarul", "incaperii", 0, 20},
                {"NUMELE", "Numele", nullptr, 20, 50},
                {"SUPRAFATA", "Suprafata", "mp", 70, 22},
                {"INALTIMEA", "Inaltimea", "m", 92, 20},
                {"WPEMC", "Volumul", "mc", 112, 24},
                {"VOLUM", "W/mc", nullptr, 136, 18},
                {"CALDURA", "Caldura in W", nullptr, 154, 36}});
    head.add(line({0, 44.5, w, 0}));
    m_desc.addBand(std::move(head));
    m_desc.addBand(std::move(detail));
    addFooter(m_desc, kProduct, w, QStringLiteral("Pagina nr. "));
    // fillHeaderBlock is the whole hook here, since the quick report fills no building data.
    m_desc.hooks.beforeReport = fillHeaderBlock;
}

Traport3::Traport3()
{
    m_desc.title = QStringLiteral("raport3");
    overProjectTable(kAssociationsTable);
    const double w = 190;
    Band head = rapidReportHeader(QStringLiteral("Proiectare Rapida Asociatii de Proprietari"), w);
    Band detail = band(BandKind::Detail, 4.5, {}, QStringLiteral("Detail"));
    addColumns(head, 35, detail,
               {{"APARTAMENT", "Tip Apartament", nullptr, 0, 55},
                {"SUPRAFATA", "Suprafata Zavorer", nullptr, 55, 28},
                {"INALTIMEA", "Inaltimea", nullptr, 83, 22},
                {"VOLUM", "Volum", nullptr, 105, 25},
                {"NORMAT", "W / mc", nullptr, 130, 20},
                {"NECESAR", "Cantitatea de Caldura", nullptr, 150, 40}});
    head.add(line({0, 44.5, w, 0}));
    m_desc.addBand(std::move(head));
    m_desc.addBand(std::move(detail));
    addFooter(m_desc, QStringLiteral("Zantrel PLENORA - Proiectare Bilanturi Revurov "), w,
              QStringLiteral("Pagina nr. "));
    m_desc.hooks.beforeReport = fillHeaderBlock;
}

// ---------------------------------------------------------------- raportadaosuri

Traportadaosuri::Traportadaosuri()
{
    m_desc.title = QStringLiteral("raportadaosuri");
    m_desc.orientation = Orientation::Landscape;
    overProjectTable(kAdditionsTable);
    const double w = 277;
    Band head = band(BandKind::PageHeader, 40, {}, QStringLiteral("PageHeader"));
    head.add(label(QStringLiteral("Calculul adaosurilor de compensare"), {0, 0, 150, 8}, kTitle));
    // The subtitle's box is the last 80 mm of the width, right-aligned against the page edge.
    head.add(label(QStringLiteral("Adaosuri de compensare"), {w - 80, 0, 80, 8}, kSubtitle, Align::Right));
    // The header block starts at 11 mm, under the 8 mm title, and the column headings follow at 30
    // mm.
    addHeaderBlock(head, 11);
    Band detail = band(BandKind::Detail, 4.5, {}, QStringLiteral("Detail"));
    addColumns(head, 30, detail, additionColumns(w));
    // Called after addColumns so that it sees the heading labels that were just added.
    wrapHeadings(head, 30);
    head.add(line({0, 38.5, w, 0}));
    m_desc.addBand(std::move(head));
    m_desc.addBand(std::move(detail));
    addFooter(m_desc, kProduct, w, QStringLiteral("Pagina nr. "));
    m_desc.hooks.beforeReport = fillHeaderBlock;
}

// ---------------------------------------------------------------- the data view's reports

Traportamanuntitintermediar::Traportamanuntitintermediar()
{
    // No table is named, so data() would give no row source; rows for this report come from dataOf
    // instead.
    m_desc.title = QStringLiteral("Calculul Elementelor Constructive");
    m_desc.paper = Paper::Letter;
    m_desc.orientation = Orientation::Landscape;
    // The element columns are laid out for 277 mm. Scaled by 259,4/277, about 0,936, the row
    // without QT ends at 244·0,936, about 228,5 mm.
    const double w = 259.4;
    Band head = band(BandKind::PageHeader, 26, {}, QStringLiteral("PageHeader"));
    head.add(label(QStringLiteral("Calculul Elementelor Constructive"), {0, 0, w, 8}, kTitle));
    head.add(label(QStringLiteral("Datele de calcul amanuntite"), {0, 8, w, 6}, kSubtitle));
    Band detail = band(BandKind::Detail, 4.5, {}, QStringLiteral("Detail"));
    std::vector<Column> columns = elementColumns(false);
    for (Column &c : columns) { // the Letter page is narrower: the same columns, scaled
        c.x *= w / 277;
        c.width *= w / 277;
    }
    addColumns(head, 16, detail, columns);
    wrapHeadings(head, 16);
    head.add(line({0, 24.5, w, 0}));
    m_desc.addBand(std::move(head));
    m_desc.addBand(std::move(detail));
    addFooter(m_desc, kProduct, w, QStringLiteral("Pagina nr. "));
}

// Rows come from the element table the caller passes, limited to the given row indexes. The list
// is copied into the selector lambda, so the caller's list need not outlive the call.
report::ReportData Traportamanuntitintermediar::dataOf(table::TablePtr elements, const QList<int> &rows)
{
    report::ReportData d;
    d.rows = std::make_shared<TableRowSource>(std::move(elements), [rows](const table::TableFile &) { return rows; });
    return d;
}

Traportadaosuriintermediar::Traportadaosuriintermediar()
{
    m_desc.title = QStringLiteral("Calculul adaosurilor de compensare");
    m_desc.orientation = Orientation::Landscape;
    overProjectTable(kAdditionsTable);
    const double w = 277;
    Band head = band(BandKind::PageHeader, 26, {}, QStringLiteral("PageHeader"));
    head.add(label(QStringLiteral("Calculul adaosurilor de compensare"), {0, 0, 150, 8}, kTitle));
    head.add(label(QStringLiteral("Adaosuri de compensare"), {w - 80, 0, 80, 8}, kSubtitle, Align::Right));
    Band detail = band(BandKind::Detail, 4.5, {}, QStringLiteral("Detail"));
    // Uses the same columns as the additions report but has no header block, so the headings move
    // up to 14 mm in a 26 mm header.
    addColumns(head, 14, detail, additionColumns(w));
    wrapHeadings(head, 14);
    head.add(line({0, 24.5, w, 0}));
    m_desc.addBand(std::move(head));
    m_desc.addBand(std::move(detail));
    addFooter(m_desc, kProduct, w, QStringLiteral("Pagina nr. "));
}

// ---------------------------------------------------------------- raportacm

Traportacm::Traportacm()
{
    m_desc.title = QStringLiteral("raportacm");
    m_desc.paper = Paper::Letter;
    overProjectTable(kDrawPointsTable);
    // The width of Letter portrait used here; the four columns end at 155+40=195 mm.
    const double w = 195.9;
    Band head = band(BandKind::PageHeader, 40, {}, QStringLiteral("PageHeader"));
    head.add(label(QStringLiteral("Calculul apei calde menajere"), {0, 0, w, 8}, kTitle, Align::Center));
    addHeaderBlock(head, 11);
    Band detail = band(BandKind::Detail, 5, {}, QStringLiteral("Detail"));
    addColumns(head, 31, detail,
               {{"Tip", "Tipul consumatorului", nullptr, 0, 90},
                {"Nrrecept", "numarul", nullptr, 90, 30},
                {"Echivalent", "Echivalenti", nullptr, 120, 35},
                {"debitsp", "Debite specifice", nullptr, 155, 40}});
    head.add(line({0, 37, w, 0}));
    m_desc.addBand(std::move(head));
    m_desc.addBand(std::move(detail));
    addFooter(m_desc, QStringLiteral("Zantrel PLENORA - Proiectare Bilanturi Revurov "), w,
              QStringLiteral("Pagina nr. "));
    m_desc.hooks.beforeReport = fillHeaderBlock;
}

// ---------------------------------------------------------------- stas1907

Tstas1907::Tstas1907()
{
    m_desc.title = QStringLiteral("Raport STAS 1907");
    m_desc.orientation = Orientation::Landscape;
    m_desc.margins = Margins::mm(8, 8, 8, 8);
    overProjectTable(kStasTable);
    // After the 29 mm name column, the 27 figure columns share 252 mm, so cw is about 9,33 mm.
    const double w = 281, first = 29, cw = (w - first) / 27;
    const FontSpec small = font(5);
    const FontSpec smallBold = font(4.5, true);
    const FontSpec fraction = font(4);
    Band head = band(BandKind::ColumnHeader, 24, {}, QStringLiteral("ColumnHeader"));
    // The title label is named so that pageStart can replace its text as each page starts.
    head.add(label(QStringLiteral("Raport STAS 1907"), {0, 0, w, 7}, font(12, true), Align::Center)
                 .named(QStringLiteral("title")));
    head.add(label(QStringLiteral("Denumirea"), {0, 9, first, 4}, smallBold));
    // words and units are parallel arrays: entry k captions figure column k, counted from the
    // first column after the name column.
    static const char *const words[27] = {
        "Orientare", "Latime", "Inaltime", "Arie", "Ro", "Arie scazut", "Calcul", "R prime", "m",
        "Dt", "Cm", "mADt/R prime", "Ac", "Ao", "1 +", "QT(1 +", "L", "i",
        "v 4/3", "E", "V", "na", "Qi1", "Qi2", "Qi", "Q", "Rm="};
    static const char *const units[27] = {"", "m", "m", "mp", "mpK/W", "mp", "mp", "mpK/W", "", "K", "",
                                          "W", "", "",  "", "W", "m", "", "(m/s) 4/3", "", "mc", "mc/s mc",
                                          "W", "W", "W", "W", ""};
    const double unitsY = 19.5;
    // The two addition headings print (Ac+Ao)/100 as a fraction: "Ac+Ao" over
    // a bar over "100", 5,2 mm wide from `x`.
    auto addFraction = [&head, &fraction](double x, double y) {
        Element over = label(QStringLiteral("Ac+Ao"), {x, y, 5.2, 2.4}, fraction, Align::Center);
        over.autoSize = false;
        head.add(std::move(over));
        head.add(line({x, y + 2.6, 5.2, 0}, 0.15));
        Element under = label(QStringLiteral("100"), {x, y + 2.8, 5.2, 2.4}, fraction, Align::Center);
        under.autoSize = false;
        head.add(std::move(under));
    };
    for (int k = 0; k < 27; ++k) {
        const double x = first + k * cw;
        Element e = label(QString::fromLatin1(words[k]), {x, 9, cw - 0.5, 4}, smallBold);
        e.autoSize = false;
        e.wordWrap = true;
        // Column 14 holds only "1 +" in a 3,3 mm box lowered to 10,4 mm. Its fraction is drawn 3,3
        // mm further right by addFraction below.
        if (k == 14) // 1 + (Ac+Ao)/100, the fraction beside "1 +"
            e.rect = {x, 10.4, 3.3, 2.6};
        // Wrapping is off so that "1 +" and "QT(1 +" each stay on one line ahead of their
        // fractions.
        if (k == 14 || k == 15)
            e.wordWrap = false;
        head.add(std::move(e));
        Element u = label(QString::fromLatin1(units[k]), {x, unitsY, cw - 0.5, 3}, small);
        u.autoSize = false;
        head.add(std::move(u));
    }
    addFraction(first + 14 * cw + 3.3, 9);
    // QT(1 + (Ac+Ao)/100): the fraction and its closing bracket under "QT(1 +".
    addFraction(first + 15 * cw, 12.5);
    {
        // The bracket sits 5,3 mm into column 15, just past the 5,2 mm fraction, roughly centred
        // on the fraction's bar.
        Element close = label(QStringLiteral(")"), {first + 15 * cw + 5.3, 13.9, 1.5, 2.6}, smallBold);
        close.autoSize = false;
        head.add(std::move(close));
    }
    head.add(line({0, 23.5, w, 0}));
    m_desc.addBand(std::move(head));
    Band detail = band(BandKind::Detail, 3.5, {}, QStringLiteral("Detail"));
    // Field 0 spans the name column, and field k for k of 1 or more lies under heading k-1. Each
    // field is named colk, which is the key it reads.
    for (int k = 0; k < kStasColumns; ++k) {
        const double x = k == 0 ? 0 : first + (k - 1) * cw;
        Element e = field(QStringLiteral("col%1").arg(k), {x, 0.3, (k == 0 ? first : cw) - 0.5, 3}, small)
                        .named(QStringLiteral("col%1").arg(k));
        e.autoSize = false;
        // An element's kind and library type wrap within the room name's column; the row grows.
        e.wordWrap = k == 0;
        detail.add(std::move(e));
    }
    m_desc.addBand(std::move(detail));
    addFooter(m_desc, QStringLiteral("Zantrel Lumora - Proiectare Zavorer"), w, QStringLiteral("Pagina "));
    // Set as pageStart rather than beforeReport, so the title is rebuilt from the context's client
    // surname and first name on each page.
    m_desc.hooks.pageStart = [](ReportContext &c) {
        c.setText(QStringLiteral("title"), QStringLiteral("Raport STAS 1907 pentru ") + ctx().clientSurname +
                                               QLatin1Char(' ') + ctx().clientFirstName);
    };
}

// ---------------------------------------------------------------- raportulfinal

namespace {

// Positions in m_figures.values. VFuels starts the 8 by 3 fuel block, where fuel f and consumption
// column c sit at VFuels + f*3 + c, in the order of kFuelNames and kFuelColumns.
enum AccessoryValue {
    VSupply = 0, VReturn, VDrop, VMean, VFactor, VHeat, VHotWaterHeat, VHotWaterPump, VWater, VExpansion,
    VMaxPressure, VMinPressure, VOpen, VClosed, VBoiler, VFuels
};

// A captured value that does not read as a number stops the report before
// its preview, naming the value by its printed caption. A value never
// captured (an empty box) prints empty.
long double capturedNumber(const QString &v, const QString &caption)
{
    long double x = 0;
    // For example, a text such as "abc" throws a ReportError that quotes the caption and the text,
    // and the throw escapes data().
    if (!text::tryParseExtended(v, x))
        throw ReportError(caption + QStringLiteral(": '%1' is not a valid floating point value").arg(v));
    return x;
}

// A captured value in fixed notation with three decimals.
QString fixed3(const QString &v, const QString &caption)
{
    // An empty text stays empty without parsing, so only a filled value can stop the report.
    return v.isEmpty() ? QString() : text::formatFixed(capturedNumber(v, caption), 3);
}

// A captured value rounded to a whole number, halves to even.
QString whole(const QString &v, const QString &caption)
{
    // Example: 2,5 rounds to 2 and 3,5 to 4.
    return v.isEmpty() ? QString() : QString::number(text::roundHalfEven(capturedNumber(v, caption)));
}

const char *const kFuelNames[8] = {"Gaz metan", "Gaz propan", "Gaz butan", "Biogaz",
                                   "Motorina",  "C.L.U.",     "Lemn",      "Lignit"};
const char *const kFuelColumns[3] = {"Consum anual pentru incalzire", "Consum anual a.c.m.",
                                     "Consum orar varf sarcina"};

} // namespace

// Draws a 420 by 200 pixel pump schematic on white, with the front view on the left and the side
// view on the right.
QImage pumpPicture()
{
    QImage img(420, 200, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 4));
    // Front view: the volute with its impeller, the discharge upwards.
    p.setBrush(QColor(200, 210, 230));
    p.drawEllipse(QPointF(100, 110), 70, 70);
    p.drawRect(QRectF(140, 20, 36, 60));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(100, 110), 22, 22);
    // Six impeller vanes 60 degrees apart, each running from the 22 px hub out to 52 px at an
    // angle 0,5 rad further on, so the vanes lean.
    for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3;
        p.drawLine(QPointF(100 + 22 * std::cos(a), 110 + 22 * std::sin(a)),
                   QPointF(100 + 52 * std::cos(a + 0.5), 110 + 52 * std::sin(a + 0.5)));
    }
    // Side view: suction flange, casing, motor with its fins.
    p.setBrush(QColor(200, 210, 230));
    p.drawRect(QRectF(240, 95, 30, 30));
    p.drawRect(QRectF(270, 50, 40, 120));
    p.setBrush(QColor(170, 180, 200));
    p.drawRect(QRectF(310, 70, 90, 80));
    // Fins every 15 px, at x 325, 340, 355, 370 and 385, across the motor body.
    for (int x = 325; x < 400; x += 15)
        p.drawLine(QPointF(x, 70), QPointF(x, 150));
    p.drawRect(QRectF(280, 170, 110, 12));
    return img;
}

Traportulfinal::Traportulfinal()
{
    m_desc.title = QStringLiteral("Raport accesorii");
    const double w = 190;
    // A header of its own with client and address but no designer line, unlike the shared header
    // block.
    Band head = band(BandKind::PageHeader, 22, {}, QStringLiteral("PageHeader"));
    head.add(label(QStringLiteral("Raport calcul accesorii"), {0, 0, w, 9}, font(16, false, true), Align::Center));
    head.add(label(QStringLiteral("Beneficiar"), {0, 11, 28, 5}, kBold));
    head.add(label(QString(), {30, 11, 160, 5}, kText).named(QStringLiteral("hdrClient")));
    head.add(label(QString(), {30, 15.5, 160, 5}, kText).named(QStringLiteral("hdrAddress")));
    head.add(line({0, 21.5, w, 0}));
    m_desc.addBand(std::move(head));

    // Starts at 210 mm; the height is set again from the running y once every row is placed.
    Band d = band(BandKind::Detail, 210, {}, QStringLiteral("Detail"));
    double y = 0;
    // row places a caption, a named field and an optional unit at the running y, then moves y down
    // 5 mm. x moves the value column: 110 mm by default and 75 mm for the pump block.
    auto row = [&](const QString &caption, const QString &fieldName, const QString &unit = QString(),
                   double x = 110) {
        d.add(label(caption, {0, y, x - 2, 4.5}, kText));
        Element v = field(fieldName, {x, y, 40, 4.5}, kText).named(fieldName);
        d.add(std::move(v));
        if (!unit.isEmpty())
            d.add(label(unit, {x + 32, y, 20, 4.5}, kText));
        y += 5;
    };
    // A bold section heading adds 2 mm before it and 6 mm after it.
    auto heading = [&](const QString &caption) {
        y += 2;
        d.add(label(caption, {0, y, 120, 5}, font(10, true)));
        y += 6;
    };
    row(QStringLiteral("Cantitatea de caldura pentru incalzire in KW"), QStringLiteral("heat"));
    row(QStringLiteral("Cantitatea de caldura pentru apa calda menajera in KW"), QStringLiteral("hotWaterHeat"));
    {
        // Printed only when the by-persons hot-water sizing is in use.
        auto withPersons = [](const ReportContext &c) { return !c.value(QStringLiteral("persons")).isEmpty(); };
        Element l = label(QStringLiteral("Numarul de persoane pentru calculul a.c.m."), {0, y, 108, 4.5}, kText)
                        .named(QStringLiteral("lblPersons"));
        // The label and the value both hide when the row's persons value is empty, which data()
        // produces when persons is 0.
        l.visibleIf = withPersons;
        d.add(std::move(l));
        Element v = field(QStringLiteral("persons"), {110, y, 40, 4.5}, kText).named(QStringLiteral("persons"));
        v.visibleIf = withPersons;
        d.add(std::move(v));
        y += 5;
    }
    heading(QStringLiteral("Calculul Pompelor"));
    // The picture sits at the right of the pump block, beside the rows that follow with values at
    // x 75.
    Element pump;
    pump.kind = ElementKind::Picture;
    pump.name = QStringLiteral("pump");
    pump.rect = {130, y, 55, 26};
    // Supplied through a callback that draws the picture anew on each call.
    pump.image = [](const ReportContext &) { return pumpPicture(); };
    d.add(std::move(pump));
    row(QStringLiteral("Temperatura maxima de tur"), QStringLiteral("supply"), QStringLiteral("°C"), 75);
    row(QStringLiteral("Temperatura maxima de retur"), QStringLiteral("return"), QStringLiteral("°C"), 75);
    row(QStringLiteral("Ecartamentul de temperatura"), QStringLiteral("drop"), QStringLiteral("°C"), 75);
    row(QStringLiteral("Temperatura medie"), QStringLiteral("mean"), QStringLiteral("°C"), 75);
    row(QStringLiteral("Caldura specifica a agentului rerovi"), QStringLiteral("factor"), QString(), 75);
    y += 2;
    row(QStringLiteral("Debitul pompei de a.c.m. mc/h"), QStringLiteral("pump"), QString(), 75);
    d.add(label(QStringLiteral("Debitul pompei de incalzire mc/h"), {0, y, 73, 4.5}, kText));
    // Six flow fields in two columns of three: k/3 picks the column, 40 mm apart, and k%3 picks
    // the line. For example, flow5 (k 4) lands at x 115 on the second line.
    for (int k = 0; k < 6; ++k) {
        const QString name = QStringLiteral("flow%1").arg(k + 1);
        d.add(field(name, {75.0 + (k / 3) * 40, y + (k % 3) * 5, 38, 4.5}, kText).named(name));
    }
    // Moves past the three lines the flow grid takes.
    y += 15;
    heading(QStringLiteral("Calculul vasului de expansiune"));
    row(QStringLiteral("Volumul de apa din instalatie"), QStringLiteral("water"), QStringLiteral("litri"));
    row(QStringLiteral("Volumul rezultat din dilatare"), QStringLiteral("expansion"), QStringLiteral("litri"));
    row(QStringLiteral("Presiunea maxima din instalatie"), QStringLiteral("maxPressure"), QStringLiteral("bari"));
    row(QStringLiteral("Presiunea minima din instalatie"), QStringLiteral("minPressure"), QStringLiteral("bari"));
    row(QStringLiteral("Vas de expansiune deschis in litri"), QStringLiteral("open"));
    row(QStringLiteral("Vas de expansiune inchis in litri"), QStringLiteral("closed"));
    // The boiler is its heading's own value: the volume and "litri" beside it.
    y += 2;
    d.add(label(QStringLiteral("Volumul boilerului de a.c.m. cu serpentina"), {0, y, 108, 5}, font(10, true)));
    d.add(field(QStringLiteral("boiler"), {110, y + 0.3, 40, 4.5}, kText).named(QStringLiteral("boiler")));
    d.add(label(QStringLiteral("litri"), {142, y + 0.3, 20, 4.5}, kText));
    y += 6;
    heading(QStringLiteral("Consumuri estimative de combustibili"));
    for (int c = 0; c < 3; ++c)
        d.add(label(QString::fromLatin1(kFuelColumns[c]), {40.0 + c * 50, y, 48, 4.5}, kHead));
    y += 4.5;
    d.add(label(QStringLiteral("metri cubi , litri , kilograme"), {40, y, 100, 4}, kRow));
    y += 5;
    // Eight fuel lines, each with three fields named fuel plus f_c, matching the keys that data()
    // builds.
    for (int f = 0; f < 8; ++f) {
        d.add(label(QString::fromLatin1(kFuelNames[f]), {0, y, 38, 4.5}, kText));
        for (int c = 0; c < 3; ++c) {
            const QString name = QStringLiteral("fuel%1_%2").arg(f).arg(c);
            d.add(field(name, {40.0 + c * 50, y, 48, 4.5}, kText).named(name));
        }
        y += 5;
    }
    // The final height is the running y plus 2 mm, so rows added above need no change to the 210
    // mm set at the start.
    d.height_mm = y + 2;
    m_desc.addBand(std::move(d));
    Band f = band(BandKind::PageFooter, 8, {}, QStringLiteral("PageFooter"));
    f.add(line({0, 0.5, w, 0}));
    f.add(label(QStringLiteral("Zantrel - Proiectare asistata de calculator a bilanturilor rerovie ale "
                               "constructiilor   "),
                {0, 2, w, 5}, kFooter)
              .named(QStringLiteral("footer")));
    m_desc.addBand(std::move(f));
    m_desc.hooks.beforeReport = fillHeaderBlock;
}

ReportData Traportulfinal::data() const
{
    // One row of every figure as it prints; the detail band prints it once,
    // whatever the designer data table holds.
    const QStringList &v = m_figures.values;
    // QStringList::value returns an empty text for an index past the end, so a figure that was
    // never captured prints empty.
    auto at = [&v](int k) { return v.value(k); };
    // fields and row must stay parallel: the k-th name keys the k-th value, and the band's fields
    // look their values up by these names.
    QStringList fields{QStringLiteral("heat"),        QStringLiteral("hotWaterHeat"), QStringLiteral("persons"),
                       QStringLiteral("supply"),      QStringLiteral("return"),       QStringLiteral("drop"),
                       QStringLiteral("mean"),        QStringLiteral("factor"),       QStringLiteral("pump"),
                       QStringLiteral("water"),       QStringLiteral("expansion"),    QStringLiteral("maxPressure"),
                       QStringLiteral("minPressure"), QStringLiteral("open"),         QStringLiteral("closed"),
                       QStringLiteral("boiler")};
    auto caption = [](const char *c) { return QString::fromLatin1(c); };
    // Some values print as captured and others are reformatted: heat, hot-water heat, boiler and
    // fuels to three decimals, volumes rounded to whole numbers. A value that fails to parse
    // throws before any row exists.
    QStringList row{fixed3(at(VHeat), caption("Cantitatea de caldura pentru incalzire in KW")),
                    fixed3(at(VHotWaterHeat), caption("Cantitatea de caldura pentru apa calda menajera in KW")),
                    m_figures.persons != 0 ? text::floatToText(m_figures.persons) : QString(),
                    at(VSupply),
                    at(VReturn),
                    at(VDrop),
                    at(VMean),
                    at(VFactor),
                    m_figures.hotWaterPump,
                    whole(at(VWater), caption("Volumul de apa din instalatie")),
                    whole(at(VExpansion), caption("Volumul rezultat din dilatare")),
                    at(VMaxPressure),
                    at(VMinPressure),
                    whole(at(VOpen), caption("Vas de expansiune deschis in litri")),
                    whole(at(VClosed), caption("Vas de expansiune inchis in litri")),
                    fixed3(at(VBoiler), caption("Volumul boilerului de a.c.m. cu serpentina"))};
    for (int k = 0; k < 6; ++k) {
        fields << QStringLiteral("flow%1").arg(k + 1);
        // Flows that are missing give empty texts through QList::value.
        row << m_figures.flows.value(k);
    }
    for (int f = 0; f < 8; ++f)
        for (int c = 0; c < 3; ++c) {
            fields << QStringLiteral("fuel%1_%2").arg(f).arg(c);
            // The caption joins the fuel name and the column heading, for example "Lemn, Consum
            // anual a.c.m.", so a value that fails to parse is named precisely.
            row << fixed3(at(VFuels + f * 3 + c),
                          caption(kFuelNames[f]) + QStringLiteral(", ") + caption(kFuelColumns[c]));
        }
    ReportData d;
    d.rows = std::make_shared<ListRowSource>(fields, std::vector<QStringList>{row});
    return d;
}

// ---------------------------------------------------------------- instances

Traport1 &raport1() { static Traport1 r; return r; }
// Function-local statics: each report is built on its first call and keeps its layout from then
// on. Values read in a constructor, such as the edition in raport1, are taken at that first call.
Traport2 &raport2() { static Traport2 r; return r; }
Traport3 &raport3() { static Traport3 r; return r; }
Traportadaosuri &raportadaosuri() { static Traportadaosuri r; return r; }
Traportacm &raportacm() { static Traportacm r; return r; }
Traportulfinal &raportulfinal() { static Traportulfinal r; return r; }
Tstas1907 &stas1907() { static Tstas1907 r; return r; }
Traportamanuntitintermediar &raportamanuntitintermediar() { static Traportamanuntitintermediar r; return r; }
Traportadaosuriintermediar &raportadaosuriintermediar() { static Traportadaosuriintermediar r; return r; }

} // namespace zp::thermal
