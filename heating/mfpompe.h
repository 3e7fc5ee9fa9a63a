#pragma once
// "Alegerea Pompelor": the circulation pump of every column and of the hot
// water. The flows come from the thermal balance, the heads from the sized tree
// network; the series whose diagram covers both are listed, the diagram of the
// chosen series is shown and the working point marked on it, and the chosen
// pump goes into the parts list. New pumps are entered in the catalogue panel.

#include "platform/forms/form.h"

#include <QImage>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
namespace zp {
class DBEdit;
class DBGrid;
class DBNavigator;
} // namespace zp

class Tmfpompe : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfpompe(QWidget *parent = nullptr);

    zp::DBGrid *catalogue = nullptr; // pompe.db, current row bound to the boxes
    zp::DBNavigator *DBNavigator1 = nullptr;
    zp::DBEdit *DBEditMarca = nullptr, *DBEditSeria = nullptr, *DBEditTip = nullptr, *DBEditDiagrama = nullptr,
               *DBEditDebit = nullptr, *DBEditInaltime = nullptr, *DBEditAlimentare = nullptr, *DBEditPret = nullptr;
    QPushButton *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn2 = nullptr;
    QComboBox *ComboBox2 = nullptr; // flows
    QComboBox *ComboBox3 = nullptr; // heads
    QPushButton *SpeedButton1 = nullptr;
    QComboBox *ComboBox1 = nullptr; // series
    QPushButton *BitBtn1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image3 = nullptr;
    QWidget *Panel8 = nullptr;
    QPushButton *BitBtn5 = nullptr, *BitBtn6 = nullptr;
    QString dataSheetFolder;
    int diagramPointX = 0;
    int diagramPointY = 0;

    void FormActivate() override;
    void SpeedButton1Click();
    void ComboBox1Click();
    void Image2MouseMove(int x);
    void Image3MouseMove(int y);
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn1Click();

    QImage diagram() const { return diagram_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showDiagram();
    QImage diagram_;
};
Tmfpompe *mfpompe();
