// The quick-sizing, hot-water and STAS forms and the accessories report menu,
// driven headless by their controls' names.
#include "quickfixture.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/stringgrid.h"
#include "platform/report/render.h"
#include "platform/table/cursor.h"
#include "platform/text/numbers.h"
#include "thermal/accessories.h"
#include "thermal/hotwater.h"
#include "thermal/mfaccesorii.h"
#include "thermal/mfacm.h"
#include "thermal/mfacmpersoane.h"
#include "thermal/mfconsum.h"
#include "thermal/mfrapid.h"
#include "thermal/quicksizing.h"
#include "thermal/raportstas.h"
#include "thermal/stas1907.h"
#include "tests/designerinput.h"
#include "tests/messageboxinput.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

using namespace zp::thermal;
using namespace quickfixture;
using zp::Answer;
using zp::core::ctx;

namespace {

void activate(zp::Form *form)
{
    zp::guard(form, [form] { form->FormActivate(); });
}

HotWaterHandover &hw() { return ctx().part<HotWaterHandover>(); }

// The receivers' catalogue of the catalogue folder holding these rows, removed when the
// test ends.
struct ReceiverCatalogue {
    QString path = QDir(zp::desktop::catalogFolder()).filePath(QString::fromLatin1(kReceiverCatalogue));
    explicit ReceiverCatalogue(const QList<QStringList> &rows)
    {
        QDir().mkpath(zp::desktop::catalogFolder());
        QFile::remove(path);
        const auto t = TableFile::create(zp::desktop::catalogFolder(), QString::fromLatin1(kReceiverCatalogue),
                                         zp::table::alphaFields({{"NR", 4}, {"GRUPA", 10}, {"TIP", 40},
                                                                 {"ECHIV", 10}, {"DEBIT", 10}}));
        for (const QStringList &r : rows)
            t->appendRow(r);
        t->save();
    }
    ~ReceiverCatalogue() { QFile::remove(path); }
};

} // namespace

class TestQuickForms : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QStringList opened_;

    // Forms a form opens are only noted, so nothing shows during the tests.
    void noteOpeners()
    {
        for (const char *target : {"mfacm", "mfacmpersoane", "mfconsum", "mfaccesorii", "raportstas"})
            zp::core::registerOpener(QString::fromLatin1(target), [this, target](const zp::core::OpenRequest &) {
                opened_ << QString::fromLatin1(target);
            });
    }

    // The persons form shown and activated on a project whose table is copied from a
    // template of three destinations (Locuinte 60, Hoteluri 100, Birouri 5); nullptr when
    // it does not come up active.
    Tmfacmpersoane *personsFormOnThreeDestinations()
    {
        const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
        QFile::remove(TableFile::resolvedPath(dir_.path(), QString::fromLatin1(kPersonsTable)));
        writeRows(program, QString::fromLatin1(kPersonsTable),
                  {{QStringLiteral("Locuinte"), QStringLiteral("60"), QString()},
                   {QStringLiteral("Hoteluri"), QStringLiteral("100"), QString()},
                   {QStringLiteral("Birouri"), QStringLiteral("5"), QString()}},
                  zp::table::alphaFields({{"Destinatia", 100}, {"Totalapa", 20}, {"Numarpersoane", 20}}));
        Tmfacmpersoane *f = mfacmpersoane();
        f->show();
        QApplication::setActiveWindow(f);
        if (!QTest::qWaitForWindowActive(f))
            return nullptr;
        activate(f);
        return f;
    }

