#pragma once
// The skylight library (Tmfluminator): see thermal/mountedlibrary.h.

#include "thermal/mountedlibrary.h"

class Tmfluminator : public MountedLibrary {
    Q_OBJECT
public:
    explicit Tmfluminator(QWidget *parent = nullptr);
};

Tmfluminator *mfluminator();
