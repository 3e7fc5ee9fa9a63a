#pragma once
// "Adaosuri de calcul pentru incapere": the orientation addition, the cold air
// through joints or air changes and through door openings, and the room's
// total heat need, kept as one row per room in tbadaosuri.dbf.

#include "platform/forms/form.h"
#include "platform/table/tablefile.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace zp {
class NumberBox;
class StringGrid;
} // namespace zp
namespace zp::thermal {
struct AdditionsTexts;
}

class Tmffinal : public zp::Form {
    Q_OBJECT
public:
    explicit Tmffinal(QWidget *parent = nullptr);

    QLabel *Label14 = nullptr;  // room name
    QComboBox *ComboBox1 = nullptr; // orientation addition A0, %
    QLabel *Label16 = nullptr;  // orientation of the main exterior wall
    // Joint totals of Nord, Nord-est, Est, Sud-est, Sud, Sud-vest, Vest, Nord-vest.
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr,
              *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr;
    QLineEdit *Edit1 = nullptr;   // sum of the chosen joints, m
    QPushButton *SpeedButton7 = nullptr; // "Sterge calculul"
    zp::StringGrid *StringGrid1 = nullptr; // height factor grid
    QLineEdit *Edit5 = nullptr;   // E
    QLineEdit *Edit6 = nullptr;   // door openings per hour n
    QComboBox *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr, *ComboBox5 = nullptr;
    QLineEdit *Edit4 = nullptr;   // ratio Ae/Ai
    QLineEdit *Edit15 = nullptr;  // coefficient i
    QLineEdit *Edit16 = nullptr;  // air changes nao, 1/h
    QLabel *Label30 = nullptr;
    QLineEdit *Edit17 = nullptr;  // number of persons
    QLineEdit *Edit19 = nullptr;  // air density, kg/m3
    zp::NumberBox *Edit18 = nullptr; // room volume, m3
    QLineEdit *Edit24 = nullptr;  // column
    QLineEdit *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr, *Edit7 = nullptr,
              *Edit8 = nullptr; // Qu, Qi1, Qi2, QT', Qimax, Qtotal, W
    QPushButton *BitBtn1 = nullptr;       // "Calculeaza"
    QPushButton *SpeedButton11 = nullptr; // "Salveaza noua incapere"
    QPushButton *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton8 = nullptr,
                *SpeedButton9 = nullptr; // first, previous, next, last
    QPushButton *SpeedButton10 = nullptr; // "Salveaza modificarile"
    QPushButton *SpeedButton12 = nullptr; // "Sterge incaperea"
    QPushButton *SpeedButton1 = nullptr;  // "Inapoi"

    void FormActivate() override;
    void BitBtn1Click();
    void SpeedButton11Click();
    void SpeedButton10Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton12Click();
    void SpeedButton7Click();
    void SpeedButton1Click();
    void StringGrid1SelectCell(int col, int row);
    void CoefficientChange();
    void ComboBox5Change();
    void Edit17Change();
    void OrientationBoxClick(int orientation);

    // The table's current row (-1 while the table is empty), for tests.
    int currentRow() const { return row_; }
    // Another project started: the form's room and table were the previous project's. The
    // form closes, holding no table; its next showing reads the project then current.
    void letGoOfProject();
    // The question asked before the form's work goes (another project, the program's end):
    // empty while the boxes show the room as stored, as the activation set them or as saved.
    QString unsavedAdditionsQuestion() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resetRoomBoxes();
    void computeOrientationBoxes();
    void showRow(int row);
    zp::thermal::AdditionsTexts formTexts() const;
    void writeRow(int row, const QStringList &values);
    int rowOfRoom(const QString &room) const;
    // True when the room summary was gathered in the folder this form's table was read
    // from; otherwise, with `tell`, says the room must be taken again.
    bool summaryOfThisFolder(bool tell);
    // True when "Continuare" handed over the compensation addition Ac of the room shown;
    // otherwise says it must be handed over first.
    bool compensationHandedOverForShownRoom();
    // True when the table's current row is the row of the room the form shows; otherwise
    // says the room has no stored additions (`advice` after it) and returns false.
    bool onShownRoomsRow(const QString &advice);
    double windTerm() const;
    // The texts of the boxes a save stores, and those of the last showing or save.
    QStringList storedBoxTexts() const;
    void keepShownTexts();
    QStringList keptTexts_;
    // True while the form on screen shows boxes or results not stored as they stand.
    bool holdsUnsavedWork() const;
    // An activation for the room and folder of the work not saved keeps that work and
    // reads the table again; false when the activation shows the room afresh.
    bool keepWorkOverActivation();
    // The boxes "Calculeaza" reads, and their texts when the results shown were computed
    // (or shown from a stored row): a save of results those boxes no longer give is refused.
    QStringList calculationInputTexts() const;
    void requireResultsOfShownInputs();
    QStringList resultsInputs_;

    std::array<QLineEdit *, 8> orientationBoxes_{};
    zp::table::TablePtr table_;
    QString tableIdentity_;      // of the folder table_ was opened in (core::folderIdentity)
    int row_ = -1;
    long double jointSum_m_ = 0; // running sum of the chosen joints
    QString lastRoom_;           // room of the previous activation
};

Tmffinal *mffinal();
