#include "thermal/materialpanel.h"

#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "thermal/formbits.h"
#include "thermal/layers.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zp::thermal {

using namespace bits;
using zp::table::TableFile;

namespace {
const QString kMaterials = QStringLiteral("materiale.dbf");
const QStringList kFields = {QStringLiteral("FAMILIA"), QStringLiteral("MATERIALUL"), QStringLiteral("DENSITATE"),
                             QStringLiteral("CONDUCTIV"), QStringLiteral("ASIM")};
} // namespace

MaterialPanel::MaterialPanel(QWidget *parent, const QStringList &families, const QString &family)
    : QGroupBox(QStringLiteral("Baza de date a materialelor"), parent), m_ownFamilies(families.isEmpty())
{
    auto *cv = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    ComboBox3 = named(new QComboBox(this), "ComboBox3");
    ComboBox3->setEditable(!m_ownFamilies);
    ComboBox3->addItems(families);
    ComboBox3->setCurrentText(family);
    ComboBox3->setMinimumWidth(300);
    left->addWidget(new QLabel(QStringLiteral("Selectarea familiei de materiale"), this));
    left->addWidget(ComboBox3);
    DBGrid2 = named(new zp::DBGrid(this), "DBGrid2");
    DBGrid2->setMinimumHeight(140);
    // The material chosen stays chosen: gone from the catalogue, none is.
    DBGrid2->setKeepsChoice(true);
    left->addWidget(DBGrid2);
    cv->addLayout(left, 3);

    auto *right = new QGridLayout;
    int row = 0;
    DBEdit1 = named(new zp::DBEdit(this), "DBEdit1");
    DBEdit2 = named(new zp::DBEdit(this), "DBEdit2");
    DBEdit3 = named(new zp::DBEdit(this), "DBEdit3");
    DBEdit4 = named(new zp::DBEdit(this), "DBEdit4");
    DBEdit5 = named(new zp::DBEdit(this), "DBEdit5");
    for (zp::DBEdit *e : {DBEdit3, DBEdit4, DBEdit5})
        zp::installNumberFilter(e);
    captioned(right, row, QStringLiteral("Familia"), DBEdit1);
    captioned(right, row, QStringLiteral("Materialul"), DBEdit2);
    captioned(right, row, QStringLiteral("Densitatea aparenta"), DBEdit3, QStringLiteral("kg/m3"));
    captioned(right, row, QStringLiteral("Conductivitatea termica"), DBEdit4, QStringLiteral("W/mK"));
    captioned(right, row, QStringLiteral("Coeficientul de asimilare"), DBEdit5, QStringLiteral("W/m2K"));
    using N = zp::DBNavigator;
    QList<N::Button> buttons = {N::First, N::Prior, N::Next, N::Last, N::Insert};
    QStringList hints = {QStringLiteral("Prima inregistrare"), QStringLiteral("Inregistrarea anterioara"),
                         QStringLiteral("Inregistrarea urmatoare"), QStringLiteral("Ultima inregistrare"),
                         QStringLiteral("O noua inregistrare")};
    if (m_ownFamilies) {
        buttons << N::Delete;
        hints << QStringLiteral("Delete record");
    }
    DBNavigator1 = named(new N(this, buttons, hints), "DBNavigator1");
    DBNavigator2 = named(new N(this, {N::Post}, {QStringLiteral("Valideaza")}), "DBNavigator2");
    DBNavigator1->setGrid(DBGrid2);
    DBNavigator2->setGrid(DBGrid2);
    for (zp::DBEdit *e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5})
        DBNavigator2->addEdit(e);
    DBNavigator2->validate = [this] { return checkRow(); };
    auto *navs = new QHBoxLayout;
    navs->addWidget(DBNavigator1);
    navs->addWidget(DBNavigator2);
    navs->addStretch();
    right->addLayout(navs, row++, 0, 1, 3);
    Edit2 = named(new QLineEdit(QStringLiteral("0,1"), this), "Edit2");
    zp::installNumberFilter(Edit2);
    ComboBox4 = named(new QComboBox(this), "ComboBox4");
    ComboBox4->setEditable(true);
    ComboBox4->addItems({QStringLiteral("cm"), QStringLiteral("mm"), QStringLiteral("metri")});
    ComboBox4->setCurrentText(QStringLiteral("metri"));
    right->addWidget(new QLabel(QStringLiteral("Grosimea stratului "), this), row, 0);
    right->addWidget(Edit2, row, 1);
    right->addWidget(ComboBox4, row++, 2);
    m_right = right;
    m_nextRow = row;
    cv->addLayout(right, 2);

    connect(ComboBox3, &QComboBox::currentTextChanged, this, [this] { zp::guard(this, [this] { applyFamily(); }); });
    // The post button's navigator follows the record buttons: "+" starts a new row in
    // the boxes, a move or a deletion leaves a new row not yet posted. A material kept
    // over a refused post stays in the catalogue for the next post to store.
    connect(DBNavigator1, &zp::DBNavigator::clicked, this, [this](zp::DBNavigator::Button b) {
        if (b == zp::DBNavigator::Insert)
            DBNavigator2->doInsert();
        else
            DBNavigator2->leaveTyped();
    });
    connect(DBNavigator2, &zp::DBNavigator::posted, this, &MaterialPanel::catalogueChanged);
    connect(DBNavigator1, &zp::DBNavigator::deleted, this, &MaterialPanel::catalogueChanged);
    // After a post or a deletion the catalogue is opened again (and the family list
    // refilled when the panel lists the catalogue's families).
    connect(this, &MaterialPanel::catalogueChanged, this, [this] {
        zp::guard(this, [this] { m_ownFamilies ? refillFamilies() : openCatalogue(); });
    });
}

