/*
 * Builds the two landscape A4 previews of the heat-gains form from its widget texts and tables.
 * Each report pairs a ReportDescription with a ListRowSource. leftHalf packs captioned values into
 * one overlay band printed only on the first page. The right half, starting at kRight, is a detail
 * band fed one row per list line. internalGainsReport lists the motors and lamps under bold total
 * lines, and outdoorGainsReport lists the form's element table column by column.
 * previewCoolingReports builds and shows both, the internal gains first.
 */
#include "cooling/coolingreports.h"

#include "cooling/mfaporturidecaldura.h"
#include "platform/forms/dbcontrols.h"
#include "platform/report/render.h"
#include "platform/report/rowsource.h"
#include "platform/table/tablefile.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zp::cooling {

using namespace zp::report;

namespace {

// Each caption line in the left half advances y by this much, and every detail row of the lists is
// this tall.
constexpr double kLine = 4.6;     // mm per value line
constexpr double kRight = 140;    // mm, where the lists start

// The captioned values of the left half, as one overlay band of the first page.
struct Block {
    QString heading;
    std::vector<std::pair<QString, QString>> lines; // caption, value (+ unit)
};

// Lays out the blocks from y = 14 mm down. A heading takes one line, each pair takes one line with
// the caption at x 2 and the value at x 84, and 1.5 mm follows each block. For example, a heading
// with three pairs ends at 14 + 4 × 4.6 + 1.5 = 33.9 mm.
Band leftHalf(const std::vector<Block> &blocks)
{
    Band b = band(BandKind::Overlay, 0, {}, QStringLiteral("left"));
    // Printing only on the first page keeps the captions from repeating when the lists run onto
    // more pages.
    b.printIf = [](const ReportContext &c) { return c.isFirstPage(); };
    double y = 14;
    for (const Block &block : blocks) {
        // An empty heading adds no title line, so the block reads as a continuation of the one
        // before it.
        if (!block.heading.isEmpty()) {
            b.add(label(block.heading, {0, y, 130, kLine}, font(9, true)));
            y += kLine;
        }
        for (const auto &[caption, value] : block.lines) {
            b.add(label(caption, {2, y, 80, kLine}, font(8)));
            b.add(label(value, {84, y, 50, kLine}, font(8)));
            y += kLine;
        }
        y += 1.5;
    }
    return b;
}

ReportDescription landscape(const QString &title)
{
    ReportDescription d;
    d.title = title;
    d.paper = Paper::A4;
    d.orientation = Orientation::Landscape;
    d.margins = Margins::mm(10, 10, 10, 10);
    // The 277 mm title width is the A4 landscape width of 297 mm less the 10 mm left and right
    // margins.
    d.addBand(band(BandKind::PageHeader, 12, {label(title, {0, 2, 277, 8}, font(13, true), Align::Center)}));
    return d;
}

QString withUnit(const QString &value, const char *unit) { return value + QLatin1Char(' ') + QString::fromUtf8(unit); }

} // namespace

// Columns 0 to 3 are joined with fixed spacing and units. For example, {"M1", "2", "1500", "80"}
// gives "M1     2 bucati   1500 Wati    Randament:80%". QStringList::value yields an empty text
// for missing columns, so short rows still print.
QString motorLine(const QStringList &r)
{
    return r.value(0) + QStringLiteral("     ") + r.value(1) + QStringLiteral(" bucati   ") + r.value(2) +
           QStringLiteral(" Wati    Randament:") + r.value(3) + QStringLiteral("%");
}

QString lampLine(const QStringList &r)
{
    return r.value(0) + QStringLiteral("     ") + r.value(1) + QStringLiteral(" bucati  ") + r.value(2) +
           QStringLiteral(" Wati    Aprinse simultan: ") + r.value(3);
}

