#pragma once
// "Calculul instalatiei apei reci menajere": consumption points from the
// draw-point catalogue placed on named end sections (aparece.db), the sum of
// flow equivalents and design flow of one section, the pipe diameters of the
// chosen material that carry it, and the fitting groups of the section with
// their linear and local losses (tronsaparece.db).

#include "sanitary/coldsectionform.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;

class Tmfaparecemenajera : public ColdSectionForm {
    Q_OBJECT
public:
    explicit Tmfaparecemenajera(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    zp::DBGrid *zebdbgrid1 = nullptr; // debitesp.dbf
    QComboBox *ComboBox2 = nullptr;   // destination
    QLabel *Label2 = nullptr;
    zp::DBGrid *zebdbgrid2 = nullptr; // aparece.db
    zp::DBNavigator *DBNavigator1 = nullptr;
    QGroupBox *Panel4 = nullptr;
    QLineEdit *Edit1 = nullptr;       // type
    zp::NumberBox *Edit2 = nullptr;   // number of points
    QLineEdit *Edit3 = nullptr;       // section
    QComboBox *ComboBox1 = nullptr;   // tap kind
    zp::NumberBox *Edit4 = nullptr;   // equivalent
    zp::NumberBox *Edit5 = nullptr;   // specific flow, l/s
    QPushButton *Button1 = nullptr;
    QLineEdit *Edit6 = nullptr;       // section being sized
    QPushButton *BitBtn1 = nullptr;
    zp::NumberBox *Edit8 = nullptr;   // sum of equivalents
    zp::NumberBox *Edit9 = nullptr;   // design flow q, l/s
    QComboBox *ComboBox3 = nullptr;   // material
    QComboBox *ComboBox4 = nullptr;   // candidate diameters
    QLineEdit *Edit10 = nullptr;      // chosen diameter
    zp::NumberBox *Edit7 = nullptr;   // length, m
    zp::NumberBox *Edit14 = nullptr;  // water temperature, °C
    zp::NumberBox *Edit11 = nullptr;  // local loss of the last group
    zp::NumberBox *Edit12 = nullptr;  // linear loss of the section
    zp::NumberBox *Edit13 = nullptr;  // height of the most disadvantaged point, m
    QPushButton *BitBtn2 = nullptr;   // "Intermediar"
    QPushButton *BitBtn3 = nullptr;   // "Inapoi"

    void FormActivate() override;
    void zebdbgrid1CellClick();
    void Button1Click();
    void ComboBox2Change();
    void BitBtn1Click();
    void ComboBox3Click();
    void Edit9Change();
    void ComboBox4Change();
    void zebdbgrid3CellClick() { recordFitting(); }
    void Edit14Change();
    void BitBtn2Click();
    void BitBtn3Click();

    int destination() const { return destination_; }
    double temperatureCoefficient() const { return b_; }

private:
    int destination_ = 0;
    double b_ = 1.0;
};
Tmfaparecemenajera *mfaparecemenajera();
