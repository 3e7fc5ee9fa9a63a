#pragma once
// Tmfgestiune ("Gestiunea Proiectelor"): the designer's overview of the client register.
// Filters by finished or unfinished project, searches by family name, deadline or
// responsible person, marks a project finished, prints the register as a list and
// deletes a client's project together with its folder.

#include "core/registerwindow.h"

class QLabel;
class QToolButton;

class Tmfgestiune : public zp::core::RegisterWindow {
    Q_OBJECT
public:
    explicit Tmfgestiune(QWidget *parent = nullptr);

    void FormActivate() override;
    void SpeedButton1Click(); // "Proiecte rezolvate"
    void SpeedButton2Click(); // "Proiecte nerezolvate"
    void SpeedButton3Click(); // "Tiparire": no filter, then the print menu
    void SpeedButton4Click(); // "Cautare": no filter, then the search menu
    void SpeedButton5Click(); // "-": delete the project of the current row
    void Proiecterezolvate1Click();   // print menu
    void Proiectenerezolvate1Click();
    void Listacompleta1Click();

    using RegisterWindow::goToListed;

    // The boxes only show the row; the grid edits every column but the names, and
    // DBComboBox1 marks the project finished.
    QLabel *Label9 = nullptr; // the filter in force
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    QToolButton *SpeedButton4 = nullptr;
    QToolButton *SpeedButton5 = nullptr;
    QToolButton *nbPost = nullptr;    // "Valideaza modificarea"
    QToolButton *nbRefresh = nullptr; // "Reactualizeaza baza de date"
    // PopupMenu1: print menu; PopupMenu2: search menu.

protected:
    QString registerFolder() const override;
    // Stores the "Proiect rezolvat" changed on its row.
    bool commitPending() override;
    void currentRowChanged() override;
    QString projectFolderOf(const QString &surname, const QString &firstName, QString *refusal) override;
    int rowSharingProjectFolder(int row) const override;
    bool projectIsOpen(const QString &folder) const override;
    zp::core::DeletionResult deleteProject(const QString &folder) override;
};

Tmfgestiune *mfgestiune();
