// The cold-water forms driven headless by their controls' names on a dwelling
// at 10 °C in steel: two end sections, the intermediate section that collects
// them, the section report, the pump, the elevated tank and the hydrophore.
#include "core/context.h"
#include "core/menuwiring.h"
#include "heating/equipment.h"
#include "heating/networktables.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/report/render.h"
#include "platform/report/tablesource.h"
#include "platform/table/layouts.h"
#include "platform/table/tablefile.h"
#include "sanitary/coldwater.h"
#include "sanitary/coldwaterreports.h"
#include "sanitary/coldwatersizing.h"
#include "sanitary/mfaparecemenajera.h"
#include "sanitary/mfcalcululpompei.h"
#include "sanitary/mfhidrofor.h"
#include "sanitary/mfrezervordeinaltime.h"
#include "sanitary/mftronsoanereceinterm.h"
#include "sanitarytest.h"
#include "sanitary/openers.h"
#include "tests/designerinput.h"
#include "tests/platform/table/tablehelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace zp::sanitary;
using zp::Answer;
using zp::core::ctx;
using zp::table::TableFile;

namespace {

void activate(zp::Form *f)
{
    zp::guard(f, [f] { f->FormActivate(); });
}

zp::table::TablePtr writeTable(const QString &folder, const QString &name, const zp::table::Fields &fields,
                               const QList<QStringList> &rows)
{
    QDir().mkpath(folder);
    const QString old = TableFile::resolvedPath(folder, name);
    if (!old.isEmpty())
        QFile::remove(old);
    const auto t = TableFile::create(folder, name, fields);
    for (const QStringList &r : rows)
        t->appendRow(r);
    t->save();
    return t;
}

void writeCatalogues()
{
    const QString cat = zp::desktop::catalogFolder();
    writeTable(cat, QStringLiteral("debitesp.dbf"),
               zp::table::alphaFields({{"NR", 5}, {"APA", 20}, {"TIP", 100}, {"ECHIVALENT", 10}, {"DEBIT_SP", 10}}),
               {{"1", "rece+calda", "Lavoar", "0,35", "0,07"},
                {"2", "rece+calda", "Spalator", "1", "0,2"},
                {"3", "rece", "Closet cu rezervor", "0,5", "0,1"},
                {"4", "rece", "Masina de spalat rufe", "1", "0,2"}});
    const auto pipeFields = zp::table::alphaFields(
        {{"Diametrul", 20}, {"R", 15}, {"Debit", 15}, {"Viteza", 15}, {"Pret", 15}, {"Cod", 20}});
    writeTable(cat, QStringLiteral("teavaotel.db"), pipeFields,
               {{"1", "25", "700", "0,5", "20", "OT1"},
                {"1", "38", "900", "0,6", "20", "OT1"},
                {"1", "60", "1100", "0,7", "20", "OT1"},
                {"1 1/4", "10", "900", "0,3", "28", "OT114"},
                {"1 1/4", "18", "1300", "0,4", "28", "OT114"},
                {"1 1/4", "30", "1700", "0,5", "28", "OT114"}});
    writeTable(cat, QStringLiteral("fitingotel.db"),
               zp::table::alphaFields({{"Denumire", 40}, {"diametrul", 20}, {"zeta", 10}, {"Observatii", 20},
                                       {"Pret", 15}, {"Cod", 20}}),
               {{"Cot 90", "1", "1,5", "", "4,20", "C1"},
                {"Robinet", "1", "0,5", "", "35,00", "R1"},
                {"Cot 90", "1 1/4", "1,5", "", "6,10", "C114"},
                {"Teu", "1 1/4", "1,5", "", "9,00", "T114"}});
    auto pump = [](const char *marca, const char *tip, const char *seria, const char *debit) {
        QStringList r(zp::heating::pump::FieldCount);
        r[zp::heating::pump::Marca] = QString::fromLatin1(marca);
        r[zp::heating::pump::Tip] = QString::fromLatin1(tip);
        r[zp::heating::pump::Seria] = QString::fromLatin1(seria);
        r[zp::heating::pump::Alimentare] = QStringLiteral("230");
        r[zp::heating::pump::Debit] = QString::fromLatin1(debit);
        r[zp::heating::pump::Inaltime] = QStringLiteral("20");
        r[zp::heating::pump::Pret] = QStringLiteral("1500");
        r[zp::heating::pump::Cod] = QStringLiteral("P-") + QString::fromLatin1(tip);
        return r;
    };
    const QString pumps = QString::fromLatin1(zp::heating::kPumpCatalogue);
    writeTable(cat, pumps, zp::table::layoutOf(pumps).fields,
               {pump("AP", "3-40", "AP3", "2,5"), pump("AP", "3-60", "AP3", "3"), pump("AP", "1-40", "AP1", "1,5"),
                pump("H", "6-40", "H6", "6")});
}

QStringList sectionRows(const QString &folder)
{
    const auto t = TableFile::openUnshared(folder, QString::fromLatin1(kColdSectionTable));
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList v = t->rowValues(r);
        for (QString &s : v)
            s = s.trimmed();
        out << v.join(QLatin1Char('|'));
    }
    return out;
}

void setPosition(zp::DBGrid *g, int field, const QString &value)
{
    for (int i = 0; i < g->count(); ++i)
        if (g->table()->value(g->rows()[i], field).trimmed() == value) {
            g->setPosition(i);
            return;
        }
    qFatal("no row %s", qPrintable(value));
}

// The line of the grid that shows `value` in `field`.
int lineOf(zp::DBGrid *g, int field, const QString &value)
{
    for (int i = 0; i < g->count(); ++i)
        if (g->table()->value(g->rows()[i], field).trimmed() == value)
            return i;
    qFatal("no row %s", qPrintable(value));
}

// Where a cell of a grid stands in its viewport, brought into view.
QPoint cellPoint(zp::DBGrid *g, int line, int column)
{
    const QModelIndex i = g->model()->index(line, column);
    g->scrollTo(i);
    return g->visualRect(i).center();
}

// A cell clicked, its editor opened with F2, `text` typed over what it holds and Enter.
bool typeInCell(zp::DBGrid *g, int line, int field, const QString &text)
{
    designerinput::clickAt(g->viewport(), cellPoint(g, line, field));
    return designerinput::pressKey(Qt::Key_F2) && designerinput::typeOver(text) &&
           designerinput::pressKey(Qt::Key_Return);
}

// Two fitting groups of section T1, as the end-section form records them; `first`, when
// given, stands for the first.
void writeSections(const QString &folder, const QStringList &first = {})
{
    const auto t = openOrCreateColdSections(folder);
    t->appendRow(first.isEmpty()
                     ? QStringList{"T1", "Otel", "1", "6", "Cot 90 C1", "1", "228,00", "1,50", "6", "0,24", "4,20", "C1"}
                     : first);
    t->appendRow({"T1", "Otel", "1", "6", "Robinet R1", "1", "228,00", "0,50", "6", "0,24", "35,00", "R1"});
    t->save();
}

