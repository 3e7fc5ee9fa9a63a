/*
 * Connects the heating forms to the project core. The folders come from the shared context and
 * from the desktop folder lookup. The thermal balance rooms are read from whichever room table the
 * project kind uses, after the code checks that the table exists and has enough fields.
 */
#include "heating/heatingproject.h"

#include "core/context.h"
#include "core/coretables.h"
#include "platform/desktop/folders.h"
#include "platform/table/tablefile.h"
#include "thermal/quicksizing.h"
#include "thermal/totalstables.h"

#include <QWidget>

namespace zp::heating {

using table::TableFile;

void keepUsableOver(QWidget *helper, QWidget *owner)
{
    if (!helper || !owner)
        return;
    QWidget *window = owner->window();
    // Only a modal owner window forces the reparenting. Passing the helper's own window flags
    // keeps it a separate window instead of embedding it in the owner.
    if (window->isModal() && helper->parentWidget() != window)
        helper->setParent(window, helper->windowFlags());
}

QString projectFolder() { return core::ctx().projectFolder; }

QString catalogFolder() { return desktop::catalogFolder(); }

QList<RoomNeed> thermalRoomNeeds(const QString &folder, bool quickProject)
{
    const QString name = QString::fromLatin1(quickProject ? core::kQuickRoomTable : thermal::kAdditionsTable);
    if (folder.isEmpty() || !TableFile::exists(folder, name))
        throw HeatingError(QStringLiteral("Nu exista tabela %1 in dosarul proiectului: calculati intai bilantul "
                                          "termic al camerelor.")
                               .arg(name));
    const auto t = TableFile::open(folder, name);
    const int roomField = quickProject ? int(thermal::QrName) : int(thermal::AddRoom);
    const int needField = quickProject ? int(thermal::QrHeat) : int(thermal::AddTotal);
    // This makes both field indexes valid fields of the table. For example, with the need in field
    // 5, the table must have at least 6 fields.
    if (t->fieldCount() <= std::max(roomField, needField))
        throw HeatingError(QStringLiteral("Tabela %1 nu are structura asteptata.").arg(name));
    QList<RoomNeed> rooms;
    rooms.reserve(t->rowCount());
    for (int r = 0; r < t->rowCount(); ++r)
        rooms.append({t->value(r, roomField), t->value(r, needField)});
    return rooms;
}

} // namespace zp::heating
