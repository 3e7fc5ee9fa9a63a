#pragma once
// The mounted-window picker (Tmffereastraexterioara): see thermal/mountedpicker.h.

#include "thermal/mountedpicker.h"

class Tmffereastraexterioara : public MountedPicker {
    Q_OBJECT
public:
    explicit Tmffereastraexterioara(QWidget *parent = nullptr);
};

Tmffereastraexterioara *mffereastraexterioara();
