/*
 * Builds the client boxes of a register record, binds each to a register field through the cursor
 * and fills them from the row shown. Typed text goes straight to the cursor's row, while
 * showBoundValues sets m_loading so that filling the boxes is not stored back. The boxes must be
 * made before they are bound, and m_cursor is not set here.
 */
#include "core/clientrecordform.h"
#include "core/registerwidgets.h"

#include "core/coretables.h"
#include "platform/forms/guard.h"

#include <QComboBox>
#include <QLineEdit>

using zp::table::Cursor;

namespace zp::core {

ClientRecordForm::ClientRecordForm(QWidget *parent) : zp::Form(parent) {}

ClientRecordForm::~ClientRecordForm() = default;

void ClientRecordForm::makeClientBoxes(QWidget *parent)
{
    auto edit = [parent](const char *name) {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    DBEdit1 = edit("DBEdit1");
    DBEdit2 = edit("DBEdit2");
    DBEdit3 = edit("DBEdit3");
    DBEdit4 = edit("DBEdit4");
    DBEdit5 = edit("DBEdit5");
    // The combo boxes offer day numbers 1 to 31, month numbers 1 to 12, a run of year numbers, and
    // a single NU.
    DBComboBox1 = editableListBox(parent, "DBComboBox1", numberTexts(1, 31));
    DBComboBox2 = editableListBox(parent, "DBComboBox2", numberTexts(1, 12));
    DBComboBox3 = editableListBox(parent, "DBComboBox3", numberTexts(2001, 2006));
    DBComboBox4 = editableListBox(parent, "DBComboBox4", {QStringLiteral("NU")});
}

void ClientRecordForm::bindClientBoxes(bool storeUnchanged)
{
    // storeUnchanged reaches only the line edits; the combo boxes always store changed text alone.
    bind(DBEdit1, reg::Numele, storeUnchanged);
    bind(DBEdit2, reg::Prenumele, storeUnchanged);
    bind(DBEdit3, reg::Adresa, storeUnchanged);
    bind(DBEdit4, reg::Telefon, storeUnchanged);
    bind(DBEdit5, reg::Persoana, storeUnchanged);
    bind(DBComboBox1, reg::Ziua);
    bind(DBComboBox2, reg::Luna);
    bind(DBComboBox3, reg::Anul);
    bind(DBComboBox4, reg::Rezolvat);
}

bool ClientRecordForm::showsARow() const
{
    // Any cursor state other than Browse counts, so a row being entered shows even before it has a
    // row position.
    return m_cursor && (m_cursor->row() >= 0 || m_cursor->state() != Cursor::State::Browse);
}

void ClientRecordForm::bind(QWidget *control, int field, bool storeUnchanged)
{
    m_bound.append({control, field});
    auto store = [this, field](const QString &text, bool always) {
        zp::guard(this, [&] {
            // Text typed where no client is shown (an empty register, before "+") belongs to
            // no row: it is never stored as a client of its own.
            if (!m_loading && showsARow() && (always || m_cursor->value(field) != text))
                m_cursor->setValue(field, text);
        });
    };
    // Line edits answer only to typing, but combo boxes also signal when showBoundValues sets
    // their text, which m_loading stops. Other widget kinds are recorded in m_bound but never
    // connected or filled.
    if (auto *e = qobject_cast<QLineEdit *>(control))
        connect(e, &QLineEdit::textEdited, this, [store, storeUnchanged](const QString &t) { store(t, storeUnchanged); });
    else if (auto *c = qobject_cast<QComboBox *>(control))
        connect(c, &QComboBox::currentTextChanged, this, [store](const QString &t) { store(t, false); });
}

void ClientRecordForm::showBoundValues()
{
    m_loading = true;
    const bool has = showsARow();
    for (auto [w, field] : m_bound) {
        // Without a row each bound box is cleared.
        const QString v = has ? m_cursor->value(field) : QString();
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(v);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            c->setEditText(v);
    }
    m_loading = false;
}

} // namespace zp::core
