#pragma once
// "Oferta directa fara Proiectare": twenty catalogue categories, a live search
// on three fields, and the offer built in the client's parts list; "Necesar
// final" shows the bill, "Transmite cererea" starts the request program.

#include "heating/offerform.h"

class QLineEdit;
class QMenu;

class Tmfofertadirectafaraproiectare : public OfferForm {
    Q_OBJECT
public:
    explicit Tmfofertadirectafaraproiectare(QWidget *parent = nullptr);

    QMenu *PopupMenu1 = nullptr;       // materials of "Teava"
    QMenu *PopupMenu2 = nullptr;       // materials of "Fitinguri "
    zp::DBGrid *zebdbgrid1 = nullptr;  // the catalogue
    zp::DBNavigator *DBNavigator1 = nullptr;
    QLineEdit *Edit1 = nullptr;        // "Marca/Diametru"
    QLineEdit *Edit2 = nullptr;        // "Tipul/conditia/constructie"
    QLineEdit *Edit3 = nullptr;        // "Codul"
    // CheckBox1 "Vizualizare materiale ", BitBtn1 "Necesar final"
    QPushButton *BitBtn2 = nullptr;    // "Inapoi"
    QPushButton *BitBtn3 = nullptr;    // "Transmite cererea"

    // A click on a category label ("Teava" and "Fitinguri " pop up their material menu).
    void chooseCategory(zp::heating::OfferKind kind);
    // A material item of the pipe or fitting menu.
    void chooseMaterial(zp::heating::OfferKind kind, const QString &material);
    void searchChanged(int edit);
    void zebdbgrid1CellClick();
    void BitBtn3Click();

    QString material() const { return material_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void list(zp::heating::OfferKind kind);
    QString material_;
    // What the grid lists: its rows are read as products of this category.
    std::optional<zp::heating::OfferKind> listed_;
    QString listedMaterial_;
};

Tmfofertadirectafaraproiectare *mfofertadirectafaraproiectare();
