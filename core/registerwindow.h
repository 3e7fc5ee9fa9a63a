#pragma once
// The project register window ("Gestiunea Proiectelor") as both programs show it:
// the client's boxes over the register rows, filters by finished and unfinished
// project, searches by family name, deadline and responsible person, the printed
// lists and deleting a client's project with its folder. Each program gives the
// folder of its register, how a changed row is stored and how a project folder is
// found, checked and removed.

#include "core/projectdeletion.h"
#include "core/raportlistacompleta.h"
#include "platform/forms/form.h"
#include "platform/table/cursor.h"

#include <functional>
#include <memory>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace zp {
class DBGrid;
}

namespace zp::core {

class RegisterWindow : public zp::Form {
    Q_OBJECT
public:
    ~RegisterWindow() override;

    void DupaNume1Click();
    void DupaData1Click();
    void Dupapersoanaresponsabila1Click();

    // The register rows the window lists (table rows, in table order) and the current one.
    QList<int> listedRows() const;
    int currentRow() const; // table row, -1 when the list is empty

    QLineEdit *DBEdit1 = nullptr; // NUMELE
    QLineEdit *DBEdit2 = nullptr; // PRENUMELE
    QLineEdit *DBEdit3 = nullptr; // ADRESA
    QLineEdit *DBEdit4 = nullptr; // TELEFON
    QLineEdit *DBEdit5 = nullptr; // PERSOANA
    QLineEdit *DBEdit6 = nullptr; // ZIUA
    QLineEdit *DBEdit7 = nullptr; // LUNA
    QLineEdit *DBEdit8 = nullptr; // ANUL
    QComboBox *DBComboBox1 = nullptr; // REZOLVAT
    zp::DBGrid *DBGrid1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu2 = nullptr;

protected:
    // `boxesEditable`: the boxes take typed text (enabled once the window is unlocked),
    // otherwise they only show the row. `stepwiseDateSearch`: the search by date
    // narrows the list after the year and again after the month, offering the first
    // listed row's month and day; otherwise it asks all three from the current row.
    RegisterWindow(QWidget *parent, bool boxesEditable, bool stepwiseDateSearch);

    // The folder that holds the register, its project folders and its printed lists.
    virtual QString registerFolder() const = 0;
    // Stores what was changed on the row being edited; false (with the message shown)
    // when the register refuses it: the designer stays on the row.
    virtual bool commitPending() = 0;
    // The grid moved to another row.
    virtual void currentRowChanged() = 0;
    // The project folder of a client, or empty with the reason in `refusal`.
    virtual QString projectFolderOf(const QString &surname, const QString &firstName, QString *refusal) = 0;
    // The register row other than `row` whose client has the same project folder (the
    // whole register, whatever the filter); -1 when none.
    virtual int rowSharingProjectFolder(int row) const = 0;
    virtual bool projectIsOpen(const QString &folder) const = 0;
    virtual DeletionResult deleteProject(const QString &folder) = 0;
    virtual bool mayDelete() const { return true; }
    virtual void printList(ListChoice choice);

    // The "Data limita" row and the rows above it, row 5 and up of `form`.
    void addClientRows(QGridLayout *form);
    // |<, <, >, >|, the check mark that stores the row and the refresh of the register,
    // made by `make` (parent, name, text, hint) and wired.
    QList<QToolButton *> makeNavigator(
        const std::function<QToolButton *(const char *, const char *, const char *)> &make);
    QMenu *makeSearchMenu(const char *name);
    QMenu *makePrintMenu(const char *name, const char *finishedEntry, const char *unfinishedEntry);
    // The label that names the filter in force.
    QLabel *makeFilterLabel(const char *name);

    // Shows the register `table` as its opening read it, keeping the current client.
    void showRegister(const zp::table::TablePtr &table);
    void relist(quint64 keepRowId = 0);
    void loadControls();
    void goToListed(int index);
    void setFilter(const zp::table::FieldValues &filter);
    // "Proiecte rezolvate" / "Proiecte nerezolvate".
    void showSolved(bool solved);
    // No filter, then `menu` under `button`.
    void popUpWithoutFilter(QMenu *menu, QWidget *button);
    // "-": deletes the project of the current row and, once its folder is gone, the row.
    void deleteCurrentProject();

    QList<std::pair<QWidget *, int>> m_bound; // box, register field
    std::unique_ptr<zp::table::Cursor> m_cursor;
    zp::table::FieldValues m_filter; // in force until replaced or removed, also across activations
    QLabel *m_filterLabel = nullptr;
    int m_editedRow = -1; // table row whose fields were changed and not yet stored
    bool m_loading = false;
    bool m_gridEditable = false; // the grid edits every column but the names

private:
    void ensureOpen();
    void navigate(int step);
    bool m_stepwiseDateSearch;
};

} // namespace zp::core
