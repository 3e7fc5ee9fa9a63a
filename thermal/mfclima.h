#pragma once
// Tmfclima, the climate zone picker ("Zonele climaterice ale Romaniei"): the
// localities of temperaturi.db (program folder) with their exterior design
// temperature and climate zone; the chosen row goes to the room form's
// building data through zonePicks(). The catalogue can be corrected here.

#include "platform/forms/form.h"

namespace zp {
class DBEdit;
class DBGrid;
class DBNavigator;
} // namespace zp
class QLineEdit;
class QToolButton;

class Tmfclima : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfclima(QWidget *parent = nullptr);

    zp::DBGrid *zebdbgrid1 = nullptr;
    zp::DBEdit *DBEdit3 = nullptr;    // Localitatea
    zp::DBEdit *DBEdit1 = nullptr;    // Temperatura, °C
    zp::DBEdit *DBEdit2 = nullptr;    // Zona eoliana (the climate zone)
    zp::DBNavigator *DBNavigator1 = nullptr;
    QToolButton *SpeedButton2 = nullptr; // search
    QLineEdit *Edit1 = nullptr;       // "Localitatea aleasa"
    QLineEdit *Edit2 = nullptr;       // "Temperatura exterioara de calcul", °C
    QLineEdit *Edit3 = nullptr;       // "Zona climaterica"
    QToolButton *SpeedButton1 = nullptr; // "Valideaza alegerea"

    void FormActivate() override;
    // Opens the catalogue of the program folder (also done at the first activation).
    void openCatalogue();

public slots:
    void zebdbgrid1CellClick();
    void SpeedButton2Click();
    void SpeedButton1Click();

private:
    void fillFromCurrent();
};

Tmfclima *mfclima();
