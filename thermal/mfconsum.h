#pragma once
// "Punctele rerovie de consum": the hot-water draw points of a project
// (debite.dbf), each group of receivers of one catalogue type with its flow
// from the supply-time constant a, the building destination and its
// equivalent; the sums give the hourly and the ten-minute volume, or the
// "Rapid" choice takes a percentage of the heat for heating.

#include "platform/forms/form.h"

#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace zp::table {
class Cursor;
}

class Tmfconsum : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfconsum(QWidget *parent = nullptr);
    ~Tmfconsum() override;

    QGroupBox *GroupBox1 = nullptr;  // the receiver catalogue
    QLineEdit *DBEdit1 = nullptr;    // TIP
    QLineEdit *DBEdit2 = nullptr;    // ECHIVALENT
    QLineEdit *DBEdit3 = nullptr;    // DEBIT_SP, l/s
    // DBNavigator1: first, prior, next, last, delete, post, cancel; DBNavigator2: insert.
    std::array<QToolButton *, 7> DBNavigator1{};
    QToolButton *DBNavigator2 = nullptr;
    QComboBox *ComboBox1 = nullptr;  // building destination
    std::array<QPushButton *, 5> supplyButtons{}; // BitBtn4 ... BitBtn8
    QLabel *Label7 = nullptr;        // constant a
    QLabel *Label11 = nullptr;       // hours
    QGroupBox *GroupBox6 = nullptr;  // receivers
    QLineEdit *Edit1 = nullptr;      // number of receivers
    QLineEdit *Edit2 = nullptr;      // receiver type
    QLineEdit *Edit3 = nullptr;      // equivalent
    QLineEdit *Edit4 = nullptr;      // flow of the group, l/s
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton4 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr;
    QLineEdit *Edit5 = nullptr;      // sum of equivalents
    QLineEdit *Edit6 = nullptr;      // sum of flows, l/s
    QPushButton *BitBtn3 = nullptr;  // "Calcul final"
    QLineEdit *Edit7 = nullptr;      // litres per hour
    QLineEdit *Edit8 = nullptr;      // litres per ten minutes
    QPushButton *BitBtn1 = nullptr;  // "Accesorii"
    QPushButton *BitBtn2 = nullptr;  // "Rapid"
    QFrame *Panel1 = nullptr;
    QLineEdit *Edit9 = nullptr;      // percentage of the heat for heating
    QPushButton *BitBtn9 = nullptr;  // "OK"
    QPushButton *BitBtn10 = nullptr; // "Inapoi"

    void FormActivate() override;
    void supplyTimeClick(int k); // BitBtn4Click ... BitBtn8Click
    void DBEdit1Change();
    void DBNavigator1Click(int button);
    void DBNavigator2Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void BitBtn3Click();
    void Edit7Click();
    void Edit8Click();
    void BitBtn2Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn1Click();

    zp::table::Cursor *Tbdcalcul() const { return tbdcalcul_.get(); }
    zp::table::Cursor *tbdebite() const { return tbdebite_.get(); }
    long long receiverCount() const { return receiverCount_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRow();
    // Stands on the catalogue type of these values, opened again (no type when it is gone).
    void standOnType(const QStringList &chosen);
    void showCatalogueRow();
    void computeFlow();
    void chooseVolume(QLineEdit *chosen, QLineEdit *other);
    void openAccessories();

    std::unique_ptr<zp::table::Cursor> tbdcalcul_;
    std::unique_ptr<zp::table::Cursor> tbdebite_;
    long long receiverCount_ = 0; // receivers at the last "Calcul final"
    double chosenVolume_ = 0;     // the volume last chosen by a click, before any simultaneity
};

Tmfconsum *mfconsum();
