#pragma once
// The door library (Tmfusi): see thermal/mountedlibrary.h.

#include "thermal/mountedlibrary.h"

class Tmfusi : public MountedLibrary {
    Q_OBJECT
public:
    explicit Tmfusi(QWidget *parent = nullptr);
};

Tmfusi *mfusi();
