/*
 * Rerovi's start window is a client record form over the register table that stays behind the
 * program password until BitBtn2Click accepts it, then offers navigation, new clients, search, the
 * quick design, the register, access data, transformations and the full report. Actions that leave
 * the current row first call postPending, which refuses names that make no folder or whose folder
 * another row uses, posts the row and moves the project folder along with new names. FormActivate
 * sets the table password, rereads both tables and finds the current client again;
 * SpeedButton2Click makes the current client the shared project context before opening the quick
 * design window.
 */
#include "rerovi/mfinitializare.h"
#include "core/registerwidgets.h"

#include "core/accesscodes.h"
#include "core/context.h"
#include "core/coretables.h"
#include "core/menuwiring.h"
#include "core/projectdeletion.h"
#include "core/raportlistacompleta.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/help.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/report/report.h"
#include "platform/table/tablefile.h"
#include "rerovi/clients.h"
#include "rerovi/mfacces.h"
#include "rerovi/mfgestiune.h"
#include "thermal/mfrapid.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using zp::Answer;
using zp::Buttons;
using zp::Dialogs;
using zp::MessageKind;
using zp::core::ctx;
using zp::table::Cursor;
namespace reg = zp::core::reg;

namespace rerovi {

namespace {

// Tool buttons of this window get a minimum width of 32 pixels.
QToolButton *toolButton(QWidget *parent, const char *name, const char *text, const char *hint) {
    QToolButton *b = zp::core::namedToolButton(parent, name, text, hint);
    b->setMinimumWidth(32);
    return b;
}

// autoFillBackground makes the Window colour be painted; child labels inherit the WindowText
// colour through the palette.
void paint(QWidget *w, const QColor &background, const QColor &text) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
}

// The register field that the search button locates the typed surname in.
const QString kFolderField = QStringLiteral("NUMELE");

} // namespace

