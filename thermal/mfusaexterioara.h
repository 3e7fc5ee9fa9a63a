#pragma once
// The mounted-door picker (Tmfusaexterioara): see thermal/mountedpicker.h.

#include "thermal/mountedpicker.h"

class Tmfusaexterioara : public MountedPicker {
    Q_OBJECT
public:
    explicit Tmfusaexterioara(QWidget *parent = nullptr);
};

Tmfusaexterioara *mfusaexterioara();
