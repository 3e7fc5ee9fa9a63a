#pragma once
// Tmfdesign, the main window of Zantrel_Plenora ("Zantrel Design Service"): the menu map,
// the quick-access bar, the room and element lists, the status bar and the plan view.
//
// Other folders reach the one instance through mfdesign() and use the public members;
// everything else of the window is private to core/.

#include "core/steplog.h"
#include "platform/forms/form.h"

#include <QMainWindow>
#include <QString>

class QLineEdit;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace zp {
class StringGrid;
}
namespace zp::cad {
class Drawing;
class Viewport;
class Interaction;
} // namespace zp::cad

class Tmfdesign : public QMainWindow, public zp::ActivationTarget {
    Q_OBJECT
public:
    // Builds the window and runs its creation steps (program-folder tables, background
    // picture, block library, initial plan-editor state); each step that fails is reported
    // and the others still run.
    explicit Tmfdesign(QWidget *parent = nullptr);
    ~Tmfdesign() override;

    // ---- Members other forms read or write ----
    QLineEdit *Edit1 = nullptr;            // client box: "Client" while none is chosen, else "NUMELE PRENUMELE"
    QLineEdit *Edit2 = nullptr;            // current room: "Camera" while none is chosen
    QLabel *Label8 = nullptr;              // hidden: the room last confirmed in the room list
    QLabel *Label9 = nullptr;              // current element or object ("Obiect")
    zp::StringGrid *StringGrid3 = nullptr; // room list of the project (row 0 = titles)
    zp::StringGrid *StringGrid4 = nullptr; // elements and parts of the room, or floor-heating zones
    QPlainTextEdit *Memo1 = nullptr;       // texts of the A4 drawing pages
    QPlainTextEdit *Memo2 = nullptr;
    zp::core::StepLog Table6;              // design-step log fluxulpr.db of the current project
    zp::cad::Drawing *LocalCAD = nullptr;  // the drawing of the plan view
    zp::cad::Viewport *LocalView = nullptr; // the plan view
    zp::cad::Interaction *LocalPrg = nullptr; // the plan view's interaction program
    QMenu *PopupMenu1 = nullptr;           // the plan view's popup menu

    // True when a client is chosen; otherwise shows "Alegeti un client din baza de date"
    // over this window and returns false.
    bool requireClient();
    // Appends one row to the design-step log: the one append operation of every writer.
    // Throws when no project log is open (guarded handlers show the message).
    void logStep(const QString &text);
    // The client register's hand-over: the client box shows the chosen client.
    void setClient(const QString &displayName);

    // Runs a menu entry, a quick-access button or a tool button by its object name, as a
    // click does (guarded). False when the name is unknown or the entry is disabled.
    bool runEntry(const QString &objectName);
    // Sets the enabled state and hint of every entry from the registered openers and the
    // project's files; called by the activation and when an opener is registered.
    void updateEntries();

    // Activation: copies the client box into the context, re-points the design-step log,
    // refills the room and element lists and sets the entries from the project's files.
    void FormActivate() override;
    // The room list's and the element list's selection handlers.
    void StringGrid3SelectCell(int col, int row);
    void StringGrid4SelectCell(int col, int row);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Impl;
    Impl *d;
};

// The one main window of the process (nullptr before it is created and after it is destroyed).
Tmfdesign *mfdesign();
