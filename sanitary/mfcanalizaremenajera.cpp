/*
 * Sizes domestic sewage drains. A fixed list of drain fixtures is shown in StringGrid1, and
 * placing one appends a record to the project's sewage table through a Cursor, stamped with the
 * pipe and stack names typed in Edit5 and Edit6. The sizing button computes flows and minimum
 * diameters for that pipe and stack. The material, a chosen diameter and a slope then look up the
 * full-section velocity and flow, and partial filling turns these into the ratio x, the
 * coefficient z and the real velocity. The flag quiet_ is raised whenever code writes boxes or
 * moves the grid, so the change handlers it guards do not re-enter one another.
 */
#include "sanitary/mfcanalizaremenajera.h"
#include "sanitary/openers.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/cursor.h"
#include "platform/text/numbers.h"
#include "sanitary/raportcanalizare.h"
#include "sanitary/sewage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zp::sanitary;
using zp::Dialogs;
using zp::core::ctx;
using zp::table::Cursor;
using zp::table::TableFile;

namespace {

// Sets the object name and returns the widget, so a widget can be created and named in one
// expression.
template <class W> W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Creates a label with an object name, for captions and unit texts.
QLabel *caption(QWidget *parent, const char *name, const QString &text)
{
    return named(new QLabel(text, parent), name);
}

// Strips only trailing whitespace, so "P1   " becomes "P1" while leading blanks stay. An empty
// string comes back empty.
QString withoutTrailingBlanks(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// Row of StringGrid1 where fillFixtureList starts writing: the heading row, followed by one row
// per fixture.
constexpr int kTitleRow = 0;
// One blank leading column plus six fixture values. placeFixture copies columns 1 to 6.
constexpr int kFixtureColumns = 7;

} // namespace

Tmfcanalizaremenajera::Tmfcanalizaremenajera(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfcanalizaremenajera"));
    setWindowTitle(QStringLiteral("Instalatii de canalizare pentru apa menajera"));

    auto numberBox = [this](const char *name) {
        auto *b = named(new zp::NumberBox(this), name);
        b->setMaximumWidth(90);
        return b;
    };

    // ---- fixtures and the placed points
    Label1 = caption(this, "Label1", QStringLiteral("Categoria cladirii"));
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    // Adding items to an empty combo selects the first, so a category is always current and k_
    // always has a category to come from.
    ComboBox1->addItems({QString::fromLatin1(kDwellingCategory), QString::fromLatin1(kSocialCategory)});
    Label2 = caption(this, "Label2",
                     QStringLiteral("Debite specifice, echivalenti de debit, diametrele si pantele conductelor"));
    StringGrid1 = named(new zp::StringGrid(this), "StringGrid1");
    StringGrid1->setFixedRows(1);
    StringGrid1->setFixedCols(1);
    StringGrid1->setColCount(kFixtureColumns);
    // One row per fixture plus the heading row. The fixed height gives 20 px to each of these
    // rows.
    StringGrid1->setRowCountTotal(int(kDrainFixtures.size()) + 1);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setFixedHeight(20 * (int(kDrainFixtures.size()) + 1) + 4);
    BitBtn5 = named(new QPushButton(QStringLiteral("Adauga punctul de consum"), this), "BitBtn5");
    Label3 = caption(this, "Label3", QStringLiteral("Punctele de consum instalate in constructie"));
    zebdbgrid1 = named(new zp::StringGrid(this), "zebdbgrid1");
    // No fixed rows or columns, so grid row i is table row i, the same index the cursor uses.
    zebdbgrid1->setFixedRows(0);
    zebdbgrid1->setFixedCols(0);
    zebdbgrid1->setColCount(SewageFieldCount);
    zebdbgrid1->setRowCountTotal(0);
    zebdbgrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    zebdbgrid1->horizontalHeader()->show();
    zebdbgrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Denumirea"), QStringLiteral("Debit"), QStringLiteral("Echivalent"), QStringLiteral("Diametrul"),
         QStringLiteral("Pantanor"), QStringLiteral("pantamin"), QStringLiteral("conducta"), QStringLiteral("coloana")});
    zebdbgrid1->setColWidth(SwName, 130);
    // Every column from SwFlow to the last field gets the narrower width.
    for (int c = SwFlow; c < SewageFieldCount; ++c)
        zebdbgrid1->setColWidth(c, 70);
    // A hand-built navigator. Each tool button passes its object name to navigate, which picks the
    // cursor move from that name.
    DBNavigator1 = named(new QWidget(this), "DBNavigator1");
    {
        auto *nav = new QHBoxLayout(DBNavigator1);
        nav->setContentsMargins(0, 0, 0, 0);
        nav->setSpacing(2);
        const struct {
            const char *name, *glyph, *hint;
        } buttons[] = {{"First", "|<", "Prima inregistrare"},
                       {"Prior", "<", "Inregistrarea anterioara"},
                       {"Next", ">", "Inregistrarea urmatoare"},
                       {"Last", ">|", "Ultima inregistrare"},
                       {"Delete", "-", "Sterge inregistrarea"}};
        for (const auto &b : buttons) {
            auto *t = new QToolButton(DBNavigator1);
            t->setObjectName(QString::fromLatin1(b.name));
            t->setText(QString::fromLatin1(b.glyph));
            t->setToolTip(QString::fromLatin1(b.hint));
            t->setMinimumWidth(30);
            nav->addWidget(t);
            const QString name = QString::fromLatin1(b.name);
            // name is captured by value because b does not outlive the loop.
            connect(t, &QToolButton::clicked, this, [this, name] { zp::guard(this, [&] { navigate(name); }); });
        }
        nav->addStretch(1);
    }

    // ---- pipe, stack and the sizing results
    Edit5 = named(new QLineEdit(this), "Edit5");
    Edit6 = named(new QLineEdit(this), "Edit6");
    for (QLineEdit *e : {Edit5, Edit6}) {
        e->setMaxLength(20); // the width of the table's name fields
        e->setMaximumWidth(120);
    }
    BitBtn1 = named(new QPushButton(QStringLiteral("Dimensioneaza "), this), "BitBtn1");
    Edit1 = numberBox("Edit1");
    Edit2 = numberBox("Edit2");
    Edit3 = numberBox("Edit3");
    Edit4 = numberBox("Edit4");
    Edit7 = numberBox("Edit7");
    ComboBox4 = named(new QComboBox(this), "ComboBox4");
    ComboBox5 = named(new QComboBox(this), "ComboBox5");
    for (QComboBox *c : {ComboBox4, ComboBox5}) {
        c->setEditable(true);
        // Both diameter boxes share one list of choices and also accept a typed number through the
        // number filter.
        for (const char *d : kDiameterChoices)
            c->addItem(QString::fromLatin1(d));
        c->setCurrentIndex(-1);
        c->setMaximumWidth(90);
        zp::installNumberFilter(c->lineEdit());
    }
    Edit8 = numberBox("Edit8");
    Edit9 = numberBox("Edit9");

    // ---- hydraulic check of the horizontal pipe
    ComboBox2 = named(new QComboBox(this), "ComboBox2");
    for (const char *m : kMaterials)
        ComboBox2->addItem(QString::fromLatin1(m));
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setMaximumWidth(120);
    ComboBox3 = named(new QComboBox(this), "ComboBox3");
    ComboBox3->setEditable(true);
    for (const char *s : kSlopeChoices)
        ComboBox3->addItem(QString::fromLatin1(s));
    ComboBox3->setCurrentIndex(-1);
    ComboBox3->setMaximumWidth(90);
    zp::installNumberFilter(ComboBox3->lineEdit());
    Edit13 = numberBox("Edit13");
    Edit14 = numberBox("Edit14");
    Edit11 = numberBox("Edit11");
    Edit10 = numberBox("Edit10");
    Edit15 = numberBox("Edit15");
    Edit16 = numberBox("Edit16");
    Edit12 = numberBox("Edit12");

    BitBtn4 = named(new QPushButton(QStringLiteral("Oferta"), this), "BitBtn4");
    BitBtn2 = named(new QPushButton(QStringLiteral("Raport"), this), "BitBtn2");
    BitBtn3 = named(new QPushButton(QStringLiteral("Inapoi"), this), "BitBtn3");

    // ---- layout
    auto *left = new QVBoxLayout;
    auto *title = caption(this, "Label34", QStringLiteral("Dimensionarea canalizarii pentru apele menajere"));
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() * 1.3);
    title->setFont(tf);
    left->addWidget(title);
    auto *cat = new QHBoxLayout;
    cat->addWidget(Label1);
    cat->addWidget(ComboBox1, 1);
    left->addLayout(cat);
    left->addWidget(Label2);
    left->addWidget(StringGrid1);
    auto *place = new QHBoxLayout;
    place->addStretch(1);
    place->addWidget(BitBtn5);
    left->addLayout(place);
    left->addWidget(Label3);
    left->addWidget(zebdbgrid1, 1);
    left->addWidget(DBNavigator1);

    int r = 0;
    // Puts the label in column 0 and the box in column 1, adds a unit caption in column 2 when one
    // is named, and moves r on. r is shared by both groups and reset before each.
    auto row = [this, &r](QGridLayout *g, QLabel *label, QWidget *box, const char *unitName = nullptr,
                          const char *unit = nullptr) {
        g->addWidget(label, r, 0);
        g->addWidget(box, r, 1);
        if (unitName)
            g->addWidget(caption(this, unitName, QString::fromLatin1(unit)), r, 2);
        ++r;
    };

    auto *sizing = new QGroupBox(this);
    auto *sg = new QGridLayout(sizing);
    r = 0;
    row(sg, caption(this, "Label12", QStringLiteral("Conducta de apartenenta")), Edit5);
    row(sg, caption(this, "Label14", QStringLiteral("Coloana de calcul")), Edit6);
    // The sizing button takes a row of its own, spanning the box and unit columns.
    sg->addWidget(BitBtn1, r++, 1, 1, 2);
    row(sg, caption(this, "Label4", QStringLiteral("Debitul de curgere Gs ")), Edit1, "Label9", "l/s");
    row(sg, caption(this, "Label6", QStringLiteral("Debitul maxim al racordarii")), Edit2, "Label10", "l/s");
    row(sg, caption(this, "Label7", QStringLiteral("Debitul de calcul")), Edit3, "Label11", "l/s");
    row(sg, caption(this, "Label5", QStringLiteral("Diametrul minim al conductei")), Edit4, "Label8", "mm");
    row(sg, caption(this, "Label13", QStringLiteral("Diametrul minim al coloanei")), Edit7, "Label15", "mm");
    row(sg, caption(this, "Label29", QStringLiteral("Diametrul ales al conductei")), ComboBox4);
    row(sg, caption(this, "Label30", QStringLiteral("Diametrul ales al coloanei")), ComboBox5);
    sg->setColumnStretch(0, 1);

    auto *hydraulic = new QGroupBox(this);
    auto *hg = new QGridLayout(hydraulic);
    r = 0;
    auto *subtitle = caption(this, "Label16", QStringLiteral("Dimensionarea conductelor orizontale de canalizare"));
    QFont bf = subtitle->font();
    bf.setBold(true);
    subtitle->setFont(bf);
    hg->addWidget(subtitle, r++, 0, 1, 3);
    row(hg, caption(this, "Label17", QStringLiteral("Panta de montaj normala")), Edit8);
    row(hg, caption(this, "Label18", QStringLiteral("Panta de montaj minima")), Edit9);
    row(hg, caption(this, "Label24", QStringLiteral("Alegeti materialul conductei orizontale")), ComboBox2);
    row(hg, caption(this, "Label19", QStringLiteral("Panta de montaj aleasa")), ComboBox3);
    row(hg, caption(this, "Label25", QStringLiteral("Viteza apei in sectiune plina")), Edit13, "Label26", "m/s");
    row(hg, caption(this, "Label27", QStringLiteral("Debitul la sectiune plina")), Edit14, "Label28", "l/s");
    row(hg, caption(this, "Label20", QStringLiteral("Debitul de apa calculat")), Edit11, "Label21", "l/s");
    row(hg, caption(this, "Label31", QStringLiteral("Raportul x=")), Edit10);
    row(hg, caption(this, "Label32", QStringLiteral("Coeficientul z=")), Edit15);
    row(hg, caption(this, "Label33", QStringLiteral("Viteza reala de curgere")), Edit16);
    row(hg, caption(this, "Label22", QStringLiteral("Viteza apei in conducta")), Edit12, "Label23", "m/s");
    hg->setColumnStretch(0, 1);

    auto *right = new QVBoxLayout;
    right->addWidget(sizing);
    right->addWidget(hydraulic);
    right->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn4);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    right->addLayout(buttons);

    auto *main = new QHBoxLayout(this);
    main->addLayout(left, 3);
    main->addLayout(right, 2);
    resize(1120, 760);

    // Filled at construction so the list shows at once. FormActivate fills it again.
    fillFixtureList();

    // ---- handlers
    zp::connectGuarded(ComboBox1, &QComboBox::currentTextChanged, this, &Tmfcanalizaremenajera::ComboBox1Change);
    zp::connectGuarded(BitBtn5, &QPushButton::clicked, this, &Tmfcanalizaremenajera::BitBtn5Click);
    connect(StringGrid1, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &at) { zp::guard(this, [&] { StringGrid1DblClick(at.row()); }); });
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfcanalizaremenajera::BitBtn1Click);
    zp::connectGuarded(ComboBox4, &QComboBox::currentTextChanged, this, &Tmfcanalizaremenajera::ComboBox4Change);
    zp::connectGuarded(ComboBox5, &QComboBox::currentTextChanged, this, &Tmfcanalizaremenajera::ComboBox5Change);
    // Material, slope and the computed flow in Edit11 all lead to recomputeHydraulics through
    // ComboBox3Change.
    zp::connectGuarded(ComboBox2, &QComboBox::currentTextChanged, this, &Tmfcanalizaremenajera::ComboBox3Change);
    zp::connectGuarded(ComboBox3, &QComboBox::currentTextChanged, this, &Tmfcanalizaremenajera::ComboBox3Change);
    zp::connectGuarded(Edit11, &QLineEdit::textChanged, this, &Tmfcanalizaremenajera::ComboBox3Change);
    zp::connectGuarded(Edit14, &QLineEdit::textChanged, this, &Tmfcanalizaremenajera::Edit14Change);
    zp::connectGuarded(Edit16, &QLineEdit::textChanged, this, &Tmfcanalizaremenajera::Edit16Change);
    zp::connectGuarded(BitBtn4, &QPushButton::clicked, this, &Tmfcanalizaremenajera::BitBtn4Click);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfcanalizaremenajera::BitBtn2Click);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfcanalizaremenajera::BitBtn3Click);
    // A current cell moved by the user moves the cursor too. Moves made by the form itself run
    // with quiet_ raised and are ignored here, so the two never chase each other.
    connect(zebdbgrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &at) {
        const int row = at.row();
        if (cursor_ && !quiet_ && row >= 0 && row < cursor_->recordCount())
            cursor_->moveTo(row);
    });
}

