#pragma once
// "Dimensionarea retelelor inelare": the ring network's supply and return segments
// (see segmentform.h).

#include "heating/segmentform.h"

class Tmfconducteinel : public zp::heating::SegmentForm {
    Q_OBJECT
public:
    explicit Tmfconducteinel(QWidget *parent = nullptr) : SegmentForm(Network::Ring, parent) {}
};

Tmfconducteinel *mfconducteinel();
