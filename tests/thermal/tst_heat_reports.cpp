// The heat-balance reports laid out as page items over a small project, and
// end to end as PDF text.
#include "quickfixture.h"

#include "core/context.h"
#include "platform/report/render.h"
#include "platform/text/numbers.h"
#include "thermal/heatreports.h"
#include "thermal/hotwater.h"
#include "thermal/quicksizing.h"
#include "thermal/stas1907.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zp::thermal;
using namespace quickfixture;
using zp::core::ctx;
using zp::report::Page;

namespace {

// Joins the texts of all pages in order, so two layouts of the same report can be compared as one
// list.
QStringList allTexts(const std::vector<Page> &pages)
{
    QStringList t;
    for (const Page &p : pages)
        t << p.texts();
    return t;
}

QString pdfText(const QString &pdf)
{
    QProcess p;
    // pdftotext is run with -layout and writes to standard output ("-"); if the tool cannot be
    // found or started, the output and so the returned text are empty.
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits for at most 30 seconds, then reads whatever output has arrived by then.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestHeatReports : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void init()
    {
        zp::core::resetContext();
        // The context is reset before the project is written, since writeOfficeProject sets the
        // client fields on the current context.
        writeOfficeProject(dir_.path());
        writeDesigner(QStringLiteral("Termo Proiect SRL"), QStringLiteral("Cluj, Str. Mica 2"));
    }

    void detailedReportPrintsHeadersOnItsFirstPageOnly()
    {
        const auto pages = raport1().pages();
        QCOMPARE(pages.size(), size_t(1));
        const Page &p = pages[0];
        for (const char *t : {"Proiect de Bilant Rerovi", "Proiectare Amanuntita", "Beneficiar", "Pop Ion",
                              "Str. Lunga 5, Cluj", "Termo Proiect SRL Cluj, Str. Mica 2", "Viteza vantului", "13,39",
                              "Numar de incaperi", "Numele incaperii", "Caldura", "Pagina nr. 1"})
            QVERIFY2(p.findText(QString::fromUtf8(t)), t);
        // Five QT items for the five element rows, the first being the office's 230.
        QCOMPARE(int(p.itemsOf(QStringLiteral("QT")).size()), 5);
        QCOMPARE(p.itemsOf(QStringLiteral("QT"))[0]->text, QStringLiteral("230"));

        // Three pages: the title, header and headings only on the first.
        QList<QStringList> rows;
        // A hundred rooms with one element each push the detailed report onto three pages.
        for (int k = 0; k < 100; ++k)
            rows << elementRow(QString::number(k), QStringLiteral("Camera %1").arg(k), QStringLiteral("Tavan"),
                               QString::number(k));
        writeRows(dir_.path(), QString::fromLatin1(kElementTable), rows);
        const auto many = raport1().pages();
        QCOMPARE(many.size(), size_t(3));
        for (size_t k = 1; k < many.size(); ++k) {
            QVERIFY(!many[k].findText(QStringLiteral("Proiect de Bilant Rerovi")));
            QVERIFY(!many[k].findText(QStringLiteral("Numele incaperii")));
            QVERIFY(many[k].findText(QStringLiteral("Pagina nr. %1").arg(k + 1)));
            // Later pages still carry detail rows, marked by their NUMEINCAPE items.
            QVERIFY(!many[k].itemsOf(QStringLiteral("NUMEINCAPE")).empty());
        }
        // Laid out again (a print from the preview): the same pages.
        QCOMPARE(allTexts(raport1().pages()), allTexts(many));
    }

    void rapidReportPutsTheVolumeUnderItsHeading()
    {
        writeRows(dir_.path(), QString::fromLatin1(kQuickRoomsTable),
                  {{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("Dormitor"), QStringLiteral("20"),
                    QStringLiteral("3"), QStringLiteral("45"), QStringLiteral("60"), QStringLiteral("2700")}},
                  quickRoomFields());
        // The item named WPEMC holds the 60 and lines up with the Volumul heading, while the one
        // named VOLUM holds the 45 and lines up with W/mc.
        const auto pages = raport2().pages();
        const Page &p = pages.at(0);
        QVERIFY(p.findText(QStringLiteral("Proiectare Rapida")));
        const auto volume = p.itemsOf(QStringLiteral("WPEMC"));
        const auto load = p.itemsOf(QStringLiteral("VOLUM"));
        QCOMPARE(volume.at(0)->text, QStringLiteral("60"));
        QCOMPARE(load.at(0)->text, QStringLiteral("45"));
        QCOMPARE(volume.at(0)->rect.left(), p.findText(QStringLiteral("Volumul"))->rect.left());
        QCOMPARE(load.at(0)->rect.left(), p.findText(QStringLiteral("W/mc"))->rect.left());

        // An empty quick-rooms table still gives one page with its headings and no rows.
        writeRows(dir_.path(), QString::fromLatin1(kQuickRoomsTable), {}, quickRoomFields());
        const auto empty = raport2().pages();
        QCOMPARE(empty.size(), size_t(1));
        QVERIFY(empty[0].findText(QStringLiteral("Caldura in W")));
        QVERIFY(empty[0].itemsOf(QStringLiteral("NUMELE")).empty());
    }

    void associationsAndAdditionsAndHotWater()
    {
        writeRows(dir_.path(), QString::fromLatin1(kAssociationsTable),
                  {{QStringLiteral("Garsoniera"), QStringLiteral("4"), QStringLiteral("50"), QStringLiteral("3"),
                    QStringLiteral("150"), QStringLiteral("45"), QStringLiteral("27000"), QStringLiteral("1")}},
                  associationFields());
        const Page a = raport3().pages().at(0);
        QVERIFY(a.findText(QStringLiteral("Proiectare Rapida Asociatii de Proprietari")));
        QVERIFY(a.findText(QStringLiteral("27000")));
        QVERIFY(!a.findText(QStringLiteral("4"))); // the number of apartments is not printed
        QVERIFY(a.findText(QStringLiteral("Zantrel PLENORA - Proiectare Bilanturi Revurov ")));

        const Page d = raportadaosuri().pages().at(0);
        QVERIFY(d.findText(QStringLiteral("Calculul adaosurilor de compensare")));
        QVERIFY(d.findText(QStringLiteral("Adaosuri de compensare")));
        QCOMPARE(d.itemsOf(QStringLiteral("QTOTAL")).at(0)->text, QStringLiteral("1804,90"));
        QCOMPARE(d.itemsOf(QStringLiteral("WMC")).at(0)->text, QStringLiteral("36,10"));

        // The hot-water report reads its rows from debite.dbf in the project folder.
        writeRows(dir_.path(), QStringLiteral("debite.dbf"),
                  {{QStringLiteral("2"), QStringLiteral("Lavoar"), QStringLiteral("1"), QStringLiteral("0,308")}},
                  drawPointFields());
        const auto acm = raportacm().pages();
        QCOMPARE(raportacm().description().paper, zp::report::Paper::Letter);
        QVERIFY(acm.at(0).findText(QStringLiteral("Calculul apei calde menajere")));
        QCOMPARE(acm.at(0).itemsOf(QStringLiteral("DEBITSP")).at(0)->text, QStringLiteral("0,308"));
        QVERIFY(acm.at(0).findText(QStringLiteral("Pagina nr. 1")));
    }

    void accessoriesReportFormatsItsFigures()
    {
        // Thirty-nine captured values, all empty except the ones set below; the report picks each
        // figure from its fixed position in this list.
        QStringList values(39);
        values[0] = QStringLiteral("90");
        values[5] = QStringLiteral("2,755");
        values[6] = QStringLiteral("42");
        values[8] = QStringLiteral("123,5");
        values[9] = QStringLiteral("124,5");
        values[14] = QStringLiteral("300");
        values[15] = QStringLiteral("1234,5678");
        AccessoryFigures f;
        f.values = values;
        f.flows = {QStringLiteral("0,1"), QStringLiteral("0,2")};
        f.hotWaterPump = QStringLiteral("1,5");
        raportulfinal().setFigures(f);
        writeDesigner(QString(), QString()); // an empty designer table still prints the figures
        const auto pages = raportulfinal().pages();
        QCOMPARE(pages.size(), size_t(1));
        const Page &p = pages[0];
        auto text = [&p](const char *element) { return p.itemsOf(QString::fromLatin1(element)).at(0)->text; };
        QCOMPARE(text("heat"), QStringLiteral("2,755"));
        // Formatting rules shown by the expected texts: 42 prints with three decimals as 42,000,
        // 1234,5678 is rounded to 1234,568, and the water values 123,5 and 124,5 both print as
        // 124, so halves go to the even neighbour.
        QCOMPARE(text("hotWaterHeat"), QStringLiteral("42,000"));
        QCOMPARE(text("water"), QStringLiteral("124"));
        QCOMPARE(text("expansion"), QStringLiteral("124"));
        QCOMPARE(text("boiler"), QStringLiteral("300,000"));
        QCOMPARE(text("fuel0_0"), QStringLiteral("1234,568"));
        QCOMPARE(text("flow1"), QStringLiteral("0,1"));
        QCOMPARE(text("flow2"), QStringLiteral("0,2"));
        // Only two flows were given, so a fourth flow item is either absent or empty.
        QVERIFY(p.itemsOf(QStringLiteral("flow4")).empty() || text("flow4").isEmpty());
        // Values never computed print empty.
        QVERIFY(p.itemsOf(QStringLiteral("open")).empty() || text("open").isEmpty());
        QVERIFY(!p.findText(QStringLiteral("Numarul de persoane pentru calculul a.c.m.")));
        QVERIFY(p.findText(QStringLiteral("Calculul Pompelor")));
        QVERIFY(!p.itemsOf(QStringLiteral("pump")).empty());

        // The persons line is missing while persons keeps its default value and appears once it is
        // set to 12.
        f.persons = 12;
        raportulfinal().setFigures(f);
        const Page withPersons = raportulfinal().pages().at(0);
        QVERIFY(withPersons.findText(QStringLiteral("Numarul de persoane pentru calculul a.c.m.")));
        QCOMPARE(withPersons.itemsOf(QStringLiteral("persons")).at(0)->text, QStringLiteral("12"));
    }

    // A captured figure that does not read as a number stops the report before
    // any page, naming the figure by its printed caption.
    void accessoriesReportRefusesAFigureThatIsNoNumber_data()
    {
        QTest::addColumn<int>("value"); // position in the captured values
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("heat for heating") << 5 << QStringLiteral("abc")
                                          << QStringLiteral("Cantitatea de caldura pentru incalzire in KW");
        QTest::newRow("heat for hot water") << 6 << QStringLiteral("-")
                                            << QStringLiteral("Cantitatea de caldura pentru apa calda menajera in KW");
        QTest::newRow("water volume") << 8 << QStringLiteral("1,2,3") << QStringLiteral("Volumul de apa din instalatie");
        QTest::newRow("closed vessel") << 13 << QStringLiteral("x") << QStringLiteral("Vas de expansiune inchis in litri");
        QTest::newRow("boiler") << 14 << QStringLiteral("200 l")
                                << QStringLiteral("Volumul boilerului de a.c.m. cu serpentina");
        // Position 15 + 6 * 3 + 2, that is 35, in the captured values.
        QTest::newRow("wood at peak") << 15 + 6 * 3 + 2 << QStringLiteral("NaN?")
                                      << QStringLiteral("Lemn, Consum orar varf sarcina");
    }

    void accessoriesReportRefusesAFigureThatIsNoNumber()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        AccessoryFigures f;
        // Every other figure is a valid 1, so the single bad value is the only possible cause of
        // the error.
        f.values = QStringList(39, QStringLiteral("1"));
        f.values[value] = text;
        raportulfinal().setFigures(f);
        QString message;
        // The error is thrown while laying out pages, before any page is returned.
        try {
            raportulfinal().pages();
        } catch (const zp::report::ReportError &e) {
            message = e.message();
        }
        QCOMPARE(message, caption + QStringLiteral(": '") + text + QStringLiteral("' is not a valid floating point value"));
    }