Tmfcanalizaremenajera::~Tmfcanalizaremenajera() = default;

QString Tmfcanalizaremenajera::projectFolder() const
{
    // The client folder wins when it is set. Otherwise the project folder is used, and it may also
    // be empty.
    const auto &c = ctx();
    return c.clientFolder.isEmpty() ? c.projectFolder : c.clientFolder;
}

void Tmfcanalizaremenajera::fillFixtureList()
{
    // Widths per column. The narrow first one is the blank leading column.
    static const int widths[kFixtureColumns] = {10, 150, 72, 72, 72, 78, 72};
    static const char *titles[kFixtureColumns] = {"",         "Numele",      "Debit l/s",  "Echivalent",
                                                  "Diametrul", "Panta norm.", "Panta min."};
    QList<QStringList> rows;
    QStringList head;
    for (const char *t : titles)
        head << QString::fromLatin1(t);
    rows << head;
    for (const DrainFixture &f : kDrainFixtures)
        rows << (QStringList{QString()} + fixtureValues(f));
    StringGrid1->setRowTexts(kTitleRow, rows);
    for (int c = 0; c < kFixtureColumns; ++c)
        StringGrid1->setColWidth(c, widths[c]);
}

void Tmfcanalizaremenajera::FormActivate()
{
    // The category coefficient is refreshed on each activation as well as on each category change.
    k_ = categoryCoefficient(ComboBox1->currentText());
    fillFixtureList();
    openTable();
}

