// The cooling-load form driven by control name on a project of its own, with
// a fixture locality (temp5 26, Az 8, temp6 22) and a fixture window type.

#include "cooling/coolingreports.h"
#include "cooling/mfaporturidecaldura.h"
#include "cooling/openers.h"
#include "core/context.h"
#include "core/menuwiring.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/stringgrid.h"
#include "platform/report/render.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "thermal/libraryhandover.h"
#include "thermal/mfpereteexterior.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

using zp::DialogScript;
using zp::table::TableFile;

namespace {

// `init` wipes and recreates this folder, so each test starts from an empty project.
QString projectFolder() { return QDir(zp::desktop::dataRoot()).filePath(QStringLiteral("rerovi/plenora/Pop Ion")); }

void writeTable(const QString &folder, const QString &name, const QList<QStringList> &rows)
{
    QDir().mkpath(folder);
    // An existing table is removed before it is created again, so repeated `init` runs do not pile
    // rows onto old ones.
    if (TableFile::exists(folder, name))
        QFile::remove(TableFile::resolvedPath(folder, name));
    zp::table::Fields fields;
    // The locality table has one name field, then `grad1`..`grad5`, then six groups of
    // `temp`/`xv`/`xc`, then `Az`: 1 + 5 + 18 + 1 = 25 fields. Any other table gets the two alpha
    // fields `Denumirea` and `Rezistenta`.
    if (name == "temperaturiexterioare.db") {
        fields = zp::table::alphaFields({{"localitatea", 60}});
        for (int i = 1; i <= 5; ++i)
            fields << zp::table::Field{QStringLiteral("grad%1").arg(i), 10};
        for (int i = 1; i <= 6; ++i)
            for (const char *k : {"temp", "xv", "xc"})
                fields << zp::table::Field{QStringLiteral("%1%2").arg(k).arg(i), 10};
        fields << zp::table::Field{"Az", 10};
    } else {
        fields = zp::table::alphaFields({{"Denumirea", 120}, {"Rezistenta", 20}});
    }
    const auto t = TableFile::create(folder, name, fields);
    for (const QStringList &r : rows)
        t->appendRow(r);
    t->save();
}

QStringList fixtureLocality(const QString &name)
{
    // The values follow the fields of `writeTable` by position, 25 in all. Each group of three
    // gets its `temp` value, or nothing, followed by empty `xv` and `xc`. The acceptance case
    // reads 80 in `Edit34`, the fifth grad value, while 98, the second, draws the "no values"
    // message.
    QStringList r = {name, "100", "98", "95", "90", "80"};
    for (int i = 1; i <= 6; ++i)
        r << (i == 5 ? "26" : i == 6 ? "22" : "") << "" << "";
    r << "8";
    return r;
}

// Insert opens a pending row in the editors bound to that navigator. The `setText` calls that
// follow fill it, and Post commits it.
void newRow(zp::DBNavigator *nav) { nav->button(zp::DBNavigator::Insert)->click(); }
void post(zp::DBNavigator *nav) { nav->button(zp::DBNavigator::Post)->click(); }

// The internal gains and the outdoor values of the acceptance case.
void enterAcceptanceGains(Tmfaporturidecaldura *f, DialogScript &)
{
    // The form recomputes as each box changes, so `acceptance` reads `Edit3` and the other boxes
    // right after this returns, with no calculate click.
    f->ComboBox1->setCurrentText("Lucru usor");
    f->Edit1->setText("4");
    f->Edit2->setText("24");
    newRow(f->DBNavigator1);
    f->DBEdit4->setText("Ventilator");
    f->DBEdit5->setText("2");
    f->DBEdit1->setText("1,5");
    f->DBEdit2->setText("0,8");
    f->ComboBox2->setCurrentText("Motorul se afla in incaperea ventilata si masina in alta");
    post(f->DBNavigator1);
    // Both lamp rows light no more lamps than they have in total (8 of 10, then 4 of 4). A row
    // lighting more is refused, as `lampsLitOverTheTotalAreRefused` shows.
    newRow(f->DBNavigator2);
    f->DBEdit6->setText("Fluorescent");
    f->DBEdit7->setText("10");
    f->DBEdit8->setText("36");
    f->DBEdit9->setText("8");
    post(f->DBNavigator2);
    newRow(f->DBNavigator2);
    f->DBEdit6->setText("Incandescent");
    f->DBEdit7->setText("4");
    f->DBEdit8->setText("100");
    f->DBEdit9->setText("4");
    post(f->DBNavigator2);
    f->Edit10->setText("300");
    f->Edit11->setText("32");
    f->ComboBox3->setCurrentText("Incaperi obisnuite, hoteluri, restaurante, aule, cinematografe, folosite pe timp scurt");
    f->Edit42->setText("");
    f->Edit42->setText("0");
    f->ComboBox4->setCurrentText("Localitati urbane mici si medii");
}

void enterWall(Tmfaporturidecaldura *f)
{
    // The wall row is left pending. Callers post it themselves, or let a later action post it.
    newRow(f->DBNavigator5);
    f->DBEdit15->setText("Perete sud");
    f->DBComboBox1->setCurrentText("S");
    f->DBEdit36->setText("12");
    f->DBComboBox2->setCurrentText("Perete exterior");
    f->DBEdit35->setText("2");
    f->DBEdit41->setText("2,50");
    f->DBEdit38->setText("0,05");
}

void enterWindow(Tmfaporturidecaldura *f, DialogScript &script)
{
    newRow(f->DBNavigator5);
    f->DBEdit15->setText("Fereastra sud");
    f->DBComboBox1->setCurrentText("S");
    f->DBEdit36->setText("4");
    // Choosing the window type opens `Panel1`, with the row's area of 4 copied into `Label107`.
    f->DBComboBox2->setCurrentText("Fereastra");
    QVERIFY(!f->Panel1->isHidden());
    QCOMPARE(f->Label107->text(), QString("4"));
    QCOMPARE(f->Edit51->text(), QString("0,71"));
    // The trailing comments name the grid rows picked; their coefficients show up in `Edit48` and
    // `Edit49`.
    f->StringGrid2->setCurrentCell(1, 3); // "dubla, geam obisnuit" 0,90
    f->StringGrid3->setCurrentCell(1, 5); // "rulouri culoare semiinchisa" 0,60
    QCOMPARE(f->Edit48->text(), QString("0,90"));
    QCOMPARE(f->Edit49->text(), QString("0,60"));
    f->Edit50->setText("0,7");
    // Row 0 is the only row `init` wrote to `ferestre.db` ("Fereastra test", 0,5). Clicking it
    // gives `Label112` its 80,00.
    QVERIFY(f->zebdbgrid1->goToTableRow(0));
    emit f->zebdbgrid1->rowClicked();
    QCOMPARE(f->Label112->text(), QString("80,00"));
    // Closing before calculating is refused with a message, and the panel stays open.
    f->BitBtn1->click(); // not computed yet
    QCOMPARE(script.lastText(), QString("Apasati Calculeaza dupa ultima modificare a coeficientilor"));
    f->BitBtn2->click();
    QCOMPARE(f->Label109->text(), QString("882,73"));
    // `Label114` is `Label109` plus `Label112`: 882,73 + 80,00 = 962,73.
    QCOMPARE(f->Label114->text(), QString("962,73"));
    f->BitBtn1->click();
    QVERIFY(f->Panel1->isHidden());
    QCOMPARE(f->DBEdit40->text(), QString("962,73"));
    // `DBEdit41` takes the 0,5 of the chosen window type. In both shown cases `DBEdit37` is 1
    // divided by `DBEdit41`: 1 / 0,5 = 2,00 here, and 1 / 2,50 = 0,40 for the wall.
    QCOMPARE(f->DBEdit41->text(), QString("0,5"));
    QCOMPARE(f->DBEdit37->text(), QString("2,00"));
}

} // namespace

