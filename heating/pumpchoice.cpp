/*
 * Builds a pump choice form from four parts: a catalogue panel of bound edits over a hidden grid,
 * a series box, a diagram framed by two ruler strips, and a confirmation panel. The hidden grid
 * holds the pump table, its current row and the brand filter, and every edit and confirmation
 * field reads through it. The usual path runs like this: filter by brand, list the series for a
 * head and flow, then pick a series to draw its diagram. Next, hover both rulers and mark the
 * working point, and confirm to append the pump's parts line and close. The selection widgets come
 * in through arrange, and the head, flow and flow text come in through listSeries and
 * appendChosenPump.
 */
#include "heating/pumpchoice.h"

#include "heating/equipment.h"
#include "heating/heatingproject.h"
#include "heating/networktables.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "thermal/totalsui.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::heating;
using zp::DBEdit;
using zp::DBGrid;
using zp::DBNavigator;
using zp::Dialogs;
using zp::table::TableFile;
using zp::thermal::named;

namespace {

constexpr int kStrip = 22; // thickness of the two ruler strips


// Renders a ruler strip with the given band highlighted; the constructor passes an empty rect for
// the unmarked strips.
QPixmap strip(int w, int h, const QRect &mark)
{
    return QPixmap::fromImage(rulerStrip(w, h, mark));
}

} // namespace

