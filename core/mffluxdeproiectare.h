#pragma once
// Tmffluxdeproiectare ("Fluxul de Proiectare"): the fixed sequence of design steps of a
// detailed project beside the project's design-step log, so the designer sees which
// steps were done.

#include "platform/forms/form.h"

class QListWidget;
class QPushButton;
class QLabel;

namespace zp {
class StringGrid;
}

class Tmffluxdeproiectare : public zp::Form {
    Q_OBJECT
public:
    explicit Tmffluxdeproiectare(QWidget *parent = nullptr);

    void FormActivate() override;
    void StringGrid1SelectCell(int col, int row);
    void BitBtn1Click(); // "Inapoi"

    zp::StringGrid *StringGrid1 = nullptr; // the step list: title row and 38 steps
    QListWidget *zebdbgrid1 = nullptr;     // the project's design-step log, one row per step
    QLabel *Label1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
};

Tmffluxdeproiectare *mffluxdeproiectare();

namespace zp::core {
// The 38 step rows of a detailed project: step label (empty continues the step above), text.
const QList<std::pair<QString, QString>> &designFlowSteps();
} // namespace zp::core
