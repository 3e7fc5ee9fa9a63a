#include "heating/mfconducteinel.h"

#include "core/menuwiring.h"
#include "thermal/totalsui.h"

Tmfconducteinel *mfconducteinel()
{
    return zp::formInstance<Tmfconducteinel>();
}

ZP_REGISTER_OPENER(mfconducteinel, [](const zp::core::OpenRequest &rq) {
    mfconducteinel()->startVisit();
    zp::thermal::showAsRequested(mfconducteinel(), rq);
});
