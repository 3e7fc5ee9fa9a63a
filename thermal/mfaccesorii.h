#pragma once
// "Calcul accesorii": from the finished heat balance of a project, the heating
// pump flow of every riser column, the hot-water pump, the water volume and
// the expansion vessels, the hot-water boiler with its standard size and the
// fuel consumptions; the results row of rezultat.dbf.

#include "platform/forms/form.h"

#include <array>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
namespace zp::thermal {
struct AccessoryResult;
class HeatReport;
}

class Tmfaccesorii : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfaccesorii(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;   // supply temperature, °C, whole number
    QLineEdit *Edit2 = nullptr;   // return temperature, °C, whole number
    QLineEdit *Edit3 = nullptr;   // temperature drop, K
    QLineEdit *Edit4 = nullptr;   // mean temperature, °C
    QLineEdit *Edit5 = nullptr;   // factor c of the heat carrier
    QLineEdit *Edit23 = nullptr;  // temperature rise of the hot water, K
    QLineEdit *Edit8 = nullptr;   // heat for heating, kW
    QLineEdit *Edit9 = nullptr;   // heat for hot water, kW
    QComboBox *ComboBox1 = nullptr; // heating-pump flows, m3/h, one per column
    QLineEdit *Edit7 = nullptr;   // hot-water pump flow, m3/h
    QLineEdit *Edit10 = nullptr;  // water volume, l
    QLineEdit *Edit11 = nullptr;  // expansion volume, l
    QLineEdit *Edit14 = nullptr;  // maximum pressure, bar
    QLineEdit *Edit15 = nullptr;  // minimum pressure, bar
    QLineEdit *Edit12 = nullptr;  // open expansion vessel, l
    QLineEdit *Edit13 = nullptr;  // closed expansion vessel, l
    QLineEdit *Edit16 = nullptr;  // computed boiler volume, l
    QLineEdit *Edit24 = nullptr;  // standard boiler, l, or "-"
    QPushButton *SpeedButton1 = nullptr; // "Montati Boilere"
    QPushButton *SpeedButton2 = nullptr; // "Montati SCP"
    QLineEdit *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr; // efficiencies: boiler, network, radiators
    std::array<QLineEdit *, 24> fuelBoxes{}; // Edit17..Edit19, Edit26..Edit46, row by row
    QPushButton *BitBtn3 = nullptr; // "Raport final"

    // The report menus "Raport final" opens: PopupMenu1 for a detailed
    // project, PopupMenu2 for a quick one. An item is offered when the
    // project has the table its report runs over and, for the hot-water and
    // quick reports, when the menu rules below still allow it.
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Raportamanuntit1 = nullptr;             // raport1
    QAction *Raportadaosuridecompensare1 = nullptr;  // raportadaosuri
    QAction *Raportapacaldamenajera1 = nullptr;      // raportacm
    QAction *Raportaccesorii1 = nullptr;             // raportulfinal
    QAction *Raportelementeconstructive1 = nullptr;  // the element lists (submenu)
    QAction *RaportSTAS19071 = nullptr;              // the STAS 1907 table form
    QAction *RaportRapid1 = nullptr;                 // raport2
    QAction *Raportasociatiideproprietari1 = nullptr; // raport3
    QAction *Raportapacaldamenajera2 = nullptr;      // raportacm
    QAction *Raportaccesorii2 = nullptr;             // raportulfinal

    int boilersMounted = 0; // 1 after "Montati Boilere", 0 after "Montati SCP"
    int boilerPower = 0;    // kW of the standard boiler last chosen
    // The 39 figures "Raport final" captured last, in the order the accessories
    // report prints them: the five temperatures and c, the two heats, the
    // hot-water pump, water and expansion volumes, the two pressures, the two
    // vessels, the boiler, then the fuel grid row by row. Empty until then.
    QStringList accessoryReportValues;

    void FormActivate() override;
    void BoxChange(QLineEdit *box);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtn3Click();

    // The twelve values of rezultat.dbf as the boxes show them.
    QStringList resultRowValues() const;
    // Enables the items of both report menus from the current project's
    // tables and the menu rules.
    void updateReportMenus();

protected:
    void FormClose() override;

private:
    void recompute(bool activation);
    QString boilerValue() const;   // the standard size, or the computed volume when none fits
    QString hotWaterValue() const; // the mounted boiler's power, or the heat for hot water
    void apply(const zp::thermal::AccessoryResult &r, bool activation);
    void buildReportMenus();
    void previewReport(const zp::thermal::HeatReport &report);

    bool applying_ = false;

    // What the menu rules allow, kept for the run. The hot-water report of a
    // project sized by persons (acmpers.db) would run over a stale draw-point
    // table: the quick menu stops offering it once such a project was seen,
    // and the detailed menu while persons are counted, and from the menu
    // after one closed on a project holding acmpers.db.
    bool detailedHotWaterAllowed_ = true; // PopupMenu1 "Raport apa calda menajera"
    bool quickHotWaterAllowed_ = true;    // PopupMenu2 "Raport apa calda menajera"
    // The quick kind chosen last: the dwellings report or the associations one.
    bool rapidAllowed_ = true;
    bool associationsAllowed_ = true;
    bool hasPersonsTable() const;
    void detailedMenuClosed();
    void quickMenuClosed();
};

Tmfaccesorii *mfaccesorii();
