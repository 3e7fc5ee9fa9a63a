#pragma once
// The wall library (Tmfperetiexteriori, "Pereti exteriori si interiori"): see thermal/elementlibrary.h.

#include "thermal/elementlibrary.h"

class Tmfperetiexteriori : public ElementLibrary {
    Q_OBJECT
public:
    explicit Tmfperetiexteriori(QWidget *parent = nullptr);
};

Tmfperetiexteriori *mfperetiexteriori();
