/*
 * Main window of the periodic-works register: the work list on the left, the selected-data panel,
 * the dynamic selection and a due grid on the right, and the command buttons below. WorkListModel
 * shows positions of m_register in the list. The window keeps WorkRef values that name a position
 * together with the values read there. Modify, delete and resolve hand those refs back to the
 * register, which can throw RowGone; the window reports it and reloads. FormActivate loads the
 * register. Every write reloads the list, and e-mail and phone hand links to the desktop through
 * handoff.
 */
#include "periodic/mfprincipal.h"

#include "periodic/frmdial.h"
#include "periodic/handoff.h"
#include "periodic/raportsit.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/tablefile.h"

#include <QCalendarWidget>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace periodic {

namespace {

// Header texts of the due grid, indexed by field; the list view takes its titles from
// registerLayout instead.
const char* const gridTitles[FieldCount] = {"Nume",     "Adresa", "Telefon", "Email",   "Data",
                                            "Raspunde", "Luni",   "Atribut", "Lucrarea"};
// Due grid column widths, indexed by field like gridTitles.
const int gridWidths[FieldCount] = {100, 100, 100, 100, 70, 90, 30, 30, 150}; // pixels

QString mainCaption()
{
    return QStringLiteral("Gestiune Periodica");
}

// A palette colour is drawn only when the widget fills its own background, hence
// setAutoFillBackground.
void paint(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

template <class T> T* named(const char* name, QWidget* parent)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLineEdit* lineEdit(const char* name, QWidget* parent)
{
    return named<QLineEdit>(name, parent);
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = named<QPushButton>(name, parent);
    b->setText(caption);
    return b;
}

QString memoText(const QPlainTextEdit* memo)
{
    return memo->toPlainText();
}

} // namespace

// Hands the link over without waiting for it. The QPointer lets the later callback see that the
// window is gone and then show nothing. Success shows nothing either. A failure fills %1 of
// `failure` with the exit status and adds the detail on a new line.
void handOverUrl(QWidget* over, const QUrl& url, const QString& failure)
{
    QPointer<QWidget> owner(over);
    urlLauncher()(url, [owner, failure](const LaunchOutcome& outcome) {
        if (!owner || outcome.ok)
            return;
        zp::Dialogs::error(owner, failure.arg(outcome.code) + QLatin1Char('\n') + outcome.detail);
    });
}

// ------------------------------------------------------------ list model

WorkListModel::WorkListModel(QObject* parent) : QAbstractTableModel(parent) {}

void WorkListModel::setRows(const WorkRegister* rows, QList<int> shown)
{
    // A full reset: the view loses its current index, which showList puts back on the first row.
    beginResetModel();
    // Only the pointer is kept; each data() call reads the register afresh.
    m_rows = rows;
    m_shown = std::move(shown);
    endResetModel();
}

int WorkListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int WorkListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FieldCount;
}

QVariant WorkListModel::data(const QModelIndex& index, int role) const
{
    // Any role but display, no register yet, or a row past the shown list gives an empty value.
    if (role != Qt::DisplayRole || !m_rows || index.row() >= m_shown.size())
        return {};
    // The register decodes the one text shown; a position it no longer holds
    // shows empty until the list is shown again.
    return m_rows->value(m_shown[index.row()], index.column());
}

QVariant WorkListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers get text; the vertical header is hidden.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= FieldCount)
        return {};
    return QString::fromLatin1(registerLayout()[section].name);
}

// ------------------------------------------------------------ the window

Tmfprincipal::Tmfprincipal(const QString& folder, QWidget* parent)
    : zp::Form(parent),
      m_register(folder.isEmpty() ? zp::desktop::programFolder(zp::desktop::Program::Periodic) : folder),
      m_model(new WorkListModel(this)),
      m_report(std::make_unique<Traportsit>())
{
    zp::useProgramLocale(); // the calendars in Romanian
    setObjectName(QStringLiteral("mfprincipal"));
    setWindowTitle(mainCaption());
    resize(788, 547);
    buildControls();
    connectHandlers();
    // Created after the controls because its callback reads the selected-data boxes. As a child of
    // this window, it is destroyed with it.
    m_dial = new TfrmDial([this] { return shownContact(); }, this);
}

Tmfprincipal::~Tmfprincipal() = default;

