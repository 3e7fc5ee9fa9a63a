/*
 * Provides the boiler-room forms: a hub that shows the design values and opens each equipment
 * choice, plus the choice forms themselves. ChoiceForm is one catalogue-to-parts-list form
 * configured by a Member built in `powered` or `others`. HeatSourceForm picks boilers or hot-air
 * generators by make and power, and Tmfalegereboiler picks a plate exchanger or a coil boiler.
 * Each accepted choice appends a line to the project's parts list and re-lists it. The forms share
 * the values of `boilerRoom()`: the heating and hot-water powers and texts, the installed boiler
 * power and the chosen-equipment flags, which earlier forms set and later ones read. in_boilerroom
 * registers an opener for each form under its instance name.
 */
#include "heating/boilerroom.h"
#include "heating/openers.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "core/steplog.h"
#include "heating/equipment.h"
#include "heating/networktables.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/text/numbers.h"
#include "thermal/totalstables.h"
#include "thermal/totalsui.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::heating;
using zp::DBGrid;
using zp::DBNavigator;
using zp::Dialogs;
using zp::table::TableFile;
using zp::thermal::named;

namespace zp::heating {

// The stored folder is returned unchanged while the address table already has a row; only an empty
// table makes the designer choose one.
QString askDataSheetFolder(QWidget *over)
{
    QString folder = zp::heating::dataSheetFolder();
    // The address table lives in the program's own folder, not the project's, so the answer holds
    // for every project.
    const auto t = TableFile::openOrCreate(desktop::programFolder(desktop::Program::Plenora),
                                           core::cdAddressLayout().name, core::cdAddressLayout().fields);
    if (t->rowCount() == 0) {
        // An answer the table cannot hold is refused at once and asked for again, showing
        // what was typed so that it can be shortened; Cancel takes the default. The form
        // goes on to its catalogue whatever the answer: a folder that cannot be stored
        // serves this opening and is asked for at the next one.
        const QString def = QStringLiteral("D:\\");
        // The dialog starts from the default, and after a refusal it shows the last text typed,
        // because `folder` keeps it.
        folder = def;
        for (;;) {
            if (!Dialogs::inputQuery(over, QStringLiteral("Adresa de localizare a bazei de date a pdf-urilor"),
                                     QStringLiteral("Adresa"), folder)) {
                folder = def;
                break;
            }
            const QString refusal = dataSheetFolderRefusal(folder);
            if (refusal.isEmpty())
                break;
            Dialogs::warning(over, refusal);
        }
        // The folder is read back from the store only when the guarded save reports success;
        // otherwise the typed text serves this opening.
        if (zp::guard(over, [&] { setDataSheetFolder(folder); }))
            folder = zp::heating::dataSheetFolder();
    }
    return folder;
}

// The hints follow the order of the buttons, one for each. Every parts-list grid in this file gets
// its navigator here.
zp::DBNavigator *partsNavigator(QWidget *parent, const QString &name)
{
    using B = DBNavigator;
    auto *nav = new DBNavigator(
        parent, {B::First, B::Prior, B::Next, B::Last, B::Insert, B::Delete, B::Edit, B::Post, B::Cancel, B::Refresh},
        {QStringLiteral("Prima inregistrare"), QStringLiteral("Inregistrarea anterioara"),
         QStringLiteral("Inregistrarea urmatoare"), QStringLiteral("Ultima inregistrare"),
         QStringLiteral("O noua inregistrare"), QStringLiteral("Sterge inregistrarea"), QStringLiteral("Editeaza"),
         QStringLiteral("Valideaza"), QStringLiteral("Anuleaza"), QStringLiteral("Reactualizeaza")});
    nav->setObjectName(name);
    return nav;
}

// The grid edits its cells in memory; the navigator's post writes them, its
// insert adds an empty row at once for the designer to fill in.
void wireEditableGrid(DBGrid *grid, DBNavigator *nav, std::function<void(int row, int field)> edited)
{
    grid->setEditable(true);
    nav->setGrid(grid);
    // With insert storing, a new row exists in the table as soon as it is inserted.
    nav->setInsertStores(true);
    // A Post writes the grid's table, and an error is reported by the guard over the grid's window
    // instead of escaping the slot.
    QObject::connect(nav, &DBNavigator::clicked, grid, [grid](DBNavigator::Button b) {
        zp::guard(grid->window(), [&] {
            if (b == DBNavigator::Post && grid->table())
                grid->saveTable();
        });
    });
    // Each edit is first passed to `edited`, then the table is saved. An empty callback, as in
    // every form here, means an edit is simply saved.
    QObject::connect(grid, &DBGrid::cellEdited, grid, [grid, edited](int row, int field) {
        zp::guard(grid->window(), [&] {
            if (edited) {
                try {
                    edited(row, field);
                } catch (...) {
                    // The file keeps the row as it was; rows kept over an earlier
                    // refusal stay for the next save.
                    grid->table()->revertRow(row);
                    grid->refresh();
                    // Rethrowing skips the save and lets the guard show the refusal once the row
                    // is back as it was.
                    throw;
                }
            }
            grid->saveTable();
        });
    });
}

// The same table is only refreshed and reported as not needing a new listing. Another table needs
// one, unless the grid still has a table and its navigator holds a pending change; a null
// navigator never blocks.
bool listsAnewAtActivation(DBGrid *grid, const zp::table::TablePtr &table, const DBNavigator *nav)
{
    if (grid->table() == table) {
        grid->refresh();
        return false;
    }
    return !(grid->table() && nav && nav->pending());
}

void showChoiceForm(zp::Form *form, const zp::core::OpenRequest &rq)
{
    // The form is made a separate window owned by the requester, keeping its other window flags.
    // This is skipped when it is already owned that way or when it asks for itself.
    if (rq.owner && form->parentWidget() != rq.owner && rq.owner != form)
        form->setParent(rq.owner, form->windowFlags() | Qt::Window);
    zp::thermal::showAsRequested(form, rq);
}

// The list is created when missing, and the last row is selected so the line just appended is in
// view.
void showParts(DBGrid *grid)
{
    // Opening re-reads a list another program changed, keeping the rows kept
    // over a refused save.
    const auto parts = openOrCreateTable(projectFolder(), kPartsTable);
    grid->setTable(parts);
    grid->last();
}

} // namespace zp::heating

