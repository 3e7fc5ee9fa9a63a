#pragma once
// Tmfdesign, the main window of Zantrel_Plenora ("Zantrel Design Service"): the menu map,
// the quick-access bar, the room and element lists, the status bar and the plan view.
//
// Other folders reach the one instance through mfdesign() and use the members below;
// everything else of the window is private to core/.

#include <QMainWindow>
#include <QString>

class QLineEdit;
class QLabel;
class QPlainTextEdit;

namespace zp {
class StringGrid;
}
namespace zp::core {
class StepLog;
}

class Tmfdesign : public QMainWindow {
    Q_OBJECT
public:
    explicit Tmfdesign(QWidget *parent = nullptr);
    ~Tmfdesign() override;

    // ---- Members other forms read or write ----
    QLineEdit *Edit1 = nullptr;         // client box: "Client" while none is chosen, else "NUMELE PRENUMELE"
    QLineEdit *Edit2 = nullptr;         // current room: "Camera" while none is chosen
    QLabel *Label8 = nullptr;           // hidden: the room last confirmed in the room list
    QLabel *Label9 = nullptr;           // current element or object ("Obiect")
    zp::StringGrid *StringGrid3 = nullptr; // room list of the project (row 0 = titles)
    zp::StringGrid *StringGrid4 = nullptr; // elements and parts of the room, or floor-heating zones
    QPlainTextEdit *Memo1 = nullptr;    // texts of the A4 drawing pages
    QPlainTextEdit *Memo2 = nullptr;
    zp::core::StepLog &Table6;          // design-step log fluxulpr.db of the current project

    // True when a client is chosen; otherwise shows "Alegeti un client din baza de date" over
    // this window and returns false.
    bool requireClient();
    // Appends one row to the design-step log (the one append operation of every writer).
    // Throws zp::core::StepLogError when the log is not open; guarded handlers show it.
    void logStep(const QString &text);

    // The activation handler: copies the client box into the context, re-points the log,
    // refills the room and element lists and sets the menu entries from the project's files.
    void FormActivate();

    // The room list's and the element list's selection handlers (row r).
    void StringGrid3SelectCell(int col, int row);
    void StringGrid4SelectCell(int col, int row);

private:
    struct Impl;
    Impl *d;
    friend struct Impl;
};

// The one main window of the process (nullptr before it is created and after it is destroyed).
Tmfdesign *mfdesign();