void Tmfcanalizaremenajera::openTable()
{
    const QString folder = projectFolder();
    if (folder.isEmpty()) {
        Dialogs::info(this, QStringLiteral("Alegeti un client din baza de date"));
        return;
    }
    // The cursor built on the old table is dropped first. showTableRows, with no table, then
    // empties the grid before the new table is opened.
    cursor_.reset();
    table_.reset();
    showTableRows(); // nothing shown while the table is being opened
    // Created from its registered layout when the project has none yet.
    table_ = TableFile::openOrCreate(folder, QString::fromLatin1(kSewageTable));
    cursor_ = std::make_unique<Cursor>(table_);
    // Any data change redraws the whole grid from the table.
    connect(cursor_.get(), &Cursor::dataChanged, this, [this] { showTableRows(); });
    connect(cursor_.get(), &Cursor::afterScroll, this, [this] {
        // quiet_ stops the grid's currentChanged handler from moving the cursor back while the
        // grid follows it.
        QScopedValueRollback<bool> q(quiet_, true);
        if (cursor_->row() >= 0)
            zebdbgrid1->setCurrentCell(0, cursor_->row());
    });
    showTableRows();
}

void Tmfcanalizaremenajera::showTableRows()
{
    // Raised for the whole redraw and restored on return, including on an exception.
    QScopedValueRollback<bool> q(quiet_, true);
    QList<QStringList> rows;
    if (table_) {
        rows.reserve(table_->rowCount());
        for (int i = 0; i < table_->rowCount(); ++i)
            rows << table_->rowValues(i);
    }
    // The row count is reset before rewriting, so rows deleted from the table do not linger in the
    // grid.
    zebdbgrid1->setRowCountTotal(0);
    zebdbgrid1->setRowTexts(0, rows);
    if (cursor_ && cursor_->row() >= 0)
        zebdbgrid1->setCurrentCell(0, cursor_->row());
}

