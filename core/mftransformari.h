#pragma once
// Tmftransformari ("Transformari"): the unit converter. A click on a unit's box takes
// its value and writes the converted values into every other box of its group.

#include "platform/forms/form.h"

#include <array>

class QLineEdit;
class QPushButton;

class Tmftransformari : public zp::Form {
    Q_OBJECT
public:
    explicit Tmftransformari(QWidget *parent = nullptr);

    // The click handler of every box: Edit1Click ... Edit16Click call it with 1 ... 16.
    void EditClick(int box);
    void Edit1Click() { EditClick(1); }
    void Edit2Click() { EditClick(2); }
    void Edit3Click() { EditClick(3); }
    void Edit4Click() { EditClick(4); }
    void Edit5Click() { EditClick(5); }
    void Edit6Click() { EditClick(6); }
    void Edit7Click() { EditClick(7); }
    void Edit8Click() { EditClick(8); }
    void Edit9Click() { EditClick(9); }
    void Edit10Click() { EditClick(10); }
    void Edit11Click() { EditClick(11); }
    void Edit12Click() { EditClick(12); }
    void Edit13Click() { EditClick(13); }
    void Edit14Click() { EditClick(14); }
    void Edit15Click() { EditClick(15); }
    void Edit16Click() { EditClick(16); }
    void BitBtn1Click(); // "Inapoi"
    void BitBtn2Click(); // "Ajutor"

    // Edit1..Edit10 lengths, Edit11..Edit14 pressures, Edit15..Edit16 heat flows.
    std::array<QLineEdit *, 16> Edit{};
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

Tmftransformari *mftransformari();
