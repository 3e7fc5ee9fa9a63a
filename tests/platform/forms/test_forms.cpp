#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/text/numbers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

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

    void registryCreatesOnce()
    {
        Tmfsample *first = formInstance<Tmfsample>();
        QCOMPARE(formInstance<Tmfsample>(), first);
        FormRegistry::destroyAll();
        QVERIFY(formInstance<Tmfsample>() != nullptr);
        FormRegistry::destroyAll();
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
};

QTEST_MAIN(TestForms)
#include "test_forms.moc"
