/*
 * Lays a form out as a three-column grid: captions in column 0, number boxes in column 1 and units
 * in column 2, with `row_` marking the row being filled. `addCaption` writes into the current row
 * without moving on. `addBox`, `addBox2` and `addHeading` each leave `row_` on the next free row,
 * so rows stack in call order. `finishLayout` installs the layout only after all rows are placed,
 * stacking the grid over a right-aligned button row. `networkSummary` and `printBoxes` are the
 * checks a vessel form runs before it sizes from the cold-water network or previews its report.
 */
#include "sanitary/vesselform.h"

#include "heating/heatingproject.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/numberbox.h"
#include "platform/report/render.h"
#include "platform/table/tablefile.h"
#include "sanitary/coldsectionform.h"
#include "sanitary/coldwatersizing.h"
#include "thermal/totalsui.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::sanitary;

// `grid_` exists from construction so rows can be added to it, but it belongs to no layout until
// `finishLayout` puts it under the form's layout.
VesselForm::VesselForm(QWidget *parent, int boxWidth) : zp::Form(parent), grid_(new QGridLayout), boxWidth_(boxWidth)
{
}

QLabel *VesselForm::addCaption(const char *name, const QString &caption, int col)
{
    // `row_` stays where it is, so a box or unit placed afterwards by the same caller lands on the
    // same row as this caption.
    QLabel *l = namedText(this, name, caption);
    grid_->addWidget(l, row_, col);
    return l;
}

QLabel *VesselForm::addHeading(const char *name, const QString &text, int columns, qreal scale)
{
    QLabel *l = namedText(this, name, text);
    QFont f = l->font();
    f.setBold(true);
    if (scale != 1.0)
        f.setPointSizeF(f.pointSizeF() * scale);
    l->setFont(f);
    // The heading spans `columns` columns from column 0, and then the row advances. With a scale
    // of 1.0 the font size stays as it is.
    grid_->addWidget(l, row_++, 0, 1, columns);
    return l;
}

zp::NumberBox *VesselForm::addBox(const char *name, const char *labelName, const QString &caption,
                                  const char *unitName, const QString &unit)
{
    auto *box = namedBox(new zp::NumberBox(this), name, caption);
    box->setMaximumWidth(boxWidth_);
    // The caption, box and unit share one row, and that row advances once. For example, starting
    // at row 3 they fill columns 0, 1 and 2 of row 3, and the next widget goes to row 4.
    addCaption(labelName, caption);
    grid_->addWidget(box, row_, 1);
    if (unitName)
        addCaption(unitName, unit, 2);
    ++row_;
    return box;
}

zp::NumberBox *VesselForm::addBox2(const char *name, const char *label1, const QString &caption1, const char *label2,
                                   const QString &caption2)
{
    // The box is named with both caption lines joined by one space, while the grid shows them on
    // separate rows.
    auto *box = namedBox(new zp::NumberBox(this), name, caption1 + QLatin1Char(' ') + caption2);
    box->setMaximumWidth(boxWidth_);
    // From row r, the first caption sits alone on r, the second caption and the box share r+1, and
    // `row_` ends at r+2.
    addCaption(label1, caption1);
    ++row_;
    addCaption(label2, caption2);
    grid_->addWidget(box, row_++, 1);
    return box;
}

QPushButton *VesselForm::button(const char *name, const QString &text)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

void VesselForm::finishLayout(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    // The stretch comes before the buttons, so it takes the free width and pushes the buttons to
    // the right edge.
    row->addStretch(1);
    for (QPushButton *b : buttons)
        row->addWidget(b);
    // This layout is built on `this`, so it becomes the form's layout. Call this once, after every
    // grid row has been added.
    auto *main = new QVBoxLayout(this);
    main->addLayout(grid_);
    main->addLayout(row);
}

std::optional<ColdWaterSummary> VesselForm::networkSummary()
{
    if (!zp::thermal::requireProject(this))
        return std::nullopt;
    const QString folder = zp::heating::projectFolder();
    // The table is checked first, so `coldWaterSummary` only runs when sized sections exist.
    // Otherwise the user is told why and gets no summary.
    if (!zp::table::TableFile::exists(folder, QString::fromLatin1(kColdSectionTable))) {
        zp::Dialogs::info(this, kNoColdSections);
        return std::nullopt;
    }
    return coldWaterSummary(folder);
}

void VesselForm::printBoxes(std::initializer_list<const QLineEdit *> inputs,
                            std::initializer_list<const QLineEdit *> results,
                            const zp::report::ReportDescription &report)
{
    // The report prints what the boxes hold: only numbers.
    zp::requireSizes(inputs);
    // A result box is checked only when it holds text, so an empty result that has not been
    // computed yet still passes.
    for (const QLineEdit *result : results)
        if (!result->text().isEmpty())
            zp::boxSize(result);
    zp::report::showPreview(this, report, {});
}