void Tmfcanalizaremenajera::ComboBox1Change()
{
    k_ = categoryCoefficient(ComboBox1->currentText());
}

void Tmfcanalizaremenajera::BitBtn5Click()
{
    const int row = StringGrid1->row();
    // Row 0 is the heading, so only rows 1 to the number of fixtures name a fixture.
    if (row < 1 || row > int(kDrainFixtures.size())) {
        Dialogs::info(this, QStringLiteral("Alegeti un punct de consum din lista"));
        return;
    }
    placeFixture(row);
}

void Tmfcanalizaremenajera::StringGrid1DblClick(int row)
{
    // A double-click on the heading or outside the list is ignored without a message, unlike the
    // button.
    if (row >= 1 && row <= int(kDrainFixtures.size()))
        placeFixture(row);
}

void Tmfcanalizaremenajera::placeFixture(int row)
{
    if (Edit5->text().isEmpty()) {
        Dialogs::info(this, QString::fromLatin1(kNoPipeForFixture));
        return;
    }
    if (Edit6->text().isEmpty()) {
        Dialogs::info(this, QString::fromLatin1(kNoStackForFixture));
        return;
    }
    // Opens the table on first use. If opening gives no cursor, nothing is placed.
    if (!cursor_) {
        openTable();
        if (!cursor_)
            return;
    }
    QStringList values;
    // Grid columns 1 to 6 go to table fields 0 to 5 in that order: name, flow, equivalent,
    // diameter, normal slope and minimum slope, as in the headings of zebdbgrid1.
    for (int c = 1; c < kFixtureColumns; ++c)
        values << StringGrid1->cell(c, row);
    cursor_->append();
    for (int f = 0; f < values.size(); ++f)
        cursor_->setValue(f, values[f]);
    cursor_->setValue(SwPipe, Edit5->text());
    cursor_->setValue(SwStack, Edit6->text());
    // A failed post cancels the pending append before the error goes on, so no half-written record
    // is left in edit mode.
    try {
        cursor_->post();
    } catch (...) {
        cursor_->cancel();
        throw;
    }
}

