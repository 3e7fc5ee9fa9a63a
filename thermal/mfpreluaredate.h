#pragma once
// "Preluare baze de date": the element libraries of another client's project
// copied into the current client's project.

#include "platform/forms/form.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
namespace zp {
class StringGrid;
}
namespace zp::table {
class TableFile;
}

class Tmfpreluaredate : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfpreluaredate(QWidget *parent = nullptr);

    QLabel *Label4 = nullptr;          // the current client
    QLabel *Label1 = nullptr;          // the client the libraries come from
    zp::StringGrid *DBGrid1 = nullptr; // the client register
    QLabel *Label2 = nullptr;
    std::array<QCheckBox *, 6> checkBoxes{}; // CheckBox1 ... CheckBox6
    QPushButton *BitBtn1 = nullptr;    // "Preia"
    QPushButton *BitBtn2 = nullptr;    // "Inapoi"

    void FormActivate() override;
    void DBGrid1CellClick(int row); // register row, from 0
    void BitBtn1Click();

private:
    std::shared_ptr<zp::table::TableFile> register_;
    int source_ = -1;
    // The client a register row names, as the label shows the one chosen.
    QString sourceName(int row) const;
};

Tmfpreluaredate *mfpreluaredate();
