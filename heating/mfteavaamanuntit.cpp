#include "heating/mfteavaamanuntit.h"

#include "core/menuwiring.h"
#include "thermal/totalsui.h"

Tmfteavaamanuntit *mfteavaamanuntit()
{
    return zp::formInstance<Tmfteavaamanuntit>();
}

ZP_REGISTER_OPENER(mfteavaamanuntit, [](const zp::core::OpenRequest &rq) {
    mfteavaamanuntit()->startVisit();
    zp::thermal::showAsRequested(mfteavaamanuntit(), rq);
});
