/*
 * Builds printable layouts from the report engine's bands and elements. These are lists of the
 * project's wall, window, door, skylight and ceiling tables, a KA coefficient list over a client
 * table, and blank landscape forms for handwritten design data. Each layout is built once, in its
 * constructor, into m_desc. One accessor per report holds a function-local static instance, built
 * on first call. In this file only the blank forms are wired to the menu; previewFrom shows them
 * and turns a ReportError into an error dialog. Rectangles are given as x, y, width, height.
 */
#include "thermal/projectreports.h"
#include "thermal/openers.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "platform/forms/dialogs.h"
#include "platform/report/render.h"
#include "thermal/kacoefficients.h"

#include <QWidget>

namespace zp::thermal {

using namespace zp::report;

namespace {

// Font specs shared by every layout in this file.
const FontSpec kText = font(9);
const FontSpec kBold = font(9, true);
const FontSpec kHead = font(8, true);
const FontSpec kRow = font(8);
const FontSpec kTitleFont = font(13, true);

// Clears autoSize so the element keeps the rectangle given here; the blank forms depend on this to
// keep text on their ruled grid.
Element fixedLabel(const QString &text, const QRectF &r, const FontSpec &f = kText, Align a = Align::Left)
{
    Element e = label(text, r, f, a);
    e.autoSize = false;
    return e;
}

} // namespace

// ---------------------------------------------------------------- element lists

ElementListReport::ElementListReport(const char *table, const QString &title, const QString &footer,
                                     const std::vector<Column> &columns)
{
    // The stored title is trimmed, while the untrimmed title is what prints in the header below.
    m_desc.title = title.trimmed();
    m_desc.paper = Paper::Letter;
    overProjectTable(table);
    // One width shared by the title, the rule lines and the footer, so their edges line up.
    const double w = 195.9;
    Band head = band(BandKind::PageHeader, 52, {}, QStringLiteral("PageHeader"));
    head.add(label(QStringLiteral("Proiect __________________"), {0, 0, 80, 5}, kText));
    head.add(label(QStringLiteral("Beneficiar ________________________________________________________"),
                   {0, 7, 160, 5}, kText));
    // Empty labels placed over the ruled "Beneficiar" and "Proiectant" lines; beforeReport fills
    // them by these names, so the names must match the setText calls.
    head.add(label(QString(), {22, 6, 140, 5}, kText).named(QStringLiteral("hdrClient")));
    head.add(label(QStringLiteral("Proiectant ________________________________________________________"),
                   {0, 14, 160, 5}, kText));
    head.add(label(QString(), {22, 13, 140, 5}, kBold).named(QStringLiteral("hdrFirm")));
    head.add(label(QString(), {22, 19, 140, 5}, kText).named(QStringLiteral("hdrSeat")));
    head.add(label(title, {0, 28, w, 7}, font(12, true), Align::Center));
    Band detail = band(BandKind::Detail, 5, {}, QStringLiteral("Detail"));
    for (const Column &c : columns) {
        // Each column prints its first heading at y 40 and an optional second at y 44. The field
        // sits at the same x with width minus 1, so neighbouring columns keep a one-unit gap.
        head.add(label(QString::fromUtf8(c.title1), {c.x, 40, c.width - 1, 4}, kHead));
        if (c.title2)
            head.add(label(QString::fromUtf8(c.title2), {c.x, 44, c.width - 1, 4}, kHead));
        // The element is named after its field, so a hook can address it.
        Element e = field(QString::fromUtf8(c.field), {c.x, 0.5, c.width - 1, 4}, kRow)
                        .named(QString::fromUtf8(c.field));
        e.autoSize = false;
        detail.add(std::move(e));
    }
    // Rule under the headings at y 50, just inside the 52-high header band.
    head.add(line({0, 50, w, 0}));
    m_desc.addBand(std::move(head));
    m_desc.addBand(std::move(detail));
    Band f = band(BandKind::PageFooter, 8, {}, QStringLiteral("PageFooter"));
    f.add(line({0, 0.5, w, 0}));
    // The footer text stops 40 units short of w, leaving that strip for the right-aligned page
    // number.
    f.add(label(footer, {0, 2, w - 40, 5}, font(9, true, true)).named(QStringLiteral("footer")));
    f.add(pageNumber(QStringLiteral("Pagina "), {w - 40, 2, 40, 5}, font(8), Align::Right));
    m_desc.addBand(std::move(f));
    // The header text is read when each report runs, not at construction. Because the instance is
    // static and built once, later changes to the header still print.
    m_desc.hooks.beforeReport = [](ReportContext &c) {
        const ReportHeader h = currentReportHeader();
        c.setText(QStringLiteral("hdrClient"), h.client);
        c.setText(QStringLiteral("hdrFirm"), h.firm);
        c.setText(QStringLiteral("hdrSeat"), h.seat);
    };
}

// Each column's x is the previous x plus its width, for example 80 + 28 = 108 for the resistance
// column; the widths add up to 196.
TRaportpereti::TRaportpereti()
    : ElementListReport("pereti.db", QStringLiteral("Baza de date a Peretilor introdusi in constructie "),
                        QStringLiteral("Zantrel - Lumora  -  Baza de date a Peretilor "),
                        {{"Denumirea", "Denumirea", nullptr, 0, 80},
                         {"Masivitatea", "Grad de ", "masivitate", 80, 28},
                         {"Rezistenta", "Rezistenta Ro", nullptr, 108, 30},
                         {"Rprim", "Rezistenta R'", nullptr, 138, 30},
                         {"Numar de straturi", "Nr. de straturi", nullptr, 168, 28}})
{
}

namespace {
// Windows, doors and skylights share these three columns: x 0, 100 and 150, with widths that add
// up to 195.
std::vector<ElementListReport::Column> mountedColumns()
{
    return {{"Denumire", "Denumirea", nullptr, 0, 100},
            {"Cod", "Cod de identificare", nullptr, 100, 50},
            {"Rezistenta", "Rezistenta Ro", nullptr, 150, 45}};
}
} // namespace

Traportferestre::Traportferestre()
    : ElementListReport("ferestremontate.db", QStringLiteral("Baza de date a Ferestrelor introduse in constructie "),
                        QStringLiteral("Zantrel PLENORA  -  Baza de date a Ferestrelor "), mountedColumns())
{
}

Traportusi::Traportusi()
    : ElementListReport("usimontate.db", QStringLiteral("Baza de date a Usilor introduse in constructie "),
                        QStringLiteral("Zantrel - Lumora  -  Baza de date a Usilor"), mountedColumns())
{
}

Traportluminatoare::Traportluminatoare()
    : ElementListReport("luminatoaremontate.db",
                        QStringLiteral("Baza de date a Luminatoarelor introduse in constructie "),
                        QStringLiteral("Zantrel PLENORA  -  Baza de date a Luminatoarelor"), mountedColumns())
{
}

// Ceilings use four columns; as with walls, each x is the previous x plus its width, ending at 158
// + 38 = 196.
Traporttavan::Traporttavan()
    : ElementListReport("tavane.db", QStringLiteral("Baza de date a Tavanelor introduse in constructie "),
                        QStringLiteral("Zantrel - Lumora  -  Baza de date a Tavanelor"),
                        {{"Denumirea", "Denumirea", nullptr, 0, 90},
                         {"Masivitatea", "Masivitatea", nullptr, 90, 32},
                         {"Numar de straturi", "Numar de straturi", nullptr, 122, 36},
                         {"Rezistenta", "Rezistenta Ro", nullptr, 158, 38}})
{
}

// ---------------------------------------------------------------- KA list

TraportcoeficientiKA::TraportcoeficientiKA()
{
    // Paper is not set here, so this list keeps whatever m_desc defaults to, unlike the element
    // lists, which use Letter.
    m_desc.title = QStringLiteral("Coeficienti KA");
    overClientTable(kCoefficientTable);
    const double w = 190;
    Band head = band(BandKind::PageHeader, 22, {}, QStringLiteral("PageHeader"));
    head.add(label(QStringLiteral("Coeficienti de corectie KA pentru apartamentele din lista"), {0, 0, w, 8},
                   font(13, true), Align::Center));
    // These heading x positions match the field x values below, with "Nr." over the computed
    // number column at 0.
    const std::pair<const char *, double> titles[] = {
        {"Nr.", 0}, {"Apartament", 12}, {"Necesar de energie", 100}, {"Volum", 135}, {"KA", 165}};
    for (const auto &[t, x] : titles)
        head.add(label(QString::fromLatin1(t), {x, 14, 40, 5}, kHead));
    head.add(line({0, 20, w, 0}));
    m_desc.addBand(std::move(head));
    Band detail = band(BandKind::Detail, 5, {}, QStringLiteral("Detail"));
    // The row number does not come from the table; it is computed from the context's rowNumber at
    // print time.
    detail.add(expression([](const ReportContext &c) { return QString::number(c.rowNumber()); }, {0, 0.5, 11, 4}, kRow)
                   .named(QStringLiteral("number")));
    // Each pair holds x and width: Apartament spans 12 to 99, just before Necesar at 100.
    const std::pair<const char *, std::pair<double, double>> fields[] = {
        {"Apartament", {12, 87}}, {"Necesar", {100, 34}}, {"Volum", {135, 29}}, {"KA", {165, 25}}};
    for (const auto &[f, xw] : fields) {
        Element e = field(QString::fromLatin1(f), {xw.first, 0.5, xw.second, 4}, kRow).named(QString::fromLatin1(f));
        e.autoSize = false;
        detail.add(std::move(e));
    }
    m_desc.addBand(std::move(detail));
    Band f = band(BandKind::PageFooter, 8, {}, QStringLiteral("PageFooter"));
    f.add(line({0, 0.5, w, 0}));
    f.add(label(QStringLiteral("Zantrel PLENORA - Proiectare rerovia completa"), {0, 2, w, 5}, font(8, false, true)));
    m_desc.addBand(std::move(f));
}

// ---------------------------------------------------------------- blank forms

namespace {

// Landscape width shared by the blank forms; three 88-wide blocks with 6.5 gaps come to exactly
// 277.
constexpr double kPageWidth = 277;

// "Numarul ___" and "Data ___" at the top right.
void addNumberAndDate(Band &b, bool general)
{
    // Both forms place the block in the rightmost 70 units; only the underscore runs differ
    // between the general form and the others.
    b.add(fixedLabel(general ? QStringLiteral("Numarul__________") : QStringLiteral("Numarul ___________"),
                     {kPageWidth - 70, 0, 70, 5}));
    b.add(fixedLabel(general ? QStringLiteral("Data ____________") : QStringLiteral("Data ______________"),
                     {kPageWidth - 70, 6, 70, 5}));
}

// The title and subtitle are optional, but the heading always prints at y 9. All three stop 75
// units short of the page width, clear of the number and date block.
void addTitle(Band &b, const QString &title, const QString &heading, const QString &subtitle)
{
    if (!title.isEmpty())
        b.add(fixedLabel(title, {0, 0, kPageWidth - 75, 7}, kTitleFont));
    b.add(fixedLabel(heading, {0, 9, kPageWidth - 75, 6}, font(11, true)));
    if (!subtitle.isEmpty())
        b.add(fixedLabel(subtitle, {0, 15, kPageWidth - 75, 5}, font(9, false, true)));
}

// A table of blank rows: column headings (one or two lines) over `rows` ruled rows.
void addBlankTable(Band &b, double x, double y, const QList<std::pair<QString, double>> &columns, int rows,
                   double rowHeight, const QStringList &secondLine = {})
{
    // The total width is the sum of the column widths. The heading area is 5 high, or 9 when there
    // is a second heading line.
    double width = 0;
    for (const auto &c : columns)
        width += c.second;
    const double headHeight = secondLine.isEmpty() ? 5 : 9;
    double cx = x;
    for (int k = 0; k < columns.size(); ++k) {
        b.add(fixedLabel(columns[k].first, {cx + 0.5, y + 0.5, columns[k].second - 1, 4}, kHead));
        if (k < secondLine.size())
            b.add(fixedLabel(secondLine[k], {cx + 0.5, y + 4.5, columns[k].second - 1, 4}, kHead));
        cx += columns[k].second;
    }
    const double height = headHeight + rows * rowHeight;
    b.add(frameRect({x, y, width, height}));
    // There are rows + 1 horizontal lines; the first, under the headings, is heavier. For example,
    // 5 rows of 8.5 under a 9-high heading give a height of 51.5.
    for (int r = 0; r <= rows; ++r)
        b.add(line({x, y + headHeight + r * rowHeight, width, 0}, r == 0 ? 0.4 : 0.15));
    cx = x;
    // Vertical separators go only between columns; the frame already draws the outer edges.
    for (int k = 0; k + 1 < columns.size(); ++k) {
        cx += columns[k].second;
        b.add(line({cx, y, 0, height}, 0.15));
    }
}

void addSignature(Band &b, double y)
{
    b.add(fixedLabel(QStringLiteral("Completat de"), {0, y, 25, 5}));
    b.add(line({26, y + 4.5, 90, 0}));
}

// Six blocks of layers (three across, two down) headed `name`.
void addLayerBlocks(Band &b, const QString &name, bool withHeight)
{
    // The block index picks the column with k % 3 and the row with k / 3. For k = 4, x = 94.5 and
    // y = 24 + 78 = 102, so the second row ends at 174, inside the 185-high band.
    const double blockW = 88, gap = 6.5, top = 24, blockH = 72;
    for (int k = 0; k < 6; ++k) {
        const double x = (k % 3) * (blockW + gap);
        const double y = top + (k / 3) * (blockH + 6);
        b.add(frameRect({x, y, blockW, blockH}, Frame{FrameAll, 0.3}));
        b.add(fixedLabel(name, {x + 2, y + 2, 40, 5}, kBold));
        b.add(line({x + 42, y + 6.5, blockW - 44, 0}, 0.15));
        b.add(fixedLabel(QStringLiteral("Numar de straturi"), {x + 2, y + 9, 32, 5}));
        b.add(line({x + 34, y + 13.5, 20, 0}, 0.15));
        if (withHeight) {
            b.add(fixedLabel(QStringLiteral("h="), {x + 58, y + 9, 6, 5}));
            b.add(line({x + 64, y + 13.5, 20, 0}, 0.15));
        }
        // The inner table is 16 + 50 + 18 = 84 wide in an 88-wide block, and 9 + 5 × 8.5 = 51.5
        // high, ending at y + 68.5, inside the 72-high block.
        addBlankTable(b, x + 2, y + 17, {{QStringLiteral("Numar"), 16}, {QStringLiteral("Materialul"), 50},
                                         {QStringLiteral("Grosime"), 18}},
                      5, 8.5, {QStringLiteral("strat"), QStringLiteral("stratului"), QStringLiteral("in m")});
    }
}

} // namespace

// Landscape orientation, and printIfEmpty so the forms print even though they have no data rows.
BlankForm::BlankForm()
{
    m_desc.orientation = Orientation::Landscape;
    m_desc.printIfEmpty = true;
}

namespace {
// One Detail band, 185 high, holds each form's whole page.
Band formBand() { return band(BandKind::Detail, 185, {}, QStringLiteral("Detail")); }
const QString kFormTitle = QStringLiteral("Zantrel - Formular de Date de Proiectare");
const QString kGeneralData = QStringLiteral("Date de constructie generale");
} // namespace

Tformular::Tformular()
{
    m_desc.title = QStringLiteral("Date generale");
    Band b = formBand();
    addTitle(b, kFormTitle, QStringLiteral("Date generale"), QString());
    addNumberAndDate(b, true);
    // Client box.
    b.add(frameRect({0, 20, 130, 36}));
    const char *const client[] = {"Nume beneficiar", "Adresa", "Telefon", "Email", "Fax"};
    for (int k = 0; k < 5; ++k) {
        b.add(fixedLabel(QString::fromLatin1(client[k]), {2, 22 + k * 6.5, 30, 5}));
        b.add(line({33, 26.5 + k * 6.5, 95, 0}, 0.15));
    }
    // Site box.
    b.add(frameRect({136, 20, 141, 36}));
    b.add(fixedLabel(QStringLiteral("Localitatea"), {138, 22, 25, 5}));
    b.add(line({164, 26.5, 110, 0}, 0.15));
    b.add(fixedLabel(QStringLiteral("Altitudinea"), {138, 29, 25, 5}));
    b.add(line({164, 33.5, 30, 0}, 0.15));
    // The 4 × 4 frames are tick boxes beside the two location labels.
    b.add(frameRect({198, 29.5, 4, 4}));
    b.add(fixedLabel(QStringLiteral("In afara localitatii"), {203, 29, 34, 5}));
    b.add(frameRect({238, 29.5, 4, 4}));
    b.add(fixedLabel(QStringLiteral("In localitate"), {243, 29, 30, 5}));
    b.add(fixedLabel(QStringLiteral("Destinatia cladirii"), {138, 36, 35, 5}));
    b.add(line({174, 40.5, 100, 0}, 0.15));
    b.add(fixedLabel(QStringLiteral("Criteriu de identificare "), {138, 43, 45, 5}));
    b.add(line({184, 47.5, 90, 0}, 0.15));
    // Hot water box.
    b.add(frameRect({0, 60, 110, 114}));
    b.add(fixedLabel(QStringLiteral("Apa calda menajera"), {2, 62, 60, 5}, kBold));
    b.add(fixedLabel(QStringLiteral("Numar de persoane"), {2, 69, 35, 5}));
    b.add(line({38, 73.5, 30, 0}, 0.15));
    b.add(fixedLabel(QStringLiteral("Numar de ore de furnizare      6 ore   10 ore   14 ore   17 ore   24 ore"),
                     {2, 76, 106, 5}, font(8)));
    // The hot water table runs from 84 to 84 + 5 + 7 × 12 = 173, inside the box that ends at 174.
    addBlankTable(b, 2, 84, {{QStringLiteral("Tipul receptorilor"), 86}, {QStringLiteral("Nr."), 20}}, 7, 12);
    // Rooms box.
    b.add(frameRect({115, 60, 162, 114}));
    b.add(fixedLabel(QStringLiteral("Camere pentru incalzire"), {117, 62, 60, 5}, kBold));
    b.add(fixedLabel(QStringLiteral("Numar total de camere___________"), {180, 62, 80, 5}));
    // Two name and temperature pairs sit side by side, 156 wide in a 162 box. Sixteen rows of 6.2
    // under a 5-high heading end at 173.2.
    addBlankTable(b, 117, 69,
                  {{QStringLiteral("Numele camerei si identificare"), 58}, {QStringLiteral("T°C"), 20},
                   {QStringLiteral("Numele camerei si identificare"), 58}, {QStringLiteral("T°C"), 20}},
                  16, 6.2);
    // The signature line goes at 178, below every box, which ends at 174.
    addSignature(b, 178);
    m_desc.addBand(std::move(b));
}

Traportformular2::Traportformular2()
{
    m_desc.title = QStringLiteral("Pereti exteriori");
    Band b = formBand();
    addTitle(b, kFormTitle, QStringLiteral("Pereti exteriori"), kGeneralData);
    addNumberAndDate(b, false);
    addLayerBlocks(b, QStringLiteral("Nume Perete exterior "), false);
    addSignature(b, 178);
    m_desc.addBand(std::move(b));
}

Tperetiinteriori::Tperetiinteriori()
{
    m_desc.title = QStringLiteral("Pereti interiori");
    Band b = formBand();
    addTitle(b, kFormTitle, QStringLiteral("Pereti interiori"), kGeneralData);
    addNumberAndDate(b, false);
    addLayerBlocks(b, QStringLiteral("Nume Perete interior"), false);
    addSignature(b, 178);
    m_desc.addBand(std::move(b));
}

Traportpardoseli::Traportpardoseli()
{
    m_desc.title = QStringLiteral("Pardoseli");
    Band b = formBand();
    addTitle(b, kFormTitle, QStringLiteral("Pardoseli"), kGeneralData);
    addNumberAndDate(b, false);
    addLayerBlocks(b, QStringLiteral("Nume Pardoseala "), true);
    addSignature(b, 178);
    m_desc.addBand(std::move(b));
}

Traportavan::Traportavan()
{
    m_desc.title = QStringLiteral("Tavane");
    Band b = formBand();
    addTitle(b, kFormTitle, QStringLiteral("Tavane"), kGeneralData);
    addNumberAndDate(b, false);
    addLayerBlocks(b, QStringLiteral("Nume Tavan"), false);
    addSignature(b, 178);
    m_desc.addBand(std::move(b));
}

Traportrestul::Traportrestul()
{
    m_desc.title = QStringLiteral("Ferestre, Usi, Luminatoare");
    Band b = formBand();
    // This form has no signature line. Its three column groups are 93 apart: the third starts at
    // 186 and its 88-wide table ends at 274.
    addTitle(b, QStringLiteral("Date de Proiectare"), QStringLiteral("Ferestre ; Usi ; Luminatoare ;"), kGeneralData);
    addNumberAndDate(b, false);
    const std::pair<const char *, const char *> columns[] = {
        {"Ferestre", "Numele ferestrei"}, {"Usi", "Numele usii"}, {"Luminatoare", "Numele luminatorului"}};
    for (int k = 0; k < 3; ++k) {
        const double x = k * 93;
        b.add(fixedLabel(QString::fromLatin1(columns[k].first), {x, 24, 88, 5}, kBold));
        addBlankTable(b, x, 30, {{QString::fromLatin1(columns[k].second), 50}, {QStringLiteral("Tip constructiv"), 38}},
                      18, 8);
    }
    m_desc.addBand(std::move(b));
}

Traportformularcamere::Traportformularcamere()
{
    m_desc.title = QStringLiteral("Constructia camerei");
    Band b = formBand();
    addTitle(b, kFormTitle, QStringLiteral("Camere"), kGeneralData);
    addNumberAndDate(b, false);
    // The blocks form a 2 × 2 grid. For k = 3, x = 140 and y = 104, so the 137-wide box ends at
    // 277, and its table of 8 rows of 7.2 ends at y + 82.6 minus the 10 offset, that is 72.6 into
    // the 76-high box.
    for (int k = 0; k < 4; ++k) {
        const double x = (k % 2) * 140, y = 24 + (k / 2) * 80;
        b.add(frameRect({x, y, 137, 76}, Frame{FrameAll, 0.3}));
        b.add(fixedLabel(QStringLiteral("Numele camerei"), {x + 2, y + 2, 28, 5}, kBold));
        b.add(line({x + 30, y + 6.5, 50, 0}, 0.15));
        b.add(fixedLabel(QStringLiteral("pozitionare"), {x + 82, y + 2, 22, 5}));
        b.add(line({x + 104, y + 6.5, 31, 0}, 0.15));
        addBlankTable(b, x + 2, y + 10,
                      {{QStringLiteral("Nume element"), 45}, {QStringLiteral("Orientarea"), 22},
                       {QStringLiteral("Lungimea"), 22}, {QStringLiteral("Latimea"), 22},
                       {QStringLiteral("Se scad"), 22}},
                      8, 7.2);
    }
    m_desc.addBand(std::move(b));
}

// ---------------------------------------------------------------- instances and openers

TRaportpereti &Raportpereti() { static TRaportpereti r; return r; }
// Each accessor builds its report on the first call and returns that same object afterwards; the
// language initializes a function-local static only once.
Traportferestre &raportferestre() { static Traportferestre r; return r; }
Traportusi &raportusi() { static Traportusi r; return r; }
Traportluminatoare &raportluminatoare() { static Traportluminatoare r; return r; }
Traporttavan &raporttavan() { static Traporttavan r; return r; }
TraportcoeficientiKA &raportcoeficientiKA() { static TraportcoeficientiKA r; return r; }
Tformular &formular() { static Tformular r; return r; }
Traportformular2 &raportformular2() { static Traportformular2 r; return r; }
Tperetiinteriori &peretiinteriori() { static Tperetiinteriori r; return r; }
Traportrestul &raportrestul() { static Traportrestul r; return r; }
Traportpardoseli &raportpardoseli() { static Traportpardoseli r; return r; }
Traportavan &raportavan() { static Traportavan r; return r; }
Traportformularcamere &raportformularcamere() { static Traportformularcamere r; return r; }

namespace {
// The blank forms open from the main menu's "Formular de proiectare" as previews.
template <class R> void previewFrom(const zp::core::OpenRequest &rq, R &(*instance)())
{
    // The accessor call can itself build the report, so construction and preview share one guard.
    // Only ReportError is caught; any other exception propagates to the caller.
    try {
        instance().preview(rq.owner);
    } catch (const ReportError &e) {
        zp::Dialogs::error(rq.owner, e.message());
    }
}
} // namespace


} // namespace zp::thermal

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_projectreports() {
    // This function registers only the seven blank forms, each under its key; the element lists
    // and the KA list are reached through their accessors.
    zp::core::registerOpener(QStringLiteral("formular"), [](const zp::core::OpenRequest &rq) { previewFrom(rq, &formular); });
    zp::core::registerOpener(QStringLiteral("raportformular2"), [](const zp::core::OpenRequest &rq) { previewFrom(rq, &raportformular2); });
    zp::core::registerOpener(QStringLiteral("peretiinteriori"), [](const zp::core::OpenRequest &rq) { previewFrom(rq, &peretiinteriori); });
    zp::core::registerOpener(QStringLiteral("raportrestul"), [](const zp::core::OpenRequest &rq) { previewFrom(rq, &raportrestul); });
    zp::core::registerOpener(QStringLiteral("raportpardoseli"), [](const zp::core::OpenRequest &rq) { previewFrom(rq, &raportpardoseli); });
    zp::core::registerOpener(QStringLiteral("raportavan"), [](const zp::core::OpenRequest &rq) { previewFrom(rq, &raportavan); });
    zp::core::registerOpener(QStringLiteral("raportformularcamere"), [](const zp::core::OpenRequest &rq) { previewFrom(rq, &raportformularcamere); });
}
