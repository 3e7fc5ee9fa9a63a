/*
 * Builds the parts-list half shared by the offer forms and takes a chosen catalogue row into the
 * project's parts list. A derived form calls makePartsList to create the grid, its navigator and
 * the bill button. FormActivate then shows the parts and asks for the data sheet folder. takeRow
 * hands the catalogue grid's current row to offerRow, which confirms it, asks for a count or
 * length, checks it and appends the line, and the parts grid is then shown again.
 */
#include "heating/offerform.h"

#include "core/menuwiring.h"
#include "heating/boilerroom.h"
#include "heating/equipment.h"
#include "heating/heatingproject.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "thermal/totalsui.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace zp::heating;
using zp::DBGrid;
using zp::DBNavigator;
using zp::Dialogs;
using zp::thermal::named;

namespace zp::heating {

// Declining the question or cancelling the input returns false before anything is written, and the
// input starts at "1". An answer that is not a number above zero throws from checkedOfferAnswer,
// so no line is appended.
bool offerRow(QWidget *over, OfferKind kind, const table::TableFile &t, int row, const QString &material,
              bool showSheet)
{
    const OfferChoice c = offerChoice(kind, t, row);
    if (showSheet)
        openDataSheet(c.code);
    if (!Dialogs::askYesNo(over, c.question))
        return false;
    QString typed = QStringLiteral("1");
    if (!Dialogs::inputQuery(over, c.caption, c.prompt, typed))
        return false;
    const QString answer = checkedOfferAnswer(typed, c.length);
    appendPartsLine(projectFolder(), offerPartsLine(kind, t, row, answer, material));
    return true;
}

// Changes only the text colour (WindowText) and keeps the rest of the label's palette.
void paint(QLabel *l, const QColor &color)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
}

QLabel *boldLabel(const QString &text, QWidget *parent, const QColor &color, int pixels)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    if (pixels > 0)
        f.setPixelSize(pixels);
    l->setFont(f);
    paint(l, color);
    return l;
}

// Turns on alternating rows and sets the colour of every second row.
void stripe(DBGrid *g, const QColor &color)
{
    g->setAlternatingRowColors(true);
    QPalette p = g->palette();
    p.setColor(QPalette::AlternateBase, color);
    g->setPalette(p);
}

} // namespace zp::heating

OfferForm::OfferForm(QWidget *parent) : zp::Form(parent) {}

void OfferForm::makePartsList(QWidget *parent, bool fullNavigator, const QString &needCaption)
{
    zebdbgrid2 = named(new DBGrid(parent), QStringLiteral("zebdbgrid2"));
    stripe(zebdbgrid2, QColor(0xa6, 0xca, 0xf0));
    if (fullNavigator) {
        DBNavigator2 = partsNavigator(parent, QStringLiteral("DBNavigator2"));
    } else {
        using B = DBNavigator;
        // The short navigator has no Edit, Cancel or Refresh buttons.
        DBNavigator2 = new DBNavigator(parent, {B::First, B::Prior, B::Next, B::Last, B::Insert, B::Delete, B::Post});
        DBNavigator2->setObjectName(QStringLiteral("DBNavigator2"));
    }
    wireEditableGrid(zebdbgrid2, DBNavigator2);
    BitBtn1 = named(new QPushButton(needCaption, parent), QStringLiteral("BitBtn1"));
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &OfferForm::BitBtn1Click);
}

void OfferForm::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    showParts(zebdbgrid2);
    dataSheetFolder = askDataSheetFolder(this);
}

// Returns the first label whose text equals the caption exactly, or nullptr when none does.
QLabel *OfferForm::categoryLabel(const QString &caption) const
{
    for (QLabel *l : categoryLabels)
        if (l->text() == caption)
            return l;
    return nullptr;
}

void OfferForm::takeRow(DBGrid *catalogue, OfferKind kind, const QString &material)
{
    // The parts grid is refreshed only when a line was really appended.
    if (offerRow(this, kind, *catalogue->table(), catalogue->currentRow(), material, CheckBox1->isChecked()))
        showParts(zebdbgrid2);
}

void OfferForm::BitBtn1Click()
{
    zp::core::OpenRequest rq;
    rq.owner = this;
    // When nothing answers to "mfnecesar", the user is told the bill is not available yet.
    if (!zp::core::openTarget(QStringLiteral("mfnecesar"), rq))
        Dialogs::info(this, QStringLiteral(ZP_NOT_YET_AVAILABLE));
}