CoolingReport internalGainsReport(const Tmfaporturidecaldura &f)
{
    CoolingReport out;
    ReportDescription &d = out.description;
    d = landscape(QStringLiteral("Raport de calcul a adaosurilor de energie rerovia din surse interioare"));
    d.addBand(leftHalf({
        {QStringLiteral("Caldura degajata de oameni"),
         {{QStringLiteral("Numarul de oameni :"), f.Edit1->text()},
          {QStringLiteral("Tipul de activitate :"), f.ComboBox1->currentText()},
          {QStringLiteral("Caldura latenta cedata de un om :"), withUnit(f.Edit3->text(), "Wati")},
          {QStringLiteral("Caldura perceptibila :"), withUnit(f.Edit4->text(), "Wati")},
          {QStringLiteral("Caldura totala per om"), withUnit(f.Edit5->text(), "Wati")},
          {QStringLiteral("Cedarea totala de caldura :"), withUnit(f.Edit6->text(), "Wati")}}},
        {{}, {{QStringLiteral("Temperatura interioara de calcul °C"), f.Edit2->text()}}},
        {QStringLiteral("Caldura introdusa prin aerul exterior"),
         {{QStringLiteral("Debitul de aer in mc/h"), f.Edit10->text()},
          {QStringLiteral("Densitatea aerului kg/mc"), f.Edit9->text()},
          {QStringLiteral("Temperatura exterioara"), f.Edit11->text()},
          {QStringLiteral("Caldura rezultata"), f.Edit12->text()}}},
        {QStringLiteral("Caldura degajata de materialul fierbinte"),
         {{QStringLiteral("Masa in kg"), f.Edit16->text()},
          {QStringLiteral("Caldura specifica in kj/kgC"), f.Edit17->text()},
          {QStringLiteral("Temperatura initiala °C"), f.Edit18->text()},
          {QStringLiteral("Temperatura finala °C"), f.Edit19->text()},
          {QStringLiteral("Durata de racire in ore"), f.Edit20->text()},
          {QStringLiteral("Debit de caldura in Wati"), f.Edit21->text()}}},
        {QStringLiteral("Caldura degajata de materialul topit"),
         {{QStringLiteral("Masa in kg"), f.Edit22->text()},
          {QStringLiteral("Caldura specifica in kj/kgC"), f.Edit23->text()},
          {QStringLiteral("Temperatura in stare lichida"), f.Edit24->text()},
          {QStringLiteral("Temperatura solidificare"), f.Edit25->text()},
          {QStringLiteral("Caldura latenta"), f.Edit26->text()},
          {QStringLiteral("Caldura in Wati"), f.Edit27->text()}}},
        {QStringLiteral("Caldura degajata de produsele de ardere"),
         {{QStringLiteral("Debitul de combustibil consumat in kg/h"), f.Edit28->text()},
          {QStringLiteral("Puterea calorica a combustibilului kJ/kg"), f.Edit29->text()},
          {QStringLiteral("Debitul de caldura"), f.Edit30->text()}}},
        {QStringLiteral("Caldura degajata de suprafetele calde din incapere"),
         {{QStringLiteral("Temperatura suprafetei calde in °C"), f.Edit31->text()},
          {QStringLiteral("Aria suprafetei de calcul in mp"), f.Edit32->text()},
          {QStringLiteral("Caldura cedata "), f.Edit33->text()}}},
    }));
    // The right half: the two lists, one detail row per line.
    Band detail = band(BandKind::Detail, kLine);
    // Two fields share the same rectangle. Their visibleIf tests are opposites on the "bold"
    // column, so each row prints in exactly one of the two styles.
    Element plain = field(QStringLiteral("text"), {kRight, 0, 137, kLine}, font(8));
    plain.visibleIf = [](const ReportContext &c) { return c.value(QStringLiteral("bold")).isEmpty(); };
    Element bold = field(QStringLiteral("text"), {kRight, 0, 137, kLine}, font(9, true));
    bold.visibleIf = [](const ReportContext &c) { return !c.value(QStringLiteral("bold")).isEmpty(); };
    detail.add(std::move(plain));
    detail.add(std::move(bold));
    d.addBand(std::move(detail));

    auto rows = std::make_shared<ListRowSource>();
    rows->setFields({QStringLiteral("text"), QStringLiteral("bold")});
    // Total lines set "bold" to "1"; any non-empty text would select the bold field equally.
    rows->addRow({QStringLiteral("Caldura degajata de motoarele electrice      Total W  ") + f.Edit7->text(), "1"});
    for (int r = 0; r < f.motors().rowCount(); ++r)
        rows->addRow({motorLine(f.motors().rowValues(r)), {}});
    // This empty row prints a blank line between the motor list and the lamp list.
    rows->addRow({QString(), {}});
    rows->addRow({QStringLiteral("Caldura cedata de Iluminatul Electric      Total W  ") + f.Edit8->text(), "1"});
    for (int r = 0; r < f.lamps().rowCount(); ++r)
        rows->addRow({lampLine(f.lamps().rowValues(r)), {}});
    out.data.rows = rows;
    return out;
}

