#pragma once
// rerovi's project register ("Gestiunea Proiectelor"): browse, filter, search, edit and print
// the client register and delete a client with its project, behind the administrator code.
// The code is asked again at every activation.

#include "core/registerwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace rerovi {

class Tmfgestiune : public zp::core::RegisterWindow {
    Q_OBJECT
public:
    explicit Tmfgestiune(QWidget *parent = nullptr);

    void FormActivate() override;
    void BitBtn4Click(); // "OK" of the administrator panel
    void BitBtn1Click(); // "Proiecte rezolvate"
    void BitBtn2Click(); // "Proiecte nerezolvate"
    void BitBtn5Click(); // "Cautare": no filter, then the search menu
    void BitBtn3Click(); // "Tiparire": no filter, then the print menu
    void BitBtn6Click(); // "-": delete the client and its project
    void Proiectenerezolvate1Click(); // print menu "Proiecte rezolvate"
    void Proiectenerezolvate2Click(); // print menu "Proiecte nerezolvate"
    void Listacompleta1Click();       // print menu "Lista completa"
    // Stores the edited row; false (with the message shown) when its names are refused.
    bool postEdits();

    bool listAll() const { return m_listAll; }

    // The boxes edit every field of the row once the administrator code is given.
    QWidget *DBNavigator1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn5 = nullptr;
    QToolButton *BitBtn6 = nullptr;
    QLabel *Label12 = nullptr; // the filter in force
    QWidget *Panel3 = nullptr; // the administrator panel
    QLabel *Label14 = nullptr; // "Numai administratorul are drept de gestiune"
    QLineEdit *MaskEdit1 = nullptr;
    QPushButton *BitBtn4 = nullptr;
    // PopupMenu1: search menu; PopupMenu2: print menu.

protected:
    QString registerFolder() const override;
    bool commitPending() override { return postEdits(); }
    void currentRowChanged() override;
    QString projectFolderOf(const QString &surname, const QString &firstName, QString *refusal) override;
    int rowSharingProjectFolder(int row) const override;
    bool projectIsOpen(const QString &folder) const override;
    zp::core::DeletionResult deleteProject(const QString &folder) override;
    bool mayDelete() const override;
    void printList(zp::core::ListChoice choice) override;

private:
    void setUnlocked(bool unlocked);
    QWidget *m_covered = nullptr; // what the administrator panel covers
    bool m_listAll = true;
};

Tmfgestiune *mfgestiune();

} // namespace rerovi
