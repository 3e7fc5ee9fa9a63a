// The sanitary offer and the direct offer without design, driven headless: the
// categories and their listings, the live search, the confirmation and count of a
// chosen product and the parts-list line it appends.
#include "heatingtest.h"
#include "heating/openers.h"
#include "tests/pdfpages.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "heating/mfofertaaparece.h"
#include "heating/mfofertadirectafaraproiectare.h"
#include "heating/bill.h"
#include "heating/equipment.h"
#include "heating/offers.h"
#include "heating/mfnecesar.h"
#include "heating/raportnecesar.h"
#include "platform/report/render.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/table/layouts.h"

#include <QCheckBox>
#include <QSet>

#include <cmath>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace zp::heating;
using zp::core::ctx;
using zp::table::TableFile;

namespace {

// Replaces a catalogue of the catalogue folder with the given rows (fields by position).
void writeCatalogue(const QString &name, const zp::table::Fields &fields, const QList<QStringList> &rows)
{
    const QString folder = zp::desktop::catalogFolder();
    QDir().mkpath(folder);
    // The old table is removed before it is created so that rows left by an earlier test or data
    // row never mix with the new ones.
    heatingtest::removeTable(folder, name);
    const auto t = TableFile::create(folder, name, fields);
    for (const QStringList &r : rows)
        t->appendRow(r);
    t->save();
}

// Takes the field list from the layout registered under the catalogue's name. Only names that have
// such a layout can go through this overload.
void writeCatalogue(const char *name, const QList<QStringList> &rows)
{
    writeCatalogue(QString::fromLatin1(name), zp::table::layoutOf(QString::fromLatin1(name)).fields, rows);
}

// Rows written with these fields are read by position. For example, the steel row
// {"1","35","600","0,4","18,40","OT1","27,2"} puts 18,40 in Pret and OT1 in Cod, which the direct
// offer later records as the unit price and code.
zp::table::Fields pipeFields()
{
    return zp::table::alphaFields({{"Diametrul", 20}, {"R", 15}, {"Debit", 15}, {"Viteza", 15}, {"Pret", 15},
                                   {"Cod", 20}, {"Di", 10}});
}

// For instance, the row {"Cot 90","1","1,5","","4,20","C1"} gives name Cot 90, diameter 1, price
// 4,20 and code C1. These are the values the fitting parts line must carry.
zp::table::Fields fittingFields()
{
    return zp::table::alphaFields(
        {{"Denumire", 40}, {"diametrul", 20}, {"zeta", 10}, {"Observatii", 20}, {"Pret", 15}, {"Cod", 20}});
}

// Returns an empty list while the project has no parts table yet. This lets a case where nothing
// was appended compare a size of 0 without the table having to exist.
QList<QStringList> partsRows(const QString &folder)
{
    QList<QStringList> out;
    if (!TableFile::exists(folder, QString::fromLatin1(kPartsTable)))
        return out;
    const auto t = TableFile::openUnshared(folder, QString::fromLatin1(kPartsTable));
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->rowValues(r);
    return out;
}

// The grid row whose field `field` holds `text`, made current; -1 when none.
int pick(zp::DBGrid *grid, int field, const QString &text)
{
    // Walks the grid's visible positions, maps each through rows() to its table row and compares
    // the field exactly. The first match wins.
    for (int i = 0; i < grid->count(); ++i)
        if (grid->table()->value(grid->rows()[i], field) == text) {
            grid->setPosition(i);
            return i;
        }
    return -1;
}

} // namespace

// All tests share one temporary directory for the whole run. init() turns it back into an empty
// project before every test function and every data row.
class TestHeatingOffers : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString folder() const { return dir_.path(); }