namespace {

zp::NumberBox *numberBox(QWidget *parent, const QString &name)
{
    return named(new zp::NumberBox(parent), name);
}

QLabel *bold(QLabel *l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The design heat of rezultat.dbf: Qt + Qacm, kW.
double designHeat()
{
    const QString folder = projectFolder();
    const QString name = QString::fromLatin1(zp::thermal::kResultTable);
    if (!TableFile::exists(folder, name))
        throw HeatingError(QStringLiteral("Nu exista tabela rezultat.dbf in dosarul proiectului: calculati intai "
                                          "accesoriile instalatiei de incalzire."));
    const auto t = TableFile::open(folder, name);
    if (t->rowCount() == 0)
        return 0;
    return catalogueNumber(t->value(0, 5), QStringLiteral("Caldura pentru incalzire")) +
           catalogueNumber(t->value(0, 6), QStringLiteral("Caldura pentru acm"));
}

// A text that does not parse counts as 0, so "12" and an empty text give the text of 12.
QString needText()
{
    const BoilerRoomValues &v = boilerRoom();
    double a = 0, b = 0;
    zp::text::tryParseFloat(v.heatingText.trimmed(), a);
    zp::text::tryParseFloat(v.hotWaterText.trimmed(), b);
    return zp::text::floatToText(a + b);
}

// The count of pieces as it is stored, or a null text when the designer cancelled
// the box: a cancelled box appends nothing, as in the offers.
QString askCount(QWidget *over, const QString &caption)
{
    QString n = QStringLiteral("1");
    if (!Dialogs::inputQuery(over, caption, QStringLiteral("Numar"), n))
        return {};
    return validCount(n);
}

} // namespace

// ===================================================================== hub

Tmfalegerecazan::Tmfalegerecazan(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfalegerecazan"));
    setWindowTitle(QStringLiteral("Constructia camerei centralei"));

    auto *values = new QGroupBox(QStringLiteral("Valori rezultate din calculul de proiectare"), this);
    auto *vg = new QGridLayout(values);
    // Each entry holds the member to fill, its object name, label and unit, and gives one grid row
    // in this order.
    const std::tuple<zp::NumberBox **, const char *, const char *, const char *> boxes[] = {
        {&Edit1, "Edit1", "Debitul pompei de incalzire", "mc/h"},
        {&Edit2, "Edit2", "Debitul pompei de a.c.m.", "mc/h"},
        {&Edit3, "Edit3", "Vas de expansiune inchis", "litri"},
        {&Edit4, "Edit4", "Vas de expansiune deschis", "litri"},
        {&Edit5, "Edit5", "Volumul Boilerului", "litri"},
        {&Edit6, "Edit6", "Caldura pentru incalzire", "KW"},
        {&Edit7, "Edit7", "Caldura pentru acm", "KW"}};
    int r = 0;
    for (const auto &[box, name, label, unit] : boxes) {
        *box = numberBox(this, QString::fromLatin1(name));
        (*box)->setMaximumWidth(110);
        vg->addWidget(new QLabel(QString::fromLatin1(label), this), r, 0);
        vg->addWidget(*box, r, 1);
        vg->addWidget(new QLabel(QString::fromLatin1(unit), this), r, 2);
        ++r;
    }
    // The note spans all three columns under the value rows and is shown only when the results
    // table is missing.
    noResults = named(new QLabel(this), QStringLiteral("noResults"));
    noResults->setWordWrap(true);
    noResults->setStyleSheet(QStringLiteral("color: darkred"));
    noResults->hide();
    vg->addWidget(noResults, r, 0, 1, 3);
    // The heat boxes are copied into the shared values as they change, so needText reads what the
    // hub currently shows.
    connect(Edit6, &QLineEdit::textChanged, this, [](const QString &t) { boilerRoom().heatingText = t; });
    connect(Edit7, &QLineEdit::textChanged, this, [](const QString &t) { boilerRoom().hotWaterText = t; });

    // Each button records its step-log text and target form name in `targets_`, and its click goes
    // through `press` under the guard.
    auto button = [this](QPushButton *&b, const char *name, const char *caption, const char *log, const char *form) {
        b = named(new QPushButton(QString::fromLatin1(caption), this), QString::fromLatin1(name));
        targets_.append({b, QString::fromLatin1(log), QString::fromLatin1(form)});
        connect(b, &QPushButton::clicked, this, [this, b] { zp::guard(this, [&] { press(b); }); });
    };
    // The order of these calls sets the order of `targets_`, and so the grid positions of the
    // buttons.
    button(SpeedButton1, "SpeedButton1", "Alegere cazan", " Dimensionarea retelei - Alegerea cazanului",
           "mfalegerecazane");
    button(SpeedButton6, "SpeedButton6", "Arzator", " Dimensionarea retelei - Alegerea arzatorului",
           "mfalegerearzatoare");
    button(SpeedButton2, "SpeedButton2", "Vas de expansiune", " Dimensionarea retelei - Vasul de expansiune",
           "mfexpansiune");
    button(SpeedButton11, "SpeedButton11", "Sisteme Solare", " Dimensionarea retelei - Alegerea sistemelor solare",
           "mfalegeresistemesolare");
    button(SpeedButton4, "SpeedButton4", "Boilere, Schimbatoare de Caldura in Placi",
           " Dimensionarea retelei - Alegerea Boilerelor sau SCP-urilor", "mfalegereboiler");
    button(SpeedButton3, "SpeedButton3", "Pompe", " Dimensionarea retelei - Alegerea pompelor", "mfpompe");
    button(SpeedButton9, "SpeedButton9", "Seminee", " Dimensionarea retelei - Alegerea semineelor",
           "mfalegereseminee");
    button(SpeedButton10, "SpeedButton10", "Radiante Infrarosu",
           " Dimensionarea retelei - Alegerea radiantelor in infrarosu", "mfalegereradiante");
    button(SpeedButton7, "SpeedButton7", "Alegere Generatoare de aer cald",
           " Dimensionarea retelei - Generatoare de aer cald", "mfalegeregeneratoareaercald");
    button(SpeedButton8, "SpeedButton8", "Automatizari", " Dimensionarea retelei - Alegerea automatizarii",
           "mfalegereautomatizari");
    button(SpeedButton5, "SpeedButton5", "Altele", " Dimensionarea retelei - Alte materiale", "mfalegealtele");
    // "Inapoi" is not a target: it only closes the hub and is placed after the last target.
    BitBtn1 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn1"));
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QGridLayout;
    int k = 0;
    for (const Target &t : targets_) {
        t.button->setMinimumHeight(34);
        // Buttons go two per row in target order: the k-th at row k/2, column k%2, so the eleventh
        // (k = 10) starts row 5.
        buttons->addWidget(t.button, k / 2, k % 2);
        ++k;
    }
    buttons->addWidget(BitBtn1, k / 2, k % 2);

    zebdbgrid1 = named(new DBGrid(this), QStringLiteral("zebdbgrid1"));
    zebdbgrid1->setAlternatingRowColors(true);
    DBNavigator1 = partsNavigator(this, QStringLiteral("DBNavigator1"));
    // The hub's parts grid is editable like those of the choice forms, with no callback, so every
    // edit is saved as typed.
    wireEditableGrid(zebdbgrid1, DBNavigator1);

    auto *top = new QHBoxLayout;
    top->addWidget(values);
    top->addLayout(buttons, 1);
    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(bold(new QLabel(QStringLiteral("Echipamente instalate in sistem"), this)));
    main->addWidget(DBNavigator1);
    main->addWidget(zebdbgrid1, 1);
    resize(940, 640);
    // Tab goes down the values, along the buttons row by row, then to the navigator over the
    // grid and into the grid.
    zp::chainTabOrder({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, SpeedButton1, SpeedButton6, SpeedButton2,
                       SpeedButton11, SpeedButton4, SpeedButton3, SpeedButton9, SpeedButton10, SpeedButton7,
                       SpeedButton8, SpeedButton5, BitBtn1, DBNavigator1, zebdbgrid1});
}

void Tmfalegerecazan::FormActivate()
{
    // Without a project, nothing is read or changed.
    if (!zp::thermal::requireProject(this))
        return;
    BoilerRoomValues &v = boilerRoom();
    // The flag is set by HeatSourceForm when a wall-hung boiler is chosen.
    if (v.wallHungBoilerChosen)
        Dialogs::info(this, QStringLiteral("Ati montat un cazan mural in retea. Aceasta implica deja prezenta "
                                           "pompelor si a vasului de expansiune!"));
    const QString folder = projectFolder();
    // The parts list is shown before the results are checked, so it is there even when
    // rezultat.dbf is missing.
    showParts(zebdbgrid1);
    zp::NumberBox *const boxes[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
    const QString result = QString::fromLatin1(zp::thermal::kResultTable);
    // The return leaves the stored powers as they were, since Edit6 and Edit7 are cleared before
    // any parsing.
    if (!TableFile::exists(folder, result)) {
        for (auto *b : boxes)
            b->clear();
        noResults->setText(QStringLiteral("Nu exista tabela rezultat.dbf: calculati intai accesoriile instalatiei "
                                          "de incalzire (debite, vase, boiler, caldura)."));
        noResults->show();
        return;
    }
    noResults->hide();
    // Read as an opening reads it: what the accessories stored, also from another program.
    const auto t = TableFile::open(folder, result);
    // Box f takes column f of the first row; with no rows every box is emptied.
    for (int f = 0; f < 7; ++f)
        boxes[f]->setText(t->rowCount() ? t->value(0, f).trimmed() : QString());
    double heating = 0, water = 0;
    const bool ok1 = zp::text::tryParseFloat(Edit6->text().trimmed(), heating);
    const bool ok2 = zp::text::tryParseFloat(Edit7->text().trimmed(), water);
    if (!ok1 || !ok2)
        throw HeatingError(QStringLiteral("'%1' nu este un numar.").arg(!ok1 ? Edit6->text() : Edit7->text()));
    // These powers are what HeatSourceForm adds up as the power to cover.
    v.heatingPowerKw = heating;
    v.hotWaterPowerKw = water;
}

void Tmfalegerecazan::press(QPushButton *button)
{
    // Only a registered target acts; any other button does nothing.
    for (const Target &t : targets_) {
        if (t.button != button)
            continue;
        if (!zp::thermal::requireProject(this))
            return;
        // Each opening is logged in the project folder before the form opens.
        zp::core::StepLog log;
        log.open(projectFolder());
        log.append(t.log);
        // The vessel form receives the closed vessel volume, and the water-heater form the
        // hot-water heat, which Tmfalegereboiler::FormActivate puts in its Edit1.
        if (button == SpeedButton2)
            boilerRoom().vesselVolumeText = Edit3->text();
        if (button == SpeedButton4)
            boilerRoom().hotWaterPowerText = Edit7->text();
        // The target opens modeless with the hub as owner, so the hub stays usable beside it.
        zp::core::OpenRequest rq;
        rq.owner = this;
        rq.show = zp::core::Show::Modeless;
        zp::core::openTarget(t.form, rq);
        return;
    }
}

Tmfalegerecazan *mfalegerecazan()
{
    // Every caller gets the same hub instance, so its shown values and targets are kept between
    // openings.
    return zp::formInstance<Tmfalegerecazan>();
}

// ===================================================================== simple members

ChoiceForm::ChoiceForm(Member member, QWidget *parent) : zp::Form(parent), m_(std::move(member))
{
    setObjectName(m_.instance);
    setWindowTitle(m_.caption);
    Label1 = named(bold(new QLabel(QStringLiteral("Alegeti echipamentul din baza de date"), this)),
                   QStringLiteral("Label1"));
    DBGrid1 = named(new DBGrid(this), QStringLiteral("DBGrid1"));
    DBGrid1->setAlternatingRowColors(true);
    DBGrid2 = named(new DBGrid(this), QStringLiteral("DBGrid2"));
    DBNavigator1 = partsNavigator(this, QStringLiteral("DBNavigator1"));
    // The catalogue grid above is only browsed; the parts grid below is the editable one.
    wireEditableGrid(DBGrid2, DBNavigator1);
    BitBtn1 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn1"));

    auto *main = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    head->addWidget(Label1, 1);
    // The need box and its labels exist only for members that set `need`.
    if (m_.need) {
        Edit1 = numberBox(this, QStringLiteral("Edit1"));
        Edit1->setMaximumWidth(100);
        head->addWidget(new QLabel(QStringLiteral("Necesar de acoperit"), this));
        head->addWidget(Edit1);
        head->addWidget(new QLabel(QStringLiteral("KW"), this));
    }
    main->addLayout(head);
    main->addWidget(DBGrid1, 3);
    main->addWidget(bold(new QLabel(QStringLiteral("Elementele componente ale retelei"), this)));
    main->addWidget(DBNavigator1);
    main->addWidget(DBGrid2, 2);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(BitBtn1);
    main->addLayout(bottom);
    resize(820, 560);
    // Tab follows the window: the need over the catalogue, the catalogue, the navigator
    // over the parts list, the parts list, "Inapoi".
    zp::chainTabOrder({Edit1, DBGrid1, DBNavigator1, DBGrid2, BitBtn1});

    // A row click in the catalogue starts the choice; "Inapoi" closes the form.
    zp::connectGuarded(DBGrid1, &DBGrid::rowClicked, this, &ChoiceForm::DBGrid1CellClick);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &ChoiceForm::BitBtn1Click);
}

void ChoiceForm::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    // The data-sheet folder is settled on each activation, before the catalogue opens.
    dataSheetFolder = askDataSheetFolder(this);
    const auto catalogue = openCatalogue(m_.catalogue);
    DBGrid1->setTable(catalogue, m_.columns);
    if (m_.need) {
        // The need is the hub's heating plus hot-water heat as currently typed.
        Edit1->setText(needText());
        const double need = Edit1->value();
        // The grid is positioned by the test "Putere at least the need", unlike HeatSourceForm's
        // strict "greater".
        const int pos = positionWhere(DBGrid1->count(), [&](int i) {
            return catalogueNumber(catalogue->value(DBGrid1->rows()[i], simple::Putere), QStringLiteral("Puterea")) >=
                   need;
        });
        DBGrid1->setPosition(pos);
    }
    showParts(DBGrid2);
}

