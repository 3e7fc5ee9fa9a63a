#pragma once
// Helpers shared by the core's tests.
#include "core/context.h"
#include "core/openers.h"
#include "core/coretables.h"
#include "core/mfdesign.h"
#include "platform/forms/form.h"
#include "platform/desktop/folders.h"
#include "platform/table/tablefile.h"

#include <QDir>
#include <QStringList>

namespace coretest {

// Start values of the context and an empty program folder; returns the folder.
inline QString freshProgramFolder() {
    zp::core::resetContext();
    QDir(zp::desktop::programFolder(zp::desktop::Program::Plenora)).removeRecursively();
    return zp::desktop::programFolder(zp::desktop::Program::Plenora);
}

// The client "Alfa Beta" of the program folder chosen in the main window, with its
// project tables, as the register does it.
inline void chooseAlfaBeta(Tmfdesign *main, const QString &program) {
    const QString project = program + QStringLiteral("/Alfa Beta");
    zp::core::createProjectTables(project);
    zp::core::Context &c = zp::core::ctx();
    c.projectFolder = project;
    c.clientFolder = project;
    c.projectSelected = 1;
    main->setClient(QStringLiteral("Alfa Beta"));
    main->FormActivate();
}

// A room additions table tbadaosuri.dbf whose totals QTOTAL (field 13, W) are given.
inline void writeAdditions(const QString &folder, const QStringList &totals_W) {
    zp::table::Fields fields;
    for (int i = 0; i < 14; ++i)
        fields.append({QStringLiteral("F%1").arg(i), 20});
    fields[13].name = QStringLiteral("QTOTAL");
    auto t = zp::table::TableFile::create(folder, QStringLiteral("tbadaosuri.dbf"), fields);
    for (const QString &q : totals_W)
        t->setValue(t->appendRow(), 13, q);
    t->save();
}

// A fresh program folder and main window for each test function:
// call setUp() from init() and tearDown() from cleanup().
struct MainWindowCase {
    QString program;
    Tmfdesign *main = nullptr;
    void setUp() {
        program = freshProgramFolder();
        zp::core::registerMainWindowForms();
        main = new Tmfdesign;
    }
    void tearDown() {
        zp::FormRegistry::destroyAll();
        delete main;
        main = nullptr;
    }
};

} // namespace coretest
