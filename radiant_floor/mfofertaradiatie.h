#pragma once
// "Oferta Radiante in Infrarosu": covers the infrared heat need of the hall
// with heaters of the catalogue radianteinfrarosu.db. Each heater picked goes,
// with its count, into the project's parts list; the power the parts list
// covers with catalogue heaters is compared with the calculated need.

#include "platform/forms/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace zp {
class DBGrid;
class DBNavigator;
} // namespace zp

class Tmfofertaradiatie : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfofertaradiatie(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;              // the need, kW
    QWidget *Panel1 = nullptr;               // left: the catalogue
    QWidget *Panel2 = nullptr;               // right: the parts list
    zp::DBGrid *zebdbgrid1 = nullptr;        // radianteinfrarosu.db
    zp::DBNavigator *DBNavigator1 = nullptr;
    zp::DBGrid *zebdbgrid2 = nullptr;        // tbpiese.db of the project
    zp::DBNavigator *DBNavigator2 = nullptr;
    QLineEdit *Edit2 = nullptr;              // "Valoarea acoperita pana acum", kW
    QPushButton *BitBtn1 = nullptr;          // "Necesar Final"

    void FormActivate() override;
    void zebdbgrid1CellClick();
    void Edit2Change();
    void BitBtn1Click();
    // Rebuilds "Valoarea acoperita pana acum" from the project's parts list.
    void showCoveredPower();

protected:
    void resizeEvent(QResizeEvent *event) override;
};

Tmfofertaradiatie *mfofertaradiatie();