void ChoiceForm::DBGrid1CellClick()
{
    // A click with no table or no current row does nothing.
    if (!DBGrid1->table() || DBGrid1->currentRow() < 0)
        return;
    const TableFile &t = *DBGrid1->table();
    const int row = DBGrid1->currentRow();
    // A "no" to the question or a cancelled count appends nothing.
    if (!Dialogs::askYesNo(this, m_.question(t, row)))
        return;
    const QString count = askCount(this, m_.countCaption);
    if (count.isNull())
        return;
    // The new line is added to the project file, then the grid re-reads it.
    appendPartsLine(projectFolder(), m_.line(t, row, count));
    showParts(DBGrid2);
}

void ChoiceForm::BitBtn1Click()
{
    // The parts grid is closed before the form itself.
    DBGrid2->close();
    close();
}

namespace {

// The trimmed value of a cell, as every catalogue read below uses.
QString v(const TableFile &t, int row, int f)
{
    return t.value(row, f).trimmed();
}

ChoiceForm::Member powered(const char *instance, const char *caption, const char *catalogue, bool need,
                           const char *countCaption, int nameField)
{
    ChoiceForm::Member m;
    m.instance = QString::fromLatin1(instance);
    m.caption = QString::fromLatin1(caption);
    m.catalogue = QString::fromLatin1(catalogue);
    m.need = need;
    m.countCaption = QString::fromLatin1(countCaption);
    const bool kw = need;
    // With the need box the power gets "KW"; for example make "A", type "B" and power "24" give
    // "Ati ales echipamentul A B de 24KW! De acord?".
    m.question = [kw](const TableFile &t, int r) {
        return QStringLiteral("Ati ales echipamentul ") + v(t, r, simple::Marca) + QLatin1Char(' ') +
               v(t, r, simple::Tip) + QStringLiteral(" de ") + v(t, r, simple::Putere) +
               (kw ? QStringLiteral("KW! De acord?") : QStringLiteral("! De acord?"));
    };
    // The line's name is the make followed by the catalogue field `nameField`, and its type field
    // is overwritten with the catalogue type.
    m.line = [nameField](const TableFile &t, int r, const QString &count) {
        QStringList l = partsLine(v(t, r, simple::Marca) + QLatin1Char(' ') + v(t, r, nameField), count,
                                  v(t, r, simple::Pret), v(t, r, simple::Cod));
        l[part::Tip] = v(t, r, simple::Tip);
        return l;
    };
    return m;
}

} // namespace

