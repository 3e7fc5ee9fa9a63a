#pragma once
// The wall, floor and ceiling libraries of a project (pereti.db, pardoseli.db,
// tavane.db): types with their number of layers, Ro, the masivity coefficient
// m and, for walls and floors, R', the minimum resistance against
// condensation. The forms (Tmfperetiexteriori, Tmfpardoseli, Tmftavane) are
// near twins; this base holds what they share. A wall or floor type's layers
// are the rows of tbstraturi.db keyed by its name, so names are unique within
// a library. The ceiling library is also the room form's ceiling picker: a
// row chosen in its grid, or "Inapoi", hands name, Ro and m to the form that
// awaits a PickKind::Ceiling pick.

#include "platform/forms/form.h"
#include "platform/table/tablefile.h"

namespace zp {
class DBGrid;
} // namespace zp
class QLineEdit;
class QPushButton;

class ElementLibrary : public zp::Form {
    Q_OBJECT
public:
    enum class Kind { Walls, Floors, Ceilings };
    ElementLibrary(Kind kind, QWidget *parent);

    zp::DBGrid *DBGrid1 = nullptr;
    QLineEdit *Edit1 = nullptr;  // "Denumirea"
    QLineEdit *Edit4 = nullptr;  // "Numarul de straturi"
    QLineEdit *Edit2 = nullptr;  // "Rezistenta Ro calculata", m²K/W
    QLineEdit *Edit3 = nullptr;  // "Coeficientul de masivitate"
    QLineEdit *Edit5 = nullptr;  // "R' =" (ceilings: "Rezistenta calculata minima de condensare"), m²K/W
    QPushButton *BitBtn3 = nullptr;  // "Ro"
    QPushButton *BitBtn4 = nullptr;  // walls: "m"; ceilings: "Verifica punctul de condens"
    QPushButton *BitBtn1 = nullptr;  // "Prima inregistrare"
    QPushButton *BitBtn2 = nullptr;  // "Inregistrarea anterioara"
    QPushButton *BitBtn5 = nullptr;  // "Inregistrarea urmatoare"
    QPushButton *BitBtn6 = nullptr;  // "Ultima inregistrare"
    QPushButton *BitBtn7 = nullptr;  // "Salveaza noua inregistrare"
    QPushButton *BitBtn8 = nullptr;  // "Salveaza modificarile"
    QPushButton *BitBtn9 = nullptr;  // "Strege inregistrarea"
    QPushButton *BitBtn10 = nullptr; // "Inapoi"

    void FormActivate() override;
    QString tableName() const;

public slots:
    void BitBtn3Click();
    void BitBtn4Click();
    void Edit5Click();
    void DBGrid1CellClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openTable();
    void loadCurrent();
    void enableNavigation(bool firstPrior, bool nextLast);
    void step(int direction);
    QString checkBoxes(int ownRow) const;
    void refuseUnstorableBoxes() const;
    void storeRow(int row);
    void checkCondensation();
    void handCeilingBack(bool chosen);
    int fieldCount() const;
    Kind m_kind;
    zp::table::TablePtr m_table;
    // The layers (tbstraturi.db) once a rename or deletion changed them: held, so that a
    // change refused as busy stays in memory for the next save of the layers.
    zp::table::TablePtr m_layers;
};
