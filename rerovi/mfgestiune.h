#pragma once
// rerovi's project register ("Gestiunea Proiectelor"): browse, filter, search, edit and print
// the client register and delete a client with its project, behind the administrator code.
// The code is asked again at every activation.

#include "platform/forms/form.h"
#include "platform/table/cursor.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

namespace zp {
class DBGrid;
}

namespace rerovi {

class Tmfgestiune : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfgestiune(QWidget *parent = nullptr);
    ~Tmfgestiune() override;

    void FormActivate() override;
    void BitBtn4Click(); // "OK" of the administrator panel
    void BitBtn1Click(); // "Proiecte rezolvate"
    void BitBtn2Click(); // "Proiecte nerezolvate"
    void BitBtn5Click(); // "Cautare": no filter, then the search menu
    void BitBtn3Click(); // "Tiparire": no filter, then the print menu
    void BitBtn6Click(); // "-": delete the client and its project
    void DupaNume1Click();
    void DupaData1Click();
    void Dupapersoanaresponsabila1Click();
    void Proiectenerezolvate1Click(); // print menu "Proiecte rezolvate"
    void Proiectenerezolvate2Click(); // print menu "Proiecte nerezolvate"
    void Listacompleta1Click();       // print menu "Lista completa"
    // Stores the edited row; false (with the message shown) when its names are refused.
    bool postEdits();

    QList<int> listedRows() const;
    int currentRow() const; // table row, -1 when the list is empty
    bool listAll() const { return m_listAll; }

    QLineEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr;
    QLineEdit *DBEdit5 = nullptr, *DBEdit6 = nullptr, *DBEdit7 = nullptr, *DBEdit8 = nullptr;
    QComboBox *DBComboBox1 = nullptr; // REZOLVAT
    QWidget *DBNavigator1 = nullptr;
    zp::DBGrid *DBGrid1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn5 = nullptr;
    QToolButton *BitBtn6 = nullptr;
    QLabel *Label12 = nullptr; // the filter in force
    QWidget *Panel3 = nullptr; // the administrator panel
    QLabel *Label14 = nullptr; // "Numai administratorul are drept de gestiune"
    QLineEdit *MaskEdit1 = nullptr;
    QPushButton *BitBtn4 = nullptr;
    QMenu *PopupMenu1 = nullptr; // search menu
    QMenu *PopupMenu2 = nullptr; // print menu

private:
    void setFilter(const zp::table::FieldValues &filter);
    void relist(quint64 keepRowId = 0);
    void loadControls();
    void navigate(int step);
    void setUnlocked(bool unlocked);
    QList<std::pair<QWidget *, int>> m_bound;
    std::unique_ptr<zp::table::Cursor> m_cursor;
    zp::table::FieldValues m_filter;
    QWidget *m_covered = nullptr; // what the administrator panel covers
    int m_editedRow = -1;     // table row whose fields were changed and not yet stored
    bool m_loading = false;
    bool m_listAll = true;
};

Tmfgestiune *mfgestiune();

} // namespace rerovi