// gridName and editNames set the object names of the grid and its eight edits, so each form built
// on this class names them its own way.
PumpChoiceForm::PumpChoiceForm(const QString &gridName, const std::array<const char *, 8> &editNames,
                               QWidget *parent)
    : zp::Form(parent)
{
    // ---- catalogue panel
    cataloguePanel_ = new QGroupBox(QStringLiteral("Baza de date a pompelor"), this);
    auto *cg = new QGridLayout(cataloguePanel_);
    catalogueGrid = named(new DBGrid(this), gridName);
    catalogueGrid->hide(); // the boxes show the current row; the grid keeps the position and filter
    // The pump chosen stays chosen: gone from the catalogue, none is.
    catalogueGrid->setKeepsChoice(true);
    using B = DBNavigator;
    DBNavigator1 = new DBNavigator(this, {B::First, B::Prior, B::Next, B::Last, B::Insert, B::Delete, B::Edit, B::Post});
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGrid(catalogueGrid);
    // Each entry holds a catalogue field, a caption and an optional unit. Index r ties an entry to
    // editNames[r] and catalogueEdits[r], so this order must match both.
    const std::tuple<const char *, const char *, const char *> edits[] = {
        {"Marca", "Introduceti marca de pompa", ""},
        {"Seria", "Introduceti seria constructiva", ""},
        {"Tip", "Introduceti tipul constructiv", ""},
        {"Diagrama", "Introduceti adresa si numele diagramei", ""},
        {"Debit", "Introduceti debitul maxim al diagramei", "mc/h"},
        {"Inaltime", "Introduceti inaltimea maxima a diagramei", "metri"},
        {"Alimentare", "Introduceti tensiunea de alimentare", "Volti"},
        {"Pret", "Introduceti pretul de livrare fara TVA", ""}};
    int r = 0;
    for (const auto &[field, label, unit] : edits) {
        auto *e = named(new DBEdit(this), QString::fromLatin1(editNames[r]));
        e->bind(catalogueGrid, QString::fromLatin1(field));
        DBNavigator1->addEdit(e);
        catalogueEdits[r] = e;
        cg->addWidget(new QLabel(QString::fromLatin1(label), this), r, 0);
        cg->addWidget(e, r, 1);
        // An empty unit string leaves column 2 of that row empty.
        if (*unit)
            cg->addWidget(new QLabel(QString::fromLatin1(unit), this), r, 2);
        ++r;
    }
    // Debit, Inaltime and Pret accept only numbers; Alimentare at index 6 stays free text.
    for (int k : {4, 5, 7})
        zp::installNumberFilter(catalogueEdits[k]);
    // After the loop r is 8, so the navigator and the three buttons take the rows below the edits,
    // spanning all three columns.
    cg->addWidget(DBNavigator1, r++, 0, 1, 3);
    BitBtn3 = named(new QPushButton(QStringLiteral("Selectioneaza marca de pompa"), this), QStringLiteral("BitBtn3"));
    BitBtn4 = named(new QPushButton(QStringLiteral("Pompa aleasa"), this), QStringLiteral("BitBtn4"));
    BitBtn2 = named(new QPushButton(QStringLiteral("Alege pompa din diagrama"), this), QStringLiteral("BitBtn2"));
    cg->addWidget(BitBtn3, r++, 0, 1, 3);
    cg->addWidget(BitBtn4, r++, 0, 1, 3);
    cg->addWidget(BitBtn2, r++, 0, 1, 3);

    // ---- series
    SpeedButton1 = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Validati inaltimea aleasa"));
    ComboBox1 = named(new QComboBox(this), QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setMinimumWidth(150);
    // Placeholder text in the editable box until a series is chosen.
    ComboBox1->setEditText(QStringLiteral("Seria Constructiva"));
    BitBtn1 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn1"));

    // ---- diagram
    Image1 = named(new QLabel(this), QStringLiteral("Image1"));
    Image1->setFixedSize(kDiagramWidth, kDiagramHeight);
    Image1->setStyleSheet(QStringLiteral("background: white"));
    Image2 = named(new QLabel(this), QStringLiteral("Image2"));
    Image2->setFixedSize(kDiagramWidth, kStrip);
    Image3 = named(new QLabel(this), QStringLiteral("Image3"));
    // Taller than the diagram by kRulerRise, because arrange spans it beside the titles row above
    // Image1 as well.
    Image3->setFixedSize(kStrip, kDiagramHeight + kRulerRise);
    Image2->setPixmap(strip(kDiagramWidth, kStrip, {}));
    Image3->setPixmap(strip(kStrip, kDiagramHeight + kRulerRise, {}));
    for (QLabel *l : {Image2, Image3}) {
        // Mouse tracking reports moves without a pressed button; eventFilter routes them to the
        // two MouseMove handlers.
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }

    // ---- confirmation
    Panel8 = named(new QGroupBox(QStringLiteral("Ati ales pompa cu caracteristicile"), this), QStringLiteral("Panel8"));
    auto *pg = new QGridLayout(Panel8);
    const std::pair<const char *, const char *> shown[] = {
        {"Marca", "Marca"}, {"Seria", "Seria"}, {"Tip ", "Tip"}, {"Cod", "Cod"}};
    int k = 0;
    for (const auto &[caption, field] : shown) {
        auto *e = new DBEdit(Panel8);
        e->setObjectName(QStringLiteral("Panel8") + QString::fromLatin1(field));
        // Read-only and bound to the same grid, so the panel shows whatever catalogue row is
        // current when it opens.
        e->setReadOnly(true);
        e->bind(catalogueGrid, QString::fromLatin1(field));
        pg->addWidget(new QLabel(QString::fromLatin1(caption), Panel8), k, 0);
        pg->addWidget(e, k++, 1);
    }
    BitBtn5 = named(new QPushButton(QStringLiteral("De acord"), Panel8), QStringLiteral("BitBtn5"));
    BitBtn6 = named(new QPushButton(QStringLiteral("Aleg alta"), Panel8), QStringLiteral("BitBtn6"));
    pg->addWidget(BitBtn5, k, 0);
    pg->addWidget(BitBtn6, k, 1);
    Panel8->hide();

    auto call = [this](QPushButton *b, auto handler) {
        // Each click runs its member handler inside zp::guard, the same wrapper eventFilter uses
        // for ruler moves.
        connect(b, &QPushButton::clicked, this, [this, handler] { zp::guard(this, [&] { (this->*handler)(); }); });
    };
    call(SpeedButton1, &PumpChoiceForm::SpeedButton1Click);
    call(BitBtn5, &PumpChoiceForm::BitBtn5Click);
    call(BitBtn1, &PumpChoiceForm::BitBtn1Click);
    call(BitBtn2, &PumpChoiceForm::BitBtn2Click);
    call(BitBtn3, &PumpChoiceForm::BitBtn3Click);
    call(BitBtn4, &PumpChoiceForm::BitBtn4Click);
    call(BitBtn6, &PumpChoiceForm::BitBtn6Click);
    // Bound to activated, so only a pick from the list redraws the diagram, not text typed into
    // the box.
    zp::connectGuarded(ComboBox1, &QComboBox::activated, this, &PumpChoiceForm::ComboBox1Click);
}

void PumpChoiceForm::arrange(QWidget *selection, bool selectionFirst, QWidget *titles)
{
    // With a titles widget the box gets no caption. Without one, an empty spacer of kRulerRise
    // takes its place so Image3 still lines up with Image1.
    auto *dia = new QGroupBox(titles ? QString() : QStringLiteral("Alegerea Pompelor dupa diagrama"), this);
    auto *dg = new QGridLayout(dia);
    dg->setHorizontalSpacing(0);
    dg->setVerticalSpacing(0);
    if (!titles) {
        titles = new QWidget(this);
        titles->setFixedHeight(kRulerRise);
    }
    // Image3 spans the titles, diagram and lower-strip rows as a vertical ruler to their left.
    dg->addWidget(Image3, 0, 0, 3, 1, Qt::AlignTop);
    dg->addWidget(titles, 0, 1);
    dg->addWidget(Image1, 1, 1);
    dg->addWidget(Image2, 2, 1);

    auto *left = new QVBoxLayout;
    // selectionFirst puts the caller's selection widget above the catalogue panel instead of below
    // it; the confirmation panel always comes last.
    left->addWidget(selectionFirst ? selection : cataloguePanel_);
    left->addWidget(selectionFirst ? cataloguePanel_ : selection);
    left->addWidget(Panel8);
    left->addStretch(1);
    auto *main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addWidget(dia, 1);
}

bool PumpChoiceForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        // Coordinates are relative to the watched label, so they are positions along that strip.
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (watched == Image2)
            zp::guard(this, [&] { Image2MouseMove(p.x()); });
        else if (watched == Image3)
            zp::guard(this, [&] { Image3MouseMove(p.y()); });
    }
    // The move is still passed on to the base filter, so it is not swallowed here.
    return zp::Form::eventFilter(watched, event);
}

