/*
 * Edits the quick pipe list one row at a time. Eight plain boxes show fields of the cursor's
 * current row, and a row of navigator buttons drives navigate to move, insert, edit, store,
 * cancel, delete or reread. The boxes are not bound to the table: load copies the row into them
 * after each step, and postBoxes copies them back, putting a browsed row into Edit first.
 * FormActivate must run before navigation, since it builds the cursor; navigate does nothing while
 * there is none.
 */
#include "heating/mfteavarapid.h"
#include "heating/openers.h"

#include "core/menuwiring.h"
#include "heating/heatingproject.h"
#include "heating/networktables.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/text/numbers.h"
#include "thermal/totalsui.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace zp::heating;
using zp::thermal::named;

Tmfteavarapid::Tmfteavarapid(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfteavarapid"));
    setWindowTitle(QStringLiteral("Dimensionare rapida a conductelor"));
    auto *form = new QFormLayout;
    // Each box gets its object name and a labelled form row; only the numeric boxes get the number
    // filter.
    auto box = [&](QLineEdit *&e, const char *name, const char *label, bool number) {
        e = named(new QLineEdit(this), QString::fromLatin1(name));
        if (number)
            zp::installNumberFilter(e);
        form->addRow(QString::fromLatin1(label), e);
    };
    box(DBEdit1, "DBEdit1", "Numele tronsonului", false);
    box(DBEdit2, "DBEdit2", "Material Teava", false);
    box(DBEdit3, "DBEdit3", "Diametrul Tevii", true);
    box(DBEdit4, "DBEdit4", "Lungimea Tevii", true);
    box(DBEdit5, "DBEdit5", "Pret unitar fara TVA lei/metru", true);
    box(DBEdit6, "DBEdit6", "Numele fittingului", false);
    box(DBEdit7, "DBEdit7", "Numarul ", true);
    box(DBEdit8, "DBEdit8", "Pret unitar fara TVA", true);
    // Typing into a box of a stored row starts editing it, as boxes bound to the table do.
    for (const auto &[e, field] : boxes())
        connect(e, &QLineEdit::textEdited, this, [this] {
            if (cursor_ && cursor_->state() == zp::table::Cursor::State::Browse)
                zp::guard(this, [this] { cursor_->edit(); });
        });

    DBNavigator1 = named(new QWidget(this), QStringLiteral("DBNavigator1"));
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(2);
    // Each entry is the button's object name, caption and tooltip; the object name is also the key
    // that navigate dispatches on.
    const std::tuple<const char *, const char *, const char *> buttons[] = {
        {"nbFirst", "|<", "Prima inregistrare"},     {"nbPrior", "<", "Inregistrarea anterioara"},
        {"nbNext", ">", "Inregistrarea urmatoare"},  {"nbLast", ">|", "Ultima inregistrare"},
        {"nbInsert", "+", "O noua inregistrare"},    {"nbDelete", "-", "Sterge inregistrarea"},
        {"nbEdit", "^", "Editeaza"},                 {"nbPost", "✓", "Valideaza"},
        {"nbCancel", "x", "Anuleaza"},               {"nbRefresh", "↻", "Reactualizeaza"},
    };
    for (const auto &[name, caption, hint] : buttons) {
        auto *b = named(new QPushButton(QString::fromUtf8(caption), DBNavigator1), QString::fromLatin1(name));
        b->setToolTip(QString::fromLatin1(hint));
        b->setFixedWidth(30);
        const QString button = QString::fromLatin1(name);
        connect(b, &QPushButton::clicked, this, [this, button] { zp::guard(this, [&] { navigate(button); }); });
        nav->addWidget(b);
    }
    BitBtn1 = named(new QPushButton(QStringLiteral("Inchide"), this), QStringLiteral("BitBtn1"));
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(DBNavigator1);
    bottom->addStretch(1);
    bottom->addWidget(BitBtn1);
    auto *main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(bottom);
}

// Pairs each box with its field position in the quick table. load, postBoxes, blankNewRow and the
// typing hook all walk this list, so a box left out of it is never shown or stored. Only eight of
// the table's fifteen fields appear here.
QList<std::pair<QLineEdit *, int>> Tmfteavarapid::boxes() const
{
    return {{DBEdit1, seg::Nume},        {DBEdit2, seg::Material}, {DBEdit3, seg::Diametrul},
            {DBEdit4, seg::Lungime},     {DBEdit5, seg::PretTeava}, {DBEdit6, seg::TipFitting},
            {DBEdit7, seg::Numarul},     {DBEdit8, seg::PretFitting}};
}

void Tmfteavarapid::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    // An existing table file is opened unchanged, and a missing one is created from its registered
    // layout, so a fresh project gets an empty list. Without a project the method returns first
    // and the old cursor stays.
    const auto table = openOrCreateTable(projectFolder(), kQuickPipeTable);
    cursor_ = std::make_unique<zp::table::Cursor>(table);
    cursor_->first();
    load();
}

