#pragma once
// What every pump choice form shares: the pump catalogue panel ("Baza de date
// a pompelor", its boxes bound to the current pump, the navigator, the brand
// filter), the series list, the characteristic diagram with its two ruler
// strips and the working point, and the confirmation panel whose "De acord"
// puts the pump into the parts list.

#include "platform/forms/form.h"

#include <QImage>
#include <QString>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
namespace zp {
class DBEdit;
class DBGrid;
class DBNavigator;
} // namespace zp

// Said when the working point is asked for before both rulers were touched.
inline const QString kMarkBothRulers = QStringLiteral("Alegeti punctul pe cele doua rigle ale diagramei");

class PumpChoiceForm : public zp::Form {
    Q_OBJECT
public:
    // `gridName` names the catalogue grid; `editNames` the boxes of Marca,
    // Seria, Tip, Diagrama, Debit, Inaltime, Alimentare and Pret, in that order.
    PumpChoiceForm(const QString &gridName, const std::array<const char *, 8> &editNames, QWidget *parent = nullptr);

    zp::DBGrid *catalogueGrid = nullptr; // pompe.db; the boxes show its current row
    std::array<zp::DBEdit *, 8> catalogueEdits{};
    zp::DBNavigator *DBNavigator1 = nullptr;
    QPushButton *BitBtn3 = nullptr; // "Selectioneaza marca de pompa"
    QPushButton *BitBtn4 = nullptr; // "Pompa aleasa"
    QPushButton *BitBtn2 = nullptr; // "Alege pompa din diagrama"
    QPushButton *SpeedButton1 = nullptr;
    QComboBox *ComboBox1 = nullptr; // series
    QPushButton *BitBtn1 = nullptr; // "Inapoi"
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image3 = nullptr;
    QWidget *Panel8 = nullptr;
    QPushButton *BitBtn5 = nullptr, *BitBtn6 = nullptr;
    int diagramPointX = 0;
    int diagramPointY = 0;

    virtual void SpeedButton1Click() = 0;
    virtual void BitBtn5Click() = 0;
    void ComboBox1Click();
    void Image2MouseMove(int x);
    void Image3MouseMove(int y);
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn6Click();
    void BitBtn1Click();

    QImage diagram() const { return diagram_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Lays the form out: the form's own selection panel, the catalogue, the
    // confirmation panel and the diagram (with `titles` above it, may be null).
    void arrange(QWidget *selection, bool selectionFirst, QWidget *titles);
    // Opens pompe.db into the grid when it is not open yet; at a showing of the
    // form also when its folder is no longer the one it was read from.
    void openPumpCatalogue(bool showing = false);
    // Fills the series list with the series that deliver the head and flow.
    void listSeries(double head_m, double flow_m3h);
    // Appends the current pump to the project's parts list with this flow.
    void appendChosenPump(const QString &flow);

private:
    QGroupBox *cataloguePanel_ = nullptr;
    QWidget *diagramPanel_ = nullptr;
    QImage diagram_;
    bool xMarked_ = false;
    bool yMarked_ = false;
};
