/*
 * Supplies the ring-network segment form and its menu wiring: each opening starts a visit before
 * the form is shown, and a new project makes an already made form let go of the project.
 */
#include "heating/mfconducteinel.h"
#include "heating/openers.h"

#include "core/menuwiring.h"
#include "thermal/totalsui.h"

Tmfconducteinel *mfconducteinel()
{
    return zp::formInstance<Tmfconducteinel>();
}

// Menu wiring of the forms of this file.
void zp::heating::openers::in_mfconducteinel() {
    zp::core::registerOpener(QStringLiteral("mfconducteinel"), [](const zp::core::OpenRequest &rq) {
        mfconducteinel()->startVisit();
        zp::thermal::showAsRequested(mfconducteinel(), rq);
    });
    zp::core::registerProjectStart(QStringLiteral("mfconducteinel"), [] {
        // Only a form that already exists is told; none is created just to be cleared.
        if (Tmfconducteinel *f = zp::existingForm<Tmfconducteinel>())
            f->letGoOfProject();
    });
}