void PumpChoiceForm::openPumpCatalogue(bool showing)
{
    // Kept for the run; opened again at a showing once its folder is no longer the one
    // it was read from (its lock file made anew, say), whose saves are refused: on the
    // pump chosen, unless a pump typed and not yet posted keeps the table it was typed in.
    if (!catalogueGrid->table())
        catalogueGrid->setTable(openCatalogue(QString::fromLatin1(kPumpCatalogue)));
    else if (showing && !catalogueGrid->table()->inItsFolder() && !DBNavigator1->pending())
        catalogueGrid->replaceTable(openCatalogue(QString::fromLatin1(kPumpCatalogue)));
}

void PumpChoiceForm::listSeries(double head_m, double flow_m3h)
{
    // clear() also wipes the edit text. In an editable box the first added item becomes the
    // current text, so the placeholder is set again after filling.
    ComboBox1->clear();
    ComboBox1->setEditText(QStringLiteral("Seria Constructiva"));
    if (!catalogueGrid->table())
        return;
    const TableFile &t = *catalogueGrid->table();
    // Only the grid's current rows, that is those passing the brand filter, are offered to
    // seriesRows.
    for (int row : seriesRows(t, catalogueGrid->rows(), head_m, flow_m3h))
        ComboBox1->addItem(t.value(row, pump::Seria).trimmed());
    ComboBox1->setEditText(QStringLiteral("Seria Constructiva"));
    // Moves back to the first row, so the bound edits show the start of the filtered catalogue.
    catalogueGrid->first();
}

