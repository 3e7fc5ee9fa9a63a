#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/tabledata.h"
#include "platform/text/numbers.h"
#include "tests/designerinput.h"
#include "tests/platform/table/tablehelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTimer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace zp;

// A small form in the way the suite's forms are written: a button whose
// handler reads a number box and may fail, and an activation counter.
class Tmfsample : public Form {
    Q_OBJECT
public:
    Tmfsample()
    {
        setObjectName("mfsample");
        Edit1 = new NumberBox(this);
        Edit1->setObjectName("Edit1");
        Edit2 = new QLineEdit(this);
        Edit2->setObjectName("Edit2");
        Button1 = new QPushButton("Calculeaza", this);
        Button1->setObjectName("Button1");
        connectGuarded(Button1, &QPushButton::clicked, this, &Tmfsample::Button1Click);
    }
    NumberBox *Edit1;
    QLineEdit *Edit2;
    QPushButton *Button1;
    int activations = 0;
    bool answeredYes = false;

    void Button1Click()
    {
        const double v = Edit1->value(); // may stop the handler here
        Edit2->setText(text::floatToText(v * 2));
        answeredYes = Dialogs::ask(this, "Ati ales dublarea?", Buttons::YesNo) == Answer::Yes;
    }

    void FormActivate() override { ++activations; }
};

// A client table "clienti.dbf" in `folder` holding the given names, as the
// table's own program leaves it.
void makeClientTable(const QString &folder, const QStringList &names)
{
    auto t = table::TableFile::create(folder, QStringLiteral("clienti.dbf"), table::alphaFields({{"NUMELE", 20}}));
    for (const QString &n : names)
        t->appendRow({n});
    t->save();
}

// The names the client table of `folder` holds on disk.
QStringList storedClientNames(const QString &folder)
{
    const auto stored = table::TableFile::openUnshared(folder, QStringLiteral("clienti.dbf"));
    QStringList names;
    for (int r = 0; r < stored->rowCount(); ++r)
        names << stored->value(r, 0);
    return names;
}

// A form over a client table as the suite's forms are built: a grid, a box bound to
// NUMELE and a navigator with the given buttons, shown.
struct ClientForm {
    QWidget window;
    DBGrid *grid = new DBGrid(&window);
    DBEdit *box = new DBEdit(&window);
    DBNavigator *nav;
    ClientForm(const QString &folder, const QList<DBNavigator::Button> &buttons)
        : nav(new DBNavigator(&window, buttons))
    {
        auto *layout = new QVBoxLayout(&window);
        box->setObjectName(QStringLiteral("DBEdit1"));
        layout->addWidget(grid);
        layout->addWidget(box);
        layout->addWidget(nav);
        grid->setTable(table::TableFile::open(folder, QStringLiteral("clienti.dbf")), {QStringLiteral("NUMELE")});
        box->bind(grid, QStringLiteral("NUMELE"));
        nav->setGrid(grid);
        nav->addEdit(box);
        window.show();
    }
};

// A client table of these names in a folder of its own.
struct ClientFolder {
    explicit ClientFolder(const QStringList &names) { makeClientTable(folder, names); }
    QTemporaryDir tmp;
    const QString folder = tmp.path();
};

// A price list "preturi.dbf" (NUMELE, PRET, NOTA) of these rows in a folder of its own,
// and a form over it: a grid, a box for the name and one for the price (NOTA shows in no
// box), and a navigator with ">", the post and Cancel, shown.
struct PriceForm {
    static inline const QString kName = QStringLiteral("preturi.dbf");
    QTemporaryDir tmp;
    QWidget window;
    DBGrid *grid = new DBGrid(&window);
    DBEdit *name = new DBEdit(&window);
    DBEdit *price = new DBEdit(&window);
    DBNavigator *nav = new DBNavigator(&window, {DBNavigator::Next, DBNavigator::Post, DBNavigator::Cancel});
    explicit PriceForm(const QList<QStringList> &rows)
    {
        auto t = table::TableFile::create(folder(), kName, table::alphaFields({{"NUMELE", 20}, {"PRET", 10}, {"NOTA", 10}}));
        for (const QStringList &r : rows)
            t->appendRow(r);
        t->save();
        auto *layout = new QVBoxLayout(&window);
        name->setObjectName(QStringLiteral("DBEdit1"));
        price->setObjectName(QStringLiteral("DBEdit2"));
        layout->addWidget(grid);
        layout->addWidget(name);
        layout->addWidget(price);
        layout->addWidget(nav);
        grid->setTable(table::TableFile::open(folder(), kName), {QStringLiteral("NUMELE"), QStringLiteral("PRET")});
        name->bind(grid, QStringLiteral("NUMELE"));
        price->bind(grid, QStringLiteral("PRET"));
        nav->setGrid(grid);
        nav->addEdit(name);
        nav->addEdit(price);
        window.show();
    }
    QString folder() const { return tmp.path(); }
    QList<QStringList> stored() const
    {
        const auto t = table::TableFile::openUnshared(folder(), kName);
        QList<QStringList> rows;
        for (int r = 0; r < t->rowCount(); ++r)
            rows << t->rowValues(r);
        return rows;
    }
};

// The client form over "Pop" and "Ion", whose typed cells are stored at once, with all the
// navigator's buttons and a button "Adauga" that appends a row.
struct ClientFormWithAdd : ClientFolder, ClientForm {
    QPushButton *add = new QPushButton(QStringLiteral("Adauga"), &window);
    ClientFormWithAdd()
        : ClientFolder({QStringLiteral("Pop"), QStringLiteral("Ion")}),
          ClientForm(folder, {DBNavigator::First, DBNavigator::Prior, DBNavigator::Next, DBNavigator::Last,
                              DBNavigator::Insert, DBNavigator::Delete, DBNavigator::Post, DBNavigator::Cancel})
    {
        window.layout()->addWidget(add);
        grid->setEditable(true);
        QObject::connect(grid, &DBGrid::cellEdited, &window, [this] { guard(&window, [this] { grid->saveTable(); }); });
        QObject::connect(add, &QPushButton::clicked, &window,
                         [this] { guard(&window, [this] { grid->appendRow({QStringLiteral("Nou")}); }); });
    }
};

QStringList clientsInMemory(const zp::table::TableFile &t)
{
    QStringList names;
    for (int r = 0; r < t.rowCount(); ++r)
        names << t.value(r, 0);
    return names;
}

// Runs `act` while another program holds the folder (busy) or the disk is full.
template <typename Act> void whileRefused(bool busy, const QString &folder, Act act)
{
    using namespace zp::table;
    const int held = busy ? holdFolderLock(folder) : -1;
    QVERIFY(!busy || held >= 0);
    if (!busy)
        setWriteHook([](WriteStep s) {
            if (s == WriteStep::Write)
                throw int(ENOSPC);
        });
    act();
    if (held >= 0)
        ::close(held);
    setWriteHook({});
}

void clickButton(DBNavigator *nav, DBNavigator::Button b) { designerinput::clickAt(nav->button(b)); }

// "+", "Kept" typed and posted while another program holds the folder: the row stays in
// memory and the grid, not in the file. Then "|<".
void keepRowOverRefusedPost(ClientFormWithAdd &f, const DialogScript &script)
{
    clickButton(f.nav, DBNavigator::Insert);
    designerinput::clickAt(f.box);
    QVERIFY(designerinput::typeOver(QStringLiteral("Kept")));
    whileRefused(true, f.folder, [&] { clickButton(f.nav, DBNavigator::Post); });
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(f.grid->count(), 3);
    clickButton(f.nav, DBNavigator::First);
}

// The refusals a post meets: another program holds the folder, or the disk is full;
// on a new row or on an edit of a stored row.
void postRefusals()
{
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("newRow");
    QTest::newRow("busy, new row") << true << true;
    QTest::newRow("busy, edit") << true << false;
    QTest::newRow("disk full, new row") << false << true;
    QTest::newRow("disk full, edit") << false << false;
}

// A grid of rooms under a title row, "Birou" in its second column.
StringGrid *roomGrid(QWidget *parent)
{
    auto *g = new StringGrid(parent);
    g->setObjectName("Grid1");
    g->setColCount(2);
    g->setRowCountTotal(3);
    g->setFixedRows(1);
    g->setCell(1, 1, "Birou");
    return g;
}

// A form with the controls that take Escape themselves while they are open: a box, an
// editable list with its drop-down, a grid whose cells are edited by typing. With
// `escapeCancels` it is a dialog whose Escape is its "Cancel".
class Tmfkeys : public Form {
    Q_OBJECT
public:
    explicit Tmfkeys(bool escapeCancels)
    {
        setObjectName("mfkeys");
        Edit1 = new QLineEdit(this);
        Edit1->setObjectName("Edit1");
        ComboBox1 = new QComboBox(this);
        ComboBox1->setObjectName("ComboBox1");
        ComboBox1->setEditable(true);
        ComboBox1->addItems({"Perete exterior", "Usa exterioara", "Fereastra"});
        Grid1 = roomGrid(this);
        Grid1->setEditTriggers(QAbstractItemView::AnyKeyPressed);
        auto *v = new QVBoxLayout(this);
        v->addWidget(Edit1);
        v->addWidget(ComboBox1);
        v->addWidget(Grid1);
        setClosesOnEscape(escapeCancels);
    }
    QLineEdit *Edit1;
    QComboBox *ComboBox1;
    StringGrid *Grid1;
};

// A form with a box, a number box, a memo, a grid with a choosable cell and push buttons:
// one made with the form, one put in a panel once the form is shown. With `defaultOk` it is
// a dialog whose "OK" is its default button.
class Tmfenter : public Form {
    Q_OBJECT
public:
    explicit Tmfenter(bool defaultOk)
    {
        setObjectName("mfenter");
        Edit1 = new QLineEdit(this);
        Edit1->setObjectName("Edit1");
        Edit2 = new NumberBox(this);
        Edit2->setObjectName("Edit2");
        Memo1 = new QPlainTextEdit(this);
        Memo1->setObjectName("Memo1");
        Grid1 = roomGrid(this);
        Button1 = new QPushButton("Calculeaza", this);
        Button1->setObjectName("Button1");
        Panel1 = new QGroupBox(this);
        new QVBoxLayout(Panel1);
        auto *v = new QVBoxLayout(this);
        for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Edit2), static_cast<QWidget *>(Memo1),
                           static_cast<QWidget *>(Grid1), static_cast<QWidget *>(Button1), static_cast<QWidget *>(Panel1)})
            v->addWidget(w);
        if (defaultOk) {
            OKBtn = new QPushButton("OK", this);
            OKBtn->setObjectName("OKBtn");
            v->addWidget(OKBtn);
            setDefaultButton(OKBtn);
        }
    }
    // The button the form puts in its panel once shown.
    QPushButton *addButton2()
    {
        Button2 = new QPushButton("Valideaza", Panel1);
        Button2->setObjectName("Button2");
        Panel1->layout()->addWidget(Button2);
        return Button2;
    }
    QLineEdit *Edit1;
    NumberBox *Edit2;
    QPlainTextEdit *Memo1;
    StringGrid *Grid1;
    QPushButton *Button1;
    QGroupBox *Panel1;
    QPushButton *Button2 = nullptr;
    QPushButton *OKBtn = nullptr;
};

