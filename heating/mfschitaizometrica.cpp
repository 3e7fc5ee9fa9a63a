/*
 * Shows an isometric sketch of the project's network. FormActivate builds the sketch for Image1's
 * current size, paints it into picture_ and Image1, and lists the sketch's texts one per row.
 * Printing rewrites the sketch print table from the texts in the grid and previews a landscape
 * report. Its header holds picture_ and its detail band prints the table's "nume" field once per
 * row. The screen and the report share picture_, so printing shows the sketch of the last
 * activation.
 */
#include "heating/mfschitaizometrica.h"
#include "heating/openers.h"

#include "core/menuwiring.h"
#include "heating/heatingproject.h"
#include "heating/networktables.h"
#include "platform/forms/guard.h"
#include "platform/forms/stringgrid.h"
#include "platform/report/render.h"
#include "platform/report/tablesource.h"
#include "platform/table/layouts.h"
#include "thermal/totalsui.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::heating;
using zp::table::TableFile;
using zp::thermal::named;

namespace zp::heating {

zp::report::ReportDescription raportschita(const QImage &picture)
{
    using namespace zp::report;
    ReportDescription d;
    d.title = QStringLiteral("Schita Izometrica");
    d.orientation = Orientation::Landscape;
    d.margins = Margins::mm(10, 10, 10, 10);
    Element sketch;
    sketch.kind = ElementKind::Picture;
    sketch.name = QStringLiteral("schita");
    // The sketch keeps its proportions inside 180 x 120 mm.
    double w = 180, h = 120;
    // A null picture keeps the full 180 x 120 box.
    if (!picture.isNull() && picture.width() > 0) {
        h = qMin(120.0, w * picture.height() / picture.width());
        // qMax keeps the divisor at least 1 for a picture of zero height.
        w = qMin(180.0, h * picture.width() / qMax(1, picture.height()));
    }
    // The sketch starts 10 mm down, below the 8 mm title.
    sketch.rect = QRectF(0, 10, w, h);
    sketch.stretch = true;
    // The picture is captured by value, so the report keeps the image passed here even if picture_
    // changes later.
    sketch.image = [picture](const ReportContext &) { return picture; };
    // Height 134 holds the 10 mm offset plus the tallest 120 mm sketch.
    d.addBand(band(BandKind::PageHeader, 134,
                   {label(QStringLiteral("Schita Izometrica"), {0, 0, 277, 8}, font(14, true), Align::Center),
                    std::move(sketch)}));
    d.addBand(band(BandKind::Detail, 5, {field(QStringLiteral("nume"), {0, 0, 277, 5})}));
    // 277 mm is the A4 landscape width of 297 mm minus the two 10 mm margins; the page number sits
    // in its last 40 mm.
    d.addBand(band(BandKind::PageFooter, 8, {pageNumber(QStringLiteral("Pagina "), {237, 2, 40, 5}, {}, Align::Right)}));
    // The report looks up its data tables in the project folder current when it asks.
    d.hooks.dataFolder = [] { return projectFolder(); };
    return d;
}

} // namespace zp::heating

Tmfschitaizometrica::Tmfschitaizometrica(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfschitaizometrica"));
    setWindowTitle(QStringLiteral("Schema Izometrica Schitata"));
    auto *left = new QGroupBox(QStringLiteral("Calorifere montate in retea"), this);
    StringGrid4 = named(new zp::StringGrid(left), QStringLiteral("StringGrid4"));
    StringGrid4->setColCount(1);
    StringGrid4->setFixedCols(0);
    StringGrid4->setFixedRows(0);
    // Five rows to start with; FormActivate replaces them with the sketch's texts.
    StringGrid4->setRowCountTotal(5);
    StringGrid4->setColWidth(0, 400);
    StringGrid4->horizontalHeader()->hide();
    StringGrid4->setMinimumWidth(300);
    auto *lv = new QVBoxLayout(left);
    lv->addWidget(StringGrid4);
    auto *right = new QGroupBox(this);
    Image1 = named(new QLabel(right), QStringLiteral("Image1"));
    Image1->setMinimumSize(600, 440);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *rv = new QVBoxLayout(right);
    rv->setContentsMargins(2, 2, 2, 2);
    rv->addWidget(Image1);
    auto *body = new QHBoxLayout;
    body->addWidget(left, 2);
    body->addWidget(right, 5);
    BitBtn2 = named(new QPushButton(QStringLiteral("Tipareste"), this), QStringLiteral("BitBtn2"));
    BitBtn1 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn1"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    auto *main = new QVBoxLayout(this);
    main->addLayout(body, 1);
    main->addLayout(buttons);
    resize(1000, 520);

    zp::connectGuarded(StringGrid4, &zp::StringGrid::selectCell, this, &Tmfschitaizometrica::StringGrid4SelectCell);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfschitaizometrica::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

// Every row is read, empty ones included, and sketchPrintRows receives them all.
QStringList Tmfschitaizometrica::listTexts() const
{
    QStringList out;
    for (int r = 0; r < StringGrid4->rowCountTotal(); ++r)
        out.append(StringGrid4->cell(0, r));
    return out;
}

void Tmfschitaizometrica::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    // Never smaller than the minimum, so a form not yet laid out still gets at least a 600x440
    // sketch.
    const QSize size = Image1->size().expandedTo(Image1->minimumSize());
    sketch_ = sketchOfProject(projectFolder(), size.width(), size.height());
    picture_ = paintSketch(sketch_);
    Image1->setPixmap(QPixmap::fromImage(picture_));
    QList<QStringList> rows;
    for (const QString &t : sketch_.list)
        rows.append({t});
    StringGrid4->setRowTexts(0, rows);
    setWindowTitle(QStringLiteral("Schema izometrica schitata"));
}

void Tmfschitaizometrica::StringGrid4SelectCell(int col, int row)
{
    // The tooltip shows the whole text of a cell wider than its column.
    StringGrid4->setToolTip(StringGrid4->cell(col, row));
}

void Tmfschitaizometrica::BitBtn2Click()
{
    const QString folder = projectFolder();
    // Without a project nothing is written or previewed.
    if (folder.isEmpty())
        return;
    const auto t = TableFile::openOrCreate(folder, QString::fromLatin1(kSketchPrintTable));
    {
        zp::table::Batch batch(t);
        t->deleteAll();
        // Each row from sketchPrintRows becomes one single-value table row.
        for (const QString &text : sketchPrintRows(listTexts()))
            t->appendRow({text});
        t->save();
        batch.commit();
    }
    zp::report::showPreview(this, raportschita(picture_),
                            {std::make_shared<zp::report::TableRowSource>(QString::fromLatin1(kSketchPrintTable))});
}

Tmfschitaizometrica *mfschitaizometrica()
{
    return zp::formInstance<Tmfschitaizometrica>();
}

// Menu wiring of the forms of this file.
void zp::heating::openers::in_mfschitaizometrica() {
    zp::core::registerOpener(QStringLiteral("mfschitaizometrica"), [](const zp::core::OpenRequest &rq) {
        zp::thermal::showAsRequested(mfschitaizometrica(), rq);
    });
}
