/*
 * Shows two read-only grids for the open project: segment and radiator pairs from the membership
 * table, and the rows of whichever segment table exists, with the ring table taking precedence
 * over the tree table. FormActivate rebuilds both grids from the project folder each time the form
 * is activated. Printing joins the membership pairs with the segment table into lines, rewrites
 * the print table with them, then previews the report that raportschema describes over that table.
 * The menu wiring registers an opener that shows the form returned by mfapartenente().
 */
#include "heating/mfapartenente.h"
#include "heating/openers.h"

#include "core/menuwiring.h"
#include "heating/heatingproject.h"
#include "heating/networktables.h"
#include "heating/tablegrid.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/report/render.h"
#include "platform/report/tablesource.h"
#include "platform/table/layouts.h"
#include "thermal/totalsui.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace zp::heating;
using zp::table::TableFile;
using zp::thermal::named;

namespace zp::heating {

// Lays out the report in millimetres on a 190 mm wide page: a page header with the title and two
// column captions over a rule, one detail band per row of the print table, and a footer with the
// page number.
zp::report::ReportDescription raportschema()
{
    using namespace zp::report;
    ReportDescription d;
    d.title = QStringLiteral("Schema Izometrica in format lista cu apartenente");
    d.margins = Margins::mm(10, 10, 10, 10);
    d.addBand(band(BandKind::PageHeader, 20,
                   {label(QStringLiteral("Schema Izometrica in format lista cu apartenente"), {0, 0, 190, 8},
                          font(13, true), Align::Center),
                    label(QStringLiteral("Numele tronsonului"), {0, 12, 45, 6}, font(10, true)),
                    label(QStringLiteral("Elemente constructive ale tronsonului"), {50, 12, 140, 6}, font(10, true)),
                    line({0, 19, 190, 0})}));
    // Both detail fields keep a fixed size and wrap, so long text stays in its column (45 mm for
    // the name, 140 mm for the elements) instead of growing into the next one.
    Element what = field(QStringLiteral("apartenenta"), {50, 0, 140, 5}, font(9));
    what.autoSize = false;
    what.wordWrap = true;
    Element name = field(QStringLiteral("nume"), {0, 0, 45, 5}, font(9, true));
    name.autoSize = false;
    name.wordWrap = true;
    d.addBand(band(BandKind::Detail, 5, {std::move(name), std::move(what)}));
    d.addBand(band(BandKind::PageFooter, 8,
                   {pageNumber(QStringLiteral("Pagina "), {0, 2, 40, 5}),
                    label(QStringLiteral("Zantrel Plenora   -  Proiectare Zavorer"), {100, 2, 90, 5}, {},
                          Align::Right)}));
    // The folder is asked for when the report runs, not when this description is built, so it
    // follows the project open at that time.
    d.hooks.dataFolder = [] { return projectFolder(); };
    return d;
}

} // namespace zp::heating

Tmfapartenente::Tmfapartenente(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfapartenente"));
    setWindowTitle(QStringLiteral("Lista de apartenente la schema izometrica"));
    // Builds a titled box around a read-only grid that selects whole rows, stores the grid through
    // the reference, and returns the box for the main layout.
    auto grid = [this](const QString &title, const char *name, QTableWidget *&g) {
        auto *box = new QGroupBox(title, this);
        g = named(new QTableWidget(box), QString::fromLatin1(name));
        g->setAlternatingRowColors(true);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        auto *v = new QVBoxLayout(box);
        v->addWidget(g);
        return box;
    };
    QGroupBox *upper = grid(QStringLiteral("Apartenenta caloriferelor la tronsoane"), "DBGrid1", DBGrid1);
    QGroupBox *lower = grid(QStringLiteral("Apartenenta elementelor de constructie la tronsoane"), "DBGrid2", DBGrid2);
    auto *bottom = new QGroupBox(QStringLiteral("Apartenentele la schema izometrica"), this);
    BitBtn1 = named(new QPushButton(QStringLiteral("Tipareste"), bottom), QStringLiteral("BitBtn1"));
    BitBtn2 = named(new QPushButton(QStringLiteral("Inapoi"), bottom), QStringLiteral("BitBtn2"));
    auto *bh = new QHBoxLayout(bottom);
    bh->addStretch(1);
    bh->addWidget(BitBtn1);
    bh->addWidget(BitBtn2);
    auto *main = new QVBoxLayout(this);
    // Stretch factors 1 and 2 give the building-element grid twice the height of the radiator
    // grid.
    main->addWidget(upper, 1);
    main->addWidget(lower, 2);
    main->addWidget(bottom);
    resize(900, 620);

    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfapartenente::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
}