class TestAporturi : public QObject {
    Q_OBJECT
private slots:
    // Form registration and program-folder seeding happen once per run. Everything that depends on
    // the project is redone per test in `init`.
    void initTestCase()
    {
        zp::cooling::registerForms();
        zp::desktop::seedProgramFolder(zp::desktop::Program::Plenora);
    }
    void init()
    {
        // The tables are written after the context points at the fresh project. The form reads
        // them when it is constructed, so they must exist before any `Tmfaporturidecaldura` is
        // made.
        zp::core::resetContext();
        QDir(projectFolder()).removeRecursively();
        QDir().mkpath(projectFolder());
        zp::core::ctx().projectFolder = projectFolder();
        writeTable(zp::desktop::catalogFolder(), "temperaturiexterioare.db",
                   {fixtureLocality("Fixtura"), fixtureLocality("Alta_localitate%")});
        writeTable(zp::desktop::programFolder(zp::desktop::Program::Plenora), "ferestre.db", {{"Fereastra test", "0,5"}});
    }
    // Forms a test leaves registered are destroyed, for example the layer calculator opened by
    // double-click.
    void cleanup() { zp::FormRegistry::destroyAll(); }

    void openingCreatesTheProjectTables()
    {
        // Only constructing the form is needed for the three project tables to exist.
        Tmfaporturidecaldura f;
        for (const char *t : {"constclim.db", "motoareelectrice.db", "lampielectrice.db"})
            QVERIFY(TableFile::exists(projectFolder(), t));
        QCOMPARE(f.TabbedNotebook1->currentIndex(), 1);
        // The first argument of `cell` is the column: row 0 is the header, and row 1 holds the
        // computed values.
        QCOMPARE(f.StringGrid1->cell(0, 0), QString("h/Az"));
        QCOMPARE(f.StringGrid1->cell(24, 0), QString("24"));
        // `mfaporturidecaldura()` returns the most recently constructed instance, as `second`
        // shows in the layer-calculator test.
        QCOMPARE(mfaporturidecaldura(), &f);
    }

