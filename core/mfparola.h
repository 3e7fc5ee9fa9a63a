#pragma once
// Tmfparola: the designer-password prompt. It checks a typed password against the program
// password of the designer data and, when it matches, shows the room form.

#include "platform/forms/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Tmfparola : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfparola(QWidget *parent = nullptr);

    void BitBtn1Click(); // "OK"

    QLineEdit *MaskEdit1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
};

Tmfparola *mfparola();