// Every powered member names its line by field 3; only the controls pass `false`, so they have no
// need box and a plain question.
Tmfalegerearzatoare::Tmfalegerearzatoare(QWidget *parent)
    : ChoiceForm(powered("mfalegerearzatoare", "Alegere Arzatoare", kBurnerCatalogue, true, "Numar de arzatoare", 3),
                 parent)
{
}
Tmfalegereautomatizari::Tmfalegereautomatizari(QWidget *parent)
    : ChoiceForm(powered("mfalegereautomatizari", "Automatizari", kControlsCatalogue, false, "Numar de automatizari", 3),
                 parent)
{
}
Tmfalegereseminee::Tmfalegereseminee(QWidget *parent)
    : ChoiceForm(powered("mfalegereseminee", "Alegerea Semineelor", kFireplaceCatalogue, true, "Numar de seminee", 3),
                 parent)
{
}
Tmfalegereradiante::Tmfalegereradiante(QWidget *parent)
    : ChoiceForm(
          powered("mfalegereradiante", "Radiante in infrarosu", kRadiantCatalogue, true, "Numar de radiante", 3),
          parent)
{
}
Tmfalegeresistemesolare::Tmfalegeresistemesolare(QWidget *parent)
    : ChoiceForm(powered("mfalegeresistemesolare", "Sisteme Solare", kSolarCatalogue, true,
                         "Numar de panouri solare", 3),
                 parent)
{
}