// The fitting groups of tronsaparece.db, each row its fields joined by "|".
void writeSectionRows(const QString &folder, const QStringList &rows)
{
    const auto t = openOrCreateColdSections(folder);
    for (const QString &r : rows)
        t->appendRow(r.split(QLatin1Char('|')));
    t->save();
}

QString storedValue(const QString &folder, const char *table, int row, int field)
{
    return TableFile::openUnshared(folder, QString::fromLatin1(table))->value(row, field).trimmed();
}

QStringList items(QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace

class TestColdWaterForms : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString folder() const { return dir_.path(); }

    // A group of points from the catalogue on a section.
    void place(Tmfaparecemenajera *f, const char *type, const char *count, const char *section, const QString &kind)
    {
        setPosition(f->zebdbgrid1, 2, QString::fromLatin1(type));
        f->zebdbgrid1CellClick();
        QVERIFY(f->Panel4->isVisibleTo(f));
        f->Edit2->setText(QString::fromLatin1(count));
        f->Edit3->setText(QString::fromLatin1(section));
        f->ComboBox1->setCurrentText(kind);
        f->Button1->click();
    }
    // Records `count` fittings of a kind on the form's section.
    void fitting(ColdSectionForm *f, zp::DBGrid *grid, const char *name, const char *count)
    {
        zp::DialogScript script;
        script.answer(Answer::Ok).text(QString::fromLatin1(count));
        setPosition(grid, 0, QString::fromLatin1(name));
        emit grid->rowClicked();
        QVERIFY2(script.shown().size() == 2, qPrintable(script.texts().join('|'))); // the question and the count
    }

    // The form up and active in front of the designer.
    void showActive(zp::Form *f)
    {
        f->showModeless();
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
    }

    // The sum of equivalents of section T1 for a dwelling in steel, as "Valideaza" shows it.
    QString sumOfT1(Tmfaparecemenajera *f)
    {
        f->ComboBox2->setCurrentIndex(0);
        f->ComboBox3->setCurrentText(QStringLiteral("Otel"));
        f->Edit6->setText(QStringLiteral("T1"));
        designerinput::clickAt(f->BitBtn1);
        return f->Edit8->text();
    }

    // A grid with editable cells of one of the forms: the placed points with two groups on
    // T1 (a sink, two washbasins), or the fittings of an end or an intermediate section
    // with two groups on T1.
    zp::DBGrid *editableGrid(const QString &grid, zp::Form *&form, int &field, const QStringList &firstFitting = {})
    {
        if (grid == QLatin1String("points")) {
            auto *f = mfaparecemenajera();
            activate(f);
            place(f, "Spalator", "1", "T1", kMixerTaps);
            place(f, "Lavoar", "2", "T1", kMixerTaps);
            form = f;
            field = drawpoint::Numar;
            return f->zebdbgrid2;
        }
        writeSections(folder(), firstFitting);
        ColdSectionForm *f = grid == QLatin1String("end fittings") ? static_cast<ColdSectionForm *>(mfaparecemenajera())
                                                                    : mftronsoanereceinterm();
        activate(f);
        form = f;
        field = coldsec::Numar;
        return f->zebdbgrid4;
    }

    // Both end sections of the acceptance case.
    void endSections()
    {
        auto *f = mfaparecemenajera();
        activate(f);
        place(f, "Lavoar", "2", "T1", kMixerTaps);
        place(f, "Spalator", "2", "T1", kMixerTaps);
        place(f, "Closet cu rezervor", "1", "T1", kColdOnly);
        place(f, "Spalator", "1", "T2", kMixerTaps);
        place(f, "Masina de spalat rufe", "1", "T2", kColdOnly);
        f->ComboBox2->setCurrentIndex(0);
        f->ComboBox3->setCurrentText(QStringLiteral("Otel"));

        f->Edit6->setText(QStringLiteral("T1"));
        f->BitBtn1->click();
        QCOMPARE(f->Edit8->text(), QStringLiteral("2,39"));
        QCOMPARE(f->Edit9->text(), QStringLiteral("0,24"));
        QCOMPARE(items(f->ComboBox4), (QStringList{"1", "1 1/4"}));
        QCOMPARE(f->Edit10->text(), QStringLiteral("0")); // no diameter is chosen by itself
        f->ComboBox4->setCurrentIndex(0);
        QCOMPARE(f->Edit10->text(), QStringLiteral("1"));
        QCOMPARE(f->zebdbgrid3->count(), 2); // "1" only, not "1 1/4"
        f->Edit7->setText(QStringLiteral("6"));
        f->Edit13->setText(QStringLiteral("6"));
        fitting(f, f->zebdbgrid3, "Cot 90", "3");
        fitting(f, f->zebdbgrid3, "Robinet", "1");
        QCOMPARE(f->Edit12->text(), QStringLiteral("228,00"));
        QCOMPARE(f->Edit11->text(), QStringLiteral("0,50"));

        f->Edit6->setText(QStringLiteral("T2"));
        f->BitBtn1->click();
        QCOMPARE(f->Edit8->text(), QStringLiteral("1,70"));
        QCOMPARE(f->Edit9->text(), QStringLiteral("0,20"));
        f->ComboBox4->setCurrentText(QStringLiteral("1"));
        f->Edit7->setText(QStringLiteral("4"));
        f->Edit13->setText(QStringLiteral("9"));
        fitting(f, f->zebdbgrid3, "Cot 90", "2");
        QCOMPARE(f->Edit12->text(), QStringLiteral("152,00"));
        QCOMPARE(f->Edit11->text(), QStringLiteral("3,00"));
    }

    // The intermediate section T3 on T1 and T2; `comeBack`: the designer goes to another
    // window and back between choosing the sections and recording the fittings.
    void intermediateSection(bool comeBack = false)
    {
        auto *g = mftronsoanereceinterm();
        activate(g);
        for (const char *s : {"T1", "T2"}) {
            zp::DialogScript script;
            script.answer(Answer::Ok);
            setPosition(g->zebdbgrid1, coldsec::Tronson, QString::fromLatin1(s));
            emit g->zebdbgrid1->rowClicked();
        }
        if (comeBack) {
            activate(g);
            QCOMPARE(g->selectionCounter(), 3);
            QCOMPARE(g->StringGrid1->rowCountTotal(), 3);
            QCOMPARE(g->StringGrid1->cell(0, 1), QStringLiteral("T1"));
            QCOMPARE(g->StringGrid1->cell(0, 2), QStringLiteral("T2"));
            QCOMPARE(g->highestPoint(), 9.0);
        }
        QCOMPARE(g->Edit2->text(), QStringLiteral("0,44"));
        QCOMPARE(g->Edit3->text(), QStringLiteral("380"));
        QCOMPARE(g->Edit4->text(), QStringLiteral("8"));
        QCOMPARE(g->Edit13->text(), QStringLiteral("9,000"));
        g->Edit1->setText(QStringLiteral("T3"));
        g->ComboBox3->setCurrentText(QStringLiteral("Otel"));
        QCOMPARE(items(g->ComboBox1), QStringList{"1 1/4"});
        g->ComboBox1->setCurrentIndex(0);
        g->Edit7->setText(QStringLiteral("10"));
        fitting(g, g->zebdbgrid3, "Teu", "2");
        QCOMPARE(g->Edit12->text(), QStringLiteral("300,00"));
        QCOMPARE(g->Edit11->text(), QStringLiteral("3,00"));
    }

private slots:
    void initTestCase()
    {
        zp::sanitary::registerForms();
        writeCatalogues();
    }

    void init()
    {
        zp::core::resetContext();
        zp::FormRegistry::destroyAll();
        for (const QString &name : QDir(folder()).entryList(QDir::Files))
            QFile::remove(QDir(folder()).filePath(name));
        ctx().projectFolder = folder();
        ctx().clientFolder = folder();
    }

    void wiredToTheMenu()
    {
        for (const char *t : {"mfaparecemenajera", "mftronsoanereceinterm", "mfcalcululpompei", "mfrezervordeinaltime",
                              "mfhidrofor"})
            QVERIFY2(zp::core::hasOpener(QString::fromLatin1(t)), t);
    }

    void sectionsOfTheDwelling()
    {
        endSections();
        intermediateSection();
        QCOMPARE(sectionRows(folder()),
                 (QStringList{"T1|Otel|1|6|Cot 90 C1|3|228,00|4,50|6|0,24|4,20|C1",
                              "T1|Otel|1|6|Robinet R1|1|228,00|0,50|6|0,24|35,00|R1",
                              "T2|Otel|1|4|Cot 90 C1|2|152,00|3,00|9|0,20|4,20|C1",
                              "T3|Otel|1 1/4|10|Teu|2|300,00|3,00|9,000|0,44|9,00|T114"}));
        // The new rows show in the section list at once.
        QCOMPARE(mftronsoanereceinterm()->zebdbgrid1->count(), 4);
    }

    // Coming back to the form keeps the sections chosen: the new section's fittings carry
    // their summed flow and highest point.
    void selectionKeptOnActivation()
    {
        endSections();
        intermediateSection(true);
        QCOMPARE(sectionRows(folder()).last(), QStringLiteral("T3|Otel|1 1/4|10|Teu|2|300,00|3,00|9,000|0,44|9,00|T114"));
        // A section chosen after coming back goes to the next row, and is not counted twice.
        auto *g = mftronsoanereceinterm();
        zp::DialogScript script;
        script.answer(Answer::Ok);
        setPosition(g->zebdbgrid1, coldsec::Tronson, QStringLiteral("T2"));
        emit g->zebdbgrid1->rowClicked();
        QCOMPARE(script.lastText(), QStringLiteral("Acest tronson a mai fost selectionat odata"));
        QCOMPARE(g->Edit2->text(), QStringLiteral("0,44"));
    }

    void sectionSelectedTwiceAndRefresh()
    {
        endSections();
        auto *g = mftronsoanereceinterm();
        activate(g);
        zp::DialogScript script;
        script.answer(Answer::Ok);
        setPosition(g->zebdbgrid1, coldsec::Tronson, QStringLiteral("T2"));
        emit g->zebdbgrid1->rowClicked();
        setPosition(g->zebdbgrid1, coldsec::Tronson, QStringLiteral("T2"));
        emit g->zebdbgrid1->rowClicked();
        QCOMPARE(script.lastText(), QStringLiteral("Acest tronson a mai fost selectionat odata"));
        QCOMPARE(g->Edit2->text(), QStringLiteral("0,2"));
        QCOMPARE(g->Edit13->text(), QStringLiteral("9,000"));
        g->BitBtn4->click();
        QCOMPARE(g->selectionCounter(), 1);
        QCOMPARE(g->StringGrid1->rowCountTotal(), 1);
        for (zp::NumberBox *e : {g->Edit2, g->Edit3, g->Edit4})
            QCOMPARE(e->text(), QStringLiteral("0"));
        // The highest point belongs to the new selection alone.
        script.answer(Answer::Ok);
        setPosition(g->zebdbgrid1, coldsec::Tronson, QStringLiteral("T1"));
        emit g->zebdbgrid1->rowClicked();
        QCOMPARE(g->Edit13->text(), QStringLiteral("6,000"));
        QCOMPARE(g->StringGrid1->cell(0, 1), QStringLiteral("T1"));
        QCOMPARE(g->StringGrid1->cell(1, 1), QStringLiteral("Otel"));
    }

    void badEntriesStoreNothing_data()
    {
        QTest::addColumn<QString>("count");  // typed in the count box; null: Cancel
        QTest::addColumn<QString>("length"); // Edit7
        QTest::addColumn<QString>("message"); // empty: no message
        QTest::addRow("cancel") << QString() << "6" << "";
        QTest::addRow("count 0") << "0" << "6"
                                 << "Numarul de fitinguri trebuie sa fie un numar intreg mai mare ca 0, nu '0'.";
        QTest::addRow("count 1,5") << "1,5" << "6"
                                   << "Numarul de fitinguri trebuie sa fie un numar intreg mai mare ca 0, nu '1,5'.";
        QTest::addRow("empty length") << "2" << ""
                                      << "Lungimea tronsonului in metri: '' is not a valid floating point value";
    }
    void badEntriesStoreNothing()
    {
        QFETCH(QString, count);
        QFETCH(QString, length);
        QFETCH(QString, message);
        auto *f = mfaparecemenajera();
        activate(f);
        f->ComboBox3->setCurrentText(QStringLiteral("Otel"));
        f->Edit6->setText(QStringLiteral("T9"));
        f->Edit9->setText(QStringLiteral("0,24"));
        f->ComboBox4->setCurrentIndex(0);
        f->Edit7->setText(length);
        zp::DialogScript script;
        script.answer(Answer::Ok).text(count);
        setPosition(f->zebdbgrid3, 0, QStringLiteral("Cot 90"));
        emit f->zebdbgrid3->rowClicked();
        QVERIFY(sectionRows(folder()).isEmpty());
        QCOMPARE(script.shown().size(), message.isEmpty() ? 2 : 3);
        if (!message.isEmpty())
            QCOMPARE(script.lastText(), message);
    }

    void pointEntriesAreChecked()
    {
        auto *f = mfaparecemenajera();
        activate(f);
        zp::DialogScript script;
        setPosition(f->zebdbgrid1, 2, QStringLiteral("Lavoar"));
        f->zebdbgrid1CellClick();
        f->Edit3->setText(QStringLiteral("T1"));
        f->ComboBox1->setCurrentText(kMixerTaps);
        f->Button1->click();
        QCOMPARE(script.lastText(), QStringLiteral("Completati toate datele cerute"));
        f->Edit2->setText(QStringLiteral("0"));
        f->Button1->click();
        QCOMPARE(script.lastText(), QStringLiteral("Numarul trebuie sa fie un numar intreg mai mare ca 0, nu '0'."));
        QCOMPARE(TableFile::openUnshared(folder(), QString::fromLatin1(kDrawPointTable))->rowCount(), 0);
        f->BitBtn1->click();
        QCOMPARE(script.lastText(), QStringLiteral("Alegeti o destinatie cladirii"));
        f->ComboBox2->setCurrentIndex(0);
        f->BitBtn1->click();
        QCOMPARE(script.lastText(), QStringLiteral("Alegeti un material pentru teava"));
    }

    // A group of points is stored by its "Valideaza" alone: Enter after a draw point was
    // chosen in the catalogue, in a placed group clicked (after F2 and a count typed there
    // too) or in the count box, stores no group, and the entry stays open.
    void enterStoresNoGroupOfPoints_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("sum"); // of T1 at the next "Valideaza"
        QTest::newRow("a placed group clicked") << "grid" << "0,70";
        QTest::newRow("a placed group clicked, F2, 4") << "grid F2" << "2,80"; // the count typed in place
        QTest::newRow("Numarul") << "box" << "0,70";
    }
    void enterStoresNoGroupOfPoints()
    {
        QFETCH(QString, where);
        QFETCH(QString, sum);
        auto *f = mfaparecemenajera();
        activate(f);
        place(f, "Spalator", "1", "T1", kMixerTaps);
        showActive(f);
        zp::DialogScript script;
        const int washer = lineOf(f->zebdbgrid1, 2, QStringLiteral("Masina de spalat rufe"));
        designerinput::clickAt(f->zebdbgrid1->viewport(), cellPoint(f->zebdbgrid1, washer, 0));
        QVERIFY(f->Panel4->isVisible());
        QCOMPARE(f->Edit1->text(), QStringLiteral("Masina de spalat rufe"));
        QCOMPARE(f->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(f->Edit3->text(), QStringLiteral("T1"));
        if (where == QLatin1String("box")) {
            designerinput::clickAt(f->Edit2);
        } else {
            designerinput::clickAt(f->zebdbgrid2->viewport(), cellPoint(f->zebdbgrid2, 0, drawpoint::Numar));
            if (where == QLatin1String("grid F2")) {
                QVERIFY(designerinput::pressKey(Qt::Key_F2));
                QVERIFY(designerinput::type(QStringLiteral("4")));
            }
        }
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        QVERIFY(f->Panel4->isVisible());
        QCOMPARE(TableFile::openUnshared(folder(), QString::fromLatin1(kDrawPointTable))->rowCount(), 1);
        QCOMPARE(sumOfT1(f), sum);
        QCOMPARE(script.texts(), QStringList());
        f->hide();
    }

    // The placed points and the fittings of both section forms edit in place with the
    // designer's keys: the count typed is stored as the editor closes, and the section's
    // next sums count it.
    void cellsEditInPlace_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("ending");
        for (const char *grid : {"points", "end fittings", "intermediate fittings"})
            for (const char *opening : {"F2", "double click", "typing"})
                for (const char *ending : {"Enter", "leaving"})
                    QTest::addRow("%s, %s, %s", grid, opening, ending) << grid << opening << ending;
    }
    void cellsEditInPlace()
    {
        QFETCH(QString, grid);
        QFETCH(QString, opening);
        QFETCH(QString, ending);
        zp::Form *form = nullptr;
        int field = 0;
        zp::DBGrid *g = editableGrid(grid, form, field);
        showActive(form);
        zp::DialogScript script;
        const QPoint cell = cellPoint(g, 0, field);
        if (opening == QLatin1String("F2")) {
            designerinput::clickAt(g->viewport(), cell);
            QVERIFY(designerinput::pressKey(Qt::Key_F2));
            QVERIFY(designerinput::typeOver(QStringLiteral("3")));
        } else if (opening == QLatin1String("double click")) {
            designerinput::doubleClickAt(g->viewport(), cell);
            QVERIFY(designerinput::typeOver(QStringLiteral("3")));
        } else {
            designerinput::clickAt(g->viewport(), cell);
            QVERIFY(designerinput::type(QStringLiteral("3")));
        }
        if (ending == QLatin1String("Enter"))
            QVERIFY(designerinput::pressKey(Qt::Key_Return));
        else
            designerinput::clickAt(g->viewport(), cellPoint(g, 1, field));
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(g->model()->data(g->model()->index(0, field)).toString().trimmed(), QStringLiteral("3"));
        const char *table = grid == QLatin1String("points") ? kDrawPointTable : kColdSectionTable;
        QCOMPARE(storedValue(folder(), table, 0, field), QStringLiteral("3"));
        QCOMPARE(storedValue(folder(), table, 1, field), QString::fromLatin1(grid == QLatin1String("points") ? "2" : "1"));
        if (grid == QLatin1String("points"))
            QCOMPARE(sumOfT1(static_cast<Tmfaparecemenajera *>(form)), QStringLiteral("2,59")); // 3 x 0,7 + 2 x 0,35 x 0,7
        form->hide();
    }

    // A count typed in place is a whole number from 1 up, as "Valideaza" takes "Numarul":
    // another text is refused with a message naming the column and the line, the row keeps
    // its count, and the count typed again is taken.
    void typedCountsAreWhole_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("points, 0") << "points" << "0"
                                   << "Numar, linia 1 trebuie sa fie un numar intreg mai mare ca 0, nu '0'.";
        QTest::newRow("points, 1,5") << "points" << "1,5"
                                     << "Numar, linia 1 trebuie sa fie un numar intreg mai mare ca 0, nu '1,5'.";
        QTest::newRow("points, abc") << "points" << "abc"
                                     << "Numar, linia 1 trebuie sa fie un numar intreg mai mare ca 0, nu 'abc'.";
        QTest::newRow("points, nothing") << "points" << ""
                                         << "Numar, linia 1 trebuie sa fie un numar intreg mai mare ca 0, nu ''.";
        QTest::newRow("end fittings, -2") << "end fittings" << "-2"
                                          << "numar, linia 1 trebuie sa fie un numar intreg mai mare ca 0, nu '-2'.";
        QTest::newRow("intermediate fittings, x") << "intermediate fittings" << "x"
                                                  << "numar, linia 1 trebuie sa fie un numar intreg mai mare ca 0, nu 'x'.";
    }
    void typedCountsAreWhole()
    {
        QFETCH(QString, grid);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        zp::Form *form = nullptr;
        int field = 0;
        zp::DBGrid *g = editableGrid(grid, form, field);
        showActive(form);
        const char *table = grid == QLatin1String("points") ? kDrawPointTable : kColdSectionTable;
        const QString before = storedValue(folder(), table, 0, field);
        zp::DialogScript script;
        designerinput::clickAt(g->viewport(), cellPoint(g, 0, field));
        QVERIFY(designerinput::pressKey(Qt::Key_F2));
        QVERIFY(designerinput::typeOver(typed));
        if (typed.isEmpty())
            QVERIFY(designerinput::pressKey(Qt::Key_Delete));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        QTRY_COMPARE(script.texts(), QStringList{message});
        QCOMPARE(storedValue(folder(), table, 0, field), before);
        QCOMPARE(g->model()->data(g->model()->index(0, field)).toString().trimmed(), before);
        // Typed again, a whole count is taken.
        script.clear();
        QApplication::setActiveWindow(form);
        QVERIFY(typeInCell(g, 0, field, QStringLiteral("2")));
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(storedValue(folder(), table, 0, field), QStringLiteral("2"));
        form->hide();
    }

    // A fitting count typed in place carries the group's local loss with it: count x zeta,
    // the zeta the form's catalogue holds for the group's code when that is the catalogue of
    // the group's material, else the group's own (its loss over its count before). The
    // section's next sums and the pump head count the new loss; a refused count changes
    // neither. The first group of T1: a "Cot 90" storing a loss of 2,00, the second 0,50.
    void typedFittingCountCarriesItsLoss_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("catalogue");   // the form holds fitingotel.db (zeta of C1: 1,5)
        QTest::addColumn<QString>("material"); // of the first group
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("count");    // stored before
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("loss");     // stored after
        QTest::addColumn<QString>("sum");      // of T1's local losses, T1 chosen in the intermediate form
        QTest::addColumn<QString>("head");     // of the pump
        const QString refused = QStringLiteral("numar, linia 1 trebuie sa fie un numar intreg mai mare ca 0, nu 'abc'.");
        for (const char *grid : {"end fittings", "intermediate fittings"}) {
            QTest::addRow("%s, zeta of the catalogue", grid)
                << grid << true << "Otel" << "C1" << "1" << "30" << "45,00" << "45,5" << "6,05";
            QTest::addRow("%s, zeta of the group", grid)
                << grid << false << "Otel" << "C1" << "1" << "30" << "60,00" << "60,5" << "6,06";
            QTest::addRow("%s, abc", grid) << grid << true << "Otel" << "C1" << "1" << "abc" << "2,00" << "2,5" << "6,00";
        }
        QTest::newRow("a code the catalogue lacks")
            << "end fittings" << true << "Otel" << "X9" << "1" << "30" << "60,00" << "60,5" << "6,06";
        QTest::newRow("a group of another material")
            << "end fittings" << true << "Cupru" << "C1" << "1" << "30" << "60,00" << "60,5" << "6,06";
        QTest::newRow("two fittings before")
            << "end fittings" << false << "Otel" << "C1" << "2" << "30" << "30,00" << "30,5" << "6,03";
        QTest::newRow("no count before") // no zeta to be had: the loss stays
            << "end fittings" << false << "Otel" << "C1" << "0" << "30" << "2,00" << "2,5" << "6,00";
    }
    void typedFittingCountCarriesItsLoss()
    {
        QFETCH(QString, grid);
        QFETCH(bool, catalogue);
        QFETCH(QString, material);
        QFETCH(QString, code);
        QFETCH(QString, count);
        QFETCH(QString, typed);
        QFETCH(QString, loss);
        QFETCH(QString, sum);
        QFETCH(QString, head);
        zp::Form *form = nullptr;
        int field = 0;
        zp::DBGrid *g = editableGrid(grid, form, field,
                                     {"T1", material, "1", "6", "Cot 90 " + code, count, "228,00", "2,00", "6", "0,24",
                                      "4,20", code});
        if (catalogue) { // the designer took a diameter of steel: its fittings are listed
            auto *end = qobject_cast<Tmfaparecemenajera *>(form);
            auto *mid = qobject_cast<Tmftronsoanereceinterm *>(form);
            (end ? end->Edit9 : mid->Edit2)->setText(QStringLiteral("0,24"));
            (end ? end->ComboBox3 : mid->ComboBox3)->setCurrentText(QStringLiteral("Otel"));
            QComboBox *diameters = end ? end->ComboBox4 : mid->ComboBox1;
            diameters->setCurrentIndex(diameters->findText(QStringLiteral("1")));
            QCOMPARE(static_cast<ColdSectionForm *>(form)->zebdbgrid3->count(), 2);
        }
        showActive(form);
        zp::DialogScript script;
        QVERIFY(typeInCell(g, 0, field, typed));
        if (typed == QLatin1String("abc")) {
            QTRY_COMPARE(script.texts().size(), 1);
            QVERIFY2(script.lastText().startsWith(QStringLiteral("numar, linia 1")), qPrintable(script.lastText()));
        } else {
            QCOMPARE(script.texts(), QStringList());
        }
        const QString stored = typed == QLatin1String("abc") ? count : typed;
        QCOMPARE(storedValue(folder(), kColdSectionTable, 0, coldsec::Numar), stored);
        QCOMPARE(storedValue(folder(), kColdSectionTable, 0, coldsec::Rezloc), loss);
        QCOMPARE(g->model()->data(g->model()->index(0, coldsec::Rezloc)).toString().trimmed(), loss);
        QCOMPARE(storedValue(folder(), kColdSectionTable, 1, coldsec::Rezloc), QStringLiteral("0,50"));
        form->hide();

        auto *mid = mftronsoanereceinterm();
        activate(mid);
        script.clear();
        script.answer(Answer::Ok);
        setPosition(mid->zebdbgrid1, coldsec::Tronson, QStringLiteral("T1"));
        emit mid->zebdbgrid1->rowClicked();
        QCOMPARE(mid->Edit4->text(), sum);
        auto *pump = mfcalcululpompei();
        activate(pump);
        QCOMPARE(pump->Edit1->text(), head);
    }

    // A length or a height typed into a fitting group is the section's: every row of the
    // section takes it, and each row's linear loss follows its length with the row's own
    // loss per metre (its loss over its length before) or, where it had no length, the pipe
    // catalogue's for its material, diameter and flow — never the R of the diameter the form
    // holds. The intermediate form's sums and the section report then read the same figures
    // whichever row of the section they reach. A length whose loss cannot be worked out is
    // refused and changes nothing. T1: an elbow and a valve, length 6 (R 38); T2 one group.
    void typedSectionDataKeepsTheSectionTogether_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("rows");   // before
        QTest::addColumn<bool>("otherDiameter"); // the form holds diameter 1 1/4 of steel
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");    // empty: taken
        QTest::addColumn<QStringList>("stored");  // after
        QTest::addColumn<QString>("linear");     // Edit3 of the intermediate form, T1 chosen by its second row
        QTest::addColumn<QString>("highest");    // its Edit13
        QTest::addColumn<QStringList>("printed"); // the section report's first line of T1
        const QStringList sections{"T1|Otel|1|6|Cot 90 C1|3|228,00|4,50|6|0,24|4,20|C1",
                                   "T1|Otel|1|6|Robinet R1|1|228,00|0,50|6|0,24|35,00|R1",
                                   "T2|Otel|1|4|Cot 90 C1|2|152,00|3,00|9|0,20|4,20|C1"};
        const QStringList longer{"T1|Otel|1|12|Cot 90 C1|3|456,00|4,50|6|0,24|4,20|C1",
                                 "T1|Otel|1|12|Robinet R1|1|456,00|0,50|6|0,24|35,00|R1", sections.at(2)};
        for (const char *grid : {"end fittings", "intermediate fittings"}) {
            QTest::addRow("%s, length", grid) << grid << sections << false << int(coldsec::Lungimea) << "12" << ""
                                              << longer << "456" << "6,000"
                                              << QStringList{"T1", "12", "456,00", "6"};
            QTest::addRow("%s, height", grid)
                << grid << sections << false << int(coldsec::Inaltimea) << "8" << ""
                << QStringList{"T1|Otel|1|6|Cot 90 C1|3|228,00|4,50|8|0,24|4,20|C1",
                               "T1|Otel|1|6|Robinet R1|1|228,00|0,50|8|0,24|35,00|R1", sections.at(2)}
                << "228" << "8,000" << QStringList{"T1", "6", "228,00", "8"};
        }
        QTest::newRow("end fittings, length, the form on another diameter")
            << "end fittings" << sections << true << int(coldsec::Lungimea) << "12" << "" << longer << "456" << "6,000"
            << QStringList{"T1", "12", "456,00", "6"};
        // No length before: R of steel 1" at 0,1 l/s (360 kg/h) is 25 Pa/m.
        QTest::newRow("end fittings, length, none before")
            << "end fittings"
            << QStringList{"T1|Otel|1|0|Cot 90 C1|3|0,00|4,50|6|0,1|4,20|C1",
                           "T1|Otel|1|0|Robinet R1|1|0,00|0,50|6|0,1|35,00|R1", sections.at(2)}
            << true << int(coldsec::Lungimea) << "12" << ""
            << QStringList{"T1|Otel|1|12|Cot 90 C1|3|300,00|4,50|6|0,1|4,20|C1",
                           "T1|Otel|1|12|Robinet R1|1|300,00|0,50|6|0,1|35,00|R1", sections.at(2)}
            << "300" << "6,000" << QStringList{"T1", "12", "300,00", "6"};
        const QStringList brass{"T1|Alama|1|0|Cot 90 C1|3|0,00|4,50|6|0,24|4,20|C1",
                                "T1|Alama|1|0|Robinet R1|1|0,00|0,50|6|0,24|35,00|R1", sections.at(2)};
        QTest::newRow("intermediate fittings, length, no R to be had")
            << "intermediate fittings" << brass << false << int(coldsec::Lungimea) << "12"
            << "Materialul Alama nu are catalog de tevi." << brass << "0" << "6,000"
            << QStringList{"T1", "0", "0,00", "6"};
    }
    void typedSectionDataKeepsTheSectionTogether()
    {
        QFETCH(QString, grid);
        QFETCH(QStringList, rows);
        QFETCH(bool, otherDiameter);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QStringList, stored);
        QFETCH(QString, linear);
        QFETCH(QString, highest);
        QFETCH(QStringList, printed);
        writeSectionRows(folder(), rows);
        auto *mid = mftronsoanereceinterm();
        ColdSectionForm *f = grid == QLatin1String("end fittings") ? static_cast<ColdSectionForm *>(mfaparecemenajera())
                                                                    : mid;
        activate(f);
        if (otherDiameter) {
            auto *end = static_cast<Tmfaparecemenajera *>(f);
            end->Edit9->setText(QStringLiteral("0,24"));
            end->ComboBox3->setCurrentText(QStringLiteral("Otel"));
            end->ComboBox4->setCurrentIndex(end->ComboBox4->findText(QStringLiteral("1 1/4")));
            QCOMPARE(f->chosenLoss(), 10.0);
        }
        showActive(f);
        zp::DialogScript script;
        QVERIFY(typeInCell(f->zebdbgrid4, 0, field, typed));
        if (message.isEmpty()) {
            QCOMPARE(script.texts(), QStringList());
        } else {
            QTRY_COMPARE(script.texts(), QStringList{message});
            QCOMPARE(f->zebdbgrid4->model()->data(f->zebdbgrid4->model()->index(0, field)).toString().trimmed(),
                     rows.first().split('|').at(field));
        }
        QCOMPARE(sectionRows(folder()), stored);
        f->hide();

        // The intermediate form reaches T1 by its second row.
        activate(mid);
        script.clear();
        script.answer(Answer::Ok);
        mid->zebdbgrid1->setPosition(1);
        emit mid->zebdbgrid1->rowClicked();
        QCOMPARE(mid->Edit3->text(), linear);
        QCOMPARE(mid->Edit13->text(), highest);
        std::vector<zp::report::Page> shown;
        {
            zp::report::ScopedPreviewHandler h(
                [&](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &p) { shown = p; });
            mid->BitBtn1->click();
        }
        QCOMPARE(int(shown.size()), 1);
        const QStringList texts = shown.front().texts();
        const int at = int(texts.indexOf(QStringLiteral("T1")));
        QVERIFY2(at >= 0, qPrintable(texts.join('|')));
        // Name, material, diameter, length, the fitting and its count, the linear loss, the
        // local loss, the height.
        QCOMPARE((QStringList{texts.value(at), texts.value(at + 3), texts.value(at + 6), texts.value(at + 8)}), printed);
    }

    // "Rezistenta locala din tronson" and "Rezistenta liniara calculata" show the group
    // recorded last, and follow a count or a length typed into it, in the form's grid or in
    // the other form's (seen when the designer comes back); a group typed into that is not
    // theirs leaves them. The intermediate form's sums of the chosen sections stay as the
    // choice made them.
    void shownLossesFollowTheirGroup_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("section"); // recorded last, by one group
        QTest::addColumn<QString>("local");   // after the count 5 typed
        QTest::addColumn<QString>("linear");  // after the length 12 typed
        QTest::addColumn<QString>("again");   // the count 6 typed in the other form
        QTest::newRow("end sections") << "end" << "T2" << "7,50" << "456,00" << "9,00";
        QTest::newRow("intermediate sections") << "intermediate" << "T3" << "7,50" << "360,00" << "9,00";
    }
    void shownLossesFollowTheirGroup()
    {
        QFETCH(QString, form);
        QFETCH(QString, section);
        QFETCH(QString, local);
        QFETCH(QString, linear);
        QFETCH(QString, again);
        endSections();
        intermediateSection();
        auto *end = mfaparecemenajera();
        auto *mid = mftronsoanereceinterm();
        ColdSectionForm *f = form == QLatin1String("end") ? static_cast<ColdSectionForm *>(end) : mid;
        ColdSectionForm *other = f == end ? static_cast<ColdSectionForm *>(mid) : end;
        auto *Edit11 = f->findChild<zp::NumberBox *>(QStringLiteral("Edit11"));
        auto *Edit12 = f->findChild<zp::NumberBox *>(QStringLiteral("Edit12"));
        showActive(f);
        zp::DialogScript script;
        const int line = lineOf(f->zebdbgrid4, coldsec::Tronson, section);
        QVERIFY(typeInCell(f->zebdbgrid4, line, coldsec::Numar, QStringLiteral("5")));
        QCOMPARE(storedValue(folder(), kColdSectionTable, f->zebdbgrid4->rows()[line], coldsec::Rezloc), local);
        QCOMPARE(Edit11->text(), local);
        QVERIFY(typeInCell(f->zebdbgrid4, line, coldsec::Lungimea, QStringLiteral("12")));
        QCOMPARE(storedValue(folder(), kColdSectionTable, f->zebdbgrid4->rows()[line], coldsec::Rezlin), linear);
        QCOMPARE(Edit12->text(), linear);
        QCOMPARE(Edit11->text(), local);
        // Another group typed into leaves them.
        QVERIFY(typeInCell(f->zebdbgrid4, 0, coldsec::Numar, QStringLiteral("4")));
        QVERIFY(typeInCell(f->zebdbgrid4, 0, coldsec::Lungimea, QStringLiteral("7")));
        QCOMPARE(Edit11->text(), local);
        QCOMPARE(Edit12->text(), linear);
        QCOMPARE(script.texts(), QStringList());
        // The sums of the sections chosen stay.
        QCOMPARE(mid->Edit3->text(), QStringLiteral("380"));
        QCOMPARE(mid->Edit4->text(), QStringLiteral("8"));

        // The same group typed into in the other form, and the designer back.
        showActive(other);
        QVERIFY(typeInCell(other->zebdbgrid4, lineOf(other->zebdbgrid4, coldsec::Tronson, section), coldsec::Numar,
                           QStringLiteral("6")));
        QCOMPARE(Edit11->text(), local);
        showActive(f);
        QTRY_COMPARE(Edit11->text(), again);
        QCOMPARE(Edit12->text(), linear);
        QCOMPARE(script.texts(), QStringList());
        other->hide();
        f->hide();
    }

    // The columns whose consequences a typed text cannot carry take no typing: neither F2
    // nor typing over the cell opens an editor, and the row stays as it was.
    void sectionColumnsTakeNoTyping_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("opening");
        const std::pair<const char *, int> fields[] = {
            {"Tronson", coldsec::Tronson}, {"material", coldsec::Material}, {"diametrul", coldsec::Diametrul},
            {"fiting", coldsec::Fiting},   {"rezlin", coldsec::Rezlin},     {"rezloc", coldsec::Rezloc},
            {"debitul", coldsec::Debitul}, {"cod", coldsec::Cod}};
        for (const auto &[name, field] : fields)
            QTest::addRow("end fittings, %s, F2", name) << "end fittings" << field << "F2";
        QTest::newRow("intermediate fittings, cod, typing") << "intermediate fittings" << int(coldsec::Cod) << "typing";
        QTest::newRow("intermediate fittings, rezlin, F2") << "intermediate fittings" << int(coldsec::Rezlin) << "F2";
    }
    void sectionColumnsTakeNoTyping()
    {
        QFETCH(QString, grid);
        QFETCH(int, field);
        QFETCH(QString, opening);
        zp::Form *form = nullptr;
        int count = 0;
        zp::DBGrid *g = editableGrid(grid, form, count);
        showActive(form);
        const QStringList before = sectionRows(folder());
        zp::DialogScript script;
        designerinput::clickAt(g->viewport(), cellPoint(g, 0, field));
        if (opening == QLatin1String("F2"))
            QVERIFY(designerinput::pressKey(Qt::Key_F2));
        QVERIFY(designerinput::type(QStringLiteral("9")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(g)); // no cell editor took the keys
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        QCOMPARE(sectionRows(folder()), before);
        QCOMPARE(script.texts(), QStringList());
        form->hide();
    }

    // A count typed while another program holds the folder is refused as busy: the row keeps
    // what was typed, the sums count it, and the next write stores it.
    void countTypedWhileTheFolderIsBusy()
    {
        zp::Form *form = nullptr;
        int field = 0;
        zp::DBGrid *g = editableGrid(QStringLiteral("points"), form, field);
        auto *f = static_cast<Tmfaparecemenajera *>(form);
        showActive(f);
        zp::DialogScript script;
        int held = holdFolderLock(folder());
        QVERIFY(held >= 0);
        const auto letGo = qScopeGuard([&] {
            if (held >= 0)
                ::close(held);
        });
        QVERIFY(typeInCell(g, 0, field, QStringLiteral("3")));
        QTRY_COMPARE(script.texts().size(), 1);
        QCOMPARE(storedValue(folder(), kDrawPointTable, 0, field), QStringLiteral("1"));
        QCOMPARE(g->model()->data(g->model()->index(0, field)).toString().trimmed(), QStringLiteral("3"));
        QCOMPARE(sumOfT1(f), QStringLiteral("2,59"));
        ::close(held);
        held = -1;
        script.clear();
        QVERIFY(typeInCell(g, 1, field, QStringLiteral("4")));
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(storedValue(folder(), kDrawPointTable, 0, field), QStringLiteral("3"));
        QCOMPARE(storedValue(folder(), kDrawPointTable, 1, field), QStringLiteral("4"));
        f->hide();
    }

    void sectionReportPrintsASectionOnce()
    {
        endSections();
        intermediateSection();
        zp::report::ReportData data;
        data.rows = std::make_shared<zp::report::TableRowSource>(
            TableFile::openUnshared(folder(), QString::fromLatin1(kColdSectionTable)));
        const QString pdf = QDir(folder()).filePath(QStringLiteral("tronsoane.pdf"));
        QVERIFY(zp::report::exportPdf(pdf, Trapoprtaparecetronson(), data));
        const QStringList pages = sanitarytest::pdfPages(pdf);
        if (pages.isEmpty())
            QSKIP("pdftotext is not installed");
        const QString text = pages.join(QLatin1Char('\n'));
        QVERIFY(text.contains(QStringLiteral("Calculul tronsoanelor de apa rece menajera")));
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bT1\\b"))), 1);
        QCOMPARE(text.count(QStringLiteral("228,00")), 1);
        QVERIFY(text.contains(QStringLiteral("Robinet R1")));
        QVERIFY(text.contains(QStringLiteral("Pagina 1")));
    }

    void pumpFromTheSections()
    {
        endSections();
        intermediateSection();
        auto *p = mfcalcululpompei();
        zp::DialogScript script;
        activate(p);
        QCOMPARE(p->Edit1->text(), QStringLiteral("9,01"));
        QCOMPARE(p->Edit2->text(), QStringLiteral("1,63"));
        p->SpeedButton1->click();
        QCOMPARE(items(p->ComboBox1), (QStringList{"AP3", "H6"}));
        p->BitBtn2->click();
        QCOMPARE(script.lastText(), kMarkBothRulers);

        script.text(QStringLiteral("AP"));
        p->BitBtn3->click();
        QCOMPARE(p->tbpompe->count(), 3);
        setPosition(p->tbpompe, zp::heating::pump::Tip, QStringLiteral("3-40"));
        p->BitBtn4->click();
        QVERIFY(p->Panel8->isVisibleTo(p));
        p->BitBtn5->click();
        const auto parts = TableFile::openUnshared(folder(), QString::fromLatin1(zp::heating::kPartsTable));
        QCOMPARE(parts->rowCount(), 1);
        QCOMPARE(parts->value(0, zp::heating::part::Echipament).trimmed(), QStringLiteral("AP 3-40"));
        QCOMPARE(parts->value(0, zp::heating::part::Debit).trimmed(), QStringLiteral("1,63"));
        QCOMPARE(parts->value(0, zp::heating::part::NumarDeEchipamente).trimmed(), QStringLiteral("1"));
        QCOMPARE(parts->value(0, zp::heating::part::Cod).trimmed(), QStringLiteral("P-3-40"));
    }

    void tankAndItsPump()
    {
        endSections();
        intermediateSection();
        auto *t = mfrezervordeinaltime();
        activate(t);
        QCOMPARE(t->Edit2->text(), QStringLiteral("9,00"));
        QCOMPARE(t->Edit3->text(), QStringLiteral("0,44"));
        QCOMPARE(t->Edit5->text(), QStringLiteral("11,00"));
        QCOMPARE(t->Edit4->text(), QStringLiteral("29,01"));
        QCOMPARE(t->Label19->text(), QStringLiteral("l/s"));
        t->BitBtn2->click();
        const QStringList volumes{t->Edit7->text(), t->Edit8->text(), t->Edit9->text(), t->Edit10->text()};
        QCOMPARE(volumes, (QStringList{"122,22", "12,22", "134,44", "1744,40"}));
        // The mounting height follows the pressure alone too.
        t->Edit1->setText(QStringLiteral("3"));
        QCOMPARE(t->Edit4->text(), QStringLiteral("39,01"));
        t->Edit1->setText(QStringLiteral("2"));

        // The report prints the form's texts.
        std::vector<zp::report::Page> shown;
        {
            zp::report::ScopedPreviewHandler h(
                [&](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &p) { shown = p; });
            t->BitBtn3->click();
        }
        QCOMPARE(int(shown.size()), 1);
        const QStringList texts = shown.front().texts();
        QVERIFY(texts.contains(QStringLiteral("Debitul retelei in l/s")));
        QVERIFY(texts.contains(QStringLiteral("1744,40")));
        const QString pdf = QDir(folder()).filePath(QStringLiteral("rezervor.pdf"));
        QVERIFY(zp::report::exportPdf(pdf, Traportrezervordeinaltime([t] { return t->reportValues(); }), shown));
        const QStringList pages = sanitarytest::pdfPages(pdf);
        if (!pages.isEmpty()) {
            QVERIFY(pages.front().contains(QStringLiteral("Calculul instalatiei cu rezervor de inaltime")));
            QVERIFY(pages.front().contains(QStringLiteral("29,01")));
        }

        // The pump form takes the tank's head and flow once.
        bool opened = false;
        zp::core::registerOpener(QStringLiteral("mfcalcululpompei"), [&](const zp::core::OpenRequest &) { opened = true; });
        t->BitBtn1->click();
        QVERIFY(opened);
        auto *p = mfcalcululpompei();
        activate(p);
        QCOMPARE(p->Edit1->text(), QStringLiteral("29,01"));
        QCOMPARE(p->Edit2->text(), QStringLiteral("1,63"));
        activate(p);
        QCOMPARE(p->Edit1->text(), QStringLiteral("9,01"));
    }

    void tankRefusesNoStarts()
    {
        endSections();
        auto *t = mfrezervordeinaltime();
        activate(t);
        zp::DialogScript script;
        t->Edit6->setText(QStringLiteral("0"));
        t->BitBtn2->click();
        QCOMPARE(script.lastText(), kStartsNotPositive);
        QVERIFY(t->Edit7->text().isEmpty());
    }

    void hydrophore()
    {
        endSections();
        intermediateSection();
        auto *h = mfhidrofor();
        activate(h);
        QCOMPARE(h->Edit1->text(), QStringLiteral("9,01"));
        QCOMPARE(h->Edit10->text(), QStringLiteral("1,63"));
        zp::DialogScript script;
        h->Edit2->setText(QStringLiteral("25"));
        h->Edit3->setText(QStringLiteral("5"));
        h->Edit6->setText(QStringLiteral("40"));
        h->Edit7->setText(QStringLiteral("5"));
        QCOMPARE(h->Edit4->text(), QStringLiteral("29,01"));
        QCOMPARE(h->Edit8->text(), QStringLiteral("44,01"));
        QCOMPARE(h->Edit9->text(), QStringLiteral("0,14"));
        QVERIFY(script.shown().isEmpty());

        const QString pdf = QDir(folder()).filePath(QStringLiteral("hidrofor.pdf"));
        QVERIFY(zp::report::exportPdf(pdf, Traporthidrofor([h] { return h->reportValues(); }), zp::report::ReportData{}));
        const QStringList pages = sanitarytest::pdfPages(pdf);
        if (!pages.isEmpty()) {
            QVERIFY(pages.front().contains(QStringLiteral("Raport Hidrofor")));
            QVERIFY(pages.front().contains(QStringLiteral("0,14")));
        }

        h->Edit6->setText(QStringLiteral("20"));
        QCOMPARE(script.lastText(), kStopNotAboveStart);
        QVERIFY(h->Edit9->text().isEmpty());

        // A head above 60 m is warned about; its volume still follows.
        script.clear();
        h->Edit6->setText(QStringLiteral("70"));
        QCOMPARE(script.texts(), QStringList{kHeadTooLarge});
        QVERIFY(!h->Edit9->text().isEmpty());
    }

    // The five forms as a designer sees them, saved when ZP_SHOT_DIR names a folder.
    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("ZP_SHOT_DIR"))
            QSKIP("ZP_SHOT_DIR is not set");
        const QString dir = qEnvironmentVariable("ZP_SHOT_DIR");
        QDir().mkpath(dir);
        endSections();
        intermediateSection();
        zp::DialogScript script;
        auto save = [&](zp::Form *f, const char *name) {
            f->show();
            QTest::qWait(200);
            f->grab().save(dir + QStringLiteral("/26-%1.png").arg(QString::fromLatin1(name)));
            f->hide();
        };
        save(mfaparecemenajera(), "mfaparecemenajera");
        save(mftronsoanereceinterm(), "mftronsoanereceinterm");
        auto *p = mfcalcululpompei();
        activate(p);
        p->SpeedButton1->click();
        p->ComboBox1->setCurrentIndex(0);
        p->ComboBox1Click();
        p->Image2MouseMove(200);
        p->Image3MouseMove(250);
        p->BitBtn2Click();
        save(p, "mfcalcululpompei");
        auto *t = mfrezervordeinaltime();
        activate(t);
        t->BitBtn2->click();
        save(t, "mfrezervordeinaltime");
        auto *h = mfhidrofor();
        activate(h);
        h->Edit2->setText(QStringLiteral("25"));
        h->Edit3->setText(QStringLiteral("5"));
        h->Edit6->setText(QStringLiteral("40"));
        h->Edit7->setText(QStringLiteral("5"));
        save(h, "mfhidrofor");
    }

    void hydrophoreWithoutSections()
    {
        auto *h = mfhidrofor();
        h->Edit1->setText(QStringLiteral("7"));
        zp::DialogScript script;
        activate(h);
        QCOMPARE(script.lastText(), kNoColdSections);
        QCOMPARE(h->Edit1->text(), QStringLiteral("7"));
    }
};

QTEST_MAIN(TestColdWaterForms)
#include "tst_coldwater_forms.moc"
