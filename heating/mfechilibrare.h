#pragma once
// "Echilibrarea tronsoanelor": compares the available pressure H of two segments of
// the tree network that meet at a branch.

#include "platform/forms/form.h"
#include "platform/table/tablefile.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class Tmfechilibrare : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfechilibrare(QWidget *parent = nullptr);

    QTableWidget *DBGrid1 = nullptr; // the tree table, upper segment
    QTableWidget *DBGrid2 = nullptr; // the same rows, lower segment
    QLineEdit *Edit[15] = {};        // Edit[1]..Edit[14]: name, type, flow, v, R, H, Z (upper, then lower)
    QLabel *Panel2 = nullptr;        // the verdict
    QPushButton *BitBtn2 = nullptr;  // "Verifica"
    QPushButton *BitBtn1 = nullptr;  // "Inapoi"

    void FormActivate() override;
    void DBGrid1CellClick(int row, int col);
    void DBGrid2CellClick(int row, int col);
    void BitBtn2Click();

private:
    void show(int row, int firstBox);
    zp::table::TablePtr table_;
};

Tmfechilibrare *mfechilibrare();
