/*
 * Draws the pressure diagram of the ring network. FormActivate opens the project's ring table if
 * it exists and reduces it to one (direction, H) pair per segment. ringDiagram turns those pairs
 * into points and vertical lines. drawRingDiagram paints them into the picture shown on the form.
 * All of this is rebuilt on every activation, and a warning follows when hMax_Pa is not positive.
 */
#include "heating/mfgraficainelara.h"

#include "heating/heatingproject.h"
#include "heating/networktables.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "thermal/totalsui.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

using namespace zp::heating;
using zp::table::TableFile;
using zp::thermal::named;

namespace zp::heating {

QList<std::pair<QString, QString>> ringSegments(const table::TableFile &ring)
{
    QList<std::pair<QString, QString>> out;
    QSet<QString> seen;
    for (int r = 0; r < ring.rowCount(); ++r) {
        const QString name = ring.value(r, seg::Nume);
        // The blank-type test comes before the name is marked as seen, so a name whose first row
        // has no type is taken from its first typed row. Rows A, A, B give two entries.
        if (ring.value(r, seg::TipTronson).trimmed().isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        out.append({ring.value(r, seg::TipTronson), ring.value(r, seg::Hpres)});
    }
    return out;
}

QImage drawRingDiagram(const RingDiagram &d)
{
    QImage img(440, 440, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    // Axes from (40,400) right to x 400 and up to y 40: the 360 x 360 plot area inside the 440 x
    // 440 image.
    p.drawLine(40, 400, 400, 400);
    p.drawLine(40, 400, 40, 40);
    p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    for (int x : d.verticalX)
        p.drawLine(x, 400, x, 40);
    for (const DiagramPoint &pt : d.points) {
        // Supply points in blue, return points in red, each drawn as a 5 x 5 ring around its
        // point.
        p.setPen(QPen(pt.supply ? Qt::blue : Qt::red, 3));
        p.drawEllipse(QRect(QPoint(pt.x - 2, pt.y - 2), QPoint(pt.x + 2, pt.y + 2)));
        p.setPen(Qt::black);
        // The H text starts under its point; one that would run past the picture's right
        // edge (the last return points, near x 400) ends at the edge instead.
        const int width = p.fontMetrics().horizontalAdvance(pt.label);
        // Example: a 60 px label at x 400 starts at min(400, 440 − 2 − 60) = 378. The max with 0
        // keeps it from starting left of the image.
        const int x = std::max(0, std::min(pt.x, img.width() - 2 - width));
        p.drawText(QPoint(x, pt.y + 3 + p.fontMetrics().ascent()), pt.label);
    }
    return img;
}

} // namespace zp::heating

Tmfgraficainelara::Tmfgraficainelara(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfgraficainelara"));
    setWindowTitle(QStringLiteral("Variatia grafica a pierderilor de sarcina a instalatiei"));
    auto *panel = new QGroupBox(QStringLiteral("Graficul de variatie pentru o instalatie inelara "), this);
    Image1 = named(new QLabel(panel), QStringLiteral("Image1"));
    Image1->setFixedSize(440, 440);
    auto *pv = new QVBoxLayout(panel);
    pv->addWidget(Image1);
    SpeedButton1 = named(new QPushButton(QStringLiteral("Inchide"), this), QStringLiteral("SpeedButton1"));
    connect(SpeedButton1, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton1);
    auto *main = new QVBoxLayout(this);
    main->addWidget(panel);
    main->addLayout(buttons);
}

void Tmfgraficainelara::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    const QString folder = projectFolder();
    QList<std::pair<QString, QString>> segments;
    // Without a ring table the list stays empty; the axes are still drawn and the warning below is
    // shown.
    if (tableExists(folder, kRingTable))
        segments = ringSegments(*TableFile::open(folder, QString::fromLatin1(kRingTable)));
    diagram_ = ringDiagram(segments);
    picture_ = drawRingDiagram(diagram_);
    Image1->setPixmap(QPixmap::fromImage(picture_));
    if (diagram_.hMax_Pa <= 0)
        zp::Dialogs::info(this, QStringLiteral("Nu exista tronsoane dimensionate in reteaua inelara: "
                                               "diagrama nu are puncte."));
}

Tmfgraficainelara *mfgraficainelara()
{
    return zp::formInstance<Tmfgraficainelara>();
}
