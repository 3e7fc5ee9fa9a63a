#pragma once
// Tmfgestiune ("Gestiunea Proiectelor"): the designer's overview of the client register.
// Filters by finished or unfinished project, searches by family name, deadline or
// responsible person, marks a project finished, prints the register as a list and
// deletes a client's project together with its folder.

#include "platform/forms/form.h"
#include "platform/table/cursor.h"

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace zp {
class DBGrid;
}

class Tmfgestiune : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfgestiune(QWidget *parent = nullptr);
    ~Tmfgestiune() override;

    void FormActivate() override;
    void SpeedButton1Click(); // "Proiecte rezolvate"
    void SpeedButton2Click(); // "Proiecte nerezolvate"
    void SpeedButton3Click(); // "Tiparire": no filter, then the print menu
    void SpeedButton4Click(); // "Cautare": no filter, then the search menu
    void SpeedButton5Click(); // "-": delete the project of the current row
    void Proiecterezolvate1Click();   // print menu
    void Proiectenerezolvate1Click();
    void Listacompleta1Click();
    void DupaNume1Click();            // search menu
    void DupaData1Click();
    void Dupapersoanaresponsabila1Click();

    // The register rows the window lists (table rows, in table order) and the current one.
    QList<int> listedRows() const;
    int currentRow() const; // table row, -1 when the list is empty
    void goToListed(int index);

    QLineEdit *DBEdit1 = nullptr; // NUMELE
    QLineEdit *DBEdit2 = nullptr; // PRENUMELE
    QLineEdit *DBEdit3 = nullptr; // ADRESA
    QLineEdit *DBEdit4 = nullptr; // TELEFON
    QLineEdit *DBEdit5 = nullptr; // PERSOANA
    QLineEdit *DBEdit6 = nullptr; // ZIUA
    QLineEdit *DBEdit7 = nullptr; // LUNA
    QLineEdit *DBEdit8 = nullptr; // ANUL
    QComboBox *DBComboBox1 = nullptr; // REZOLVAT
    QLabel *Label9 = nullptr;         // the filter in force
    zp::DBGrid *DBGrid1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    QToolButton *SpeedButton4 = nullptr;
    QToolButton *SpeedButton5 = nullptr;
    QToolButton *nbPost = nullptr;    // "Valideaza modificarea"
    QToolButton *nbRefresh = nullptr; // "Reactualizeaza baza de date"
    QMenu *PopupMenu1 = nullptr;      // print menu
    QMenu *PopupMenu2 = nullptr;      // search menu

private:
    void setFilter(const zp::table::FieldValues &filter);
    void relist(quint64 keepRowId = 0);
    void gridCellEdited(int row, int field);
    void loadControls();
    void postPending();
    void navigate(int step);
    void refreshFromDisk();

    std::unique_ptr<zp::table::Cursor> m_cursor;
    zp::table::FieldValues m_filter; // in force until replaced or removed, also across activations
    bool m_loading = false;
    int m_solvedRow = -1;            // table row whose "Proiect rezolvat" was changed and not yet stored
};

Tmfgestiune *mfgestiune();
