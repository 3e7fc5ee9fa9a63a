#pragma once
// The sample project the picture benches show: the client "Ionescu Maria" in
// the register, chosen through the register form, with six elements in four
// rooms, and its first room selected in the main window.
#include "core/context.h"
#include "core/coretables.h"
#include "core/mfdesign.h"
#include "core/mfinitializare.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/tablefile.h"

#include <QString>

namespace zpbench {

// `registerPicture`: where the register form is pictured on its way (none when empty).
inline void seedSampleProject(Tmfdesign *main, const QString &registerPicture = QString())
{
    const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    auto reg = zp::core::openRegister(program);
    if (reg->rowCount() == 0) {
        reg->appendRow({QStringLiteral("Ionescu"), QStringLiteral("Maria"), QStringLiteral("Str. Florilor 12, Brasov"),
                        QStringLiteral("0722123456"), QStringLiteral("Ing. Popescu"), QStringLiteral("15"),
                        QStringLiteral("6"), QStringLiteral("2006"), QStringLiteral("NU"), QString(),
                        QStringLiteral("Amanuntit")});
        reg->save();
    }
    {
        zp::DialogScript script;
        script.answer(zp::Answer::Ok);
        Tmfinitializare *f = mfinitializare();
        f->show();
        f->FormActivate();
        if (!registerPicture.isEmpty())
            f->grab().save(registerPicture);
        f->SpeedButton1Click();
    }
    auto elements = zp::table::TableFile::open(zp::core::ctx().projectFolder, QStringLiteral("datecalcul.dbf"));
    if (elements->rowCount() == 0) {
        const char *rows[][3] = {{"Baie", "Perete exterior", "3,2"},   {"Baie", "Fereastra exterioara", "1,2"},
                                 {"Baie", "Usa interioara", "0,8"},    {"Bucatarie", "Perete exterior", "4"},
                                 {"Dormitor", "Perete exterior", "3,6"}, {"Living", "Pardoseala", "5,4"}};
        for (auto &r : rows) {
            const int row = elements->appendRow();
            elements->setValue(row, 1, QString::fromUtf8(r[0]));
            elements->setValue(row, 2, QString::fromUtf8(r[1]));
            elements->setValue(row, 4, QString::fromUtf8(r[2]));
        }
        elements->save();
    }
    main->FormActivate();
    zp::DialogScript script;
    script.answer(zp::Answer::Ok);
    emit main->StringGrid3->selectCell(0, 1);
}

} // namespace zpbench
