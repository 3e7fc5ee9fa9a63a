// The sewage form driven headless by its controls' names, on a project folder
// made for each test, and its report read back from the PDF.
#include "core/context.h"
#include "core/menuwiring.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/report/render.h"
#include "platform/table/tablefile.h"
#include "sanitary/mfcanalizaremenajera.h"
#include "sanitary/openers.h"
#include "sanitary/raportcanalizare.h"
#include "sanitary/sewage.h"
#include "sanitarytest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

using namespace zp::sanitary;
using zp::core::ctx;
using zp::table::TableFile;

namespace {

// Maps a fixture name to its row in StringGrid1 by searching kDrainFixtures: the grid shows each
// fixture one row below its list index, because row 0 holds the column titles. For example, "Sifon
// masini spalat" sits at row 9 of the grid, so it is entry 8 of the list.
int fixtureRow(const char *name)
{
    for (int i = 0; i < int(kDrainFixtures.size()); ++i)
        if (qstrcmp(kDrainFixtures[i].name, name) == 0)
            return i + 1;
    // qFatal ends the run, so a misspelt fixture name stops the whole test binary instead of
    // selecting a wrong row; no value is returned past this point.
    qFatal("no fixture %s", name);
}

// Reads a line edit by its object name, so a test can check any box the form owns without its
// member being named; an unknown name ends the run through qFatal.
QString box(QWidget *form, const char *name)
{
    auto *e = form->findChild<QLineEdit *>(QString::fromLatin1(name));
    if (!e)
        qFatal("no box %s", name);
    return e->text();
}

} // namespace

class TestSewageForm : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Rebuilt by init() before every test, since init destroys all registered forms first.
    Tmfcanalizaremenajera *f = nullptr;

    // Selects the fixture's row in column 1, then clicks BitBtn5 once per placement; each click
    // appends one row to the sewage table, so place(x, 7) adds seven rows.
    void place(const char *fixture, int times = 1)
    {
        f->StringGrid1->setCurrentCell(1, fixtureRow(fixture));
        for (int i = 0; i < times; ++i)
            f->BitBtn5->click();
    }
    // The pipe and stack boxes are copied into each placed row: a fixture placed after pipe("C1",
    // "K1") is stored with "C1" and "K1" as its last two values.
    void pipe(const char *pipeName, const char *stack)
    {
        f->Edit5->setText(QString::fromLatin1(pipeName));
        f->Edit6->setText(QString::fromLatin1(stack));
    }
    // Opens the table afresh on every call, so the count is what is on disk after the form's last
    // action and not a cached view.
    int stored() const { return TableFile::openUnshared(dir_.path(), QString::fromLatin1(kSewageTable))->rowCount(); }
    // The six result boxes in a fixed order, so a test can compare all of them at once against one
    // list; an empty list entry means that box was cleared.
    QStringList hydraulics() const
    {
        QStringList out;
        for (const char *n : {"Edit13", "Edit14", "Edit10", "Edit15", "Edit16", "Edit12"})
            out << box(f, n);
        return out;
    }
    // The dwelling case: C1 on K1 with four fixtures, sized.
    void sizeC1()
    {
        pipe("C1", "K1");
        for (const char *n : {"Closet", "Lavoar", "Sifon ptr dus", "Sifon masini spalat"})
            place(n);
        // BitBtn1 sizes the pipe from the rows placed for it, filling Edit1 through Edit11.
        f->BitBtn1->click();
    }

