#pragma once
// The family of mounted-element pickers of the room form: the project's list
// of mounted windows, doors or skylights (ferestremontate.db, usimontate.db,
// luminatoaremontate.db) and the Ro to hand over. "OK" delivers the code and
// name, Ro (and for windows the extra joint length) to the form that awaits
// the pick (thermal/roomhandover.h) and closes.

#include "platform/forms/form.h"
#include "thermal/roomhandover.h"

namespace zp {
class DBGrid;
class DBNavigator;
} // namespace zp
class QComboBox;
class QLineEdit;
class QToolButton;

class MountedPicker : public zp::Form {
    Q_OBJECT
public:
    struct Kind {
        zp::thermal::PickKind pick;
        const char *instance;
        const char *caption;
        const char *table;
        const char *missingMessage;
        QStringList items;       // of ComboBox1
        bool jointBox;           // the window picker's extra joint length
        bool filterResistance;   // key filter on ComboBox1
        bool firstRowOnOpen;     // door and skylight: first row, its Ro in the box
    };
    MountedPicker(const Kind &kind, QWidget *parent);

    zp::DBGrid *DBGrid1 = nullptr;
    zp::DBNavigator *DBNavigator1 = nullptr;
    QComboBox *ComboBox1 = nullptr;      // "Rezistenta Ro", m2°K/W
    QLineEdit *Edit1 = nullptr;          // extra joint length, m (window picker only)
    QToolButton *SpeedButton1 = nullptr; // "OK"

    void FormActivate() override;
    void openList();

public slots:
    void DBGrid1CellClick();
    void SpeedButton1Click();

protected:
    void FormShow() override;

private:
    Kind m_kind;
    bool m_toldMissing = false; // the missing list was told since the picker was shown
};
