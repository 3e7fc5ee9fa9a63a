#pragma once
// "Alegerea vaselor de expansiune": the expansion volume (4 % of the water of
// the installation, computed from the parts list and the pipe networks, typed,
// or taken from the thermal balance), the catalogue positioned on the first
// vessel large enough, and the chosen vessel put into the parts list.

#include "platform/forms/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace zp {
class DBEdit;
class DBGrid;
class DBNavigator;
class NumberBox;
} // namespace zp

class Tmfexpansiune : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfexpansiune(QWidget *parent = nullptr);

    QPushButton *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr, *BitBtn1 = nullptr;
    zp::DBGrid *DBGrid1 = nullptr;
    zp::DBNavigator *DBNavigator1 = nullptr;
    zp::NumberBox *Edit1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    zp::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr; // Marca, Volum, Pret
    QLabel *note = nullptr; // what the calculation counted
    QString dataSheetFolder;

    void FormActivate() override;
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void Edit1Change();
    void ComboBox1Click();
    void BitBtn5Click();
    void BitBtn1Click();
};
Tmfexpansiune *mfexpansiune();
