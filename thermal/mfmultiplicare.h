#pragma once
// "Multiplicare Calcul": copies the current room N times under new names,
// its element rows and its additions row.

#include "platform/forms/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace zp {
class StringGrid;
}

class Tmfmultiplicare : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfmultiplicare(QWidget *parent = nullptr);

    QLabel *Label2 = nullptr;            // the room to copy
    zp::StringGrid *StringGrid1 = nullptr; // its element rows
    zp::StringGrid *StringGrid2 = nullptr; // its additions row
    QLineEdit *Edit1 = nullptr;          // N
    QPushButton *BitBtn3 = nullptr;      // "Multiplica"
    QPushButton *BitBtn1 = nullptr;      // "Inapoi"

    void FormActivate() override;
    void BitBtn3Click();
};

Tmfmultiplicare *mfmultiplicare();
