#pragma once
// The window library (Tmfferestre): see thermal/mountedlibrary.h.

#include "thermal/mountedlibrary.h"

class Tmfferestre : public MountedLibrary {
    Q_OBJECT
public:
    explicit Tmfferestre(QWidget *parent = nullptr);
};

Tmfferestre *mfferestre();
