#pragma once
// "Variatia grafica a pierderilor de sarcina a instalatiei": the available pressure H
// of the sized ring segments, supply points in blue from the left, return points in
// red from the right, on a 360 x 360 pixel plot.

#include "heating/pipesizing.h"
#include "platform/forms/form.h"

#include <QImage>

class QLabel;
class QPushButton;

class Tmfgraficainelara : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfgraficainelara(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;            // the drawing surface
    QPushButton *SpeedButton1 = nullptr; // closes

    // Reads the ring table and draws the diagram afresh.
    void FormActivate() override;
    const QImage &picture() const { return picture_; }
    const zp::heating::RingDiagram &diagram() const { return diagram_; }

private:
    QImage picture_;
    zp::heating::RingDiagram diagram_;
};

Tmfgraficainelara *mfgraficainelara();

namespace zp::heating {
// One entry per ring segment (its first row, by the stored name), in table order:
// direction and H.
QList<std::pair<QString, QString>> ringSegments(const table::TableFile &ring);
// Draws the diagram on a white picture of 440 x 440 pixels.
QImage drawRingDiagram(const RingDiagram &d);
} // namespace zp::heating