    void hourlyGridShowsBothRows()
    {
        Tmfaporturidecaldura f;
        // A fixed size and one event pass let the view lay out its rows before their positions are
        // measured.
        f.resize(1280, 800);
        f.show();
        QApplication::processEvents();
        QTableView *g = f.StringGrid1;
        QVERIFY(g->isVisible());
        // The row of values lies wholly inside the grid's view, above its scroll bar.
        QVERIFY2(g->rowViewportPosition(1) >= 0 &&
                     g->rowViewportPosition(1) + g->rowHeight(1) <= g->viewport()->height(),
                 qPrintable(QStringLiteral("row at %1 + %2, view %3")
                                .arg(g->rowViewportPosition(1))
                                .arg(g->rowHeight(1))
                                .arg(g->viewport()->height())));
    }

    void acceptance()
    {
        DialogScript script;
        Tmfaporturidecaldura f;
        enterAcceptanceGains(&f, script);
        QCOMPARE(f.Edit3->text(), QString("76,63"));
        QCOMPARE(f.Edit4->text(), QString("74,30"));
        // `Edit5` is `Edit3` plus `Edit4`: 76,63 + 74,30 = 150,93.
        QCOMPARE(f.Edit5->text(), QString("150,93"));
        QCOMPARE(f.Edit6->text(), QString("603,72"));
        QCOMPARE(f.Edit7->text(), QString("246,00"));
        QCOMPARE(f.Edit8->text(), QString("639,84"));
        QCOMPARE(f.Edit12->text(), QString("862,00"));
        QCOMPARE(f.Edit34->text(), QString("80"));
        QCOMPARE(f.StringGrid1->cell(1, 1), QString("-5,60"));
        QCOMPARE(f.StringGrid1->cell(15, 1), QString("8,00"));
        QCOMPARE(f.Edit43->text(), QString("34,00"));
        QCOMPARE(f.Edit45->text(), QString("822,28"));
        QCOMPARE(f.Edit46->text(), QString("80,05"));
        QCOMPARE(f.Edit47->text(), QString("60,85"));
        enterWall(&f);
        QCOMPARE(f.DBEdit37->text(), QString("0,40"));
        QCOMPARE(f.DBEdit39->text(), QString("17,5"));
        QCOMPARE(f.DBEdit40->text(), QString("269,04"));
        post(f.DBNavigator4);
        enterWindow(&f, script);
        // The window row from `enterWindow` is still pending. The final sum posts it first, so the
        // table holds 2 elements: the wall and the window.
        f.BitBtn3->click(); // posts the pending window row first
        QCOMPARE(f.elements().rowCount(), 2);
        QCOMPARE(f.Label116->text(), QString("3583,33"));
        QCOMPARE(f.Label117->text(), QString("12229,80"));
    }