void Tmfprincipal::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    root->addLayout(top, 1);

    // Left, teal: the striped grid, with the entry panel over it.
    auto* left = new QWidget(this);
    paint(left, QColor(0, 128, 128));
    auto* stack = new QStackedLayout(left);
    // StackAll keeps the list drawn under the entry panel while the panel is shown and raised over
    // it.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(6, 6, 6, 6);
    zebdbgrid1 = named<QTableView>("zebdbgrid1", left);
    zebdbgrid1->setModel(m_model);
    zebdbgrid1->setAlternatingRowColors(true);
    zebdbgrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    zebdbgrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    zebdbgrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zebdbgrid1->verticalHeader()->setDefaultSectionSize(20);
    zebdbgrid1->verticalHeader()->hide();
    // List column widths, separate from the due grid's gridWidths.
    const int listWidths[FieldCount] = {110, 110, 90, 120, 80, 90, 40, 55, 200}; // pixels
    for (int c = 0; c < FieldCount; ++c)
        zebdbgrid1->setColumnWidth(c, listWidths[c]);

    Panel6 = named<QFrame>("Panel6", left);
    Panel6->setFrameShape(QFrame::Panel);
    Panel6->setFrameShadow(QFrame::Raised);
    paint(Panel6, QColor(0xd4, 0xd0, 0xc8));
    auto* entry = new QGridLayout(Panel6);
    auto* entryTitle = new QLabel(QStringLiteral("Inscriere de date noi in baza de date"), Panel6);
    QFont bold = entryTitle->font();
    bold.setBold(true);
    entryTitle->setFont(bold);
    SpeedButton6 = named<QToolButton>("SpeedButton6", Panel6);
    SpeedButton6->setText(QStringLiteral("X"));
    entry->addWidget(entryTitle, 0, 0, 1, 2);
    entry->addWidget(SpeedButton6, 0, 2, Qt::AlignRight);
    auto* entryForm = new QFormLayout;
    Edit8 = lineEdit("Edit8", Panel6);
    Edit15 = lineEdit("Edit15", Panel6);
    Edit16 = lineEdit("Edit16", Panel6);
    Edit17 = lineEdit("Edit17", Panel6);
    Memo3 = named<QPlainTextEdit>("Memo3", Panel6);
    Memo3->setMaximumHeight(70);
    // Enter starts a new line of the work; Tab goes on to "Raspunde", as from every other box.
    Memo3->setTabChangesFocus(true);
    Edit9 = lineEdit("Edit9", Panel6);
    Edit10 = lineEdit("Edit10", Panel6);
    // The attribute box is not typed into. clearEntry sets it to the open mark, and Modifica loads
    // the stored one.
    Edit10->setEnabled(false);
    Edit11 = lineEdit("Edit11", Panel6);
    Edit14 = lineEdit("Edit14", Panel6);
    // At most three characters fit the period box; parsePeriod still checks the range when saving.
    Edit14->setMaxLength(3);
    // The date and the period take every key as typed; both are read before a work is kept.
    zp::markNumberRead(Edit11);
    zp::markNumberRead(Edit14);
    entryForm->addRow(QStringLiteral("Numele"), Edit8);
    entryForm->addRow(QStringLiteral("Adresa"), Edit15);
    entryForm->addRow(QStringLiteral("Telefon"), Edit16);
    entryForm->addRow(QStringLiteral("E.mail"), Edit17);
    entryForm->addRow(QStringLiteral("Lucrarea"), Memo3);
    entryForm->addRow(QStringLiteral("Raspunde"), Edit9);
    entryForm->addRow(QStringLiteral("Atributul lucrarii"), Edit10);
    entryForm->addRow(QStringLiteral("Data"), Edit11);
    entryForm->addRow(QStringLiteral("Nr.luni dupa care lucrarea se reia"), Edit14);
    entry->addLayout(entryForm, 1, 0, 1, 3);
    MonthCalendar1 = named<QCalendarWidget>("MonthCalendar1", Panel6);
    // Hidden until a date box is clicked, and hidden again once a day is activated.
    MonthCalendar1->hide();
    entry->addWidget(MonthCalendar1, 2, 0, 1, 3);
    BitBtn3 = button("BitBtn3", QStringLiteral("Salveaza"), Panel6);
    entry->addWidget(BitBtn3, 3, 2);
    entry->setRowStretch(4, 1);
    stack->addWidget(zebdbgrid1);
    stack->addWidget(Panel6);
    Panel6->hide();
    top->addWidget(left, 3);

    // Right: selected data, dynamic selection, the due grid.
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(4, 4, 4, 4);
    auto* chosen = new QGroupBox(QStringLiteral("Date selectionate"), right);
    auto* chosenForm = new QGridLayout(chosen);
    chosenForm->setVerticalSpacing(2);
    Edit1 = lineEdit("Edit1", chosen);
    Edit2 = lineEdit("Edit2", chosen);
    Edit3 = lineEdit("Edit3", chosen);
    Edit4 = lineEdit("Edit4", chosen);
    Memo1 = named<QPlainTextEdit>("Memo1", chosen);
    Memo1->setMaximumHeight(44);
    Memo1->setTabChangesFocus(true);
    Edit5 = lineEdit("Edit5", chosen);
    Edit6 = lineEdit("Edit6", chosen);
    Edit6->setEnabled(false);
    Edit7 = lineEdit("Edit7", chosen);
    Edit12 = lineEdit("Edit12", chosen);
    // Caption and box pairs, laid out one per grid row in this order.
    const std::pair<const char*, QWidget*> chosenRows[] = {
        {"Numele", Edit1},   {"Adresa", Edit2},   {"Telefon", Edit3},
        {"E.mail", Edit4},   {"Lucrarea", Memo1}, {"Raspunde", Edit5},
        {"Atributul lucrarii", Edit6}, {"Data", Edit7}, {"Nr.luni dupa care lucrarea se reia", Edit12}};
    int r = 0;
    for (const auto& [caption, w] : chosenRows) {
        chosenForm->addWidget(new QLabel(QString::fromLatin1(caption), chosen), r, 0);
        chosenForm->addWidget(w, r++, 1);
    }
    rightLayout->addWidget(chosen);

    auto* selection = new QGroupBox(QStringLiteral("Selectionare dinamica"), right);
    auto* selectionLayout = new QGridLayout(selection);
    selectionLayout->setVerticalSpacing(0);
    // Three per row in the order given, so "Rezolvate" (RadioButton9) stands before "Nerezolvate"
    // (RadioButton8).
    const std::pair<QRadioButton**, std::pair<const char*, const char*>> radios[] = {
        {&RadioButton1, {"RadioButton1", "Dupa Nume"}},     {&RadioButton2, {"RadioButton2", "Dupa Adresa"}},
        {&RadioButton3, {"RadioButton3", "Dupa Telefon"}},  {&RadioButton4, {"RadioButton4", "Dupa E.mail"}},
        {&RadioButton5, {"RadioButton5", "Dupa Lucrare"}},  {&RadioButton6, {"RadioButton6", "Dupa Responsabil"}},
        {&RadioButton7, {"RadioButton7", "Dupa Data"}},     {&RadioButton9, {"RadioButton9", "Rezolvate"}},
        {&RadioButton8, {"RadioButton8", "Nerezolvate"}}};
    int i = 0;
    for (const auto& [slot, names] : radios) {
        *slot = named<QRadioButton>(names.first, selection);
        (*slot)->setText(QString::fromLatin1(names.second));
        selectionLayout->addWidget(*slot, i / 3, i % 3);
        ++i;
    }
    Edit19 = lineEdit("Edit19", selection);
    selectionLayout->addWidget(Edit19, 3, 0, 1, 3);
    MonthCalendar2 = named<QCalendarWidget>("MonthCalendar2", selection);
    MonthCalendar2->hide();
    selectionLayout->addWidget(MonthCalendar2, 4, 0, 1, 3);
    rightLayout->addWidget(selection);

    StringGrid1 = named<zp::StringGrid>("StringGrid1", right);
    StringGrid1->setColCount(FieldCount);
    StringGrid1->setFixedCols(0);
    StringGrid1->setFixedRows(1);
    // Only the header row to begin with; fillStringGrid supplies the rest.
    StringGrid1->setRowCountTotal(1);
    for (int c = 0; c < FieldCount; ++c)
        StringGrid1->setColWidth(c, gridWidths[c]);
    rightLayout->addWidget(StringGrid1, 1);
    top->addWidget(right, 2);

    // Bottom, navy: navigation and the working buttons.
    auto* bottom = new QWidget(this);
    paint(bottom, QColor(0, 0, 128));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(6, 4, 6, 4);
    const std::pair<QToolButton**, std::pair<const char*, const char*>> nav[] = {
        {&SpeedButton1, {"SpeedButton1", "Prima inregistrare"}},
        {&SpeedButton2, {"SpeedButton2", "Inregistrarea anterioara"}},
        {&SpeedButton3, {"SpeedButton3", "Inregistrarea urmatoare"}},
        {&SpeedButton4, {"SpeedButton4", "Ultima inregistrare"}}};
    // One standard icon per navigation button, in the order of nav.
    const QStyle::StandardPixmap arrows[] = {QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,
                                             QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward};
    i = 0;
    for (const auto& [slot, names] : nav) {
        *slot = named<QToolButton>(names.first, bottom);
        (*slot)->setToolTip(QString::fromLatin1(names.second));
        (*slot)->setIcon(style()->standardIcon(arrows[i++]));
        buttons->addWidget(*slot);
    }
    SpeedButton5 = named<QToolButton>("SpeedButton5", bottom);
    SpeedButton5->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    buttons->addWidget(SpeedButton5);
    BitBtn1 = button("BitBtn1", QStringLiteral("Nou"), bottom);
    BitBtn7 = button("BitBtn7", QStringLiteral("Modifica"), bottom);
    BitBtn9 = button("BitBtn9", QStringLiteral("Rezolvare"), bottom);
    BitBtn8 = button("BitBtn8", QStringLiteral("Situatia la zi"), bottom);
    BitBtn2 = button("BitBtn2", QStringLiteral("Tipareste situatia"), bottom);
    BitBtn4 = button("BitBtn4", QStringLiteral("Telefon"), bottom);
    BitBtn5 = button("BitBtn5", QStringLiteral("E.mail"), bottom);
    BitBtn6 = button("BitBtn6", QStringLiteral("Inchide"), bottom);
    for (QPushButton* b : {BitBtn1, BitBtn7, BitBtn9, BitBtn8, BitBtn2, BitBtn4, BitBtn5, BitBtn6})
        buttons->addWidget(b);
    root->addWidget(bottom);

    // A click on either date box opens the entry calendar.
    Edit11->installEventFilter(this);
    Edit7->installEventFilter(this);
}

