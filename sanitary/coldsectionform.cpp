/*
 * Drives the fitting part that the cold-water section forms share. The material box opens a pipe
 * catalogue, and the flow then lists candidate diameters. Choosing a diameter opens that
 * material's fitting catalogue in zebdbgrid3, filtered to the diameter, and reads the loss per
 * metre. A click on a fitting appends a group row to the section table in zebdbgrid4. A cell typed
 * into zebdbgrid4 is handled in two steps: the check works out every dependent change into typed_,
 * keyed by row identity, and the write applies those changes once the cell is stored.
 */
#include "sanitary/coldsectionform.h"

#include "heating/boilerroom.h"
#include "heating/heatingproject.h"
#include "heating/pipesizing.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/text/numbers.h"
#include "sanitary/coldwater.h"
#include "sanitary/coldwatersizing.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>

using namespace zp::sanitary;
using zp::Answer;
using zp::Buttons;
using zp::Dialogs;
using zp::table::TableFile;
namespace fitcat = zp::heating::fitcat;

namespace {

// The pipe catalogue of a material, from the catalogue folder.
zp::table::TablePtr pipeCatalogue(const zp::heating::PipeMaterial &m)
{
    // A missing catalogue throws ColdWaterError naming the table instead of opening it.
    const QString cat = zp::heating::catalogFolder();
    if (!TableFile::exists(cat, m.pipeTable))
        throw ColdWaterError(
            QStringLiteral("Catalogul de tevi %1 lipseste din dosarul bazelor de date.").arg(m.pipeTable));
    return TableFile::open(cat, m.pipeTable);
}

} // namespace

// The accessible name doubles as the caption: addCaptionedRow uses it as the label text.
void nameBox(QWidget *box, const char *name, const QString &caption)
{
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
}

ColdSectionForm::ColdSectionForm(QWidget *parent) : zp::Form(parent) {}

QString ColdSectionForm::folder() const
{
    return zp::heating::projectFolder();
}

QLabel *zp::sanitary::namedText(QWidget *parent, const char *name, const QString &caption)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QComboBox *ColdSectionForm::makeMaterialBox(const char *name, const QString &caption)
{
    auto *c = namedBox(new QComboBox(this), name, caption);
    c->addItems({QStringLiteral("Otel"), QStringLiteral("Cupru"), QStringLiteral("Polipropilena"),
                 QStringLiteral("Pexal")});
    // Index -1 leaves the box showing no material until the user picks one.
    c->setCurrentIndex(-1);
    return c;
}

void ColdSectionForm::makeFittingControls()
{
    zebdbgrid3 = new zp::DBGrid(this);
    zebdbgrid3->setObjectName(QStringLiteral("zebdbgrid3"));
    zebdbgrid3->setMinimumHeight(110);
    // The picture follows the current catalogue row, and a click on a row records a fitting group.
    connect(zebdbgrid3, &zp::DBGrid::currentChanged, this, [this] { showFittingPicture(); });
    zp::connectGuarded(zebdbgrid3, &zp::DBGrid::rowClicked, this, &ColdSectionForm::recordFitting);
    DBImage1 = namedText(this, "DBImage1", QString());
    DBImage1->setFixedSize(90, 90);
    DBImage1->setScaledContents(true);
    zebdbgrid4 = new zp::DBGrid(this);
    zebdbgrid4->setObjectName(QStringLiteral("zebdbgrid4"));
    zebdbgrid4->setMinimumHeight(110);
    using B = zp::DBNavigator;
    // The navigator has no insert button, so new group rows come from recordFitting.
    DBNavigator2 = new zp::DBNavigator(this, {B::First, B::Prior, B::Next, B::Last, B::Delete, B::Refresh});
    DBNavigator2->setObjectName(QStringLiteral("DBNavigator2"));
    DBNavigator2->setGrid(zebdbgrid4);
    // A typed cell first passes sectionCellProblem, then takeTypedCell works out its consequences,
    // and writeTypedCell applies them after the cell is stored.
    editInPlace(
        zebdbgrid4, DBNavigator2, sectionCellProblem,
        [this](int row, int field, const QString &text) { return takeTypedCell(row, field, text); },
        [this](int row, int field) { writeTypedCell(row, field); });
    zebdbgrid4->setReadOnlyFields(sectionFieldsNotTyped());
}

