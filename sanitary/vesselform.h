#pragma once
// What the hydrophore and elevated-tank forms share: a grid of number boxes under
// their captions, the summary of the sized cold-water sections they start from,
// the report of what the boxes hold and the row of buttons at the foot.

#include "platform/forms/form.h"
#include "sanitary/coldwater.h"

#include <initializer_list>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
namespace zp {
class NumberBox;
namespace report {
struct ReportDescription;
}
} // namespace zp

class VesselForm : public zp::Form {
    Q_OBJECT
public:
    // `boxWidth`: the widest a number box of the form grows.
    VesselForm(QWidget *parent, int boxWidth);

protected:
    // A caption in the current row of the grid, at column `col`.
    QLabel *addCaption(const char *name, const QString &caption, int col = 0);
    // A bold heading in the current row over `columns` columns, its font grown by
    // `scale`; the row moves on.
    QLabel *addHeading(const char *name, const QString &text, int columns, qreal scale = 1.0);
    // A number box in column 1 beside its caption, and its unit beside it when given.
    zp::NumberBox *addBox(const char *name, const char *labelName, const QString &caption,
                          const char *unitName = nullptr, const QString &unit = QString());
    // A number box whose caption takes two lines, the first on a row of its own.
    zp::NumberBox *addBox2(const char *name, const char *label1, const QString &caption1, const char *label2,
                           const QString &caption2);
    QPushButton *button(const char *name, const QString &text);
    // The grid above the buttons, which stand at the right.
    void finishLayout(std::initializer_list<QPushButton *> buttons);

    // The summary of the project's cold-water sections; none, with the reason shown,
    // without a project or before any section was sized.
    std::optional<zp::sanitary::ColdWaterSummary> networkSummary();
    // Previews `report` once the inputs hold numbers; a computed result holds a
    // number or, not computed yet, nothing (it prints empty).
    void printBoxes(std::initializer_list<const QLineEdit *> inputs, std::initializer_list<const QLineEdit *> results,
                    const zp::report::ReportDescription &report);

    QGridLayout *grid_ = nullptr;
    int row_ = 0;

private:
    int boxWidth_;
};
