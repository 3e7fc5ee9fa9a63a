// The plan editor's drawing files (zdq drawings, DXF exchange) and the layers dialog.
#include "core/context.h"
#include "core/deflayersfrm.h"
#include "core/mfdesign_p.h"
#include "platform/cad/drawing.h"
#include "platform/cad/dxf.h"
#include "platform/cad/stream.h"
#include "platform/cad/viewport.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"

#include <QFileInfo>

using namespace zp::core;
using zp::Dialogs;

namespace {
// Filters for the open and save dialogs; the save dialogs also pass the matching default
// extension.
const QString kDrawingFilter = QStringLiteral("Zantrel Design Service (*.zdq)");
const QString kDxfFilter = QStringLiteral("DXF files (*.dxf)");

// A name typed without an extension gets the dialog's default one.
QString withSuffix(const QString &path, const char *suffix) {
    // For example, "plan" becomes "plan.zdq", "plan.dxf" stays as it is, and an empty path stays
    // empty so the caller still sees a cancelled dialog.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + QLatin1String(suffix);
}

void showWarnings(QWidget *over, const zp::cad::LoadReport &r) {
    // All warnings go into one dialog, one per line; a report without warnings shows nothing.
    if (!r.warnings.isEmpty())
        Dialogs::warning(over, r.warnings.join(QLatin1Char('\n')));
}
} // namespace

bool Tmfdesign::Impl::askDiscardChanges() {
    // Nothing is lost when there are no changes or the drawing holds no objects, even if it was
    // modified; otherwise only a Yes answer lets the work go.
    if (!modified || q->LocalCAD->objectCount() == 0)
        return true;
    return Dialogs::ask(q, QStringLiteral("Desenul are modificari nesalvate. Doriti sa renuntati la ele?"),
                        zp::Buttons::YesNo)
        == zp::Answer::Yes;
}

QString Tmfdesign::drawingFile() const { return d->drawingFile; }
bool Tmfdesign::drawingModified() const { return d->modified; }

static QString dialogFolder() {
    const QString project = ctx().projectFolder;
    // The current project's folder when one is set, else the program's folder.
    return project.isEmpty() ? zp::desktop::programFolder(zp::desktop::Program::Plenora) : project;
}

void Tmfdesign::New1Click() {
    if (!d->askDiscardChanges())
        return;
    LocalView->setTransparent(false);
    // quietChanges is set around the clearing so removing every object does not count as edits;
    // the empty list still shows one blank row.
    d->quietChanges = true;
    LocalCAD->clearObjects();
    d->quietChanges = false;
    d->objectRows.clear();
    d->showObjectRows();
    d->drawingFile.clear();
    d->modified = false;
}

void Tmfdesign::Load1Click() {
    if (!d->askDiscardChanges())
        return;
    const QString path = Dialogs::openFileName(this, QStringLiteral("Incarca"), dialogFolder(), kDrawingFilter);
    if (path.isEmpty())
        return;
    d->quietChanges = true;
    zp::cad::LoadReport report;
    try {
        report = zp::cad::loadDrawing(*LocalCAD, path); // read whole before it replaces the drawing
    } catch (...) {
        // The flag is reset before the exception is rethrown, so a failed load does not make later
        // edits quiet.
        d->quietChanges = false;
        throw;
    }
    d->quietChanges = false;
    // After a load every remaining object gets a row with an empty name, replacing the old list.
    d->rowsForAllObjects();
    d->drawingFile = path;
    d->modified = false;
    d->repaintOverPicture();
    showWarnings(this, report);
}

void Tmfdesign::Save1Click() {
    const QString path = withSuffix(
        Dialogs::saveFileName(this, QStringLiteral("Salveaza"), dialogFolder(), kDrawingFilter, QStringLiteral("zdq")),
        "zdq");
    if (path.isEmpty())
        return;
    // drawingFile and modified change only after saveDrawing returns, so a throwing save leaves
    // them as they were.
    zp::cad::saveDrawing(*LocalCAD, path); // atomic: a failure leaves the old file
    d->drawingFile = path;
    d->modified = false;
}

void Tmfdesign::Merge1Click() {
    const QString path = Dialogs::openFileName(this, QStringLiteral("Merge"), dialogFolder(), kDrawingFilter);
    if (path.isEmpty())
        return;
    // The next id is taken before merging, so only objects with an id from it upward (the merged
    // ones) get rows. Merging changes neither drawingFile nor modified.
    const zp::cad::ObjectId first = LocalCAD->nextId();
    const zp::cad::LoadReport report = zp::cad::mergeDrawing(*LocalCAD, path);
    d->rowsForObjectsFrom(first);
    d->repaintOverPicture();
    showWarnings(this, report);
}

void Tmfdesign::ImportDXF1Click() {
    const QString path = Dialogs::openFileName(this, QStringLiteral("Import DXF"), dialogFolder(), kDxfFilter);
    if (path.isEmpty())
        return;
    const zp::cad::ObjectId first = LocalCAD->nextId();
    const zp::cad::LoadReport report = zp::cad::importDxf(*LocalCAD, path);
    d->rowsForObjectsFrom(first);
    // Unlike a merge, an import zooms to the new extent instead of only repainting.
    LocalView->zoomExtent();
    showWarnings(this, report);
}

void Tmfdesign::ExportDXF1Click() {
    const QString path = withSuffix(
        Dialogs::saveFileName(this, QStringLiteral("Export DXF"), dialogFolder(), kDxfFilter, QStringLiteral("dxf")),
        "dxf");
    if (path.isEmpty())
        return;
    zp::cad::exportDxf(*LocalCAD, path);
}

void Tmfdesign::Layers1Click() {
    TDefLayersForm dialog(LocalCAD, this);
    dialog.exec();
    // The dialog can change layers, so the drawing is repainted after it closes.
    LocalView->repaintDrawing();
}
