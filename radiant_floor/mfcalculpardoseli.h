#pragma once
// "Proiectare Pardoseli rerovie": the floor heating of one room, designed by zones. The
// room (the main window's current room) is split into edge zones and "Central" from the
// thermal-balance tables, or its saved zone file is loaded; the designer edits the zones,
// chooses the room type, pipe and covering, picks a mean floor temperature per zone from
// the candidate table and clicks a pipe spacing to design the zone; the nomogram shows the
// fits of the chosen covering. "Salveaza" keeps the grid in the room's zone file,
// "Tipareste" previews it; closing hands the zones and their spacings to the main window's
// element list, where the plan editor's loop sketch finds them.

#include "platform/forms/form.h"
#include "radiant_floor/floorzones.h"

#include <QImage>
#include <QList>
#include <QMap>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
namespace zp {
class NumberBox;
class StringGrid;
} // namespace zp

class Tmfcalculpardoseli : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfcalculpardoseli(QWidget *parent = nullptr);
    ~Tmfcalculpardoseli() override;

    QLabel *Label1 = nullptr;            // "Pardoseli Revurov"
    QLabel *Label5 = nullptr;            // "Pardoseli Revurov"
    QLabel *Label3 = nullptr;            // "Zantrel - Pardoseli Revurov"
    QLabel *Label10 = nullptr;
    zp::NumberBox *Edit1 = nullptr;      // heat need of the room, W
    QLabel *Label12 = nullptr;
    zp::NumberBox *Edit2 = nullptr;      // floor area of the room, m²
    QComboBox *ComboBox3 = nullptr;      // room type ("Tipul incaperii")
    zp::StringGrid *StringGrid5 = nullptr; // the zone grid
    QComboBox *ComboBox1 = nullptr;      // covering ("Material")
    QPushButton *BitBtn3 = nullptr;      // "Calculeaza Zonele"
    QLabel *Label60 = nullptr;
    QLineEdit *Edit3 = nullptr;          // interior temperature ti, °C
    QLabel *Label2 = nullptr;            // "°C"
    QLabel *Label67 = nullptr;           // " Teava"
    QComboBox *ComboBox2 = nullptr;      // pipe ("0", "17x2", "20x2")
    QFrame *Panel7 = nullptr;            // white design panel
    QPushButton *BitBtn4 = nullptr;      // "Salveaza"
    QPushButton *BitBtn1 = nullptr;      // "Tipareste"

    // On the design panel.
    QLabel *Image1 = nullptr;            // the nomogram
    QLabel *Label19 = nullptr, *Label58 = nullptr, *Label59 = nullptr;
    QLabel *Label4 = nullptr;            // horizontal scale of 17x2
    QLabel *Label17 = nullptr;           // horizontal scale of 20x2
    QList<QLabel *> scale17;             // "14" ... "39"
    QList<QLabel *> scale20;             // "0" ... "25"
    QCheckBox *CheckBox4 = nullptr;      // "Compara"
    QCheckBox *CheckBox3 = nullptr;      // "Trasare"
    zp::StringGrid *StringGrid6 = nullptr; // candidate floor temperatures
    QLabel *Label66 = nullptr;           // current zone, "-" while none
    QFrame *Panel8 = nullptr;            // the spacing labels
    QLabel *Label62 = nullptr, *Label74 = nullptr, *Label63 = nullptr, *Label73 = nullptr, *Label72 = nullptr,
           *Label64 = nullptr, *Label71 = nullptr, *Label70 = nullptr, *Label65 = nullptr, *Label69 = nullptr,
           *Label68 = nullptr;
    QLineEdit *Edit4 = nullptr;          // mean agent temperature tm of the current zone, °C
    QLabel *Label61 = nullptr;           // "Flux total"
    zp::NumberBox *Edit5 = nullptr;      // heat given by all zones, W

    void FormActivate() override;
    void BitBtn3Click();
    void Edit3Change();
    void ComboBox2Change();
    void ComboBox1Change();
    void StringGrid5SelectCell(int col, int row);
    void StringGrid6SelectCell(int col, int row);
    void Edit4Change();
    void CheckBox3Click();
    void BitBtn4Click();
    void BitBtn1Click();
    // The spacing labels: each designs the current zone for its spacing.
    void Label68Click();
    void Label69Click();
    void Label65Click();
    void Label70Click();
    void Label71Click();
    void Label64Click();
    void Label72Click();
    void Label73Click();
    void Label63Click();
    void Label74Click();
    void Label62Click();

    int currentZoneRow() const { return currentZoneRow_; }
    QString currentZoneName() const { return currentZoneName_; }
    const QImage &picture() const { return picture_; }
    // The zone grid's rows, every column (row 0 the titles).
    QList<QStringList> gridRows() const;
    // The room and client the form works for (the main window's boxes).
    QString room() const;
    // A room is chosen in the main window (its box reads neither "Camera" nor nothing).
    bool roomChosen() const;
    QString client() const;
    QString folder() const;
    // The question asked before the program ends while the grid holds zones changed since
    // they were loaded, zoned or saved; empty while nothing would be lost.
    QString unsavedZonesQuestion() const;
    // Another project is started: the zone grid with what was made of it (the candidates, tm,
    // the total flux), the room's figures (Edit1 to Edit3) and the room held go; the room
    // type, pipe and covering stay. A zoning that then fails leaves all of them empty.
    void letGoOfProject();

protected:
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTitles();
    // Zones the room from its tables; `sameRoom`: the grid holds this room already, its
    // columns 6 to 13 stay and a room without exterior elements is not asked about again.
    void zoneTheRoom(bool sameRoom);
    void loadZones(bool sameRoom);
    // The grid holds a room whose zones were changed since they were loaded, zoned or saved.
    bool holdsUnsavedZones() const;
    // Edit1 and Edit2 from the room's tables; `sameRoom`: the form holds this room already,
    // and a heat need or area the designer typed while its tables give none stays.
    void showRoomFigures(const zp::radiant::Zoning &z, bool sameRoom);
    // One of those boxes; `shown` is the figure last set into it from the tables.
    void showFigure(zp::NumberBox *box, QString &shown, const QString &fromTables, bool sameRoom);
    // Edit3 from the room's element rows (`ti`, °C); without one, a room the form takes anew
    // starts with none (never another room's) and the room held keeps what Edit3 shows.
    void showInteriorTemperature(const std::optional<QString> &ti, bool sameRoom);
    // Asks for the floor area of a room without exterior elements that the form takes anew.
    void askForArea(const zp::radiant::Zoning &z, bool sameRoom);
    void handOver();
    void resetCurrentZone();
    void setZoneRows(const QList<QStringList> &rows, int firstRow, int rowCount);
    void fillCandidates();
    void designZone(int spacing_mm);
    void showPipeScales(zp::radiant::Pipe pipe);
    void showPicture();
    QString coveringText() const;
    QString pipeText() const;
    QString roomTypeText() const;

    QString heldKey_;                 // project folder and room the grid holds
    QString needShown_;               // the heat need last set into Edit1 from the tables, W, and
    QString areaShown_;               // the floor area last set into Edit2, m²; another text in
                                      // either box was typed by the designer
    QList<QStringList> keptZones_;    // the zones as last loaded, zoned or saved
    int currentZoneRow_ = 0;
    QString currentZoneName_;
    QImage picture_;
    bool quiet_ = false;              // the form itself is changing its boxes
    QMap<QLabel *, int> spacingOf_;   // spacing label -> spacing, mm
};

// The one instance, created on first use and kept for the run.
Tmfcalculpardoseli *mfcalculpardoseli();
