#pragma once
// rerovi's access data ("Date de initializare a accesului"): the main program's window over
// the designer data of rerovi's register folder; saving ends the program, so the next
// start asks for the program password again.

#include "core/mfacces.h"

#include <functional>

namespace rerovi {

class Tmfacces : public ::Tmfacces {
    Q_OBJECT
public:
    explicit Tmfacces(QWidget *parent = nullptr);
    QString designerFolder() const override;

protected:
    void afterSave() override;
    bool companyDataEditable() const override { return true; }
};

Tmfacces *mfacces();

// How the program ends after the access data were saved (quits the application);
// tests replace it to see that it happened.
void setProgramEnd(std::function<void()> end);

} // namespace rerovi