void Tmfprincipal::connectHandlers()
{
    using zp::connectGuarded;
    // The selected-data panel changes on a click in the grid, not whenever the
    // highlight moves (a reloaded list puts it back on its first row).
    connectGuarded(zebdbgrid1, &QTableView::clicked, this, &Tmfprincipal::zebdbgrid1CellClick);
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, &Tmfprincipal::SpeedButton1Click);
    connectGuarded(SpeedButton2, &QToolButton::clicked, this, &Tmfprincipal::SpeedButton2Click);
    connectGuarded(SpeedButton3, &QToolButton::clicked, this, &Tmfprincipal::SpeedButton3Click);
    connectGuarded(SpeedButton4, &QToolButton::clicked, this, &Tmfprincipal::SpeedButton4Click);
    connectGuarded(SpeedButton5, &QToolButton::clicked, this, &Tmfprincipal::SpeedButton5Click);
    connectGuarded(SpeedButton6, &QToolButton::clicked, this, &Tmfprincipal::SpeedButton6Click);
    const std::pair<QRadioButton*, SelectionColumn> columns[] = {
        {RadioButton1, SelectionColumn::Nume},    {RadioButton2, SelectionColumn::Adresa},
        {RadioButton3, SelectionColumn::Telefon}, {RadioButton4, SelectionColumn::Email},
        {RadioButton5, SelectionColumn::Lucrare}, {RadioButton6, SelectionColumn::Raspunde},
        {RadioButton7, SelectionColumn::Data}};
    for (const auto& [radio, column] : columns) {
        const SelectionColumn c = column;
        // Each radio button captures its own column by value, so every click selects on that
        // column.
        connect(radio, &QRadioButton::clicked, this, [this, c] { zp::guard(this, [&] { chooseColumn(c); }); });
    }
    // Resolved and open select on the attribute column with a fixed mark, which chooseColumn
    // writes into Edit19.
    connect(RadioButton9, &QRadioButton::clicked, this,
            [this] { zp::guard(this, [&] { chooseColumn(SelectionColumn::Atribut, resolvedMark); }); });
    connect(RadioButton8, &QRadioButton::clicked, this,
            [this] { zp::guard(this, [&] { chooseColumn(SelectionColumn::Atribut, openMark); }); });
    connectGuarded(Edit19, &QLineEdit::textChanged, this, &Tmfprincipal::Edit19Change);
    // activated comes on a double click or Enter, so a single click only moves the highlighted
    // day.
    connectGuarded(MonthCalendar2, &QCalendarWidget::activated, this, &Tmfprincipal::MonthCalendar2DblClick);
    connectGuarded(MonthCalendar1, &QCalendarWidget::activated, this, &Tmfprincipal::MonthCalendar1DblClick);
    connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfprincipal::BitBtn1Click);
    connectGuarded(BitBtn7, &QPushButton::clicked, this, &Tmfprincipal::BitBtn7Click);
    connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfprincipal::BitBtn3Click);
    connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfprincipal::BitBtn2Click);
    connectGuarded(BitBtn6, &QPushButton::clicked, this, &Tmfprincipal::BitBtn6Click);
    connectGuarded(BitBtn8, &QPushButton::clicked, this, &Tmfprincipal::BitBtn8Click);
    connectGuarded(BitBtn9, &QPushButton::clicked, this, &Tmfprincipal::BitBtn9Click);
    connectGuarded(BitBtn5, &QPushButton::clicked, this, &Tmfprincipal::BitBtn5Click);
    connectGuarded(BitBtn4, &QPushButton::clicked, this, &Tmfprincipal::BitBtn4Click);
    connectGuarded(StringGrid1, &zp::StringGrid::selectCell, this, &Tmfprincipal::StringGrid1SelectCell);
}