namespace {
// Only the `Echipament` column is listed, there is no need box, and the line has no type.
ChoiceForm::Member others()
{
    ChoiceForm::Member m;
    m.instance = QStringLiteral("mfalegealtele");
    m.caption = QStringLiteral("Alte echipamente in retea");
    m.catalogue = QString::fromLatin1(kOtherCatalogue);
    m.countCaption = QStringLiteral("Numar de materiale");
    m.columns = {QStringLiteral("Echipament")};
    m.question = [](const TableFile &t, int r) {
        return QStringLiteral("Ati ales echipamentul ") + v(t, r, other::Echipament) + QStringLiteral("! De acord?");
    };
    m.line = [](const TableFile &t, int r, const QString &count) {
        return partsLine(v(t, r, other::Echipament), count, v(t, r, other::Pret), v(t, r, other::Cod));
    };
    return m;
}
} // namespace

Tmfalegealtele::Tmfalegealtele(QWidget *parent) : ChoiceForm(others(), parent) {}


// ===================================================================== boilers, hot-air generators

HeatSourceForm::HeatSourceForm(Kind kind, QWidget *parent) : zp::Form(parent), kind_(kind)
{
    // The kind fixes the names, catalogue, brand field and power field used by every member.
    const bool boilers = kind == Boilers;
    setObjectName(boilers ? QStringLiteral("mfalegerecazane") : QStringLiteral("mfalegeregeneratoareaercald"));
    setWindowTitle(boilers ? QStringLiteral("Cazane") : QStringLiteral("mfalegeregeneratoareaercald"));
    auto *title = bold(new QLabel(boilers ? QStringLiteral("Alegerea cazanelor")
                                          : QStringLiteral("AlegereaGeneratoarelor de Aer Cald"),
                                  this));
    ComboBox1 = named(new QComboBox(this), QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // The editable combo shows the prompt text until a make is chosen; FormActivate sets it again
    // after filling the list.
    ComboBox1->setEditText(boilers ? QStringLiteral("Marca Cazanului") : QStringLiteral("Marca Generatorului"));
    ComboBox1->setMinimumWidth(200);
    Edit1 = numberBox(this, QStringLiteral("Edit1"));
    Edit1->setText(QStringLiteral("0"));
    Edit1->setMaximumWidth(100);
    DBGrid1 = named(new DBGrid(this), QStringLiteral("DBGrid1"));
    DBGrid1->setAlternatingRowColors(true);
    using B = DBNavigator;
    // The catalogue navigator only browses, with four buttons; the parts list below gets the full
    // editable navigator.
    DBNavigator1 = new DBNavigator(this, {B::First, B::Prior, B::Next, B::Last});
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGrid(DBGrid1);
    DBGrid2 = named(new DBGrid(this), QStringLiteral("DBGrid2"));
    DBNavigator2 = partsNavigator(this, QStringLiteral("DBNavigator2"));
    wireEditableGrid(DBGrid2, DBNavigator2);
    SpeedButton1 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("SpeedButton1"));

    auto *head = new QGridLayout;
    head->addWidget(title, 0, 0, 1, 4);
    head->addWidget(new QLabel(boilers ? QStringLiteral("Selectionati marca cazanului")
                                       : QStringLiteral("Selectionati marca Generatorului"),
                               this),
                    1, 0);
    head->addWidget(ComboBox1, 1, 1);
    head->addWidget(new QLabel(QStringLiteral("Valoarea puterii de acoperit in KW"), this), 1, 2);
    head->addWidget(Edit1, 1, 3);
    auto *main = new QVBoxLayout(this);
    main->addLayout(head);
    main->addWidget(new QLabel(boilers ? QStringLiteral("Lista de Cazane conform marcii")
                                       : QStringLiteral("Lista de Generatoare conform modelului"),
                               this));
    main->addWidget(DBNavigator1);
    main->addWidget(DBGrid1, 3);
    main->addWidget(DBNavigator2);
    main->addWidget(DBGrid2, 2);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(SpeedButton1);
    main->addLayout(bottom);
    resize(900, 600);
    // Tab follows the window: the make and the power, each navigator before the grid under it.
    zp::chainTabOrder({ComboBox1, Edit1, DBNavigator1, DBGrid1, DBNavigator2, DBGrid2, SpeedButton1});

    zp::connectGuarded(ComboBox1, &QComboBox::activated, this, &HeatSourceForm::ComboBox1Click);
    zp::connectGuarded(DBGrid1, &DBGrid::rowClicked, this, &HeatSourceForm::DBGrid1CellClick);
    zp::connectGuarded(SpeedButton1, &QPushButton::clicked, this, &HeatSourceForm::SpeedButton1Click);
}