private slots:
    // Runs once, before any test creates a form.
    void initTestCase() { zp::heating::registerForms(); }
    void init()
    {
        heatingtest::startEmptyProject(folder());
        // Points the data-sheet folder at a path that does not exist.
        setDataSheetFolder(QStringLiteral("/nowhere"));
        // Rows are positional. The first row's 180 and 850 come back as "Cada de 180 litri" and a
        // unit price of 850 in the sanitary test.
        writeCatalogue(kBathCatalogue, {{"Acvaris", "Cada", "180", "1/2", "40", "850", "CB170"},
                                        {"Lunora", "Cada fonta", "160", "1/2", "40", "1450", "CB-L160"}});
        // Lowercase "grund" checks that the brand search ignores case. "100% \"gr\"" holds a
        // percent sign and quotes, which the live search must match literally.
        writeCatalogue(kTapCatalogue, {{"Granitex", "Baterie lavoar", "monocomanda", "1/2", "145", "BT1"},
                                       {"Acvaris", "Baterie dus", "termostatata", "1/2", "420", "BT2"},
                                       {"grund", "Baterie cada", "doua robinete", "1/2", "180", "BT3"},
                                       {"100% \"gr\"", "Baterie", "x", "1/2", "1", "BT4"}});
        // Two steel pipes. The direct offer tests pick the one with diameter "1".
        writeCatalogue(QStringLiteral("teavaotel.db"), pipeFields(),
                       {{"3/4", "40", "300", "0,3", "14,10", "OT34", "21,6"},
                        {"1", "35", "600", "0,4", "18,40", "OT1", "27,2"}});
        writeCatalogue(QStringLiteral("fitingotel.db"), fittingFields(),
                       {{"Cot 90", "1", "1,5", "", "4,20", "C1"}, {"Teu", "1", "1,5", "", "6", "T1"}});
        // One row each for polypropylene and Pexal, enough for tests that take row 0.
        writeCatalogue(QStringLiteral("teavapvc.db"), pipeFields(), {{"20x3,4", "50", "300", "0,4", "3", "PP20", "13,2"}});
        writeCatalogue(QStringLiteral("teavapexal.db"), pipeFields(),
                       {{"16x2", "55", "250", "0,5", "5", "PX16", "12"}});
    }

    // ---- the sanitary offer

    void sanitaryOfferAppendsTheChosenBathTub_data()
    {
        QTest::addColumn<int>("yesNo"); // 1 yes, 0 no
        QTest::addColumn<QString>("count"); // null: cancelled
        QTest::addColumn<bool>("appended");
        QTest::addColumn<QString>("message");
        QTest::newRow("yes 2") << 1 << "2" << true << "";
        QTest::newRow("no") << 0 << "2" << false << "";
        QTest::newRow("cancel") << 1 << QString() << false << "";
        QTest::newRow("not a number") << 1 << "x" << false << "Introduceti un numar valid";
        // Zero and negative counts are refused with the same message as a text that is not a
        // number.
        QTest::newRow("zero") << 1 << "0" << false << "Introduceti un numar valid";
        QTest::newRow("negative") << 1 << "-2" << false << "Introduceti un numar valid";
        // A decimal comma count is accepted and is not rounded.
        QTest::newRow("fraction") << 1 << "2,5" << true << "";
    }
    void sanitaryOfferAppendsTheChosenBathTub()
    {
        QFETCH(int, yesNo);
        QFETCH(QString, count);
        QFETCH(bool, appended);
        QFETCH(QString, message);
        Tmfofertaaparece *f = mfofertaaparece();
        heatingtest::activate(f);
        // Choosing the category is what loads the listing and renames the window. Without it the
        // click opens nothing (see the next test).
        f->chooseCategory(OfferKind::Baths);
        QCOMPARE(f->windowTitle(), QStringLiteral("Oferta Cazi de baie"));
        QVERIFY(pick(f->zebdbgrid3, 0, QStringLiteral("Acvaris")) >= 0);
        // The script answers the dialogs the click opens, in order: the yes/no confirmation first,
        // then the typed count.
        zp::DialogScript script;
        script.answer(yesNo ? zp::Answer::Yes : zp::Answer::No);
        script.text(count);
        zp::guard(f, [f] { f->zebdbgrid3CellClick(); });
        // value(0) yields an empty string when no dialog was shown, so a missing confirmation
        // fails the compare instead of indexing out of range.
        QCOMPARE(script.texts().value(0), QStringLiteral("Ati ales Acvaris tip Cada si cod CB170! De acord?"));
        const QList<QStringList> rows = partsRows(folder());
        QCOMPARE(rows.size(), appended ? 1 : 0);
        if (!message.isEmpty())
            QCOMPARE(script.lastText(), message);
        if (appended) {
            const QStringList &r = rows[0];
            QCOMPARE(r[part::Echipament], QStringLiteral("Acvaris"));
            // The type joins the catalogue's type and capacity fields: "Cada" and "180" give "Cada
            // de 180 litri".
            QCOMPARE(r[part::Tip], QStringLiteral("Cada de 180 litri"));
            QCOMPARE(r[part::NumarDeEchipamente], count); // stored as typed
            QCOMPARE(r[part::PretUnitar], QStringLiteral("850"));
            QCOMPARE(r[part::Cod], QStringLiteral("CB170"));
            // The offer leaves the final price empty. The bill test below shows the total being
            // computed by priceBill from count and unit price.
            QCOMPARE(r[part::PretFinal], QString());
            // The second grid shows the project's parts list, so the appended line appears there
            // at once.
            QCOMPARE(f->zebdbgrid2->count(), 1);
        }
    }

    void sanitaryClickBeforeAnyCategoryDoesNothing()
    {
        Tmfofertaaparece *f = mfofertaaparece();
        heatingtest::activate(f);
        zp::DialogScript script;
        zp::guard(f, [f] { f->zebdbgrid3CellClick(); });
        // With no category chosen, the click opens no dialog and the caption keeps the form's
        // default.
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral("Oferta sanitare"));
    }

    void sanitaryProjectTablesShowWhenPresent()
    {
        Tmfofertaaparece *f = mfofertaaparece();
        heatingtest::activate(f);
        // A project table that does not exist leaves the grid without a table rather than failing.
        f->showProjectTable(QStringLiteral("aparece.db")); // missing: ignored
        QVERIFY(!f->zebdbgrid1->table());
        const auto t = TableFile::create(folder(), QStringLiteral("tronsaparece.db"),
                                         zp::table::alphaFields({{"tronson", 20}}));
        t->appendRow({QStringLiteral("T1")});
        t->save();
        // Once the table exists in the project folder, the same call shows its single row.
        f->showProjectTable(QStringLiteral("tronsaparece.db"));
        QCOMPARE(f->zebdbgrid1->count(), 1);
    }

    // ---- the direct offer

    void directOfferPipeAndFitting()
    {
        Tmfofertadirectafaraproiectare *f = mfofertadirectafaraproiectare();
        heatingtest::activate(f);
        f->chooseCategory(OfferKind::Pipes);
        // category() is optional: it is empty before any choice and holds Pipes after this call.
        QCOMPARE(f->category(), std::optional<OfferKind>(OfferKind::Pipes));
        // Pipes in Otel read teavaotel.db (see materialsListTheirCatalogues). The caption stays
        // the direct offer's own.
        f->chooseMaterial(OfferKind::Pipes, QStringLiteral("Otel"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Baza de date - Oferta directa"));
        QCOMPARE(f->zebdbgrid1->count(), 2);
        QVERIFY(pick(f->zebdbgrid1, 0, QStringLiteral("1")) >= 0);
        zp::DialogScript script;
        // answer() returns the script, so the confirmation and the typed length are queued in one
        // chain.
        script.answer(zp::Answer::Yes).text(QStringLiteral("12,5"));
        zp::guard(f, [f] { f->zebdbgrid1CellClick(); });
        QCOMPARE(script.texts().value(0), QStringLiteral("Ati ales teava de 1 cod OT1! De acord?"));
        // The second dialog is the length prompt, since a pipe is offered by linear metres and not
        // by pieces.
        QCOMPARE(script.shown().value(1).caption, QStringLiteral("Metri liniari"));

        // Switching to fittings of the same material reloads the same grid with fitingotel.db.
        f->chooseMaterial(OfferKind::Fittings, QStringLiteral("Otel"));
        QVERIFY(pick(f->zebdbgrid1, 0, QStringLiteral("Cot 90")) >= 0);
        script.answer(zp::Answer::Yes).text(QStringLiteral("4"));
        zp::guard(f, [f] { f->zebdbgrid1CellClick(); });
        // The script keeps recording across clicks, one text per dialog. The pipe question and the
        // length prompt take entries 0 and 1, so the fitting question is entry 2.
        QCOMPARE(script.texts().value(2), QStringLiteral("Ati ales fiting de tipul Cot 90 de 1 cod C1! De acord?"));

        const QList<QStringList> rows = partsRows(folder());
        QCOMPARE(rows.size(), 2);
        // Lines are appended in the order chosen, so the pipe comes first.
        QStringList pipe = rows[0];
        QCOMPARE(pipe[part::Echipament], QStringLiteral("Teava"));
        QCOMPARE(pipe[part::TipTeava], QStringLiteral("Otel"));
        // A pipe's length goes into its own field while the count stays empty. A fitting carries
        // its count and a name joined with its diameter, as in "Cot 90 de 1".
        QCOMPARE(pipe[part::LungimeaTevii], QStringLiteral("12,5"));
        QCOMPARE(pipe[part::DiametrulTevii], QStringLiteral("1"));
        QCOMPARE(pipe[part::PretUnitar], QStringLiteral("18,40"));
        QCOMPARE(pipe[part::Cod], QStringLiteral("OT1"));
        QCOMPARE(pipe[part::NumarDeEchipamente], QString());
        QStringList fit = rows[1];
        QCOMPARE(fit[part::Echipament], QStringLiteral("Cot 90 de 1"));
        QCOMPARE(fit[part::TipTeava], QStringLiteral("Otel"));
        QCOMPARE(fit[part::NumarDeEchipamente], QStringLiteral("4"));
        QCOMPARE(fit[part::PretUnitar], QStringLiteral("4,20"));
        QCOMPARE(fit[part::Cod], QStringLiteral("C1"));
        QCOMPARE(f->zebdbgrid2->count(), 2);
    }

    // The offer as the bill prices it: a bath tub of the sanitary offer, then a
    // pipe by length and fittings by count from the direct offer.
    void offerIsPricedByTheBill()
    {
        // One script serves both forms, so its queue must hold the answers for all three choices
        // in order.
        zp::DialogScript script;
        Tmfofertaaparece *s = mfofertaaparece();
        heatingtest::activate(s);
        s->chooseCategory(OfferKind::Baths);
        QVERIFY(pick(s->zebdbgrid3, 0, QStringLiteral("Acvaris")) >= 0);
        script.answer(zp::Answer::Yes).text(QStringLiteral("2"));
        zp::guard(s, [s] { s->zebdbgrid3CellClick(); });
        Tmfofertadirectafaraproiectare *f = mfofertadirectafaraproiectare();
        heatingtest::activate(f);
        f->chooseMaterial(OfferKind::Pipes, QStringLiteral("Otel"));
        QVERIFY(pick(f->zebdbgrid1, 0, QStringLiteral("1")) >= 0);
        script.answer(zp::Answer::Yes).text(QStringLiteral("12,5"));
        zp::guard(f, [f] { f->zebdbgrid1CellClick(); });
        f->chooseMaterial(OfferKind::Fittings, QStringLiteral("Otel"));
        QVERIFY(pick(f->zebdbgrid1, 0, QStringLiteral("Cot 90")) >= 0);
        script.answer(zp::Answer::Yes).text(QStringLiteral("4"));
        zp::guard(f, [f] { f->zebdbgrid1CellClick(); });
        // Every queued answer was consumed, so no dialog was skipped or left waiting.
        QCOMPARE(script.unanswered(), 0);
        // Screenshots are taken only when ZP_SHOTS is set. They do not affect the result.
        if (qEnvironmentVariableIsSet("ZP_SHOTS")) {
            for (zp::Form *w : {static_cast<zp::Form *>(s), static_cast<zp::Form *>(f)}) {
                w->show();
                QTest::qWait(50);
                w->grab().save(QStringLiteral("/tmp/shots/28-%1.png").arg(w->objectName()));
            }
        }

        saveBill(folder(), buildBill(folder(), zp::desktop::catalogFolder()));
        const auto t = openBillTable(folder());
        // 2 tubs × 850 = 1700, 12,5 m × 18,40 = 230 and 4 × 4,20 = 16,8, which together give
        // 1946,8.
        QCOMPARE(priceBill(*t), QStringLiteral("1946,8"));
        QStringList names, codes;
        for (int r = 0; r < t->rowCount(); ++r) {
            names << t->value(r, bill::Echipament);
            codes << t->value(r, bill::Cod);
        }
        QVERIFY(codes.contains(QStringLiteral("CB170")));
        QVERIFY(names.contains(QStringLiteral("Cot 90 de 1")));

        // "Necesar final" opens the bill form; its priced bill printed as PDF.
        f->BitBtn1->click();
        // The button must open the bill form itself and not report the feature as unavailable.
        QCOMPARE(script.texts().filter(QStringLiteral(ZP_NOT_YET_AVAILABLE)).size(), 0);
        Tmfnecesar *n = mfnecesar();
        QVERIFY(n->isVisible());
        n->SpeedButton1->click();
        n->SpeedButton2->click();
        const QString pdf = QDir(folder()).filePath(QStringLiteral("oferta.pdf"));
        QString error;
        // The bill table is reopened from disk, so the report prints what saveBill wrote. On
        // failure the export's error text becomes the test message.
        QVERIFY2(zp::report::exportPdf(pdf, raportnecesar()->description(),
                                       raportnecesar()->pages(openBillTable(folder())), &error),
                 qPrintable(error));
        const QStringList pages = zptest::pdfPages(pdf);
        // pdfPages returns nothing when pdftotext is not installed, so the PDF text checks are
        // skipped rather than failed.
        if (pages.isEmpty())
            QSKIP("pdftotext is not installed");
        // simplified() collapses the line breaks and runs of blanks from the PDF text, so a phrase
        // split across lines still matches.
        const QString text = pages.join(QLatin1Char('\n')).simplified();
        QVERIFY(text.contains(QStringLiteral("Valoarea Totala a materialelor fara TVA 1946,8")));
        QVERIFY(text.contains(QStringLiteral("CB170")));
        QVERIFY(text.contains(QStringLiteral("Cot 90 de 1")));
        n->close();
    }

    void pipeLengths_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::newRow("decimal comma") << "12,5" << true;
        QTest::newRow("whole") << "3" << true;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("negative") << "-2" << false;
        QTest::newRow("text") << "doi" << false;
        QTest::newRow("empty") << "" << false;
    }
    void pipeLengths()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        // An accepted length must come back trimmed. A refused one must throw HeatingError
        // carrying kInvalidNumber. ok records which path was taken, so an unexpected acceptance
        // also fails.
        bool ok = true;
        try {
            QCOMPARE(checkedOfferAnswer(typed, true), typed.trimmed());
        } catch (const HeatingError &e) {
            ok = false;
            QCOMPARE(e.message(), kInvalidNumber);
        }
        QCOMPARE(ok, valid);
    }

    // A count of the offers is any number above 0, a decimal comma allowed, stored as
    // typed without its blanks; a text that is no such number is refused.
    void offerCounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("whole") << "3" << "3";
        QTest::newRow("decimal comma") << " 2,5 " << "2,5";
        QTest::newRow("half") << "0,5" << "0,5";
        QTest::newRow("zero") << "0" << "";
        QTest::newRow("negative") << "-1" << "";
        QTest::newRow("text") << "doi" << "";
        QTest::newRow("two commas") << "2,,5" << "";
        QTest::newRow("empty") << "" << "";
    }
    void offerCounts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QString got;
        try {
            // got stays empty when the answer is refused, which is why an empty expected value
            // stands for a refusal. " 2,5 " comes back as "2,5".
            got = checkedOfferAnswer(typed, false);
        } catch (const HeatingError &e) {
            QCOMPARE(e.message(), kInvalidNumber);
        }
        QCOMPARE(got, stored);
    }

    void materialsListTheirCatalogues_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("pipes");
        QTest::addColumn<QString>("fittings");
        QTest::newRow("Otel") << "Otel" << "teavaotel.db" << "fitingotel.db";
        QTest::newRow("Cupru") << "Cupru" << "teavacupru.db" << "fitingcupru.db";
        QTest::newRow("Polipropilena") << "Polipropilena" << "teavapvc.db" << "fitingpvc.db";
        QTest::newRow("Pexal") << "Pexal" << "teavapexal.db" << "fitingpexal.db";
        QTest::newRow("none") << "" << "" << "";
    }
    void materialsListTheirCatalogues()
    {
        QFETCH(QString, material);
        QFETCH(QString, pipes);
        QFETCH(QString, fittings);
        // Each material names its own pipe and fitting catalogue. An empty material gives no
        // catalogue name.
        QCOMPARE(offerCatalogue(offerCategory(OfferKind::Pipes), material), pipes);
        QCOMPARE(offerCatalogue(offerCategory(OfferKind::Fittings), material), fittings);
        QCOMPARE(offerMaterials(), (QStringList{"Otel", "Cupru", "Polipropilena", "Pexal"}));
    }

    void polypropylenePipeRecordsItsWord()
    {
        Tmfofertadirectafaraproiectare *f = mfofertadirectafaraproiectare();
        heatingtest::activate(f);
        // The entry "Polipropilena" reads teavapvc.db, yet the parts line must record the entry's
        // own word and not the file's.
        f->chooseMaterial(OfferKind::Pipes, QStringLiteral("Polipropilena"));
        // Compared in lower case, so only the file name matters, not how its case is stored.
        QCOMPARE(f->zebdbgrid1->table()->name().toLower(), QStringLiteral("teavapvc.db"));
        f->zebdbgrid1->setPosition(0);
        zp::DialogScript script;
        script.answer(zp::Answer::Yes).text(QStringLiteral("2"));
        zp::guard(f, [f] { f->zebdbgrid1CellClick(); });
        QCOMPARE(partsRows(folder()).value(0).value(part::TipTeava), QStringLiteral("Polipropilena"));
        f->chooseMaterial(OfferKind::Pipes, QStringLiteral("Pexal"));
        QCOMPARE(f->zebdbgrid1->table()->name().toLower(), QStringLiteral("teavapexal.db"));
    }

    void liveSearch_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("brand prefix, case ignored") << 0 << "gr" << QStringList{"Granitex", "grund"};
        QTest::newRow("empty lists all") << 0 << "" << QStringList{"Granitex", "Acvaris", "grund", "100% \"gr\""};
        QTest::newRow("percent is literal") << 0 << "100%" << QStringList{"100% \"gr\""};
        QTest::newRow("quote is literal") << 0 << "\"" << QStringList{};
        QTest::newRow("type") << 1 << "baterie d" << QStringList{"Acvaris"};
        QTest::newRow("code") << 2 << "BT3" << QStringList{"grund"};
    }
    void liveSearch()
    {
        QFETCH(int, edit);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        Tmfofertadirectafaraproiectare *f = mfofertadirectafaraproiectare();
        heatingtest::activate(f);
        f->chooseCategory(OfferKind::Taps);
        // Edit1 searches the brand, Edit2 the type and Edit3 the code, matching the data rows'
        // labels.
        QLineEdit *box = edit == 0 ? f->Edit1 : edit == 1 ? f->Edit2 : f->Edit3;
        // Setting "zz" first makes the next setText a real change even when the typed text is
        // empty. Without it the "empty lists all" row would change nothing and the listing would
        // not be refreshed.
        box->setText(QStringLiteral("zz"));
        box->setText(typed);
        QStringList shown;
        // Rows come back in catalogue order, so "gr" gives Granitex before grund. The quoted brand
        // starts with "100", so it does not match "gr".
        for (int r : f->zebdbgrid1->rows())
            shown << f->zebdbgrid1->table()->value(r, 0);
        QCOMPARE(shown, found);
    }

    void categoryNamesReadOnTheirGround()
    {
        // Relative luminance and contrast ratio of two colours (sRGB).
        auto luminance = [](const QColor &c) {
            // Each sRGB channel is made linear before weighting. Values up to 0.03928 are divided
            // by 12.92, and higher values are raised to the power 2.4.
            auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
        };
        auto contrast = [&](const QColor &a, const QColor &b) {
            const double la = luminance(a), lb = luminance(b);
            // The lighter luminance goes on top, so the ratio runs from 1 to 21. Black on white
            // gives (1 + 0.05) / (0 + 0.05) = 21.
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        Tmfofertadirectafaraproiectare *f = mfofertadirectafaraproiectare();
        // Twenty category labels are created with the form, without activating it.
        QCOMPARE(f->categoryLabels.size(), 20);
        for (QLabel *l : f->categoryLabels) {
            const QColor text = l->palette().color(QPalette::WindowText);
            const QColor ground = l->parentWidget()->palette().color(QPalette::Window);
            // The parent must paint its own background, otherwise its Window colour would not be
            // the ground the label is actually read on.
            QVERIFY(l->parentWidget()->autoFillBackground());
            QVERIFY2(contrast(text, ground) >= 4.5,
                     qPrintable(QStringLiteral("%1: %2 on %3").arg(l->text(), text.name(), ground.name())));
        }
        // The Part's colours stay: red, purple and navy names.
        QSet<QString> colours;
        for (QLabel *l : f->categoryLabels)
            colours.insert(l->palette().color(QPalette::WindowText).name());
        // Exactly three text colours appear across all labels.
        QCOMPARE(colours, (QSet<QString>{"#ff0000", "#800080", "#000080"}));
    }

    void searchBeforeAnyCategoryOnlyChangesTheCaption()
    {
        Tmfofertadirectafaraproiectare *f = mfofertadirectafaraproiectare();
        heatingtest::activate(f);
        f->Edit1->setText(QStringLiteral("x"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Baza de date - Oferta directa"));
        // With no category, typing in a search box loads no catalogue.
        QVERIFY(!f->zebdbgrid1->table());
    }

    void radiatorsAreOrderedByPower()
    {
        const zp::table::Fields fields = zp::table::layoutOf(QString::fromLatin1(kRadiatorCatalogue)).fields;
        auto row = [](const char *power, const char *code) {
            return QStringList{"Panou", "22", "600", "600", QString::fromLatin1(power), "2,5", "1/2", "100",
                               QString::fromLatin1(code), "1,33"};
        };
        // The listing comes back as B, A, C. Power is ordered as a number, so 10000 follows 1200,
        // and the duplicate row for A appears once.
        writeCatalogue(QString::fromLatin1(kRadiatorCatalogue), fields,
                       {row("1200", "A"), row("950", "B"), row("1200", "A"), row("10000", "C")});
        Tmfofertadirectafaraproiectare *f = mfofertadirectafaraproiectare();
        heatingtest::activate(f);
        f->chooseCategory(OfferKind::Radiators);
        QStringList codes;
        for (int r : f->zebdbgrid1->rows())
            codes << f->zebdbgrid1->table()->value(r, 8);
        QCOMPARE(codes, (QStringList{"B", "A", "C"}));
        f->zebdbgrid1->setPosition(0);
        zp::DialogScript script;
        script.answer(zp::Answer::Yes).text(QStringLiteral("1"));
        zp::guard(f, [f] { f->zebdbgrid1CellClick(); });
        // The question is built from the type, the model and the power fields: "Panou", "22" and
        // "950".
        QCOMPARE(script.texts().value(0), QStringLiteral("Ati ales caloriferul Panou 22 de 950KW si cod B! De acord?"));
        const QStringList r = partsRows(folder()).value(0);
        QCOMPARE(r.value(part::PutereCalorifer), QStringLiteral("950"));
        QCOMPARE(r.value(part::TipCalorifer), QStringLiteral("22"));
        QCOMPARE(r.value(part::PretUnitar), QStringLiteral("100"));
    }

    void missingShippedCatalogueIsNamed()
    {
        heatingtest::removeTable(zp::desktop::catalogFolder(), QString::fromLatin1(kPumpCatalogue));
        Tmfofertadirectafaraproiectare *f = mfofertadirectafaraproiectare();
        heatingtest::activate(f);
        zp::DialogScript script;
        zp::guard(f, [f] { f->chooseCategory(OfferKind::Pumps); });
        // A missing pump catalogue is reported by its file name.
        QVERIFY(script.lastText().contains(QStringLiteral("pompe.db")));
        // A created-kind catalogue is created empty.
        heatingtest::removeTable(zp::desktop::catalogFolder(), QString::fromLatin1(kSolarCatalogue));
        // A missing solar catalogue does not raise that message. It is created empty and its
        // listing has no rows.
        f->chooseCategory(OfferKind::Solar);
        QCOMPARE(f->zebdbgrid1->count(), 0);
        QVERIFY(TableFile::exists(zp::desktop::catalogFolder(), QString::fromLatin1(kSolarCatalogue)));
    }

    // Every category reads its first row into a question naming its code and a
    // parts line carrying that code.
    void everyCategoryReadsItsRows_data()
    {
        QTest::addColumn<int>("kind");
        for (const OfferCategory &c : offerCategories())
            QTest::newRow(qPrintable(c.label.trimmed())) << int(c.kind);
    }
    void everyCategoryReadsItsRows()
    {
        QFETCH(int, kind);
        const OfferCategory &c = offerCategory(OfferKind(kind));
        // Otel is passed for every category. In materialsListTheirCatalogues the material is what
        // picks the pipe and fitting catalogue.
        const QString name = offerCatalogue(c, QStringLiteral("Otel"));
        const zp::table::TableLayout *layout = zp::table::findLayout(name);
        // Catalogues without a registered layout fall back to the test's pipe or fitting fields.
        const zp::table::Fields fields = layout ? layout->fields
                                         : c.kind == OfferKind::Pipes ? pipeFields()
                                                                      : fittingFields();
        // Fills every field with a distinct non-empty text "v0", "v1", …, so the code and price
        // fields are never empty and each search prefix has text to match.
        QStringList values;
        for (int i = 0; i < fields.size(); ++i)
            values << QStringLiteral("v%1").arg(i);
        writeCatalogue(name, fields, {values});
        const auto t = TableFile::open(zp::desktop::catalogFolder(), name);
        // Reloading makes the opened table read the rows just written by writeCatalogue.
        t->reload();
        QCOMPARE(offerListing(c, *t).size(), 1);
        const OfferChoice choice = offerChoice(c.kind, *t, 0);
        QVERIFY(!choice.code.isEmpty());
        QVERIFY(choice.question.startsWith(QStringLiteral("Ati ales ")));
        QVERIFY(choice.question.contains(QStringLiteral(" cod ") + choice.code + QStringLiteral("! De acord?")));
        const QStringList line = offerPartsLine(c.kind, *t, 0, QStringLiteral("3"), QStringLiteral("Otel"));
        QCOMPARE(line.size(), int(part::FieldCount));
        QCOMPARE(line[part::Cod], choice.code);
        QVERIFY(!line[part::PretUnitar].isEmpty());
        // Each of the three searches, given the first two characters of the field it searches,
        // finds the single row.
        for (int e = 0; e < 3; ++e)
            QCOMPARE(offerSearch(c, *t, e, t->value(0, c.search[e]).left(2)).size(), 1);
    }

    // "Transmite cererea" starts arhivator.exe of the program folder, the
    // program "Comunicator" starts, and says so as that entry does when it is missing.
    void requestProgramStartsOnlyWhenPresent()
    {
        Tmfofertadirectafaraproiectare *f = mfofertadirectafaraproiectare();
        heatingtest::activate(f);
        const QString folder = zp::desktop::programFolder(zp::desktop::Program::Plenora);
        QDir().mkpath(folder);
        // The script writes the marker into its working directory, so the marker shows up only if
        // the program was started with the program folder as its working directory.
        const QString marker = folder + QStringLiteral("/pornit.txt");
        QFile::remove(marker);
        auto program = [&](const QString &name) {
            QFile prog(folder + QLatin1Char('/') + name);
            QVERIFY(prog.open(QIODevice::WriteOnly));
            prog.write("#!/bin/sh\necho pornit > \"$PWD/pornit.txt\"\n");
            prog.close();
            prog.setPermissions(prog.permissions() | QFileDevice::ExeOwner);
        };
        // A file named without ".exe" does not count as the request program, so the
        // missing-program message is shown.
        program(QStringLiteral("arhivator")); // not the request program's name
        {
            zp::DialogScript script;
            zp::guard(f, [f] { f->BitBtn3Click(); });
            QCOMPARE(script.texts(),
                     QStringList{QStringLiteral("Programul de comunicare nu este instalat pe acest calculator.")});
        }
        QFile::remove(folder + QStringLiteral("/arhivator"));
        program(QStringLiteral("arhivator.exe"));
        zp::DialogScript script;
        zp::guard(f, [f] { f->BitBtn3Click(); });
        QVERIFY(script.shown().isEmpty());
        // The program runs on its own, so the check retries until the marker appears or
        // QTRY_VERIFY's timeout ends.
        QTRY_VERIFY(QFileInfo::exists(marker)); // started in the program folder
        QFile::remove(marker);
        QFile::remove(folder + QStringLiteral("/arhivator.exe"));
    }

    void offersAreWired_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("sanitary") << "mfofertaaparece";
        QTest::newRow("direct") << "mfofertadirectafaraproiectare";
    }
    void offersAreWired()
    {
        QFETCH(QString, target);
        // Each offer form must have an opener registered under its name so that the menu can open
        // it.
        QVERIFY(zp::core::hasOpener(target));
    }
};

QTEST_MAIN(TestHeatingOffers)
#include "tst_heating_offers.moc"