void Tmfcanalizaremenajera::navigate(const QString &button)
{
    // With no cursor yet, every navigator button does nothing.
    if (!cursor_)
        return;
    if (button == QLatin1String("First"))
        cursor_->first();
    else if (button == QLatin1String("Prior"))
        cursor_->prior();
    else if (button == QLatin1String("Next"))
        cursor_->next();
    else if (button == QLatin1String("Last"))
        cursor_->last();
    else if (button == QLatin1String("Delete") && !cursor_->isEmpty()) {
        const QString what = withoutTrailingBlanks(cursor_->value(SwName));
        if (Dialogs::askYesNo(this, QStringLiteral("Stergeti punctul de consum \"%1\"?").arg(what)))
            cursor_->del();
    }
}

void Tmfcanalizaremenajera::BitBtn1Click()
{
    if (Edit5->text().isEmpty() || Edit6->text().isEmpty()) {
        Dialogs::info(this, QString::fromLatin1(kChoosePipeAndStack));
        return;
    }
    // Opens the table on first use. If it still cannot be opened, nothing is sized.
    if (!table_) {
        openTable();
        if (!table_)
            return;
    }
    // Computed whole before anything is shown: a bad stored cell stops here.
    SewageSizing s;
    try {
        // Both names lose their trailing blanks before the match. Only a SewageDataError is turned
        // into a message; any other exception passes on.
        s = sizeSewage(*table_, withoutTrailingBlanks(Edit5->text()), withoutTrailingBlanks(Edit6->text()), k_);
    } catch (const SewageDataError &e) {
        Dialogs::error(this, e.message());
        return;
    }
    Edit1->setText(s.pipe.gs);
    Edit2->setText(s.pipe.gsMax);
    Edit3->setText(s.pipe.qc);
    // Copying qc into Edit11 fires ComboBox3Change, so the hydraulic check reruns with the new
    // flow.
    Edit11->setText(s.pipe.qc);
    Edit4->setText(s.pipeDiameter);
    Edit7->setText(s.stackDiameter);
    // The stack warning is shown after the results are written, and the results stay.
    if (s.stackOverloaded)
        Dialogs::info(this, QString::fromLatin1(kStackOverloaded));
    // When sizing gives no slopes, Edit8 and Edit9 keep their earlier text.
    if (s.slopes) {
        Edit8->setText(QString::fromLatin1(s.slopes->normal));
        Edit9->setText(QString::fromLatin1(s.slopes->minimum));
    }
}