bool Tmfprincipal::eventFilter(QObject* watched, QEvent* event)
{
    // The press is not consumed; the base filter still decides what else happens to it. The day
    // chosen is written into Edit11 only.
    if ((watched == Edit11 || watched == Edit7) && event->type() == QEvent::MouseButtonPress)
        zp::guard(this, [this] { Edit11Click(); });
    return zp::Form::eventFilter(watched, event);
}

QDate Tmfprincipal::today() const
{
    // m_today, when valid, is used instead of the system date for the calendars, the due check and
    // renewals.
    return m_today.isValid() ? m_today : QDate::currentDate();
}

// ------------------------------------------------------------ the list

void Tmfprincipal::FormActivate()
{
    // The due choice is forgotten and both calendars are put on today before the register is read.
    forgetDueRow();
    MonthCalendar1->setSelectedDate(today());
    MonthCalendar2->setSelectedDate(today());
    BitBtn6->setFocus();
    try {
        m_register.load();
    } catch (const zp::table::TableError& e) {
        // A missing folder, no right to write there or a damaged register:
        // said in the table's own words, with an empty list.
        showList({});
        zp::Dialogs::error(this, e.message());
        return;
    }
    reloadList();
    setWindowTitle(QStringLiteral("Gestiune periodica"));
}

void Tmfprincipal::reloadList()
{
    // Every register position in order; for example, a count of 3 gives {0, 1, 2}.
    QList<int> all(m_register.count());
    std::iota(all.begin(), all.end(), 0);
    showList(std::move(all));
}

void Tmfprincipal::showList(QList<int> shown)
{
    // The same rows of the register as it was read: the list stays as it is,
    // only its highlight goes back to the first row. The selected-data panel
    // keeps the work it shows: "Modifica", the deletion, the e-mail and the
    // phone call act on that work.
    if (m_listVersion != m_register.version() || shown != m_model->shown()) {
        // Comparing the version also catches writes that leave the same positions, such as a
        // modify that changes one row.
        m_listVersion = m_register.version();
        m_model->setRows(&m_register, std::move(shown));
    }
    // An empty list has no row to highlight.
    if (m_model->rowCount() > 0)
        zebdbgrid1->setCurrentIndex(m_model->index(0, 0));
}

