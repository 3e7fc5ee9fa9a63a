#pragma once
// "Proiectarea sistemelor de instalatii cu hidrofor": the pumping heads at pump
// start and stop from the network's pumping head and the pressure heads in the
// vessel and on the suction side, and from them, the required flow and the
// starts per hour, the volume of the hydrophore vessel. Warns above 60 m and
// prints "Raport Hidrofor".

#include "sanitary/vesselform.h"

#include <QStringList>

class QPushButton;
namespace zp {
class NumberBox;
}

class Tmfhidrofor : public VesselForm {
    Q_OBJECT
public:
    explicit Tmfhidrofor(QWidget *parent = nullptr);

    zp::NumberBox *Edit1 = nullptr;  // pumping head of the network, m
    zp::NumberBox *Edit2 = nullptr;  // vessel pressure head at pump start, m
    zp::NumberBox *Edit3 = nullptr;  // suction-side pressure head at pump start, m
    zp::NumberBox *Edit4 = nullptr;  // Hp, m
    zp::NumberBox *Edit5 = nullptr;  // largest pumping head (printed only)
    zp::NumberBox *Edit6 = nullptr;  // vessel pressure head at pump stop, m
    zp::NumberBox *Edit7 = nullptr;  // suction-side pressure head at pump stop, m
    zp::NumberBox *Edit8 = nullptr;  // Ho, m
    zp::NumberBox *Edit10 = nullptr; // required flow Q, mc/h
    zp::NumberBox *Edit11 = nullptr; // pump starts per hour n
    zp::NumberBox *Edit9 = nullptr;  // vessel volume V, mc
    QPushButton *BitBtn2 = nullptr;  // "Tipareste"
    QPushButton *BitBtn1 = nullptr;  // "Inchide"

    void FormActivate() override;
    void startHeadChange();  // Edit1, Edit2, Edit3
    void stopHeadChange();   // Edit1, Edit6, Edit7
    void Edit4Change();
    void Edit8Change();
    void volumeChange();     // Edit10, Edit11
    void BitBtn2Click();
    void BitBtn1Click();

    QStringList reportValues() const;

private:
    void computeVolume();
    void warnAbove60(const zp::NumberBox *head);
};
Tmfhidrofor *mfhidrofor();