// A catalogue "familii.dbf" of (FAMILIA, NUMELE) rows in a folder of its own, and a form
// over it as the catalogue panels are built: a grid filtered on one family, a box for
// each field and a navigator with its record, insert and post buttons.
struct FamilyForm {
    QTemporaryDir tmp;
    const QString folder = tmp.path();
    QWidget window;
    DBGrid *grid = new DBGrid(&window);
    DBEdit *family = new DBEdit(&window);
    DBEdit *name = new DBEdit(&window);
    DBNavigator *nav = new DBNavigator(&window, {DBNavigator::First, DBNavigator::Next, DBNavigator::Insert,
                                                 DBNavigator::Post, DBNavigator::Cancel});
    FamilyForm(const QList<QStringList> &rows, const QString &shown)
    {
        auto t = table::TableFile::create(folder, QStringLiteral("familii.dbf"),
                                          table::alphaFields({{"FAMILIA", 20}, {"NUMELE", 20}}));
        for (const QStringList &r : rows)
            t->appendRow(r);
        t->save();
        auto *layout = new QVBoxLayout(&window);
        family->setObjectName(QStringLiteral("DBEdit1"));
        name->setObjectName(QStringLiteral("DBEdit2"));
        for (QWidget *w : std::initializer_list<QWidget *>{grid, family, name, nav})
            layout->addWidget(w);
        const auto catalogue = table::TableFile::open(folder, QStringLiteral("familii.dbf"));
        catalogue->setNamingFields({QStringLiteral("NUMELE")}); // a row is named by its name
        grid->setTable(catalogue, {QStringLiteral("NUMELE")});
        grid->setKeepsChoice(true);
        grid->setFilter([shown](const table::TableFile &t, int r) { return t.value(r, 0) == shown; });
        family->bind(grid, QStringLiteral("FAMILIA"));
        name->bind(grid, QStringLiteral("NUMELE"));
        nav->setGrid(grid);
        nav->addEdit(family);
        nav->addEdit(name);
        window.show();
    }
    // The rows the file holds, each as "FAMILIA/NUMELE".
    QStringList stored() const
    {
        const auto t = table::TableFile::openUnshared(folder, QStringLiteral("familii.dbf"));
        QStringList rows;
        for (int r = 0; r < t->rowCount(); ++r)
            rows << t->value(r, 0) + QLatin1Char('/') + t->value(r, 1);
        return rows;
    }
};

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void guardedHandlerShowsConversionError()
    {
        Tmfsample f;
        DialogScript script;
        script.answer(Answer::Yes);
        auto *edit = f.findChild<NumberBox *>("Edit1");
        edit->setText("12,5");
        QTest::mouseClick(f.findChild<QPushButton *>("Button1"), Qt::LeftButton);
        QCOMPARE(f.findChild<QLineEdit *>("Edit2")->text(), QStringLiteral("25"));
        QVERIFY(f.answeredYes);
        QCOMPARE(script.lastText(), QStringLiteral("Ati ales dublarea?"));

        // A text that is no number ends the handler at the failing step with
        // the platform's message; what was set before stays.
        edit->setText("abc");
        f.answeredYes = false;
        QTest::mouseClick(f.findChild<QPushButton *>("Button1"), Qt::LeftButton);
        QCOMPARE(f.findChild<QLineEdit *>("Edit2")->text(), QStringLiteral("25"));
        QCOMPARE(script.shown().last().kind, MessageKind::Error);
        QCOMPARE(script.lastText(), QStringLiteral("'abc' is not a valid floating point value"));
        QCOMPARE(script.unanswered(), 0);
    }

    void scriptedInputs()
    {
        DialogScript script;
        script.text("Birou").text(QString()).answer(Answer::No);
        QCOMPARE(Dialogs::inputBox(nullptr, "Camera", "Numele camerei", "Camera 1"), QStringLiteral("Birou"));
        QCOMPARE(Dialogs::inputBox(nullptr, "Camera", "Numele camerei", "Camera 1"), QStringLiteral("Camera 1"));
        QString v = "x";
        QVERIFY(!Dialogs::inputQuery(nullptr, "Camera", "Numele", v)); // queue empty: Cancel
        QCOMPARE(v, QStringLiteral("x"));
        QCOMPARE(Dialogs::ask(nullptr, "Continuati?", Buttons::NoOk), Answer::No);
        QCOMPARE(Dialogs::ask(nullptr, "Continuati?", Buttons::YesOnly), Answer::None);
        QCOMPARE(script.unanswered(), 2);
    }

    void keyFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << "123" << "123";
        QTest::newRow("point becomes comma") << "12.5" << "12,5";
        QTest::newRow("minus becomes comma") << "-3" << ",3";
        QTest::newRow("letters and blank") << "1a b" << "1,,,";
    }

    void keyFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        NumberBox box;
        QTest::keyClicks(&box, typed);
        QCOMPARE(box.text(), shown);
    }

    void keyFilterKeepsEditingKeys()
    {
        NumberBox box;
        QTest::keyClicks(&box, "125");
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("12"));
        QTest::keyClick(&box, Qt::Key_Left);
        QTest::keyClick(&box, Qt::Key_Delete);
        QCOMPARE(box.text(), QStringLiteral("1"));
        QSignalSpy enter(&box, &QLineEdit::returnPressed);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(numberBoxKey(QChar(127)), QChar(127));
    }

    void activationRule()
    {
        Tmfsample a;
        Tmfsample b;
        a.show();
        a.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        QCOMPARE(a.activations, 1);

        // Returning from another form of the program is a new activation.
        b.show();
        b.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b));
        a.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        QCOMPARE(a.activations, 2);
        QCOMPARE(b.activations, 1);

        // The form's own message box closing is not.
        QTimer::singleShot(50, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        Dialogs::info(&a, "Salvat");
        QTest::qWait(50);
        a.activateWindow();
        QTest::qWait(50);
        QCOMPARE(a.activations, 2);
    }

    void yesOnlyClosedIsNoAnswer()
    {
        Tmfsample a;
        a.show();
        QTimer::singleShot(50, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(Dialogs::ask(&a, "Ati ales clientul?", Buttons::YesOnly), Answer::None);
    }

    // Escape, scripted, answers what backing out gives on screen: the button that backs out
    // of a plain question, and neither answer of a choice whose two answers both write.
    void scriptedEscape_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("choice");
        QTest::addColumn<int>("answer");
        QTest::newRow("yes no") << int(Buttons::YesNo) << false << int(Answer::No);
        QTest::newRow("ok cancel") << int(Buttons::OkCancel) << false << int(Answer::Cancel);
        QTest::newRow("no ok") << int(Buttons::NoOk) << false << int(Answer::No);
        QTest::newRow("yes only") << int(Buttons::YesOnly) << false << int(Answer::None);
        QTest::newRow("choice, yes no") << int(Buttons::YesNo) << true << int(Answer::None);
        QTest::newRow("choice, no ok") << int(Buttons::NoOk) << true << int(Answer::None);
    }
    void scriptedEscape()
    {
        QFETCH(int, buttons);
        QFETCH(bool, choice);
        QFETCH(int, answer);
        DialogScript script;
        script.escape().answer(Answer::No).answer(Answer::Yes);
        auto question = [&] {
            return choice ? Dialogs::choose(nullptr, "Inregistrare noua?", Buttons(buttons))
                          : Dialogs::ask(nullptr, "Inregistrare noua?", Buttons(buttons));
        };
        QCOMPARE(int(question()), answer);
        QCOMPARE(script.shown().last().escapeChoosesNeither, choice);
        // The buttons still answer as they read.
        QCOMPARE(question(), Answer::No);
        QCOMPARE(question(), Answer::Yes);
        QCOMPARE(script.unanswered(), 0);
    }

    // On screen, Escape sent to the box as a person presses it, or its close box, chooses
    // neither answer of a choice; Escape on a plain Yes/No question is still No, and the
    // choice's buttons still read "Da" and "Nu" and answer as they read.
    void choiceBackedOutOnScreen_data()
    {
        QTest::addColumn<bool>("choice");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        QTest::newRow("choice, Escape") << true << "Escape" << int(Answer::None);
        QTest::newRow("choice, close box") << true << "close box" << int(Answer::None);
        QTest::newRow("choice, Nu") << true << "Nu" << int(Answer::No);
        QTest::newRow("choice, Da") << true << "Da" << int(Answer::Yes);
        QTest::newRow("question, Escape") << false << "Escape" << int(Answer::No);
    }
    void choiceBackedOutOnScreen()
    {
        QFETCH(bool, choice);
        QFETCH(QString, how);
        QFETCH(int, answer);
        Tmfsample a;
        a.show();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        QStringList captions;
        bool reached = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            QApplication::setActiveWindow(box);
            for (QAbstractButton *b : box->buttons())
                if (b->isVisibleTo(box))
                    captions << b->text();
            if (how == QLatin1String("Escape")) {
                reached = box->isAncestorOf(QApplication::focusWidget()) && designerinput::pressKey(Qt::Key_Escape);
            } else if (how == QLatin1String("close box")) {
                designerinput::closeBox(box);
                reached = true;
            } else {
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == how && b->isVisibleTo(box)) {
                        designerinput::clickAt(b);
                        reached = true;
                    }
            }
            reached = reached && !box->isVisible(); // the box closed by itself
            if (box->isVisible())
                box->done(0);
        });
        const Answer got = choice ? Dialogs::choose(&a, "YES - pentru o noua inregistrare. NO - pentru modificare. ",
                                                    Buttons::YesNo)
                                  : Dialogs::ask(&a, "Continuati?", Buttons::YesNo);
        QVERIFY(reached);
        QCOMPARE(int(got), answer);
        std::sort(captions.begin(), captions.end());
        QCOMPARE(captions, (QStringList{"Da", "Nu"}));
    }

    // Every button the program shows reads in Romanian.
    void buttonsReadRomanian_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("yes no") << int(Buttons::YesNo) << QStringList{"Da", "Nu"};
        QTest::newRow("ok cancel") << int(Buttons::OkCancel) << QStringList{"OK", "Anuleaza"};
        QTest::newRow("no ok") << int(Buttons::NoOk) << QStringList{"Nu", "OK"};
        QTest::newRow("ok") << int(Buttons::Ok) << QStringList{"OK"};
    }
    void buttonsReadRomanian()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, captions);
        Tmfsample a;
        a.show();
        QStringList shown;
        QTimer::singleShot(50, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                for (QAbstractButton *b : box->buttons())
                    if (b->isVisible() || b->isVisibleTo(box))
                        shown << b->text();
                box->buttons().first()->click();
            }
        });
        Dialogs::ask(&a, "Intrebare", Buttons(buttons));
        std::sort(shown.begin(), shown.end());
        std::sort(captions.begin(), captions.end());
        QCOMPARE(shown, captions);
    }

    void inputBoxButtonsReadRomanian()
    {
        Tmfsample a;
        a.show();
        QStringList shown;
        QTimer::singleShot(50, [&] {
            if (QWidget *dlg = QApplication::activeModalWidget()) {
                for (QPushButton *b : dlg->findChildren<QPushButton *>())
                    shown << b->text();
                QTest::keyClick(dlg, Qt::Key_Escape);
            }
        });
        Dialogs::inputBox(&a, "Cautare", "Numele", "x");
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, (QStringList{"Anuleaza", "OK"}));
    }

    void inputBoxShowsItsWholeCaption()
    {
        Tmfsample a;
        a.show();
        const QString caption = QStringLiteral("Numar de vase de expansiune");
        int width = 0, needed = 0;
        QTimer::singleShot(0, [&] {
            if (QWidget *dlg = QApplication::activeModalWidget()) {
                QFont bold = dlg->font();
                bold.setBold(true);
                needed = QFontMetrics(bold).horizontalAdvance(caption) + 100;
                width = dlg->width();
                QTest::keyClick(dlg, Qt::Key_Escape);
            }
        });
        Dialogs::inputBox(&a, caption, "Introduceti numarul", "1");
        QVERIFY(needed > 100);
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    }

    // A message box with a short text still shows the program's whole name as its caption.
    void messageBoxShowsItsWholeCaption()
    {
        const QString before = QApplication::applicationDisplayName();
        QApplication::setApplicationDisplayName(QStringLiteral("Zantrel_Plenora"));
        Tmfsample a;
        a.show();
        QString caption;
        int width = 0, needed = 0;
        QTimer::singleShot(0, [&] {
            if (QWidget *dlg = QApplication::activeModalWidget()) {
                caption = dlg->windowTitle();
                QFont bold = dlg->font();
                bold.setBold(true);
                needed = QFontMetrics(bold).horizontalAdvance(caption) + 100;
                width = dlg->width();
                QTest::keyClick(dlg, Qt::Key_Escape);
            }
        });
        Dialogs::info(&a, QStringLiteral("Gata."));
        QApplication::setApplicationDisplayName(before);
        QCOMPARE(caption, QStringLiteral("Zantrel_Plenora"));
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    }

    // Escape closes no form: it reaches the form only when the control with the focus has
    // nothing open to close, and the form then stays as it is. A drop-down, a cell being
    // edited and a message box still close on Escape; a dialog whose Escape is its "Cancel"
    // closes as rejected.
    // The same for a form shown over another (a dialog of it for the window system).
    void escapeClosesWhatIsOpenNotTheForm_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("over");
        QTest::newRow("box") << "box" << false;
        QTest::newRow("list with its drop-down open") << "drop-down" << false;
        QTest::newRow("grid cell being edited") << "cell" << false;
        QTest::newRow("message box over the form") << "message" << false;
        QTest::newRow("dialog whose Escape is its Cancel") << "cancel" << false;
        QTest::newRow("box, shown over a form") << "box" << true;
        QTest::newRow("message box over a form shown over a form") << "message" << true;
        QTest::newRow("dialog whose Escape is its Cancel, modal over a form") << "cancel" << true;
    }
    void escapeClosesWhatIsOpenNotTheForm()
    {
        using designerinput::clickAt;
        using designerinput::pressKey;
        QFETCH(QString, what);
        QFETCH(bool, over);
        Form opener;
        if (over)
            opener.show();
        Tmfkeys f(what == QLatin1String("cancel"));
        if (what == QLatin1String("cancel")) {
            int shownAndFocused = 0;
            QTimer::singleShot(0, [&] {
                QApplication::setActiveWindow(&f);
                clickAt(f.Edit1);
                shownAndFocused = f.isVisible() && QApplication::focusWidget() == f.Edit1;
                pressKey(Qt::Key_Escape);
                if (f.isVisible())
                    f.done(QDialog::Accepted);
            });
            QCOMPARE(over ? f.showModalOver(&opener) : f.showModal(), int(QDialog::Rejected));
            QVERIFY(shownAndFocused);
            return;
        }
        if (over)
            f.showModelessOver(&opener);
        else
            f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        if (what == QLatin1String("box")) {
            clickAt(f.Edit1);
            QVERIFY(designerinput::type("Birou"));
            QVERIFY(pressKey(Qt::Key_Escape));
            QCOMPARE(f.Edit1->text(), QStringLiteral("Birou"));
        } else if (what == QLatin1String("drop-down")) {
            clickAt(f.ComboBox1);
            QCOMPARE(QApplication::focusWidget(), f.ComboBox1);
            QVERIFY(pressKey(Qt::Key_F4));
            QVERIFY(f.ComboBox1->view()->isVisible());
            QVERIFY(pressKey(Qt::Key_Escape));
            QVERIFY(!f.ComboBox1->view()->isVisible());
            QVERIFY(f.isVisible());
            // The second Escape, aimed at the drop-down that has closed, reaches the list.
            QCOMPARE(QApplication::focusWidget(), f.ComboBox1);
            QVERIFY(pressKey(Qt::Key_Escape));
            QCOMPARE(f.ComboBox1->currentText(), QStringLiteral("Perete exterior"));
        } else if (what == QLatin1String("cell")) {
            const QModelIndex cell = f.Grid1->model()->index(1, 1);
            clickAt(f.Grid1->viewport(), f.Grid1->visualRect(cell).center());
            QVERIFY(designerinput::type("7"));
            QWidget *editor = QApplication::focusWidget();
            QVERIFY(editor && editor != f.Grid1 && f.Grid1->isAncestorOf(editor));
            QVERIFY(pressKey(Qt::Key_Escape));
            QCOMPARE(QApplication::focusWidget(), f.Grid1);
            QCOMPARE(f.Grid1->cell(1, 1), QStringLiteral("Birou"));
            QVERIFY(f.isVisible());
            QVERIFY(pressKey(Qt::Key_Escape));
        } else {
            clickAt(f.Edit1);
            bool closedByEscape = false;
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                QApplication::setActiveWindow(box);
                if (box->isAncestorOf(QApplication::focusWidget()) && pressKey(Qt::Key_Escape))
                    closedByEscape = !box->isVisible();
                if (box->isVisible())
                    box->done(0);
            });
            Dialogs::info(&f, "Salvat");
            QVERIFY(closedByEscape);
            QApplication::setActiveWindow(&f); // the window system gives the form back its activation
            QCOMPARE(QApplication::focusWidget(), f.Edit1);
            QVERIFY(pressKey(Qt::Key_Escape));
        }
        QVERIFY(f.isVisible());
    }

    // Enter clicks no button of a form by itself: in a box, a number box, a memo or a grid it
    // does what that control does with it (a memo's new line, a grid's choice of its cell)
    // and nothing else, also for a button the form put on after it was shown; on a focused
    // button it clicks that button. A dialog that names "OK" its default takes Enter in its
    // boxes as "OK", and Enter on another focused button as that button.
    void enterClicksOnlyTheFocusedOrDefaultButton_data()
    {
        QTest::addColumn<bool>("defaultOk");
        QTest::addColumn<QString>("where");  // the control Enter is pressed in
        QTest::addColumn<QString>("clicked"); // the buttons it clicks
        for (bool ok : {false, true}) {
            const char *form = ok ? "dialog with a default OK" : "form";
            const QString box = ok ? QStringLiteral("OKBtn") : QString();
            QTest::addRow("%s, box", form) << ok << "Edit1" << box;
            QTest::addRow("%s, number box", form) << ok << "Edit2" << box;
            QTest::addRow("%s, memo", form) << ok << "Memo1" << QString();
            QTest::addRow("%s, grid", form) << ok << "Grid1" << QString();
            QTest::addRow("%s, button", form) << ok << "Button1" << "Button1";
            QTest::addRow("%s, button put on later", form) << ok << "Button2" << "Button2";
        }
        QTest::newRow("dialog with a default OK, OK") << true << "OKBtn" << "OKBtn";
    }
    void enterClicksOnlyTheFocusedOrDefaultButton()
    {
        QFETCH(bool, defaultOk);
        QFETCH(QString, where);
        QFETCH(QString, clicked);
        Tmfenter f(defaultOk);
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.addButton2();
        QApplication::processEvents();
        QStringList clicks;
        for (QPushButton *b : f.findChildren<QPushButton *>())
            connect(b, &QPushButton::clicked, &f, [&clicks, b] { clicks << b->objectName(); });
        QSignalSpy chosen(f.Grid1, &StringGrid::selectCell);
        auto *w = f.findChild<QWidget *>(where);
        QVERIFY(w);
        if (where == QLatin1String("Grid1"))
            designerinput::clickAt(f.Grid1->viewport(), f.Grid1->visualRect(f.Grid1->model()->index(1, 1)).center());
        else if (qobject_cast<QPushButton *>(w))
            w->setFocus(Qt::TabFocusReason); // Tab to it: a click would click it
        else
            designerinput::clickAt(w);
        QCOMPARE(QApplication::focusWidget(), w);
        const int chosenBefore = int(chosen.count());
        if (where == QLatin1String("Edit2"))
            QVERIFY(designerinput::type("12"));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        QCOMPARE(clicks.join(','), clicked);
        QVERIFY(f.isVisible());
        for (QPushButton *b : f.findChildren<QPushButton *>())
            QVERIFY2(!b->autoDefault(), qPrintable(b->objectName()));
        if (where == QLatin1String("Edit2"))
            QCOMPARE(f.Edit2->text(), QStringLiteral("12")); // Enter types no comma
        if (where == QLatin1String("Memo1"))
            QCOMPARE(f.Memo1->toPlainText(), QStringLiteral("\n"));
        if (where == QLatin1String("Grid1"))
            QCOMPARE(int(chosen.count()), chosenBefore + 1); // the cell, current already, chosen again
    }

    // The message and input boxes keep Enter for their own buttons over a form.
    void plainDialogsKeepEnterForTheirButtons()
    {
        Tmfenter f(false);
        f.show();
        QApplication::setActiveWindow(&f);
        designerinput::clickAt(f.Edit1);
        bool answered = false;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            QApplication::setActiveWindow(box);
            designerinput::pressKey(Qt::Key_Return);
            answered = !box->isVisible();
            if (box->isVisible())
                box->close();
        });
        QCOMPARE(Dialogs::ask(&f, "Stergeti camera?", Buttons::YesNo), Answer::Yes);
        QVERIFY(answered);
        answered = false;
        QString count = QStringLiteral("1");
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            QApplication::setActiveWindow(box);
            designerinput::typeOver(QStringLiteral("3"));
            designerinput::pressKey(Qt::Key_Return);
            answered = !box->isVisible();
            if (box->isVisible())
                box->close();
        });
        QVERIFY(Dialogs::inputQuery(&f, "Numar de echipamente", "Numar", count));
        QVERIFY(answered);
        QCOMPARE(count, QStringLiteral("3"));
    }

    void programLocaleIsRomanian()
    {
        useProgramLocale();
        QCOMPARE(QLocale().language(), QLocale::Romanian);
        QCOMPARE(QLocale().monthName(3), QStringLiteral("martie"));
    }

    // Reading number boxes while typing and when storing.
    void typedNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("partial");
        QTest::addColumn<QString>("error"); // empty: a number
        QTest::newRow("empty") << "" << true << "Lungimea: '' is not a valid floating point value";
        QTest::newRow("minus") << "-" << true << "Lungimea: '-' is not a valid floating point value";
        QTest::newRow("comma") << "," << true << "Lungimea: ',' is not a valid floating point value";
        QTest::newRow("minus comma") << "-," << true << "Lungimea: '-,' is not a valid floating point value";
        QTest::newRow("leading comma") << ",5" << false << "";
        QTest::newRow("negative leading comma") << "-,5" << false << "";
        QTest::newRow("three parts") << "1,2,3" << false << "Lungimea: '1,2,3' is not a valid floating point value";
        QTest::newRow("beyond double") << "1e400" << false << "Lungimea: '1e400' is not a valid floating point value";
        QTest::newRow("nan") << "nan" << false << "Lungimea: 'nan' is not a valid floating point value";
    }
    void typedNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, partial);
        QFETCH(QString, error);
        NumberBox box;
        box.setAccessibleName("Lungimea");
        box.setText(text);
        QString thrown;
        try {
            const auto v = typedNumber(&box);
            QCOMPARE(!v.has_value(), partial);
        } catch (const ConvertError &e) {
            thrown = e.message();
        }
        QCOMPARE(thrown, partial ? QString() : error);
        try {
            box.value();
            thrown.clear();
        } catch (const ConvertError &e) {
            thrown = e.message();
        }
        QCOMPARE(thrown, error);
    }

    // A box without a name of its own goes by the caption beside it, wherever the form put it.
    void boxesGoByTheirCaption_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("form layout row") << "form";
        QTest::newRow("grid line") << "grid";
        QTest::newRow("box layout line") << "row";
        QTest::newRow("label buddy") << "buddy";
        QTest::newRow("group title") << "group";
    }
    void boxesGoByTheirCaption()
    {
        QFETCH(QString, layout);
        QWidget form;
        auto *box = new NumberBox;
        auto *other = new QLabel(QStringLiteral("Alt camp"));
        if (layout == QLatin1String("form")) {
            auto *f = new QFormLayout(&form);
            f->addRow(other);
            f->addRow(QStringLiteral("Grosimea stratului "), box);
        } else if (layout == QLatin1String("grid")) {
            auto *g = new QGridLayout(&form);
            g->addWidget(other, 0, 0);
            g->addWidget(new QLabel(QStringLiteral("Grosimea stratului")), 1, 0);
            g->addWidget(box, 1, 1);
            g->addWidget(new QLabel(QStringLiteral("cm")), 1, 2);
        } else if (layout == QLatin1String("row")) {
            auto *r = new QHBoxLayout(&form);
            r->addWidget(new QLabel(QStringLiteral("Grosimea stratului:")));
            r->addWidget(box);
        } else if (layout == QLatin1String("buddy")) {
            auto *v = new QVBoxLayout(&form);
            auto *l = new QLabel(QStringLiteral("&Grosimea stratului"));
            l->setBuddy(box);
            v->addWidget(box);
            v->addWidget(l);
        } else {
            auto *v = new QVBoxLayout(&form);
            auto *group = new QGroupBox(QStringLiteral("Grosimea stratului"));
            (new QVBoxLayout(group))->addWidget(box);
            v->addWidget(group);
        }
        box->setText(QStringLiteral(",,"));
        QCOMPARE(boxCaption(box), QStringLiteral("Grosimea stratului"));
        try {
            box->value();
            QFAIL("no message");
        } catch (const ConvertError &e) {
            QCOMPARE(e.message(), QStringLiteral("Grosimea stratului: ',,' is not a valid floating point value"));
        }
    }

    // Sizes and counts the program stores: a word, a half-typed text, a fraction for a count
    // or a value below zero is refused, the message naming the box.
    void sizesAndCounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sizeError");  // empty: taken
        QTest::addColumn<QString>("countError"); // empty: taken
        const QString neg = QStringLiteral("Suprafata: valoarea nu poate fi negativa ('%1')");
        QTest::newRow("zero") << "0" << "" << "";
        QTest::newRow("whole") << "12" << "" << "";
        QTest::newRow("fraction") << "2,5" << "" << "Suprafata: '2,5' is not a valid integer value";
        QTest::newRow("negative") << "-5" << neg.arg("-5") << neg.arg("-5");
        QTest::newRow("negative fraction") << "-0,5" << neg.arg("-0,5") << "Suprafata: '-0,5' is not a valid integer value";
        QTest::newRow("empty") << "" << "Suprafata: '' is not a valid floating point value"
                               << "Suprafata: '' is not a valid integer value";
        QTest::newRow("separators") << ",," << "Suprafata: ',,' is not a valid floating point value"
                                    << "Suprafata: ',,' is not a valid integer value";
    }
    void sizesAndCounts()
    {
        QFETCH(QString, text);
        QFETCH(QString, sizeError);
        QFETCH(QString, countError);
        NumberBox box;
        box.setAccessibleName("Suprafata");
        box.setText(text);
        auto thrown = [](const std::function<void()> &read) {
            try {
                read();
            } catch (const ConvertError &e) {
                return e.message();
            }
            return QString();
        };
        QCOMPARE(thrown([&] { boxSize(&box); }), sizeError);
        QCOMPARE(thrown([&] { boxCount(&box); }), countError);
        QCOMPARE(thrown([&] { requireSizes({&box}); }), sizeError);
        QVERIFY(isNumberBox(&box));
    }

    // A click or Enter on the cell that is current already chooses it again.
    void stringGridClickOnCurrentCell()
    {
        StringGrid g;
        g.setColCount(3);
        g.setRowCountTotal(3);
        g.setCell(1, 1, "1,18");
        g.show();
        QSignalSpy spy(&g, &StringGrid::selectCell);
        const QPoint at = g.visualRect(g.model()->index(1, 1)).center();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(spy.count(), 1); // becomes current: chosen once, not twice
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(spy.count(), 2);
        QTest::keyClick(&g, Qt::Key_Return);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.last().at(0).toInt(), 1);
        QCOMPARE(spy.last().at(1).toInt(), 1);
        // A fixed cell is never chosen.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(0, 0)).center());
        QCOMPARE(spy.count(), 3);
        // Cleared, the next click chooses the cell anew.
        g.clearCurrentCell();
        QCOMPARE(g.row(), -1);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(spy.count(), 4);
    }

    void registryCreatesOnce()
    {
        Tmfsample *first = formInstance<Tmfsample>();
        QCOMPARE(formInstance<Tmfsample>(), first);
        FormRegistry::destroyAll();
        QVERIFY(formInstance<Tmfsample>() != nullptr);
        FormRegistry::destroyAll();
    }

    // A form shown over another takes the designer's clicks while that one is modal, and
    // closes with it without being freed; shown over a second form since, it stays open
    // when the first one closes and goes with the second.
    void aFormShownOverAnotherGoesWithItsLatestOpener()
    {
        Form helper;
        auto *button = new QPushButton(QStringLiteral("OK"), &helper);
        QSignalSpy clicked(button, &QPushButton::clicked);
        QPointer<Form> modal = new Form;
        modal->setAttribute(Qt::WA_DeleteOnClose);
        bool closedWithIt = false;
        QTimer::singleShot(0, [&] {
            helper.showModelessOver(modal);
            designerinput::clickAt(button);
            modal->close();
            closedWithIt = !helper.isVisible();
        });
        modal->showModal();
        QCOMPARE(clicked.count(), 1);
        QVERIFY(closedWithIt);
        QTRY_VERIFY(!modal); // freed on close; the helper is not
        QCOMPARE(button->parentWidget(), &helper);

        auto *first = new Form;
        first->setAttribute(Qt::WA_DeleteOnClose);
        first->show();
        Form second;
        second.show();
        helper.showModelessOver(first);
        helper.showModelessOver(&second);
        first->close();
        QApplication::processEvents();
        QVERIFY(helper.isVisible());
        second.close();
        QVERIFY(!helper.isVisible());
    }

    void stringGridAddressing()
    {
        StringGrid g;
        g.setColCount(3);
        g.setRowCountTotal(2);
        g.setCell(0, 0, "Nr.");
        g.setCell(1, 0, "Camera");
        g.setCell(1, 3, "Birou"); // grows the grid
        QCOMPARE(g.rowCountTotal(), 4);
        QCOMPARE(g.cell(1, 3), QStringLiteral("Birou"));
        QSignalSpy spy(&g, &StringGrid::selectCell);
        g.setCurrentCell(1, 3);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        QCOMPARE(spy.at(0).at(1).toInt(), 3);
        g.setCurrentCell(0, 0); // fixed: refused
        QCOMPARE(spy.count(), 1);
        // A bulk fill replaces the rows below the captions and ends the grid there.
        g.setRowTexts(1, {{"1", "Hol"}, {"2", "Baie", "extra"}});
        QCOMPARE(g.rowCountTotal(), 3);
        QCOMPARE(g.colCount(), 3);
        QCOMPARE(g.cell(1, 2), QStringLiteral("Baie"));
        QCOMPARE(g.cell(1, 0), QStringLiteral("Camera"));
        g.setRowTexts(1, {{"1", "Birou"}, {"2", "Baie"}, {"3", "Dormitor"}});
        QCOMPARE(g.cell(1, 1), QStringLiteral("Birou"));
        QCOMPARE(g.cell(1, 3), QStringLiteral("Dormitor"));
        g.clearCells();
        QCOMPARE(g.cell(1, 3), QString());
        QCOMPARE(g.cell(1, 0), QStringLiteral("Camera"));
    }

    // A list of tens of thousands of rows put in over another one: the cells,
    // the fixed captions, the current cell and the choosing of cells.
    // Rows handed over by a source are read when shown or asked for, once each,
    // and behave as rows put in as texts.
    void stringGridRowSource()
    {
        int reads = 0;
        const auto source = [&reads](const QString &tag) {
            return [&reads, tag](int row) {
                ++reads;
                // One text more than the grid is wide: the grid keeps its columns.
                return QStringList{QStringLiteral("%1 %2").arg(tag).arg(row), QStringLiteral("Str. %1").arg(row), tag,
                                   QStringLiteral("extra")};
            };
        };
        StringGrid g;
        g.setColCount(3);
        g.setFixedCols(0);
        g.setFixedRows(1);
        g.setRowCountTotal(1);
        g.setCell(0, 0, QStringLiteral("Nume"));
        g.resize(400, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.setRowSource(1, 20000, source(QStringLiteral("A")));
        QCOMPARE(g.rowCountTotal(), 20001);
        g.grab();
        QVERIFY(reads > 0);
        QVERIFY2(reads < 100, qPrintable(QString::number(reads)));
        QCOMPARE(g.cell(0, 0), QStringLiteral("Nume"));

        const int shown = reads;
        QCOMPARE(g.cell(1, 15000), QStringLiteral("Str. 15000"));
        QCOMPARE(g.cell(2, 15000), QStringLiteral("A"));
        QCOMPARE(g.cell(3, 15000), QString());
        QCOMPARE(reads, shown + 1);
        // Editing a row not read yet keeps its other texts.
        g.setCell(0, 16000, QStringLiteral("x"));
        QCOMPARE(g.cell(0, 16000), QStringLiteral("x"));
        QCOMPARE(g.cell(1, 16000), QStringLiteral("Str. 16000"));
        QCOMPARE(g.model()->data(g.model()->index(16000, 1)).toString(), QStringLiteral("Str. 16000"));
        QCOMPARE(reads, shown + 2);

        // Texts put over read and unread rows: a wider row keeps its cells past them.
        g.setRowTexts(1, {{QStringLiteral("T1")}, {QStringLiteral("T2"), QStringLiteral("U2")}});
        QCOMPARE(g.rowCountTotal(), 3);
        QCOMPARE(g.cell(0, 2), QStringLiteral("T2"));
        QCOMPARE(g.cell(1, 2), QStringLiteral("U2"));
        QCOMPARE(g.cell(2, 2), QStringLiteral("A"));
        QCOMPARE(g.cell(1, 1), QStringLiteral("Str. 1"));

        // A new source replaces the rows; a shorter grid drops what is past its end.
        g.setRowSource(1, 5, source(QStringLiteral("B")));
        QCOMPARE(g.rowCountTotal(), 6);
        QCOMPARE(g.cell(0, 3), QStringLiteral("B 3"));
        g.setRowCountTotal(3);
        g.setRowCountTotal(6);
        QCOMPARE(g.cell(0, 5), QString());
        g.clearCells();
        QCOMPARE(g.cell(0, 2), QString());
        QCOMPARE(g.cell(0, 0), QStringLiteral("Nume"));
        g.setRowSource(1, 0, source(QStringLiteral("C")));
        QCOMPARE(g.rowCountTotal(), 1);
    }

    void stringGridLargeLists_data()
    {
        QTest::addColumn<int>("fixedCols");
        QTest::addColumn<int>("before");  // rows of the first list
        QTest::addColumn<int>("current"); // the row made current in it
        QTest::addColumn<int>("after");   // rows of the second list
        QTest::addColumn<int>("currentAfter");
        QTest::newRow("one to every") << 0 << 1 << 1 << 20000 << 1;
        QTest::newRow("every to one") << 0 << 20000 << 15000 << 1 << 1;
        QTest::newRow("every to every") << 0 << 20000 << 20000 << 20000 << 20000;
        QTest::newRow("every to none") << 0 << 20000 << 5 << 0 << -1;
        QTest::newRow("fixed column, one to every") << 1 << 1 << 1 << 20000 << 1;
        QTest::newRow("fixed column, every to one") << 1 << 20000 << 19999 << 1 << 1;
    }

    void stringGridLargeLists()
    {
        QFETCH(int, fixedCols);
        QFETCH(int, before);
        QFETCH(int, current);
        QFETCH(int, after);
        QFETCH(int, currentAfter);
        const QStringList captions{"Nume", "Adresa", "Lucrarea"};
        const auto rows = [](const QString &tag, int n) {
            QList<QStringList> list;
            for (int r = 1; r <= n; ++r)
                list.append({QStringLiteral("%1 %2").arg(tag).arg(r), QStringLiteral("Str. %1").arg(r), tag});
            return list;
        };
        StringGrid g;
        g.setColCount(3);
        g.setFixedCols(fixedCols);
        g.setFixedRows(1);
        g.setRowCountTotal(1);
        for (int c = 0; c < 3; ++c)
            g.setCell(c, 0, captions[c]);
        g.resize(400, 300);
        g.show();
        g.setRowTexts(1, rows("A", before));
        QSignalSpy spy(&g, &StringGrid::selectCell);
        g.setCurrentCell(2, current);
        QCOMPARE(spy.count(), 1);
        g.setRowTexts(1, rows("B", after));
        QCOMPARE(spy.count(), 1); // the second list going in chooses nothing
        QCOMPARE(g.row(), currentAfter);
        QCOMPARE(g.col(), currentAfter < 0 ? -1 : 2);

        QCOMPARE(g.rowCountTotal(), 1 + after);
        QCOMPARE(g.colCount(), 3);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(g.cell(c, 0), captions[c]);
        for (int r : {1, after / 2, after}) {
            if (r < 1 || r > after)
                continue;
            QCOMPARE(g.cell(0, r), QStringLiteral("B %1").arg(r));
            QCOMPARE(g.cell(1, r), QStringLiteral("Str. %1").arg(r));
            QCOMPARE(g.cell(2, r), QStringLiteral("B"));
            QCOMPARE(g.model()->data(g.model()->index(r, 2)).toString(), QStringLiteral("B"));
        }
        QCOMPARE(g.cell(0, after + 1), QString());
        // Fixed cells wear the button colour and cannot be selected; the others can.
        const QBrush button = g.palette().button();
        const auto fixedCell = [&](int c, int r) {
            const QModelIndex at = g.model()->index(r, c);
            return !(g.model()->flags(at) & Qt::ItemIsSelectable) &&
                   g.model()->data(at, Qt::BackgroundRole).value<QBrush>() == button;
        };
        QVERIFY(fixedCell(0, 0));
        QVERIFY(fixedCell(2, 0));
        if (after > 0) {
            QCOMPARE(fixedCell(0, after), fixedCols > 0);
            QVERIFY(!fixedCell(1, after));
            QVERIFY(g.model()->flags(g.model()->index(after, 2)) & Qt::ItemIsSelectable);
        }
        // The last row is chosen; a caption never is.
        const int chosen = int(spy.count());
        if (after > 0) {
            g.setCurrentCell(1, after);
            QCOMPARE(spy.count(), chosen + 1);
            QCOMPARE(spy.last().at(0).toInt(), 1);
            QCOMPARE(spy.last().at(1).toInt(), after);
            QCOMPARE(g.row(), after);
        }
        g.setCurrentCell(1, 0);
        QCOMPARE(spy.count(), chosen + (after > 0 ? 1 : 0));
        if (after > 0)
            QCOMPARE(g.row(), after);
        if (fixedCols > 0 && after > 0) {
            g.setCurrentCell(0, after);
            QCOMPARE(spy.count(), chosen + 1);
            QCOMPARE(g.col(), 1);
        }
    }
    // Filling a grid is no choice of the designer's: a list cut below its
    // current row, cleared, put in anew or narrowed moves or drops the
    // current cell without selectCell. The designer's click and keys choose
    // as before, also on the row the current cell moved to.
    void stringGridRefillChoosesNothing_data()
    {
        QTest::addColumn<QString>("refill");
        QTest::addColumn<int>("rowAfter"); // the current row after it, -1 for none
        QTest::addColumn<int>("colAfter");
        QTest::newRow("rows cut below the current row") << "cut" << 2 << 2;
        QTest::newRow("cleared, then cut") << "clear, cut" << 2 << 2;
        QTest::newRow("texts of fewer rows") << "texts" << 2 << 2;
        QTest::newRow("fewer rows read when shown") << "source" << -1 << -1;
        QTest::newRow("cut to the captions, then filled") << "captions, texts" << -1 << -1;
        QTest::newRow("columns cut below the current column") << "columns" << 4 << 1;
        QTest::newRow("a cell set past the end") << "cell" << 4 << 2;
    }
    void stringGridRefillChoosesNothing()
    {
        QFETCH(QString, refill);
        QFETCH(int, rowAfter);
        QFETCH(int, colAfter);
        const QList<QStringList> two{{"1", "Baie", "3"}, {"2", "Hol", "4"}};
        StringGrid g;
        g.setColCount(3);
        g.setRowTexts(0, {{"Nr.", "Camera", "Suprafata"}, {"1", "Baie", "3"}, {"2", "Living", "20"},
                          {"3", "Hol", "4"}, {"4", "Birou", "12"}});
        g.resize(400, 300);
        g.show();
        QApplication::setActiveWindow(&g);
        QVERIFY(QTest::qWaitForWindowActive(&g));
        const auto cellAt = [&g](int col, int row) { return g.visualRect(g.model()->index(row, col)).center(); };
        designerinput::clickAt(g.viewport(), cellAt(2, 4));
        QCOMPARE(g.row(), 4);
        QSignalSpy spy(&g, &StringGrid::selectCell);
        for (const QString &step : refill.split(QStringLiteral(", "))) {
            if (step == QLatin1String("cut"))
                g.setRowCountTotal(3);
            else if (step == QLatin1String("clear"))
                g.clearCells();
            else if (step == QLatin1String("texts"))
                g.setRowTexts(1, two);
            else if (step == QLatin1String("source"))
                g.setRowSource(1, 2, [&two](int row) { return two.value(row - 1); });
            else if (step == QLatin1String("captions"))
                g.setRowCountTotal(1);
            else if (step == QLatin1String("columns"))
                g.setColCount(2);
            else if (step == QLatin1String("cell"))
                g.setCell(1, 6, QStringLiteral("Debara"));
            QApplication::processEvents();
        }
        QCOMPARE(spy.count(), 0);
        QCOMPARE(g.row(), rowAfter);
        QCOMPARE(g.col(), colAfter);

        // The designer's next steps: a click on the second row, the key up,
        // Enter on the row reached.
        designerinput::clickAt(g.viewport(), cellAt(1, 2));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last(), (QList<QVariant>{1, 2}));
        QCOMPARE(QApplication::focusWidget(), &g);
        QVERIFY(designerinput::pressKey(Qt::Key_Up));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last(), (QList<QVariant>{1, 1}));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.last(), (QList<QVariant>{1, 1}));
    }

    // A list filled anew shows its first column, wherever the designer had scrolled: a
    // list of names and lengths wider than its grid, scrolled to its second column by the
    // arrow key, then emptied and filled cell by cell, put in as rows, or read when
    // shown. The refill chooses nothing; a click on a name chooses it.
    void stringGridRefillStartsAtTheFirstColumn_data()
    {
        QTest::addColumn<QString>("refill");
        QTest::newRow("emptied, filled cell by cell") << "cells";
        QTest::newRow("rows put in") << "texts";
        QTest::newRow("rows read when shown") << "source";
        QTest::newRow("emptied only") << "clear";
    }
    void stringGridRefillStartsAtTheFirstColumn()
    {
        QFETCH(QString, refill);
        StringGrid g;
        g.setColCount(2);
        g.setFixedCols(0);
        g.setFixedRows(0);
        g.setSelectionBehavior(QAbstractItemView::SelectRows);
        g.setColWidth(0, 250);
        g.setColWidth(1, 250);
        g.setRowTexts(0, {{"Zona 1", "4"}, {"Zona 2", "4"}});
        g.resize(320, 200);
        g.show();
        QApplication::setActiveWindow(&g);
        QVERIFY(QTest::qWaitForWindowActive(&g));
        designerinput::clickAt(g.viewport(), QPoint(20, g.rowViewportPosition(1) + 5));
        QVERIFY(designerinput::pressKey(Qt::Key_Right));
        QCOMPARE(g.row(), 1);
        QCOMPARE(g.col(), 1);
        QVERIFY(g.horizontalScrollBar()->value() > 0); // the second column scrolled into view
        QSignalSpy spy(&g, &StringGrid::selectCell);
        const QList<QStringList> elements{{"Perete exterior", "5"}, {"Fereastra exterioara", "2"}};
        if (refill == QLatin1String("cells")) {
            g.clearCells();
            g.setRowCountTotal(2);
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 2; ++c)
                    g.setCell(c, r, elements[r][c]);
        } else if (refill == QLatin1String("texts")) {
            g.setRowTexts(0, elements);
        } else if (refill == QLatin1String("source")) {
            g.setRowSource(0, 2, [&elements](int row) { return elements.value(row); });
        } else {
            g.clearCells();
        }
        QApplication::processEvents();
        QCOMPARE(g.horizontalScrollBar()->value(), 0);
        QCOMPARE(g.columnViewportPosition(0), 0);
        QCOMPARE(spy.count(), 0);

        designerinput::clickAt(g.viewport(), QPoint(20, g.rowViewportPosition(0) + 5));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last(), (QList<QVariant>{0, 0}));
        QCOMPARE(g.horizontalScrollBar()->value(), 0);
    }

    // A row marked current after a refill (the row a form's table stands on) is
    // highlighted without being chosen; a click on it chooses it, a click on another
    // row chooses that one.
    void stringGridMarkedRowIsNotChosen()
    {
        StringGrid g;
        g.setColCount(2);
        g.setFixedCols(0);
        g.setRowTexts(1, {{"A1", "1"}, {"A2", "2"}, {"A3", "3"}});
        g.resize(300, 200);
        g.show();
        QApplication::setActiveWindow(&g);
        QVERIFY(QTest::qWaitForWindowActive(&g));
        QSignalSpy spy(&g, &StringGrid::selectCell);
        g.markCurrentRow(2);
        QCOMPARE(g.row(), 2);
        QCOMPARE(spy.count(), 0);
        const auto cellAt = [&g](int col, int row) { return g.visualRect(g.model()->index(row, col)).center(); };
        designerinput::clickAt(g.viewport(), cellAt(0, 2));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last(), (QList<QVariant>{0, 2}));
        designerinput::clickAt(g.viewport(), cellAt(0, 3));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last(), (QList<QVariant>{0, 3}));
    }

    // A grid left with no current cell (a refill) chooses nothing when the focus comes back
    // to it: by Tab, or with its window activated again after another one; a click then
    // chooses the row clicked.
    void stringGridFocusBackChoosesNothing()
    {
        QWidget window;
        auto *box = new QLineEdit(&window);
        auto *g = new StringGrid(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(g);
        g->setColCount(2);
        g->setFixedCols(0);
        g->setRowTexts(0, {{"A1", "1"}, {"A2", "2"}, {"A3", "3"}});
        g->setFixedRows(0);
        window.resize(300, 250);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy spy(g, &StringGrid::selectCell);
        const auto cellAt = [g](int col, int row) { return g->visualRect(g->model()->index(row, col)).center(); };
        designerinput::clickAt(g->viewport(), cellAt(0, 2));
        QCOMPARE(spy.count(), 1);
        g->clearCurrentCell();
        box->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g);
        QCOMPARE(spy.count(), 1);
        g->clearCurrentCell();
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), g);
        QCOMPARE(spy.count(), 1);
        designerinput::clickAt(g->viewport(), cellAt(0, 1));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last(), (QList<QVariant>{0, 1}));
    }

    // A post refused because another program holds the folder, or because the disk is
    // full, keeps what the designer typed: the box goes on showing it, and posting again
    // stores it once. A new row and an edit of a row alike.
    void refusedPostKeepsWhatWasTyped_data() { postRefusals(); }
    void refusedPostKeepsWhatWasTyped()
    {
        QFETCH(bool, busy);
        QFETCH(bool, newRow);
        using namespace zp::table;
        QTemporaryDir tmp;
        const QString folder = tmp.path();
        makeClientTable(folder, {QStringLiteral("Pop")});
        ClientForm form(folder, {DBNavigator::Insert, DBNavigator::Post});
        DBEdit *box = form.box;
        DBNavigator *nav = form.nav;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        if (newRow)
            QTest::mouseClick(nav->button(DBNavigator::Insert), Qt::LeftButton);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ionescu"));
        const int held = busy ? holdFolderLock(folder) : -1;
        if (!busy)
            setWriteHook([](WriteStep s) {
                if (s == WriteStep::Write)
                    throw int(ENOSPC);
            });
        DialogScript script;
        QTest::mouseClick(nav->button(DBNavigator::Post), Qt::LeftButton);
        if (held >= 0)
            ::close(held);
        setWriteHook({});
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().kind, MessageKind::Error);
        if (busy)
            QVERIFY2(script.lastText().contains(folder), qPrintable(script.lastText()));
        QCOMPARE(box->text(), QStringLiteral("Ionescu"));
        QCOMPARE(TableFile::openUnshared(folder, QStringLiteral("clienti.dbf"))->rowCount(), 1);
        QTest::mouseClick(nav->button(DBNavigator::Post), Qt::LeftButton);
        QCOMPARE(script.shown().size(), 1);
        const QStringList expected = newRow ? QStringList{"Pop", "Ionescu"} : QStringList{"Ionescu"};
        QCOMPARE(storedClientNames(folder), expected);
    }
    // A post into a project that another program deleted meanwhile, and that a new
    // client of the same name may have made again: the message names the folder (not a
    // missing table), the box keeps what was typed, and nothing goes into the new
    // client's table. Posting again is refused alike; refreshing shows the new
    // client's rows, and a post then stores in its table.
    void postIntoADeletedProjectKeepsTheBoxes_data()
    {
        QTest::addColumn<bool>("madeAgain");
        QTest::addColumn<bool>("newRow");
        QTest::newRow("deleted, new row") << false << true;
        QTest::newRow("deleted, edit") << false << false;
        QTest::newRow("made again, new row") << true << true;
        QTest::newRow("made again, edit") << true << false;
    }
    void postIntoADeletedProjectKeepsTheBoxes()
    {
        QFETCH(bool, madeAgain);
        QFETCH(bool, newRow);
        using namespace designerinput;
        const QString name = QStringLiteral("clienti.dbf");
        QTemporaryDir tmp;
        const QString folder = tmp.path() + QStringLiteral("/Pop Ion");
        QVERIFY(QDir().mkpath(folder));
        makeClientTable(folder, {QStringLiteral("Pop")});
        // The new client's table, as another program leaves it: "Pop" and "Radu".
        QTemporaryDir other;
        makeClientTable(other.path(), {QStringLiteral("Pop"), QStringLiteral("Radu")});
        const QByteArray newClient = fileBytes(QDir(other.path()).filePath(name));
        ClientForm form(folder, {DBNavigator::Insert, DBNavigator::Post, DBNavigator::Refresh});
        DBGrid *grid = form.grid;
        DBEdit *box = form.box;
        DBNavigator *nav = form.nav;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        if (newRow)
            clickAt(nav->button(DBNavigator::Insert));
        clickAt(box);
        QVERIFY(typeOver(QStringLiteral("Ionescu")));
        // Meanwhile the project is deleted, and perhaps made again.
        QVERIFY(QDir(folder).removeRecursively());
        if (madeAgain) {
            QVERIFY(QDir().mkpath(folder));
            writeBytes(QDir(folder).filePath(name), newClient);
        }
        DialogScript script;
        // A folder made again is no longer the one the table was read from; a folder gone is gone.
        const QString said = (madeAgain ? QStringLiteral("dosarul %1 nu mai este cel din care a fost citita tabela")
                                        : QStringLiteral("dosarul %1 nu mai exista; tabela nu a fost salvata"))
                                 .arg(QDir::toNativeSeparators(folder));
        for (int post = 1; post <= 2; ++post) {
            clickAt(nav->button(DBNavigator::Post));
            QCOMPARE(script.shown().size(), post);
            QCOMPARE(script.shown().last().kind, MessageKind::Error);
            QVERIFY2(script.lastText().contains(said), qPrintable(script.lastText()));
            QCOMPARE(box->text(), QStringLiteral("Ionescu"));
            if (madeAgain)
                QCOMPARE(fileBytes(QDir(folder).filePath(name)), newClient);
            else
                QVERIFY(!QFileInfo::exists(folder));
        }
        if (!madeAgain)
            return;
        // Refreshed, the form shows the new client's rows, saying that what was kept
        // for the deleted project was not stored in the new one; a new row posts into them.
        clickAt(nav->button(DBNavigator::Refresh));
        QCOMPARE(script.shown().size(), 3);
        QVERIFY2(script.lastText().contains(QStringLiteral("dosarul %1 a fost facut din nou")
                                                .arg(QDir::toNativeSeparators(folder))),
                 qPrintable(script.lastText()));
        QCOMPARE(grid->count(), 2);
        QCOMPARE(fileBytes(QDir(folder).filePath(name)), newClient);
        clickAt(nav->button(DBNavigator::Insert));
        clickAt(box);
        QVERIFY(typeOver(QStringLiteral("Marin")));
        clickAt(nav->button(DBNavigator::Post));
        QCOMPARE(script.shown().size(), 3);
        QCOMPARE(storedClientNames(folder), QStringList({"Pop", "Radu", "Marin"}));
        QCOMPARE(box->text(), QStringLiteral("Marin"));
    }

    // A post refused as busy keeps what was typed; another program stores a row
    // meanwhile; the designer refreshes. The kept row stays in memory, grid and box,
    // merged with the other program's row, and the next post stores it once. A kept
    // edit of a row the other program changed meanwhile is not read over: the refresh
    // says so and the box keeps it; the post then refuses it, naming it, and the row
    // shows what the other program stored.
    void refreshKeepsRowsKeptOverARefusal_data()
    {
        QTest::addColumn<bool>("newRow");
        QTest::newRow("new row, another program appends") << true;
        QTest::newRow("edit, another program changes the row") << false;
    }
    void refreshKeepsRowsKeptOverARefusal()
    {
        QFETCH(bool, newRow);
        using namespace designerinput;
        ClientFolder f({QStringLiteral("Pop")});
        ClientForm form(f.folder, {DBNavigator::Insert, DBNavigator::Post, DBNavigator::Refresh});
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        DialogScript script;
        if (newRow)
            clickAt(form.nav->button(DBNavigator::Insert));
        clickAt(form.box);
        QVERIFY(typeOver(QStringLiteral("TYPED")));
        const int held = holdFolderLock(f.folder);
        QVERIFY(held >= 0);
        clickAt(form.nav->button(DBNavigator::Post));
        ::close(held);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(form.box->text(), QStringLiteral("TYPED"));
        {
            const auto other = table::TableFile::openUnshared(f.folder, QStringLiteral("clienti.dbf"));
            if (newRow)
                other->appendRow({QStringLiteral("B-ROW")});
            else
                other->setValue(0, 0, QStringLiteral("B-ROW"));
            other->save();
        }
        clickAt(form.nav->button(DBNavigator::Refresh));
        if (newRow) {
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(clientsInMemory(*form.grid->table()), (QStringList{"Pop", "B-ROW", "TYPED"}));
            QCOMPARE(form.grid->count(), 3);
            QCOMPARE(form.box->text(), QStringLiteral("TYPED"));
            clickAt(form.nav->button(DBNavigator::Post));
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(storedClientNames(f.folder), (QStringList{"Pop", "B-ROW", "TYPED"}));
            return;
        }
        QCOMPARE(script.shown().size(), 2);
        QVERIFY2(script.lastText().contains(QStringLiteral("tabela nu a fost citita din nou")), qPrintable(script.lastText()));
        QCOMPARE(form.box->text(), QStringLiteral("TYPED"));
        clickAt(form.nav->button(DBNavigator::Post));
        QCOMPARE(script.shown().size(), 3);
        QVERIFY2(script.lastText().contains(QStringLiteral("modificarea nu a fost salvata: modificarea inregistrarii \"TYPED\"")),
                 qPrintable(script.lastText()));
        QCOMPARE(storedClientNames(f.folder), QStringList{"B-ROW"});
        QCOMPARE(clientsInMemory(*form.grid->table()), QStringList{"B-ROW"});
        QCOMPARE(form.box->text(), QStringLiteral("B-ROW"));
    }

    // A row a button appends is an action, not typed work: refused as busy or for a
    // full disk it leaves memory and the grid, and pressing the button again stores it
    // once. A cell typed before and kept over its own refusal stays, and is stored then.
    void buttonRowRefusedIsStoredOnceOnRetry_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::newRow("busy") << true;
        QTest::newRow("disk full") << false;
    }
    void buttonRowRefusedIsStoredOnceOnRetry()
    {
        QFETCH(bool, busy);
        ClientFormWithAdd f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const QString &folder = f.folder;
        DialogScript script;
        whileRefused(busy, folder, [&] {
            designerinput::clickAt(f.grid->viewport(),
                                   f.grid->visualRect(f.grid->model()->index(0, 0)).center());
            QVERIFY(designerinput::pressKey(Qt::Key_F2));
            QVERIFY(designerinput::typeOver(QStringLiteral("Popa")));
            QVERIFY(designerinput::pressKey(Qt::Key_Return));
            designerinput::clickAt(f.add);
        });
        QCOMPARE(script.shown().size(), 2);
        if (busy)
            QVERIFY2(script.lastText().contains(folder), qPrintable(script.lastText()));
        QCOMPARE(f.grid->count(), 2);
        QCOMPARE(clientsInMemory(*f.grid->table()), (QStringList{"Popa", "Ion"}));
        QCOMPARE(storedClientNames(folder), (QStringList{"Pop", "Ion"}));
        designerinput::clickAt(f.add);
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(storedClientNames(folder), (QStringList{"Popa", "Ion", "Nou"}));
        QCOMPARE(f.grid->count(), 3);
        QCOMPARE(f.box->text(), QStringLiteral("Nou"));
    }

    // "Anuleaza" after a post refused as busy or for a full disk drops what that post
    // kept, also when the designer moved away from the row and back meanwhile (the
    // record buttons leave the kept row in the grid and its box): a new row leaves
    // memory and the grid, an edited row takes back what the file holds. A later post
    // stores only the later work.
    void cancelAfterRefusedPostDropsWhatItKept_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("newRow");
        QTest::addColumn<bool>("awayAndBack");
        for (const bool busy : {true, false})
            for (const bool newRow : {true, false})
                for (const bool awayAndBack : {false, true})
                    QTest::addRow("%s, %s%s", busy ? "busy" : "disk full", newRow ? "new row" : "edit",
                                  awayAndBack ? ", away and back" : "")
                        << busy << newRow << awayAndBack;
    }
    void cancelAfterRefusedPostDropsWhatItKept()
    {
        QFETCH(bool, busy);
        QFETCH(bool, newRow);
        QFETCH(bool, awayAndBack);
        ClientFormWithAdd f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const QString &folder = f.folder;
        DialogScript script;
        const auto typeInBox = [&](const QString &text) {
            designerinput::clickAt(f.box);
            QVERIFY(designerinput::typeOver(text));
        };
        const QString typed = newRow ? QStringLiteral("B") : QStringLiteral("Popescu");
        if (newRow)
            clickButton(f.nav, DBNavigator::Insert);
        typeInBox(typed);
        whileRefused(busy, folder, [&] { clickButton(f.nav, DBNavigator::Post); });
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(f.box->text(), typed);
        if (awayAndBack) {
            // The new row is the last one, the edited row the first.
            clickButton(f.nav, newRow ? DBNavigator::Prior : DBNavigator::Next);
            QCOMPARE(f.box->text(), QStringLiteral("Ion"));
            clickButton(f.nav, newRow ? DBNavigator::Next : DBNavigator::Prior);
            QCOMPARE(f.box->text(), typed);
            QCOMPARE(f.grid->count(), newRow ? 3 : 2);
        }
        clickButton(f.nav, DBNavigator::Cancel);
        QCOMPARE(f.grid->count(), 2);
        QCOMPARE(clientsInMemory(*f.grid->table()), (QStringList{"Pop", "Ion"}));
        QCOMPARE(f.box->text(), newRow ? QStringLiteral("Ion") : QStringLiteral("Pop"));
        QCOMPARE(f.box->text(), f.grid->value(0));
        // The designer's next work, stored alone.
        if (newRow) {
            clickButton(f.nav, DBNavigator::Insert);
            typeInBox(QStringLiteral("C"));
        } else {
            clickButton(f.nav, DBNavigator::Next);
            typeInBox(QStringLiteral("Vasile"));
        }
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), 1);
        const QStringList expected = newRow ? QStringList{"Pop", "Ion", "C"} : QStringList{"Pop", "Vasile"};
        QCOMPARE(storedClientNames(folder), expected);
    }

    // A grid follows its table's rows, whatever changes them under it: another part
    // of the program opening the table after another program removed rows (the shared
    // table is read again), or another form deleting rows through the same table. It
    // lists the rows there are, stands on the row it stood on, and its box shows that
    // row; painting it, scrolling it and moving in it read no row that is gone.
    void gridFollowsRowsChangedUnderIt_data()
    {
        QTest::addColumn<bool>("reread"); // else deleted through the same table by another form
        QTest::newRow("read again by another opening") << true;
        QTest::newRow("deleted by another form") << false;
    }
    void gridFollowsRowsChangedUnderIt()
    {
        QFETCH(bool, reread);
        const QString name = QStringLiteral("clienti.dbf");
        ClientFolder c({"A", "B", "C", "D", "E", "F"});
        ClientForm form(c.folder, {DBNavigator::First, DBNavigator::Prior, DBNavigator::Next, DBNavigator::Last});
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        DialogScript script;
        clickButton(form.nav, DBNavigator::Last);
        clickButton(form.nav, DBNavigator::Prior);
        QCOMPARE(form.box->text(), QStringLiteral("E"));
        if (reread) {
            auto other = table::TableFile::openUnshared(c.folder, name);
            for (int r : {3, 2, 0})
                other->deleteRow(r);
            other->save();
            QCOMPARE(table::TableFile::open(c.folder, name), form.grid->table()); // the same table, read again
        } else {
            const auto same = table::TableFile::open(c.folder, name);
            for (int r : {3, 2, 0})
                same->deleteRow(r);
            same->save();
        }
        form.grid->viewport()->repaint(); // before anything else reads the grid
        QCOMPARE(form.grid->count(), 3);
        QCOMPARE(form.grid->value(0), QStringLiteral("E"));
        QApplication::processEvents();
        QCOMPARE(form.box->text(), QStringLiteral("E"));
        QCOMPARE(form.grid->position(), 1);
        form.grid->scrollToBottom();
        form.grid->viewport()->repaint();
        designerinput::clickAt(form.grid->viewport(),
                               form.grid->visualRect(form.grid->model()->index(2, 0)).center());
        QCOMPARE(form.box->text(), QStringLiteral("F"));
        QVERIFY(designerinput::pressKey(Qt::Key_Up));
        QCOMPARE(form.box->text(), QStringLiteral("E"));
        clickButton(form.nav, DBNavigator::First);
        QCOMPARE(form.box->text(), QStringLiteral("B"));
        clickButton(form.nav, DBNavigator::Last);
        QCOMPARE(form.box->text(), QStringLiteral("F"));
        QCOMPARE(script.shown().size(), 0);
    }

    // What the designer typed into a box stays while the rows under it move: another
    // program inserts a row above (or deletes the first one) and another part of the
    // program opens the table, which reads it again. The box keeps the text typed, the
    // navigator is still posting it, and the post stores it once: a new row as a new row,
    // a correction into the row it was typed over.
    void typedBoxStaysWhenTheRowsMoveUnderIt_data()
    {
        QTest::addColumn<bool>("newRow");
        QTest::addColumn<bool>("insertAbove"); // else the first row deleted
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("new row, a row inserted above") << true << true << QStringList{"Z", "A", "B", "C", "Nou"};
        QTest::newRow("new row, the first row deleted") << true << false << QStringList{"B", "C", "Nou"};
        QTest::newRow("correction, a row inserted above") << false << true << QStringList{"Z", "A", "Bogdan", "C"};
        QTest::newRow("correction, the first row deleted") << false << false << QStringList{"Bogdan", "C"};
    }
    void typedBoxStaysWhenTheRowsMoveUnderIt()
    {
        QFETCH(bool, newRow);
        QFETCH(bool, insertAbove);
        QFETCH(QStringList, stored);
        const QString name = QStringLiteral("clienti.dbf");
        ClientFolder c({"A", "B", "C"});
        ClientForm form(c.folder, {DBNavigator::First, DBNavigator::Next, DBNavigator::Insert, DBNavigator::Post});
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        DialogScript script;
        clickButton(form.nav, DBNavigator::Next);
        QCOMPARE(form.box->text(), QStringLiteral("B"));
        if (newRow)
            clickButton(form.nav, DBNavigator::Insert);
        const QString typed = newRow ? QStringLiteral("Nou") : QStringLiteral("Bogdan");
        designerinput::clickAt(form.box);
        QVERIFY(designerinput::typeOver(typed));
        {
            auto other = table::TableFile::openUnshared(c.folder, name);
            if (insertAbove)
                other->insertRow(0, {QStringLiteral("Z")});
            else
                other->deleteRow(0);
            other->save();
        }
        QCOMPARE(table::TableFile::open(c.folder, name), form.grid->table()); // the same table, read again
        QApplication::processEvents();
        QCOMPARE(form.box->text(), typed);
        QCOMPARE(form.grid->value(0), QStringLiteral("B"));
        QCOMPARE(form.nav->inserting(), newRow);
        clickButton(form.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(storedClientNames(c.folder), stored);
        QCOMPARE(form.box->text(), typed);
        QCOMPARE(form.grid->value(0), typed);
    }

    // A correction typed over a row another program deletes meanwhile: the box keeps it,
    // and the post is refused saying the row was deleted, storing nothing into the row
    // that took its place; asked whether to store the box as a new row, Nu stores
    // nothing, and the next post says and asks the same. Cancel shows the row that took
    // its place; a correction typed over it is stored.
    void correctionOfARowDeletedMeanwhileIsRefused()
    {
        const QString name = QStringLiteral("clienti.dbf");
        ClientFolder c({"A", "B", "C"});
        ClientForm form(c.folder, {DBNavigator::Next, DBNavigator::Post, DBNavigator::Cancel});
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        DialogScript script;
        clickButton(form.nav, DBNavigator::Next);
        designerinput::clickAt(form.box);
        QVERIFY(designerinput::typeOver(QStringLiteral("Bogdan")));
        {
            auto other = table::TableFile::openUnshared(c.folder, name);
            other->deleteRow(1);
            other->save();
        }
        QCOMPARE(table::TableFile::open(c.folder, name), form.grid->table());
        QApplication::processEvents();
        QCOMPARE(form.box->text(), QStringLiteral("Bogdan"));
        for (int post = 1; post <= 2; ++post) {
            script.answer(Answer::No);
            clickButton(form.nav, DBNavigator::Post);
            QCOMPARE(script.shown().size(), 2 * post);
            const ShownMessage &refusal = script.shown().at(2 * post - 2);
            QCOMPARE(refusal.kind, MessageKind::Error);
            QVERIFY2(refusal.text.contains(QStringLiteral("inregistrarea a fost stearsa de alt program")),
                     qPrintable(refusal.text));
            QCOMPARE(script.shown().last().buttons, Buttons::YesNo);
            QCOMPARE(form.box->text(), QStringLiteral("Bogdan"));
            QCOMPARE(storedClientNames(c.folder), (QStringList{"A", "C"}));
        }
        clickButton(form.nav, DBNavigator::Cancel);
        QCOMPARE(form.box->text(), form.grid->value(0));
        QCOMPARE(form.box->text(), QStringLiteral("C"));
        designerinput::clickAt(form.box);
        QVERIFY(designerinput::typeOver(QStringLiteral("Carmen")));
        clickButton(form.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), 4);
        QCOMPARE(storedClientNames(c.folder), (QStringList{"A", "Carmen"}));
    }

    // A price typed over a row another program deletes (or renames, deleting the row
    // before it, which leaves no telling which row became which): from the re-read on,
    // the boxes keep the price typed and the rest of the row as it was, never another
    // row's name beside the price. The post is refused saying the row was deleted and
    // asks whether to store the boxes as a new row. Da stores it once, as a new row with
    // what the row held beside the price typed. Nu stores nothing, and the next post
    // says and asks the same; Cancel then shows the grid's row in every box, and a
    // price typed over it is stored into it.
    void boxesTypedOverARowGoneKeepThatRow_data()
    {
        QTest::addColumn<bool>("renamed"); // else deleted
        QTest::addColumn<bool>("asNew");
        for (const bool renamed : {false, true})
            for (const bool asNew : {false, true})
                QTest::addRow("%s, %s", renamed ? "renamed and the row before deleted" : "deleted",
                              asNew ? "Da: stored as a new row" : "Nu, then Cancel")
                    << renamed << asNew;
    }
    void boxesTypedOverARowGoneKeepThatRow()
    {
        QFETCH(bool, renamed);
        QFETCH(bool, asNew);
        PriceForm f({{"A", "1", "a"}, {"B", "2", "b"}, {"C", "3", "c"}});
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        DialogScript script;
        clickButton(f.nav, DBNavigator::Next);
        QCOMPARE(f.name->text(), QStringLiteral("B"));
        designerinput::clickAt(f.price);
        QVERIFY(designerinput::typeOver(QStringLiteral("20")));
        {
            auto other = table::TableFile::openUnshared(f.folder(), PriceForm::kName);
            if (renamed) {
                other->setValue(1, 0, QStringLiteral("B-vechi"));
                other->deleteRow(0);
            } else {
                other->deleteRow(1);
            }
            other->save();
        }
        // Another form's opening reads the table again: the grid leaves the row gone.
        QCOMPARE(table::TableFile::open(f.folder(), PriceForm::kName), f.grid->table());
        QApplication::processEvents();
        QCOMPARE(f.grid->value(0), QStringLiteral("C"));
        QCOMPARE(f.name->text(), QStringLiteral("B"));
        QCOMPARE(f.price->text(), QStringLiteral("20"));
        const QList<QStringList> left = renamed ? QList<QStringList>{{"B-vechi", "2", "b"}, {"C", "3", "c"}}
                                                : QList<QStringList>{{"A", "1", "a"}, {"C", "3", "c"}};
        script.answer(asNew ? Answer::Yes : Answer::No);
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.shown().at(0).kind, MessageKind::Error);
        QVERIFY2(script.shown().at(0).text.contains(QStringLiteral("inregistrarea a fost stearsa de alt program")),
                 qPrintable(script.shown().at(0).text));
        QCOMPARE(script.shown().at(1).buttons, Buttons::YesNo);
        QVERIFY2(script.lastText().contains(QStringLiteral("ca o inregistrare noua")), qPrintable(script.lastText()));
        QCOMPARE(f.name->text(), QStringLiteral("B"));
        QCOMPARE(f.price->text(), QStringLiteral("20"));
        if (asNew) {
            QCOMPARE(f.stored(), (left + QList<QStringList>{{"B", "20", "b"}}));
            QVERIFY(!f.nav->pending());
            QCOMPARE(f.grid->value(0), QStringLiteral("B"));
            clickButton(f.nav, DBNavigator::Post);
            QCOMPARE(script.shown().size(), 2);
            QCOMPARE(f.stored(), (left + QList<QStringList>{{"B", "20", "b"}}));
            return;
        }
        QCOMPARE(f.stored(), left);
        QVERIFY(f.nav->pending());
        script.answer(Answer::No);
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), 4);
        QCOMPARE(script.texts().mid(2), script.texts().mid(0, 2));
        QCOMPARE(f.stored(), left);
        QCOMPARE(f.name->text(), QStringLiteral("B"));
        QCOMPARE(f.price->text(), QStringLiteral("20"));
        clickButton(f.nav, DBNavigator::Cancel);
        QCOMPARE(f.name->text(), QStringLiteral("C"));
        QCOMPARE(f.price->text(), QStringLiteral("3"));
        QVERIFY(!f.nav->pending());
        designerinput::clickAt(f.price);
        QVERIFY(designerinput::typeOver(QStringLiteral("30")));
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), 4);
        QCOMPARE(f.stored(), QList<QStringList>({left.at(0), {"C", "30", "c"}}));
    }

    // A price typed over a row that another program's change takes out of the grid's
    // filter: after the re-read the grid stands on the next row, but the boxes go on
    // showing the row typed over, its name beside the price typed; the post stores the
    // price into that row, and the boxes then show the grid's row.
    void boxesTypedOverARowTheFilterLeavesShowThatRow()
    {
        PriceForm f({{"A", "1", ""}, {"B", "2", ""}, {"C", "3", ""}});
        f.grid->table()->setNamingFields({QStringLiteral("NUMELE")}); // a row is named by its name
        f.grid->setFilter([](const table::TableFile &t, int row) { return t.value(row, 2).trimmed().isEmpty(); });
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        DialogScript script;
        clickButton(f.nav, DBNavigator::Next);
        QCOMPARE(f.name->text(), QStringLiteral("B"));
        designerinput::clickAt(f.price);
        QVERIFY(designerinput::typeOver(QStringLiteral("20")));
        {
            auto other = table::TableFile::openUnshared(f.folder(), PriceForm::kName);
            other->setValue(1, 2, QStringLiteral("vechi"));
            other->save();
        }
        QCOMPARE(table::TableFile::open(f.folder(), PriceForm::kName), f.grid->table());
        QApplication::processEvents();
        QCOMPARE(f.grid->value(0), QStringLiteral("C"));
        QCOMPARE(f.name->text(), QStringLiteral("B"));
        QCOMPARE(f.price->text(), QStringLiteral("20"));
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(f.stored(), (QList<QStringList>{{"A", "1", ""}, {"B", "20", "vechi"}, {"C", "3", ""}}));
        QCOMPARE(f.name->text(), QStringLiteral("C"));
        QCOMPARE(f.price->text(), QStringLiteral("3"));
        QVERIFY(!f.nav->pending());
    }

    // An editable grid takes typing over its current cell: the cell's edit starts with
    // the text typed, Enter ends it and stores the cell, pressing no button of the form;
    // Escape gives the cell back its text. F2 and a double click edit as before; a grid
    // whose double click picks its row takes the typing as well, once.
    void editableGridTakesTypingOverACell_data()
    {
        QTest::addColumn<QString>("start"); // "type", "F2" or "double click"
        QTest::addColumn<bool>("picks");    // the grid's double click picks its row
        QTest::addColumn<bool>("escape");   // else Enter
        QTest::newRow("typed, Enter") << "type" << false << false;
        QTest::newRow("typed, Escape") << "type" << false << true;
        QTest::newRow("F2, Enter") << "F2" << false << false;
        QTest::newRow("F2, Escape") << "F2" << false << true;
        QTest::newRow("double click, Enter") << "double click" << false << false;
        QTest::newRow("typed where the double click picks, Enter") << "type" << true << false;
        QTest::newRow("F2 where the double click picks, Enter") << "F2" << true << false;
    }
    void editableGridTakesTypingOverACell()
    {
        QFETCH(QString, start);
        QFETCH(bool, picks);
        QFETCH(bool, escape);
        ClientFolder c({"Pop", "Ion"});
        struct FormWithOk : Form {
            using Form::setDefaultButton;
        } form;
        auto *layout = new QVBoxLayout(&form);
        auto *grid = new DBGrid(&form);
        auto *ok = new QPushButton(QStringLiteral("OK"), &form);
        layout->addWidget(grid);
        layout->addWidget(ok);
        form.setDefaultButton(ok);
        grid->setTable(table::TableFile::open(c.folder, QStringLiteral("clienti.dbf")));
        grid->setDoubleClickPicks(picks);
        grid->setEditable(true);
        int pressed = 0;
        QObject::connect(ok, &QPushButton::clicked, &form, [&] { ++pressed; });
        QObject::connect(grid, &DBGrid::cellEdited, &form, [&] { guard(&form, [&] { grid->saveTable(); }); });
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        DialogScript script;
        QWidget *editor = designerinput::typeIntoCell(grid, grid->model()->index(0, 0), start, QStringLiteral("Popa"));
        QVERIFY(editor);
        QCOMPARE(qobject_cast<QLineEdit *>(editor)->text(), QStringLiteral("Popa"));
        QVERIFY(designerinput::pressKey(escape ? Qt::Key_Escape : Qt::Key_Return));
        QCOMPARE(QApplication::focusWidget(), grid);
        const QString now = escape ? QStringLiteral("Pop") : QStringLiteral("Popa");
        QCOMPARE(grid->model()->index(0, 0).data().toString(), now);
        QCOMPARE(storedClientNames(c.folder), (QStringList{now, "Ion"}));
        QCOMPARE(pressed, 0);
        QCOMPARE(script.shown().size(), 0);
        QVERIFY(form.isVisible());
    }

    // "+" opens a row to type into: left empty, it is dropped whatever ends it (the post,
    // a record button, a row clicked in the grid), and nothing is stored; a row clicked
    // shows in the box and a post then stores no copy of it.
    void newRowLeftEmptyIsNeverStored_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("post") << "post";
        QTest::newRow("record button, then post") << "next";
        QTest::newRow("row clicked, then post") << "click";
    }
    void newRowLeftEmptyIsNeverStored()
    {
        QFETCH(QString, end);
        ClientFolder c({"A", "B", "C"});
        ClientForm form(c.folder, {DBNavigator::Next, DBNavigator::Insert, DBNavigator::Post});
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        DialogScript script;
        clickButton(form.nav, DBNavigator::Insert);
        QCOMPARE(form.box->text(), QString());
        if (end == QLatin1String("next")) {
            clickButton(form.nav, DBNavigator::Next);
        } else if (end == QLatin1String("click")) {
            designerinput::clickAt(form.grid->viewport(),
                                   form.grid->visualRect(form.grid->model()->index(2, 0)).center());
            QCOMPARE(form.box->text(), QStringLiteral("C"));
        }
        clickButton(form.nav, DBNavigator::Post);
        QVERIFY(!form.nav->pending());
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(storedClientNames(c.folder), (QStringList{"A", "B", "C"}));
        QCOMPARE(clientsInMemory(*form.grid->table()), (QStringList{"A", "B", "C"}));
        QCOMPARE(form.box->text(), form.grid->value(0));
    }

    // A deletion refused because another program holds the folder, the disk is full or
    // the folder is gone leaves the table and the grid as they were: the row asked for
    // and a row kept over an earlier refused post are still there, the grid paints and
    // moves over them, and the next post stores the kept row once.
    void refusedDeletionKeepsEveryRow_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("busy") << "busy";
        QTest::newRow("disk full") << "disk full";
        QTest::newRow("folder gone") << "folder gone";
    }
    void refusedDeletionKeepsEveryRow()
    {
        QFETCH(QString, refusal);
        ClientFormWithAdd f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const QString &folder = f.folder;
        DialogScript script;
        keepRowOverRefusedPost(f, script);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(f.box->text(), QStringLiteral("Pop"));
        const QString moved = folder + QStringLiteral(".away");
        script.answer(Answer::Ok);
        if (refusal == "folder gone") {
            QVERIFY(QDir().rename(folder, moved));
            clickButton(f.nav, DBNavigator::Delete);
            QVERIFY(QDir().rename(moved, folder));
        } else {
            whileRefused(refusal == "busy", folder, [&] { clickButton(f.nav, DBNavigator::Delete); });
        }
        QCOMPARE(script.shown().size(), 3);
        QCOMPARE(script.shown().last().kind, MessageKind::Error);
        QCOMPARE(clientsInMemory(*f.grid->table()), (QStringList{"Pop", "Ion", "Kept"}));
        QCOMPARE(f.grid->count(), 3);
        QCOMPARE(f.grid->value(0), QStringLiteral("Pop"));
        QCOMPARE(f.box->text(), QStringLiteral("Pop"));
        f.grid->viewport()->repaint();
        clickButton(f.nav, DBNavigator::Last);
        QCOMPARE(f.box->text(), QStringLiteral("Kept"));
        clickButton(f.nav, DBNavigator::First);
        QCOMPARE(storedClientNames(folder), (QStringList{"Pop", "Ion"}));
        // Another program lets go, the folder is back: the next post stores the kept row.
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), 3);
        QCOMPARE(storedClientNames(folder), (QStringList{"Pop", "Ion", "Kept"}));
        script.answer(Answer::Ok);
        clickButton(f.nav, DBNavigator::Delete);
        QCOMPARE(script.shown().size(), 4); // the question only
        QCOMPARE(storedClientNames(folder), (QStringList{"Ion", "Kept"}));
        QCOMPARE(f.box->text(), QStringLiteral("Ion"));
    }

    // A text the table cannot store, posted from a box or typed into a cell, is refused
    // with its message and leaves every row as it was: the row kept over an earlier
    // refused post stays, and the next post stores it once.
    void unstorableTextKeepsRowsKeptEarlier_data()
    {
        QTest::addColumn<bool>("inCell"); // else posted from the box
        QTest::newRow("box") << false;
        QTest::newRow("cell") << true;
    }
    void unstorableTextKeepsRowsKeptEarlier()
    {
        QFETCH(bool, inCell);
        ClientFormWithAdd f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const QString &folder = f.folder;
        DialogScript script;
        keepRowOverRefusedPost(f, script);
        if (QTest::currentTestFailed())
            return;
        const QString bad = QStringLiteral("Pop\u03c8");
        // A letter no key of the test's keyboard has, as an input method types it.
        const auto typeBad = [&] {
            auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            QVERIFY(box);
            box->selectAll();
            box->insert(bad);
        };
        if (inCell) {
            designerinput::clickAt(f.grid->viewport(), f.grid->visualRect(f.grid->model()->index(0, 0)).center());
            QVERIFY(designerinput::pressKey(Qt::Key_F2));
            typeBad();
            QVERIFY(designerinput::pressKey(Qt::Key_Return));
        } else {
            designerinput::clickAt(f.box);
            typeBad();
            clickButton(f.nav, DBNavigator::Post);
            QCOMPARE(f.box->text(), bad);
        }
        QApplication::processEvents();
        QCOMPARE(script.shown().size(), 2);
        QVERIFY2(script.lastText().contains(QStringLiteral("\u03c8")), qPrintable(script.lastText()));
        QCOMPARE(clientsInMemory(*f.grid->table()), (QStringList{"Pop", "Ion", "Kept"}));
        QCOMPARE(f.grid->count(), 3);
        f.grid->viewport()->repaint();
        designerinput::clickAt(f.box);
        QVERIFY(designerinput::typeOver(QStringLiteral("Popa")));
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(storedClientNames(folder), (QStringList{"Popa", "Ion", "Kept"}));
    }

    // After a post or an append whose save merged a row another program stored
    // meanwhile, the grid and its box stand on the row just stored: a correction or a
    // deletion acts on that row only.
    void storedRowIsCurrentAfterAnotherProgramsRow_data()
    {
        QTest::addColumn<bool>("byNavigator"); // else by the button that appends
        QTest::newRow("navigator post, then a correction") << true;
        QTest::newRow("button append, then a deletion") << false;
    }
    void storedRowIsCurrentAfterAnotherProgramsRow()
    {
        QFETCH(bool, byNavigator);
        ClientFormWithAdd f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const QString &folder = f.folder;
        {
            auto other = zp::table::TableFile::openUnshared(folder, QStringLiteral("clienti.dbf"));
            other->appendRow({QStringLiteral("Alt")});
            other->save();
        }
        DialogScript script;
        if (byNavigator) {
            clickButton(f.nav, DBNavigator::Insert);
            designerinput::clickAt(f.box);
            QVERIFY(designerinput::type(QStringLiteral("NEW")));
            clickButton(f.nav, DBNavigator::Post);
            QCOMPARE(f.box->text(), QStringLiteral("NEW"));
            QCOMPARE(f.grid->value(0), QStringLiteral("NEW"));
            designerinput::clickAt(f.box);
            QVERIFY(designerinput::typeOver(QStringLiteral("NOU")));
            clickButton(f.nav, DBNavigator::Post);
            QCOMPARE(storedClientNames(folder), (QStringList{"Pop", "Ion", "Alt", "NOU"}));
        } else {
            designerinput::clickAt(f.add);
            QCOMPARE(f.box->text(), QStringLiteral("Nou"));
            QCOMPARE(f.grid->value(0), QStringLiteral("Nou"));
            script.answer(Answer::Ok);
            clickButton(f.nav, DBNavigator::Delete);
            QCOMPARE(storedClientNames(folder), (QStringList{"Pop", "Ion", "Alt"}));
        }
        for (const auto &m : script.shown())
            QVERIFY2(m.kind != MessageKind::Error, qPrintable(m.text));
        QCOMPARE(clientsInMemory(*f.grid->table()), storedClientNames(folder));
    }

    // "+" on a catalogue filtered on family A, a row of family B typed and posted: the
    // row is stored once, and the post ends the insert although the grid does not list
    // it (the filter stays in force): the boxes show the grid's row again, nothing waits
    // to be posted, and a second post writes over no row. Refused first as busy, the
    // typed row stays in the boxes and the next post stores it once.
    void postedRowOutsideTheFilterEndsTheInsert_data()
    {
        QTest::addColumn<bool>("busyFirst");
        QTest::newRow("stored at once") << false;
        QTest::newRow("refused as busy, then posted") << true;
    }
    void postedRowOutsideTheFilterEndsTheInsert()
    {
        QFETCH(bool, busyFirst);
        FamilyForm f({{"A", "a1"}, {"A", "a2"}, {"B", "b1"}}, QStringLiteral("A"));
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        DialogScript script;
        QCOMPARE(f.name->text(), QStringLiteral("a1"));
        clickButton(f.nav, DBNavigator::Insert);
        designerinput::clickAt(f.family);
        QVERIFY(designerinput::type(QStringLiteral("B")));
        designerinput::clickAt(f.name);
        QVERIFY(designerinput::type(QStringLiteral("b2")));
        if (busyFirst) {
            whileRefused(true, f.folder, [&] { clickButton(f.nav, DBNavigator::Post); });
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(f.name->text(), QStringLiteral("b2"));
            QCOMPARE(f.family->text(), QStringLiteral("B"));
            QVERIFY(f.nav->pending());
            QCOMPARE(f.stored(), (QStringList{"A/a1", "A/a2", "B/b1"}));
        }
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), busyFirst ? 1 : 0);
        QCOMPARE(f.stored(), (QStringList{"A/a1", "A/a2", "B/b1", "B/b2"}));
        QVERIFY(!f.nav->pending());
        QVERIFY(!f.nav->inserting());
        QCOMPARE(f.grid->count(), 2);
        QCOMPARE(f.family->text(), f.grid->value(QStringLiteral("FAMILIA")));
        QCOMPARE(f.name->text(), f.grid->value(QStringLiteral("NUMELE")));
        QCOMPARE(f.name->text(), QStringLiteral("a1"));
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(f.stored(), (QStringList{"A/a1", "A/a2", "B/b1", "B/b2"}));
        // The designer goes on: a correction of the row shown goes into that row only.
        clickButton(f.nav, DBNavigator::Next);
        designerinput::clickAt(f.name);
        QVERIFY(designerinput::typeOver(QStringLiteral("a2 corectat")));
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), busyFirst ? 1 : 0);
        QCOMPARE(f.stored(), (QStringList{"A/a1", "A/a2 corectat", "B/b1", "B/b2"}));
        QCOMPARE(f.name->text(), QStringLiteral("a2 corectat"));
    }

    // A correction typed over a2 while another program changes a2: the table is read
    // again (another form opens it), and the post goes to a2 all the same, writing the box
    // typed only. Where the other program changed another field, both changes are
    // stored; where it changed the field typed into, the post is refused naming the
    // field, the box keeps the text typed, and a post after the message stores it.
    void correctionOfARowAnotherProgramChanged_data()
    {
        QTest::addColumn<QString>("typedField"); // the box the designer types into
        QTest::addColumn<QString>("otherField"); // the field the other program changes
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("another field") << "NUMELE" << "FAMILIA" << QStringList{"A/a1", "C/a2 corectat", "B/b1"};
        QTest::newRow("the field typed into") << "FAMILIA" << "FAMILIA" << QStringList{"A/a1", "C/a2", "B/b1"};
    }
    void correctionOfARowAnotherProgramChanged()
    {
        QFETCH(QString, typedField);
        QFETCH(QString, otherField);
        QFETCH(QStringList, stored);
        FamilyForm f({{"A", "a1"}, {"A", "a2"}, {"B", "b1"}}, QStringLiteral("A"));
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        DialogScript script;
        clickButton(f.nav, DBNavigator::Next);
        QCOMPARE(f.name->text(), QStringLiteral("a2"));
        DBEdit *box = typedField == QLatin1String("NUMELE") ? f.name : f.family;
        const QString typed = typedField == QLatin1String("NUMELE") ? QStringLiteral("a2 corectat") : QStringLiteral("D");
        designerinput::clickAt(box);
        QVERIFY(designerinput::typeOver(typed));
        {
            auto other = table::TableFile::openUnshared(f.folder, QStringLiteral("familii.dbf"));
            other->setValue(1, otherField, QStringLiteral("C"));
            other->save();
        }
        QCOMPARE(table::TableFile::open(f.folder, QStringLiteral("familii.dbf")), f.grid->table());
        QApplication::processEvents();
        QCOMPARE(box->text(), typed);
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(f.stored(), stored);
        if (typedField == QLatin1String("NUMELE")) {
            QCOMPARE(script.shown().size(), 0);
            return;
        }
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().last().kind, MessageKind::Error);
        QVERIFY2(script.lastText().contains(QStringLiteral("alt program a modificat intre timp campul FAMILIA")),
                 qPrintable(script.lastText()));
        QVERIFY2(script.lastText().contains(QStringLiteral("a2")), qPrintable(script.lastText()));
        QCOMPARE(box->text(), typed);
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(f.stored(), (QStringList{"A/a1", "D/a2", "B/b1"}));
    }

    // Two rows alike, A/x, with B/y between them; the designer corrects the second x
    // while another program moves the first to family C: the post goes to the row typed
    // over, never to its twin, and the boxes stay on it. Where the twin the other
    // program changed is the one typed over, the post goes to it, told by its name.
    void correctionOfATwinStaysOnIt_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("the twin not changed") << true << QStringList{"C/x", "B/y", "A/x corectat"};
        QTest::newRow("the twin changed") << false << QStringList{"C/x corectat", "B/y", "A/x"};
    }
    void correctionOfATwinStaysOnIt()
    {
        QFETCH(bool, second);
        QFETCH(QStringList, stored);
        FamilyForm f({{"A", "x"}, {"B", "y"}, {"A", "x"}}, QStringLiteral("A"));
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        DialogScript script;
        if (second)
            clickButton(f.nav, DBNavigator::Next);
        QCOMPARE(f.grid->currentRow(), second ? 2 : 0);
        designerinput::clickAt(f.name);
        QVERIFY(designerinput::typeOver(QStringLiteral("x corectat")));
        {
            auto other = table::TableFile::openUnshared(f.folder, QStringLiteral("familii.dbf"));
            other->setValue(0, QStringLiteral("FAMILIA"), QStringLiteral("C"));
            other->save();
        }
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(f.stored(), stored);
        if (second) {
            QCOMPARE(f.name->text(), QStringLiteral("x corectat"));
            QCOMPARE(f.family->text(), QStringLiteral("A"));
        }
    }

    // A save that stores some changes and refuses one: a correction kept over a busy
    // refusal, whose row another program changes meanwhile, then "+", "NEW" and post (and
    // perhaps a cell corrected in the same save). The new row is stored, and the post ends
    // its insert and stands on it: the next post stores no second copy, and a correction
    // then goes into the new row; the row corrected in the same save is not taken for
    // one another program deleted.
    void partialSaveEndsTheInsertItStored_data()
    {
        QTest::addColumn<bool>("cellToo");
        QTest::newRow("a kept correction refused, a new row stored") << false;
        QTest::newRow("and a cell corrected in the same save") << true;
    }
    void partialSaveEndsTheInsertItStored()
    {
        QFETCH(bool, cellToo);
        ClientFormWithAdd f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        DialogScript script;
        // "KEPT" typed over "Pop" and refused as busy: kept in memory.
        designerinput::clickAt(f.box);
        QVERIFY(designerinput::typeOver(QStringLiteral("KEPT")));
        whileRefused(true, f.folder, [&] { clickButton(f.nav, DBNavigator::Post); });
        QCOMPARE(script.shown().size(), 1);
        {
            auto other = table::TableFile::openUnshared(f.folder, QStringLiteral("clienti.dbf"));
            other->setValue(0, 0, QStringLiteral("B-ROW"));
            other->save();
        }
        if (cellToo) {
            // Ion corrected in its cell, refused as busy too: kept for the same save.
            whileRefused(true, f.folder, [&] {
                designerinput::clickAt(f.grid->viewport(), f.grid->visualRect(f.grid->model()->index(1, 0)).center());
                QVERIFY(designerinput::pressKey(Qt::Key_F2));
                QVERIFY(designerinput::typeOver(QStringLiteral("ION2")));
                QVERIFY(designerinput::pressKey(Qt::Key_Return));
            });
            QCOMPARE(script.shown().size(), 2);
        }
        const qsizetype before = script.shown().size();
        clickButton(f.nav, DBNavigator::Insert);
        designerinput::clickAt(f.box);
        QVERIFY(designerinput::type(QStringLiteral("NEW")));
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), before + 1);
        QVERIFY2(script.lastText().contains(QStringLiteral("modificarea inregistrarii \"KEPT\"")),
                 qPrintable(script.lastText()));
        QVERIFY2(script.lastText().contains(QStringLiteral("inregistrarea noua \"NEW\"")), qPrintable(script.lastText()));
        const QStringList stored = cellToo ? QStringList{"B-ROW", "ION2", "NEW"} : QStringList{"B-ROW", "Ion", "NEW"};
        QCOMPARE(storedClientNames(f.folder), stored);
        QVERIFY(!f.nav->inserting());
        QCOMPARE(f.box->text(), QStringLiteral("NEW"));
        QCOMPARE(f.grid->value(0), QStringLiteral("NEW"));
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), before + 1);
        QCOMPARE(storedClientNames(f.folder), stored);
        designerinput::clickAt(f.box);
        QVERIFY(designerinput::typeOver(QStringLiteral("NOU")));
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), before + 1);
        QCOMPARE(storedClientNames(f.folder), (QStringList{stored.at(0), stored.at(1), "NOU"}));
        if (!cellToo)
            return;
        // The row corrected in the same save is the row stored: a correction goes into it.
        clickButton(f.nav, DBNavigator::First);
        clickButton(f.nav, DBNavigator::Next);
        QCOMPARE(f.box->text(), QStringLiteral("ION2"));
        designerinput::clickAt(f.box);
        QVERIFY(designerinput::typeOver(QStringLiteral("ION3")));
        clickButton(f.nav, DBNavigator::Post);
        QCOMPARE(script.shown().size(), before + 1);
        QCOMPARE(storedClientNames(f.folder), (QStringList{"B-ROW", "ION3", "NOU"}));
    }
};

QTEST_MAIN(TestForms)
#include "test_forms.moc"
