/*
 * Keeps the process's single Context as a function-local static built on first call; resetContext
 * assigns a fresh Context, which drops every part<T>() block too.
 */
#include "core/context.h"

#include "platform/desktop/folders.h"

namespace zp::core {

namespace {
Context &instance() {
    static Context c;
    return c;
}
} // namespace

Context &ctx() { return instance(); }

void resetContext() { instance() = Context{}; }

QString registerFolder() {
    using zp::desktop::Program;
    if (instance().edition == Edition::Rerovi)
        return zp::desktop::programFolder(Program::Rerovi) + QStringLiteral("/database");
    return zp::desktop::programFolder(Program::Plenora);
}

} // namespace zp::core
