#pragma once
// Tmftavan, the ceiling layer composer ("Tavane"): adds a declared number of
// layers from the material catalogue, without storing them, and hands Ro, D
// and the number of layers to the ceiling library (LibraryHandover).

#include "platform/forms/form.h"

namespace zp::thermal {
class MaterialPanel;
}
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class Tmftavan : public zp::Form {
    Q_OBJECT
public:
    explicit Tmftavan(QWidget *parent = nullptr);

    QComboBox *ComboBox1 = nullptr;   // Rsi, m²K/W
    QComboBox *ComboBox2 = nullptr;   // Rse, m²K/W
    QLineEdit *Edit1 = nullptr;       // "Numar de straturi" declared
    QLabel *Label3 = nullptr;         // "Stratul numarul"
    zp::thermal::MaterialPanel *Panel2 = nullptr;
    QLabel *Label37 = nullptr;        // ΣR so far, m²K/W
    QLabel *Label41 = nullptr;        // D so far
    QPushButton *BitBtn2 = nullptr;   // "Valideaza stratul"
    QToolButton *SpeedButton1 = nullptr; // "Stratul urmator"
    QToolButton *SpeedButton2 = nullptr; // "Valideaza calculul"

    void FormActivate() override;

public slots:
    void Edit1Change();
    void BitBtn2Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
};

Tmftavan *mftavan();