QList<WorkRow> Tmfprincipal::listRows() const
{
    QList<WorkRow> rows;
    rows.reserve(m_model->shown().size());
    // The values as the register holds them now, in list order; both the report and the due check
    // use them.
    for (int p : m_model->shown())
        rows << m_register.row(p);
    return rows;
}

void Tmfprincipal::moveTo(int listRow)
{
    if (m_model->rowCount() == 0)
        return;
    // Requests stop at the ends. Prior on row 0 stays on row 0. With no current index the row is
    // -1, so prior asks for -2 and next for 0, and both end on row 0.
    listRow = std::clamp(listRow, 0, m_model->rowCount() - 1);
    zebdbgrid1->setCurrentIndex(m_model->index(listRow, 0));
    // Unlike the highlight after a reload, navigation also fills the selected-data panel.
    fillPanelFromList(listRow);
}

void Tmfprincipal::fillPanelFromList(int listRow)
{
    // An out-of-range row clears the panel with a default WorkRef, which leaves nothing for
    // Modifica or delete to act on.
    if (listRow < 0 || listRow >= m_model->shown().size())
        fillPanel({});
    else
        fillPanel(m_register.refAt(m_model->shown()[listRow]));
}

void Tmfprincipal::fillPanel(const WorkRef& ref)
{
    // Modifica and delete act on m_panelRef, and the e-mail and phone on the boxes filled from it,
    // so both are set together.
    m_panelRef = ref;
    // An unset ref fills every box with an empty text.
    const WorkRow values = ref.isSet() ? ref.values : WorkRow(FieldCount);
    Edit1->setText(values[Nume]);
    Edit2->setText(values[Adresa]);
    Edit3->setText(values[Telefon]);
    Edit4->setText(values[Email]);
    Edit7->setText(values[Data]);
    Edit5->setText(values[Raspunde]);
    Edit12->setText(values[Luni]);
    Edit6->setText(values[Atribut]);
    Memo1->setPlainText(values[Lucrarea]);
}

Contact Tmfprincipal::shownContact() const
{
    // The dialling window reads name, address and phone from these boxes, so it follows what the
    // panel shows.
    return {Edit1->text(), Edit2->text(), Edit3->text()};
}

void Tmfprincipal::zebdbgrid1CellClick()
{
    // A click in any column selects that row's work.
    fillPanelFromList(zebdbgrid1->currentIndex().row());
    // After a list click, the e-mail goes to the panel's work rather than to a due row.
    forgetDueRow();
}

void Tmfprincipal::SpeedButton1Click()
{
    moveTo(0);
}

void Tmfprincipal::SpeedButton2Click()
{
    moveTo(zebdbgrid1->currentIndex().row() - 1);
}

void Tmfprincipal::SpeedButton3Click()
{
    moveTo(zebdbgrid1->currentIndex().row() + 1);
}

void Tmfprincipal::SpeedButton4Click()
{
    // On an empty list moveTo returns at once, so the -1 from rowCount() - 1 is never used.
    moveTo(m_model->rowCount() - 1);
}

// ------------------------------------------------------------ dynamic selection

void Tmfprincipal::chooseColumn(SelectionColumn column, const char* mark)
{
    // The column stays chosen for later typing in Edit19.
    m_column = column;
    // The date column also shows the selection calendar; a day activated there becomes the
    // selection text.
    if (column == SelectionColumn::Data)
        MonthCalendar2->show();
    if (!mark)
        return;
    // The mark in the selection box selects at once, also when it stood
    // there already.
    if (Edit19->text() == QLatin1String(mark))
        Edit19Change();
    else
        Edit19->setText(QString::fromLatin1(mark));
}

void Tmfprincipal::Edit19Change()
{
    // The register selects on the chosen column. The list and the due grid both show the result,
    // and the grid does so always under its header.
    const QList<int> shown = m_register.select(m_column, Edit19->text());
    showList(shown);
    fillStringGrid(shown, GridHeader::Always);
    setWindowTitle(mainCaption());
}

void Tmfprincipal::fillStringGrid(const QList<int>& positions, GridHeader header)
{
    // The due row chosen named a row of the grid as it was: a refill forgets it, so
    // "Rezolvare" and the e-mail never act on a row other than the one highlighted.
    forgetDueRow();
    // The dynamic selection writes the header row always; the due list only
    // above a due work, so a day with none leaves the grid without it.
    const bool titled = header == GridHeader::Always || !positions.isEmpty();
    // Filled anew, every row shows its work as the register holds it now.
    m_resolvedGridRows.clear();
    // Row 0 of the grid is the header; work rows start at 1.
    for (int c = 0; c < FieldCount; ++c)
        StringGrid1->setCell(c, 0, titled ? QString::fromLatin1(gridTitles[c]) : QString());
    // A keystroke that keeps the selection (every work still matches) finds
    // the grid holding these rows already, as the register holds them.
    if (m_gridVersion == m_register.version() && m_gridPositions == positions
        && StringGrid1->rowCountTotal() == positions.size() + 1)
        return;
    m_gridVersion = m_register.version();
    m_gridPositions = positions;
    // Each work's texts are decoded when its row is first shown or chosen,
    // not all of them on the keystroke that selects them, and always from the
    // register as it was read now: the grid keeps showing the works it was
    // filled with after the register changes, and "Rezolvare" and the e-mail
    // act on the texts shown.
    StringGrid1->setRowSource(1, int(positions.size()),
                              [rows = m_register.snapshot(), positions](int row) {
                                  // Grid row r draws position positions[r - 1]; a row past the
                                  // list asks the snapshot for position -1.
                                  return rows.row(positions.value(row - 1, -1));
                              });
}