    void layerCalculatorWritesIntoTheInstanceThatOpenedIt()
    {
        DialogScript script;
        const auto layers = TableFile::openOrCreate(projectFolder(), "tbstraturi.db");
        // Two layers are stored under the wall's name "Perete sud", so the calculator finds them
        // for the row `enterWall` types.
        layers->appendRow({"Perete sud", "1", "M", "1", "1", "1", "1", "1,50", "1", "", "", "0,5"});
        layers->appendRow({"Perete sud", "2", "M", "1", "1", "1", "1", "1,00", "1", "", "", "0,1"});
        layers->save();
        Tmfaporturidecaldura first;
        Tmfaporturidecaldura second;
        QCOMPARE(mfaporturidecaldura(), &second);
        for (Tmfaporturidecaldura *f : {&first, &second}) {
            // These are the values `acceptance` reaches for `Edit2`, `Edit43` and `Edit45`. They
            // are typed straight into both instances instead of being entered through the gains.
            f->Edit2->setText("24");
            f->Edit35->setText("26");
            f->Edit43->setText("34");
            f->Edit45->setText("822,28");
        }
        enterWall(&first);
        // The three wall values are cleared, so after the calculator runs they can only have come
        // from it. They match what `enterWall` types by hand.
        first.DBEdit41->clear();
        first.DBEdit38->clear();
        first.DBEdit40->clear();
        QTest::mouseDClick(first.DBEdit35, Qt::LeftButton);
        Tmfpereteexterior *c = mfpereteexterior();
        QCOMPARE(c->Label45->text(), QString("Perete sud"));
        QCOMPARE(zp::thermal::libraryHandover().surfaceCoefficientText, QString("8"));
        // The calculator is never shown, so its activation handler is called directly. That is
        // what fills `Label47`.
        c->FormActivate();
        QCOMPARE(c->Label47->text(), QString("0,05"));
        c->SpeedButton2->click();
        QCOMPARE(first.DBEdit41->text(), QString("2,50"));
        QCOMPARE(first.DBEdit38->text(), QString("0,05"));
        QCOMPARE(first.DBEdit40->text(), QString("269,04"));
        // The calculator writes only into `first`, the instance that opened it, even though
        // `second` is the most recent one.
        QVERIFY(second.DBEdit41->text().isEmpty());
    }

    void instancesKeepTheirOwnValues()
    {
        DialogScript script;
        Tmfaporturidecaldura a;
        Tmfaporturidecaldura b;
        a.ComboBox4->setCurrentText("Localitati urbane mari");
        // Changing `ComboBox4` recomputes `Edit45` in `a` only. `b` still shows its initial "0".
        QCOMPARE(a.Edit45->text(), QString("770,90"));
        QCOMPARE(b.Edit45->text(), QString("0"));
        b.Edit42->setText("800");
        a.ComboBox4->setCurrentText("Localitati rurale, parcuri");
        // `b`'s `Edit42` of 800 does not reach `a`, whose next value, 881,00, is computed with its
        // own factor.
        QCOMPARE(a.Edit45->text(), QString("881,00")); // a's altitude factor stays 1
    }

