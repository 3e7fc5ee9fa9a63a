#pragma once
// "Proiectare rapida": the quick sizing by volume of individual dwellings (one
// row per heated room in daterapide.dbf) or of owners' associations (one row
// per apartment type in asociatii.dbf), and the hand-over to hot water.
// The main program's menu tells the kind; in rerovi the designer chooses it
// here, with a click on the number of rooms or with "Selectati acest tip de
// calcul".

#include "platform/forms/form.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QToolButton;
class QPushButton;
namespace zp::table {
class Cursor;
}

class Tmfrapid : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfrapid(QWidget *parent = nullptr);
    ~Tmfrapid() override;

    QGroupBox *GroupBox1 = nullptr; // dwellings
    QGroupBox *GroupBox2 = nullptr; // associations
    QGroupBox *GroupBox3 = nullptr; // next step
    QLineEdit *Edit1 = nullptr;     // heated rooms declared
    QLineEdit *Edit2 = nullptr;     // number of the current room
    QLineEdit *Edit3 = nullptr;     // room name
    QLineEdit *Edit4 = nullptr;     // floor area, m2
    QLineEdit *Edit5 = nullptr;     // room height, m
    QComboBox *ComboBox1 = nullptr; // specific heat load, W/m3
    QLineEdit *Edit6 = nullptr;     // volume, m3
    QLineEdit *Edit7 = nullptr;     // room heat, W
    QLineEdit *Edit8 = nullptr;     // total heat of the rooms, W
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr,
                *SpeedButton7 = nullptr;
    QComboBox *ComboBox2 = nullptr; // apartment type
    QLineEdit *Edit9 = nullptr;     // apartments of this type
    QLineEdit *Edit10 = nullptr;    // heated area of one apartment, m2
    QLineEdit *Edit11 = nullptr;    // mean room height, m
    QLineEdit *Edit12 = nullptr;    // volume of one apartment, m3
    QComboBox *ComboBox3 = nullptr; // specific heat load, W/m3
    QLineEdit *Edit13 = nullptr;    // peak-load need of the type, W
    QLineEdit *Edit14 = nullptr;    // total need, W
    QToolButton *SpeedButton9 = nullptr, *SpeedButton10 = nullptr, *SpeedButton11 = nullptr,
                *SpeedButton12 = nullptr, *SpeedButton13 = nullptr, *SpeedButton14 = nullptr,
                *SpeedButton15 = nullptr;
    QPushButton *SpeedButton16 = nullptr; // "Apa calda menajera" ("Accesorii" in rerovi)
    QPushButton *SpeedButton17 = nullptr; // "Transformari", rerovi only
    QPushButton *SpeedButton8 = nullptr;  // "Selectati acest tip de calcul", rerovi only

    void FormActivate() override;
    // Dwellings.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void Edit5Change();
    void Edit8Click();
    // Associations.
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton14Click();
    void SpeedButton15Click();
    void Edit11Change();
    void Edit14Click();
    // Hand-over to hot water.
    void SpeedButton16Click();
    // Choice of the kind inside the form (rerovi): dwellings, owners' associations.
    void Edit1Click();
    void SpeedButton8Click();

    zp::table::Cursor *tbrapid() const { return tbrapid_.get(); }
    zp::table::Cursor *tbasociatii() const { return tbasociatii_.get(); }

protected:
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openRooms();
    void openAssociations();
    void awaitKindChoice();
    // Asks `question`; on Yes marks the kind for the hot water and the hand-over and opens
    // its table, the other group disabled. False when the designer says No.
    bool chooseKind(bool associations, const QString &question);
    void showRoom();
    void showAssociation();
    void roomTotal();
    void associationTotal();
    void setRoomNavigation(bool on);
    void setAssociationNavigation(bool on);
    void recomputeRoom();
    void recomputeAssociation();

    std::unique_ptr<zp::table::Cursor> tbrapid_;
    std::unique_ptr<zp::table::Cursor> tbasociatii_;
    bool loading_ = false;
};

Tmfrapid *mfrapid();
