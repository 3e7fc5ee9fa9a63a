#pragma once
// Tmfdesign, the main window of Zantrel_Plenora ("Zantrel Design Service"): the menu map,
// the quick-access bar, the room and element lists, the status bar and the plan view.
//
// Other folders reach the one instance through mfdesign() and use the public members;
// everything else of the window is private to core/.

#include "core/plangeometry.h"
#include "core/steplog.h"
#include "platform/forms/form.h"

#include <QImage>
#include <QMainWindow>
#include <QString>

class QCheckBox;
class QFrame;
class QLineEdit;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class BackgroundPicture;
class ZonePanel;

namespace zp {
class StringGrid;
}
namespace zp::cad {
class Drawing;
class Viewport;
class Interaction;
} // namespace zp::cad

// The main window's caption with a project open: this text, then the client's name.
inline const QString kProjectCaption = QStringLiteral("Zantrel Lumora - Plenora - ");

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
    QPlainTextEdit *Memo1 = nullptr;       // print panel: the designer's observations
    QPlainTextEdit *Memo2 = nullptr;       // print panel: the legend made of the object list
    zp::core::StepLog Table6;              // design-step log fluxulpr.db of the current project
    zp::cad::Drawing *LocalCAD = nullptr;  // the drawing of the plan view
    zp::cad::Viewport *LocalView = nullptr; // the plan view
    zp::cad::Interaction *LocalPrg = nullptr; // the plan view's interaction program
    QMenu *LocalPopUp = nullptr;           // the plan view's popup menu
    QMenu *PopupMenu1 = nullptr;           // the element list's popup menu (loop sketches)

    // ---- Plan editor controls ----
    zp::StringGrid *StringGrid1 = nullptr; // object list: number and name of each named object
    BackgroundPicture *DBImage2 = nullptr; // background picture behind the plan view
    QFrame *Panel4 = nullptr;              // print panel
    QLabel *DBImage1 = nullptr;            // print panel: the picture of the plan
    QCheckBox *CheckBox1 = nullptr;        // "Pe Inaltime"
    QCheckBox *CheckBox2 = nullptr;        // "Pe Latime"
    QPushButton *BitBtn1 = nullptr;        // "Tipareste"
    QPushButton *BitBtn2 = nullptr;        // "Inchide"
    ZonePanel *Panel6 = nullptr, *Panel7 = nullptr, *Panel8 = nullptr, *Panel9 = nullptr, *Panel10 = nullptr;
    // The text of a status bar panel (0 cursor, 1 lengths, 2 length unit, 3 fixed text).
    QString statusPanel(int index) const;

    // True when a client is chosen; otherwise shows "Alegeti un client din baza de date"
    // over this window and returns false.
    bool requireClient();
    // Appends one row to the design-step log: the one append operation of every writer.
    // Throws when no project log is open (guarded handlers show the message).
    void logStep(const QString &text);
    // The client register's hand-over: the client box shows the chosen client.
    void setClient(const QString &displayName);
    // Another project is started: no room is current (the room box reads "Camera") and no
    // element or object waits to be placed.
    void letGoOfProject();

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

    // ---- Plan editor handlers (menu entries, tool buttons, popup entries, view events) ----
    void AddLineBtnClick();
    void AddArcBtnClick();
    void AddPolylineBtnClick();
    void AddPolygonBtnClick();
    void AddSplineBtnClick();
    void AddFrameBtnClick();
    void AddRectangleBtnClick();
    void AddEllipseBtnClick();
    void AddFillEllipseBtnClick();
    void TextBtnClick();
    void DefBlockBtnClick();
    void AddBlockBtnClick();
    void MoveBtnClick();
    void RotateBtnClick();
    void EditBtnClick();
    void Left1Click();
    void Center1Click();
    void Right1Click();
    void LocalPrgStartOperation();
    void LocalPrgEndOperation();
    void LocalPrgStopOperation();
    void LocalPrgDescriptionChanged();
    void Accept1Click();
    void Cancel1Click();
    void Zoomarea1Click();
    void Zoomin1Click();
    void Zoomout1Click();
    void Zoomall1Click();
    void Panning1Click();
    void Setpoint1Click();
    void Grid1Click();
    void Culoaredefundal1Click();
    void Activata1Click();
    void Dezactivata1Click();
    void Refresh2Click();
    void Pentrudesenare1Click();
    void LocalPopUpPopup();
    void LocalViewMouseMove2D(QPointF world, QPoint pixel);
    void LocalViewMouseDown2D(QPointF world, QPoint pixel);
    void LocalViewMouseUp2D(QPointF world, QPoint pixel);
    void LocalViewDblClick();
    void LocalViewKeyDown();
    // Drawing files and layers.
    void New1Click();
    void Load1Click();
    void Save1Click();
    void Merge1Click();
    void ImportDXF1Click();
    void ExportDXF1Click();
    void Layers1Click();
    // Object list and printing.
    void StringGrid1SelectCell(int col, int row);
    void Print1Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void Copytoclipboard1Click();
    void Capturadeimagine1Click();
    // Steps after the picture of "Imprima": the panel with the picture, the tables and the legend.
    void showPrintPanel(const QImage &picture);
    // Background picture.
    void Incarcaimagineadefundal1Click();
    void Stergeimagineadefundal1Click();
    void Activat1Click();
    void Dezactivat1Click();
    void Inchisa1Click();
    void Deschisa1Click();
    void Incadreazaimagineadefundal1Click();
    // Floor-heating loop sketches.
    void Spiralapeverticala1Click();
    void Spiralaorizontala1Click();
    void Spiralasensulacelordeceas1Click();
    void Spiralainversacelordeceas1Click();
    void StergeImaginearetelei1Click();
    void Image5DblClick(int zonePanel);
    void Panel6MouseDown();
    void Panel6MouseUp();
    void PanelMouseMove(ZonePanel *panel, int x, int y);
    void Valideazareteauadepardoseala1Click();

    // The object list's rows: the drawing id of each object and its name.
    const QList<zp::core::ObjectRow> &objectRows() const;
    // The current file of the drawing (last loaded or saved), empty when none.
    QString drawingFile() const;
    // True while the drawing has changes not saved to its file.
    bool drawingModified() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Impl;
    Impl *d;
};

// The one main window of the process (nullptr before it is created and after it is destroyed).
Tmfdesign *mfdesign();
