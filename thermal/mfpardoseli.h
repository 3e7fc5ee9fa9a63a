#pragma once
// The floor library (Tmfpardoseli, "Pardoseli"): see thermal/elementlibrary.h.

#include "thermal/elementlibrary.h"

class Tmfpardoseli : public ElementLibrary {
    Q_OBJECT
public:
    explicit Tmfpardoseli(QWidget *parent = nullptr);
};

Tmfpardoseli *mfpardoseli();
