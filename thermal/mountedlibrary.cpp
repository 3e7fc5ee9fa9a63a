/*
 * A shared form for the window, door and skylight libraries, configured by a Kind record that
 * names the catalogue and project tables and the words used in the captions. The right half edits
 * the catalogue from the program folder through DBGrid2, two bound boxes and a full navigator.
 * Clicking a catalogue row copies its name and Ro into the left boxes, where the designer adds a
 * code and BitBtn2 appends the entry to the project's mounted list in DBGrid1. FormActivate must
 * run first, because it reopens the catalogue and copies or creates the project list. The three
 * concrete libraries and their menu openers are also built here.
 */
#include "thermal/mountedlibrary.h"
#include "thermal/openers.h"
#include "thermal/mfferestre.h"
#include "thermal/mfluminator.h"
#include "thermal/mfusi.h"

#include "core/context.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/table/tablefile.h"
#include "thermal/formbits.h"
#include "thermal/libraryhandover.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace zp::thermal;
using namespace zp::thermal::bits;
using zp::Dialogs;
using zp::table::TableFile;

namespace {
// Tooltips in the order of the full navigator's ten buttons; the left navigator picks entries 0–3
// and 5 to match its five buttons.
const QStringList kHints = {QStringLiteral("Prima inregistrare"),  QStringLiteral("Inregistrarea anterioara"),
                            QStringLiteral("Inregistrarea urmatoare"), QStringLiteral("Ultima inregistrare"),
                            QStringLiteral("O noua inregistrare"), QStringLiteral("Sterge inregistrarea"),
                            QStringLiteral("Editeaza"), QStringLiteral("Valideaza"), QStringLiteral("Anuleaza"),
                            QStringLiteral("Reactualizeaza")};
// Column order of a mounted list, which BitBtn2Click follows when it appends a row: name, code,
// Ro.
enum MountedField { Denumire, Cod, Rezistenta };
} // namespace

