#pragma once
// Tmfaporturidecaldura, the cooling-load form ("Calculul aporturilor si
// degajarilor de caldura si umiditate"): the heat given off inside a room, the
// summer outdoor design values of its locality and the heat entering through
// its walls, floors and windows, summed into one need in W and BTU, with two
// reports. Every use of its menu entry creates a new instance; each instance
// keeps its own working values, and the layer calculator writes R and n back
// into the instance that opened it.
//
// Project tables (client project folder): constclim.db (elements),
// motoareelectrice.db, lampielectrice.db; catalogues: temperaturiexterioare.db
// (catalogue folder), ferestre.db (program folder).

#include "platform/forms/form.h"
#include "platform/table/tablefile.h"

#include <QPointer>

namespace zp {
class DBEdit;
class DBGrid;
class DBNavigator;
class StringGrid;
} // namespace zp
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class Tmfaporturidecaldura : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfaporturidecaldura(QWidget *parent = nullptr);

    QTabWidget *TabbedNotebook1 = nullptr;

    // ---- internal gains
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr;
    QComboBox *ComboBox1 = nullptr; // activity
    QComboBox *ComboBox2 = nullptr; // motor placement
    zp::DBGrid *DBGrid1 = nullptr;  // motors
    zp::DBEdit *DBEdit4 = nullptr, *DBEdit5 = nullptr, *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr;
    zp::DBNavigator *DBNavigator1 = nullptr;
    QLineEdit *Edit7 = nullptr;     // motors total, W
    zp::DBGrid *DBGrid2 = nullptr;  // lamps
    zp::DBEdit *DBEdit6 = nullptr, *DBEdit7 = nullptr, *DBEdit8 = nullptr, *DBEdit9 = nullptr;
    zp::DBNavigator *DBNavigator2 = nullptr;
    QLineEdit *Edit8 = nullptr;     // lamps total, W
    QLineEdit *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr; // outdoor air
    QLineEdit *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr;                    // vapour
    QLineEdit *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr,
              *Edit21 = nullptr;                                                          // hot material
    QLineEdit *Edit22 = nullptr, *Edit23 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr, *Edit26 = nullptr,
              *Edit27 = nullptr;                                                          // molten material
    QLineEdit *Edit28 = nullptr, *Edit29 = nullptr, *Edit30 = nullptr;                    // combustion
    QLineEdit *Edit31 = nullptr, *Edit32 = nullptr, *Edit33 = nullptr;                    // hot surfaces

    // ---- outdoor design values
    QComboBox *ComboBox3 = nullptr; // building type
    QLineEdit *Edit34 = nullptr;    // degree of assurance, %
    zp::DBGrid *Query1 = nullptr;   // the localities found (rows behind the climate boxes)
    zp::DBEdit *DBMemo1 = nullptr;  // localitatea
    QList<zp::DBEdit *> gradeBoxes; // DBEdit10 … DBEdit14: grad1 … grad5
    QList<zp::DBEdit *> climateBoxes; // DBEdit16 … DBEdit33: temp1, xv1, xc1 … temp6, xv6, xc6
    zp::DBEdit *DBEdit34 = nullptr; // Az
    zp::DBNavigator *DBNavigator3 = nullptr;
    QLineEdit *Edit52 = nullptr;    // locality search
    QLineEdit *Edit35 = nullptr, *Edit36 = nullptr, *Edit37 = nullptr, *Edit38 = nullptr, *Edit39 = nullptr,
              *Edit40 = nullptr, *Edit41 = nullptr;
    zp::StringGrid *StringGrid1 = nullptr; // hourly c × Az
    QLineEdit *Edit42 = nullptr, *Edit43 = nullptr, *Edit44 = nullptr;
    QComboBox *ComboBox4 = nullptr; // atmosphere
    QLineEdit *Edit45 = nullptr, *Edit46 = nullptr, *Edit47 = nullptr;

    // ---- elements
    zp::DBGrid *DBGrid3 = nullptr;
    zp::DBEdit *DBEdit15 = nullptr;   // nume
    QComboBox *DBComboBox1 = nullptr; // orientarea
    zp::DBEdit *DBEdit36 = nullptr;   // suprafata
    QComboBox *DBComboBox2 = nullptr; // tipul
    zp::DBEdit *DBEdit35 = nullptr;   // straturi
    zp::DBEdit *DBEdit41 = nullptr;   // rezistenta
    zp::DBEdit *DBEdit37 = nullptr;   // k
    zp::DBEdit *DBEdit38 = nullptr;   // n
    zp::DBEdit *DBEdit39 = nullptr;   // coefrerovi
    zp::DBEdit *DBEdit40 = nullptr;   // caldura
    zp::DBNavigator *DBNavigator4 = nullptr; // first … delete, post
    zp::DBNavigator *DBNavigator5 = nullptr; // insert

    // ---- window panel
    QFrame *Panel1 = nullptr;
    zp::StringGrid *StringGrid2 = nullptr, *StringGrid3 = nullptr;
    zp::DBGrid *zebdbgrid1 = nullptr; // ferestre.db
    QLabel *Image1 = nullptr;         // C3 chart
    QLabel *Label107 = nullptr;       // window area
    QLineEdit *Edit48 = nullptr, *Edit49 = nullptr, *Edit50 = nullptr, *Edit51 = nullptr; // C1, C2, C3, m
    QLabel *Label109 = nullptr, *Label112 = nullptr, *Label114 = nullptr;                // QI, QT, Q
    QPushButton *BitBtn2 = nullptr, *BitBtn1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;

    // ---- final sum
    QPushButton *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr;
    QLabel *Label116 = nullptr, *Label117 = nullptr;

    // Tables of the instance.
    zp::table::TableFile &elements() const;
    zp::table::TableFile &motors() const;
    zp::table::TableFile &lamps() const;