void MaterialPanel::addLine(QWidget *w) { m_right->addWidget(w, m_nextRow++, 0, 1, 3); }

void MaterialPanel::openCatalogue()
{
    // Opened again every time: the catalogue shared in the program is re-read when
    // another program changed it (its new materials show), keeping materials kept
    // over a busy or full-disk refusal; a catalogue whose folder is no longer the one
    // it was read from (its lock file made anew) gives way to the folder's now.
    // Boxes typed into and not yet posted keep the catalogue as it is.
    const zp::table::TablePtr before = DBGrid2->table();
    if (before && DBNavigator2->pending())
        return;
    const auto catalogue = TableFile::open(zp::desktop::catalogFolder(), kMaterials);
    // Re-read or given anew, the grid stays on the material it stood on (within the
    // family), or on none when that material is no longer in the catalogue.
    if (catalogue == before) {
        DBGrid2->refresh();
        return;
    }
    if (before) {
        DBGrid2->replaceTable(catalogue);
        return;
    }
    DBGrid2->setTable(catalogue, {QStringLiteral("MATERIALUL"), QStringLiteral("CONDUCTIV"), QStringLiteral("ASIM")},
                      {QStringLiteral("Materialul"), QStringLiteral("Lambda"), QStringLiteral("s")});
    DBGrid2->setColumnWidth(0, 260);
    const QList<zp::DBEdit *> edits = {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5};
    for (int i = 0; i < edits.size(); ++i)
        edits[i]->bind(DBGrid2, kFields[i]);
    // The family filter stays in force across openings.
    if (!ComboBox3->currentText().isEmpty())
        filterOnFamily();
}

void MaterialPanel::refillFamilies()
{
    openCatalogue();
    const QString chosen = ComboBox3->currentText();
    QSignalBlocker block(ComboBox3);
    ComboBox3->clear();
    ComboBox3->addItems(DBGrid2->table()->distinctValues(kFields[0]));
    // The family filter stays in force across openings.
    ComboBox3->setCurrentIndex(ComboBox3->findText(chosen));
}

void MaterialPanel::applyFamily()
{
    openCatalogue();
    filterOnFamily();
}

void MaterialPanel::filterOnFamily()
{
    const QString family = ComboBox3->currentText();
    DBGrid2->setFilter([family](const TableFile &t, int r) { return t.value(r, 0) == family; });
}

QString MaterialPanel::checkRow() const
{
    if (!DBNavigator2->inserting() && DBGrid2->currentRow() < 0)
        return QStringLiteral("Alegeti un material din baza de date");
    if (DBEdit2->text().trimmed().isEmpty())
        return QStringLiteral("Completati numele materialului");
    double v = 0;
    if (!DBEdit3->text().trimmed().isEmpty() && !text::tryParseFloat(DBEdit3->text(), v))
        return QStringLiteral("Densitatea trebuie sa fie un numar");
    if (!text::tryParseFloat(DBEdit4->text(), v) || v <= 0)
        return QStringLiteral("Conductivitatea termica trebuie sa fie un numar mai mare decat 0");
    if (!text::tryParseFloat(DBEdit5->text(), v) || v < 0)
        return QStringLiteral("Coeficientul de asimilare trebuie sa fie un numar");
    return {};
}

std::optional<MaterialPanel::Material> MaterialPanel::currentMaterial(QString &problem) const
{
    const int row = DBGrid2->currentRow();
    if (row < 0) {
        problem = QStringLiteral("Alegeti un material din baza de date");
        return std::nullopt;
    }
    const TableFile &cat = *DBGrid2->table();
    const double lambda = text::parseFloat(cat.value(row, 3));
    if (lambda <= 0) {
        problem = QStringLiteral("Conductivitatea termica a materialului trebuie sa fie mai mare decat 0");
        return std::nullopt;
    }
    return Material{row, lambda, text::parseFloat(cat.value(row, 4))};
}

std::optional<double> MaterialPanel::thickness(QString &problem) const
{
    const auto d = thicknessInMetres(double(zp::boxNumber(Edit2)), ComboBox4->currentText());
    if (!d) {
        problem = QStringLiteral("Alegeti unitatea grosimii: cm, mm sau metri");
        return std::nullopt;
    }
    if (*d <= 0) {
        problem = QStringLiteral("Grosimea stratului trebuie sa fie mai mare decat 0");
        return std::nullopt;
    }
    return d;
}

} // namespace zp::thermal