// No due row chosen, and none highlighted: "Rezolvare" waits for a click on one, the
// e-mail goes to the work the selected-data panel shows.
void Tmfprincipal::forgetDueRow()
{
    // 0 means no due row, since row 0 is the header.
    m_selectedDueRow = 0;
    StringGrid1->clearCurrentCell();
}

WorkRef Tmfprincipal::gridRef(int row) const
{
    // The values are the texts the grid shows, not the register's current row.
    WorkRow values;
    for (int c = 0; c < FieldCount; ++c)
        values << StringGrid1->cell(c, row);
    // resolvedSinceShown is true for a row this window resolved after the grid was filled. Callers
    // keep row within 1..m_gridPositions.size().
    return {m_gridPositions[row - 1], values, m_resolvedGridRows.contains(row)};
}

void Tmfprincipal::MonthCalendar2DblClick()
{
    // The day, in work date format, becomes the selection text; when the text changes, this
    // selects at once through Edit19Change.
    Edit19->setText(formatWorkDate(MonthCalendar2->selectedDate()));
    MonthCalendar2->hide();
}

// ------------------------------------------------------------ entry

void Tmfprincipal::clearEntry()
{
    // Everything typed is emptied and the attribute is set to the open mark, so a new work starts
    // unresolved.
    for (QLineEdit* e : {Edit8, Edit15, Edit16, Edit17, Edit9, Edit11, Edit14})
        e->clear();
    Memo3->clear();
    Edit10->setText(QString::fromLatin1(openMark));
}

void Tmfprincipal::BitBtn1Click()
{
    // Marks a new entry, so save appends instead of replacing.
    m_newEntryPending = true;
    m_editEntryPending = false;
    clearEntry();
    Panel6->show();
    // raise puts the panel over the list in the stacked layout.
    Panel6->raise();
    Edit8->setFocus();
}

void Tmfprincipal::BitBtn7Click()
{
    // The row changed is the one the selected-data panel shows.
    if (!m_panelRef.isSet()) {
        zp::Dialogs::info(this, QStringLiteral("Alegeti din lista inregistrarea de modificat."));
        return;
    }
    // The ref is taken now: save replaces the row named when Modifica was pressed, even if the
    // panel moves on meanwhile.
    m_editRef = m_panelRef;
    m_editEntryPending = true;
    m_newEntryPending = false;
    const WorkRow& v = m_editRef.values;
    Edit8->setText(v[Nume]);
    Edit15->setText(v[Adresa]);
    Edit16->setText(v[Telefon]);
    Edit17->setText(v[Email]);
    Edit11->setText(v[Data]);
    Edit9->setText(v[Raspunde]);
    Edit14->setText(v[Luni]);
    Edit10->setText(v[Atribut]);
    Memo3->setPlainText(v[Lucrarea]);
    Panel6->show();
    Panel6->raise();
}

void Tmfprincipal::Edit11Click()
{
    // Only shows the calendar; the date box keeps its text until a day is activated.
    MonthCalendar1->show();
}

void Tmfprincipal::MonthCalendar1DblClick()
{
    // The calendar stays on the chosen day for the next time it is shown.
    Edit11->setText(formatWorkDate(MonthCalendar1->selectedDate()));
    MonthCalendar1->hide();
}

// Escape never ends the program: it closes the entry panel, asking first
// when something was typed there.
void Tmfprincipal::keyPressEvent(QKeyEvent* event)
{
    // Any other key, or Escape with a modifier, gets the form's usual handling.
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        zp::Form::keyPressEvent(event);
        return;
    }
    // Accepted even when the panel is hidden, and the base handler is not called. For a dialog,
    // that handler would reject and close the window.
    event->accept();
    zp::guard(this, [this] {
        if (!Panel6->isVisible())
            return;
        // When nothing was typed, the panel closes without a question; No keeps it open with its
        // text.
        if (entryTyped() && !zp::Dialogs::askYesNo(this, QStringLiteral("Renuntati la datele scrise?")))
            return;
        // Hides the panel and its calendar and ends new or modify mode; the texts stay in the
        // boxes.
        SpeedButton6Click();
    });
}

// Whether the entry panel holds something the designer typed: any text in a
// new entry, any change to the work being modified.
bool Tmfprincipal::entryTyped() const
{
    WorkRow now(FieldCount);
    now[Nume] = Edit8->text();
    now[Adresa] = Edit15->text();
    now[Telefon] = Edit16->text();
    now[Email] = Edit17->text();
    now[Data] = Edit11->text();
    now[Raspunde] = Edit9->text();
    now[Luni] = Edit14->text();
    now[Atribut] = Edit10->text();
    now[Lucrarea] = Memo3->toPlainText();
    WorkRow before(FieldCount);
    // A modify compares against the loaded values. A new entry compares against empty fields and
    // the open mark that clearEntry wrote. The bound also covers a stored row shorter than
    // FieldCount.
    if (m_editEntryPending)
        for (int f = 0; f < FieldCount && f < m_editRef.values.size(); ++f)
            before[f] = m_editRef.values[f];
    else
        before[Atribut] = QString::fromLatin1(openMark);
    // Blanks at either end do not count, so a box holding only spaces is taken as untouched.
    for (int f = 0; f < FieldCount; ++f)
        if (now[f].trimmed() != before[f].trimmed())
            return true;
    return false;
}