void HeatSourceForm::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    dataSheetFolder = askDataSheetFolder(this);
    BoilerRoomValues &v = boilerRoom();
    // The power to cover is filled in only when a hot-water power is stored, and then as the sum
    // of both powers.
    if (v.hotWaterPowerKw != 0) {
        Edit1->setText(zp::text::floatToText(v.hotWaterPowerKw + v.heatingPowerKw));
        // The advice is given only for boilers, and only when neither a plate exchanger nor a coil
        // boiler has been chosen yet.
        if (kind_ == Boilers && !v.plateExchangerChosen && !v.coilBoilerChosen)
            Dialogs::info(this, QStringLiteral("Daca introduceti elemente de preparare a apei calde menajere - "
                                               "Boilere sau SCP - este indicat sa alegeti aceste elemente inainte "
                                               "de cazan"));
    }
    // The catalogue as an opening reads it, the rows its own form kept over a refused
    // save among them.
    const auto catalogue = openCatalogue(QString::fromLatin1(kind_ == Boilers ? kBoilerCatalogue : kHotAirCatalogue));
    // The brand filter of a previous opening is cleared before the table is set, so every row is
    // listed again.
    DBGrid1->setFilter({});
    DBGrid1->setTable(catalogue);
    // The installed power starts from 0 at each activation, so the power checks count only boilers
    // chosen since this opening.
    v.installedBoilerPower = 0;
    showParts(DBGrid2);
    const int brandField = kind_ == Boilers ? int(boiler::Marca) : int(hotair::Tip);
    ComboBox1->clear();
    QString last;
    bool first = true;
    // Only consecutive repeats are merged, so a brand appears once only if its rows stand
    // together: A, A, B, A gives A, B, A.
    for (int r = 0; r < catalogue->rowCount(); ++r) {
        const QString b = catalogue->value(r, brandField).trimmed();
        if (first || b != last)
            ComboBox1->addItem(b);
        last = b;
        first = false;
    }
    ComboBox1->setEditText(kind_ == Boilers ? QStringLiteral("Marca Cazanului") : QStringLiteral("Marca Generatorului"));
    DBGrid1->first();
}

void HeatSourceForm::ComboBox1Click()
{
    if (!DBGrid1->table())
        return;
    const QString brand = ComboBox1->currentText().trimmed();
    const int brandField = kind_ == Boilers ? int(boiler::Marca) : int(hotair::Tip);
    const int powerField = kind_ == Boilers ? int(boiler::Putere) : int(hotair::Puteremaxima);
    // The filter compares trimmed values, so the make typed or chosen must match exactly.
    DBGrid1->setFilter([brand, brandField](const TableFile &t, int r) { return t.value(r, brandField).trimmed() == brand; });
    const double need = Edit1->value();
    const TableFile &t = *DBGrid1->table();
    // The grid is positioned by the test "power greater than the need", which is strict here.
    DBGrid1->setPosition(positionWhere(DBGrid1->count(), [&](int i) {
        return catalogueNumber(t.value(DBGrid1->rows()[i], powerField), QStringLiteral("Puterea")) > need;
    }));
}

void HeatSourceForm::DBGrid1CellClick()
{
    if (!DBGrid1->table() || DBGrid1->currentRow() < 0)
        return;
    const TableFile &t = *DBGrid1->table();
    const int r = DBGrid1->currentRow();
    const bool boilers = kind_ == Boilers;
    const QString question = boilers ? QStringLiteral("Ati ales cazanul ") + v(t, r, boiler::Marca) +
                                           QStringLiteral(" Sunteti de acord?")
                                     : QStringLiteral("Ati ales generatorul de aer cald ") + v(t, r, hotair::Tip) +
                                           QStringLiteral(" Sunteti de acord?");
    if (!Dialogs::askYesNo(this, question))
        return;
    const double power = catalogueNumber(v(t, r, boilers ? int(boiler::Putere) : int(hotair::Puteremaxima)),
                                         QStringLiteral("Puterea"));
    // The design heat is read only after the "yes", and a missing rezultat.dbf stops the choice
    // before any line is added.
    const double q = designHeat();
    BoilerRoomValues &vals = boilerRoom();
    const double after = vals.installedBoilerPower + power;
    // The check uses the power with this unit added, for example 20 kW already installed plus 24
    // gives 44 compared with the design heat.
    const PowerQuestions ask = boilerQuestions(after, q);
    if (ask.tooMuch && !Dialogs::askYesNo(this, kTooMuchBoilerPower))
        return;
    // The answer to the cascade question changes nothing; the line is added either way.
    if (ask.cascade)
        Dialogs::askYesNo(this, kCascadeQuestion);
    QStringList l = emptyPartsLine();
    if (boilers) {
        l[part::Echipament] = v(t, r, boiler::Marca) + QLatin1Char(' ') + v(t, r, boiler::Tip) + QLatin1Char(' ') +
                              v(t, r, boiler::Putere) + QStringLiteral(" KW");
        l[part::Tip] = v(t, r, boiler::Constructie);
        l[part::RezistentaHidraulica] = v(t, r, boiler::Rezistenta);
        // Unit and final price are both the catalogue price, matching the count of 1 set below.
        l[part::PretUnitar] = l[part::PretFinal] = v(t, r, boiler::Pret);
        l[part::Cod] = v(t, r, boiler::Cod);
    } else {
        l[part::Echipament] = v(t, r, hotair::Tip) + QLatin1Char(' ') + v(t, r, hotair::Model) + QLatin1Char(' ') +
                              v(t, r, hotair::Puteremaxima) + QStringLiteral(" KW");
        l[part::Tip] = v(t, r, hotair::Model);
        l[part::PretUnitar] = l[part::PretFinal] = v(t, r, hotair::Pret);
        l[part::Cod] = v(t, r, hotair::Cod);
    }
    l[part::NumarDeEchipamente] = QStringLiteral("1");
    appendPartsLine(projectFolder(), l);
    // The shared power and wall-hung flag change only after the line is stored. A hot-air choice
    // sets the flag to false even after a wall-hung boiler.
    vals.installedBoilerPower = after;
    vals.wallHungBoilerChosen = boilers && isWallHung(v(t, r, boiler::Constructie));
    showParts(DBGrid2);
}

