#pragma once
// rerovi's start window ("Initializare date"): the client register shown one row at a time
// behind the program password; new client, search, the quick project of the current client,
// the project register, the access data, the unit converter, help and the register list.
// Closing it ends the program.

#include "core/clientrecordform.h"

class QComboBox;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace rerovi {

class Tmfinitializare : public zp::core::ClientRecordForm {
    Q_OBJECT
public:
    explicit Tmfinitializare(QWidget *parent = nullptr);
    ~Tmfinitializare() override;

    void FormActivate() override;
    void BitBtn2Click();      // "OK" of the password panel
    void SpeedButton6Click(); // new client
    void SpeedButton7Click(); // search by surname
    void SpeedButton2Click(); // "Proiectare rapida"
    void SpeedButton3Click(); // "Gestiune Proiecte"
    void BitBtn1Click();      // "Initializare acces"
    void SpeedButton5Click(); // "Transformari"
    void SpeedButton4Click(); // help
    void BitBtn3Click();      // "Rapoarte"

    bool newClientPending() const { return m_newClientPending; }
    // Stores the row being entered or edited; false (with the message shown) when its
    // names are refused: names no folder can take, or a folder another client names
    // (checked for a new row and for changed names). A new row with nothing typed is
    // dropped (`dropUntypedRow`) or refused for its empty names. A changed name renames
    // the client's folder, unless another client still names that folder.
    bool postPending(bool dropUntypedRow = true);

    QLabel *Label15 = nullptr;        // number of clients
    QToolButton *DBNavigator1 = nullptr, *DBNavigator4 = nullptr, *DBNavigator5 = nullptr, *DBNavigator6 = nullptr;
    QToolButton *SpeedButton6 = nullptr, *SpeedButton4 = nullptr, *SpeedButton7 = nullptr;
    QPushButton *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton5 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn3 = nullptr;
    QWidget *Panel3 = nullptr;     // the program password panel
    QLabel *Label12 = nullptr;     // "Securitatea datelor" / "Acces interzis"
    QLineEdit *MaskEdit1 = nullptr;
    QPushButton *BitBtn2 = nullptr;

protected:
    // Escape never ends the program: a client being entered is kept unless the designer
    // gives it up, and the window stays.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void loadControls() { showBoundValues(); }
    void navigate(void (zp::table::Cursor::*step)());
    void showCount();

    QWidget *m_buttons = nullptr; // navigators and buttons, covered by the password panel
    bool m_newClientPending = false;
    bool m_unlocked = false;
};

// The one start window of the process.
Tmfinitializare *mfinitializare();

} // namespace rerovi
