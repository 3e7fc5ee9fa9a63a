#pragma once
// "Coeficientul KA de corectie pentru calculul repartitoarelor de caldura":
// the apartments of a block picked from the client register, their need and
// volume from their own projects, and the correction coefficient KA of each.

#include "platform/forms/form.h"

#include <array>
#include <memory>

class QLineEdit;
class QPushButton;
class QToolButton;
namespace zp {
class StringGrid;
}
namespace zp::table {
class Cursor;
class TableFile;
using TablePtr = std::shared_ptr<TableFile>;
}

class Tmfcoeficientdecorectie : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfcoeficientdecorectie(QWidget *parent = nullptr);
    ~Tmfcoeficientdecorectie() override;

    zp::StringGrid *zebdbgrid2 = nullptr; // the apartments of the block (tbcoeficienti.db)
    std::array<QToolButton *, 5> DBNavigator1{}; // first, prior, next, last, delete
    zp::StringGrid *zebdbgrid1 = nullptr; // the client register
    QLineEdit *Edit1 = nullptr;           // Qref, W
    QLineEdit *Edit2 = nullptr;           // Vref, m3
    QLineEdit *Edit3 = nullptr;           // Qref / Vref
    QPushButton *BitBtn3 = nullptr;       // "Refresh"
    QPushButton *BitBtn4 = nullptr;       // "Calculeaza"
    QPushButton *BitBtn1 = nullptr;       // "Tipareste"
    QPushButton *BitBtn2 = nullptr;       // "Inapoi"

    void FormActivate() override;
    void zebdbgrid1CellClick(int row); // row of the register, from 0
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn1Click();
    void Edit1Change();
    void DBNavigator1Click(int button);

    zp::table::Cursor *Table3() const { return table3_.get(); }

private:
    void fillList();
    void showCursorRow();
    QString listFolder() const;

    std::unique_ptr<zp::table::Cursor> table3_;
    zp::table::TablePtr register_;
};

Tmfcoeficientdecorectie *mfcoeficientdecorectie();
