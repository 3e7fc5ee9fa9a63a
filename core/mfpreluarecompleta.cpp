#include "core/mfpreluarecompleta.h"
#include "core/openers.h"

#include "core/context.h"
#include "core/coretables.h"
#include "core/mfdesign.h"
#include "core/menuwiring.h"
#include "core/takeover.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/dbcontrols.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reg = zp::core::reg;
using zp::Dialogs;

namespace {
const QString kSameClient =
    QStringLiteral("Atentie! Trebuie selectionat un alt client de unde doriti preluaea proiectului!");

QString currentClient() {
    Tmfdesign *main = mfdesign();
    return main ? main->Edit1->text() : zp::core::ctx().clientName;
}
} // namespace

Tmfpreluarecompleta::Tmfpreluarecompleta(QWidget *parent) : zp::Form(parent) {
    setObjectName(QStringLiteral("mfpreluarecompleta"));
    setWindowTitle(QStringLiteral("Preluare calcul de la un client anterior"));

    zebdbgrid1 = new zp::DBGrid(this);
    zebdbgrid1->setObjectName(QStringLiteral("zebdbgrid1"));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    BitBtn1 = new QPushButton(QStringLiteral("Preia"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Nume client"), this));
    bottom->addWidget(Edit1, 1);
    bottom->addWidget(BitBtn1);
    auto *v = new QVBoxLayout(this);
    v->addWidget(zebdbgrid1, 1);
    v->addLayout(bottom);
    resize(760, 420);

    connect(zebdbgrid1, &zp::DBGrid::rowClicked, this,
            [this] { zp::guard(this, [&] { zebdbgrid1CellClick(zebdbgrid1->position()); }); });
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfpreluarecompleta::BitBtn1Click);
}

void Tmfpreluarecompleta::FormActivate() {
    // The register as its opening read it: what other programs stored since, and the rows
    // the register window kept over a refused save, which stay for its next save. The
    // client chosen stays while the grid shows that register.
    m_register = zp::core::openRegister(zp::desktop::programFolder(zp::desktop::Program::Plenora));
    if (zebdbgrid1->table() == m_register) {
        zebdbgrid1->refresh();
        return;
    }
    zebdbgrid1->setTable(m_register);
    zebdbgrid1->first();
}

void Tmfpreluarecompleta::zebdbgrid1CellClick(int gridRow) {
    zebdbgrid1->setPosition(gridRow);
    const int row = zebdbgrid1->currentRow();
    if (row < 0)
        return;
    Edit1->setText(zp::core::clientDisplayName(m_register->value(row, reg::Numele),
                                               m_register->value(row, reg::Prenumele)));
    if (Edit1->text() == currentClient())
        Dialogs::info(this, kSameClient);
}

void Tmfpreluarecompleta::BitBtn1Click() {
    using namespace zp::core;
    if (!m_register)
        FormActivate();
    const QString wanted = Edit1->text();
    // The source is a register row: the one clicked, or the one the typed name names.
    int source = -1;
    const int selected = zebdbgrid1->currentRow();
    auto nameOf = [this](int row) {
        return clientDisplayName(m_register->value(row, reg::Numele), m_register->value(row, reg::Prenumele));
    };
    // The typed name may spell Ș/Ț with a comma where the register holds a cedilla.
    if (selected >= 0 && zp::table::sameAsStored(nameOf(selected), wanted))
        source = selected;
    for (int r = 0; source < 0 && r < m_register->rowCount(); ++r)
        if (zp::table::sameAsStored(nameOf(r), wanted))
            source = r;
    if (source < 0) {
        Dialogs::warning(this, QStringLiteral("Clientul \"%1\" nu se afla in baza de date.").arg(wanted));
        return;
    }
    if (zp::table::sameAsStored(wanted, currentClient())) {
        Dialogs::warning(this, kSameClient);
        return;
    }
    const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    const QString from = projectFolderFor(program, m_register->value(source, reg::Numele),
                                          m_register->value(source, reg::Prenumele));
    const QString to = ctx().projectFolder;
    if (to.isEmpty() || QFileInfo(from).absoluteFilePath() == QFileInfo(to).absoluteFilePath()) {
        Dialogs::warning(this, kSameClient);
        return;
    }
    takeOverProject(from, to);
    // The copied tables are read at the next start. OK ends the program as "Iesire" does,
    // so the drawing and the floor zones not yet saved are asked about first; a question
    // answered No keeps the program running, as No here does.
    if (Dialogs::ask(this, QStringLiteral("Este necesar sa reporniti programul pentru ca preluarea sa fie activata!"),
                     zp::Buttons::NoOk, zp::MessageKind::Confirmation) != zp::Answer::Ok)
        return;
    if (Tmfdesign *main = mfdesign())
        main->close();
    else
        QCoreApplication::quit();
}

Tmfpreluarecompleta *mfpreluarecompleta() { return zp::formInstance<Tmfpreluarecompleta>(); }

// No menu entry shows it; whoever opens it finds it behind the client check.

// Menu wiring of the forms of this file.
void zp::core::openers::in_mfpreluarecompleta() {
    zp::core::registerOpener(QStringLiteral("mfpreluarecompleta"), [](const zp::core::OpenRequest &rq) {
        if (Tmfdesign *main = mfdesign()) {
            if (!main->requireClient())
                return;
        } else if (!zp::core::ctx().projectSelected) {
            Dialogs::info(rq.owner, QStringLiteral("Alegeti un client din baza de date"));
            return;
        }
        mfpreluarecompleta()->showModeless();
    });
}
