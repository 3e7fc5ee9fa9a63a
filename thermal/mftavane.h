#pragma once
// The ceiling library (Tmftavane, "Tavane") and the room form's ceiling
// picker: see thermal/elementlibrary.h.

#include "thermal/elementlibrary.h"

class Tmftavane : public ElementLibrary {
    Q_OBJECT
public:
    explicit Tmftavane(QWidget *parent = nullptr);
};

Tmftavane *mftavane();
