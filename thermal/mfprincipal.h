#pragma once
// Tmfprincipal, the room form of Zantrel_Plenora ("Incaperi"): the building
// data of the project (datebaza.dbf) and, room by room, its construction
// elements (datecalcul.dbf) with their areas, temperature difference and heat
// loss computed by the change handlers of the calculation boxes.
//
// Every element entry of the main window creates a fresh instance, preset to
// one element kind through zp::core::ctx().roomElementKind, and shows it
// modal. Helper forms opened from it (layer calculator, pickers, ceiling
// library, masivity form, data view) hand their results back through
// thermal/roomhandover.h; the form takes them over at once (takeOverPick).

#include "platform/forms/form.h"
#include "platform/table/tablefile.h"
#include "thermal/heatloss.h"
#include "thermal/roomhandover.h"

#include <optional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace zp {
class NumberBox;
class StringGrid;
} // namespace zp

class Tmfprincipal : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfprincipal(QWidget *parent = nullptr);
    ~Tmfprincipal() override;

    // ---- " Pregatirea pentru proiectare ": the building data ----
    QGroupBox *GroupBox4 = nullptr;
    QComboBox *ComboBox1 = nullptr; // "Asezarea cladirii "
    QLineEdit *Edit21 = nullptr;    // locality
    QLineEdit *Edit3 = nullptr;     // "Zona climaterica"
    QLineEdit *Edit4 = nullptr;     // "Temperatura exterioara", °C
    QLineEdit *Edit1 = nullptr;     // "Zona Eoliana"
    QLineEdit *Edit2 = nullptr;     // "Viteza vant" (wind term)
    QLineEdit *Edit5 = nullptr;     // "Numarul de incaperi"
    QPushButton *BitBtn1 = nullptr; // "OK"

    // ---- " Calculatie ": one element ----
    QGroupBox *GroupBox5 = nullptr;
    QLineEdit *Edit16 = nullptr;     // room number
    QLineEdit *Edit17 = nullptr;     // room name
    QLabel *Label22 = nullptr;       // stored kind of the element
    QLabel *Label42 = nullptr;       // type of construction (tipul)
    QLabel *Label46 = nullptr;       // hidden: extra joint length of an exterior window, m
    QComboBox *ComboBox2 = nullptr;  // orientation
    zp::NumberBox *Edit6 = nullptr;  // L, m
    zp::NumberBox *Edit7 = nullptr;  // W, m
    QLineEdit *Edit8 = nullptr;      // S, m²
    zp::NumberBox *Edit9 = nullptr;  // area to subtract, m²
    QLineEdit *Edit10 = nullptr;     // Sc, m²
    zp::NumberBox *Edit11 = nullptr; // Ro, m²K/W
    zp::NumberBox *Edit12 = nullptr; // m
    zp::NumberBox *Edit13 = nullptr; // Ti, °C
    zp::NumberBox *Edit14 = nullptr; // ΔT, K
    zp::NumberBox *Edit15 = nullptr; // QT, W
    QLineEdit *Edit18 = nullptr;     // temperature beside interior elements, °C
    QLineEdit *Edit22 = nullptr;     // number of identical elements to save
    QToolButton *SpeedButton8 = nullptr;  // "Prima inregistrare"
    QToolButton *SpeedButton18 = nullptr; // "Inregistrarea anterioara"
    QToolButton *SpeedButton19 = nullptr; // "Inregistrarea urmatoare"
    QToolButton *SpeedButton20 = nullptr; // "Ultima inregistrare"
    QToolButton *SpeedButton22 = nullptr; // "O noua incapere"
    QToolButton *SpeedButton23 = nullptr; // "Sterge inregistrarea"
    QToolButton *SpeedButton24 = nullptr; // "Salveaza inregistrarea"
    QToolButton *SpeedButton25 = nullptr; // "Salveaza modificarea"
    QToolButton *SpeedButton21 = nullptr; // "Inchide"

    // ---- " Elemente constructive in incapere ": element buttons ----
    QGroupBox *GroupBox6 = nullptr;
    QToolButton *SpeedButton9 = nullptr;  // "Perete exterior"
    QToolButton *SpeedButton10 = nullptr; // "Perete interior"
    QToolButton *SpeedButton11 = nullptr; // "Fereastra exterioara"
    QToolButton *SpeedButton12 = nullptr; // "Fereastra interioara"
    QToolButton *SpeedButton13 = nullptr; // "Usa exterioara"
    QToolButton *SpeedButton14 = nullptr; // "Usa interioara"
    QToolButton *SpeedButton15 = nullptr; // "Pardoseala"
    QToolButton *SpeedButton16 = nullptr; // "Tavan"
    QToolButton *SpeedButton17 = nullptr; // "Luminator"
    QToolButton *SpeedButton30 = nullptr; // "Stalp de sustinere"

    // ---- library list of walls or floors ----
    QFrame *Panel6 = nullptr;
    QTableWidget *DBGrid1 = nullptr;
    QWidget *DBNavigator1 = nullptr; // buttons First, Prior, Next, Last, Insert, Delete, Post
    QPushButton *BitBtn2 = nullptr;  // "OK"
    QToolButton *SpeedButton29 = nullptr; // "X"

    // ---- contour band of a floor ----
    QFrame *Panel4 = nullptr;
    zp::StringGrid *StringGrid1 = nullptr;
    QLineEdit *Edit19 = nullptr; // Rbc, m²K/W
    QLineEdit *Edit20 = nullptr; // Lbc, m
    QToolButton *SpeedButton26 = nullptr; // "OK"

    void FormActivate() override;

    // The library table the list shows ("pereti.db" or "pardoseli.db"), or empty.
    QString libraryTableName() const;
    // The stored row shown in the form (the row "Salveaza modificarea" changes), or -1.
    int loadedRow() const;