Tmfinitializare::Tmfinitializare(QWidget *parent) : ClientRecordForm(parent) {
    setObjectName(QStringLiteral("mfinitializare"));
    setWindowTitle(QStringLiteral("Initializare date"));

    auto *left = new QWidget(this);
    paint(left, QColor(0, 128, 128), Qt::white);
    makeClientBoxes(left);
    // The number of clients, kept current by showCount on every data change of the cursor.
    Label15 = new QLabel(QStringLiteral("0"), left);
    Label15->setObjectName(QStringLiteral("Label15"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Numele"), DBEdit1);
    form->addRow(QStringLiteral("Prenumele"), DBEdit2);
    form->addRow(QStringLiteral("Adresa"), DBEdit3);
    form->addRow(QStringLiteral("Telefon"), DBEdit4);
    form->addRow(QStringLiteral("Persoana\nresponsabila"), DBEdit5);
    auto *deadline = new QHBoxLayout;
    // Day, month and year share one form row, each box after its caption and taking equal stretch.
    for (auto [caption, box] : {std::pair{"Ziua", DBComboBox1}, {"Luna", DBComboBox2}, {"Anul", DBComboBox3}}) {
        deadline->addWidget(new QLabel(QString::fromLatin1(caption), left));
        deadline->addWidget(box, 1);
    }
    form->addRow(QStringLiteral("Data limita"), deadline);
    form->addRow(QStringLiteral("Proiectul este rezolvat"), DBComboBox4);
    auto *count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("Numar clienti"), left));
    count->addWidget(Label15);
    count->addStretch();
    form->addRow(count);

    // Navigators and buttons; the password panel lies over them until the password is given.
    m_buttons = new QWidget(left);
    DBNavigator1 = toolButton(m_buttons, "DBNavigator1", "|<", "Prima inregistrare");
    DBNavigator4 = toolButton(m_buttons, "DBNavigator4", "<", "Inregistrarea anterioara");
    DBNavigator5 = toolButton(m_buttons, "DBNavigator5", ">", "Inregistrarea urmatoare");
    DBNavigator6 = toolButton(m_buttons, "DBNavigator6", ">|", "Ultima inregistrare");
    SpeedButton6 = toolButton(m_buttons, "SpeedButton6", "+", "O noua inregistrare");
    SpeedButton7 = toolButton(m_buttons, "SpeedButton7", "?", "Cautare");
    SpeedButton4 = toolButton(m_buttons, "SpeedButton4", "Ajutor", "Ajutor");
    SpeedButton2 = zp::core::namedPushButton(m_buttons, "SpeedButton2", "Proiectare rapida");
    SpeedButton3 = zp::core::namedPushButton(m_buttons, "SpeedButton3", "Gestiune Proiecte");
    SpeedButton5 = zp::core::namedPushButton(m_buttons, "SpeedButton5", "Transformari");
    BitBtn1 = zp::core::namedPushButton(m_buttons, "BitBtn1", "Initializare acces");
    BitBtn3 = zp::core::namedPushButton(m_buttons, "BitBtn3", "Rapoarte");
    // The reports button appears only once the program password is accepted.
    BitBtn3->hide();
    auto *nav = new QHBoxLayout;
    for (QToolButton *b : {DBNavigator1, DBNavigator4, DBNavigator5, DBNavigator6, SpeedButton6, SpeedButton7})
        nav->addWidget(b);
    nav->addStretch();
    nav->addWidget(SpeedButton4);
    auto *bv = new QGridLayout(m_buttons);
    bv->setContentsMargins(0, 0, 0, 0);
    bv->addLayout(nav, 0, 0, 1, 2);
    bv->addWidget(SpeedButton2, 1, 0);
    bv->addWidget(SpeedButton3, 1, 1);
    bv->addWidget(SpeedButton5, 2, 0);
    bv->addWidget(BitBtn1, 2, 1);
    bv->addWidget(BitBtn3, 3, 0, 1, 2);

    Panel3 = new QWidget(left);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    paint(Panel3, QColor(0, 0, 128), Qt::yellow);
    Label12 = new QLabel(QStringLiteral("Securitatea datelor"), Panel3);
    Label12->setObjectName(QStringLiteral("Label12"));
    QFont bold = Label12->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    Label12->setFont(bold);
    MaskEdit1 = new QLineEdit(Panel3);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setEchoMode(QLineEdit::Password);
    // The entry is limited to 60 characters.
    MaskEdit1->setMaxLength(60);
    BitBtn2 = zp::core::namedPushButton(Panel3, "BitBtn2", "OK");
    auto *pv = new QVBoxLayout(Panel3);
    pv->addWidget(Label12, 0, Qt::AlignCenter);
    auto *ph = new QHBoxLayout;
    ph->addWidget(new QLabel(QStringLiteral("Parola de program"), Panel3));
    ph->addWidget(MaskEdit1, 1);
    ph->addWidget(BitBtn2);
    pv->addLayout(ph);
    pv->addStretch();

    auto *lv = new QVBoxLayout(left);
    lv->addLayout(form);
    lv->addWidget(m_buttons);
    lv->addWidget(Panel3);
    lv->addStretch();
    // The buttons stay hidden until the password is accepted; until then the password panel stands
    // where they go.
    m_buttons->hide();

    // The picture panel on the right.
    auto *picture = new QWidget(this);
    picture->setObjectName(QStringLiteral("Panel2"));
    paint(picture, QColor(16, 40, 72), Qt::white);
    auto *title = new QLabel(QStringLiteral("Zantrel "), picture);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() * 2.6);
    title->setFont(tf);
    auto *rapid = new QLabel(QStringLiteral("rapid"), picture);
    QFont rf = tf;
    rf.setItalic(true);
    rapid->setFont(rf);
    QPalette rp = rapid->palette();
    rp.setColor(QPalette::WindowText, QColor(255, 200, 0));
    rapid->setPalette(rp);
    auto *subtitle = new QLabel(QStringLiteral("Proiectare Zavorer rapida"), picture);
    auto *pv2 = new QVBoxLayout(picture);
    pv2->addStretch();
    pv2->addWidget(title, 0, Qt::AlignCenter);
    pv2->addWidget(rapid, 0, Qt::AlignCenter);
    pv2->addWidget(subtitle, 0, Qt::AlignCenter);
    pv2->addStretch();
    picture->setMinimumWidth(240);

    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    h->addWidget(left, 3);
    h->addWidget(picture, 2);
    resize(760, 380);

    bindClientBoxes();

    // Navigator buttons are not connected through connectGuarded: navigate wraps its own work in
    // zp::guard and stores pending edits before moving.
    connect(DBNavigator1, &QToolButton::clicked, this, [this] { navigate(&Cursor::first); });
    connect(DBNavigator4, &QToolButton::clicked, this, [this] { navigate(&Cursor::prior); });
    connect(DBNavigator5, &QToolButton::clicked, this, [this] { navigate(&Cursor::next); });
    connect(DBNavigator6, &QToolButton::clicked, this, [this] { navigate(&Cursor::last); });
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfinitializare::BitBtn2Click);
    // Enter in the password box runs the same check as OK.
    zp::connectGuarded(MaskEdit1, &QLineEdit::returnPressed, this, &Tmfinitializare::BitBtn2Click);
    zp::connectGuarded(SpeedButton6, &QToolButton::clicked, this, &Tmfinitializare::SpeedButton6Click);
    zp::connectGuarded(SpeedButton7, &QToolButton::clicked, this, &Tmfinitializare::SpeedButton7Click);
    zp::connectGuarded(SpeedButton4, &QToolButton::clicked, this, &Tmfinitializare::SpeedButton4Click);
    zp::connectGuarded(SpeedButton2, &QPushButton::clicked, this, &Tmfinitializare::SpeedButton2Click);
    zp::connectGuarded(SpeedButton3, &QPushButton::clicked, this, &Tmfinitializare::SpeedButton3Click);
    zp::connectGuarded(SpeedButton5, &QPushButton::clicked, this, &Tmfinitializare::SpeedButton5Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfinitializare::BitBtn1Click);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfinitializare::BitBtn3Click);
    MaskEdit1->setFocus();
}

