#pragma once
// Tmfindicererovi, the masivity form ("Masivitatea rerovia si indicele de
// inertie rerovia"): shows the thermal inertia index D of an element and the
// reference table of masivity classes, proposes the masivity coefficient m
// and hands the chosen m back (PickKind::Masivity, thermal/roomhandover.h).
// One long-lived instance, shown modeless.

#include "platform/forms/form.h"

class QComboBox;
class QLabel;
class QToolButton;

class Tmfindicererovi : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfindicererovi(QWidget *parent = nullptr);

    QLabel *Label37 = nullptr;          // D, general float text
    QComboBox *ComboBox1 = nullptr;     // "Coeficientul de masivitate rerovia m"
    QToolButton *SpeedButton1 = nullptr; // "OK"

    // Shows D and the proposed m for it; the caller gives D (the inertia of
    // the element it works on).
    void propose(double inertiaD);
    // propose(), then shows the form modeless over `over` (the form that
    // waits for m; it stays usable while that form is shown modal).
    void openFor(double inertiaD, QWidget *over = nullptr);

public slots:
    void SpeedButton1Click();
};

// The one instance of the program.
Tmfindicererovi *mfindicererovi();
