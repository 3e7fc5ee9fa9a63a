#pragma once
// "Necesar de materiale si pretul final al acestora": builds the priced bill of
// materials of the project (necesarfinal.db) from its parts list, its segment
// tables and its cold-water sections, lets the designer edit lines, computes
// the total without VAT and previews the four reports.

#include "platform/forms/form.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
namespace zp {
class DBGrid;
class DBNavigator;
} // namespace zp

class Tmfnecesar : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfnecesar(QWidget *parent = nullptr);

    QPushButton *SpeedButton1 = nullptr; // build
    QPushButton *SpeedButton2 = nullptr; // price
    QPushButton *SpeedButton4 = nullptr; // report menu
    QPushButton *SpeedButton5 = nullptr; // close
    zp::DBGrid *DBGrid1 = nullptr;
    zp::DBNavigator *DBNavigator1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Label2 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Raportdepret1 = nullptr;    // "Raport tronson"
    QAction *Raportdepret2 = nullptr;    // "Raport de pret"
    QAction *Raportradiatoare1 = nullptr; // "Raport radiatoare"

    void FormActivate() override;

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void Raportdepret1Click();
    void Raportdepret2Click();
    void Raportradiatoare1Click();

private:
    void showBill();
};

// The one instance, created on first use and kept for the run.
Tmfnecesar *mfnecesar();
