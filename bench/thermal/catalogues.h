#pragma once
// Generated catalogues for the library pickers' benchmarks: localities in the
// program folder and materials in the catalogue folder of the data root.
#include "core/context.h"
#include "platform/desktop/folders.h"
#include "platform/forms/form.h"
#include "platform/table/tablefile.h"

#include <QDir>
#include <QStringList>

namespace zpbench {

using zp::table::TableFile;

inline const QStringList kFamilies = {"Betoane", "Metale", "Lemn si produse din lemn",
                                      "Polimeri si spume de polimeri", "Mortare si tencuieli din mortar",
                                      "Pamanturi", "Materiale in suluri"};

inline void generateLocalities(int rows)
{
    const QString folder = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    QDir().mkpath(folder);
    if (TableFile::exists(folder, "temperaturi.db"))
        QFile::remove(TableFile::resolvedPath(folder, "temperaturi.db"));
    const auto t = TableFile::openOrCreate(folder, "temperaturi.db");
    for (int i = 0; i < rows; ++i)
        t->appendRow({QStringLiteral("Localitatea %1").arg(i), QString::number(-12 - 3 * (i % 5)),
                      QString::number(1 + i % 5)});
    t->save();
}

inline void generateMaterials(int rows)
{
    const QString folder = zp::desktop::catalogFolder();
    QDir().mkpath(folder);
    if (TableFile::exists(folder, "materiale.dbf"))
        QFile::remove(TableFile::resolvedPath(folder, "materiale.dbf"));
    const auto t = TableFile::openOrCreate(folder, "materiale.dbf");
    for (int i = 0; i < rows; ++i)
        t->appendRow({kFamilies[i % kFamilies.size()], QStringLiteral("Material %1").arg(i),
                      QString::number(500 + i % 2000), QStringLiteral("0,%1").arg(10 + i % 80),
                      QStringLiteral("%1,5").arg(1 + i % 20)});
    t->save();
}

// The project the pickers work for.
inline void useBenchProject()
{
    const QString project = QDir(zp::desktop::dataRoot()).filePath("rerovi/plenora/Bench");
    QDir().mkpath(project);
    zp::core::ctx().projectFolder = project;
}

inline void setUp(int localities, int materials)
{
    zp::FormRegistry::destroyAll();
    generateLocalities(localities);
    generateMaterials(materials);
    useBenchProject();
}

// A picker shown and painted as the designer sees it, so that each action on
// it can be timed with the repaint it causes.
template <class Form> Form *shownPicker(Form *form)
{
    form->resize(1024, 768);
    form->show();
    form->FormActivate();
    form->repaint();
    return form;
}

} // namespace zpbench
