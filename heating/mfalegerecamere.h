#pragma once
// "Reteaua camerei": the radiator choice of one room. The designer searches the
// radiator catalogue by output and by the largest height and width that fit, picks
// radiators one by one into the parts list (and, where a network table exists,
// as its receptors) and sees the installed output grow against the need.

#include "platform/forms/form.h"
#include "platform/table/tablefile.h"

class QLabel;
class QPushButton;
class QTableWidget;
namespace zp {
class NumberBox;
class StringGrid;
} // namespace zp

class Tmfalegerecamere : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfalegerecamere(QWidget *parent = nullptr);

    QLabel *DBText1 = nullptr;            // the room's name as camere.db holds it
    zp::NumberBox *Edit3 = nullptr;       // need, W
    zp::NumberBox *Edit1 = nullptr;       // largest height, mm (may be empty)
    zp::NumberBox *Edit2 = nullptr;       // largest width, mm (may be empty)
    QPushButton *SpeedButton1 = nullptr;  // "DA": several radiators in the room
    QPushButton *BitBtn2 = nullptr;       // "Cauta cu aceste conditii"
    zp::StringGrid *StringGrid1 = nullptr; // candidates: type, name, width x height, output
    QLabel *Label8 = nullptr;             // installed output, W
    QTableWidget *DBGrid2 = nullptr;      // the room's rows of the parts list
    QWidget *DBNavigator1 = nullptr;      // move, insert, edit, post, cancel, refresh
    QWidget *DBNavigator2 = nullptr;      // delete
    zp::NumberBox *Edit4 = nullptr;       // column (riser) of the next radiator
    QPushButton *BitBtn1 = nullptr;       // "Inapoi"

    // The hub's hand-over: the room and its need (W, as listed); shows the form.
    void openFor(const QString &room, const QString &need_W);
    // Another project is started: the room handed over, its need, the typed height, width
    // and column, the candidates and the room's parts go, and the form closes; the hub
    // hands the next room over.
    void letGoOfProject();

    void FormActivate() override;
    void BitBtn2Click();
    void StringGrid1SelectCell(int col, int row);
    void SpeedButton1Click();
    // The second navigator's delete: removes the current parts row of the room.
    void DBNavigator2Click();
    void DBGrid2CellClick(int row, int col);
    void BitBtn1Click();

    // The first navigator's buttons.
    void navigate(const QString &button);

    double installedOutput_W() const { return installed_W_; }
    bool severalRadiators() const { return several_; }

private:
    void refreshParts();
    void showInstalled();
    int currentPartRow() const; // row of the parts table under the grid's current row, -1 if none

    double installed_W_ = 0;
    bool several_ = false;
    bool editing_ = false;         // grid cells of the current row are being edited
    bool inserting_ = false;       // the last grid row is a new row not yet stored
    zp::table::TablePtr catalogue_;
    QList<int> candidates_;        // catalogue rows of the candidate lines
    QList<quint64> partIds_;       // identities of the room's parts rows, in grid order
};

// The one instance, created on first use and kept for the run.
Tmfalegerecamere *mfalegerecamere();

namespace zp::heating {
// What the hub hands to the radiator choice.
struct RoomChoice {
    QString room;
    QString need_W;
};
} // namespace zp::heating