void Tmfteavarapid::load()
{
    // With no cursor, or an empty table, every box is cleared instead of read.
    const bool has = cursor_ && !cursor_->isEmpty();
    for (const auto &[box, field] : boxes())
        box->setText(has ? cursor_->value(field) : QString());
}

bool Tmfteavarapid::blankNewRow() const
{
    const zp::table::Cursor &c = *cursor_;
    // Needs a cursor. A row counts as new while the cursor is inserting, or while it browses an
    // empty table whose boxes show nothing stored. Example: after "+" with all boxes blank this
    // gives true; once a name is typed it gives false.
    const bool newRow = c.state() == zp::table::Cursor::State::Insert ||
                        (c.state() == zp::table::Cursor::State::Browse && c.isEmpty());
    const QList<std::pair<QLineEdit *, int>> all = boxes();
    return newRow &&
           std::all_of(all.begin(), all.end(), [](const auto &b) { return b.first->text().trimmed().isEmpty(); });
}

void Tmfteavarapid::postBoxes()
{
    zp::table::Cursor &c = *cursor_;
    // Diameters, lengths, counts and prices are never below zero (a diameter may be
    // written as a size, "15x1"): a negative number is refused before anything is stored.
    for (const auto &[box, field] : boxes()) {
        // Only a numeric box whose text parses and is below zero reaches boxSize. "15x1" fails the
        // parse and passes, while "-2" parses to -2 and is caught. Every box is checked before the
        // cursor leaves Browse.
        long double v = 0;
        if (zp::isNumberBox(box) && zp::text::tryParseExtended(box->text(), v) && v < 0)
            zp::boxSize(box);
    }
    // setValue needs an editable row, so a browsed row is put into Edit first; a row in Insert or
    // Edit is written as it stands.
    if (c.state() == zp::table::Cursor::State::Browse)
        c.edit();
    for (const auto &[box, field] : boxes())
        c.setValue(field, box->text());
    c.post();
}

void Tmfteavarapid::navigate(const QString &button)
{
    if (!cursor_)
        return;
    zp::table::Cursor &c = *cursor_;
    // Moving off a new or edited row, or starting another, stores what the boxes show,
    // as boxes bound to the table do (a new row left empty is dropped); a refused value
    // keeps the row and the boxes.
    const bool moves = button == QLatin1String("nbFirst") || button == QLatin1String("nbPrior") ||
                       button == QLatin1String("nbNext") || button == QLatin1String("nbLast") ||
                       button == QLatin1String("nbInsert");
    // Browse means nothing is pending, so only a row in Insert or Edit is stored or dropped before
    // the move. nbEdit, nbPost, nbCancel, nbDelete and nbRefresh act on the row as it is.
    if (moves && c.state() != zp::table::Cursor::State::Browse) {
        if (blankNewRow())
            c.cancel();
        else
            postBoxes();
    }
    if (button == QLatin1String("nbFirst"))
        c.first();
    else if (button == QLatin1String("nbPrior"))
        c.prior();
    else if (button == QLatin1String("nbNext"))
        c.next();
    else if (button == QLatin1String("nbLast"))
        c.last();
    else if (button == QLatin1String("nbInsert")) {
        // The new row's boxes are cleared by hand, and the return skips load for this step.
        c.append();
        for (const auto &[box, field] : boxes())
            box->clear();
        return;
    } else if (button == QLatin1String("nbEdit")) {
        // The boxes already show this row, so the return skips any reload and they keep their
        // text.
        c.edit();
        return;
    } else if (button == QLatin1String("nbPost")) {
        // "Valideaza" with every box blank on a new row (after "+", or on an empty
        // table) stores nothing.
        if (blankNewRow())
            c.cancel();
        else
            postBoxes();
    } else if (button == QLatin1String("nbCancel"))
        c.cancel();
    else if (button == QLatin1String("nbDelete")) {
        // On an empty table, or when the answer is No, nothing is deleted and the boxes are left
        // untouched.
        if (c.isEmpty() || !zp::Dialogs::askYesNo(this, QStringLiteral("Stergeti inregistrarea?")))
            return;
        c.del();
    } else if (button == QLatin1String("nbRefresh")) {
        // load runs on both paths, so the boxes match the reread table before a failure is passed
        // on.
        try {
            c.refresh();
        } catch (...) {
            load(); // said once the list shows the rows the table has
            throw;
        }
    }
    // After every move, store, cancel, delete or refresh, the boxes are refilled from the cursor's
    // current row.
    load();
}

Tmfteavarapid *mfteavarapid()
{
    return zp::formInstance<Tmfteavarapid>();
}

// Menu wiring of the forms of this file.
void zp::heating::openers::in_mfteavarapid() {
    zp::core::registerOpener(QStringLiteral("mfteavarapid"), [](const zp::core::OpenRequest &rq) {
        zp::thermal::showAsRequested(mfteavarapid(), rq);
    });
}