    void stasReportCarriesTheClient()
    {
        QList<QStringList> lines;
        appendStasLines(dir_.path(), lines);
        // appendStasLines collects the lines from the project, and writeStasTable is expected to
        // return 7 for this project.
        QCOMPARE(writeStasTable(dir_.path(), lines), 7);
        const auto pages = stas1907().pages();
        QCOMPARE(stas1907().description().orientation, zp::report::Orientation::Landscape);
        QVERIFY(pages.at(0).findText(QStringLiteral("Raport STAS 1907 pentru Pop Ion")));
        QCOMPARE(pages.at(0).itemsOf(QStringLiteral("col0")).at(0)->text, QStringLiteral("Birou"));
        QVERIFY(pages.at(0).findText(QStringLiteral("Zantrel Lumora - Proiectare Zavorer")));
    }

    void secondClientShowsItsOwnRows()
    {
        QTemporaryDir other;
        // Making the second folder the current project and replacing its additions with a single
        // row checks that the report reads only the current folder.
        writeOfficeProject(other.path());
        writeRows(other.path(), QString::fromLatin1(kAdditionsTable),
                  {additionsRow(QStringLiteral("Bucatarie"), QStringLiteral("777"))}, additionsFields());
        // The client name is changed after writeOfficeProject, which would otherwise have set it
        // again.
        ctx().clientName = QStringLiteral("Ionescu Dan");
        const Page p = raportadaosuri().pages().at(0);
        QVERIFY(p.findText(QStringLiteral("Ionescu Dan")));
        QVERIFY(p.findText(QStringLiteral("777")));
        QVERIFY(!p.findText(QStringLiteral("1804,90")));
    }