void HeatSourceForm::SpeedButton1Click()
{
    close();
}

// ===================================================================== water heaters

Tmfalegereboiler::Tmfalegereboiler(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfalegereboiler"));
    setWindowTitle(QStringLiteral("Alegere Boilere sau Schimbatoare de Caldura in Placi"));
    Label1 = named(bold(new QLabel(QStringLiteral("Alegerea Schimbatoarelor de Caldura in Placi"), this)),
                   QStringLiteral("Label1"));
    Label2 = named(bold(new QLabel(QStringLiteral("Alegerea Boilerelor cu Serpentina"), this)),
                   QStringLiteral("Label2"));
    // The two titles act as links: a click picks the grid's position, and a hover colours the
    // title under the mouse.
    for (QLabel *l : {Label1, Label2}) {
        l->setCursor(Qt::PointingHandCursor);
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }
    DBGrid1 = named(new DBGrid(this), QStringLiteral("DBGrid1"));
    DBGrid2 = named(new DBGrid(this), QStringLiteral("DBGrid2"));
    Edit1 = numberBox(this, QStringLiteral("Edit1"));
    Edit1->setText(QStringLiteral("1"));
    Edit1->setMaximumWidth(100);
    BitBtn2 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn2"));
    Panel3 = named(new QWidget(this), QStringLiteral("Panel3"));
    Panel3->setMouseTracking(true);
    Panel3->installEventFilter(this);
    auto *p3 = new QHBoxLayout(Panel3);
    p3->addWidget(new QLabel(QStringLiteral("Necesar de caldura pentru a.c.m. Q="), this));
    p3->addWidget(Edit1);
    p3->addWidget(new QLabel(QStringLiteral("KW"), this));
    p3->addStretch(1);
    p3->addWidget(BitBtn2);

    auto *main = new QVBoxLayout(this);
    main->addWidget(Label1);
    main->addWidget(DBGrid1, 1);
    main->addWidget(Label2);
    main->addWidget(DBGrid2, 1);
    main->addWidget(Panel3);
    resize(860, 600);
    // Both titles start in dark blue.
    Panel3MouseMove();

    zp::connectGuarded(DBGrid1, &DBGrid::rowClicked, this, &Tmfalegereboiler::DBGrid1CellClick);
    zp::connectGuarded(DBGrid2, &DBGrid::rowClicked, this, &Tmfalegereboiler::DBGrid2CellClick);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfalegereboiler::BitBtn2Click);
}

bool Tmfalegereboiler::eventFilter(QObject *watched, QEvent *event)
{
    // A release on a title is consumed after its click runs under the guard, so the label does
    // nothing else with it.
    if (event->type() == QEvent::MouseButtonRelease && (watched == Label1 || watched == Label2)) {
        zp::guard(this, [&] { watched == Label1 ? Label1Click() : Label2Click(); });
        return true;
    }
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == Label1)
            Label1MouseMove();
        else if (watched == Label2)
            Label2MouseMove();
        else if (watched == Panel3)
            Panel3MouseMove();
    }
    // Moves and entries are passed on after recolouring, so the watched widgets still get them.
    return zp::Form::eventFilter(watched, event);
}

void Tmfalegereboiler::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    dataSheetFolder = askDataSheetFolder(this);
    // The hot-water heat text is the one the hub stored when its water-heater button was pressed.
    Edit1->setText(boilerRoom().hotWaterPowerText);
    DBGrid1->setTable(openCatalogue(QString::fromLatin1(kPlateExchangerCatalogue)));
    DBGrid2->setTable(openCatalogue(QString::fromLatin1(kCoilBoilerCatalogue)));
}

void Tmfalegereboiler::Label1Click()
{
    // An empty catalogue gives a notice and no positioning.
    if (DBGrid1->isEmpty()) {
        Dialogs::ask(this, QStringLiteral("Atentie nu aveti baza de date a schimbatoarelor de caldura in placi"),
                     zp::Buttons::YesOnly, zp::MessageKind::Information);
        return;
    }
    const double need = Edit1->value();
    const TableFile &t = *DBGrid1->table();
    // The plate exchanger grid is positioned by power greater than the need.
    DBGrid1->setPosition(positionWhere(DBGrid1->count(), [&](int i) {
        return catalogueNumber(t.value(DBGrid1->rows()[i], plate::Putere), QStringLiteral("Puterea")) > need;
    }));
}

void Tmfalegereboiler::Label2Click()
{
    if (DBGrid2->isEmpty()) {
        Dialogs::ask(this, QStringLiteral("Atentie nu aveti baza de date a boilerelor"), zp::Buttons::YesOnly,
                     zp::MessageKind::Information);
        return;
    }
    const double need = Edit1->value();
    const TableFile &t = *DBGrid2->table();
    DBGrid2->setPosition(positionWhere(DBGrid2->count(), [&](int i) {
        // Coil boilers are tested against 0.6 of the need: with a need of 30 the test is power
        // above 18.
        return catalogueNumber(t.value(DBGrid2->rows()[i], coil::Putere), QStringLiteral("Puterea")) > 0.6 * need;
    }));
}