private slots:
    // Runs once for the binary: the form openers must be registered before any test asks for a
    // form or an opener.
    void initTestCase() { zp::sanitary::registerForms(); }
    void init()
    {
        zp::core::resetContext();
        // Destroying every form makes mfcanalizaremenajera() below build a fresh one instead of
        // returning the previous test's form with its old state.
        zp::FormRegistry::destroyAll();
        // Only files are removed: the temporary folder is kept, but each test starts without the
        // sewage table or an exported PDF.
        for (const QString &name : QDir(dir_.path()).entryList(QDir::Files))
            QFile::remove(dir_.filePath(name));
        ctx().projectFolder = dir_.path();
        ctx().clientFolder = dir_.path();
        f = mfcanalizaremenajera();
        // Activation runs inside zp::guard; activation is what creates the table and fills the
        // fixture list checked in the next tests.
        zp::guard(f, [this] { f->FormActivate(); });
    }

    void wiredToTheMenu() { QVERIFY(zp::core::hasOpener(QStringLiteral("mfcanalizaremenajera"))); }

    void activationCreatesTheTableAndList()
    {
        QVERIFY(TableFile::exists(dir_.path(), QString::fromLatin1(kSewageTable)));
        QCOMPARE(f->StringGrid1->cell(1, 0), QStringLiteral("Numele"));
        QCOMPARE(f->StringGrid1->cell(1, 9), QStringLiteral("Sifon masini spalat"));
        // Grid cells are addressed as column then row: row 3 is the fixture whose stored values
        // carry "3,50" in third place.
        QCOMPARE(f->StringGrid1->cell(3, 3), QStringLiteral("3,50"));
        QCOMPARE(f->StringGrid1->columnWidth(1), 150);
    }

    // The widths stay as laid down; a title cut by its column shows whole as its tool tip.
    void titlesShowWholeAsToolTips()
    {
        QCOMPARE(f->StringGrid1->columnWidth(1), 150);
        for (int c = 1; c < 7; ++c)
            QCOMPARE(f->StringGrid1->model()->index(0, c).data(Qt::ToolTipRole).toString(), f->StringGrid1->cell(c, 0));
        QCOMPARE(f->StringGrid1->model()->index(1, 2).data(Qt::ToolTipRole).toString(), QString()); // a value
        QCOMPARE(f->zebdbgrid1->columnWidth(1), 70);
        QCOMPARE(f->zebdbgrid1->model()->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("Echivalent"));
    }

    void dwellingAcceptance()
    {
        // The script captures every dialog the form raises, so the test can check that none
        // appeared and read their texts.
        zp::DialogScript script;
        sizeC1();
        QCOMPARE(stored(), 4);
        // The sized values are cross-checked by their sum: 0,508 in Edit1 plus 3,000 in Edit2
        // gives the 3,508 expected in Edit3, which Edit11 repeats.
        QCOMPARE(box(f, "Edit1"), QStringLiteral("0,508"));
        QCOMPARE(box(f, "Edit2"), QStringLiteral("3,000"));
        QCOMPARE(box(f, "Edit3"), QStringLiteral("3,508"));
        QCOMPARE(box(f, "Edit11"), QStringLiteral("3,508"));
        QCOMPARE(box(f, "Edit4"), QStringLiteral("100"));
        QCOMPARE(box(f, "Edit7"), QStringLiteral("100"));
        QCOMPARE(box(f, "Edit8"), QStringLiteral("0,020"));
        QCOMPARE(box(f, "Edit9"), QStringLiteral("0,012"));

        f->ComboBox2->setCurrentText(QStringLiteral("PVC"));
        f->ComboBox4->setCurrentText(QStringLiteral("110"));
        f->ComboBox3->setCurrentText(QStringLiteral("0,030"));
        // All three combo boxes must be set before the six hydraulic boxes fill; each change
        // recomputes them.
        QCOMPARE(hydraulics(), (QStringList{"1,95", "16,69", "0,21", "0,68", "1,33", "1,33"}));
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.texts().join('|')));

        f->ComboBox4->setCurrentText(QStringLiteral("125"));
        QCOMPARE(hydraulics(), (QStringList{"2,12", "23,54", "0,15", "0,64", "1,36", "1,36"}));
        f->ComboBox4->setCurrentText(QStringLiteral("100"));
        // A diameter of 100 clears all six results without raising a dialog, as the following
        // check confirms.
        QCOMPARE(hydraulics(), (QStringList{"", "", "", "", "", ""}));
        QVERIFY(script.shown().isEmpty());
    }

    void stackUsesItsOwnFlow()
    {
        zp::DialogScript script;
        // Two pipes, C3 and C4, share stack K2 with seven double sinks each, fourteen rows on the
        // stack in all.
        pipe("C3", "K2");
        place("Spalator dublu", 7);
        pipe("C4", "K2");
        place("Spalator dublu", 7);
        // Sizing either pipe must give the same flow, the same diameter and the same single
        // overload warning; the script is cleared first so each pass sees only its own dialogs.
        for (const char *p : {"C3", "C4"}) {
            script.clear();
            pipe(p, "K2");
            f->BitBtn1->click();
            QCOMPARE(box(f, "Edit3"), QStringLiteral("0,938"));
            QCOMPARE(box(f, "Edit7"), QStringLiteral("50"));
            QCOMPARE(script.texts(), QStringList{QString::fromLatin1(kStackOverloaded)});
            QCOMPARE(box(f, "Edit8"), QStringLiteral("0,035"));
        }
    }

    void selectingOrArrowKeysPlaceNothing()
    {
        zp::DialogScript script;
        pipe("C1", "K1");
        f->StringGrid1->setCurrentCell(1, 1);
        f->StringGrid1->setFocus();
        // Two Down presses move the current row from 1 to 3 but must store nothing; only BitBtn5
        // places a fixture.
        QTest::keyClick(f->StringGrid1, Qt::Key_Down);
        QTest::keyClick(f->StringGrid1, Qt::Key_Down);
        QCOMPARE(f->StringGrid1->row(), 3);
        QCOMPARE(stored(), 0);
        f->BitBtn5->click();
        QCOMPARE(stored(), 1);
        const auto t = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kSewageTable));
        // The stored row is the fixture's grid values followed by the pipe and the stack, with
        // Closet being the fixture on row 3.
        QCOMPARE(t->rowValues(0), (QStringList{"Closet", "1,15", "3,50", "100", "0,035", "0,025", "C1", "K1"}));
        // A double click on a fixture row places one as well.
        emit f->StringGrid1->doubleClicked(f->StringGrid1->model()->index(2, 1));
        QCOMPARE(stored(), 2);
        QVERIFY(script.shown().isEmpty());
    }

    // One row per missing input: an empty pipe and an empty stack each have their own refusal
    // message.
    void placingNeedsPipeAndStack_data()
    {
        QTest::addColumn<QString>("pipe");
        QTest::addColumn<QString>("stack");
        QTest::addColumn<QString>("message");
        QTest::addRow("no pipe") << "" << "K1" << QString::fromLatin1(kNoPipeForFixture);
        QTest::addRow("no stack") << "C1" << "" << QString::fromLatin1(kNoStackForFixture);
    }
    void placingNeedsPipeAndStack()
    {
        QFETCH(QString, pipe);
        QFETCH(QString, stack);
        zp::DialogScript script;
        f->Edit5->setText(pipe);
        f->Edit6->setText(stack);
        place("Closet");
        QCOMPARE(stored(), 0);
        // Placing is refused before anything is written, and sizing below is refused with a third
        // message, leaving Edit1 empty.
        QTEST(script.lastText(), "message");
        script.clear();
        f->BitBtn1->click();
        QCOMPARE(script.lastText(), QString::fromLatin1(kChoosePipeAndStack));
        QCOMPARE(box(f, "Edit1"), QString());
    }

    void badStoredCellStopsBeforeShowing()
    {
        zp::DialogScript script;
        sizeC1();
        {
            // A writable handle that is saved and released before the click, so the form reads the
            // damaged value from disk.
            const auto t = TableFile::open(dir_.path(), QString::fromLatin1(kSewageTable));
            // Row index 2 counts from zero and is the third fixture placed by sizeC1(), "Sifon ptr
            // dus"; the message names it as row 3, counting from one.
            t->setValue(2, SwFlow, QStringLiteral("abc"));
            t->save();
        }
        // Edit1 is cleared first so that its staying empty proves the form stopped before showing
        // any result.
        f->Edit1->clear();
        script.clear();
        f->BitBtn1->click();
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.lastText().contains(QStringLiteral("\"Sifon ptr dus\" (randul 3)")), qPrintable(script.lastText()));
        QCOMPARE(box(f, "Edit1"), QString());
    }

    void hydraulicMessages()
    {
        zp::DialogScript script;
        // Edit11 is written directly, without placing or sizing, to drive the hydraulic
        // calculation from a chosen flow alone.
        f->Edit11->setText(QStringLiteral("1,479"));
        f->ComboBox2->setCurrentText(QStringLiteral("Fonta"));
        f->ComboBox4->setCurrentText(QStringLiteral("100"));
        f->ComboBox3->setCurrentText(QStringLiteral("0,020"));
        QCOMPARE(hydraulics(), (QStringList{"0,93", "7,45", "0,20", "0,67", "0,62", "0,62"}));
        QCOMPARE(script.texts(), QStringList{QString::fromLatin1(kVelocityTooLow)});

        // Choosing the stack's diameter empties the pipe's and takes over.
        script.clear();
        f->ComboBox2->setCurrentText(QStringLiteral("Gresie"));
        // Picking a stack diameter clears ComboBox4 and makes chosenDiameter() follow the stack's
        // value, 50 at the end of this test.
        f->ComboBox5->setCurrentText(QStringLiteral("50"));
        QCOMPARE(f->ComboBox4->currentText(), QString());
        f->ComboBox3->setCurrentText(QStringLiteral("0,010"));
        QCOMPARE(hydraulics(), (QStringList{"", "", "", "", "", ""}));
        QVERIFY(script.texts().contains(QString::fromLatin1(kSlopeTooSmall)));

        // A flow above the full section: warned, values shown.
        script.clear();
        f->ComboBox3->setCurrentText(QStringLiteral("0,100"));
        f->Edit11->setText(QStringLiteral("3"));
        QCOMPARE(box(f, "Edit10"), QStringLiteral("1,16"));
        QVERIFY(script.texts().contains(QString::fromLatin1(kOverFull)));
        QCOMPARE(f->chosenDiameter(), 50.0);
    }

    void navigatorDeletes()
    {
        zp::DialogScript script;
        pipe("C1", "K1");
        place("Closet");
        place("Lavoar");
        // First moves the navigator to the first stored row, Closet, so that Delete targets that
        // row.
        f->DBNavigator1->findChild<QToolButton *>(QStringLiteral("First"))->click();
        // Answering No to the confirmation keeps both rows; the Yes answer that follows removes
        // one, and the Lavoar row left over shows it was the first row that went.
        script.answer(zp::Answer::No);
        f->DBNavigator1->findChild<QToolButton *>(QStringLiteral("Delete"))->click();
        QCOMPARE(stored(), 2);
        script.answer(zp::Answer::Yes);
        f->DBNavigator1->findChild<QToolButton *>(QStringLiteral("Delete"))->click();
        QCOMPARE(stored(), 1);
        QCOMPARE(f->zebdbgrid1->rowCountTotal(), 1);
        QCOMPARE(f->zebdbgrid1->cell(0, 0), QStringLiteral("Lavoar"));
    }

    void offerGoesThroughItsTarget()
    {
        zp::DialogScript script;
        // Without the offer's opener the button shows the not-yet-available message instead of
        // opening anything.
        zp::core::unregisterOpener(QStringLiteral("mfofertaaparece"));
        f->BitBtn4->click();
        QCOMPARE(script.lastText(), QStringLiteral(ZP_NOT_YET_AVAILABLE));
        int opened = 0;
        // The lambda counts opening requests; it captures the local counter by reference, so it is
        // unregistered before the test returns.
        zp::core::registerOpener(QStringLiteral("mfofertaaparece"), [&](const zp::core::OpenRequest &) { ++opened; });
        script.clear();
        f->BitBtn4->click();
        QCOMPARE(opened, 1);
        QVERIFY(script.shown().isEmpty());
        zp::core::unregisterOpener(QStringLiteral("mfofertaaparece"));
    }

    void reportOfTheDwellingCase()
    {
        zp::DialogScript script;
        sizeC1();
        f->ComboBox2->setCurrentText(QStringLiteral("PVC"));
        f->ComboBox4->setCurrentText(QStringLiteral("110"));
        f->ComboBox3->setCurrentText(QStringLiteral("0,030"));

        std::vector<zp::report::Page> shown;
        {
            // While the handler lives, the preview is delivered to the lambda instead of a window;
            // the closing brace ends the interception before the pages are checked.
            zp::report::ScopedPreviewHandler handler(
                [&](const zp::report::ReportDescription &d, const std::vector<zp::report::Page> &pages) {
                    QCOMPARE(d.orientation, zp::report::Orientation::Landscape);
                    shown = pages;
                });
            f->BitBtn2->click();
        }
        QCOMPARE(shown.size(), size_t(1));
        const auto *title = shown[0].findText(QStringLiteral("Tipul pct.de consum"));
        QVERIFY(title);
        // The column title must start at or right of 141.9 in page units, keeping it clear of the
        // columns to its left.
        QVERIFY(title->rect.left() >= 141.9);
        QVERIFY(shown[0].findText(QStringLiteral("3,508")));

        const QString pdf = dir_.filePath(QStringLiteral("canalizare.pdf"));
        QString error;
        const auto *r = raportcanalizare();
        QVERIFY2(zp::report::exportPdf(pdf, r->description(), shown, &error), qPrintable(error));
        const QStringList pages = sanitarytest::pdfPages(pdf);
        // sanitarytest::pdfPages yields no pages when the text extractor is missing, which skips
        // the PDF half of the test instead of failing it.
        if (pages.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QCOMPARE(pages.size(), 1);
        const QString text = pages[0];
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Gc - Debitul de calcul = +3,508"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Viteza reala de curgere \\(m/s\\)= +1,33"))));
        QVERIFY(text.contains(QStringLiteral("Raport de proiectare Canalizare Menajera")));
        QVERIFY(text.contains(QStringLiteral("Proiectarea retelelor de canalizare")));
        // Each fixture name occurs exactly once in the extracted text, so no detail row is printed
        // twice.
        for (const char *n : {"Closet", "Lavoar", "Sifon ptr dus", "Sifon masini spalat"})
            QCOMPARE(text.count(QString::fromLatin1(n)), 1);
    }

    void longListRepeatsTheValueBlock()
    {
        zp::DialogScript script;
        pipe("C1", "K1");
        // Sixty sinks are too many for one page, so the report must break onto two or more pages.
        place("Chiuveta", 60);
        f->BitBtn1->click();
        const auto pages = raportcanalizare()->pages(f->table(), [this] { return f->reportValues(); });
        QVERIFY(pages.size() >= 2);
        int details = 0;
        // Every page repeats the value block, the sized flow, the column title and its own page
        // number, while the detail rows are spread across the pages and together add up to the
        // sixty placed.
        for (const auto &p : pages) {
            QVERIFY(p.findText(QStringLiteral("Gc - Debitul de calcul =")));
            QVERIFY(p.findText(box(f, "Edit3")));
            QVERIFY(p.findText(QStringLiteral("Coloana/conduct.")));
            QVERIFY(p.findText(QStringLiteral("Pagina %1").arg(p.number)));
            details += int(p.itemsOf(QStringLiteral("Denumirea")).size());
        }
        QCOMPARE(details, 60);
    }

    void emptyTableGivesOnePage()
    {
        // With no fixture placed, the report still lays out one page with its title and no detail
        // rows.
        const auto pages = raportcanalizare()->pages(f->table(), [this] { return f->reportValues(); });
        QCOMPARE(pages.size(), size_t(1));
        QVERIFY(pages[0].itemsOf(QStringLiteral("Denumirea")).empty());
        QVERIFY(pages[0].findText(QStringLiteral("Dimensionarea Retelei de Canalizare")));
    }
};

QTEST_MAIN(TestSewageForm)
#include "tst_sewage_form.moc"
