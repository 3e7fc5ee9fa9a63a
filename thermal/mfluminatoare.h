#pragma once
// The mounted-skylight picker (Tmfluminatoare): see thermal/mountedpicker.h.

#include "thermal/mountedpicker.h"

class Tmfluminatoare : public MountedPicker {
    Q_OBJECT
public:
    explicit Tmfluminatoare(QWidget *parent = nullptr);
};

Tmfluminatoare *mfluminatoare();