Tmfinitializare::~Tmfinitializare() = default;

// Only a bare Escape is handled here; any other key, or Escape with a modifier, goes to the form's
// own handling.
void Tmfinitializare::keyPressEvent(QKeyEvent *event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        zp::Form::keyPressEvent(event);
        return;
    }
    // Accepted even when nothing is cancelled, so the form's handling never sees a bare Escape.
    event->accept();
    zp::guard(this, [this] {
        // In Browse there is nothing typed to drop; otherwise the insert or edit is cancelled only
        // after the designer confirms.
        if (!m_cursor || m_cursor->state() == zp::table::Cursor::State::Browse)
            return;
        if (!Dialogs::askYesNo(this, QStringLiteral("Renuntati la datele scrise?")))
            return;
        m_cursor->cancel();
        m_newClientPending = false;
        // The new-client mark is cleared both here and in the shared context, so neither still
        // counts a client that was dropped.
        zp::core::ctx().newClientPending = 0;
        loadControls();
    });
}

void Tmfinitializare::showCount() {
    // Zero when no cursor is open yet.
    Label15->setText(QString::number(m_cursor ? m_cursor->recordCount() : 0));
}

void Tmfinitializare::FormActivate() {
    // The table password from rerovi's program settings is set before any table is opened below.
    zp::table::setTablePassword(
        zp::desktop::programSetting(zp::desktop::Program::Rerovi, QStringLiteral("tables/password")));
    const QString folder = zp::core::registerFolder();
    const QString designer = QString::fromLatin1(zp::core::access::kDesignerTable);
    const QString clients = QString::fromLatin1(zp::core::kRegisterTable);
    // Neither table is created here: opening a missing one reports the installation fault.
    // Both as an opening reads them: what other programs stored since, and the rows other
    // forms kept over a refused save.
    zp::table::TableFile::open(folder, designer);
    zp::table::TableFile::open(folder, clients);
    if (m_cursor && m_cursor->state() == Cursor::State::Insert) {
        // A client being entered stays as typed; the register is read again when it is stored.
        showCount();
        return;
    }
    // The register is read afresh; the current client stays current (the first when it is gone).
    // Before the program password nothing typed reaches the register: the edit is dropped.
    if (m_cursor && m_cursor->state() == Cursor::State::Edit && (!m_unlocked || !postPending()))
        m_cursor->cancel();
    // The current row and all its values are taken before the reread, to find the same client
    // afterwards.
    const int before = m_cursor ? m_cursor->row() : -1;
    const QStringList current = before >= 0 ? m_cursor->table().rowValues(before) : QStringList();
    if (!m_cursor) {
        // The first activation opens the cursor; scrolling reloads the boxes and every data change
        // updates the count.
        m_cursor = Cursor::open(folder, clients);
        connect(m_cursor.get(), &Cursor::afterScroll, this, [this] { loadControls(); });
        connect(m_cursor.get(), &Cursor::dataChanged, this, [this] { showCount(); });
    } else {
        try {
            // On failure the boxes and the count are brought in line with the table, then the
            // exception goes on to the caller.
            m_cursor->refresh();
        } catch (...) {
            loadControls(); // said once the boxes show the rows the table has
            showCount();
            throw;
        }
    }
    const zp::table::TableFile &t = m_cursor->table();
    // The client is found again by equal row values: first at its old index, otherwise at the
    // first equal row. E.g. row 3 was current and a row above it was deleted: index 3 now holds
    // another client, and the search finds the client at row 2. Changed values mean not found, and
    // the first row becomes current.
    int again = before >= 0 && before < t.rowCount() && t.rowValues(before) == current ? before : -1;
    for (int r = 0; again < 0 && before >= 0 && r < t.rowCount(); ++r)
        if (t.rowValues(r) == current)
            again = r;
    if (again >= 0)
        m_cursor->moveTo(again);
    else
        m_cursor->first();
    // The reread leaves no new client in progress in this form.
    m_newClientPending = false;
    loadControls();
    showCount();
}

