#pragma once
// "Calculul instalatiei de pompare": the head and flow a pump must give the
// cold-water network (from the sized sections, or handed over by the elevated
// tank), the pump series of the catalogue that deliver them, the diagram of a
// series with the working point marked on it, and the chosen pump added to the
// project's parts list.

#include "heating/pumpchoice.h"

namespace zp {
class NumberBox;
}

class Tmfcalcululpompei : public PumpChoiceForm {
    Q_OBJECT
public:
    explicit Tmfcalcululpompei(QWidget *parent = nullptr);

    zp::NumberBox *Edit1 = nullptr; // pumping head H, m
    zp::NumberBox *Edit2 = nullptr; // pump flow Q, mc/h
    zp::DBGrid *tbpompe = nullptr;  // pompe.db; the boxes DBEdit1 to DBEdit8 show its current row

    void FormActivate() override;
    void SpeedButton1Click() override;
    void BitBtn5Click() override;
};
Tmfcalcululpompei *mfcalcululpompei();
