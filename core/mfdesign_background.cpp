// The background picture under the plan: loading, stretching, transparency, framing.
#include "core/backgroundpicture.h"
#include "core/context.h"
#include "core/mfdesign_p.h"
#include "platform/cad/drawing.h"
#include "platform/cad/interaction.h"
#include "platform/cad/viewport.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"

#include <QAction>
#include <QToolButton>

using namespace zp::core;
using zp::Dialogs;

namespace {
// The same question follows a successful picture load and the framing menu entry; in both places
// only an Ok answer starts framing.
const QString kFrameQuestion = QStringLiteral("Doriti sa incadrati imaginea de fundal?");
}

// The zoom runs first so the view shows the drawing's extent before the picture is placed for the
// view's current pixel size.
void Tmfdesign::Impl::placePictureForExtent() {
    q->LocalView->zoomExtent();
    q->DBImage2->placeAtPixels(backgroundPlacement(q->LocalView->size()));
}

void Tmfdesign::Impl::startFraming() {
    // A running operation is stopped first, so the frame tool starts on its own and the add-frame
    // button becomes the operation's button.
    if (q->LocalPrg->isRunning())
        q->LocalPrg->stop();
    activeToolButton = toolButton("AddFrameBtn");
    q->LocalPrg->drawSized(std::make_unique<zp::cad::Frame>());
    frameBackgroundRequest = true;
    // The frame takes the corners of the view, whatever points the designer clicks.
    const QSize s = q->LocalView->size();
    // View pixel (0, height) is the bottom-left corner and (width, 0) the top-right; converted to
    // world points, they make the frame cover the whole visible view.
    q->LocalPrg->overrideNextCorners(q->LocalView->toWorld(QPointF(0, s.height())),
                                     q->LocalView->toWorld(QPointF(s.width(), 0)));
    q->LocalPrg->sendMouseMove();
}

void Tmfdesign::Incarcaimagineadefundal1Click() {
    // The picture is shown and the drawing repainted over it before the dialog opens, so
    // cancelling the dialog still leaves the picture visible.
    DBImage2->show();
    d->repaintOverPicture();
    const QString path = Dialogs::openFileName(
        this, QStringLiteral("Incarca imaginea de fundal"), zp::desktop::programFolder(zp::desktop::Program::Plenora),
        QStringLiteral("Imagini (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff)"));
    if (path.isEmpty())
        return;
    const zp::desktop::ReadPicture read = readBackgroundPicture(path);
    const QImage &image = read.image;
    // A null image means the file could not be read; the message names the path and the reader's
    // error, and the view settings stay as they were.
    if (image.isNull()) {
        Dialogs::error(this, path + QStringLiteral(": ") + read.error);
        return;
    }
    DBImage2->setPicture(image);
    d->setChecked("Showgrid1", false);
    // The view turns transparent so the picture shows through. The grid and cursor cross go off
    // and the default layer colour becomes red. The aspect ratio is 1.0 when Keepaspect1 is
    // checked and 0.0 otherwise.
    LocalView->setTransparent(true);
    LocalCAD->setDefaultLayerColor(QColor(255, 0, 0));
    LocalView->setShowGrid(false);
    LocalView->setAspectRatio(d->isChecked("Keepaspect1") ? 1.0 : 0.0);
    LocalView->setShowCursorCross(false);
    LocalPrg->setSnap(1, 1);
    LocalPrg->setUseOrto(d->isChecked("Useorto1"));
    d->placePictureForExtent();
    if (Dialogs::ask(this, kFrameQuestion, zp::Buttons::NoOk) == zp::Answer::Ok)
        d->startFraming();
}

void Tmfdesign::Stergeimagineadefundal1Click() { DBImage2->hide(); }
void Tmfdesign::Activat1Click() { DBImage2->setStretched(true); }
void Tmfdesign::Dezactivat1Click() { DBImage2->setStretched(false); }

void Tmfdesign::Inchisa1Click() {
    // Each of these two handlers returns early when the view already has the requested state; the
    // cursor cross is always shown only while the view is opaque.
    if (!LocalView->isTransparent())
        return;
    LocalView->setShowCursorCross(true);
    LocalView->setTransparent(false);
}

void Tmfdesign::Deschisa1Click() {
    if (LocalView->isTransparent())
        return;
    LocalView->setShowCursorCross(false);
    LocalView->setTransparent(true);
}

void Tmfdesign::Incadreazaimagineadefundal1Click() {
    if (Dialogs::ask(this, kFrameQuestion, zp::Buttons::NoOk) != zp::Answer::Ok)
        return;
    d->startFraming();
}