    void finalSumNamesAMissingGroup_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("message");
        // A zero and a negative duration each get the same refusal naming the group.
        QTest::newRow("zero duration") << "0" << "Completati datele grupului \"Caldura degajata de materialul fierbinte\"";
        QTest::newRow("negative duration") << "-1" << "Completati datele grupului \"Caldura degajata de materialul fierbinte\"";
    }
    void finalSumNamesAMissingGroup()
    {
        QFETCH(QString, duration);
        QFETCH(QString, message);
        DialogScript script;
        Tmfaporturidecaldura f;
        f.Edit16->setText("100");
        f.Edit17->setText("0,5");
        f.Edit18->setText("200");
        f.Edit19->setText("20");
        f.Edit20->setText("2");
        // With a duration of 2 the group computes 1250,00. Setting the data row's duration then
        // empties `Edit21`.
        QCOMPARE(f.Edit21->text(), QString("1250,00"));
        f.Edit20->setText(duration);
        QVERIFY(f.Edit21->text().isEmpty());
        f.BitBtn3->click();
        QCOMPARE(script.lastText(), message);
        // `Label116` keeps "0" rather than the "0,00" a finished sum shows, which is how the
        // refused sum can be told apart.
        QCOMPARE(f.Label116->text(), QString("0"));
    }

    void emptyFormSumsToZero()
    {
        Tmfaporturidecaldura f;
        f.Edit45->clear();
        f.BitBtn3->click();
        // An emptied `Edit45` is written back as 0, and both sums come out as 0,00.
        QCOMPARE(f.Edit45->text(), QString("0"));
        QCOMPARE(f.Label116->text(), QString("0,00"));
        QCOMPARE(f.Label117->text(), QString("0,00"));
    }

    void peopleOutsideTheTableAreEmptied()
    {
        DialogScript script;
        Tmfaporturidecaldura f;
        f.ComboBox1->setCurrentText("Repaus");
        QCOMPARE(f.Edit6->text(), QString("106,81"));
        // 40 people is outside what the table covers, so the results that depend on it are emptied
        // instead of keeping 106,81.
        f.Edit2->setText("40");
        QVERIFY(f.Edit3->text().isEmpty());
        QVERIFY(f.Edit6->text().isEmpty());
    }

    void lampsLitOverTheTotalAreRefused()
    {
        DialogScript script;
        Tmfaporturidecaldura f;
        newRow(f.DBNavigator2);
        // Three lamps lit out of 2 in total is refused on Post. No row is kept and `Edit8` stays
        // 0.
        f.DBEdit6->setText("L");
        f.DBEdit7->setText("2");
        f.DBEdit8->setText("36");
        f.DBEdit9->setText("3");
        post(f.DBNavigator2);
        QCOMPARE(script.lastText(), QString("Numarul de lampi aprinse simultan depaseste numarul de lampi in total"));
        QCOMPARE(f.lamps().rowCount(), 0);
        QCOMPARE(f.Edit8->text(), QString("0"));
    }

    void localitySearchTakesTheTextLiterally()
    {
        Tmfaporturidecaldura f;
        // Both fixture localities are listed at first. A '%' search matches only the name that
        // contains that character, so it is not treated as a wildcard.
        QCOMPARE(f.Query1->count(), 2);
        f.Edit52->setText("%");
        QCOMPARE(f.Query1->count(), 1);
        QCOMPARE(f.DBMemo1->text(), QString("Alta_localitate%"));
        // Lowercase "fix" still finds "Fixtura", so the search ignores case.
        f.Edit52->setText("fix");
        QCOMPARE(f.DBMemo1->text(), QString("Fixtura"));
        QCOMPARE(f.windowTitle(), QString("Aporturi de caldura din exterior"));
    }

    void degreeWithoutValuesTellsTheDesigner()
    {
        DialogScript script;
        Tmfaporturidecaldura f;
        f.Edit34->setText("98");
        QCOMPARE(script.lastText(), QString("Localitatea nu are valori pentru gradul de asigurare ales"));
        f.Edit35->setText("27");
        f.Edit38->setText("10");
        QCOMPARE(f.StringGrid1->cell(24, 1), QString("-5,90"));
    }

    void windowTypeNeedsOrientationAndArea()
    {
        DialogScript script;
        Tmfaporturidecaldura f;
        newRow(f.DBNavigator5);
        f.DBEdit15->setText("F");
        // Without an orientation the window type is refused and the combo box is cleared. With one
        // but no area, the next message asks for the area.
        f.DBComboBox2->setCurrentText("Fereastra");
        QCOMPARE(script.lastText(), QString("Introduceti orientarea elementului constructiv"));
        QVERIFY(f.DBComboBox2->currentText().isEmpty());
        f.DBComboBox1->setCurrentText("N");
        f.DBComboBox2->setCurrentText("Fereastra");
        QCOMPARE(script.lastText(), QString("Introduceti suprafata ferestrei"));
    }

    void printingPostsAPendingRowFirst()
    {
        DialogScript script;
        std::vector<std::vector<zp::report::Page>> previews;
        // The handler collects each preview's pages in place of showing them.
        zp::report::ScopedPreviewHandler handler(
            [&](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &p) { previews.push_back(p); });
        Tmfaporturidecaldura f;
        newRow(f.DBNavigator1);
        f.DBEdit4->setText("Ventilator");
        f.DBEdit5->setText("2");
        // The motor row is incomplete, so printing stops at the message and nothing is previewed.
        f.BitBtn4->click(); // incomplete motor: message, nothing previewed
        QCOMPARE(script.lastText(), QString("Completati numarul, puterea si randamentul motorului"));
        QVERIFY(previews.empty());
        f.DBEdit1->setText("1,5");
        f.DBEdit2->setText("0,8");
        f.ComboBox2->setCurrentText("Motorul se afla in incaperea ventilata si masina in alta");
        f.BitBtn4->click();
        // Once the motor is complete, printing posts the pending row (one motor) and previews two
        // reports: the interior gains first, then the outdoor ones.
        QCOMPARE(int(previews.size()), 2);
        QCOMPARE(f.motors().rowCount(), 1);
        const QStringList texts = previews[0].front().texts();
        QVERIFY(texts.contains("Ventilator     2 bucati   1,5 Wati    Randament:0,8%"));
        QVERIFY(texts.contains("Raport de calcul a adaosurilor de energie rerovia din surse interioare"));
        QVERIFY(previews[1].front().texts().contains("Calculul aporturilor de caldura din exterior"));
    }

    void secondReportAsPdf()
    {
        DialogScript script;
        Tmfaporturidecaldura f;
        enterAcceptanceGains(&f, script);
        enterWall(&f);
        post(f.DBNavigator4);
        f.BitBtn3->click();
        // The outdoor report is exported to PDF and read back through the external `pdftotext`
        // tool, which must be installed. It gets up to 30 s.
        const auto report = zp::cooling::outdoorGainsReport(f);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("raport.pdf");
        QVERIFY(zp::report::exportPdf(pdf, report.description, report.data));
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY(out.contains("Calculul aporturilor de caldura din exterior"));
        QVERIFY(out.contains("Perete sud"));
        // The total shown in `Label116` must appear in the PDF as it is displayed.
        QVERIFY(out.contains(f.Label116->text()));
    }

    // With ZP_SHOT_DIR set (under a real X server), saves pictures of both
    // tabs with the acceptance values; skipped otherwise.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("ZP_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("ZP_SHOT_DIR not set");
        DialogScript script;
        Tmfaporturidecaldura f;
        enterAcceptanceGains(&f, script);
        enterWall(&f);
        post(f.DBNavigator4);
        f.BitBtn3->click();
        newRow(f.DBNavigator5);
        f.DBEdit15->setText("Fereastra sud");
        f.DBComboBox1->setCurrentText("S");
        f.DBEdit36->setText("4");
        // The window row is left at the type choice, so the exterior shot shows `Panel1` open.
        f.DBComboBox2->setCurrentText("Fereastra");
        f.show();
        // The waits give the window time to paint before it is grabbed.
        QTest::qWait(200);
        f.grab().save(dir + "/23-mfaporturidecaldura-exterior.png");
        f.TabbedNotebook1->setCurrentIndex(0);
        QTest::qWait(200);
        f.grab().save(dir + "/23-mfaporturidecaldura-interior.png");
    }

    void menuEntryOpensANewInstanceEachTime()
    {
        QVERIFY(zp::core::hasOpener("mfaporturidecaldura"));
        zp::core::OpenRequest rq;
        // With `fresh` set, each `openTarget` builds a new instance, so the latest one differs
        // from the first.
        rq.fresh = true;
        zp::core::openTarget("mfaporturidecaldura", rq);
        Tmfaporturidecaldura *first = mfaporturidecaldura();
        zp::core::openTarget("mfaporturidecaldura", rq);
        QVERIFY(mfaporturidecaldura() != first);
        // Both instances are deleted here, since `cleanup` is not relied on to remove them.
        delete first;
        delete mfaporturidecaldura();
    }
};

QTEST_MAIN(TestAporturi)
#include "tst_aporturi.moc"