private slots:
    void init()
    {
        zp::core::resetContext();
        zp::FormRegistry::destroyAll();
        opened_.clear();
        noteOpeners();
        writeOfficeProject(dir_.path());
    }

    void dwellingsRowsAndTotal()
    {
        ctx().quickForDwellings = 1;
        ctx().quickProjectMode = 1;
        Tmfrapid *f = mfrapid();
        activate(f);
        QVERIFY(f->GroupBox2->isHidden());
        QCOMPARE(f->Edit8->text(), QStringLiteral("0"));
        f->Edit1->setText(QStringLiteral("3"));
        f->Edit2->setText(QStringLiteral("1"));
        f->Edit3->setText(QStringLiteral("Dormitor"));
        f->Edit4->setText(QStringLiteral("20"));
        f->Edit5->setText(QStringLiteral("3"));
        f->ComboBox1->setEditText(QStringLiteral("45"));
        QCOMPARE(f->Edit6->text(), QStringLiteral("60"));
        QCOMPARE(f->Edit7->text(), QStringLiteral("2700"));
        f->Edit4->setText(QStringLiteral("10")); // every input change recomputes the room
        QCOMPARE(f->Edit7->text(), QStringLiteral("1350"));
        f->SpeedButton6->click();
        QCOMPARE(f->Edit8->text(), QStringLiteral("1350"));
        const auto t = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kQuickRoomsTable));
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(t->value(0, QrLoad), QStringLiteral("45"));
        QCOMPARE(t->value(0, QrVolume), QStringLiteral("30"));

        for (int k = 2; k <= 3; ++k) {
            f->SpeedButton5->click();
            QCOMPARE(f->Edit2->text(), QString::number(k));
            QVERIFY(!f->SpeedButton1->isEnabled());
            f->Edit3->setText(QStringLiteral("Camera %1").arg(k));
            f->Edit4->setText(QStringLiteral("10"));
            f->Edit5->setText(QStringLiteral("2"));
            f->ComboBox1->setEditText(QStringLiteral("50"));
            f->SpeedButton6->click();
        }
        QCOMPARE(f->Edit8->text(), QStringLiteral("3350"));
        zp::DialogScript script;
        f->SpeedButton5->click();
        QCOMPARE(script.lastText(), QStringLiteral("Atentie depasiti numarul de camere declarate"));
        QCOMPARE(TableFile::openUnshared(dir_.path(), QString::fromLatin1(kQuickRoomsTable))->rowCount(), 3);

        // A height that is not a number stops the validation; nothing is written.
        f->Edit5->setText(QStringLiteral("abc"));
        f->SpeedButton6->click();
        QVERIFY(script.lastText().contains(QStringLiteral("is not a valid floating point value")));
        QCOMPARE(TableFile::openUnshared(dir_.path(), QString::fromLatin1(kQuickRoomsTable))->value(2, QrHeight),
                 QStringLiteral("2"));

        // Delete shows the row before the deleted one.
        f->SpeedButton4->click();
        f->SpeedButton7->click();
        QCOMPARE(f->Edit3->text(), QStringLiteral("Camera 2"));
        QCOMPARE(f->Edit8->text(), QStringLiteral("2350"));
    }

    void handOverAsksBeforeReplacingDetailedRooms()
    {
        ctx().quickForDwellings = 1;
        QList<QStringList> rooms;
        for (int k = 1; k <= 3; ++k)
            rooms << QStringList{QStringLiteral("3"), QString::number(k), QStringLiteral("Camera %1").arg(k),
                                 QStringLiteral("20"), QStringLiteral("3"), QStringLiteral("45"),
                                 QStringLiteral("60"), QStringLiteral("2700")};
        writeRows(dir_.path(), QString::fromLatin1(kQuickRoomsTable), rooms, quickRoomFields());
        Tmfrapid *f = mfrapid();
        activate(f);
        QCOMPARE(f->Edit8->text(), QStringLiteral("8100"));
        {
            zp::DialogScript script;
            script.answer(Answer::No);
            f->SpeedButton16->click();
            QCOMPARE(script.shown().size(), 1);
        }
        QCOMPARE(TableFile::openUnshared(dir_.path(), QString::fromLatin1(kAdditionsTable))->value(0, AddTotal),
                 QStringLiteral("1804,90"));
        QVERIFY(opened_.isEmpty());
        {
            zp::DialogScript script;
            script.answer(Answer::Yes);
            f->SpeedButton16->click();
        }
        const auto add = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kAdditionsTable));
        QCOMPARE(add->rowCount(), 3);
        QCOMPARE(add->value(2, AddRoom), QStringLiteral("Camera 3"));
        QCOMPARE(add->value(2, AddTotal), QStringLiteral("2700"));
        QCOMPARE(hw().quickTotalHeat, QStringLiteral("8100"));
        QCOMPARE(opened_, QStringList{QStringLiteral("mfacm")});
        // A quick table replaced by the quick sizing is not asked about again.
        zp::DialogScript script;
        f->SpeedButton16->click();
        QCOMPARE(script.shown().size(), 0);
    }

    void associationsHandOverOneRowPerType()
    {
        ctx().quickForAssociations = 1;
        writeRows(dir_.path(), QString::fromLatin1(kAdditionsTable), {}, additionsFields());
        Tmfrapid *f = mfrapid();
        activate(f);
        QVERIFY(f->GroupBox1->isHidden());
        QCOMPARE(f->Edit14->text(), QStringLiteral("0"));
        f->SpeedButton13->click();
        f->ComboBox2->setEditText(QStringLiteral("Garsoniera"));
        f->Edit9->setText(QStringLiteral("4"));
        f->Edit10->setText(QStringLiteral("50"));
        f->Edit11->setText(QStringLiteral("3"));
        f->ComboBox3->setEditText(QStringLiteral("45"));
        QCOMPARE(f->Edit12->text(), QStringLiteral("150"));
        QCOMPARE(f->Edit13->text(), QStringLiteral("27000"));
        f->SpeedButton14->click();
        QCOMPARE(f->Edit14->text(), QStringLiteral("27000"));
        f->SpeedButton16->click();
        const auto add = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kAdditionsTable));
        QCOMPARE(add->rowCount(), 1);
        QCOMPARE(add->value(0, AddRoom), QStringLiteral("Garsoniera"));
        QCOMPARE(add->value(0, AddTotal), QStringLiteral("27000"));
        QCOMPARE(hw().quickTotalHeat, QStringLiteral("27000"));
        QCOMPARE(TableFile::openUnshared(dir_.path(), QString::fromLatin1(kAssociationsTable))->value(0, AsHotWater),
                 QStringLiteral("1"));
    }

    void chooserOffersWhatTheProjectChose()
    {
        Tmfacm *f = mfacm();
        activate(f);
        QVERIFY(!f->Panel1->isHidden() && !f->Panel2->isHidden());
        writeRows(dir_.path(), QString::fromLatin1(kPersonsTable), {},
                  zp::table::alphaFields({{"Destinatia", 100}, {"Totalapa", 20}, {"Numarpersoane", 20}}));
        activate(f);
        QVERIFY(!f->Panel1->isHidden() && f->Panel2->isHidden());
        writeRows(dir_.path(), QString::fromLatin1(kDrawPointMarkTable), {}, drawPointMarkFields());
        activate(f);
        QVERIFY(f->Panel1->isHidden() && f->Panel2->isHidden());
    }

    void personsNeedGoesToTheAccessories()
    {
        const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
        writeRows(program, QString::fromLatin1(kPersonsTable),
                  {{QStringLiteral("Locuinte"), QStringLiteral("60"), QString()},
                   {QStringLiteral("Birouri"), QStringLiteral("5"), QString()}},
                  zp::table::alphaFields({{"Destinatia", 100}, {"Totalapa", 20}, {"Numarpersoane", 20}}));
        Tmfacmpersoane *f = mfacmpersoane();
        activate(f);
        QCOMPARE(f->DBGrid1->cell(0, 1), QStringLiteral("Locuinte"));
        QCOMPARE(f->DBEdit1->text(), QStringLiteral("60"));
        f->DBEdit3->setText(QStringLiteral("4"));
        hw().hotWaterPercent = 25;
        f->SpeedButton1->click();
        QCOMPARE(hw().hotWaterNeedByPersons, 204.0);
        QCOMPARE(hw().hotWaterPersonCount, 4.0);
        QCOMPARE(hw().hotWaterPercent, 0.0);
        QCOMPARE(opened_, QStringList{QStringLiteral("mfaccesorii")});
        QCOMPARE(TableFile::openUnshared(dir_.path(), QString::fromLatin1(kPersonsTable))->value(0, PePersons),
                 QStringLiteral("4"));
        // A persons count that is not a whole number is refused before it is stored.
        zp::DialogScript script;
        f->DBEdit3->setText(QStringLiteral("2,5"));
        f->SpeedButton1->click();
        QVERIFY(script.lastText().contains(QStringLiteral("is not a valid integer value")));
        QCOMPARE(TableFile::openUnshared(dir_.path(), QString::fromLatin1(kPersonsTable))->value(0, PePersons),
                 QStringLiteral("4"));
    }

    // The highlighted destination is the row the boxes show and the navigator stores
    // into: a row clicked, then "Valideaza aceasta alegere" (which goes to the first row)
    // or an activation (the return from another window) puts the highlight, the boxes
    // and the table on one row; the persons typed next go to the row highlighted.
    void personsGoToTheHighlightedRow_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("Valideaza aceasta alegere") << "validate";
        QTest::newRow("activated again") << "activate";
    }
    void personsGoToTheHighlightedRow()
    {
        QFETCH(QString, step);
        Tmfacmpersoane *f = personsFormOnThreeDestinations();
        QVERIFY(f);
        zp::StringGrid *g = f->DBGrid1;
        designerinput::clickAt(g->viewport(), g->visualRect(g->model()->index(3, 0)).center());
        QCOMPARE(f->DBEdit1->text().trimmed(), QStringLiteral("5"));
        designerinput::clickAt(f->DBEdit3);
        QVERIFY(designerinput::typeOver(QStringLiteral("7")));
        if (step == QLatin1String("validate"))
            designerinput::clickAt(f->SpeedButton1);
        else
            activate(f);
        const auto persons = [this] {
            QStringList out;
            const auto t = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kPersonsTable));
            for (int r = 0; r < t->rowCount(); ++r)
                out << t->value(r, PePersons).trimmed();
            return out;
        };
        const int highlighted = g->row();
        QVERIFY(highlighted >= 1);
        QCOMPARE(f->DBEdit1->text().trimmed(), g->cell(1, highlighted).trimmed()); // the boxes show it
        QStringList expected = persons();
        designerinput::clickAt(f->DBEdit3);
        QVERIFY(designerinput::typeOver(QStringLiteral("2")));
        designerinput::clickAt(f->findChild<QToolButton *>(QStringLiteral("DBNavigator1_2"))); // next
        expected[highlighted - 1] = QStringLiteral("2");
        QCOMPARE(persons(), expected);
        QCOMPARE(highlighted, 1); // both stood on the first row
        QCOMPARE(g->row(), 2);
        QCOMPARE(f->DBEdit1->text().trimmed(), QStringLiteral("100"));
        f->close();
    }

    // "+" opens a row to type into, and a click stores nothing: a new row whose boxes are
    // left empty is dropped whatever ends it (a cell chosen, a record button, "Valideaza",
    // "Valideaza aceasta alegere"), and never reaches the table; a new row with the
    // persons typed is stored once.
    void newRowLeftEmptyIsNotStored_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("persons"); // typed into the new row
        QTest::newRow("cell chosen") << "cell" << "";
        QTest::newRow("record button") << "next" << "";
        QTest::newRow("Valideaza") << "post" << "";
        QTest::newRow("Valideaza aceasta alegere") << "validate" << "";
        QTest::newRow("persons typed, Valideaza") << "post" << "3";
    }
    void newRowLeftEmptyIsNotStored()
    {
        QFETCH(QString, end);
        QFETCH(QString, persons);
        Tmfacmpersoane *f = personsFormOnThreeDestinations();
        QVERIFY(f);
        const auto stored = [this] {
            QStringList out;
            const auto t = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kPersonsTable));
            for (int r = 0; r < t->rowCount(); ++r)
                out << t->value(r, PeDestination).trimmed() + QLatin1Char('/') + t->value(r, PeLitres).trimmed() +
                           QLatin1Char('/') + t->value(r, PePersons).trimmed();
            return out;
        };
        const QStringList before = {"Locuinte/60/", "Hoteluri/100/", "Birouri/5/"};
        zp::DialogScript script;
        zp::StringGrid *g = f->DBGrid1;
        designerinput::clickAt(g->viewport(), g->visualRect(g->model()->index(2, 1)).center()); // "Totalapa"
        QCOMPARE(f->DBEdit1->text().trimmed(), QStringLiteral("100"));
        designerinput::clickAt(f->findChild<QToolButton *>(QStringLiteral("DBNavigator1_4"))); // "+"
        QCOMPARE(stored(), before);
        QCOMPARE(f->DBEdit1->text(), QString());
        QCOMPARE(f->DBEdit3->text(), QString());
        if (!persons.isEmpty()) {
            designerinput::clickAt(f->DBEdit3);
            QVERIFY(designerinput::typeOver(persons));
        }
        if (end == QLatin1String("cell"))
            designerinput::clickAt(g->viewport(), g->visualRect(g->model()->index(3, 1)).center());
        else if (end == QLatin1String("next"))
            designerinput::clickAt(f->findChild<QToolButton *>(QStringLiteral("DBNavigator1_2")));
        else if (end == QLatin1String("post"))
            designerinput::clickAt(f->findChild<QToolButton *>(QStringLiteral("DBNavigator1_7")));
        else
            designerinput::clickAt(f->SpeedButton1);
        QCOMPARE(script.shown().size(), 0);
        QStringList expected = before;
        if (!persons.isEmpty())
            expected.insert(1, QStringLiteral("//") + persons);
        QCOMPARE(stored(), expected);
        QCOMPARE(f->tbacm()->state(), zp::table::Cursor::State::Browse);
        QCOMPARE(f->DBEdit1->text().trimmed(), f->tbacm()->value(PeLitres).trimmed());
        f->close();
    }

    // A confirmed delete takes the row with what its boxes held: no message about a box of
    // the row that is gone, and the boxes show the row that takes its place.
    void deletedRowTakesItsTypedBoxes()
    {
        const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
        writeRows(program, QString::fromLatin1(kPersonsTable),
                  {{QStringLiteral("Locuinte"), QStringLiteral("60"), QStringLiteral("4")},
                   {QStringLiteral("Birouri"), QStringLiteral("5"), QString()}},
                  zp::table::alphaFields({{"Destinatia", 100}, {"Totalapa", 20}, {"Numarpersoane", 20}}));
        Tmfacmpersoane *f = mfacmpersoane();
        activate(f);
        f->DBEdit3->setText(QStringLiteral("abc"));
        zp::DialogScript script;
        script.answer(Answer::Yes);
        f->findChild<QToolButton *>(QStringLiteral("DBNavigator1_5"))->click();
        QCOMPARE(script.texts(), QStringList{QStringLiteral("Doriti sa stergeti inregistrarea?")});
        const auto t = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kPersonsTable));
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(t->value(0, PeDestination).trimmed(), QStringLiteral("Birouri"));
        QCOMPARE(f->DBEdit1->text().trimmed(), QStringLiteral("5"));
        QCOMPARE(f->DBEdit3->text(), QString());
    }

    // A draw point stored, then another number of receivers typed and "Valideaza inregistrarea"
    // asked whether to add a row (YES) or modify the current one (NO): backed out of with
    // Escape or the close box, nothing is written and the boxes keep what was typed; the
    // question answered YES then adds the row.
    void drawPointQuestionBackedOutWritesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape, scripted") << "Escape, scripted";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close box") << "close box";
    }
    void drawPointQuestionBackedOutWritesNothing()
    {
        QFETCH(QString, how);
        Tmfconsum *f = mfconsum();
        {
            zp::DialogScript script; // the catalogue is missing here: a message at each activation
            f->show();
            QVERIFY(QTest::qWaitForWindowActive(f));
        }
        f->supplyButtons[0]->click();
        f->Edit1->setText(QStringLiteral("2"));
        f->Edit2->setText(QStringLiteral("Lavoar"));
        f->Edit3->setText(QStringLiteral("1"));
        {
            zp::DialogScript script;
            script.answer(Answer::Yes);
            designerinput::clickAt(f->SpeedButton6);
        }
        auto stored = [this] {
            QFile file(TableFile::resolvedPath(dir_.path(), QString::fromLatin1(kDrawPointsTable)));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = stored();
        QVERIFY(!before.isEmpty());
        designerinput::clickAt(f->Edit1);
        QVERIFY(designerinput::typeOver(QStringLiteral("3")));
        const QString question = QStringLiteral("Apasati YES pentru validarea noii inregistrari sau NO pentru modificare");
        if (how == QLatin1String("Escape, scripted")) {
            zp::DialogScript script;
            script.escape();
            designerinput::clickAt(f->SpeedButton6);
            QCOMPARE(script.texts(), QStringList{question});
        } else {
            bool closed = false;
            messageboxinput::backOutOfNextBox(how == QLatin1String("Escape") ? messageboxinput::BackOut::Escape
                                                                             : messageboxinput::BackOut::CloseBox,
                                              &closed);
            designerinput::clickAt(f->SpeedButton6);
            QVERIFY(closed);
        }
        QVERIFY(stored() == before);
        QCOMPARE(f->Edit1->text(), QStringLiteral("3"));
        {
            zp::DialogScript script;
            script.answer(Answer::Yes);
            designerinput::clickAt(f->SpeedButton6);
            QCOMPARE(script.texts(), QStringList{question});
        }
        const auto t = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kDrawPointsTable));
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->value(0, DpCount), QStringLiteral("2"));
        QCOMPARE(t->value(1, DpCount), QStringLiteral("3"));
        f->hide();
    }

    void drawPointsFlowAndHandOver()
    {
        Tmfconsum *f = mfconsum();
        {
            zp::DialogScript script; // the catalogue is missing here: one message
            activate(f);
        }
        QVERIFY(TableFile::exists(dir_.path(), QString::fromLatin1(kDrawPointMarkTable)));
        QVERIFY(TableFile::exists(dir_.path(), QString::fromLatin1(kDrawPointsTable)));
        f->supplyButtons[0]->click();
        QCOMPARE(f->Label7->text(), QStringLiteral("0,15"));
        QCOMPARE(f->Label11->text(), QStringLiteral("24"));
        QCOMPARE(f->ComboBox1->currentText(), QString::fromLatin1(kDestinations[0]));
        f->Edit1->setText(QStringLiteral("2"));
        f->Edit2->setText(QStringLiteral("Lavoar"));
        f->Edit3->setText(QStringLiteral("1"));
        {
            zp::DialogScript script;
            script.answer(Answer::Yes);
            f->SpeedButton6->click();
        }
        QCOMPARE(f->Edit4->text(), QStringLiteral("0,308"));
        // The same receiver modified for a school: every field is written.
        f->ComboBox1->setCurrentText(QStringLiteral("Institutii de invatamant"));
        f->Edit2->setText(QStringLiteral("Dus"));
        {
            zp::DialogScript script;
            script.answer(Answer::No);
            f->SpeedButton6->click();
        }
        const auto t = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kDrawPointsTable));
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(t->value(0, DpType), QStringLiteral("Dus"));
        QCOMPARE(t->value(0, DpFlow), QStringLiteral("0,54"));

        f->BitBtn3->click();
        QCOMPARE(f->Edit6->text(), QStringLiteral("0,54"));
        QCOMPARE(f->Edit7->text(), QStringLiteral("1944"));
        QCOMPARE(f->Edit8->text(), QStringLiteral("324"));
        f->Edit7Click();
        QCOMPARE(hw().hotWaterFlow, 1944.0);
        QVERIFY(f->BitBtn1->isEnabled());
        // After a quick report the receivers' simultaneity reduces the flow, once.
        hw().rapidReportChosen = 1;
        f->BitBtn1->click();
        QCOMPARE(hw().hotWaterFlow, 1944.0 * 85 / 100);
        f->BitBtn1->click();
        QCOMPARE(hw().hotWaterFlow, 1944.0 * 85 / 100);
        hw().rapidReportChosen = 0;
        f->BitBtn1->click();
        QCOMPARE(hw().hotWaterFlow, 1944.0);

        // "Rapid": a share of the heat for heating.
        hw().hotWaterNeedByPersons = 300;
        f->BitBtn2->click();
        QVERIFY(!f->Panel1->isHidden());
        f->BitBtn9->click();
        QCOMPARE(hw().hotWaterPercent, 25.0);
        QCOMPARE(hw().hotWaterNeedByPersons, 0.0);

        // Delete asks, then the boxes show the current row.
        f->SpeedButton6->setEnabled(true);
        {
            zp::DialogScript script;
            script.answer(Answer::Yes);
            f->SpeedButton7->click();
        }
        QCOMPARE(TableFile::openUnshared(dir_.path(), QString::fromLatin1(kDrawPointsTable))->rowCount(), 0);
        QVERIFY(f->Edit2->text().isEmpty());
    }

    void rapidPercentageGivesTheHotWaterHeat()
    {
        ctx().quickProjectMode = 1;
        hw().quickTotalHeat = QStringLiteral("10000");
        hw().hotWaterPercent = 25;
        hw().hotWaterFlow = 5000; // a stale flow does not count
        Tmfaccesorii *a = mfaccesorii();
        activate(a);
        QCOMPARE(a->Edit8->text(), QStringLiteral("10"));
        QCOMPARE(a->Edit9->text(), QStringLiteral("2,5"));
    }

    void reportMenusFollowTheProjectTables()
    {
        Tmfaccesorii *a = mfaccesorii();
        activate(a);
        a->BitBtn3Click();
        QVERIFY(a->PopupMenu1->isVisible());
        QVERIFY(a->Raportamanuntit1->isEnabled());
        QVERIFY(a->Raportadaosuridecompensare1->isEnabled());
        QVERIFY(!a->Raportapacaldamenajera1->isEnabled());
        QVERIFY(a->Raportaccesorii1->isEnabled());
        QVERIFY(a->RaportSTAS19071->isEnabled());
        QVERIFY(a->Raportelementeconstructive1->isEnabled());
        {   // The wall list names its missing table.
            zp::DialogScript script;
            a->findChild<QAction *>(QStringLiteral("Pereti1"))->trigger();
            QVERIFY(script.lastText().contains(QStringLiteral("pereti.db")));
        }
        a->PopupMenu1->close();

        std::vector<zp::report::Page> shown;
        zp::report::ScopedPreviewHandler handler(
            [&](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &pages) { shown = pages; });
        a->Raportamanuntit1->trigger();
        QVERIFY(!shown.empty() && shown[0].findText(QStringLiteral("Birou")));
        a->Raportaccesorii1->trigger();
        QVERIFY(shown.at(0).findText(QStringLiteral("Raport calcul accesorii")));
        QCOMPARE(shown.at(0).itemsOf(QStringLiteral("heat")).at(0)->text, QStringLiteral("2,755"));
        a->RaportSTAS19071->trigger();
        QCOMPARE(opened_, QStringList{QStringLiteral("raportstas")});

        // A draw-point table enables the hot-water report when the menu opens.
        writeRows(dir_.path(), QString::fromLatin1(kDrawPointsTable), {}, drawPointFields());
        a->BitBtn3Click();
        QVERIFY(a->Raportapacaldamenajera1->isEnabled());
        a->PopupMenu1->close();

        // A quick project opens the quick menu.
        ctx().quickProjectMode = 1;
        writeRows(dir_.path(), QString::fromLatin1(kQuickRoomsTable), {}, quickRoomFields());
        a->BitBtn3Click();
        QVERIFY(a->PopupMenu2->isVisible());
        QVERIFY(a->RaportRapid1->isEnabled());
        QVERIFY(!a->Raportasociatiideproprietari1->isEnabled());
        a->PopupMenu2->close();
        a->RaportRapid1->trigger();
        QVERIFY(shown.at(0).findText(QStringLiteral("Proiectare Rapida")));
        QCOMPARE(hw().rapidReportChosen, 1);
    }

    // The hot-water report is offered only over the draw points the project
    // was sized by, and the quick menu offers the report of the quick kind
    // chosen; every project table exists in each case.
    void reportMenusFollowTheHotWaterSizingAndTheQuickKind_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::addColumn<int>("kind");          // 1 dwellings, 2 owners' associations, 0 detailed
        QTest::addColumn<bool>("byPersons");    // acmpers.db in the project
        QTest::addColumn<double>("persons");    // persons counted by the by-persons sizing
        QTest::addColumn<bool>("hotWater");     // "Raport apa calda menajera" offered
        QTest::addColumn<bool>("rapid");        // "Raport Rapid" offered
        QTest::addColumn<bool>("associations"); // "Raport asociatii de proprietari" offered
        QTest::newRow("detailed, draw points") << false << 0 << false << 0.0 << true << false << false;
        QTest::newRow("detailed, persons counted") << false << 0 << true << 4.0 << false << false << false;
        QTest::newRow("detailed, persons counted, no acmpers.db") << false << 0 << false << 4.0 << false << false
                                                                  << false;
        QTest::newRow("dwellings, draw points") << true << 1 << false << 0.0 << true << true << false;
        QTest::newRow("dwellings, by persons") << true << 1 << true << 0.0 << false << true << false;
        QTest::newRow("associations, draw points") << true << 2 << false << 0.0 << true << false << true;
        QTest::newRow("associations, by persons") << true << 2 << true << 4.0 << false << false << true;
    }

    void reportMenusFollowTheHotWaterSizingAndTheQuickKind()
    {
        QFETCH(bool, quick);
        QFETCH(int, kind);
        QFETCH(bool, byPersons);
        QFETCH(double, persons);
        writeRows(dir_.path(), QString::fromLatin1(kDrawPointsTable), {}, drawPointFields());
        writeRows(dir_.path(), QString::fromLatin1(kQuickRoomsTable), {}, quickRoomFields());
        writeRows(dir_.path(), QString::fromLatin1(kAssociationsTable), {}, associationFields());
        if (byPersons)
            writeRows(dir_.path(), QString::fromLatin1(kPersonsTable), {},
                      zp::table::alphaFields({{"Destinatia", 100}, {"Totalapa", 20}, {"Numarpersoane", 20}}));
        ctx().quickProjectMode = quick ? 1 : 0;
        ctx().quickForDwellings = kind == 1;
        ctx().quickForAssociations = kind == 2;
        hw().quickTotalHeat = QStringLiteral("10000");
        hw().hotWaterPersonCount = persons;
        Tmfaccesorii *a = mfaccesorii();
        activate(a);
        a->BitBtn3Click();
        QMenu *menu = quick ? a->PopupMenu2 : a->PopupMenu1;
        QVERIFY(menu->isVisible());
        QTEST((quick ? a->Raportapacaldamenajera2 : a->Raportapacaldamenajera1)->isEnabled(), "hotWater");
        if (quick) {
            QTEST(a->RaportRapid1->isEnabled(), "rapid");
            QTEST(a->Raportasociatiideproprietari1->isEnabled(), "associations");
        } else {
            QVERIFY(a->Raportamanuntit1->isEnabled());
            QVERIFY(a->Raportadaosuridecompensare1->isEnabled());
        }
        QVERIFY(a->Raportaccesorii1->isEnabled() && a->Raportaccesorii2->isEnabled());
        menu->close();
    }

    // acmpers.db found when the detailed menu closes takes the hot-water report
    // from the next "Raport final" on; the report chosen meanwhile still runs.
    void detailedHotWaterReportGoesFromTheNextMenu()
    {
        writeRows(dir_.path(), QString::fromLatin1(kDrawPointsTable),
                  {{QStringLiteral("2"), QStringLiteral("Lavoar"), QStringLiteral("1"), QStringLiteral("0,308")}},
                  drawPointFields());
        writeRows(dir_.path(), QString::fromLatin1(kPersonsTable), {},
                  zp::table::alphaFields({{"Destinatia", 100}, {"Totalapa", 20}, {"Numarpersoane", 20}}));
        Tmfaccesorii *a = mfaccesorii();
        activate(a);
        a->BitBtn3Click();
        QVERIFY(a->Raportapacaldamenajera1->isEnabled());
        a->PopupMenu1->close();
        std::vector<zp::report::Page> shown;
        zp::report::ScopedPreviewHandler handler(
            [&](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &pages) { shown = pages; });
        a->Raportapacaldamenajera1->trigger();
        QVERIFY(!shown.empty() && shown[0].findText(QStringLiteral("Calculul apei calde menajere")));
        a->BitBtn3Click();
        QVERIFY(!a->Raportapacaldamenajera1->isEnabled());
        // Sized by draw points again: offered from the menu after the next one.
        QVERIFY(QFile::remove(QDir(dir_.path()).filePath(QString::fromLatin1(kPersonsTable))));
        a->PopupMenu1->close();
        a->BitBtn3Click();
        QVERIFY(a->Raportapacaldamenajera1->isEnabled());
        a->PopupMenu1->close();
    }

    // A quick report once shown does not hide the reports of a later project
    // of another kind in the same run.
    void quickReportShownLeavesLaterProjectsTheirReports()
    {
        writeRows(dir_.path(), QString::fromLatin1(kQuickRoomsTable), {}, quickRoomFields());
        writeRows(dir_.path(), QString::fromLatin1(kAssociationsTable), {}, associationFields());
        hw().quickTotalHeat = QStringLiteral("10000");
        ctx().quickProjectMode = 1;
        ctx().quickForDwellings = 1;
        Tmfaccesorii *a = mfaccesorii();
        activate(a);
        a->BitBtn3Click();
        a->PopupMenu2->close();
        zp::report::ScopedPreviewHandler handler(
            [](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &) {});
        a->RaportRapid1->trigger();
        QCOMPARE(hw().rapidReportChosen, 1);

        // An owners' association next.
        ctx().quickForDwellings = 0;
        ctx().quickForAssociations = 1;
        activate(a);
        a->BitBtn3Click();
        QVERIFY(a->Raportasociatiideproprietari1->isEnabled());
        QVERIFY(!a->RaportRapid1->isEnabled());
        a->PopupMenu2->close();
        a->Raportasociatiideproprietari1->trigger();

        // Then a detailed project.
        ctx().quickProjectMode = 0;
        ctx().quickForAssociations = 0;
        activate(a);
        a->BitBtn3Click();
        QVERIFY(a->Raportamanuntit1->isEnabled());
        QVERIFY(a->Raportadaosuridecompensare1->isEnabled());
        a->PopupMenu1->close();
    }

    // A captured figure that is no number refuses the accessories report,
    // naming the figure; nothing is previewed.
    void accessoriesReportRefusesAFigureThatIsNoNumber()
    {
        Tmfaccesorii *a = mfaccesorii();
        activate(a);
        a->Edit8->setText(QStringLiteral("abc"));
        a->BitBtn3Click();
        a->PopupMenu1->close();
        bool shown = false;
        zp::report::ScopedPreviewHandler handler(
            [&](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &) { shown = true; });
        zp::DialogScript script;
        a->Raportaccesorii1->trigger();
        QVERIFY(!shown);
        QCOMPARE(script.lastText(),
                 QStringLiteral("Cantitatea de caldura pentru incalzire in KW: 'abc' is not a valid floating point value"));
    }

    void stasFormBuildsAndPrintsItsGrid()
    {
        Traportstas *f = raportstas();
        activate(f);
        QCOMPARE(f->StringGrid1->cell(0, 0), QStringLiteral("Denumire"));
        QCOMPARE(f->StringGrid1->cell(5, 1), QStringLiteral("mpK/W"));
        QCOMPARE(f->StringGrid1->cell(0, 2), QStringLiteral("Birou"));
        QCOMPARE(f->StringGrid1->rowCountTotal(), 2 + 7);
        QCOMPARE(f->windowTitle(), QStringLiteral("Raport STAS 1907 pentru Pop Ion"));
        f->StringGrid1->setCell(26, 2, QStringLiteral("1900"));
        std::vector<zp::report::Page> shown;
        zp::report::ScopedPreviewHandler handler(
            [&](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &pages) { shown = pages; });
        f->BitBtn2->click();
        QCOMPARE(TableFile::openUnshared(dir_.path(), QString::fromLatin1(kStasTable))->rowCount(), 7);
        QCOMPARE(shown.at(0).itemsOf(QStringLiteral("col26")).at(0)->text, QStringLiteral("1900"));
        // Another project: no line of the previous table stays.
        QTemporaryDir other;
        writeOfficeProject(other.path());
        writeRows(other.path(), QString::fromLatin1(kElementTable),
                  {elementRow(QStringLiteral("1"), QStringLiteral("Sala"), QStringLiteral("Tavan"), QStringLiteral("50"))});
        activate(f);
        QCOMPARE(f->StringGrid1->rowCountTotal(), 2 + 2);
        QCOMPARE(f->StringGrid1->cell(0, 2), QStringLiteral("Sala"));
    }

    // The designer corrects cells of the STAS table with the keys: a figure typed over the
    // current cell, a name through F2, a double click; Enter ends each edit. Nothing is
    // stored by the typing; "Tipareste" prints the grid as corrected, and the next activation
    // builds the table anew from the project.
    void stasGridTakesTyping()
    {
        Traportstas *f = raportstas();
        f->show();
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        zp::StringGrid *g = f->StringGrid1;
        const QString computed = g->cell(26, 2);
        QVERIFY(!computed.isEmpty());
        const auto cellAt = [g](int col, int row) {
            g->scrollTo(g->model()->index(row, col));
            return designerinput::pointInWindow(g->viewport(), g->visualRect(g->model()->index(row, col)).center());
        };
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, cellAt(26, 2));
        QVERIFY(designerinput::type(QStringLiteral("1900")));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        QCOMPARE(g->cell(26, 2), QStringLiteral("1900"));
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, cellAt(0, 3));
        QVERIFY(designerinput::pressKey(Qt::Key_F2));
        QVERIFY(designerinput::typeOver(QStringLiteral("Perete nord")));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        QCOMPARE(g->cell(0, 3), QStringLiteral("Perete nord"));
        QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, cellAt(1, 3));
        QApplication::processEvents();
        QVERIFY(designerinput::typeOver(QStringLiteral("NE")));
        QVERIFY(designerinput::pressKey(Qt::Key_Tab)); // leaving the cell ends the edit too
        QCOMPARE(g->cell(1, 3), QStringLiteral("NE"));
        QVERIFY(f->isVisible());
        QVERIFY(!TableFile::exists(dir_.path(), QString::fromLatin1(kStasTable))); // nothing stored by typing

        std::vector<zp::report::Page> shown;
        zp::report::ScopedPreviewHandler handler(
            [&](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &pages) { shown = pages; });
        designerinput::clickAt(f->BitBtn2); // "Tipareste"
        QCOMPARE(shown.at(0).itemsOf(QStringLiteral("col26")).at(0)->text, QStringLiteral("1900"));
        QVERIFY(shown.at(0).findText(QStringLiteral("Perete nord")));
        const auto stas = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kStasTable));
        QCOMPARE(stas->value(0, 26), QStringLiteral("1900"));
        QCOMPARE(stas->value(1, 1), QStringLiteral("NE"));
        // The next activation: the table as the project gives it.
        activate(f);
        QCOMPARE(g->cell(26, 2), computed);
        QVERIFY(g->cell(0, 3) != QStringLiteral("Perete nord"));
        f->close();
    }

    // The receivers' catalogue opened again at an activation, after a cleanup tool removed
    // its folder's lock file, stands on the type chosen; a type another program deleted
    // meanwhile shows none. A new type left by a record button, or posted with empty
    // boxes, is not stored.
    void receiverCatalogueOpenedAgainStandsOnTheTypeChosen_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("lock file removed") << false;
        QTest::newRow("lock file removed, the type deleted") << true;
    }
    void receiverCatalogueOpenedAgainStandsOnTheTypeChosen()
    {
        QFETCH(bool, deleted);
        const QString catalogue = zp::desktop::catalogFolder();
        const QString name = QString::fromLatin1(kReceiverCatalogue);
        const ReceiverCatalogue leave({{"1", "", "Lavoar", "1", "0,1"}, {"2", "", "Dus", "2", "0,2"}});
        enum { Next = 2, Post = 5 };
        Tmfconsum *f = mfconsum();
        zp::DialogScript script;
        activate(f);
        f->supplyButtons[0]->click();
        f->DBNavigator1[Next]->click();
        QCOMPARE(f->DBEdit1->text(), QStringLiteral("Dus"));
        QCOMPARE(f->Edit2->text(), QStringLiteral("Dus"));
        if (deleted) {
            const auto other = TableFile::openUnshared(catalogue, name);
            other->deleteRow(1);
            other->save();
        }
        QVERIFY(QFile::remove(QDir(catalogue).filePath(zp::table::folderLockName())));
        activate(f);
        QVERIFY(f->tbdebite()->table().inItsFolder());
        QCOMPARE(f->DBEdit1->text(), deleted ? QString() : QStringLiteral("Dus"));
        QCOMPARE(f->DBEdit2->text(), deleted ? QString() : QStringLiteral("2"));
        // "+" then a record button, and "+" then "v" with nothing typed: no type is stored.
        const int types = deleted ? 1 : 2;
        f->DBNavigator2->click();
        f->DBNavigator1[Next]->click();
        f->DBNavigator2->click();
        f->DBNavigator1[Post]->click();
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(TableFile::openUnshared(catalogue, name)->rowCount(), types);
        QCOMPARE(f->tbdebite()->state(), zp::table::Cursor::State::Browse);
    }

    // The receivers' catalogue is kept for the run. Its folder's lock file removed while
    // the form is open (a cleanup tool) and made anew by another program's save, which
    // adds a type: the post of a new type is refused, saying the folder is no longer the
    // one the catalogue was read from, and so is "+" (it posts the pending row first);
    // the row typed stays in the boxes. Shown again, the form works on the catalogue
    // there now, with the other program's type, and stores a new type once.
    void receiverCatalogueWithItsLockFileMadeAnewIsOpenedAgain()
    {
        const QString catalogue = zp::desktop::catalogFolder();
        const QString name = QString::fromLatin1(kReceiverCatalogue);
        const ReceiverCatalogue leave({{"1", "", "Lavoar", "1", "0,1"}});
        Tmfconsum *f = mfconsum();
        activate(f);
        f->supplyButtons[0]->click();
        QCOMPARE(f->DBEdit1->text(), QStringLiteral("Lavoar"));
        QVERIFY(QFile::remove(QDir(catalogue).filePath(zp::table::folderLockName())));
        {
            const auto other = TableFile::openUnshared(catalogue, name);
            other->appendRow({"2", "", "Dus", "2", "0,2"});
            other->save();
        }
        auto stored = [&] {
            QFile file(leave.path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = stored();
        enum { Last = 3, Post = 5 };
        // "+", a new type typed, "v".
        auto postNewType = [f] {
            f->DBNavigator2->click();
            f->DBEdit1->setText(QStringLiteral("Spalator"));
            f->DBEdit2->setText(QStringLiteral("1,5"));
            f->DBEdit3->setText(QStringLiteral("0,15"));
            f->DBNavigator1[Post]->click();
        };
        zp::DialogScript script;
        postNewType();
        f->DBNavigator2->click();
        QCOMPARE(script.texts().size(), 2);
        for (const QString &said : script.texts())
            QVERIFY2(said.contains(QStringLiteral("dosarul %1 nu mai este cel din care a fost citita tabela")
                                       .arg(QDir::toNativeSeparators(catalogue))),
                     qPrintable(said));
        QCOMPARE(f->DBEdit1->text(), QStringLiteral("Spalator"));
        QCOMPARE(stored(), before);

        activate(f);
        f->DBNavigator1[Last]->click();
        QCOMPARE(f->DBEdit1->text(), QStringLiteral("Dus"));
        postNewType();
        QCOMPARE(script.texts().size(), 2);
        const auto types = TableFile::openUnshared(catalogue, name);
        QCOMPARE(types->rowCount(), 3);
        QCOMPARE(types->rowsWhereEqual({{"TIP", "Spalator"}}).size(), 1);
    }
};

QTEST_MAIN(TestQuickForms)
#include "tst_quick_forms.moc"
