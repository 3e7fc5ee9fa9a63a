#pragma once
// The material catalogue panel of the layer composers (the layer calculator
// and the ceiling composer): materiale.dbf of the catalogue folder with a
// family filter, the current material's boxes, a navigator with a separate
// post button, and the thickness of the layer with its unit. A posted or
// deleted material refills the family list when the panel lists families.

#include "platform/table/tablefile.h"

#include <QGroupBox>

#include <optional>

namespace zp {
class DBEdit;
class DBGrid;
class DBNavigator;
} // namespace zp
class QComboBox;
class QGridLayout;
class QLineEdit;

namespace zp::thermal {

class MaterialPanel : public QGroupBox {
    Q_OBJECT
public:
    // `families`: fixed items of the family box; empty: the catalogue's own
    // families, refilled by refillFamilies().
    MaterialPanel(QWidget *parent, const QStringList &families, const QString &family);

    QComboBox *ComboBox3 = nullptr;   // family filter
    zp::DBGrid *DBGrid2 = nullptr;    // materials of the family
    zp::DBEdit *DBEdit1 = nullptr;    // FAMILIA
    zp::DBEdit *DBEdit2 = nullptr;    // MATERIALUL
    zp::DBEdit *DBEdit3 = nullptr;    // DENSITATE, kg/m³
    zp::DBEdit *DBEdit4 = nullptr;    // CONDUCTIV, λ W/mK
    zp::DBEdit *DBEdit5 = nullptr;    // ASIM, s W/m²K
    zp::DBNavigator *DBNavigator1 = nullptr; // first … insert (and delete)
    zp::DBNavigator *DBNavigator2 = nullptr; // post
    QLineEdit *Edit2 = nullptr;       // layer thickness
    QComboBox *ComboBox4 = nullptr;   // thickness unit

    // Adds a widget on a line of its own under the thickness.
    void addLine(QWidget *w);

    // Opens the catalogue again (every activation, family change and post): see
    // TableFile::open. The filter of the family box applies.
    void openCatalogue();
    void refillFamilies();             // opened again; its distinct families, keeping the chosen one
    void applyFamily();                // opened again, filtered on the family box's text

    // The current material's λ and s (W/mK, W/m²K), or a message.
    struct Material {
        int row;
        double conductivity;
        double assimilation;
    };
    std::optional<Material> currentMaterial(QString &problem) const;
    // The typed thickness in metres, or a message.
    std::optional<double> thickness(QString &problem) const;

signals:
    void catalogueChanged();  // a material was posted or deleted

private:
    QString checkRow() const;
    void filterOnFamily();
    bool m_ownFamilies;
    QGridLayout *m_right = nullptr;
    int m_nextRow = 0;
};

} // namespace zp::thermal
