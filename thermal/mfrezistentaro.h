#pragma once
// Tmfrezistentaro, the minimum resistance against condensation ("Rezistenta
// minima necesara pentru evitarea condensarii"): from the building type's row
// of stas6472.db (ti and the surface limit θ of the element), the project's
// exterior design temperature, Rsi and m = 1,225 − 0,05·D it computes
// R'nec = m·Rsi·(ti − te)/(ti − θ) for the element kind it was opened for.

#include "platform/forms/form.h"
#include "thermal/layers.h"

namespace zp {
class DBEdit;
class DBGrid;
class DBNavigator;
} // namespace zp
class QComboBox;
class QLineEdit;
class QPushButton;

class Tmfrezistentaro : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfrezistentaro(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;     // "Coeficientul de corectie m="
    QLineEdit *Edit2 = nullptr;     // "Indicele inertiei rerovie D="
    QLineEdit *Edit4 = nullptr;     // "Rezistenta R =", m²K/W
    QComboBox *ComboBox1 = nullptr; // "Rezistenta Ri=", m²K/W
    QLineEdit *Edit3 = nullptr;     // "Rezistenta rerovia minima necesara Rnec="
    zp::DBGrid *DBGrid1 = nullptr;  // building types of stas6472.db
    zp::DBEdit *DBEdit1 = nullptr;  // Tipul cladirii
    zp::DBEdit *DBEdit2 = nullptr;  // Umiditatea
    zp::DBEdit *DBEdit3 = nullptr;  // Temperatura interioara, °C
    zp::DBEdit *DBEdit4 = nullptr;  // Perete, °C
    zp::DBEdit *DBEdit5 = nullptr;  // Acoperis, °C
    zp::DBEdit *DBEdit6 = nullptr;  // Pardoseala, °C
    zp::DBNavigator *DBNavigator1 = nullptr;
    QPushButton *BitBtn1 = nullptr; // "Calculeaza Rezistenta Rnec"
    QPushButton *BitBtn2 = nullptr; // "Inapoi"

    // Shows the form for one element kind, with the element's D and Ro.
    void openFor(zp::thermal::CondensationElement element, double inertiaD, const QString &resistance,
                 QWidget *over = nullptr);
    zp::thermal::CondensationElement element() const { return m_element; }

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    // The library served closed: it takes no minimum resistance over at a later opening.
    void openerClosed() override;

private:
    void openTable();
    zp::thermal::CondensationElement m_element = zp::thermal::CondensationElement::Wall;
};

Tmfrezistentaro *mfrezistentaro();
