#pragma once
// Tmfacces ("Date de initializare a accesului"): the designer's company data and the two
// access codes, behind the administrator code. The code boxes are masked, empty at every
// activation and never filled from the table; a typed code is stored hashed, an empty box
// keeps the current code. A new code is typed twice (the box under it, "Confirmati codul"):
// as the boxes are masked, one typo would otherwise lock the designer out.

#include "platform/forms/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

class Tmfacces : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfacces(QWidget *parent = nullptr);

    void FormActivate() override;
    void BitBtn1Click();      // "OK" of the administrator panel
    void DBNavigator1Click(); // save

    // The folder whose initializare.db the window edits (the program folder).
    virtual QString designerFolder() const;

    QLineEdit *DBEdit1 = nullptr; // Firma
    QLineEdit *DBEdit2 = nullptr; // Autorizat
    QLineEdit *DBEdit3 = nullptr; // Codfisc
    QLineEdit *DBEdit4 = nullptr; // Sediu
    QLineEdit *DBEdit5 = nullptr; // Codintrare
    QLineEdit *DBEdit6 = nullptr; // Codparola
    QLineEdit *ConfirmEdit5 = nullptr; // the administrator code once more
    QLineEdit *ConfirmEdit6 = nullptr; // the program password once more
    QToolButton *DBNavigator1 = nullptr; // "Valideaza modificarea"
    QWidget *Panel2 = nullptr;           // the administrator panel
    QLabel *Label8 = nullptr;            // "Securitatea administratorului" / "Acces interzis"
    QLineEdit *MaskEdit1 = nullptr;
    QPushButton *BitBtn1 = nullptr;

protected:
    // After a save: nothing more in the main program.
    virtual void afterSave() {}
    // The company boxes may be changed once the window is unlocked. In the main program no
    // window edits the company data: its boxes stay disabled and are never saved.
    virtual bool companyDataEditable() const { return false; }
    void setUnlocked(bool unlocked);
    void clearCodes();
};

Tmfacces *mfacces();
