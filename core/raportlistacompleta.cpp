/*
 * Lays out and fills the list of register clients. description builds the bands and the subtitle
 * of the choice, data picks the rows by the REZOLVAT column, and preview joins the two. The same
 * choice must reach both, because the subtitle comes from one and the row filter from the other.
 * The row source names only the register table, and the register folder reaches the report through
 * the description's dataFolder hook.
 */
#include "core/raportlistacompleta.h"

#include "core/context.h"
#include "core/coretables.h"
#include "platform/report/render.h"
#include "platform/report/tablesource.h"

namespace zp::core {

using namespace zp::report;

namespace {
Element cell(const QString &fieldName, const QRectF &rect) {
    Element e = field(fieldName, rect, font(9));
    e.autoSize = false; // a long text is cut at its column, never over the next
    return e;
}
// Column captions are bold and kept to their width, like the cells below them.
Element caption(const char *text, const QRectF &rect) {
    Element e = label(QString::fromLatin1(text), rect, font(9, true));
    e.autoSize = false;
    return e;
}
} // namespace

ReportDescription Traportlistacompleta::description(const QString &registerFolder, ListChoice choice) {
    ReportDescription d;
    d.title = QStringLiteral("Lista completa a Clientilor");
    d.paper = Paper::A4;
    // Layout numbers here do not go through px. The 190 width of the title and the frame matches
    // A4's 210 less the two 10 mm margins.
    d.margins = Margins::mm(10, 10, 10, 10);
    // The page with its header and footer prints even when the choice matches no row.
    d.printIfEmpty = true;
    // The All choice gets an empty subtitle.
    const QString subtitle = choice == ListChoice::Finished     ? QStringLiteral("Proiecte Rezolvate")
                             : choice == ListChoice::Unfinished ? QStringLiteral("Proiecte Nerezolvate")
                                                                : QString();
    d.addBand(band(BandKind::PageHeader, 22,
                   {label(QStringLiteral("Lista completa a Clientilor"), {0, 2, 190, 8}, font(14, true, true),
                          Align::Center),
                    label(QStringLiteral("Document Intern"), {140, 2, 50, 5}, font(9), Align::Right),
                    label(subtitle, {0, 13, 190, 6}, font(11, true), Align::Center).named(QStringLiteral("subtitle"))}));
    d.addBand(band(BandKind::ColumnHeader, 8,
                   {frameRect({0, 0, 190, 8}), caption("Numele si Prenumele", {1, 1.5, 60, 5}),
                    caption("Adresa", {62, 1.5, 55, 5}), caption("Data finalizarii", {118, 1.5, 30, 5}),
                    caption("Responsabil", {149, 1.5, 25, 5}), caption("Finalizat", {175, 1.5, 15, 5})}));
    // Both editions print the surname alone under "Numele si Prenumele".
    const bool rerovi = ctx().edition == Edition::Rerovi;
    Element names = cell(QStringLiteral("NUMELE"), {1, 0, 60, 5});
    names.name = QStringLiteral("names");
    // The deadline prints from three fields in adjacent cells: day at 118, month at 127 and year
    // at 136, all under the one caption that starts at 118.
    d.addBand(band(BandKind::Detail, 5,
                   {std::move(names), cell(QStringLiteral("ADRESA"), {62, 0, 55, 5}),
                    cell(QStringLiteral("ZIUA"), {118, 0, 8, 5}), cell(QStringLiteral("LUNA"), {127, 0, 8, 5}),
                    cell(QStringLiteral("ANUL"), {136, 0, 12, 5}), cell(QStringLiteral("PERSOANA"), {149, 0, 25, 5}),
                    cell(QStringLiteral("REZOLVAT"), {175, 0, 15, 5})}));
    // The footer text depends on the edition, read from the program context when the layout is
    // built.
    d.addBand(band(BandKind::PageFooter, 8,
                   {label(rerovi ? QStringLiteral("Proiectare Bilanturi Revurov")
                                 : QStringLiteral("ZANTREL PLENORA - Proiectare Instalatii "),
                          {0, 1, 120, 5}, font(9)),
                    pageNumber(QStringLiteral("Pagina nr. "), {140, 1, 50, 5}, font(9), Align::Right)}));
    // The folder is captured by value, so the hook still returns it after this call has ended.
    d.hooks.dataFolder = [registerFolder] { return registerFolder; };
    return d;
}

ReportData Traportlistacompleta::data(ListChoice choice) {
    TableRowSource::Query query;
    // All sets no query. The other choices keep only rows whose REZOLVAT equals DA or NU, so a row
    // with any other value, blank included, appears only in the complete list.
    if (choice != ListChoice::All) {
        const QString value = choice == ListChoice::Finished ? QStringLiteral("DA") : QStringLiteral("NU");
        // The value is copied into the query, so the query outlives this call.
        query = [value](const table::TableFile &t) {
            return t.rowsWhereEqual({{QStringLiteral("REZOLVAT"), value}});
        };
    }
    ReportData data;
    data.rows = std::make_shared<TableRowSource>(QString::fromLatin1(kRegisterTable), std::move(query));
    return data;
}

void Traportlistacompleta::preview(QWidget *parent, const QString &registerFolder, ListChoice choice) {
    showPreview(parent, description(registerFolder, choice), data(choice));
}

} // namespace zp::core
