/*
 * Gives the tree-network sizing form one shared instance, and registers how the menu opens it and
 * how a project start releases it.
 */
#include "heating/mfteavaamanuntit.h"
#include "heating/openers.h"

#include "core/menuwiring.h"
#include "thermal/totalsui.h"

Tmfteavaamanuntit *mfteavaamanuntit()
{
    return zp::formInstance<Tmfteavaamanuntit>();
}

// Menu wiring of the forms of this file.
void zp::heating::openers::in_mfteavaamanuntit() {
    zp::core::registerOpener(QStringLiteral("mfteavaamanuntit"), [](const zp::core::OpenRequest &rq) {
        mfteavaamanuntit()->startVisit();
        zp::thermal::showAsRequested(mfteavaamanuntit(), rq);
    });
    // A project start reaches only a form that already exists and tells it to let go of the
    // project; no form is built for this.
    zp::core::registerProjectStart(QStringLiteral("mfteavaamanuntit"), [] {
        if (Tmfteavaamanuntit *f = zp::existingForm<Tmfteavaamanuntit>())
            f->letGoOfProject();
    });
}