void Tmfprincipal::SpeedButton6Click()
{
    Panel6->hide();
    MonthCalendar1->hide();
    m_newEntryPending = false;
    m_editEntryPending = false;
}

std::optional<WorkRow> Tmfprincipal::entryRow()
{
    // The date and the period are checked before anything is built. The first bad one gets the
    // warning and the focus, and nothing is saved.
    const auto date = parseWorkDate(Edit11->text());
    if (!date) {
        zp::Dialogs::warning(this, zp::boxMessage(Edit11, QStringLiteral("'%1' nu este o data valida. Scrieti data sub "
                                                                          "forma zz.ll.aaaa sau alegeti-o din calendar.")
                                                               .arg(Edit11->text())));
        Edit11->setFocus();
        return std::nullopt;
    }
    const auto months = parsePeriod(Edit14->text());
    if (!months) {
        zp::Dialogs::warning(this, zp::boxMessage(Edit14, QStringLiteral("'%1' nu este un numar intreg intre %2 si %3.")
                                                               .arg(Edit14->text(), QString::number(minPeriodMonths),
                                                                    QString::number(maxPeriodMonths))));
        Edit14->setFocus();
        return std::nullopt;
    }
    WorkRow row(FieldCount);
    row[Nume] = Edit8->text();
    row[Adresa] = Edit15->text();
    row[Telefon] = Edit16->text();
    row[Email] = Edit17->text();
    // Date and period are stored as formatWorkDate and QString::number write them, not as typed,
    // so every accepted spelling is saved in one form.
    row[Data] = formatWorkDate(*date);
    row[Raspunde] = Edit9->text();
    row[Luni] = QString::number(*months);
    row[Atribut] = Edit10->text();
    row[Lucrarea] = memoText(Memo3);
    return row;
}

void Tmfprincipal::reportRowGone()
{
    // The list is reloaded before the warning, so it already shows the register as it now is.
    reloadList();
    zp::Dialogs::warning(this, RowGone::text());
}

void Tmfprincipal::BitBtn3Click()
{
    // Save with no pending new or modify entry does nothing.
    if (!m_newEntryPending && !m_editEntryPending)
        return;
    const auto row = entryRow();
    if (!row)
        return;
    try {
        // replace receives m_editRef, the row as Modifica loaded it; RowGone means the register no
        // longer holds that row.
        if (m_newEntryPending)
            m_register.append(*row);
        else
            m_register.replace(m_editRef, *row);
    } catch (const RowGone&) {
        reportRowGone();
        return;
    }
    // Only a successful write ends the entry. On a bad value or a gone row, the panel stays open
    // with its text and mode.
    m_newEntryPending = false;
    m_editEntryPending = false;
    reloadList();
    // The panel then shows the first listed work, not the one just saved.
    fillPanelFromList(0);
    setWindowTitle(mainCaption());
    Panel6->hide();
    MonthCalendar1->hide();
}

void Tmfprincipal::SpeedButton5Click()
{
    // With no work in the panel there is nothing to delete, and no question is asked.
    if (!m_panelRef.isSet())
        return;
    // Only OK deletes; any other answer keeps the row.
    if (zp::Dialogs::ask(this, QStringLiteral("doriti sa stergeti inregistrarea ?"), zp::Buttons::NoOk)
        != zp::Answer::Ok)
        return;
    try {
        m_register.remove(m_panelRef);
    } catch (const RowGone&) {
        reportRowGone();
        return;
    }
    reloadList();
    fillPanelFromList(0);
}

void Tmfprincipal::BitBtn2Click()
{
    // The report gets the rows the list shows now, in list order; after a dynamic selection, that
    // is only the selected ones.
    m_report->preview(this, listRows());
}

void Tmfprincipal::BitBtn6Click()
{
    close();
}

void Tmfprincipal::FormClose()
{
    // The dialling window goes with the main window, so the program ends.
    m_dial->close();
}

// ------------------------------------------------------------ due list and resolution

void Tmfprincipal::BitBtn8Click()
{
    // dueWorks returns indices into the listed rows, and shown maps each back to a register
    // position. For example, due index 2 of the list {4, 7, 9} is position 9.
    const QList<int>& shown = m_model->shown();
    const QList<WorkRow> rows = listRows();
    const DueList list = dueWorks(rows, today());
    QList<int> due;
    for (int i : list.due)
        due << shown[i];
    // A day with no due work leaves the grid without its header.
    fillStringGrid(due, GridHeader::AboveRows);
    // Open works whose date or period cannot be read are named in a warning as name, date and
    // months.
    if (!list.unreadable.isEmpty()) {
        QStringList names;
        for (int i : list.unreadable)
            names << QStringLiteral("%1 (%2, %3 luni)").arg(rows[i][Nume], rows[i][Data], rows[i][Luni]);
        zp::Dialogs::warning(this, QStringLiteral("Urmatoarele lucrari nerezolvate au data sau numarul de luni "
                                                  "nevalid si nu pot fi verificate:\n")
                                       + names.join(QLatin1Char('\n')));
    }
}

