#pragma once
// "Oferta directa fara Proiectare": twenty catalogue categories, a live search
// on three fields, and the offer built in the client's parts list; "Necesar
// final" shows the bill, "Transmite cererea" starts the request program.

#include "heating/offers.h"
#include "platform/forms/form.h"

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
namespace zp {
class DBGrid;
class DBNavigator;
} // namespace zp

class Tmfofertadirectafaraproiectare : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfofertadirectafaraproiectare(QWidget *parent = nullptr);

    QList<QLabel *> categoryLabels;    // in the order of the categories
    QMenu *PopupMenu1 = nullptr;       // materials of "Teava"
    QMenu *PopupMenu2 = nullptr;       // materials of "Fitinguri "
    zp::DBGrid *zebdbgrid1 = nullptr;  // the catalogue
    zp::DBNavigator *DBNavigator1 = nullptr;
    QLineEdit *Edit1 = nullptr;        // "Marca/Diametru"
    QLineEdit *Edit2 = nullptr;        // "Tipul/conditia/constructie"
    QLineEdit *Edit3 = nullptr;        // "Codul"
    QCheckBox *CheckBox1 = nullptr;    // "Vizualizare materiale "
    zp::DBGrid *zebdbgrid2 = nullptr;  // the parts list
    zp::DBNavigator *DBNavigator2 = nullptr;
    QPushButton *BitBtn1 = nullptr;    // "Necesar final"
    QPushButton *BitBtn2 = nullptr;    // "Inapoi"
    QPushButton *BitBtn3 = nullptr;    // "Transmite cererea"
    QString dataSheetFolder;

    void FormActivate() override;
    QLabel *categoryLabel(const QString &caption) const;
    // A click on a category label ("Teava" and "Fitinguri " pop up their material menu).
    void chooseCategory(zp::heating::OfferKind kind);
    // A material item of the pipe or fitting menu.
    void chooseMaterial(zp::heating::OfferKind kind, const QString &material);
    void searchChanged(int edit);
    void zebdbgrid1CellClick();
    void BitBtn1Click();
    void BitBtn3Click();

    std::optional<zp::heating::OfferKind> category() const { return category_; }
    QString material() const { return material_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void list(zp::heating::OfferKind kind);
    std::optional<zp::heating::OfferKind> category_;
    QString material_;
    // What the grid lists: its rows are read as products of this category.
    std::optional<zp::heating::OfferKind> listed_;
    QString listedMaterial_;
};

Tmfofertadirectafaraproiectare *mfofertadirectafaraproiectare();
