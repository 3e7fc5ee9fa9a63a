// Windows open inside the screen, menus pop up at their buttons, and boxes
// show the start of the numbers the program sets into them and of the items a
// list sets, while what the designer types or edits stays where it was made.

#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/windowrules.h"
#include "tests/designerinput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <QTest>

#include <map>

using namespace zp;

namespace {

const QRect kScreen(0, 0, 1280, 800);
const QString kLong = QStringLiteral("0,103534449760766");

// A form with a narrow number box and a plain box, as the forms set them.
class Tmfsample : public Form {
public:
    Tmfsample()
    {
        Edit1 = new NumberBox(this);
        Edit1->setObjectName(QStringLiteral("Edit1"));
        Edit1->setGeometry(10, 10, 60, 22);
        Edit2 = new QLineEdit(this);
        Edit2->setObjectName(QStringLiteral("Edit2"));
        Edit2->setGeometry(10, 40, 60, 22);
        Edit3 = new QLineEdit(this);
        Edit3->setObjectName(QStringLiteral("Edit3"));
        Edit3->setGeometry(10, 70, 300, 22);
        resize(400, 300);
    }
    NumberBox *Edit1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
};

// The box has the focus in its active window.
bool giveFocus(QWidget *form, QLineEdit *box)
{
    QApplication::setActiveWindow(form);
    box->setFocus();
    return QTest::qWaitForWindowActive(form) && box->hasFocus();
}

// An editable list of `items`, `width` wide, below the form's boxes.
QComboBox *addEditableList(QWidget *form, const QStringList &items, int width)
{
    auto *combo = new QComboBox(form);
    combo->setEditable(true);
    combo->addItems(items);
    combo->setGeometry(10, 100, width, 22);
    return combo;
}

// The form shown in the active window, as the designer has it before a click.
bool showActive(Form *form)
{
    form->showModeless();
    QApplication::setActiveWindow(form);
    return QTest::qWaitForWindowActive(form);
}

} // namespace

class TestWindowRules : public QObject {
    Q_OBJECT
private slots:
    // The boxes' context menus in Romanian, as the programs show them.
    void initTestCase() { useProgramLocale(); }
    void init() { setAvailableAreaForTests(kScreen); }
    void cleanup() { setAvailableAreaForTests({}); }

