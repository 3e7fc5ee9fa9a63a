#pragma once
// "Calculul rezervorului de inaltime": the mounting height of an elevated tank
// from the network's highest point, losses and use pressure; its useful and
// total volume for the pump starts per hour; the open buffer tank; the pump
// that fills it (handed to the pump form) and the report.

#include "sanitary/vesselform.h"

#include <QStringList>

class QLabel;
class QPushButton;
namespace zp {
class NumberBox;
}

class Tmfrezervordeinaltime : public VesselForm {
    Q_OBJECT
public:
    explicit Tmfrezervordeinaltime(QWidget *parent = nullptr);

    zp::NumberBox *Edit1 = nullptr;  // use pressure, bar
    zp::NumberBox *Edit2 = nullptr;  // highest point, m
    zp::NumberBox *Edit3 = nullptr;  // network flow, l/s
    zp::NumberBox *Edit5 = nullptr;  // network losses
    zp::NumberBox *Edit4 = nullptr;  // mounting height, m
    QPushButton *BitBtn1 = nullptr;  // "Selectioneaza pompa"
    zp::NumberBox *Edit6 = nullptr;  // pump starts per hour
    zp::NumberBox *Edit7 = nullptr;  // useful volume, l
    zp::NumberBox *Edit8 = nullptr;  // water below the connections, l
    zp::NumberBox *Edit9 = nullptr;  // total volume, l
    zp::NumberBox *Edit10 = nullptr; // open buffer tank, l
    QLabel *Label19 = nullptr;       // unit of the network flow
    QPushButton *BitBtn2 = nullptr;  // "Calculeaza"
    QPushButton *BitBtn3 = nullptr;  // "Tipareste"
    QPushButton *BitBtn4 = nullptr;  // "Inapoi"

    void FormActivate() override;
    void mountingHeightChange();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

    // The texts the report prints, in the order of its captions.
    QStringList reportValues() const;
};
Tmfrezervordeinaltime *mfrezervordeinaltime();