void Tmfprincipal::StringGrid1SelectCell(int /*col*/, int row)
{
    // Clicks on the header row or past the filled rows are ignored.
    if (row < 1 || row > m_gridPositions.size())
        return;
    m_selectedDueRow = row;
    const WorkRef ref = gridRef(row);
    // The list highlights the same work, or nothing when the list does not
    // hold it as the grid shows it.
    const int listRow = int(m_model->shown().indexOf(ref.position));
    // The list highlights the work only when it still lists that position with the same values and
    // this window has not resolved it since. Otherwise the selection is cleared, so list and grid
    // never point at different works.
    if (listRow >= 0 && !ref.resolvedSinceShown && m_register.row(ref.position) == ref.values) {
        zebdbgrid1->setCurrentIndex(m_model->index(listRow, 0));
    } else {
        zebdbgrid1->selectionModel()->clear();
    }
    // The panel takes the grid's texts and ref, so Modifica and delete act on this due work.
    fillPanel(ref);
}

void Tmfprincipal::BitBtn9Click()
{
    // Resolution needs a due row picked since the grid was last filled.
    if (m_selectedDueRow <= 0 || m_selectedDueRow > m_gridPositions.size())
        return;
    const WorkRef ref = gridRef(m_selectedDueRow);
    const WorkRow& work = ref.values;
    if (zp::Dialogs::ask(this,
                         QStringLiteral("Doriti sa inregistrati lucrarea ") + work[Lucrarea] + QStringLiteral(" pentru ")
                             + work[Nume] + QStringLiteral(" ca fiind rezolvata?"),
                         zp::Buttons::NoOk)
        != zp::Answer::Ok)
        return;
    // A work this window resolved, changed or deleted since the row was shown
    // is not there to resolve, nor to renew.
    if (!m_register.holds(ref)) {
        reportRowGone();
        return;
    }
    // OK resolves the work and renews it, No resolves it alone: backing out of the
    // question writes neither, and the work stays due.
    std::optional<WorkRow> renewal;
    const zp::Answer renew = zp::Dialogs::choose(
        this, QStringLiteral("Doriti sa prelungiti pentru inca o perioada de timp similara?"), zp::Buttons::NoOk);
    if (renew != zp::Answer::Ok && renew != zp::Answer::No)
        return;
    if (renew == zp::Answer::Ok) {
        // The period comes from the stored work, not from the entry boxes; a bad one stops before
        // anything is written.
        const auto months = parsePeriod(work[Luni]);
        if (!months) {
            zp::Dialogs::warning(this, QStringLiteral("Lucrarea are numarul de luni \"%1\", care nu este un numar "
                                                      "intreg intre %2 si %3; nu s-a inregistrat nimic. Corectati "
                                                      "lucrarea cu Modifica.")
                                           .arg(work[Luni], QString::number(minPeriodMonths),
                                                QString::number(maxPeriodMonths)));
            return;
        }
        // The renewal is built from today's date and the work's period.
        renewal = renewalRow(work, today(), *months);
    }
    try {
        // The selected-data panel, and an entry opened on it, may show the
        // same work: resolved, it is no longer there for them either.
        m_register.resolve(ref, renewal, {&m_panelRef, &m_editRef});
    } catch (const RowGone&) {
        reportRowGone();
        return;
    }
    // The due list showed the register as it was: the choice in it is gone,
    // and the row names its work no more.
    m_resolvedGridRows.insert(m_selectedDueRow);
    forgetDueRow();
    reloadList();
}

// ------------------------------------------------------------ e-mail and phone

void Tmfprincipal::BitBtn5Click()
{
    QString address, work, date;
    // A picked due row supplies the address, work and date from the grid; otherwise the
    // selected-data panel supplies them.
    if (m_selectedDueRow > 0) {
        address = StringGrid1->cell(Email, m_selectedDueRow);
        work = StringGrid1->cell(Lucrarea, m_selectedDueRow);
        date = StringGrid1->cell(Data, m_selectedDueRow);
    } else {
        address = Edit4->text();
        work = memoText(Memo1);
        date = Edit7->text();
    }
    // Blanks around the address are dropped first. An empty address and a malformed one get
    // separate warnings.
    address = address.trimmed();
    if (address.isEmpty()) {
        zp::Dialogs::warning(this, QStringLiteral("Clientul nu are adresa de e-mail. Completati adresa cu Modifica."));
        return;
    }
    if (!isValidEmailAddress(address)) {
        zp::Dialogs::warning(this, QStringLiteral("Adresa de e-mail \"%1\" nu este valida. Corectati adresa cu "
                                                  "Modifica.")
                                       .arg(address));
        return;
    }
    // The reminder goes out as a mailto: link; a failure is reported later through handOverUrl.
    handOverUrl(this, mailtoUrl(address, reminderSubject(), reminderText(work, date)),
                QStringLiteral("Eroare la transmiterea de mail (%1)."));
}

void Tmfprincipal::BitBtn4Click()
{
    // The dialling window is shown without blocking this one, and reads the panel's contact
    // through the callback given at construction.
    m_dial->showModeless();
}

} // namespace periodic
