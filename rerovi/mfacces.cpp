/*
 * Rerovi's access-data window works on the register folder; after a save it closes and runs a
 * replaceable program-ending action.
 */
#include "rerovi/mfacces.h"

#include "core/context.h"

#include <QApplication>

namespace rerovi {

namespace {
std::function<void()> &programEnd() {
    static std::function<void()> end = [] { QApplication::exit(0); };
    return end;
}
} // namespace

void setProgramEnd(std::function<void()> end) {
    // An empty function restores the default exit, so afterSave always has something to call.
    programEnd() = end ? std::move(end) : [] { QApplication::exit(0); };
}

Tmfacces::Tmfacces(QWidget *parent) : ::Tmfacces(parent) {}

QString Tmfacces::designerFolder() const { return zp::core::registerFolder(); }

void Tmfacces::afterSave() {
    close();
    programEnd()();
}

Tmfacces *mfacces() { return zp::formInstance<Tmfacces>(); }

} // namespace rerovi