void ColdSectionForm::editInPlace(zp::DBGrid *grid, zp::DBNavigator *nav,
                                  QString (*problem)(int field, const QString &caption, const QString &text),
                                  std::function<QString(int row, int field, const QString &text)> taking,
                                  std::function<void(int row, int field)> edited)
{
    zp::heating::wireEditableGrid(grid, nav, std::move(edited));
    // AnyKeyPressed is added to the existing triggers, so typing over a cell also opens its
    // editor.
    grid->setEditTriggers(grid->editTriggers() | QAbstractItemView::AnyKeyPressed);
    // An empty string accepts the text and anything else refuses it. The caption names the column
    // and the shown line, for example "Numar, linia 3".
    grid->setCellCheck([grid, problem, taking](int row, int field, int line, const QString &text) {
        const auto &t = grid->table();
        if (!t)
            return QString();
        QString refusal = problem(field, QStringLiteral("%1, linia %2").arg(t->fieldName(field)).arg(line), text);
        // taking runs only on a text that problem accepted, so takeTypedCell never sees a text the
        // field check refused.
        if (refusal.isEmpty() && taking)
            refusal = taking(row, field, text);
        return refusal;
    });
}

QString ColdSectionForm::takeTypedCell(int row, int field, const QString &text)
{
    // Cleared first, so a refused cell leaves no earlier changes for writeTypedCell to apply.
    typed_ = {};
    const TableFile &t = *zebdbgrid4->table();
    // The catalogue's zeta only for a group of the catalogue's own material: another
    // material's catalogue may give the same code to another fitting.
    QString zeta;
    if (field == coldsec::Numar && fittings_ && fittingsMaterial_ &&
        zp::heating::materialOfStored(t.value(row, coldsec::Material)) == fittingsMaterial_)
        zeta = catalogueZeta(*fittings_, t.value(row, coldsec::Cod));
    // The pipe catalogue of the row's own material and diameter, at the row's flow.
    const auto catalogueR = [&t](int r) {
        const QString stored = t.value(r, coldsec::Material).trimmed();
        const zp::heating::PipeMaterial *m = zp::heating::materialOfStored(stored);
        if (!m)
            throw ColdWaterError(QStringLiteral("Materialul %1 nu are catalog de tevi.").arg(stored));
        return lossPerMetre(*pipeCatalogue(*m), t.value(r, coldsec::Diametrul),
                            double(zp::text::parseFloat(t.value(r, coldsec::Debitul).trimmed())));
    };
    try {
        // Rows are kept by identity, so the changes still find their rows if row positions shift
        // before the write.
        TypedCell c{t.rowId(row), field, {}};
        for (const CellChange &ch : typedSectionCell(t, row, field, text, zeta, catalogueR))
            c.changes.append({t.rowId(ch.row), ch});
        typed_ = std::move(c);
        return {};
    } catch (const ColdWaterError &e) {
        return e.message();
    } catch (const zp::ConvertError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

void ColdSectionForm::writeTypedCell(int row, int field)
{
    // exchange empties typed_, so a set of changes is applied at most once.
    const TypedCell c = std::exchange(typed_, {});
    TableFile &t = *zebdbgrid4->table();
    // Changes apply only when the stored cell is the one that was checked (same field, same row
    // identity). A row whose identity is no longer found is skipped.
    if (c.field == field && c.id == t.rowId(row))
        for (const auto &[id, ch] : c.changes)
            if (const int r = t.rowOfId(id); r >= 0)
                t.setValue(r, ch.field, ch.text);
    // A typed cell can change the shown group's Rezloc or Rezlin, so the boxes are refreshed.
    showRecordedGroup();
}

void ColdSectionForm::showRecordedGroup()
{
    const auto t = shownTable_.lock();
    // If the table was closed, or the grid now shows another table, the boxes are left as they
    // are.
    if (!t || t != zebdbgrid4->table())
        return;
    const int r = t->rowOfId(shownGroup_);
    // If the recorded group was deleted, the boxes keep their last values.
    if (r < 0)
        return;
    localBox_->setText(t->value(r, coldsec::Rezloc).trimmed());
    linearBox_->setText(t->value(r, coldsec::Rezlin).trimmed());
}

void ColdSectionForm::addFittingRows(QGridLayout *g, int &r)
{
    // Five grid rows are used: caption, catalogue with picture beside it, caption, groups,
    // navigator. Starting at r = 4 leaves r = 9.
    g->addWidget(namedText(this, "Label18", QStringLiteral("Baza de date a fitingurilor")), r++, 0, 1, 3);
    g->addWidget(zebdbgrid3, r, 0, 1, 2);
    g->addWidget(DBImage1, r++, 2, Qt::AlignTop);
    g->addWidget(namedText(this, "Label19", QStringLiteral("Fitinguri introduse in tronson")), r++, 0, 1, 3);
    g->addWidget(zebdbgrid4, r++, 0, 1, 3);
    g->addWidget(DBNavigator2, r++, 0, 1, 3);
}

void ColdSectionForm::addCaptionedRow(QGridLayout *g, int &r, const char *label, QWidget *box, QWidget *extra)
{
    // For example, with r = 2 this fills row 2 and leaves r = 3 for the next call.
    g->addWidget(namedText(this, label, box->accessibleName()), r, 0);
    g->addWidget(box, r, 1);
    if (extra)
        g->addWidget(extra, r, 2);
    ++r;
}

void ColdSectionForm::openSections(const zp::table::TablePtr &sections)
{
    zebdbgrid4->setTable(sections);
    zebdbgrid4->horizontalHeader()->setDefaultSectionSize(70);
    zebdbgrid4->setColumnWidth(coldsec::Tronson, 90);
    zebdbgrid4->setColumnWidth(coldsec::Fiting, 110);
    // The group shown below the grid may have been typed into from the other section form.
    showRecordedGroup();
}

void ColdSectionForm::openPipeCatalogue()
{
    // Reset first, so an unknown material does not leave the previous material's catalogue open.
    pipes_.reset();
    const zp::heating::PipeMaterial *m = zp::heating::materialOfEntry(materialBox_->currentText().trimmed());
    if (!m)
        return;
    pipes_ = pipeCatalogue(*m);
    // Candidates are listed only once a flow has been typed.
    if (!flowBox_->text().trimmed().isEmpty())
        refillCandidates();
}

void ColdSectionForm::refillCandidates()
{
    const QSignalBlocker quiet(candidateBox_); // listing the candidates chooses none
    candidateBox_->clear();
    if (!pipes_)
        return;
    const auto q = zp::typedNumber(flowBox_);
    // If the flow box holds no number, the candidate list stays empty.
    if (!q)
        return;
    candidateBox_->addItems(candidateDiameters(*pipes_, double(*q)));
    // Nothing is preselected, so the user's choice is the first selection.
    candidateBox_->setCurrentIndex(-1);
}

void ColdSectionForm::chooseDiameter(const QString &diameter)
{
    const QString d = diameter.trimmed();
    // An empty choice is ignored, while a non-empty one is shown even when no material or pipe
    // catalogue is open.
    if (d.isEmpty())
        return;
    diameterBox_->setText(d);
    const zp::heating::PipeMaterial *m = zp::heating::materialOfEntry(materialBox_->currentText().trimmed());
    if (!m || !pipes_)
        return;
    const QString cat = zp::heating::catalogFolder();
    // The throw comes before fittings_ is replaced, so the previous catalogue and material stay in
    // place.
    if (!TableFile::exists(cat, m->fittingTable))
        throw ColdWaterError(
            QStringLiteral("Catalogul de fitinguri %1 lipseste din dosarul bazelor de date.").arg(m->fittingTable));
    fittings_ = TableFile::open(cat, m->fittingTable);
    fittingsMaterial_ = m;
    QStringList fields;
    // Only the fields the catalogue actually has are shown, in this order.
    for (int f : {int(fitcat::Denumire), int(fitcat::Diametrul), int(fitcat::Zeta), int(fitcat::Pret),
                  int(fitcat::Cod)})
        if (f < fittings_->fieldCount())
            fields << fittings_->fieldName(f);
    zebdbgrid3->setTable(fittings_, fields);
    // The filtered row indices are collected into a set once, so each filter call is a lookup.
    const QSet<int> rows = [&] {
        const QList<int> l = fittingsOfDiameter(*fittings_, d);
        return QSet<int>(l.begin(), l.end());
    }();
    zebdbgrid3->setFilter([rows](const TableFile &, int r) { return rows.contains(r); });
    // The grid moves to the first filtered row and its picture is shown.
    zebdbgrid3->first();
    showFittingPicture();
    setWindowTitle(QStringLiteral("Calculul apei reci menajere"));
    // The loss per metre at the flow box's flow, which chosenLoss reports.
    r_Pa_m_ = lossPerMetre(*pipes_, d, double(zp::boxNumber(flowBox_)));
}

void ColdSectionForm::showFittingPicture()
{
    QPixmap pm;
    const int r = zebdbgrid3->currentRow();
    // A picture is loaded only from a Desen field of Graphic type. Otherwise, or if the data fail
    // to load, the empty pixmap clears the image.
    if (fittings_ && r >= 0 && fittings_->fieldCount() > fitcat::Desen &&
        fittings_->fields()[fitcat::Desen].type == zp::table::FieldType::Graphic)
        pm.loadFromData(fittings_->picture(r, fitcat::Desen));
    DBImage1->setPixmap(pm);
}

void ColdSectionForm::recordFitting()
{
    const QString section = sectionBox_->text().trimmed();
    // Nothing happens without a section name, a fitting catalogue, a current catalogue row and a
    // section table.
    if (section.isEmpty() || !fittings_ || zebdbgrid3->currentRow() < 0 || !zebdbgrid4->table())
        return;
    const TableFile &ft = *fittings_;
    const int fr = zebdbgrid3->currentRow();
    const QString name = ft.value(fr, fitcat::Denumire).trimmed();
    if (Dialogs::ask(this, QStringLiteral("Doriti sa introduceti fitinguri de tipul ") + name + QStringLiteral(" ?"),
                     Buttons::NoOk) != Answer::Ok)
        return;
    QString count = QStringLiteral("1");
    if (!Dialogs::inputQuery(this, QStringLiteral("Numarul de fitinguri"), QStringLiteral("Numar"), count))
        return;
    count = wholeCount(count, QStringLiteral("Numarul de fitinguri"));
    // Every number is checked before the row is written.
    const double flow = double(zp::boxNumber(flowBox_));
    zp::boxNumber(lengthBox_);
    zp::boxNumber(heightBox_);
    const QString diameter = diameterBox_->text().trimmed();
    if (diameter.isEmpty() || !pipes_)
        throw ColdWaterError(QStringLiteral("Alegeti diametrul tronsonului"));
    // The loss is recomputed at the current flow and diameter, since either may have changed after
    // the diameter was chosen.
    r_Pa_m_ = lossPerMetre(*pipes_, diameter, flow);
    const QString code = ft.value(fr, fitcat::Cod).trimmed();
    // The group's Rezlin and Rezloc are worked out from the length, the loss per metre, the count
    // and the fitting's zeta.
    const FittingGroup g = fittingGroup(lengthBox_->text(), r_Pa_m_, count, ft.value(fr, fitcat::Zeta));
    // The row is sized to every field, and fields not set below stay empty.
    QStringList row(coldsec::FieldCount);
    row[coldsec::Tronson] = section;
    row[coldsec::Material] = storedMaterial(materialBox_->currentText().trimmed());
    row[coldsec::Diametrul] = diameter;
    row[coldsec::Lungimea] = lengthBox_->text().trimmed();
    row[coldsec::Fiting] = endSection_ ? name + QLatin1Char(' ') + code : name;
    row[coldsec::Numar] = count;
    row[coldsec::Rezlin] = g.rezlin;
    row[coldsec::Rezloc] = g.rezloc;
    row[coldsec::Inaltimea] = heightBox_->text().trimmed();
    row[coldsec::Debitul] = flowBox_->text().trimmed();
    row[coldsec::PretUnitar] = ft.value(fr, fitcat::Pret).trimmed();
    row[coldsec::Cod] = code;
    const int stored = zebdbgrid4->appendRow(row);
    shownTable_ = zebdbgrid4->table();
    // A negative index from appendRow records identity 0.
    shownGroup_ = stored < 0 ? 0 : zebdbgrid4->table()->rowId(stored);
    linearBox_->setText(g.rezlin);
    localBox_->setText(g.rezloc);
    // Lets the concrete form react to the new group.
    sectionsChanged();
}
