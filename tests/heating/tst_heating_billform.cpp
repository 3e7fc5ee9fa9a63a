// The bill of materials form driven headless by its controls' names: the build
// of a small tree project, the price, the reports offered after the "Termo" and
// "Sanitare" menus, a bad number leaving the stored bill as it was, and the
// priced bill exported to PDF and read back.
#include "heatingtest.h"
#include "core/context.h"
#include "core/coretables.h"
#include "core/projectdeletion.h"
#include "heating/bill.h"
#include "heating/mfnecesar.h"
#include "heating/networktables.h"
#include "heating/raportnecesar.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/report/render.h"
#include "platform/table/tablefile.h"
#include "sanitary/coldwater.h"
#include "tests/pdfpages.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace zp::heating;
using zp::core::ctx;
using zp::table::TableFile;

namespace {

QString folder()
{
    static QTemporaryDir dir;
    return dir.path();
}

void activate(zp::Form *form)
{
    zp::guard(form, [form] { form->FormActivate(); });
}

// The small tree project: two radiators, a boiler, two segments with fittings.
void writeTreeProject(const QString &f)
{
    const auto parts = openOrCreateTable(f, kPartsTable);
    auto part = [&](const char *name, const char *width, const char *count, const char *price, const char *room) {
        QStringList v(part::FieldCount);
        v[part::Echipament] = QString::fromLatin1(name);
        v[part::LungimeaTevii] = QString::fromLatin1(width);
        v[part::NumarDeEchipamente] = QString::fromLatin1(count);
        v[part::PretUnitar] = QString::fromLatin1(price);
        v[part::Camera] = QString::fromLatin1(room);
        v[part::Tronson] = QStringLiteral("C1");
        parts->appendRow(v);
    };
    part("Radiator 600x600", "0,6", "1", "300", "Dormitor");
    part("Radiator 600x800", "0,8", "1", "350,5", "Living");
    part("Cazan mural", "", "1", "2500", "");
    parts->save();

    const auto tree = openOrCreateTable(f, kTreeTable);
    auto seg = [&](const char *name, const char *dia, const char *fitting, const char *count, const char *length,
                   const char *fittingPrice, const char *pipePrice) {
        QStringList v(tree->fieldCount());
        v[seg::Nume] = QString::fromLatin1(name);
        v[seg::TipTronson] = QString::fromLatin1(dia);
        v[seg::TipFitting] = QString::fromLatin1(fitting);
        v[seg::Numarul] = QString::fromLatin1(count);
        v[seg::Lungime] = QString::fromLatin1(length);
        v[seg::PretFitting] = QString::fromLatin1(fittingPrice);
        v[seg::PretTeava] = QString::fromLatin1(pipePrice);
        v[seg::Cod] = QStringLiteral("TC-") + QString::fromLatin1(dia);
        tree->appendRow(v);
    };
    seg("T1 Cupru", "18x1", "Cot 90", "2", "6", "4,5", "30");
    seg("T1 Cupru", "18x1", "Teu", "1", "6", "7", "30");
    seg("T2 Cupru", "15x1", "Robinet tur", "1", "3,5", "25", "22");
    tree->save();
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestHeatingBillForm : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        heatingtest::startEmptyProject(folder());
        writeTreeProject(folder());
    }
    void cleanup() { zp::FormRegistry::destroyAll(); }

