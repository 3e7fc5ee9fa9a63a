#pragma once
// The window, door and skylight libraries (Tmfferestre, Tmfusi, Tmfluminator):
// the catalogue of types with their Ro (ferestre.db, usi.db, luminatoare.db,
// program folder) on the right, the project's list of mounted types
// (ferestremontate.db, usimontate.db, luminatoaremontate.db) on the left. A
// catalogue type with a code of the designer's is added to the project list,
// which the mounted-element pickers of the room form offer.

#include "platform/forms/form.h"

namespace zp {
class DBEdit;
class DBGrid;
class DBNavigator;
} // namespace zp
class QLineEdit;
class QPushButton;

class MountedLibrary : public zp::Form {
    Q_OBJECT
public:
    struct Kind {
        const char *instance;
        const char *caption;
        const char *catalogue;
        const char *mounted;
        const char *noun;        // "ferestrei", "usii", "luminatorului"
        const char *plural;      // "ferestre", "usi", "luminatoare"
        bool allColumns;         // the window list shows every column, the others the code only
        bool keepsCatalogueRow;  // an activation keeps the catalogue on its row (windows), else on its first
    };
    MountedLibrary(const Kind &kind, QWidget *parent);

    zp::DBGrid *DBGrid1 = nullptr;          // mounted types
    zp::DBNavigator *DBNavigator1 = nullptr;
    QLineEdit *Edit1 = nullptr;             // code
    QLineEdit *Edit2 = nullptr;             // type
    QLineEdit *Edit3 = nullptr;             // Ro, m²K/W
    QPushButton *BitBtn2 = nullptr;         // add
    zp::DBGrid *DBGrid2 = nullptr;          // catalogue
    zp::DBEdit *DBEdit1 = nullptr;          // Denumirea
    zp::DBEdit *DBEdit2 = nullptr;          // Rezistenta
    zp::DBNavigator *DBNavigator2 = nullptr;
    QPushButton *BitBtn1 = nullptr;         // "Inapoi"

    void FormActivate() override;

public slots:
    void DBGrid2CellClick();
    void DBNavigator1Click();
    void BitBtn2Click();
    void BitBtn1Click();

private:
    Kind m_kind;
};
