#include "core/context.h"

namespace zp::core {

namespace {
Context &instance() {
    static Context c;
    return c;
}
} // namespace

Context &ctx() { return instance(); }

void resetContext() { instance() = Context{}; }

} // namespace zp::core
