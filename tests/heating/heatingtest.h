#pragma once
// Fixtures shared by the heating tests: a radiator catalogue of chosen rows in
// the catalogue folder, and the thermal-balance tables of small projects.
#include "core/context.h"
#include "core/coretables.h"
#include "core/mfinitializare.h"
#include "heating/networktables.h"
#include "heating/radiatorchoice.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/table/layouts.h"
#include "platform/table/tablefile.h"
#include "thermal/totalstables.h"

#include <QApplication>
#include <QFile>
#include <QDir>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QToolButton>

namespace heatingtest {

// Removes every file of the folder.
inline void emptyFolder(const QString &folder)
{
    for (const QString &f : QDir(folder).entryList(QDir::Files))
        QFile::remove(QDir(folder).filePath(f));
}

// A form test's fresh start: no form open, the context as at program start, and the
// emptied folder as the current project.
inline void startEmptyProject(const QString &folder)
{
    zp::core::resetContext();
    zp::FormRegistry::destroyAll();
    emptyFolder(folder);
    zp::core::ctx().projectFolder = folder;
}

// Activation as the program runs it: guarded, an error becomes a message.
inline void activate(zp::Form *form)
{
    zp::guard(form, [form] { form->FormActivate(); });
}

// One catalogue row: name, type, width mm, height mm, output W.
struct Radiator {
    const char *name;
    const char *type;
    int width_mm;
    int height_mm;
    int output_W;
};

// The fields of the shipped calorifere.db, in its order.
// Removes a table file of the folder when there is one.
inline void removeTable(const QString &folder, const QString &name)
{
    const QString path = zp::table::TableFile::resolvedPath(folder, name);
    if (!path.isEmpty())
        QFile::remove(path);
}

inline zp::table::Fields catalogueFields()
{
    return zp::table::layoutOf(QString::fromLatin1(zp::heating::kRadiatorCatalogue)).fields;
}

inline QStringList catalogueRow(const Radiator &r)
{
    return {QString::fromUtf8(r.name), QString::fromLatin1(r.type), QString::number(r.width_mm),
            QString::number(r.height_mm), QString::number(r.output_W), QStringLiteral("2,5"),
            QStringLiteral("1/2\""), QString::number(r.output_W / 10),
            QStringLiteral("P%1-%2-%3").arg(QString::fromLatin1(r.type)).arg(r.height_mm).arg(r.width_mm),
            QStringLiteral("1,33")};
}

// Replaces the catalogue of the catalogue folder with these rows.
inline void writeCatalogue(const QList<Radiator> &rows)
{
    const QString folder = zp::desktop::catalogFolder();
    removeTable(folder, QStringLiteral("calorifere.db"));
    const auto t = zp::table::TableFile::create(folder, QStringLiteral("calorifere.db"), catalogueFields());
    for (const Radiator &r : rows)
        t->appendRow(catalogueRow(r));
    t->save();
}

// tbadaosuri.dbf of a detailed project: room name and QTOTAL, W.
inline void writeAdditions(const QString &folder, const QList<std::pair<QString, QString>> &rooms)
{
    removeTable(folder, QStringLiteral("tbadaosuri.dbf"));
    const auto t = zp::table::TableFile::create(folder, QStringLiteral("tbadaosuri.dbf"),
                                                zp::thermal::additionsFields());
    for (const auto &[room, total] : rooms) {
        QStringList v(zp::thermal::AdditionsFieldCount);
        v[zp::thermal::AddRoom] = room;
        v[zp::thermal::AddTotal] = total;
        t->appendRow(v);
    }
    t->save();
}

// daterapide.dbf of a quick project: room name (numele) and need (caldura), W.
inline void writeQuickRooms(const QString &folder, const QList<std::pair<QString, QString>> &rooms)
{
    removeTable(folder, QStringLiteral("daterapide.dbf"));
    const auto t = zp::table::TableFile::create(folder, QStringLiteral("daterapide.dbf"),
                                                zp::table::layoutOf(QStringLiteral("daterapide.dbf")).fields);
    int k = 0;
    for (const auto &[room, need] : rooms) {
        QStringList v(8);
        v[0] = QString::number(++k);
        v[1] = v[0];
        v[2] = room;
        v[7] = need;
        t->appendRow(v);
    }
    t->save();
}

// Clients of the main program's register (detailed projects), each with the project folder
// the register makes for it, made afresh; their folders, in the order given.
inline QStringList clientsInTheRegister(const QList<std::pair<QString, QString>> &names)
{
    namespace reg = zp::core::reg;
    const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    const auto r = zp::core::openRegister(program);
    r->deleteAll();
    QStringList folders;
    for (const auto &[surname, firstName] : names) {
        const int row = r->appendRow();
        r->setValue(row, reg::Numele, surname);
        r->setValue(row, reg::Prenumele, firstName);
        r->setValue(row, reg::Tipul, QStringLiteral("Amanuntit"));
        const QString folder = zp::core::projectFolderFor(program, surname, firstName);
        QDir(folder).removeRecursively();
        zp::core::createProjectTables(folder);
        folders << folder;
    }
    r->save();
    return folders;
}

// Two clients of the register for a client change, removed again when the fixture goes:
// "Pop Ion" (folders[0]) with the room Birou of 1500 W and "Rus Ana" (folders[1]) with the
// room Living of `livingNeed_W`.
struct TwoClients {
    QStringList folders;
    explicit TwoClients(const QString &livingNeed_W)
        : folders(clientsInTheRegister({{QStringLiteral("Pop"), QStringLiteral("Ion")},
                                        {QStringLiteral("Rus"), QStringLiteral("Ana")}}))
    {
        writeAdditions(folders[0], {{QStringLiteral("Birou"), QStringLiteral("1500")}});
        writeAdditions(folders[1], {{QStringLiteral("Living"), livingNeed_W}});
    }
    ~TwoClients()
    {
        for (const QString &client : folders)
            QDir(client).removeRecursively();
    }
    TwoClients(const TwoClients &) = delete;
    TwoClients &operator=(const TwoClients &) = delete;
};

// The client of a family name chosen in the register as the designer does it: "Cautare",
// "Selectioneaza", the saved project continued; `script` answers any other question
// first. True when the choice went on and the register closed.
inline bool chooseInRegister(const QString &surname, zp::DialogScript &script)
{
    Tmfinitializare *f = mfinitializare();
    f->showModeless();
    QApplication::setActiveWindow(f);
    if (!QTest::qWaitForWindowActive(f))
        return false;
    script.text(surname);
    f->SpeedButton7->click();
    if (f->DBEdit1->text() != surname)
        return false;
    script.answer(zp::Answer::Ok); // "Deja exista un proiect salvat ..."
    f->SpeedButton1->click();
    return !f->isVisible();
}

} // namespace heatingtest