void Tmfalegereboiler::DBGrid1CellClick()
{
    if (!DBGrid1->table() || DBGrid1->currentRow() < 0)
        return;
    const TableFile &t = *DBGrid1->table();
    const int r = DBGrid1->currentRow();
    const QString name = v(t, r, plate::Denumire), power = v(t, r, plate::Putere);
    const double powerKw = catalogueNumber(power, QStringLiteral("Puterea"));
    BoilerRoomValues &vals = boilerRoom();
    // When an exchanger was already chosen, the box takes this row's power before the question,
    // even if the answer is no.
    if (vals.plateExchangerChosen)
        Edit1->setText(power);
    if (!Dialogs::askYesNo(this, QStringLiteral("Ati ales SCP-ul ") + name + QStringLiteral(" de ") + power +
                                     QStringLiteral(" KW. Sunteti de acord? ")))
        return;
    QStringList l = partsLine(name, QStringLiteral("1"), v(t, r, plate::Pret), v(t, r, plate::Cod));
    // The catalogue power is written to the line's radiator power field in watts.
    l[part::PutereCalorifer] = powerInWatts(power, QStringLiteral("Puterea"));
    appendPartsLine(projectFolder(), l);
    vals.coilBoilerChosen = false;
    vals.plateExchangerChosen = true;
    // A plate exchanger sets the hot-water power to its own, and clears the coil-boiler flag so
    // only one water heater counts as chosen.
    vals.hotWaterPowerKw = powerKw;
    close();
}

void Tmfalegereboiler::DBGrid2CellClick()
{
    if (!DBGrid2->table() || DBGrid2->currentRow() < 0)
        return;
    const TableFile &t = *DBGrid2->table();
    const int r = DBGrid2->currentRow();
    const QString name = v(t, r, coil::Denumire), power = v(t, r, coil::Putere), volume = v(t, r, coil::Volum);
    const double powerKw = catalogueNumber(power, QStringLiteral("Puterea"));
    BoilerRoomValues &vals = boilerRoom();
    if (vals.coilBoilerChosen)
        Edit1->setText(power);
    if (!Dialogs::askYesNo(this, QStringLiteral("Ati ales boilerul ") + name + QStringLiteral(" de ") + volume +
                                     QStringLiteral(" litri. Sunteti de acord? ")))
        return;
    QStringList l = partsLine(name, QStringLiteral("1"), v(t, r, coil::Pret), v(t, r, coil::Cod));
    l[part::PutereCalorifer] = powerInWatts(power, QStringLiteral("Puterea"));
    // The line's type holds the tank volume shown in the question, and the volume field holds the
    // catalogue's water volume.
    l[part::VolumInLitri] = v(t, r, coil::VolumApa);
    l[part::Tip] = volume;
    appendPartsLine(projectFolder(), l);
    vals.coilBoilerChosen = true;
    vals.plateExchangerChosen = false;
    // A coil boiler only lowers the hot-water power: 20 kW stored and a 15 kW coil leave 15, while
    // a 25 kW coil leaves 20.
    if (powerKw < vals.hotWaterPowerKw)
        vals.hotWaterPowerKw = powerKw;
    close();
}

void Tmfalegereboiler::Label1MouseMove()
{
    zp::thermal::paintRole(Label1, QPalette::WindowText, Qt::red);
    zp::thermal::paintRole(Label2, QPalette::WindowText, Qt::darkBlue);
}

void Tmfalegereboiler::Label2MouseMove()
{
    zp::thermal::paintRole(Label2, QPalette::WindowText, Qt::red);
    zp::thermal::paintRole(Label1, QPalette::WindowText, Qt::darkBlue);
}

void Tmfalegereboiler::Panel3MouseMove()
{
    zp::thermal::paintRole(Label1, QPalette::WindowText, Qt::darkBlue);
    zp::thermal::paintRole(Label2, QPalette::WindowText, Qt::darkBlue);
}

void Tmfalegereboiler::BitBtn2Click()
{
    close();
}


namespace {
// A catalogue choice form is shown through the common choice form.
template <class Form> void registerChoiceForm(const char *instance) {
    // Each opener shows the form's single instance, owned by the requester through showChoiceForm.
    zp::core::registerOpener(QString::fromLatin1(instance), [](const zp::core::OpenRequest &rq) {
        showChoiceForm(zp::formInstance<Form>(), rq);
    });
}
} // namespace

// Menu wiring of the boiler-room forms: the boiler choice and the catalogue choice forms.
// Menu wiring of the forms of this file.
void zp::heating::openers::in_boilerroom() {
    // The hub is shown as requested without being re-parented to the requester.
    zp::core::registerOpener(QStringLiteral("mfalegerecazan"), [](const zp::core::OpenRequest &rq) {
        zp::thermal::showAsRequested(mfalegerecazan(), rq);
    });
    registerChoiceForm<Tmfalegerearzatoare>("mfalegerearzatoare");
    registerChoiceForm<Tmfalegereautomatizari>("mfalegereautomatizari");
    registerChoiceForm<Tmfalegereseminee>("mfalegereseminee");
    registerChoiceForm<Tmfalegereradiante>("mfalegereradiante");
    registerChoiceForm<Tmfalegeresistemesolare>("mfalegeresistemesolare");
    registerChoiceForm<Tmfalegealtele>("mfalegealtele");
    registerChoiceForm<Tmfalegerecazane>("mfalegerecazane");
    registerChoiceForm<Tmfalegeregeneratoareaercald>("mfalegeregeneratoareaercald");
    registerChoiceForm<Tmfalegereboiler>("mfalegereboiler");
}