void PumpChoiceForm::ComboBox1Click()
{
    if (!catalogueGrid->table())
        return;
    const QString series = ComboBox1->currentText().trimmed();
    const TableFile &t = *catalogueGrid->table();
    QList<int> rows;
    // Walks the grid's visible rows by index. The grid moves to the first match so the edits show
    // it, and all matching rows feed one diagram.
    for (int i = 0; i < catalogueGrid->count(); ++i)
        if (t.value(catalogueGrid->rows()[i], pump::Seria).trimmed() == series) {
            if (rows.isEmpty())
                catalogueGrid->setPosition(i);
            rows << catalogueGrid->rows()[i];
        }
    // A series text with no match, such as the placeholder, leaves the grid and the diagram
    // unchanged.
    if (rows.isEmpty())
        return;
    // Kept in diagram_ so that BitBtn2Click can mark the working point on the same image.
    diagram_ = seriesDiagram(t, rows);
    Image1->setPixmap(QPixmap::fromImage(diagram_));
}

void PumpChoiceForm::Image2MouseMove(int x)
{
    // Highlights a band 7 pixels wide around the pointer, over the strip's full height.
    Image2->setPixmap(strip(Image2->width(), Image2->height(), QRect(QPoint(x - 3, 0), QPoint(x + 3, Image2->height()))));
    diagramPointX = x;
    // Records that this ruler has been touched at least once, which BitBtn2Click requires.
    xMarked_ = true;
}

void PumpChoiceForm::Image3MouseMove(int y)
{
    Image3->setPixmap(strip(Image3->width(), Image3->height(), QRect(QPoint(0, y - 3), QPoint(Image3->width(), y + 3))));
    diagramPointY = y;
    yMarked_ = true;
}

void PumpChoiceForm::BitBtn2Click()
{
    // Before both rulers were touched there is no point to mark.
    if (!xMarked_ || !yMarked_) {
        Dialogs::info(this, kMarkBothRulers);
        return;
    }
    // The point is the last hovered position on each ruler, in strip coordinates.
    markWorkingPoint(diagram_, diagramPointX, diagramPointY);
    Image1->setPixmap(QPixmap::fromImage(diagram_));
}

void PumpChoiceForm::BitBtn3Click()
{
    QString brand = QStringLiteral("Pompa");
    // The box starts with "Pompa"; cancelling keeps the current filter and position.
    if (!Dialogs::inputQuery(this, QStringLiteral("Introduceti marca pompelor asa cum a fost ea scrisa"),
                             QStringLiteral("Marca Pompei"), brand))
        return;
    brand = brand.trimmed();
    // Opens the table if needed before the filter is set on it.
    openPumpCatalogue();
    // The brand is compared in code: an exact match on Marca.
    catalogueGrid->setFilter([brand](const TableFile &t, int r) { return t.value(r, pump::Marca).trimmed() == brand; });
    // Goes to the first pump of the brand, if any, so the edits show it.
    catalogueGrid->first();
}

void PumpChoiceForm::BitBtn4Click()
{
    Panel8->show();
}

void PumpChoiceForm::BitBtn6Click()
{
    Panel8->hide();
}

void PumpChoiceForm::BitBtn1Click()
{
    close();
}

void PumpChoiceForm::appendChosenPump(const QString &flow)
{
    Panel8->hide();
    // With no table or no current row (a brand with no match, say), nothing is appended and the
    // form stays open.
    if (!catalogueGrid->table() || catalogueGrid->currentRow() < 0)
        return;
    const TableFile &t = *catalogueGrid->table();
    const int r = catalogueGrid->currentRow();
    // The description joins Marca and Tip, the count is 1, and the price and code are copied from
    // the row.
    QStringList l = partsLine(t.value(r, pump::Marca).trimmed() + QLatin1Char(' ') + t.value(r, pump::Tip).trimmed(),
                              QStringLiteral("1"), t.value(r, pump::Pret).trimmed(), t.value(r, pump::Cod).trimmed());
    // The parts line keeps the flow the pump must give.
    l[part::Debit] = flow;
    appendPartsLine(projectFolder(), l);
    // Closes only after the line has been appended.
    close();
}