    void pdfHoldsTheOfficeRows()
    {
        // Checked up front because pdfText returns empty text when the tool is missing, which
        // would otherwise fail the checks below.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString pdf = dir_.filePath(QStringLiteral("raport1.pdf"));
        QString error;
        QVERIFY2(zp::report::exportPdf(pdf, raport1().description(), raport1().data(), &error), qPrintable(error));
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Birou")), qPrintable(text));
        const QStringList lines = text.split(QLatin1Char('\n'));
        QStringList officeQt;
        // On each line beginning with the room name, the last word is the QT column; the four
        // office elements must appear in the order they were written.
        for (const QString &l : lines)
            if (l.trimmed().startsWith(QStringLiteral("Birou")))
                officeQt << l.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts).last();
        QCOMPARE(officeQt, (QStringList{QStringLiteral("230"), QStringLiteral("120"), QStringLiteral("180"),
                                        QStringLiteral("120")}));

        const QString pdf2 = dir_.filePath(QStringLiteral("adaosuri.pdf"));
        QVERIFY2(zp::report::exportPdf(pdf2, raportadaosuri().description(), raportadaosuri().data(), &error),
                 qPrintable(error));
        const QString text2 = pdfText(pdf2);
        QVERIFY2(text2.contains(QStringLiteral("1804,90")), qPrintable(text2));
        QVERIFY(text2.contains(QStringLiteral("Calculul adaosurilor de compensare")));
    }
};

QTEST_MAIN(TestHeatReports)
#include "tst_heat_reports.moc"
