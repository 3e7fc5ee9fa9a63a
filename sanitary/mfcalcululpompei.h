#pragma once
// "Calculul instalatiei de pompare": the head and flow a pump must give the
// cold-water network (from the sized sections, or handed over by the elevated
// tank), the pump series of the catalogue that deliver them, the diagram of a
// series with the working point marked on it, and the chosen pump added to the
// project's parts list.

#include "platform/forms/form.h"

#include <QImage>

class QComboBox;
class QLabel;
class QPushButton;
namespace zp {
class DBEdit;
class DBGrid;
class DBNavigator;
class NumberBox;
} // namespace zp

class Tmfcalcululpompei : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfcalcululpompei(QWidget *parent = nullptr);

    zp::NumberBox *Edit1 = nullptr; // pumping head H, m
    zp::NumberBox *Edit2 = nullptr; // pump flow Q, mc/h
    QPushButton *SpeedButton1 = nullptr;
    QComboBox *ComboBox1 = nullptr; // series
    QPushButton *BitBtn1 = nullptr; // "Inapoi"
    zp::DBGrid *tbpompe = nullptr;  // pompe.db; the boxes show its current row
    zp::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr,
               *DBEdit6 = nullptr, *DBEdit7 = nullptr, *DBEdit8 = nullptr;
    zp::DBNavigator *DBNavigator1 = nullptr;
    QPushButton *BitBtn3 = nullptr; // brand filter
    QPushButton *BitBtn2 = nullptr; // working point
    QPushButton *BitBtn4 = nullptr; // "Pompa aleasa"
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image3 = nullptr;
    QWidget *Panel8 = nullptr;
    QPushButton *BitBtn5 = nullptr, *BitBtn6 = nullptr;
    int diagramPointX = 0;
    int diagramPointY = 0;

    void FormActivate() override;
    void BitBtn3Click();
    void SpeedButton1Click();
    void ComboBox1Click();
    void Image2MouseMove(int x);
    void Image3MouseMove(int y);
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn1Click();

    QImage diagram() const { return diagram_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openCatalogue();
    QImage diagram_;
    bool xMarked_ = false;
    bool yMarked_ = false;
};
Tmfcalcululpompei *mfcalcululpompei();
