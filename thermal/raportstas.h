#pragma once
// "Raport STAS 1907": the heat balance of a detailed project in the 28
// columns of the standard, in an editable grid; "Tipareste" prints the grid
// as it stands through the report stas1907.

#include "platform/forms/form.h"

class QPushButton;
namespace zp {
class StringGrid;
}

class Traportstas : public zp::Form {
    Q_OBJECT
public:
    explicit Traportstas(QWidget *parent = nullptr);

    zp::StringGrid *StringGrid1 = nullptr;
    QPushButton *BitBtn2 = nullptr; // "Tipareste"
    QPushButton *BitBtn1 = nullptr; // "Inapoi"

    void FormActivate() override;
    void BitBtn2Click();
    void BitBtn1Click();

    // The grid's lines below the two title rows.
    QList<QStringList> lines() const;
};

Traportstas *raportstas();
