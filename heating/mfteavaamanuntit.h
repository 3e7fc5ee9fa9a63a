#pragma once
// "Proiectare si dimensionare tevi in retea arboricola": the tree network, sized
// segment by segment from the radiators back to the boiler (see segmentform.h).

#include "heating/segmentform.h"

class Tmfteavaamanuntit : public zp::heating::SegmentForm {
    Q_OBJECT
public:
    explicit Tmfteavaamanuntit(QWidget *parent = nullptr) : SegmentForm(Network::Tree, parent) {}
};

Tmfteavaamanuntit *mfteavaamanuntit();