MountedLibrary::MountedLibrary(const Kind &kind, QWidget *parent) : zp::Form(parent), m_kind(kind)
{
    ensureLibraryLayouts();
    setObjectName(QString::fromLatin1(kind.instance));
    setWindowTitle(QString::fromLatin1(kind.caption));
    const QString noun = QString::fromLatin1(kind.noun);
    const QString plural = QString::fromLatin1(kind.plural);
    auto *root = new QHBoxLayout(this);

    auto *left = new QGroupBox(QStringLiteral("Tipuri de %1 montate in constructie").arg(plural), this);
    auto *lv = new QVBoxLayout(left);
    DBGrid1 = named(new zp::DBGrid(left), "DBGrid1");
    DBGrid1->setMinimumSize(300, 220);
    lv->addWidget(DBGrid1);
    using N = zp::DBNavigator;
    DBNavigator1 = named(new N(left, {N::First, N::Prior, N::Next, N::Last, N::Delete},
                               {kHints[0], kHints[1], kHints[2], kHints[3], kHints[5]}),
                         "DBNavigator1");
    DBNavigator1->setGrid(DBGrid1);
    lv->addWidget(DBNavigator1);
    auto *lg = new QGridLayout;
    int row = 0;
    Edit1 = named(new QLineEdit(left), "Edit1");
    Edit2 = named(new QLineEdit(left), "Edit2");
    Edit3 = named(new QLineEdit(left), "Edit3");
    zp::installNumberFilter(Edit3);
    captioned(lg, row, QStringLiteral("Codul de recunoastere a %1").arg(noun), Edit1);
    captioned(lg, row, QStringLiteral("Tipul %1").arg(noun), Edit2);
    captioned(lg, row, QStringLiteral("Rezistenta Ro"), Edit3, QStringLiteral("m2°K/W"));
    BitBtn2 = pushButton(left, "BitBtn2", QStringLiteral("<<"), QStringLiteral("Adauga tipul in constructie"));
    lg->addWidget(BitBtn2, row, 1);
    lv->addLayout(lg);
    root->addWidget(left, 1);

    auto *right = new QGroupBox(QStringLiteral("Baza de date a tipurilor de %1 conform STAS").arg(plural), this);
    auto *rv = new QVBoxLayout(right);
    DBGrid2 = named(new zp::DBGrid(right), "DBGrid2");
    DBGrid2->setMinimumSize(380, 220);
    rv->addWidget(DBGrid2);
    auto *rg = new QGridLayout;
    row = 0;
    DBEdit1 = named(new zp::DBEdit(right), "DBEdit1");
    DBEdit2 = named(new zp::DBEdit(right), "DBEdit2");
    zp::installNumberFilter(DBEdit2);
    captioned(rg, row, QStringLiteral("Denumirea %1").arg(noun), DBEdit1);
    captioned(rg, row, QStringLiteral("Rezistenta Ro conform STAS"), DBEdit2,
              kind.allColumns ? QStringLiteral("m2°K/W") : QString());
    rv->addLayout(rg);
    DBNavigator2 = named(new N(right, {N::First, N::Prior, N::Next, N::Last, N::Insert, N::Delete, N::Edit, N::Post,
                                       N::Cancel, N::Refresh},
                               kHints),
                         "DBNavigator2");
    DBNavigator2->setGrid(DBGrid2);
    DBNavigator2->addEdit(DBEdit1);
    DBNavigator2->addEdit(DBEdit2);
    // Returns the first failed rule's message, or an empty string once the name is not blank and
    // Ro parses as a number.
    DBNavigator2->validate = [this]() -> QString {
        if (DBEdit1->text().trimmed().isEmpty())
            return QStringLiteral("Completati denumirea");
        if (!isNumber(DBEdit2->text()))
            return QStringLiteral("Rezistenta Ro trebuie sa fie un numar");
        return {};
    };
    auto *bar = new QHBoxLayout;
    bar->addWidget(DBNavigator2);
    bar->addStretch();
    BitBtn1 = pushButton(right, "BitBtn1", QStringLiteral("Inapoi"));
    bar->addWidget(BitBtn1);
    rv->addLayout(bar);
    root->addWidget(right, 1);

    // A catalogue row click and any catalogue navigator button both refill the type and Ro boxes
    // from the current catalogue row; the code box is left as typed.
    connect(DBGrid2, &zp::DBGrid::rowClicked, this, [this] { zp::guard(this, [this] { DBGrid2CellClick(); }); });
    connect(DBNavigator2, &zp::DBNavigator::clicked, this, [this] { zp::guard(this, [this] { DBGrid2CellClick(); }); });
    connect(DBNavigator1, &zp::DBNavigator::clicked, this, [this] { zp::guard(this, [this] { DBNavigator1Click(); }); });
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &MountedLibrary::BitBtn2Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &MountedLibrary::BitBtn1Click);
}

void MountedLibrary::FormActivate()
{
    if (!requireProject(this))
        return;
    const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    // The catalogue is opened again at every activation, so that the types other programs
    // stored show (the rows kept over a refused post stay with them). The window catalogue
    // stays on the type chosen; the door and skylight catalogues start again on their first
    // type, unless a type typed and not yet posted waits in the boxes: those keep it, on
    // the table it was typed in.
    const zp::table::TablePtr before = DBGrid2->table();
    // A pending entry only counts when a table was already shown, because on the first activation
    // there is nothing to keep.
    const bool typed = before && DBNavigator2->pending();
    const auto catalogue = TableFile::open(program, QString::fromLatin1(m_kind.catalogue));
    // On the first activation, or when nothing is typed and the kind does not keep its row, the
    // catalogue is bound afresh on its first type. The same table object is only refreshed. A new
    // table replaces the old one when nothing is typed; with a pending entry the old table stays.
    if (!before || (!typed && !m_kind.keepsCatalogueRow)) {
        DBGrid2->setTable(catalogue);
        DBGrid2->setColumnWidth(0, 280);
        DBEdit1->bind(DBGrid2, QStringLiteral("Denumirea"));
        DBEdit2->bind(DBGrid2, QStringLiteral("Rezistenta"));
    } else if (catalogue == before) {
        DBGrid2->refresh();
    } else if (!typed) {
        DBGrid2->replaceTable(catalogue);
    }
    const QString folder = zp::core::ctx().projectFolder;
    const QString mounted = QString::fromLatin1(m_kind.mounted);
    // The program folder's copy serves as a template only when the project lacks the list;
    // otherwise openOrCreate opens the project's own file or creates an empty one.
    if (!TableFile::exists(folder, mounted) && TableFile::exists(program, mounted))
        TableFile::copyTemplate(program, folder, mounted);
    const auto list = TableFile::openOrCreate(folder, mounted);
    // The window list shows every column, while doors and skylights show only Cod.
    if (m_kind.allColumns)
        DBGrid1->setTable(list);
    else
        DBGrid1->setTable(list, {QStringLiteral("Cod")});
}

