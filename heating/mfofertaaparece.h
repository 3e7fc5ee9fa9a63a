#pragma once
// "Oferta sanitare": the project's cold-water and sewage tables on the left, the
// five sanitary catalogues on the right; a click on a catalogue row appends the
// product with its count to the project's parts list; "Necesar" shows the bill.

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

class Tmfofertaaparece : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfofertaaparece(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr; // "Puncte de consum calculate"
    QLabel *Label2 = nullptr; // "Tronsoane"
    QLabel *Label3 = nullptr; // "Puncte de scurgere"
    zp::DBGrid *zebdbgrid1 = nullptr; // the project table on the left
    zp::DBNavigator *DBNavigator1 = nullptr;
    QList<QLabel *> categoryLabels; // "Baterii", "Rezervor WC", "Cabine de dus", "Obiecte Sanitare", "Cazi baie"
    zp::DBGrid *zebdbgrid3 = nullptr; // the catalogue
    QCheckBox *CheckBox1 = nullptr;   // "Vizualizeaza"
    zp::DBGrid *zebdbgrid2 = nullptr; // the parts list
    zp::DBNavigator *DBNavigator2 = nullptr;
    QPushButton *BitBtn1 = nullptr;   // "Necesar"
    QString dataSheetFolder;

    void FormActivate() override;
    // The project table of a left label ("aparece.db", "tronsaparece.db", "pctconsumcanal.db").
    void showProjectTable(const QString &table);
    // Makes a category current and lists its catalogue.
    void chooseCategory(zp::heating::OfferKind kind);
    QLabel *categoryLabel(const QString &caption) const;
    void zebdbgrid3CellClick();
    void BitBtn1Click();
    std::optional<zp::heating::OfferKind> category() const { return category_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<zp::heating::OfferKind> category_;
};

Tmfofertaaparece *mfofertaaparece();

namespace zp::heating {
// Shared by the two offers: asks for a chosen catalogue row (data sheet when
// `showSheet`, confirmation, count or length) and appends its parts line to the
// project's parts list. Returns true when a line was appended.
bool offerRow(QWidget *over, OfferKind kind, const table::TableFile &t, int row, const QString &material,
              bool showSheet);
// The offers' clickable bold labels, their colour, and the striped grids.
QLabel *boldLabel(const QString &text, QWidget *parent, const QColor &color, int pixels = 0);
void paint(QLabel *label, const QColor &color);
void stripe(zp::DBGrid *grid, const QColor &color);
} // namespace zp::heating
