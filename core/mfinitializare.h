#pragma once
// Tmfinitializare ("Initializare date"): the client register proiecte.dbf. The designer
// enters a new client, finds one by family name and chooses one with "Selectioneaza"
// (or a double click on the grid), which starts that client's project.

#include "platform/forms/form.h"
#include "platform/table/cursor.h"

#include <memory>

class QLabel;
class QLineEdit;
class QComboBox;
class QToolButton;
class QPushButton;
class QTableView;

namespace zp::core {
class RegisterModel;
}

class Tmfinitializare : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfinitializare(QWidget *parent = nullptr);
    ~Tmfinitializare() override;

    void FormActivate() override;
    void SpeedButton6Click(); // new client
    void SpeedButton7Click(); // search by family name
    void SpeedButton1Click(); // "Selectioneaza"
    void zebdbgrid1DblClick() { SpeedButton1Click(); }

    // The register as the form holds it (null before the first activation).
    zp::table::Cursor *cursor() const { return m_cursor.get(); }

    QLabel *LabelNumar = nullptr;  // number of clients
    QLineEdit *DBEdit1 = nullptr;  // NUMELE
    QLineEdit *DBEdit2 = nullptr;  // PRENUMELE
    QLineEdit *DBEdit3 = nullptr;  // ADRESA
    QLineEdit *DBEdit4 = nullptr;  // TELEFON
    QLineEdit *DBEdit5 = nullptr;  // PERSOANA
    QComboBox *DBComboBox1 = nullptr; // ZIUA
    QComboBox *DBComboBox2 = nullptr; // LUNA
    QComboBox *DBComboBox3 = nullptr; // ANUL
    QComboBox *DBComboBox4 = nullptr; // REZOLVAT
    QComboBox *DBComboBox5 = nullptr; // TIPUL
    QLabel *DBText1 = nullptr;     // DATA
    QToolButton *SpeedButton6 = nullptr;
    QToolButton *SpeedButton7 = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QTableView *zebdbgrid1 = nullptr;

private:
    bool boundToARow() const;
    void bindEdit(QLineEdit *edit, int field);
    void bindCombo(QComboBox *combo, int field);
    void loadControls();
    void syncGridRow();
    void afterRegisterChange();

    std::unique_ptr<zp::table::Cursor> m_cursor;
    zp::core::RegisterModel *m_model = nullptr;
    QList<std::pair<QWidget *, int>> m_bound; // control, register field
    bool m_loading = false;
    bool m_inserting = false;       // the cursor holds the new client's row being entered
    int m_newRow = -1;              // that row once it was stored (its place in the register file)
    QString m_today;                // today's date in the short date format
};

// The one register form of the process.
Tmfinitializare *mfinitializare();
