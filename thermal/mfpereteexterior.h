#pragma once
// Tmfpereteexterior, the layer calculator ("Rezistenta rerovia"): builds an
// opaque element layer by layer from the material catalogue materiale.dbf,
// stores every layer in the project's tbstraturi.db under the element's exact
// name, and shows the element's ΣR, D and (for the cooling loads) the damping
// coefficient n. Closing with results sets the calculator results
// (LibraryHandover), delivers Ro and D to the form that awaits a
// PickKind::LayerCalculator pick and, in cooling mode, writes ΣR and n back to
// the cooling form that opened it.

#include "platform/forms/form.h"
#include "platform/table/tablefile.h"

#include <QPointer>

#include <functional>

namespace zp::thermal {
class MaterialPanel;
}
namespace zp {
class DBEdit;
class DBGrid;
class DBNavigator;
} // namespace zp
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class Tmfpereteexterior : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfpereteexterior(QWidget *parent = nullptr);

    QComboBox *ComboBox1 = nullptr;   // Rsi, m²K/W
    QComboBox *ComboBox2 = nullptr;   // Rse, m²K/W
    zp::thermal::MaterialPanel *Panel2 = nullptr; // the material catalogue and the layer thickness
    QLineEdit *Edit2 = nullptr;       // layer thickness
    QComboBox *ComboBox4 = nullptr;   // thickness unit
    QComboBox *ComboBox3 = nullptr;   // family filter
    zp::DBGrid *DBGrid2 = nullptr;    // the catalogue rows of the family
    zp::DBEdit *DBEdit1 = nullptr;    // FAMILIA
    zp::DBEdit *DBEdit2 = nullptr;    // MATERIALUL
    zp::DBEdit *DBEdit3 = nullptr;    // DENSITATE, kg/m³
    zp::DBEdit *DBEdit4 = nullptr;    // CONDUCTIV, λ W/mK
    zp::DBEdit *DBEdit5 = nullptr;    // ASIM, s W/m²K
    zp::DBNavigator *DBNavigator1 = nullptr; // catalogue: first … insert, delete
    zp::DBNavigator *DBNavigator2 = nullptr; // catalogue: post
    QLabel *Label45 = nullptr;        // element name
    QLabel *Label37 = nullptr;        // ΣR of the element's layers, m²K/W
    QLabel *Label41 = nullptr;        // D of the element
    QLabel *Label47 = nullptr;        // damping coefficient n
    zp::DBGrid *zebdbgrid1 = nullptr; // "Straturi calculate"
    QPushButton *BitBtn2 = nullptr;   // "Calculeaza si valideaza stratul selectat"
    QToolButton *SpeedButton2 = nullptr; // "Valideaza structura si revine la  baza de date"
    QToolButton *SpeedButton6 = nullptr; // "Refresh"
    QToolButton *SpeedButton3 = nullptr; // "Sterge Stratul"
    QToolButton *SpeedButton4 = nullptr; // "Salveaza modificarile"
    QToolButton *SpeedButton5 = nullptr; // "Iesire"
    QToolButton *SpeedButton7 = nullptr; // opens the surface resistance table

    void FormActivate() override;

    // Sets the element the layers belong to (Label45).
    void setElementName(const QString &name);
    // Cooling mode: the element of the cooling form, α for the damping ("8" or
    // "5,8"), and where ΣR and n go when the calculator closes with results
    // (both as texts with two decimals, ΣR first). Nothing goes back once the
    // requester is gone.
    using CoolingWriteBack = std::function<void(const QString &resistance, const QString &damping)>;
    void openForCooling(const QString &elementName, const QString &surfaceCoefficient, QObject *requester,
                        CoolingWriteBack writeBack, QWidget *over = nullptr);
    // Every opening says whom the calculator serves from then on: the form of `opener`.
    // A service to another form ends first: its flag back to 0, its awaited result and
    // its write-back dropped. The data view sets its flag before it opens the calculator.
    void serve(QWidget *opener);
    // Another project started: the calculator closes as when the form it serves closes
    // (both flags 0, the awaited result and the write-back dropped) and lets go of the
    // previous project's layers; its next opening reads the project now current.
    void letGoOfProject();
    // The question asked before layer cells typed and not saved ("Salveaza modificarile")
    // go (another project, the program's end); empty while none waits.
    QString unsavedLayersQuestion() const;

public slots:
    void DBNavigator2Click();
    void BitBtn2Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();

protected:
    // The form served closed: the service ends, both flags back to 0.
    void openerClosed() override;
    // The cells typed into the grid and not saved go back to their stored values.
    void FormClose() override;

private:
    enum class Service { None, Element, RoomData, Cooling };
    void leaveService();
    QString projectFolder() const;
    void openLayers();
    // The grid lists the element's layers anew, from its first; the cells typed and not
    // saved go back to their stored values.
    void listLayers();
    // The grid shows the element's layers as tbstraturi.db holds them in memory, with
    // the cells typed into it over them (dropped when `keepTyped` is false).
    void showLayers(bool keepTyped);
    quint64 currentLayerId() const; // identity in m_layers of the grid's layer; 0 for none
    // Refuses (TableError, nothing stored) the cells typed over a value another program
    // changed meanwhile, naming the field and the layer; they stay typed over its value.
    void refuseCellsChangedElsewhere();
    void showTotals();
    void closeWithResults(bool validate);

    zp::table::TablePtr m_layers;
    // What the grid shows: the element's layers copied from m_layers, and the cells typed
    // into the grid. A table of its own that is never saved, so that a typed cell is
    // stored only by "Salveaza modificarile", never by another save of the layers.
    zp::table::TablePtr m_shown;
    QList<quint64> m_shownIds;      // of each row of m_shown, the layer's identity in m_layers
    // Of each row of m_shown, its base: a typed cell's the value it was typed over, every
    // other cell's the layer's value in m_layers.
    QList<QStringList> m_shownBase;
    QString m_shownElement;
    int m_layersListener = 0;
    bool m_dropTyped = false; // closed since: the typed cells go at the next opening
    QPointer<QWidget> m_served; // the window of the form served
    Service m_service = Service::None;
    QPointer<QObject> m_coolingRequester;
    CoolingWriteBack m_coolingWriteBack;
};

Tmfpereteexterior *mfpereteexterior();