void Tmfapartenente::FormActivate()
{
    // Without a project the method returns before clearing, so the grids keep what they showed
    // before.
    if (!zp::thermal::requireProject(this))
        return;
    const QString folder = projectFolder();
    // Both grids are emptied first, so a table that is missing now leaves its grid empty instead
    // of showing rows from an earlier load.
    DBGrid1->clear();
    DBGrid1->setRowCount(0);
    DBGrid2->clear();
    DBGrid2->setRowCount(0);
    if (tableExists(folder, kMembershipTable)) {
        const auto m = TableFile::open(folder, QString::fromLatin1(kMembershipTable));
        showTableRows(DBGrid1, *m, membershipPairs(*m));
        DBGrid1->setColumnHidden(member::DateTronson, true);
    }
    const char *segments = nullptr;
    // The ring table is checked first; if neither network table exists, the lower grid stays empty
    // and the window title is left unchanged.
    if (tableExists(folder, kRingTable)) {
        segments = kRingTable;
        setWindowTitle(QStringLiteral("Zantrel - Schema izometrica - Retea inelara"));
    } else if (tableExists(folder, kTreeTable)) {
        segments = kTreeTable;
        setWindowTitle(QStringLiteral("Zantrel - Schema izometrica - lista de apartenente "));
    }
    if (segments) {
        const auto s = TableFile::open(folder, QString::fromLatin1(segments));
        showTableRows(DBGrid2, *s, segmentRowsByName(*s));
    }
}

void Tmfapartenente::BitBtn1Click()
{
    const QString folder = projectFolder();
    // Without a project folder nothing is written or shown.
    if (folder.isEmpty())
        return;
    if (!tableExists(folder, kMembershipTable)) {
        zp::Dialogs::info(this, QStringLiteral("Nu exista lista de apartenenta a caloriferelor la tronsoane"));
        return;
    }
    const auto m = TableFile::open(folder, QString::fromLatin1(kMembershipTable));
    zp::table::TablePtr segments;
    // When no network table exists, segments stays empty and membershipLines receives a null
    // pointer.
    if (tableExists(folder, kRingTable))
        segments = TableFile::open(folder, QString::fromLatin1(kRingTable));
    else if (tableExists(folder, kTreeTable))
        segments = TableFile::open(folder, QString::fromLatin1(kTreeTable));
    const QList<MembershipLine> lines = membershipLines(*m, segments.get());

    // The print table is created if absent; its old rows are deleted and the new lines appended
    // inside one batch, with the save done before the commit, so the preview does not mix in lines
    // from an earlier print.
    const auto out = TableFile::openOrCreate(folder, QString::fromLatin1(kMembershipPrintTable));
    {
        zp::table::Batch batch(out);
        out->deleteAll();
        for (const MembershipLine &l : lines)
            out->appendRow({l.name, l.membership});
        out->save();
        batch.commit();
    }
    // The preview reads the print table by name, which is why it is written and saved just above.
    zp::report::showPreview(this, raportschema(),
                            {std::make_shared<zp::report::TableRowSource>(QString::fromLatin1(kMembershipPrintTable))});
}

Tmfapartenente *mfapartenente()
{
    return zp::formInstance<Tmfapartenente>();
}

// Menu wiring of the forms of this file.
void zp::heating::openers::in_mfapartenente() {
    // Each open request shows the form as the request asks, and the form reloads its grids when it
    // is activated.
    zp::core::registerOpener(QStringLiteral("mfapartenente"), [](const zp::core::OpenRequest &rq) {
        zp::thermal::showAsRequested(mfapartenente(), rq);
    });
}