public slots:
    void peopleChange();
    void motorRowChange();
    void outdoorAirChange();
    void vapourChange();
    void hotMaterialChange();
    void moltenMaterialChange();
    void combustionChange();
    void hotSurfaceChange();
    void ComboBox3Change();
    void Edit34Change();
    void Edit38Change();
    void Edit52Change();
    void Edit42Change();
    void ComboBox4Change();
    void Edit45Change();
    void DBComboBox2Change();
    void DBEdit35DblClick();
    void DBEdit41Change();
    void DBEdit37Change();
    void elementHeatChange();
    void StringGrid2SelectCell(int col, int row);
    void StringGrid3SelectCell(int col, int row);
    void zebdbgrid1CellClick();
    void BitBtn2Click();
    void BitBtn1Click();
    void SpeedButton1Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildInternalTab();
    QWidget *buildOutdoorTab();
    QWidget *buildElementsGroup(QWidget *parent);
    QWidget *buildWindowPanel(QWidget *parent);
    void openTables();
    void motorTotal();
    void lampTotal();
    void fillHourlyRow();
    void solarIntensity();
    bool postPending();
    QString checkElement() const;
    QString checkMotor() const;
    QString checkLamp() const;
    void panelChanged() { m_panelComputed = false; }
    // True while the project whose tables the form keeps is still the current one.
    bool ofCurrentProject() const;

    zp::table::TablePtr m_elements, m_motors, m_lamps;
    QString m_projectFolder;   // the project the tables were opened in
    QString m_projectIdentity; // its identity as the register chose it
    // Working values of this instance.
    double m_peakCAz = -100;
    bool m_peakKnown = false;
    QString m_clearness;
    QString m_altitudeFactor;
    QString m_windowResistance;
    QString m_surfaceCoefficient;
    bool m_panelComputed = false;
};

// The newest instance (nullptr before the first).
Tmfaporturidecaldura *mfaporturidecaldura();