// The box is cleared either way; the entry is compared with Codparola of the register folder. A
// match sets m_unlocked and shows the buttons and the reports button instead of the password
// panel.
void Tmfinitializare::BitBtn2Click() {
    const QString entry = MaskEdit1->text();
    MaskEdit1->clear();
    if (!zp::core::access::checkCode(zp::core::registerFolder(), zp::core::access::Codparola, entry)) {
        Label12->setText(QStringLiteral("Acces interzis"));
        return;
    }
    m_unlocked = true;
    Panel3->hide();
    m_buttons->show();
    BitBtn3->show();
}

bool Tmfinitializare::postPending(bool dropUntypedRow) {
    // Nothing pending without a cursor or in Browse: true.
    if (!m_cursor || m_cursor->state() == Cursor::State::Browse)
        return true;
    const zp::table::TableFile &t = m_cursor->table();
    const QString surname = m_cursor->value(reg::Numele);
    const QString firstName = m_cursor->value(reg::Prenumele);
    const bool inserting = m_cursor->state() == Cursor::State::Insert;
    // -1 for a new row, so the collision check compares with every stored row.
    const int row = inserting ? -1 : m_cursor->row();
    // With dropUntypedRow set, a new row still blank is dropped instead of refused for its empty
    // names.
    if (inserting && dropUntypedRow && m_cursor->blankRow()) {
        // A new row left as it was made is no client: nothing is stored.
        m_cursor->cancel();
        m_newClientPending = false;
        loadControls();
        return true;
    }
    const QString oldSurname = inserting ? QString() : t.value(row, reg::Numele);
    const QString oldFirstName = inserting ? QString() : t.value(row, reg::Prenumele);
    // Only a new client or new names are checked: two clients of an older register that
    // already share a folder keep their other data editable.
    if (inserting || surname != oldSurname || firstName != oldFirstName) {
        QString refusal;
        if (clientFolder(zp::core::registerFolder(), surname, firstName, &refusal).isEmpty()) {
            Dialogs::warning(this, refusal);
            return false;
        }
        refusal = folderCollision(t, row, surname, firstName);
        if (!refusal.isEmpty()) {
            Dialogs::warning(this, refusal);
            return false;
        }
    }
    // The row is stored before the folder is moved, so a failed move never loses the typed data.
    m_cursor->post();
    m_newClientPending = false;
    // A renamed client takes its project folder along, unless another client still names it.
    if (!inserting && rowSharingClientFolder(t, m_cursor->row(), oldSurname, oldFirstName) < 0) {
        const QString error =
            renameClientFolder(zp::core::registerFolder(), oldSurname, oldFirstName, surname, firstName);
        if (!error.isEmpty())
            Dialogs::warning(this, error);
    }
    return true;
}

// step is a Cursor member such as first or next; it runs only after pending edits were stored or
// dropped, then the boxes are reloaded.
void Tmfinitializare::navigate(void (Cursor::*step)()) {
    zp::guard(this, [&] {
        if (!m_cursor || !postPending())
            return;
        (m_cursor.get()->*step)();
        loadControls();
    });
}

// A new client is appended only after the designer confirms and pending edits are stored; the
// surname box then takes the focus.
void Tmfinitializare::SpeedButton6Click() {
    if (!m_cursor)
        return;
    if (!Dialogs::askYesNo(this, QStringLiteral("Doriti sa inscrieti un nou client in baza de date?")))
        return;
    if (!postPending())
        return;
    m_cursor->append();
    m_newClientPending = true;
    loadControls();
    DBEdit1->setFocus();
}

