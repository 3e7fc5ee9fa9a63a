#pragma once
// "Adaosul de compensare a suprafetelor reci Ac": gathers the figures of one
// room's construction elements, computes the mean total resistance Rm and the
// compensation addition Ac, and hands the room summary to the room additions.

#include "platform/forms/form.h"
#include "thermal/compensation.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace zp {
class NumberBox;
class StringGrid;
} // namespace zp

class Tmfadaoscompensare : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfadaoscompensare(QWidget *parent = nullptr);

    QLabel *Label2 = nullptr;            // room name
    zp::StringGrid *StringGrid1 = nullptr; // the room's elements
    QLineEdit *Edit1 = nullptr;          // total calculation area, m2
    QLineEdit *Edit2 = nullptr;          // transmission loss, W
    zp::NumberBox *Edit3 = nullptr;      // Rm, m2K/W
    QComboBox *ComboBox1 = nullptr;      // building type for Cm
    zp::NumberBox *Edit4 = nullptr;      // Ac, %
    QCheckBox *CheckBox1 = nullptr;      // floor heating
    QPushButton *BitBtn1 = nullptr;      // "Continuare"
    QPushButton *BitBtn2 = nullptr;      // "Inapoi"

    void FormActivate() override;
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void ComboBox1Change();
    void CheckBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    // Another project started: the room and its figures were the previous project's. The
    // room summary goes and the form closes; its next showing reads the project then current.
    void letGoOfProject();

private:
    void showMeanResistance();
    // The room summary holds no figure of any room (the floor-heating tick's Ac text stays).
    void forgetSummary();
    zp::thermal::RoomSummary &summary() const;

    bool loading_ = false;  // activation is setting the boxes: change rules wait
    bool acByHand_ = false; // Ac typed or set by the floor-heating option: kept at "Continuare"
    bool savedAcByHand_ = false;
};

// The one instance, created on first use and kept for the run.
Tmfadaoscompensare *mfadaoscompensare();
