#pragma once
// Tmfinitializare ("Initializare date"): the client register proiecte.dbf. The designer
// enters a new client, finds one by family name and chooses one with "Selectioneaza"
// (or a double click on the grid), which starts that client's project.

#include "core/clientrecordform.h"

class QLabel;
class QLineEdit;
class QComboBox;
class QToolButton;
class QPushButton;
class QTableView;

namespace zp::core {
class RegisterModel;
}

class Tmfinitializare : public zp::core::ClientRecordForm {
    Q_OBJECT
public:
    explicit Tmfinitializare(QWidget *parent = nullptr);
    ~Tmfinitializare() override;

    // Opens the register anew on its first row; a return to the window with a row being
    // entered or edited keeps that row as typed and stores nothing.
    void FormActivate() override;
    void SpeedButton6Click(); // new client
    void SpeedButton7Click(); // search by family name
    void SpeedButton1Click(); // "Selectioneaza"
    void zebdbgrid1DblClick() { SpeedButton1Click(); }

    QLabel *LabelNumar = nullptr;  // number of clients
    QComboBox *DBComboBox5 = nullptr; // TIPUL
    QLabel *DBText1 = nullptr;     // DATA
    QToolButton *SpeedButton6 = nullptr;
    QToolButton *SpeedButton7 = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QTableView *zebdbgrid1 = nullptr;

protected:
    // Closing the window gives up a row not stored, without a word.
    void FormClose() override;

private:
    void loadControls();
    void syncGridRow();
    void afterRegisterChange();
    // Before the register moves off the row being entered or edited (a record button, the
    // grid, "+", the search): a new row with nothing typed is dropped; a new row, or a change
    // of the names, that "Selectioneaza" would refuse is not stored (the new row is dropped,
    // the old names come back) and the message says why; what is left pending is stored.
    void settlePendingRow();
    // The new row being entered, or the changes of the row being edited, are given up.
    void dropPendingRow();
    // Why "Selectioneaza" refuses these names for register row `ownRow` (-1 for a row not
    // yet stored): no folder can take them, or another client's folder is the same. Empty
    // when they are sound.
    QString namesRefusal(int ownRow, const QString &surname, const QString &firstName) const;

    zp::core::RegisterModel *m_model = nullptr;
    bool m_inserting = false;       // the cursor holds the new client's row being entered
    int m_newRow = -1;              // that row once it was stored (its place in the register file)
    QString m_today;                // today's date in the short date format
};

// The one register form of the process.
Tmfinitializare *mfinitializare();
