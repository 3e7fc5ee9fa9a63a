#pragma once
// What the two offer forms share: the catalogue categories as clickable labels,
// the project's parts list with its navigator and the button that shows the bill,
// the folder of the data sheets, and taking a catalogue row into the parts list.

#include "heating/offers.h"
#include "platform/forms/form.h"

#include <optional>

class QCheckBox;
class QColor;
class QLabel;
class QPushButton;
namespace zp {
class DBGrid;
class DBNavigator;
} // namespace zp

class OfferForm : public zp::Form {
    Q_OBJECT
public:
    explicit OfferForm(QWidget *parent = nullptr);

    QList<QLabel *> categoryLabels;   // in the order of the categories
    QCheckBox *CheckBox1 = nullptr;   // shows the data sheet of a chosen row
    zp::DBGrid *zebdbgrid2 = nullptr; // the parts list
    zp::DBNavigator *DBNavigator2 = nullptr;
    QPushButton *BitBtn1 = nullptr;   // the bill ("Necesar")
    QString dataSheetFolder;

    void FormActivate() override;
    QLabel *categoryLabel(const QString &caption) const;
    void BitBtn1Click();
    std::optional<zp::heating::OfferKind> category() const { return category_; }

protected:
    // The parts list under `parent`, its navigator (the full one of the parts forms
    // when `fullNavigator`) and the bill button captioned `needCaption`.
    void makePartsList(QWidget *parent, bool fullNavigator, const QString &needCaption);
    // The current row of `catalogue`, read as a product of `kind`, into the parts list.
    void takeRow(zp::DBGrid *catalogue, zp::heating::OfferKind kind, const QString &material);

    std::optional<zp::heating::OfferKind> category_;
};

namespace zp::heating {
// Asks for a chosen catalogue row (data sheet when `showSheet`, confirmation, count
// or length) and appends its parts line to the project's parts list. Returns true
// when a line was appended.
bool offerRow(QWidget *over, OfferKind kind, const table::TableFile &t, int row, const QString &material,
              bool showSheet);
// The offers' clickable bold labels, their colour, and the striped grids.
QLabel *boldLabel(const QString &text, QWidget *parent, const QColor &color, int pixels = 0);
void paint(QLabel *label, const QColor &color);
void stripe(zp::DBGrid *grid, const QColor &color);
} // namespace zp::heating
