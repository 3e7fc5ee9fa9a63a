#pragma once
// The hot-water need by persons: the destinations of acmpers.db with their
// litres per person and day; the designer enters the persons of each
// destination, and "Valideaza aceasta alegere" hands the reduced need to the
// accessories form.

#include "platform/forms/form.h"

#include <array>
#include <memory>

class QLineEdit;
class QToolButton;
namespace zp {
class StringGrid;
}
namespace zp::table {
class Cursor;
}

class Tmfacmpersoane : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfacmpersoane(QWidget *parent = nullptr);
    ~Tmfacmpersoane() override;

    zp::StringGrid *DBGrid1 = nullptr;   // Destinatia, Totalapa
    QLineEdit *DBEdit1 = nullptr;        // Totalapa, litres per person and day
    QLineEdit *DBEdit3 = nullptr;        // Numarpersoane
    // DBNavigator1: first, prior, next, last, insert, delete, edit, post, cancel, refresh.
    std::array<QToolButton *, 10> DBNavigator1{};
    QToolButton *SpeedButton1 = nullptr; // "Valideaza aceasta alegere"

    void FormActivate() override;
    void SpeedButton1Click();
    void navigatorClick(int button);

    zp::table::Cursor *tbacm() const { return tbacm_.get(); }

private:
    void fillGrid();
    void followCursor();
    void showRow();
    // Stores the boxes into the current row when they differ from it.
    void postBoxes();

    std::unique_ptr<zp::table::Cursor> tbacm_;
};

Tmfacmpersoane *mfacmpersoane();
