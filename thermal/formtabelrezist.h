#pragma once
// Tformtabelrezist, the surface resistance table ("Tabele de valori ale
// rezistentelor exterioare si interioare"): the coefficients and resistances
// of the layer calculator's table for reading, with two boxes and "OK".
// Reached from the layer calculator.

#include "platform/forms/form.h"

class QComboBox;
class QPushButton;

class Tformtabelrezist : public zp::Form {
    Q_OBJECT
public:
    explicit Tformtabelrezist(QWidget *parent = nullptr);
    QComboBox *ComboBox1 = nullptr; // "Rezistenta interioara"
    QComboBox *ComboBox2 = nullptr; // "Rezistenta exterioara"
    QPushButton *BitBtn2 = nullptr; // "OK"
};

Tformtabelrezist *formtabelrezist();
