/*
 * Edits the single row of the designer table: the company data and two access codes, all behind
 * the administrator code. Each activation reloads the company fields from the table, empties every
 * code box and locks the form. The OK button (or Return in the code box) checks the typed code
 * against the stored Codintrare and unlocks the form. Save first checks that each new code matches
 * its confirmation, then hashes the new codes, writes row 0 and saves. The "mfacces" opener shows
 * the form modeless.
 */
#include "core/mfacces.h"
#include "core/openers.h"

#include "core/accesscodes.h"
#include "core/menuwiring.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/table/tablefile.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zp::core::access;
using zp::table::TableFile;

Tmfacces::Tmfacces(QWidget *parent) : zp::Form(parent) {
    setObjectName(QStringLiteral("mfacces"));
    setWindowTitle(QStringLiteral("Date de initializare a accesului"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Each box gets an object name, so OpenRequest.hide and findChild can reach it, and a maximum
    // length on what can be typed.
    auto box = [this](const char *name, int maxLength) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(maxLength);
        e->setMinimumWidth(320);
        return e;
    };
    DBEdit1 = box("DBEdit1", 100);
    DBEdit2 = box("DBEdit2", 40);
    DBEdit3 = box("DBEdit3", 20);
    DBEdit4 = box("DBEdit4", 150);
    DBEdit5 = box("DBEdit5", 60);
    DBEdit6 = box("DBEdit6", 60);
    ConfirmEdit5 = box("ConfirmEdit5", 60);
    ConfirmEdit6 = box("ConfirmEdit6", 60);
    // An empty code box means "keep the stored code": the save writes a code only when its box is
    // not empty.
    for (QLineEdit *e : {DBEdit5, DBEdit6, ConfirmEdit5, ConfirmEdit6}) {
        e->setEchoMode(QLineEdit::Password); // a code is never shown
        e->setPlaceholderText(QStringLiteral("neschimbat"));
    }
    DBNavigator1 = new QToolButton(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setText(QStringLiteral("\u2713 Salveaza"));
    DBNavigator1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    DBNavigator1->setToolTip(QStringLiteral("Valideaza modificarea"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Numele Firmei"), DBEdit1);
    form->addRow(QStringLiteral("Numar autorizatie"), DBEdit2);
    form->addRow(QStringLiteral("Cod fiscal"), DBEdit3);
    form->addRow(QStringLiteral("Sediul social"), DBEdit4);
    form->addRow(QStringLiteral("Cod acces administrator proiecte"), DBEdit5);
    form->addRow(QStringLiteral("Confirmati codul"), ConfirmEdit5);
    form->addRow(QStringLiteral("Parola de intrare in program"), DBEdit6);
    form->addRow(QStringLiteral("Confirmati codul"), ConfirmEdit6);

    // Panel2 is visible exactly while the form is locked, and DBNavigator1Click uses that
    // visibility as the lock state.
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAutoFillBackground(true);
    QPalette pal = Panel2->palette();
    pal.setColor(QPalette::Window, QColor(0, 96, 96));
    pal.setColor(QPalette::WindowText, Qt::white);
    Panel2->setPalette(pal);
    Label8 = new QLabel(QStringLiteral("Securitatea administratorului"), Panel2);
    Label8->setObjectName(QStringLiteral("Label8"));
    QFont bold = Label8->font();
    bold.setBold(true);
    Label8->setFont(bold);
    auto *label7 = new QLabel(QStringLiteral("Parola de administrare"), Panel2);
    MaskEdit1 = new QLineEdit(Panel2);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setEchoMode(QLineEdit::Password);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), Panel2);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    auto *p = new QHBoxLayout(Panel2);
    p->addWidget(Label8);
    p->addStretch();
    p->addWidget(label7);
    p->addWidget(MaskEdit1);
    p->addWidget(BitBtn1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DBNavigator1);
    auto *v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(buttons);
    v->addWidget(Panel2);

    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfacces::BitBtn1Click);
    // Return in the code box does the same as the OK button.
    zp::connectGuarded(MaskEdit1, &QLineEdit::returnPressed, this, &Tmfacces::BitBtn1Click);
    zp::connectGuarded(DBNavigator1, &QToolButton::clicked, this, &Tmfacces::DBNavigator1Click);
}

QString Tmfacces::designerFolder() const { return zp::desktop::programFolder(zp::desktop::Program::Plenora); }

// The company fields also need companyDataEditable(). The code boxes and the save button need only
// the unlock.
void Tmfacces::setUnlocked(bool unlocked) {
    for (QLineEdit *e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4})
        e->setEnabled(unlocked && companyDataEditable());
    for (QLineEdit *e : {DBEdit5, DBEdit6, ConfirmEdit5, ConfirmEdit6})
        e->setEnabled(unlocked);
    DBNavigator1->setEnabled(unlocked);
    Panel2->setVisible(!unlocked);
}

