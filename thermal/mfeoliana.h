#pragma once
// Tmfeoliana, the wind zone picker ("Zonele eoliene ale Romaniei"): siting and
// wind zone give the wind term v^(4/3) (thermal/layers.h, windTerm), handed to
// the room form's building data through zonePicks().

#include "platform/forms/form.h"

class QComboBox;
class QLineEdit;
class QToolButton;

class Tmfeoliana : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfeoliana(QWidget *parent = nullptr);

    QComboBox *ComboBox1 = nullptr;   // siting
    QComboBox *ComboBox2 = nullptr;   // "Zona eoliana"
    QLineEdit *Edit1 = nullptr;       // "Viteza vantului": the wind term
    QToolButton *SpeedButton1 = nullptr; // "Valideaza alegerea"

public slots:
    void ComboBox1Change();
    void ComboBox2Change();
    void SpeedButton1Click();
};

Tmfeoliana *mfeoliana();