void Tmfcanalizaremenajera::chooseDiameter(QComboBox *chosen, QComboBox *other)
{
    // Ignored while quiet_ is raised, so clearing the other box cannot bounce back here. An empty
    // text is also ignored.
    if (quiet_ || chosen->currentText().isEmpty())
        return;
    {
        // The diameter last chosen in either box is the one checked.
        QScopedValueRollback<bool> q(quiet_, true);
        other->setCurrentIndex(-1);
        other->setEditText(QString());
    }
    double d = 0;
    // Text that does not parse gives 0 mm, which is then passed to the lookup.
    chosenDiameter_mm_ = zp::text::tryParseFloat(chosen->currentText(), d) ? d : 0;
    recomputeHydraulics();
}

void Tmfcanalizaremenajera::ComboBox4Change()
{
    chooseDiameter(ComboBox4, ComboBox5);
}

void Tmfcanalizaremenajera::ComboBox5Change()
{
    chooseDiameter(ComboBox5, ComboBox4);
}

void Tmfcanalizaremenajera::ComboBox3Change()
{
    // Skipped while the form is writing its own boxes.
    if (!quiet_)
        recomputeHydraulics();
}

void Tmfcanalizaremenajera::emptyHydraulics()
{
    // Cleared quietly, so the Edit14 and Edit16 handlers do not run on the empty boxes.
    QScopedValueRollback<bool> q(quiet_, true);
    for (QLineEdit *e : {Edit13, Edit14, Edit10, Edit15, Edit16, Edit12})
        e->clear();
}

void Tmfcanalizaremenajera::recomputeHydraulics()
{
    // Looks up by material text, diameter in mm and slope text. No entry, for example with no
    // material chosen, empties the results.
    const auto entry = fullSection(ComboBox2->currentText(), chosenDiameter_mm_, ComboBox3->currentText());
    if (!entry) {
        emptyHydraulics();
        return;
    }
    // A full-section flow of zero cannot give a filling ratio, so the results are emptied and the
    // slope is reported as too small.
    if (zp::text::parseExtended(QString::fromLatin1(entry->flow_l_s)) == 0) {
        emptyHydraulics();
        Dialogs::info(this, QString::fromLatin1(kSlopeTooSmall));
        return;
    }
    {
        // Both boxes are written before any computing. Edit14Change would return at once while
        // quiet_ is raised, so it is called explicitly once both hold their new values.
        QScopedValueRollback<bool> q(quiet_, true);
        Edit13->setText(QString::fromLatin1(entry->velocity_m_s));
        Edit14->setText(QString::fromLatin1(entry->flow_l_s));
    }
    Edit14Change();
}

