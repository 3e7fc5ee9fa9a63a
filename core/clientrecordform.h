#pragma once
// The start window's client record as both programs show it ("Initializare date"):
// the boxes of one client of the register, each bound to its field, over a cursor
// on the register. What a program adds around it (the grid, the password panel,
// the buttons) stays with its own window.

#include "platform/forms/form.h"
#include "platform/table/cursor.h"

#include <memory>

class QComboBox;
class QLineEdit;

namespace zp::core {

class ClientRecordForm : public zp::Form {
    Q_OBJECT
public:
    ~ClientRecordForm() override;

    // The register as the window holds it (null before the first activation).
    zp::table::Cursor *cursor() const { return m_cursor.get(); }

    QLineEdit *DBEdit1 = nullptr; // NUMELE
    QLineEdit *DBEdit2 = nullptr; // PRENUMELE
    QLineEdit *DBEdit3 = nullptr; // ADRESA
    QLineEdit *DBEdit4 = nullptr; // TELEFON
    QLineEdit *DBEdit5 = nullptr; // PERSOANA
    QComboBox *DBComboBox1 = nullptr; // ZIUA
    QComboBox *DBComboBox2 = nullptr; // LUNA
    QComboBox *DBComboBox3 = nullptr; // ANUL
    QComboBox *DBComboBox4 = nullptr; // REZOLVAT

protected:
    explicit ClientRecordForm(QWidget *parent = nullptr);

    // Creates the boxes under `parent`, in the order above.
    void makeClientBoxes(QWidget *parent);
    // Binds the boxes made by makeClientBoxes() to their register fields.
    void bindClientBoxes(bool storeUnchanged = false);
    // Typed text goes to `field` of the row shown. `storeUnchanged`: a line edit
    // stores its text even when the field already holds it (the row turns edited).
    void bind(QWidget *control, int field, bool storeUnchanged = false);
    // A row is shown: the register's current row or the one being entered.
    bool showsARow() const;
    // The bound boxes show the row (empty without one).
    void showBoundValues();

    std::unique_ptr<zp::table::Cursor> m_cursor;
    QList<std::pair<QWidget *, int>> m_bound; // control, register field
    bool m_loading = false;
};

} // namespace zp::core
