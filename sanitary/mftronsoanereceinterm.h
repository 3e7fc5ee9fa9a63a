#pragma once
// "Tronsoane intermediare de apa rece menajera": a section that carries the
// water of sections already sized. The designer picks the sections it feeds
// from tronsaparece.db; their flows and losses are summed and their highest
// point kept; the new section's diameter and fittings are recorded as further
// rows of the table. "Tipareste" previews every sized section, "Oferta" opens
// the sanitary offer.

#include "sanitary/coldsectionform.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace zp {
class StringGrid;
}

class Tmftronsoanereceinterm : public ColdSectionForm {
    Q_OBJECT
public:
    explicit Tmftronsoanereceinterm(QWidget *parent = nullptr);

    zp::DBGrid *zebdbgrid1 = nullptr;       // tronsaparece.db: a click selects a feeding section
    zp::StringGrid *StringGrid1 = nullptr;  // the selected feeding sections
    QPushButton *BitBtn4 = nullptr;         // "Refresh"
    QLineEdit *Edit1 = nullptr;             // name of the new section
    zp::NumberBox *Edit2 = nullptr;         // summed flow, l/s
    zp::NumberBox *Edit3 = nullptr;         // summed linear losses
    zp::NumberBox *Edit4 = nullptr;         // summed local losses
    QComboBox *ComboBox3 = nullptr;         // material
    QComboBox *ComboBox1 = nullptr;         // candidate diameters
    QLineEdit *Edit5 = nullptr;             // chosen diameter
    zp::NumberBox *Edit7 = nullptr;         // length, m
    zp::NumberBox *Edit11 = nullptr;
    zp::NumberBox *Edit12 = nullptr;
    zp::NumberBox *Edit13 = nullptr;        // highest point of the selection, m
    QPushButton *BitBtn1 = nullptr;         // "Tipareste"
    QPushButton *BitBtn2 = nullptr;         // "Oferta"
    QPushButton *BitBtn5 = nullptr;         // "Inchide"

    void FormActivate() override;
    void zebdbgrid1CellClick();
    void ComboBox3Click();
    void ComboBox1Change();
    void zebdbgrid3CellClick() { recordFitting(); }
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn2Click();
    void BitBtn5Click();

    int selectionCounter() const { return counter_; }
    double highestPoint() const { return highest_m_; }

protected:
    void sectionsChanged() override;

private:
    void clearSelection();
    int counter_ = 1;
    double highest_m_ = 0;
    QString selectionFolder_; // the project folder the selection was made in
};
Tmftronsoanereceinterm *mftronsoanereceinterm();