    void fitInside_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("fitted");
        const QRect panelled(0, 27, 1280, 773); // a screen with a top panel
        QTest::addRow("inside stays") << QRect(100, 100, 400, 300) << kScreen << QRect(100, 100, 400, 300);
        QTest::addRow("title above the screen") << QRect(200, -10, 400, 300) << kScreen << QRect(200, 0, 400, 300);
        QTest::addRow("over the top panel") << QRect(200, 20, 400, 300) << panelled << QRect(200, 27, 400, 300);
        QTest::addRow("past the right and bottom") << QRect(1100, 700, 400, 300) << kScreen << QRect(880, 500, 400, 300);
        QTest::addRow("left of the screen") << QRect(-50, 100, 400, 300) << kScreen << QRect(0, 100, 400, 300);
        QTest::addRow("taller than the area") << QRect(100, 20, 980, 800) << panelled << QRect(100, 27, 980, 773);
        QTest::addRow("larger than the area") << QRect(-10, -10, 1400, 900) << kScreen << kScreen;
        QTest::addRow("no area") << QRect(-10, -10, 100, 100) << QRect() << QRect(-10, -10, 100, 100);
    }
    void fitInside()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QRect, fitted);
        QCOMPARE(zp::fitInside(frame, area), fitted);
    }

    void placedFormsOpenInside_data()
    {
        QTest::addColumn<QPoint>("placed");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("staysPut");
        QTest::addRow("where the form places it") << QPoint(120, 80) << QSize(400, 300) << true;
        QTest::addRow("above the screen") << QPoint(300, -40) << QSize(400, 300) << false;
        QTest::addRow("title bar above the screen") << QPoint(300, 0) << QSize(400, 300) << false;
        QTest::addRow("past the corner") << QPoint(1200, 760) << QSize(400, 300) << false;
        QTest::addRow("taller than the screen") << QPoint(10, 20) << QSize(500, 900) << false;
    }
    void placedFormsOpenInside()
    {
        QFETCH(QPoint, placed);
        QFETCH(QSize, size);
        QFETCH(bool, staysPut);
        Tmfsample f;
        f.setGeometry(QRect(placed, size));
        f.showModeless();
        const QRect frame = f.frameGeometry();
        QVERIFY2(kScreen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                                         .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        if (staysPut)
            QCOMPARE(f.geometry(), QRect(placed, size));
        else
            QVERIFY(f.geometry().topLeft() != placed || f.geometry().size() != size);
        // Moved no further than needed: the frame touches the edge it was past.
        if (placed.y() + size.height() > kScreen.height())
            QCOMPARE(frame.bottom(), kScreen.bottom());
        if (placed.y() <= 0)
            QCOMPARE(frame.top(), kScreen.top());
    }

    void aShownWindowAboutToGrowIsKeptInside()
    {
        // A shown form that grows to its parts: the size it is about to take decides,
        // before the window system has made it.
        Tmfsample f;
        f.setGeometry(100, 500, 400, 200);
        f.showModeless();
        QCOMPARE(f.geometry(), QRect(100, 500, 400, 200));
        keepInsideScreen(&f, QSize(400, 500));
        QCOMPARE(f.size(), QSize(400, 500));
        QCOMPARE(f.geometry().x(), 100);
        QCOMPARE(f.frameGeometry().bottom(), kScreen.bottom()); // moved up no further than needed
    }

    void dialogsOverAFormOpenInside()
    {
        // A dialog centred over its form is moved by the dialog itself: a large one
        // over a form near the edge still opens inside.
        Tmfsample owner;
        owner.setGeometry(900, 600, 300, 150);
        owner.showModeless();
        Form dialog(&owner);
        dialog.resize(980, 760);
        dialog.showModeless();
        QVERIFY2(kScreen.contains(dialog.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2").arg(dialog.frameGeometry().x()).arg(dialog.frameGeometry().y())));
    }

    void otherDialogsOpenInsideToo()
    {
        // A dialog that is no form of ours (a message box, the print preview).
        Tmfsample owner;
        owner.setGeometry(1000, 650, 200, 100);
        owner.showModeless();
        QDialog dialog(&owner);
        dialog.resize(900, 700);
        dialog.show();
        QTRY_VERIFY(kScreen.contains(dialog.frameGeometry()));
    }

    void menusPopUpAtTheirButton_data()
    {
        QTest::addColumn<QPoint>("buttonAt");
        QTest::addColumn<bool>("below");
        QTest::addRow("room below") << QPoint(100, 100) << true;
        QTest::addRow("at the bottom of the screen") << QPoint(100, 740) << false;
    }
    void menusPopUpAtTheirButton()
    {
        QFETCH(QPoint, buttonAt);
        QFETCH(bool, below);
        Form f;
        f.setGeometry(QRect(buttonAt, QSize(200, 40)));
        auto *button = new QPushButton(QStringLiteral("Raport de imprimanta"), &f);
        button->setGeometry(0, 0, 160, 30);
        f.showModeless();
        QMenu menu;
        menu.addAction(QStringLiteral("Raport tronson"));
        menu.addAction(QStringLiteral("Raport de pret"));
        menu.addAction(QStringLiteral("Raport radiatoare"));
        popupAtButton(&menu, button);
        QVERIFY(menu.isVisible());
        const QRect b(button->mapToGlobal(QPoint(0, 0)), button->size());
        const QRect m = menu.geometry();
        QCOMPARE(m.left(), b.left());
        if (below)
            QCOMPARE(m.top(), b.bottom() + 1);
        else
            QCOMPARE(m.bottom(), b.top() - 1);
        QVERIFY(kScreen.contains(m));
        menu.hide();
    }

    // ---------------------------------------------------------------- boxes

    void boxesShowTheStartOfTheNumbersSet_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addRow("number box") << "Edit1";
        QTest::addRow("plain box") << "Edit2";
    }
    void boxesShowTheStartOfTheNumbersSet()
    {
        QFETCH(QString, box);
        Tmfsample f;
        f.showModeless();
        auto *edit = f.findChild<QLineEdit *>(box);
        edit->setText(kLong);
        QCOMPARE(edit->cursorPosition(), 0);
        edit->setText(QStringLiteral("12,5"));
        QCOMPARE(edit->cursorPosition(), 0);
    }

    void anEditableComboShowsTheStartOfItsNumber()
    {
        Tmfsample f;
        auto *combo = new QComboBox(&f);
        combo->setEditable(true);
        combo->setGeometry(10, 100, 80, 22);
        f.showModeless();
        combo->setEditText(kLong);
        QCOMPARE(combo->lineEdit()->cursorPosition(), 0);
    }

    void typingIntoAnEditableListKeepsTheKeysInOrder_data()
    {
        QTest::addColumn<bool>("completer");
        QTest::addColumn<bool>("numberFilter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addRow("years, completed") << true << false << "2026" << "2026";
        QTest::addRow("years, no completer") << false << false << "2026" << "2026";
        QTest::addRow("number list") << true << true << "0.5" << "0,5";
    }
    void typingIntoAnEditableListKeepsTheKeysInOrder()
    {
        // The window system sends the keys to the list, which has the focus; each key
        // comes on its own, with the event loop running in between.
        QFETCH(bool, completer);
        QFETCH(bool, numberFilter);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Tmfsample f;
        QStringList items;
        if (numberFilter)
            items = {QStringLiteral("0,172"), QStringLiteral("0,2"), QStringLiteral("0,43")};
        else
            for (int year = 2001; year <= 2006; ++year)
                items << QString::number(year);
        QComboBox *combo = addEditableList(&f, items, 80);
        if (numberFilter)
            installNumberFilter(combo->lineEdit());
        if (!completer)
            combo->setCompleter(nullptr);
        QVERIFY(showActive(&f));
        designerinput::clickAt(combo);
        QCOMPARE(QApplication::focusWidget(), combo);
        QVERIFY(designerinput::typeOver(typed));
        QCOMPARE(combo->currentText(), shown);
        QCOMPARE(combo->lineEdit()->cursorPosition(), shown.size());
        // A text the program sets into the focused list still shows its start, and the
        // list the designer leaves shows its start.
        combo->setEditText(kLong);
        QCOMPARE(combo->lineEdit()->cursorPosition(), 0);
        QVERIFY(designerinput::pressKey(Qt::Key_End));
        QCOMPARE(combo->lineEdit()->cursorPosition(), kLong.size());
        QVERIFY(designerinput::pressKey(Qt::Key_Tab));
        QVERIFY(!combo->hasFocus());
        QCOMPARE(combo->lineEdit()->cursorPosition(), 0);
    }

    void anItemTheListSetsShowsItsStart_data()
    {
        // The list stands at `from` and sets the item between its neighbours; the wheel
        // turned away from the designer goes up the list.
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("from");
        QTest::addRow("Down") << "Down" << 0;
        QTest::addRow("Up") << "Up" << 2;
        QTest::addRow("Page Down") << "Page Down" << 0;
        QTest::addRow("Page Up") << "Page Up" << 2;
        QTest::addRow("wheel towards the designer") << "wheel down" << 0;
        QTest::addRow("wheel away") << "wheel up" << 2;
        QTest::addRow("drop-down opened by keys, item clicked") << "drop-down click" << 0;
        QTest::addRow("drop-down opened by a click, item taken with Enter") << "drop-down Enter" << 0;
    }
    void anItemTheListSetsShowsItsStart()
    {
        QFETCH(QString, way);
        QFETCH(int, from);
        const QString item = QStringLiteral("Usa exterioara cu geam dublu si tamplarie");
        const QString next = QStringLiteral("Fereastra dubla");
        Tmfsample f;
        QComboBox *combo = addEditableList(&f, {QStringLiteral("Perete exterior"), item, next}, 90);
        combo->setCurrentIndex(from);
        QVERIFY(showActive(&f));
        designerinput::clickAt(combo);
        QCOMPARE(QApplication::focusWidget(), combo);

        const auto keys = std::map<QString, Qt::Key>{
            {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}, {"Page Down", Qt::Key_PageDown}, {"Page Up", Qt::Key_PageUp}};
        if (keys.count(way)) {
            QVERIFY(designerinput::pressKey(keys.at(way)));
        } else if (way.startsWith(QLatin1String("wheel"))) {
            designerinput::wheelAt(combo, way == QLatin1String("wheel up") ? 1 : -1);
        } else {
            if (way == QLatin1String("drop-down click")) {
                QVERIFY(designerinput::pressKey(Qt::Key_Down, Qt::AltModifier));
            } else {
                QStyleOptionComboBox option;
                option.initFrom(combo);
                option.editable = true;
                const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                   QStyle::SC_ComboBoxArrow, combo);
                designerinput::clickAt(combo, arrow.center());
            }
            QAbstractItemView *view = combo->view();
            QVERIFY(view->isVisible());
            if (way == QLatin1String("drop-down click")) {
                // The item is wider than the drop-down: the click falls on its visible part.
                const QRect shown = view->visualRect(view->model()->index(1, 0)) & view->viewport()->rect();
                designerinput::clickAt(view->viewport(), shown.center());
            } else {
                QVERIFY(designerinput::pressKeyInPopup(Qt::Key_Down));
                QCOMPARE(view->currentIndex().row(), 1);
                QVERIFY(designerinput::pressKeyInPopup(Qt::Key_Enter));
            }
            QVERIFY(!view->isVisible());
        }
        QCOMPARE(combo->currentText(), item);
        QCOMPARE(combo->lineEdit()->cursorPosition(), 0);
        // The box is scrolled to the item's start: the cursor stands at its left edge.
        QVERIFY(combo->lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < 10);

        // The designer's next key goes where the cursor stands; the list then sets the next
        // item, which shows its start again.
        QCOMPARE(QApplication::focusWidget(), combo);
        QVERIFY(designerinput::type(QStringLiteral("X")));
        QCOMPARE(combo->currentText(), QStringLiteral("X") + item);
        QCOMPARE(combo->lineEdit()->cursorPosition(), 1);
        QVERIFY(designerinput::pressKey(Qt::Key_End));
        QVERIFY(designerinput::type(QStringLiteral("2")));
        QCOMPARE(combo->currentText(), QStringLiteral("X") + item + QStringLiteral("2"));
        QCOMPARE(combo->lineEdit()->cursorPosition(), item.size() + 2);
        QVERIFY(designerinput::pressKey(Qt::Key_Down));
        QCOMPARE(combo->currentText(), next);
        QCOMPARE(combo->lineEdit()->cursorPosition(), 0);
    }

    void anEditThroughTheContextMenuKeepsItsCursor_data()
    {
        // The box (a plain one, a number box, an editable list) holds `text` with `selected`
        // selected by the designer's keys; the menu's item is picked with the mouse or with
        // the keys; the designer then types `typed`.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addRow("paste into a box") << "box" << "" << 0 << "&Lipeste" << false << 4 << "5" << "12345";
        QTest::addRow("paste into a box, by keys") << "box" << "" << 0 << "&Lipeste" << true << 4 << "5" << "12345";
        QTest::addRow("paste into a number box") << "number box" << "" << 0 << "&Lipeste" << true << 4 << "5" << "12345";
        QTest::addRow("paste into a list") << "list" << "" << 0 << "&Lipeste" << false << 4 << "5" << "12345";
        QTest::addRow("paste over a selection") << "box" << "abcdef" << 2 << "&Lipeste" << false << 6 << "X" << "ab1234Xef";
        QTest::addRow("cut from a box") << "box" << "abcdef" << 2 << "&Taie" << false << 2 << "X" << "abXef";
        QTest::addRow("cut from a box, by keys") << "box" << "abcdef" << 2 << "&Taie" << true << 2 << "X" << "abXef";
        QTest::addRow("cut from a list") << "list" << "abcdef" << 2 << "&Taie" << true << 2 << "X" << "abXef";
        QTest::addRow("delete from a box") << "box" << "abcdef" << 2 << "Sterge" << false << 2 << "X" << "abXef";
    }
    void anEditThroughTheContextMenuKeepsItsCursor()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, selected);
        QFETCH(QString, item);
        QFETCH(bool, byKeys);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        Tmfsample f;
        QComboBox *combo = addEditableList(&f, {QStringLiteral("2001"), QStringLiteral("2002")}, 120);
        QVERIFY(showActive(&f));
        QWidget *target = box == QLatin1String("list") ? static_cast<QWidget *>(combo)
                          : box == QLatin1String("number box") ? static_cast<QWidget *>(f.Edit1)
                                                               : static_cast<QWidget *>(f.Edit3);
        QLineEdit *edit = box == QLatin1String("list") ? combo->lineEdit() : static_cast<QLineEdit *>(target);
        edit->setText(text);
        QGuiApplication::clipboard()->setText(QStringLiteral("1234"));

        designerinput::clickAt(target);
        QCOMPARE(QApplication::focusWidget(), target);
        if (selected > 0) {
            // "cd" of "abcdef", chosen with the keys.
            QVERIFY(designerinput::pressKey(Qt::Key_Home));
            QVERIFY(designerinput::pressKey(Qt::Key_Right));
            QVERIFY(designerinput::pressKey(Qt::Key_Right));
            for (int k = 0; k < selected; ++k)
                QVERIFY(designerinput::pressKey(Qt::Key_Right, Qt::ShiftModifier));
            QCOMPARE(edit->selectedText(), QStringLiteral("cd"));
        }
        designerinput::rightClickAt(target);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *action = nullptr;
        for (QAction *a : menu->actions())
            if (a->text().section(QLatin1Char('\t'), 0, 0) == item)
                action = a;
        QVERIFY2(action, qPrintable(item));
        QVERIFY(action->isEnabled());
        if (byKeys) {
            for (int k = 0; k < menu->actions().size() && menu->activeAction() != action; ++k)
                QVERIFY(designerinput::pressKeyInPopup(Qt::Key_Down));
            QCOMPARE(menu->activeAction(), action);
            QVERIFY(designerinput::pressKeyInPopup(Qt::Key_Return));
        } else {
            designerinput::clickAt(menu, menu->actionGeometry(action).center());
        }
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(edit->cursorPosition(), cursor);

        // The designer types on where the edit left the cursor; a text the program sets
        // afterwards shows its start again.
        QCOMPARE(QApplication::focusWidget(), target);
        QVERIFY(designerinput::type(typed));
        QCOMPARE(edit->text(), result);
        QCOMPARE(edit->cursorPosition(), cursor + typed.size());
        edit->setText(kLong);
        QCOMPARE(edit->cursorPosition(), 0);
    }

    void aNumberBoxValueShowsItsStart()
    {
        Tmfsample f;
        f.showModeless();
        f.Edit1->setValue(0.103534449760766L);
        QVERIFY(f.Edit1->text().startsWith(QStringLiteral("0,1035344497")));
        QCOMPARE(f.Edit1->cursorPosition(), 0);
    }

    void textsSetBeforeShowingShowTheirStart()
    {
        Tmfsample f;
        f.Edit2->setText(kLong);
        f.showModeless();
        QCOMPARE(f.Edit2->cursorPosition(), 0);
    }

    void typingKeepsTheCursorAtTheTyping()
    {
        Tmfsample f;
        f.showModeless();
        QTest::keyClicks(f.Edit1, QStringLiteral("12.5"));
        QCOMPARE(f.Edit1->text(), QStringLiteral("12,5"));
        QCOMPARE(f.Edit1->cursorPosition(), 4);
        QTest::keyClicks(f.Edit2, QStringLiteral("abc"));
        QCOMPARE(f.Edit2->text(), QStringLiteral("abc"));
        QCOMPARE(f.Edit2->cursorPosition(), 3);
    }

    void theSameTextSetAgainShowsItsStart_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("focused");
        QTest::addRow("number box") << "Edit1" << false;
        QTest::addRow("plain box") << "Edit2" << false;
        QTest::addRow("focused number box") << "Edit1" << true;
        QTest::addRow("focused plain box") << "Edit2" << true;
    }
    void theSameTextSetAgainShowsItsStart()
    {
        // A form sets its texts again on every activation and recompute: the same
        // text again sends no textChanged, yet Qt puts the cursor at its end.
        QFETCH(QString, box);
        QFETCH(bool, focused);
        Tmfsample f;
        f.showModeless();
        auto *edit = f.findChild<QLineEdit *>(box);
        if (focused) {
            QVERIFY(giveFocus(&f, edit));
        }
        edit->setText(kLong);
        QCOMPARE(edit->cursorPosition(), 0);
        edit->setText(kLong);
        QCOMPARE(edit->cursorPosition(), 0);
        edit->setText(kLong);
        QCOMPARE(edit->cursorPosition(), 0);
    }

    void theDesignersCursorStaysInTheFocusedBox()
    {
        Tmfsample f;
        f.showModeless();
        QVERIFY(giveFocus(&f, f.Edit2));
        f.Edit2->setText(kLong);
        QCOMPARE(f.Edit2->cursorPosition(), 0);
        // The designer goes to the end and types there; a click puts the cursor where it points.
        QTest::keyClick(f.Edit2, Qt::Key_End);
        QCOMPARE(f.Edit2->cursorPosition(), kLong.size());
        QTest::keyClicks(f.Edit2, QStringLiteral("12"));
        QCOMPARE(f.Edit2->cursorPosition(), kLong.size() + 2);
        QApplication::processEvents();
        QTest::keyClick(f.Edit2, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(f.Edit2, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(f.Edit2->selectedText(), kLong + QStringLiteral("12"));
        QApplication::processEvents();
        QTest::mouseClick(f.Edit3, Qt::LeftButton, {}, QPoint(f.Edit3->width() - 5, f.Edit3->height() / 2));
        QApplication::processEvents();
        f.Edit3->setText(QStringLiteral("12,5"));
        QCOMPARE(f.Edit3->cursorPosition(), 0);
        QApplication::processEvents();
        QTest::mouseClick(f.Edit3, Qt::LeftButton, {}, QPoint(f.Edit3->width() - 5, f.Edit3->height() / 2));
        QCOMPARE(f.Edit3->cursorPosition(), 4);
    }

    void aSelectionTheProgramMakesStays()
    {
        // A refused number is selected for typing over.
        Tmfsample f;
        f.showModeless();
        f.Edit2->setText(kLong);
        f.Edit2->selectAll();
        QCOMPARE(f.Edit2->selectedText(), kLong);
    }

    void aBoxTheDesignerLeavesShowsItsStart()
    {
        Tmfsample f;
        f.showModeless();
        QVERIFY(giveFocus(&f, f.Edit2));
        QTest::keyClicks(f.Edit2, kLong);
        QCOMPARE(f.Edit2->cursorPosition(), kLong.size());
        QTest::keyClick(f.Edit2, Qt::Key_Tab);
        QVERIFY(!f.Edit2->hasFocus());
        QCOMPARE(f.Edit2->cursorPosition(), 0);
    }

    void aFocusedBoxThatGoesAwayIsLeftAlone()
    {
        // The form takes away the box the designer is typing in (a row's box made again):
        // the box loses the focus from its destructor, when there is no line box left
        // to show the start of.
        Tmfsample f;
        QVERIFY(showActive(&f));
        QVERIFY(giveFocus(&f, f.Edit3));
        QVERIFY(designerinput::type(kLong));
        QCOMPARE(f.Edit3->cursorPosition(), kLong.size());
        int moves = 0;
        connect(f.Edit3, &QLineEdit::cursorPositionChanged, &f, [&moves] { ++moves; });
        delete f.Edit3;
        f.Edit3 = nullptr;
        QCOMPARE(moves, 0);
        // The designer goes on in another box.
        designerinput::clickAt(f.Edit2);
        QVERIFY(designerinput::type(QStringLiteral("12")));
        QCOMPARE(f.Edit2->text(), QStringLiteral("12"));
    }

    void tooltipShowsTheWholeNumber_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("tip");
        QTest::addRow("long number") << "Edit1" << kLong << "" << kLong;
        QTest::addRow("short number") << "Edit1" << "12,5" << "" << "";
        QTest::addRow("box with a hint of its own") << "Edit1" << kLong << "Debitul pompei" << "";
        QTest::addRow("long text, no number") << "Edit2" << "Camera de zi si bucataria" << "" << "";
        QTest::addRow("wide box") << "Edit3" << kLong << "" << "";
    }
    void tooltipShowsTheWholeNumber()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(QString, tip);
        Tmfsample f;
        f.showModeless();
        auto *edit = f.findChild<QLineEdit *>(box);
        edit->setToolTip(hint);
        edit->setText(text);
        QCOMPARE(numberTip(edit), tip);
    }
};

QTEST_MAIN(TestWindowRules)
#include "test_windowrules.moc"