public slots:
    void BitBtn1Click();        // building data OK
    void SpeedButton22Click();  // new room
    void SpeedButton24Click();  // save new element(s)
    void SpeedButton25Click();  // save modification
    void SpeedButton23Click();  // delete
    void SpeedButton8Click();   // first
    void SpeedButton18Click();  // prior
    void SpeedButton19Click();  // next
    void SpeedButton20Click();  // last
    void SpeedButton21Click();  // close
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton14Click();
    void SpeedButton15Click();
    void SpeedButton16Click();
    void SpeedButton17Click();
    void SpeedButton30Click();
    void SpeedButton26Click();  // contour band OK
    void BitBtn2Click();        // library list OK
    void SpeedButton29Click();  // library list X
    void Edit11Click();         // open the source of Ro
    void Edit12Click();         // open the masivity form
    void Edit9DblClick();       // open the data view to sum the areas to subtract
    void Edit17Change();
    // Compensation addition and multiplication of the room on screen; the main
    // program places no control on them, the quick-design program does.
    void SpeedButton27Click();
    void SpeedButton28Click();

    // Change handlers of the calculation chain.
    void Edit6Change();
    void Edit7Change();
    void Edit8Change();
    void Edit9Change();
    void Edit10Change();
    void Edit11Change();
    void Edit12Change();
    void Edit13Change();
    void Edit14Change();
    void Edit15Change();
    void Edit18Change();
    void Edit19Change();
    void Edit20Change();
    void StringGrid1SelectCell(int col, int row);

    // A helper form's result for the element on screen.
    void takeOverPick(zp::thermal::PickKind kind, const zp::thermal::ElementPick &pick);

    // True when a project table failed to load: the form writes nothing.
    bool isReadOnly() const { return m_readOnly; }

protected:
    void FormShow() override;
    void fitToShownParts();
    void growForShownParts();
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void wireHandlers();
    void setReadOnly();
    bool writable() const;
    void libraryClosedWithoutPick();

    // Tables of the project folder.
    QString folder() const;
    zp::table::TableFile &elements();
    void reopenElements();

    // Activation on opening.
    void openOnProject();
    void loadBuildingData();
    void overlayZonePicks();

    // Element start.
    void startElement(zp::thermal::ElementKind kind, bool preset);
    void startFloorSecondStep();
    void startCommon(zp::thermal::ElementKind kind, bool preset);
    void entryReset();
    void takeOverRow(int row, bool withType);
    std::optional<int> findKindRow(const QString &storedKind);
    bool offerLibrary(const QString &question, const QString &tableName);
    bool takeOverIdentical(zp::thermal::ElementKind kind, const QString &question, bool withType);
    bool ask(const QString &text);
    void info(const QString &text);
    void showLibrary(const QString &tableName, bool copyTemplate);
    void fillLibraryGrid();
    void listLibraryRows();
    QStringList libraryLine(int line) const;
    void keepLibraryTypedOver(int line, const QStringList &values);
    void readLibraryFile();
    void libraryNavigate(const QString &action);
    void fillContourBand();
    void awaitResult(zp::thermal::PickKind kind);
    void openHelper(zp::thermal::PickKind kind, const QString &target);
    void setOrientation(const QString &text, bool enabled);

    // Chain.
    void refreshDeltaT(bool emptyFirst);
    void showArea();
    void showCalculationArea();
    bool recomputeQt(bool forSave);
    std::optional<zp::thermal::ContourBand> bandForQt(bool forSave);

    // Rows.
    QStringList rowFromForm() const;
    bool validateBeforeStore();
    void showRow(int row, bool setKind);
    void navigate(int row);
    void enableNavigation(bool firstPrior, bool nextLast);
    void rebuildMainRoomList();
    void afterSaveCleanup();
    long long nextRoomNumber();

    zp::table::TablePtr m_elements;
    zp::table::TablePtr m_library;
    QString m_libraryName;
    int m_libraryNewRow = -1; // the list's line opened by "Insert", not yet in the table
    // Each line of the list: the identity of the library row it shows (0: the line opened
    // by "Insert") and the values it showed, wherever other programs' rows moved the row.
    QList<quint64> m_libraryIds;
    QList<QStringList> m_libraryShown;
    int m_row = -1;               // current row of the element table
    quint64 m_loadedId = 0;       // id of the row shown in the form (0: a new element)
    bool m_opened = false;        // the opening activation ran
    int m_loading = 0;            // >0 while a stored row is shown: no recomputation
    bool m_readOnly = false;      // a project table failed to load: nothing is written
    QLabel *m_edit18Caption = nullptr;
    QWidget *m_helperArea = nullptr; // where the library list and the contour band show
};

// The instance of the form last opened (nullptr when none is open).
Tmfprincipal *mfprincipal();