void Tmfcanalizaremenajera::Edit14Change()
{
    if (quiet_)
        return;
    // Clears the derived boxes with quiet_ raised, so clearing Edit16 triggers no velocity check.
    const auto clearResults = [this] {
        QScopedValueRollback<bool> q(quiet_, true);
        for (QLineEdit *e : {Edit10, Edit15, Edit16, Edit12})
            e->clear();
    };
    std::optional<long double> qc, vp, qp;
    try {
        // Half-typed boxes give no number yet and no message.
        qp = zp::typedNumber(Edit14);
        vp = zp::typedNumber(Edit13);
        qc = zp::typedNumber(Edit11);
    } catch (...) {
        clearResults();
        throw;
    }
    if (!qp || !vp || !qc) {
        clearResults();
        return;
    }
    // Takes the design flow, the full-section velocity and the full-section flow. No result means
    // the slope is too small.
    const auto p = partialFilling(*qc, *vp, *qp);
    if (!p) {
        clearResults();
        Dialogs::info(this, QString::fromLatin1(kSlopeTooSmall));
        return;
    }
    // The over-full warning is shown, but x, z and the velocities are still written.
    if (p->overFull)
        Dialogs::info(this, QString::fromLatin1(kOverFull));
    {
        QScopedValueRollback<bool> q(quiet_, true);
        Edit10->setText(p->x);
        Edit15->setText(p->z);
    }
    // Written with quiet_ lowered so Edit16Change runs the velocity checks. Edit12 then gets the
    // same value quietly.
    Edit16->setText(p->v);
    QScopedValueRollback<bool> q(quiet_, true);
    Edit12->setText(p->v);
}

void Tmfcanalizaremenajera::Edit16Change()
{
    // Skipped while quiet_ is raised or the box is empty.
    if (quiet_ || Edit16->text().isEmpty())
        return;
    const long double v = zp::boxNumber(Edit16);
    if (velocityTooLow(v))
        Dialogs::info(this, QString::fromLatin1(kVelocityTooLow));
    if (velocityTooHigh(v))
        Dialogs::info(this, QString::fromLatin1(kVelocityTooHigh));
}

void Tmfcanalizaremenajera::BitBtn4Click()
{
    zp::core::OpenRequest rq;
    rq.owner = this;
    // openTarget returns false when no form is registered under that name, and the user is told it
    // is not yet available.
    if (!zp::core::openTarget(QStringLiteral("mfofertaaparece"), rq))
        Dialogs::info(this, QStringLiteral(ZP_NOT_YET_AVAILABLE));
}

QStringList Tmfcanalizaremenajera::reportValues() const
{
    // Twenty values in a fixed order. They are read only when the preview calls the function given
    // at the report call, so they show the boxes as they stand then.
    return {Edit5->text(),     Edit6->text(),  Edit1->text(),  Edit2->text(),     Edit3->text(),
            Edit4->text(),     ComboBox4->currentText(),       Edit7->text(),     ComboBox5->currentText(),
            ComboBox2->currentText(),          Edit8->text(),  Edit9->text(),     Edit11->text(),
            Edit12->text(),    Edit13->text(), Edit14->text(), ComboBox3->currentText(),
            Edit10->text(),    Edit15->text(), Edit16->text()};
}

void Tmfcanalizaremenajera::BitBtn2Click()
{
    // The report prints the boxes as they stand: each one that holds text must hold a
    // number, not below zero; an empty one prints empty.
    for (const QLineEdit *box : findChildren<QLineEdit *>())
        if (zp::isNumberBox(box) && !box->text().trimmed().isEmpty())
            zp::boxSize(box);
    // The preview gets the sewage table as it is. It may be empty if the table was never opened.
    raportcanalizare()->preview(this, table_, [this] { return reportValues(); });
}

void Tmfcanalizaremenajera::BitBtn3Click()
{
    close();
}

Tmfcanalizaremenajera *mfcanalizaremenajera()
{
    // Accessor used by the menu opener below.
    return zp::formInstance<Tmfcanalizaremenajera>();
}

// Menu wiring of the forms of this file.
void zp::sanitary::openers::in_mfcanalizaremenajera() {
    zp::core::registerOpener(QStringLiteral("mfcanalizaremenajera"), [](const zp::core::OpenRequest &rq) {
        Tmfcanalizaremenajera *f = mfcanalizaremenajera();
        // Shown modal or modeless as the request asks. The result of showModal is discarded.
        rq.show == zp::core::Show::Modal ? (void)f->showModal() : f->showModeless();
    });
}
