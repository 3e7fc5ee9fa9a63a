#pragma once
// "Calcul apa calda menajera": the chooser between the hot-water sizing by
// persons and by draw points. A project that already chose one is offered
// only that one.

#include "platform/forms/form.h"

class QFrame;
class QToolButton;

class Tmfacm : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfacm(QWidget *parent = nullptr);

    QFrame *Panel1 = nullptr;       // by persons
    QFrame *Panel2 = nullptr;       // by draw points
    QToolButton *Image1 = nullptr;
    QToolButton *Image2 = nullptr;

    void FormActivate() override;
    void Image1Click();
    void Image2Click();
};

Tmfacm *mfacm();

// Copies the template acmpers.db of the register folder (the main program's
// program folder, rerovi's database folder) into the project when it has none.
void copyPersonsTemplate(const QString &projectFolder);
