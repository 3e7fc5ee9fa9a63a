/*
 * Lets the user choose how hot water is sized for the project: by number of persons or by needed
 * flow. Each choice is a painted picture button inside a raised panel. FormActivate hides a panel
 * when the project already holds a table for the other method. Clicking the persons picture makes
 * sure the persons table exists, copying the template if it is missing, and opens "mfacmpersoane".
 * Clicking the flow picture opens "mfconsum".
 */
#include "thermal/mfacm.h"
#include "thermal/openers.h"

#include "core/context.h"
#include "platform/desktop/folders.h"
#include "platform/forms/guard.h"
#include "platform/table/tablefile.h"
#include "thermal/hotwater.h"
#include "thermal/totalsui.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zp::thermal;
using zp::core::ctx;
using zp::table::TableFile;

namespace {

// The chooser's two pictures: a group of persons, and a tap with its flow.
QPixmap choicePicture(bool persons)
{
    // The pixmap is drawn at the same 120×90 size the buttons use for their icons.
    QPixmap pm(120, 90);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkBlue, 3));
    if (persons) {
        for (int k = 0; k < 3; ++k) {
            const double x = 25 + k * 35;
            p.setBrush(QColor(120, 160, 220));
            p.drawEllipse(QPointF(x, 25), 10, 10);
            p.drawRoundedRect(QRectF(x - 13, 38, 26, 40), 8, 8);
        }
    } else {
        p.setBrush(QColor(180, 180, 190));
        p.drawRect(QRectF(10, 20, 70, 16));
        p.drawRect(QRectF(64, 36, 16, 14));
        p.drawRect(QRectF(30, 8, 14, 12));
        p.setPen(QPen(QColor(60, 130, 230), 4, Qt::DashLine));
        p.drawLine(QPointF(72, 54), QPointF(72, 86));
    }
    return pm;
}

QFrame *panelWith(QWidget *owner, const QString &name, QToolButton *image, const QString &caption)
{
    auto *panel = named(new QFrame(owner), name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    auto *v = new QVBoxLayout(panel);
    v->addWidget(image, 0, Qt::AlignCenter);
    auto *l = new QLabel(caption, panel);
    l->setAlignment(Qt::AlignCenter);
    v->addWidget(l);
    return panel;
}

} // namespace

void copyPersonsTemplate(const QString &projectFolder)
{
    // The template is copied only when the table is absent, so persons already entered are kept.
    if (!TableFile::exists(projectFolder, QString::fromLatin1(kPersonsTable)))
        TableFile::copyTemplate(zp::core::registerFolder(), projectFolder,
                                QString::fromLatin1(kPersonsTable));
}

Tmfacm::Tmfacm(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfacm"));
    setWindowTitle(QStringLiteral("Calcul apa calda menajera"));
    auto picture = [this](const QString &name, bool persons, const QString &hint) {
        auto *b = named(new QToolButton(this), name);
        b->setIcon(choicePicture(persons));
        b->setIconSize(QSize(120, 90));
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setToolTip(hint);
        return b;
    };
    Image1 = picture(QStringLiteral("Image1"), true, QStringLiteral("In functie de numarul de persoane"));
    Image2 = picture(QStringLiteral("Image2"), false, QStringLiteral("Proiectare in functie de debitul de acm necesar"));
    Panel1 = panelWith(this, QStringLiteral("Panel1"), Image1, QStringLiteral("In functie de numarul de persoane"));
    Panel2 = panelWith(this, QStringLiteral("Panel2"), Image2, QStringLiteral("In functie de debitul necesar"));
    auto *h = new QHBoxLayout(this);
    h->addWidget(Panel1);
    h->addWidget(Panel2);
    zp::connectGuarded(Image1, &QToolButton::clicked, this, &Tmfacm::Image1Click);
    zp::connectGuarded(Image2, &QToolButton::clicked, this, &Tmfacm::Image2Click);
}

void Tmfacm::FormActivate()
{
    if (!requireProject(this))
        return;
    const QString folder = ctx().projectFolder;
    // Both panels are shown first because an earlier activation may have hidden one.
    Panel1->show();
    Panel2->show();
    // When the persons table exists only the persons choice stays; when the draw-point mark table
    // exists the persons choice is hidden. When both exist, both panels end up hidden.
    if (TableFile::exists(folder, QString::fromLatin1(kPersonsTable))) {
        Panel2->hide();
        Panel1->show();
    }
    if (TableFile::exists(folder, QString::fromLatin1(kDrawPointMarkTable)))
        Panel1->hide();
}

void Tmfacm::Image1Click()
{
    if (!requireProject(this))
        return;
    // The persons table is in place before its editing form opens.
    copyPersonsTemplate(ctx().projectFolder);
    zp::core::OpenRequest rq;
    rq.owner = this;
    zp::core::openTarget(QStringLiteral("mfacmpersoane"), rq);
}

void Tmfacm::Image2Click()
{
    zp::core::OpenRequest rq;
    rq.owner = this;
    zp::core::openTarget(QStringLiteral("mfconsum"), rq);
}

Tmfacm *mfacm() { return zp::formInstance<Tmfacm>(); }

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mfacm() {
    zp::core::registerOpener(QStringLiteral("mfacm"), [](const zp::core::OpenRequest &rq) { showAsRequested(mfacm(), rq); });
}
