#pragma once
// "Dimensionare rapida a conductelor": the quick pipe list of a project, segments
// typed by hand with their material, diameter, length, price and fittings, kept in
// tbtronsoanerapid.db; no flow or pressure is computed.

#include "platform/forms/form.h"
#include "platform/table/cursor.h"

#include <memory>

class QLineEdit;
class QPushButton;

class Tmfteavarapid : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfteavarapid(QWidget *parent = nullptr);

    QLineEdit *DBEdit1 = nullptr; // Nume
    QLineEdit *DBEdit2 = nullptr; // material
    QLineEdit *DBEdit3 = nullptr; // Diametrul
    QLineEdit *DBEdit4 = nullptr; // Lungime, m
    QLineEdit *DBEdit5 = nullptr; // Pret teava, per metre
    QLineEdit *DBEdit6 = nullptr; // Tip Fitting
    QLineEdit *DBEdit7 = nullptr; // Numarul
    QLineEdit *DBEdit8 = nullptr; // Pret fitting
    QWidget *DBNavigator1 = nullptr;
    QPushButton *BitBtn1 = nullptr; // closes

    // Creates the table when missing, opens it and goes to its first row.
    void FormActivate() override;
    // The navigator: nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit,
    // nbPost, nbCancel, nbRefresh.
    void navigate(const QString &button);
    zp::table::Cursor *cursor() const { return cursor_.get(); }

private:
    void load();
    // Stores what the boxes show in the current (or a new) row, refusing a negative number.
    void postBoxes();
    // The boxes show a row not yet stored (after "+", or an empty table) and every one is blank.
    bool blankNewRow() const;
    QList<std::pair<QLineEdit *, int>> boxes() const;
    std::unique_ptr<zp::table::Cursor> cursor_;
};

Tmfteavarapid *mfteavarapid();