// The query starts from the current surname; pending edits are stored only after the designer
// confirms, and a failed locate leaves the boxes as they were.
void Tmfinitializare::SpeedButton7Click() {
    if (!m_cursor)
        return;
    QString name = m_cursor->value(reg::Numele);
    if (!Dialogs::inputQuery(this, QStringLiteral("Cautare dupa Nume"),
                             QStringLiteral("Introduceti numele de familie cautat"), name))
        return;
    if (!postPending())
        return;
    if (m_cursor->locate(kFolderField, name))
        loadControls();
}

void Tmfinitializare::SpeedButton2Click() {
    // Nothing to open with an empty register and no row being entered; && binds tighter than ||.
    if (!m_cursor || m_cursor->recordCount() == 0 && m_cursor->state() == Cursor::State::Browse)
        return;
    // Cleared before any check, so it is 1 only when an existing saved project was confirmed this
    // time.
    ctx().existingProjectOpened = 0;
    // A new row with nothing typed is checked like any other: its empty names are refused.
    if (!postPending(false) || m_cursor->recordCount() == 0)
        return;
    // Names already stored were checked when they were typed; two clients of an older
    // register that share a folder both open their shared project.
    const QString surname = m_cursor->value(reg::Numele);
    const QString firstName = m_cursor->value(reg::Prenumele);
    QString error;
    const QString folder = clientFolder(zp::core::registerFolder(), surname, firstName, &error);
    if (folder.isEmpty()) {
        Dialogs::warning(this, error);
        return;
    }
    // Either table in the folder means a saved quick project; each one found asks again, e.g. with
    // both present the question comes twice, and Cancel on either stops.
    const bool dwellings = zp::desktop::fileExists(folder, QStringLiteral("daterapide.dbf"));
    const bool associations = zp::desktop::fileExists(folder, QStringLiteral("asociatii.dbf"));
    for (bool saved : {dwellings, associations}) {
        if (!saved)
            continue;
        if (Dialogs::ask(this, QStringLiteral("Deja exista un proiect rapid salvat sub acest nume"), Buttons::OkCancel,
                         MessageKind::Information) != Answer::Ok)
            return;
        ctx().existingProjectOpened = 1;
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        Dialogs::warning(this, QStringLiteral("Nu am reusit sa creez dosarul %1.").arg(folder));
        return;
    }
    // Taken before projectFolder is overwritten, since afterwards it would always match.
    const bool sameProject = zp::core::isCurrentProjectFolder(folder);
    ctx().projectFolder = folder;
    ctx().clientSurname = surname;
    ctx().clientFirstName = firstName;
    ctx().clientAddress = m_cursor->value(reg::Adresa);
    // The displayed name has a blank between the names, unlike the folder name.
    ctx().clientName = surname + QLatin1Char(' ') + firstName;
    ctx().quickProjectMode = 1;
    // The designer chooses the kind of quick sizing inside the quick design window.
    ctx().quickForDwellings = 0;
    ctx().quickForAssociations = 0;
    // Another client's project: what the forms hold of the previous one goes.
    zp::core::projectBecameCurrent(folder, sameProject);
    // The quick design window opens with this window as its owner.
    zp::core::OpenRequest rq;
    rq.owner = this;
    zp::core::openTarget(QStringLiteral("mfrapid"), rq);
}

void Tmfinitializare::SpeedButton3Click() {
    // Pending edits are stored first; a refused name keeps the register window closed.
    if (!postPending())
        return;
    mfgestiune()->showModeless();
}

void Tmfinitializare::BitBtn1Click() { mfacces()->showModeless(); }

void Tmfinitializare::SpeedButton5Click() {
    zp::core::OpenRequest rq;
    rq.owner = this;
    zp::core::openTarget(QStringLiteral("mftransformari"), rq);
}

void Tmfinitializare::SpeedButton4Click() {
    zp::desktop::openHelpPage(zp::desktop::Program::Rerovi, zp::messageOver(this));
}

// A report error is shown in a dialog; any other exception goes on to the caller.
void Tmfinitializare::BitBtn3Click() {
    try {
        zp::core::Traportlistacompleta::preview(this, zp::core::registerFolder(), zp::core::ListChoice::All);
    } catch (const zp::report::ReportError &e) {
        Dialogs::error(this, QString::fromUtf8(e.what()));
    }
}

Tmfinitializare *mfinitializare() { return zp::formInstance<Tmfinitializare>(); }

} // namespace rerovi
