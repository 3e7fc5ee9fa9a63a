#pragma once
// The boiler room: the hub "Constructia camerei centralei" with the heating
// totals of the thermal balance, and the equipment choice forms it opens
// (burners, controls, fireplaces, radiant heaters, solar systems, other
// equipment, boilers, hot-air generators and water heaters). Every choice adds
// its line to the project's parts list.

#include "core/menuwiring.h"
#include "platform/forms/form.h"
#include "platform/table/tablefile.h"

class QComboBox;
class QLabel;
class QPushButton;
namespace zp {
class DBGrid;
class DBNavigator;
class NumberBox;
} // namespace zp

namespace zp::heating {
// Asks for the data-sheet folder while adrcdscr.adr has no row; returns it.
QString askDataSheetFolder(QWidget *over);
// The parts list of the project in a grid with its navigator of ten buttons.
zp::DBNavigator *partsNavigator(QWidget *parent, const QString &name);
void showParts(zp::DBGrid *grid);
// An editable catalogue or parts grid: typed cells are written at once, the
// navigator's insert adds an empty row to fill in. `edited`, when given, runs
// on a typed cell's row before it is written (cells that follow the typed one).
void wireEditableGrid(zp::DBGrid *grid, zp::DBNavigator *nav,
                      std::function<void(int row, int field)> edited = {});
// A grid over a table its form opens again at every activation (an opening reads
// what other programs stored since, and keeps the rows kept over a refused save):
// a grid that shows that table already keeps its row and what was typed in it, as
// does one whose boxes hold text typed and not posted over the table they show.
// True when the grid is to list the table anew (its first showing), for the form to
// set it and stand on its first row.
bool listsAnewAtActivation(zp::DBGrid *grid, const zp::table::TablePtr &table, const zp::DBNavigator *nav);
// Shows a choice form as the request asks; opened from the (modal) hub it
// becomes a window of the hub, so the designer can work in it meanwhile.
void showChoiceForm(zp::Form *form, const zp::core::OpenRequest &rq);
} // namespace zp::heating

// ---- The hub

class Tmfalegerecazan : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfalegerecazan(QWidget *parent = nullptr);

    zp::NumberBox *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
                  *Edit6 = nullptr, *Edit7 = nullptr;
    zp::DBGrid *zebdbgrid1 = nullptr;
    zp::DBNavigator *DBNavigator1 = nullptr;
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *SpeedButton8 = nullptr,
                *SpeedButton9 = nullptr, *SpeedButton10 = nullptr, *SpeedButton11 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QLabel *noResults = nullptr; // the note shown while rezultat.dbf is missing

    void FormActivate() override;
    void press(QPushButton *button);

private:
    struct Target {
        QPushButton *button;
        QString log;
        QString form;
    };
    QList<Target> targets_;
};
Tmfalegerecazan *mfalegerecazan();

// ---- The common shape of the simple choice forms

class ChoiceForm : public zp::Form {
    Q_OBJECT
public:
    struct Member {
        QString instance;
        QString caption;
        QString catalogue;
        bool need = false;
        QString countCaption;
        // The confirmation and the parts line of a catalogue row.
        std::function<QString(const zp::table::TableFile &, int)> question;
        std::function<QStringList(const zp::table::TableFile &, int, const QString &count)> line;
        QStringList columns; // grid columns (all when empty)
    };
    ChoiceForm(Member member, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    zp::DBGrid *DBGrid1 = nullptr;
    zp::DBGrid *DBGrid2 = nullptr;
    zp::DBNavigator *DBNavigator1 = nullptr;
    zp::NumberBox *Edit1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QString dataSheetFolder;

    void FormActivate() override;
    void DBGrid1CellClick();
    void BitBtn1Click();

private:
    Member m_;
};

#define ZP_CHOICE_FORM(Class)                                                                                  \
    class Class : public ChoiceForm {                                                                          \
    public:                                                                                                    \
        explicit Class(QWidget *parent = nullptr);                                                             \
    }
ZP_CHOICE_FORM(Tmfalegerearzatoare);
ZP_CHOICE_FORM(Tmfalegereautomatizari);
ZP_CHOICE_FORM(Tmfalegereseminee);
ZP_CHOICE_FORM(Tmfalegereradiante);
ZP_CHOICE_FORM(Tmfalegeresistemesolare);
ZP_CHOICE_FORM(Tmfalegealtele);
#undef ZP_CHOICE_FORM

// ---- Boilers and hot-air generators

class HeatSourceForm : public zp::Form {
    Q_OBJECT
public:
    enum Kind { Boilers, HotAir };
    HeatSourceForm(Kind kind, QWidget *parent = nullptr);

    QComboBox *ComboBox1 = nullptr;
    zp::NumberBox *Edit1 = nullptr;
    zp::DBGrid *DBGrid1 = nullptr;
    zp::DBNavigator *DBNavigator1 = nullptr;
    zp::DBGrid *DBGrid2 = nullptr;
    zp::DBNavigator *DBNavigator2 = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QString dataSheetFolder;

    void FormActivate() override;
    void ComboBox1Click();
    void DBGrid1CellClick();
    void SpeedButton1Click();

private:
    Kind kind_;
};

class Tmfalegerecazane : public HeatSourceForm {
public:
    explicit Tmfalegerecazane(QWidget *parent = nullptr) : HeatSourceForm(Boilers, parent) {}
};
class Tmfalegeregeneratoareaercald : public HeatSourceForm {
public:
    explicit Tmfalegeregeneratoareaercald(QWidget *parent = nullptr) : HeatSourceForm(HotAir, parent) {}
};

// ---- Water heaters: plate exchangers and coil boilers

class Tmfalegereboiler : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfalegereboiler(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    zp::DBGrid *DBGrid1 = nullptr; // scp.db
    zp::DBGrid *DBGrid2 = nullptr; // boilere.db
    zp::NumberBox *Edit1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QWidget *Panel3 = nullptr;
    QString dataSheetFolder;

    void FormActivate() override;
    void Label1Click();
    void Label2Click();
    void DBGrid1CellClick();
    void DBGrid2CellClick();
    void Label1MouseMove();
    void Label2MouseMove();
    void Panel3MouseMove();
    void BitBtn2Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