CoolingReport outdoorGainsReport(const Tmfaporturidecaldura &f)
{
    CoolingReport out;
    ReportDescription &d = out.description;
    d = landscape(QStringLiteral("Calculul aporturilor de caldura din exterior"));
    Band left = leftHalf({
        {QStringLiteral("Tipul de cladire"), {}},
        {{},
         {{QStringLiteral("Gradul de asigurare"), withUnit(f.Edit34->text(), "%")},
          {QStringLiteral("tem ="), withUnit(f.Edit35->text(), "C")},
          {QStringLiteral("Xvent = "), f.Edit36->text()},
          {QStringLiteral("Xclim="), f.Edit37->text()},
          {QStringLiteral("Az="), f.Edit38->text()},
          {QStringLiteral("T med. lunara ="), withUnit(f.Edit39->text(), "°C")},
          {QStringLiteral("Xevm ="), f.Edit40->text()},
          {QStringLiteral("Xecl="), f.Edit41->text()}}},
        {{},
         {{QStringLiteral("Altitudinea localitatii"), withUnit(f.Edit42->text(), "m")},
          {QStringLiteral("Temperatura efectiva a aerului exterior"), withUnit(f.Edit43->text(), "°C")},
          {QStringLiteral("Temperatura aerului exterior pentru punctul de stare"), withUnit(f.Edit44->text(), "°C")},
          {QStringLiteral("Tipul atmosferei"), f.ComboBox4->currentText()},
          {QStringLiteral("Intensitatea maxima a radiatiei solare"), f.Edit45->text()},
          {QStringLiteral("Temperatura exterioara echivalenta ts ="), withUnit(f.Edit46->text(), "°C")},
          {QStringLiteral("Temperatura medie exterioara echivalenta tsm="), withUnit(f.Edit47->text(), "°C")}}},
        {{},
         {{QStringLiteral("Necesar de caldura in Wati"), f.Label116->text()},
          {QStringLiteral("Necesar de caldura in BTU"), f.Label117->text()}}},
    });
    // The building type is long: it wraps under its caption.
    Element type = label(f.ComboBox3->currentText(), {2, 14 + kLine, 130, 2 * kLine}, font(8));
    // The type label is inserted at index 1, right after the heading that leftHalf emits first,
    // and every later element moves down 2 × kLine = 9.2 mm. The empty heading block would have
    // let the next block start at 14 + 4.6 + 1.5 = 20.1 mm; the shift moves it to 29.3 mm, below
    // the two wrapped lines that end at 27.8 mm.
    type.wordWrap = true;
    type.autoSize = false;
    left.elements.insert(left.elements.begin() + 1, std::move(type));
    for (std::size_t i = 2; i < left.elements.size(); ++i)
        left.elements[i].rect.translate(0, 2 * kLine);
    d.addBand(std::move(left));
    d.addBand(band(BandKind::PageFooter, 8,
                   {label(QStringLiteral("Zantrel PLENORA - Proiectare Instalatii"), {0, 2, 130, 5}, font(8, false, true))}));

    const char *const titles[] = {"Nume", "Orientarea", "Straturi", "Suprafata", "Rezistenta", "K", "Amortizare",
                                  "Caldura (W)"};
    const char *const fields[] = {"nume", "orientarea", "straturi", "suprafata", "rezistenta", "k", "n", "caldura"};
    // mm; each column holds its bold 7 pt head whole with room before the next.
    const double widths[] = {30, 17, 13, 16, 17, 8, 18, 18};
    Band head = band(BandKind::ColumnHeader, 12);
    head.add(label(QStringLiteral("Elementele constructive ale incaperii"), {kRight, 0, 137, 5}, font(9, true)));
    Band detail = band(BandKind::Detail, kLine);
    double x = kRight;
    // titles, fields and widths are parallel arrays of eight entries, and x advances by each width
    // so the heads and cells stay aligned.
    for (int i = 0; i < 8; ++i) {
        head.add(label(QString::fromLatin1(titles[i]), {x, 6, widths[i], 5}, font(7, true)));
        Element e = field(QString::fromLatin1(fields[i]), {x, 0, widths[i], kLine}, font(7));
        e.autoSize = false;
        detail.add(std::move(e));
        x += widths[i];
    }
    d.addBand(std::move(head));
    d.addBand(std::move(detail));
    auto rows = std::make_shared<ListRowSource>();
    const auto &t = f.elements();
    QStringList names;
    // The row source takes the element table's own field names and rows in table order. The detail
    // cells, which are named nume through caldura, are looked up by name rather than by position.
    for (int i = 0; i < t.fieldCount(); ++i)
        names << t.fieldName(i);
    rows->setFields(names);
    for (int r = 0; r < t.rowCount(); ++r)
        rows->addRow(t.rowValues(r));
    out.data.rows = rows;
    return out;
}

} // namespace zp::cooling

// Both reports are built from the form's contents at the moment of the call: first the internal
// gains, then the outdoor gains.
void previewCoolingReports(Tmfaporturidecaldura *form)
{
    const auto first = zp::cooling::internalGainsReport(*form);
    zp::report::showPreview(form, first.description, first.data);
    const auto second = zp::cooling::outdoorGainsReport(*form);
    zp::report::showPreview(form, second.description, second.data);
}
