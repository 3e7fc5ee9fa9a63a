#pragma once
// "Alegerea Pompelor": the circulation pump of every column and of the hot
// water. The flows come from the thermal balance, the heads from the sized tree
// network; the series whose diagram covers both are listed, the diagram of the
// chosen series is shown and the working point marked on it, and the chosen
// pump goes into the parts list. New pumps are entered in the catalogue panel.

#include "heating/pumpchoice.h"

class Tmfpompe : public PumpChoiceForm {
    Q_OBJECT
public:
    explicit Tmfpompe(QWidget *parent = nullptr);

    zp::DBGrid *catalogue = nullptr; // pompe.db, current row bound to the boxes
    zp::DBEdit *DBEditMarca = nullptr, *DBEditSeria = nullptr, *DBEditTip = nullptr, *DBEditDiagrama = nullptr,
               *DBEditDebit = nullptr, *DBEditInaltime = nullptr, *DBEditAlimentare = nullptr, *DBEditPret = nullptr;
    QComboBox *ComboBox2 = nullptr; // flows
    QComboBox *ComboBox3 = nullptr; // heads
    QString dataSheetFolder;

    void FormActivate() override;
    void SpeedButton1Click() override;
    void BitBtn5Click() override;
};
Tmfpompe *mfpompe();