    void buildAndPrice()
    {
        Tmfnecesar *f = mfnecesar();
        activate(f);
        QVERIFY(!f->findChild<QPushButton *>("SpeedButton2")->isEnabled());
        zp::DialogScript script;
        f->findChild<QPushButton *>("SpeedButton1")->click();
        QCOMPARE(script.texts(), QStringList());
        QVERIFY(f->SpeedButton2->isEnabled());
        const auto bill = TableFile::openUnshared(folder(), QString::fromLatin1(kBillTable));
        // 3 parts, 2 pipe lines, 3 fitting lines.
        QCOMPARE(bill->rowCount(), 8);
        QCOMPARE(f->DBGrid1->count(), 8);
        QCOMPARE(bill->value(3, bill::Echipament), QStringLiteral("T1 Cupru"));
        QCOMPARE(bill->value(3, bill::PretFinal), QStringLiteral("180"));
        f->SpeedButton2->click();
        // 300 + 350,5 + 2500 + 180 + 77 + 9 + 7 + 25
        QCOMPARE(f->findChild<QLineEdit *>("Edit1")->text(), QStringLiteral("3448,5"));
        if (!qEnvironmentVariableIsEmpty("ZP_SHOT_DIR")) {
            const QString dir = qEnvironmentVariable("ZP_SHOT_DIR");
            QDir().mkpath(dir);
            f->show();
            QTest::qWait(200);
            f->grab().save(dir + QStringLiteral("/20-mfnecesar.png"));
            const auto pages = raportnecesar()->pages(openBillTable(folder()));
            QImage img(int(pages.front().size_mm.width() * 4), int(pages.front().size_mm.height() * 4),
                       QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter painter(&img);
            zp::report::paintPage(painter, pages.front(), 4, 4);
            painter.end();
            img.save(dir + QStringLiteral("/20-raportnecesar.png"));
        }
    }

    void handEditedLinesArePriced()
    {
        Tmfnecesar *f = mfnecesar();
        activate(f);
        f->SpeedButton1->click();
        const auto t = f->DBGrid1->table();
        t->setValue(0, bill::Echipament, QStringLiteral("0")); // the designer drops a line by naming it 0
        t->setValue(1, bill::PretFinal, QStringLiteral("400"));
        t->save();
        f->SpeedButton2->click();
        QCOMPARE(f->Edit1->text(), QStringLiteral("3198")); // 3448,5 - 300 - 350,5 + 400
        QCOMPARE(TableFile::openUnshared(folder(), QString::fromLatin1(kBillTable))->rowCount(), 7);
    }

    // A count typed into the grid that is no number not below 0 is refused, naming
    // the column and the line; the line and the stored bill stay as they were.
    void typedCountsAreChecked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("negative") << "-5" << "Numar, linia 2: valoarea nu poate fi negativa ('-5')";
        QTest::newRow("negative fraction") << "-2,5" << "Numar, linia 2: valoarea nu poate fi negativa ('-2,5')";
        QTest::newRow("letters") << "abc" << "Numar, linia 2: 'abc' is not a valid floating point value";
        QTest::newRow("two commas") << "2,,5" << "Numar, linia 2: '2,,5' is not a valid floating point value";
    }
    void typedCountsAreChecked()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Tmfnecesar *f = mfnecesar();
        activate(f);
        f->SpeedButton1->click();
        const QString path = TableFile::resolvedPath(folder(), QString::fromLatin1(kBillTable));
        const QByteArray before = fileBytes(path);
        zp::DialogScript script;
        QAbstractItemModel *m = f->DBGrid1->model();
        QVERIFY(!m->setData(m->index(1, bill::Numar), typed));
        QCOMPARE(script.texts(), QStringList{message});
        QCOMPARE(m->data(m->index(1, bill::Numar)).toString(), QStringLiteral("1"));
        QCOMPARE(fileBytes(path), before);
        f->SpeedButton2->click();
        QCOMPARE(f->Edit1->text(), QStringLiteral("3448,5"));
    }

    // Typed in the grid's own cell editor, the refused count is told once the editor has
    // closed, and the line keeps its count.
    void countTypedInTheEditor()
    {
        Tmfnecesar *f = mfnecesar();
        activate(f);
        f->SpeedButton1->click();
        f->show();
        QAbstractItemModel *m = f->DBGrid1->model();
        const QModelIndex cell = m->index(1, bill::Numar);
        f->DBGrid1->setCurrentIndex(cell);
        f->DBGrid1->edit(cell);
        auto *editor = qobject_cast<QLineEdit *>(f->DBGrid1->indexWidget(cell));
        if (!editor)
            editor = f->DBGrid1->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("-5"));
        zp::DialogScript script;
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(script.texts(), QStringList{QStringLiteral("Numar, linia 2: valoarea nu poate fi negativa ('-5')")});
        QCOMPARE(m->data(cell).toString(), QStringLiteral("1"));
        f->hide();
    }

    // Any count not below 0 is taken, a decimal comma allowed, and prices its line.
    void typedDecimalCountsAreTaken_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pretFinal"); // of the line, 350,5 a piece
        QTest::addColumn<QString>("total");
        QTest::newRow("2,5") << "2,5" << "876,25" << "3974,25";
        QTest::newRow("0,5") << "0,5" << "175,25" << "3273,25";
        QTest::newRow("0") << "0" << "0" << "3098";
    }
    void typedDecimalCountsAreTaken()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pretFinal);
        QFETCH(QString, total);
        Tmfnecesar *f = mfnecesar();
        activate(f);
        f->SpeedButton1->click();
        zp::DialogScript script;
        QAbstractItemModel *m = f->DBGrid1->model();
        QVERIFY(m->setData(m->index(1, bill::Numar), typed));
        QCOMPARE(m->data(m->index(1, bill::PretFinal)).toString(), pretFinal);
        const auto stored = TableFile::openUnshared(folder(), QString::fromLatin1(kBillTable));
        QCOMPARE(stored->value(1, bill::Numar), typed);
        f->SpeedButton2->click();
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(f->Edit1->text(), total);
    }

    // A count typed into a line prices the line again, so the total sums what it shows:
    // 3 radiators of 350,5 instead of one; a fitting line's count likewise.
    void typedCountsArePriced()
    {
        Tmfnecesar *f = mfnecesar();
        activate(f);
        f->SpeedButton1->click();
        zp::DialogScript script;
        QAbstractItemModel *m = f->DBGrid1->model();
        QVERIFY(m->setData(m->index(1, bill::Numar), QStringLiteral("3")));
        QCOMPARE(m->data(m->index(1, bill::PretFinal)).toString(), QStringLiteral("1051,5"));
        QCOMPARE(m->data(m->index(5, bill::Echipament)).toString(), QStringLiteral("Cot 90"));
        QVERIFY(m->setData(m->index(5, bill::Numar), QStringLiteral("4")));
        QCOMPARE(m->data(m->index(5, bill::PretFinal)).toString(), QStringLiteral("18"));
        QCOMPARE(script.texts(), QStringList());
        const auto stored = TableFile::openUnshared(folder(), QString::fromLatin1(kBillTable));
        QCOMPARE(stored->value(1, bill::Numar), QStringLiteral("3"));
        QCOMPARE(stored->value(1, bill::PretFinal), QStringLiteral("1051,5"));
        f->SpeedButton2->click();
        // 3448,5 + 2 x 350,5 + 2 x 4,5
        QCOMPARE(f->Edit1->text(), QStringLiteral("4158,5"));
        // A pipe line is priced by the metre: its length, not a count.
        QCOMPARE(m->data(m->index(3, bill::Echipament)).toString(), QStringLiteral("T1 Cupru"));
        QVERIFY(m->setData(m->index(3, bill::Lungime), QStringLiteral("8")));
        QCOMPARE(m->data(m->index(3, bill::PretFinal)).toString(), QStringLiteral("240"));
    }

    // The price sums the final prices and never reads the count: whatever a stored
    // line holds there, the total is the same and nothing is said.
    void priceNeverReadsTheCount_data()
    {
        QTest::addColumn<QString>("count");
        QTest::newRow("decimal comma") << "2,5";
        QTest::newRow("negative") << "-5";
        QTest::newRow("no number") << "abc";
    }
    void priceNeverReadsTheCount()
    {
        QFETCH(QString, count);
        Tmfnecesar *f = mfnecesar();
        activate(f);
        f->SpeedButton1->click();
        const auto t = f->DBGrid1->table();
        t->setValue(2, bill::Numar, count);
        t->save();
        zp::DialogScript script;
        f->SpeedButton2->click();
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(f->Edit1->text(), QStringLiteral("3448,5"));
    }

    // A final price that is no number stops the price, naming the line; the total and
    // the stored bill stay as they were.
    void storedBadFinalPriceStopsThePrice()
    {
        Tmfnecesar *f = mfnecesar();
        activate(f);
        f->SpeedButton1->click();
        f->SpeedButton2->click();
        const auto t = f->DBGrid1->table();
        t->setValue(0, bill::Echipament, QStringLiteral("0"));
        t->setValue(2, bill::PretFinal, QStringLiteral("doua mii"));
        t->save();
        const QString path = TableFile::resolvedPath(folder(), QString::fromLatin1(kBillTable));
        const QByteArray before = fileBytes(path);
        zp::DialogScript script;
        f->SpeedButton2->click();
        QCOMPARE(script.lastText(),
                 QStringLiteral("'doua mii' nu este un numar (necesarfinal.db, randul 3, campul \"Pret final\")"));
        QCOMPARE(f->Edit1->text(), QStringLiteral("3448,5"));
        QCOMPARE(fileBytes(path), before);
    }

    // A quick pipe list whose fitting count has a decimal comma is built and priced
    // whole: the count goes into the bill as typed, and the total holds its line.
    void decimalCountOfTheQuickListIsPriced()
    {
        heatingtest::emptyFolder(folder());
        const auto quick = openOrCreateTable(folder(), kQuickPipeTable);
        QStringList v(quick->fieldCount());
        v[seg::Nume] = QStringLiteral("R1 Pexal");
        v[seg::TipTronson] = QStringLiteral("16x2");
        v[seg::TipFitting] = QStringLiteral("Cot");
        v[seg::Numarul] = QStringLiteral("2,5");
        v[seg::Lungime] = QStringLiteral("4");
        v[seg::PretFitting] = QStringLiteral("2");
        v[seg::PretTeava] = QStringLiteral("8");
        quick->appendRow(v);
        quick->save();
        Tmfnecesar *f = mfnecesar();
        activate(f);
        zp::DialogScript script;
        f->SpeedButton1->click();
        f->SpeedButton2->click();
        QCOMPARE(script.texts(), QStringList());
        const auto bill = TableFile::openUnshared(folder(), QString::fromLatin1(kBillTable));
        QCOMPARE(bill->rowCount(), 2);
        QCOMPARE(bill->value(1, bill::Numar), QStringLiteral("2,5"));
        QCOMPARE(bill->value(1, bill::PretFinal), QStringLiteral("5"));
        QCOMPARE(f->Edit1->text(), QStringLiteral("37")); // 4 x 8 + 2,5 x 2
    }

    // The power column holds the radiators' output in W, and its heading says so.
    void powerHeadingMatchesItsUnit()
    {
        Tmfnecesar *f = mfnecesar();
        activate(f);
        f->SpeedButton1->click();
        const QStringList texts = raportnecesar()->pages(openBillTable(folder())).front().texts();
        QVERIFY(texts.contains(QStringLiteral("Putere")));
        QVERIFY(texts.contains(QStringLiteral("W")));
        QVERIFY(!texts.contains(QStringLiteral("KW")));
    }

    void reportsOffered_data()
    {
        QTest::addColumn<int>("heating");
        QTest::addColumn<int>("sanitary");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("after Sanitare") << 0 << 1 << false;
        QTest::newRow("after Termo") << 1 << 0 << true;
    }
    void reportsOffered()
    {
        QFETCH(int, heating);
        QFETCH(int, sanitary);
        QFETCH(bool, enabled);
        Tmfnecesar *f = mfnecesar();
        // Start from the other state, so each row shows a change.
        f->Raportdepret1->setEnabled(!enabled);
        f->Raportradiatoare1->setEnabled(!enabled);
        ctx().materialsFromHeating = heating;
        ctx().materialsFromSanitary = sanitary;
        activate(f);
        QCOMPARE(f->findChild<QAction *>("Raportdepret1")->isEnabled(), enabled);
        QCOMPARE(f->findChild<QAction *>("Raportradiatoare1")->isEnabled(), enabled);
        QVERIFY(f->findChild<QAction *>("Raportdepret2")->isEnabled());
        QVERIFY(f->SpeedButton4->isEnabled());
    }

    void badNumberKeepsBill()
    {
        Tmfnecesar *f = mfnecesar();
        activate(f);
        f->SpeedButton1->click();
        const QString path = TableFile::resolvedPath(folder(), QString::fromLatin1(kBillTable));
        const QByteArray before = fileBytes(path);
        // A cold-water section whose fitting price is no number, read last.
        const auto cold = zp::sanitary::openOrCreateColdSections(folder());
        QStringList v(zp::sanitary::coldsec::FieldCount);
        v[zp::sanitary::coldsec::Tronson] = QStringLiteral("S1");
        v[zp::sanitary::coldsec::Fiting] = QStringLiteral("Cot");
        v[zp::sanitary::coldsec::Numar] = QStringLiteral("2");
        v[zp::sanitary::coldsec::PretUnitar] = QStringLiteral("patru");
        cold->appendRow(v);
        cold->save();
        zp::DialogScript script;
        f->SpeedButton1->click();
        QCOMPARE(script.lastText(),
                 QStringLiteral("'patru' nu este un numar (tronsaparece.db, randul 1, campul \"pretunitar\")"));
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(f->DBGrid1->count(), 8);
    }

    // Without a client project the build, the price and the three reports refuse, and
    // no table is written anywhere: not in the working folder, not in the last project.
    // The bill built for a client whose project is then deleted in the register and made
    // again for a new client of the same name: the form, shown again, builds and prices
    // the new client's bill (its one radiator) in its folder, with no message.
    void projectMadeAgainForANewClient()
    {
        Tmfnecesar *f = mfnecesar();
        activate(f);
        f->SpeedButton1->click();
        QCOMPARE(f->DBGrid1->count(), 8);
        ctx().projectFolder.clear(); // another client chosen
        QVERIFY(zp::core::deleteProjectFolder(QFileInfo(folder()).absolutePath(), folder()).removed);
        QVERIFY(QDir().mkpath(folder())); // the new client's project
        ctx().projectFolder = folder();
        {
            const auto parts = openOrCreateTable(folder(), kPartsTable);
            QStringList v(part::FieldCount);
            v[part::Echipament] = QStringLiteral("Radiator 600x600");
            v[part::NumarDeEchipamente] = QStringLiteral("1");
            v[part::PretUnitar] = QStringLiteral("300");
            v[part::Camera] = QStringLiteral("Dormitor");
            parts->appendRow(v);
            parts->save();
        }
        zp::DialogScript script;
        activate(f);
        f->SpeedButton1->click();
        f->SpeedButton2->click();
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(f->DBGrid1->count(), 1);
        QCOMPARE(TableFile::openUnshared(folder(), QString::fromLatin1(kBillTable))->rowCount(), 1);
        QCOMPARE(f->Edit1->text(), QStringLiteral("300"));
    }

    void noClientProjectRefuses_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Construieste") << "SpeedButton1";
        QTest::newRow("Calculeaza pretul final") << "SpeedButton2";
        QTest::newRow("Raport tronson") << "Raportdepret1";
        QTest::newRow("Raport de pret") << "Raportdepret2";
        QTest::newRow("Raport radiatoare") << "Raportradiatoare1";
    }
    void noClientProjectRefuses()
    {
        QFETCH(QString, action);
        Tmfnecesar *f = mfnecesar();
        activate(f);
        f->SpeedButton1->click();
        const QString path = TableFile::resolvedPath(folder(), QString::fromLatin1(kBillTable));
        const QByteArray before = fileBytes(path);
        QTemporaryDir work;
        const QString oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        ctx().projectFolder.clear();
        int previews = 0;
        zp::report::ScopedPreviewHandler handler(
            [&](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &) { ++previews; });
        zp::DialogScript script;
        if (auto *b = f->findChild<QPushButton *>(action))
            b->click();
        else
            f->findChild<QAction *>(action)->trigger();
        QDir::setCurrent(oldCurrent);
        QCOMPARE(script.texts(), QStringList{QStringLiteral("Alegeti un client din baza de date")});
        QCOMPARE(previews, 0);
        QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(f->Edit1->text(), QString());
    }

    // A cold-water section whose pipe has a length but no price in the catalogue of its
    // material and diameter is named when the bill is built; the bill is written with
    // that pipe at 0, and the sections without a length are not named.
    void coldWaterPipeWithoutPriceIsNamed()
    {
        const auto cold = zp::sanitary::openOrCreateColdSections(folder());
        auto section = [&](const char *name, const char *length) {
            QStringList v(zp::sanitary::coldsec::FieldCount);
            v[zp::sanitary::coldsec::Tronson] = QString::fromLatin1(name);
            v[zp::sanitary::coldsec::Material] = QStringLiteral("Cupru");
            v[zp::sanitary::coldsec::Diametrul] = QStringLiteral("99x9");
            v[zp::sanitary::coldsec::Lungimea] = QString::fromLatin1(length);
            v[zp::sanitary::coldsec::Fiting] = QStringLiteral("Cot");
            v[zp::sanitary::coldsec::Numar] = QStringLiteral("1");
            v[zp::sanitary::coldsec::PretUnitar] = QStringLiteral("3");
            cold->appendRow(v);
        };
        section("S9", "5,5");
        section("S8", "");
        cold->save();
        Tmfnecesar *f = mfnecesar();
        activate(f);
        zp::DialogScript script;
        f->SpeedButton1->click();
        QCOMPARE(script.texts(), QStringList{unpricedPipesMessage({QStringLiteral("S9 (Cupru 99x9, 5,5 m)")})});
        QVERIFY(script.lastText().contains(QStringLiteral("S9 (Cupru 99x9, 5,5 m)")));
        QVERIFY(!script.lastText().contains(QStringLiteral("S8")));
        const auto bill = TableFile::openUnshared(folder(), QString::fromLatin1(kBillTable));
        QCOMPARE(bill->rowCount(), 8 + 4);
        QCOMPARE(bill->value(9, bill::Echipament), QStringLiteral("S9"));
        QCOMPARE(bill->value(9, bill::PretFinal), QStringLiteral("0"));
        QVERIFY(f->SpeedButton2->isEnabled());
        script.clear();
        f->SpeedButton2->click();
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(f->Edit1->text(), QStringLiteral("3454,5")); // 3448,5 + two fittings of 3
    }

    void reportsPreviewed()
    {
        Tmfnecesar *f = mfnecesar();
        activate(f);
        f->SpeedButton1->click();
        QStringList titles;
        QList<QStringList> texts;
        zp::report::ScopedPreviewHandler handler(
            [&](const zp::report::ReportDescription &d, const std::vector<zp::report::Page> &pages) {
                titles << d.title;
                texts << (pages.empty() ? QStringList() : pages.front().texts());
            });
        f->Raportdepret1->trigger();
        f->Raportdepret2->trigger();
        f->Raportradiatoare1->trigger();
        QCOMPARE(titles, (QStringList{"Date de constructie a tronsoanelor", "Raport pret",
                                      "Distributia radiatoarelor in camere"}));
        QVERIFY(texts[0].contains(QStringLiteral("Robinet tur")));
        QVERIFY(texts[0].contains(QStringLiteral("Zantrel PLENORA - Proiectare Zavorer completa ")));
        QVERIFY(texts[2].contains(QStringLiteral("Living")));
        QVERIFY(!texts[2].contains(QStringLiteral("Cazan mural")));

        // With a quick pipe list, "Raport tronson" prints it instead.
        const auto quick = openOrCreateTable(folder(), kQuickPipeTable);
        quick->appendRow({"R1 Pexal", "16x2", "Cot", "1", "", "2", "", "1,5", "8"});
        quick->save();
        f->Raportdepret1->trigger();
        QVERIFY(texts.last().contains(QStringLiteral("R1 Pexal")));
        QVERIFY(texts.last().contains(QStringLiteral("Zantrel 2.0")));
    }

    void pricedBillAsPdf()
    {
        Tmfnecesar *f = mfnecesar();
        activate(f);
        f->SpeedButton1->click();
        f->SpeedButton2->click();
        const QString pdf = QDir(folder()).filePath(QStringLiteral("necesar.pdf"));
        QString error;
        QVERIFY2(zp::report::exportPdf(pdf, raportnecesar()->description(),
                                       raportnecesar()->pages(openBillTable(folder())), &error),
                 qPrintable(error));
        const QStringList pages = zptest::pdfPages(pdf);
        if (pages.isEmpty())
            QSKIP("pdftotext is not installed");
        const QString text = pages.join(QLatin1Char('\n'));
        const auto bill = TableFile::openUnshared(folder(), QString::fromLatin1(kBillTable));
        for (int r = 0; r < bill->rowCount(); ++r) {
            QVERIFY2(text.contains(bill->value(r, bill::Echipament)), qPrintable(bill->value(r, bill::Echipament)));
            QVERIFY2(text.contains(bill->value(r, bill::PretFinal)), qPrintable(bill->value(r, bill::PretFinal)));
        }
        QVERIFY(text.contains(QStringLiteral("Tabel cu necesar de materiale")));
        QVERIFY(text.simplified().contains(QStringLiteral("Valoarea Totala a materialelor fara TVA 3448,5")));
        QVERIFY(text.contains(QStringLiteral("3448,5")));
    }
};

QTEST_MAIN(TestHeatingBillForm)
#include "tst_heating_billform.moc"