void MountedLibrary::DBGrid2CellClick()
{
    if (DBGrid2->currentRow() < 0)
        return;
    // Catalogue columns 0 and 1 go to the type and Ro boxes.
    Edit2->setText(DBGrid2->value(0));
    Edit3->setText(DBGrid2->value(1));
}

void MountedLibrary::DBNavigator1Click()
{
    // With no current mounted row all three boxes are emptied instead of keeping stale values.
    const bool any = DBGrid1->currentRow() >= 0;
    Edit1->setText(any ? DBGrid1->value(Cod) : QString());
    Edit2->setText(any ? DBGrid1->value(Denumire) : QString());
    Edit3->setText(any ? DBGrid1->value(Rezistenta) : QString());
}

void MountedLibrary::BitBtn2Click()
{
    // Without an open list, for instance when FormActivate stopped for lack of a project, the
    // button does nothing.
    if (!DBGrid1->isOpen())
        return;
    auto &t = *DBGrid1->table();
    if (Edit2->text().trimmed().isEmpty()) {
        Dialogs::info(this, QStringLiteral("Alegeti tipul din baza de date"));
        return;
    }
    if (!isNumber(Edit3->text())) {
        Dialogs::info(this, QStringLiteral("Rezistenta Ro trebuie sa fie un numar"));
        return;
    }
    zp::boxSize(Edit3); // a resistance below zero is refused, naming the box
    const QString code = Edit1->text().trimmed();
    // Duplicate codes are refused only when a code is given, so several entries may share an empty
    // code.
    if (!code.isEmpty() && !t.rowsWhereEqual({{QStringLiteral("Cod"), code}}).isEmpty()) {
        Dialogs::info(this, QStringLiteral("Codul ") + code + QStringLiteral(" exista deja in constructie"));
        return;
    }
    // Values are appended in MountedField order: type, code, Ro.
    DBGrid1->appendRow({Edit2->text(), Edit1->text(), Edit3->text()});
}

void MountedLibrary::BitBtn1Click() { close(); }

// ------------------------------------------------------------------ the three libraries

Tmfferestre::Tmfferestre(QWidget *parent)
    : MountedLibrary({"mfferestre", "Tipuri de Ferestre Exterioare si Interioare", "ferestre.db", "ferestremontate.db",
                      "ferestrei", "ferestre", true, true},
                     parent)
{
}
Tmfferestre *mfferestre() { return zp::formInstance<Tmfferestre>(); }

// Doors show only the code column and start each activation on their first catalogue type.
Tmfusi::Tmfusi(QWidget *parent)
    : MountedLibrary({"mfusi", "Usi exterioare si interioare", "usi.db", "usimontate.db", "usii", "usi", false, false}, parent)
{
}
Tmfusi *mfusi() { return zp::formInstance<Tmfusi>(); }

// Skylights behave like doors: code column only, first catalogue type at each activation.
Tmfluminator::Tmfluminator(QWidget *parent)
    : MountedLibrary({"mfluminator", "Baza de date a luminatoarelor", "luminatoare.db", "luminatoaremontate.db",
                      "luminatorului", "luminatoare", false, false},
                     parent)
{
}
Tmfluminator *mfluminator() { return zp::formInstance<Tmfluminator>(); }

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mountedlibrary() {
    // Each library is registered under its instance name and shown over the requesting window.
    zp::core::registerOpener(QStringLiteral("mfferestre"), [](const zp::core::OpenRequest &rq) { showOver(mfferestre(), rq); });
    zp::core::registerOpener(QStringLiteral("mfusi"), [](const zp::core::OpenRequest &rq) { showOver(mfusi(), rq); });
    zp::core::registerOpener(QStringLiteral("mfluminator"), [](const zp::core::OpenRequest &rq) { showOver(mfluminator(), rq); });
}
