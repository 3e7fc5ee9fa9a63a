#pragma once
// "Instalatii de canalizare pentru apa menajera": drain fixtures placed on a
// named horizontal pipe and stack (kept in pctconsumcanal.db of the project),
// the design flow and smallest diameters of one pipe and one stack, the stack
// capacity, the mounting slopes, and the hydraulic check of the pipe at full
// and partial filling. "Raport" previews the sewage design report.

#include "platform/forms/form.h"
#include "platform/table/tablefile.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace zp {
class NumberBox;
class StringGrid;
} // namespace zp
namespace zp::table {
class Cursor;
}

class Tmfcanalizaremenajera : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfcanalizaremenajera(QWidget *parent = nullptr);
    ~Tmfcanalizaremenajera() override;

    QLabel *Label1 = nullptr;
    QComboBox *ComboBox1 = nullptr;      // building category
    QLabel *Label2 = nullptr;
    zp::StringGrid *StringGrid1 = nullptr; // the nine fixtures
    QPushButton *BitBtn5 = nullptr;      // "Adauga punctul de consum"
    QLabel *Label3 = nullptr;
    zp::StringGrid *zebdbgrid1 = nullptr; // rows of pctconsumcanal.db
    QWidget *DBNavigator1 = nullptr;     // first, prior, next, last, delete
    QLineEdit *Edit5 = nullptr;          // current horizontal pipe
    QLineEdit *Edit6 = nullptr;          // current stack
    QPushButton *BitBtn1 = nullptr;      // "Dimensioneaza "
    zp::NumberBox *Edit1 = nullptr;      // Gs, l/s
    zp::NumberBox *Edit2 = nullptr;      // largest fixture flow, l/s
    zp::NumberBox *Edit3 = nullptr;      // design flow Qc, l/s
    zp::NumberBox *Edit4 = nullptr;      // smallest pipe diameter, mm
    zp::NumberBox *Edit7 = nullptr;      // smallest stack diameter, mm
    QComboBox *ComboBox4 = nullptr;      // chosen pipe diameter, mm
    QComboBox *ComboBox5 = nullptr;      // chosen stack diameter, mm
    zp::NumberBox *Edit8 = nullptr;      // normal mounting slope
    zp::NumberBox *Edit9 = nullptr;      // minimum mounting slope
    QComboBox *ComboBox2 = nullptr;      // pipe material
    QComboBox *ComboBox3 = nullptr;      // chosen slope
    zp::NumberBox *Edit13 = nullptr;     // full-section velocity vp, m/s
    zp::NumberBox *Edit14 = nullptr;     // full-section flow Qp, l/s
    zp::NumberBox *Edit11 = nullptr;     // design flow Qc, l/s
    zp::NumberBox *Edit10 = nullptr;     // filling ratio x
    zp::NumberBox *Edit15 = nullptr;     // velocity coefficient z
    zp::NumberBox *Edit16 = nullptr;     // real velocity v, m/s
    zp::NumberBox *Edit12 = nullptr;     // copy of v, m/s
    QPushButton *BitBtn4 = nullptr;      // "Oferta"
    QPushButton *BitBtn2 = nullptr;      // "Raport"
    QPushButton *BitBtn3 = nullptr;      // "Inapoi"

    void FormActivate() override;
    void ComboBox1Change();
    void BitBtn5Click();
    void StringGrid1DblClick(int row);
    void BitBtn1Click();
    void ComboBox4Change();
    void ComboBox5Change();
    void ComboBox3Change();
    void Edit14Change();
    void Edit16Change();
    void BitBtn4Click();
    void BitBtn2Click();
    void BitBtn3Click();

    // The twenty texts of the report's value block, as the form shows them now.
    QStringList reportValues() const;
    // The open fixture table (null before the first activation).
    const zp::table::TablePtr &table() const { return table_; }
    // The chosen diameter, mm (0 until one is chosen).
    double chosenDiameter() const { return chosenDiameter_mm_; }

private:
    void fillFixtureList();
    void openTable();
    void showTableRows();
    void placeFixture(int row);
    void navigate(const QString &button);
    void chooseDiameter(QComboBox *chosen, QComboBox *other);
    void recomputeHydraulics();
    void emptyHydraulics();
    QString projectFolder() const;

    double k_ = 0.001;             // category coefficient
    double chosenDiameter_mm_ = 0; // last chosen in ComboBox4 or ComboBox5
    bool quiet_ = false;           // the form itself is setting boxes
    zp::table::TablePtr table_;
    std::unique_ptr<zp::table::Cursor> cursor_;
};

// The one instance, created on first use and kept for the run.
Tmfcanalizaremenajera *mfcanalizaremenajera();