void Tmfacces::clearCodes() {
    for (QLineEdit *e : {DBEdit5, DBEdit6, ConfirmEdit5, ConfirmEdit6})
        e->clear();
}

// An empty table gives empty company fields. The form is locked again at every activation, even if
// it was unlocked before.
void Tmfacces::FormActivate() {
    // As an opening reads it: what other programs stored since, the rows another form
    // kept over a refused save among them.
    auto t = TableFile::open(designerFolder(), QString::fromLatin1(kDesignerTable));
    const auto value = [&](int f) { return t->rowCount() > 0 ? t->value(0, f) : QString(); };
    DBEdit1->setText(value(Firma));
    DBEdit2->setText(value(Autorizat));
    DBEdit3->setText(value(Codfisc));
    DBEdit4->setText(value(Sediu));
    clearCodes(); // codes: empty at every activation, never read back
    MaskEdit1->clear();
    Label8->setText(QStringLiteral("Securitatea administratorului"));
    setUnlocked(false);
    MaskEdit1->setFocus();
}

// The typed code is cleared before the check, so it never stays in the box. After a wrong code the
// form stays locked, and the label keeps "Acces interzis" until the next activation.
void Tmfacces::BitBtn1Click() {
    const QString entry = MaskEdit1->text();
    MaskEdit1->clear();
    if (!checkCode(designerFolder(), Codintrare, entry)) {
        Label8->setText(QStringLiteral("Acces interzis"));
        return;
    }
    setUnlocked(true);
}

void Tmfacces::DBNavigator1Click() {
    if (Panel2->isVisible())
        return; // locked: nothing is saved
    // A new code must be typed the same twice; otherwise nothing is stored.
    if (DBEdit5->text() != ConfirmEdit5->text() || DBEdit6->text() != ConfirmEdit6->text()) {
        zp::Dialogs::error(this, QStringLiteral("Codurile nu coincid"));
        (DBEdit5->text() != ConfirmEdit5->text() ? ConfirmEdit5 : ConfirmEdit6)->setFocus();
        return;
    }
    const QString folder = designerFolder();
    // The codes first: hashing may fail, and then nothing is written.
    const QString admin = DBEdit5->text().isEmpty() ? QString() : hashCode(DBEdit5->text());
    const QString program = DBEdit6->text().isEmpty() ? QString() : hashCode(DBEdit6->text());
    widenCodeFields(folder);
    auto t = TableFile::open(folder, QString::fromLatin1(kDesignerTable));
    // For an empty table, a row is appended so that row 0 exists for the writes below.
    if (t->rowCount() == 0)
        t->appendRow();
    // When the company data is not editable, the stored company values are kept, whatever the
    // disabled boxes show.
    if (companyDataEditable()) {
        t->setValue(0, Firma, DBEdit1->text());
        t->setValue(0, Autorizat, DBEdit2->text());
        t->setValue(0, Codfisc, DBEdit3->text());
        t->setValue(0, Sediu, DBEdit4->text());
    }
    if (!admin.isEmpty())
        t->setValue(0, Codintrare, admin);
    if (!program.isEmpty())
        t->setValue(0, Codparola, program);
    t->save();
    // The boxes are emptied only after a successful path to the save, so a mismatch leaves the
    // typed codes in place for correction.
    clearCodes();
    afterSave();
}

Tmfacces *mfacces() { return zp::formInstance<Tmfacces>(); }

// Menu wiring of the forms of this file.
void zp::core::openers::in_mfacces() {
    // The request is ignored: the form always opens modeless, with no hidden controls, and fresh
    // is not honoured.
    zp::core::registerOpener(QStringLiteral("mfacces"), [](const zp::core::OpenRequest &) { mfacces()->showModeless(); });
}
