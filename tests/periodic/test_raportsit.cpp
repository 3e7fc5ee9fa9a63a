// The printed list of periodic works: page items of the layout, the list the
// window hands over, and the text of the PDF written from the same pages.
#include "periodic/mfprincipal.h"
#include "periodic/raportsit.h"
#include "platform/report/render.h"
#include "platform/table/tablefile.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace periodic;

namespace {

// Builds the nine fields of one work in register order, each marked with i so rows can be told
// apart on the page; the phone ends in i modulo 100 padded to two digits, so i=7 gives "0232
// 123407" and i=80 gives "0232 123480".
WorkRow work(int i)
{
    return {QStringLiteral("Client %1").arg(i), QStringLiteral("Str. Teilor %1, Iasi").arg(i),
            QStringLiteral("0232 1234%1").arg(i % 100, 2, 10, QLatin1Char('0')), QStringLiteral("c%1@example.ro").arg(i),
            QStringLiteral("15.01.2025"), QStringLiteral("Ionescu"), QStringLiteral("12"), QStringLiteral("NU"),
            QStringLiteral("Revizie anuala %1").arg(i)};
}

} // namespace

class TestRaportsit : public QObject {
    Q_OBJECT
private slots:
    void pageHeaderRowsAndFooter()
    {
        // Each case builds the report pages in memory, so the layout is checked item by item
        // without printing or opening a preview.
        Traportsit report;
        const auto pages = report.pages({work(1), work(2)});
        // Two short rows fit on a single page.
        QCOMPARE(pages.size(), size_t(1));
        const auto& page = pages[0];
        // 297 by 210 millimetres is A4 landscape, the page size the layout must use.
        QCOMPARE(page.size_mm, QSizeF(297, 210));
        const QStringList texts = page.texts();
        for (const char* t : {"Raport de Gestiune Periodica a Lucrarilor", "Numele clientului", "Adresa", "Telefon",
                              "Email", "Data executiei", "Lucrarii", "Persoana", "care raspunde", "Perioada de",
                              "functionare", "Rezolvat", "Lucrarea executata", "Gestiune Periodica", "Pagina 1"})
            QVERIFY2(texts.contains(QString::fromLatin1(t)), t);
        // One detail row per work, fields in table order from left to right.
        const zp::report::Item* name = page.findText(QStringLiteral("Client 2"));
        const zp::report::Item* job = page.findText(QStringLiteral("Revizie anuala 2"));
        const zp::report::Item* firstName = page.findText(QStringLiteral("Client 1"));
        QVERIFY(name && job && firstName);
        // Items of the same detail row share one top edge, and a later row sits below an earlier
        // one.
        QCOMPARE(name->rect.top(), job->rect.top());
        QVERIFY(firstName->rect.top() < name->rect.top());
        QVERIFY(name->rect.left() < job->rect.left());
        // No row text may start inside the 12.7 mm left margin; the 1e-9 allows for floating-point
        // rounding in the layout arithmetic.
        QVERIFY(name->rect.left() >= 12.7 - 1e-9);
        const zp::report::Item* footer = page.findText(QStringLiteral("Pagina 1"));
        // The footer must end above the 12.7 mm bottom margin and start below the last detail row,
        // so the two never overlap.
        QVERIFY(footer->rect.bottom() <= 210 - 12.7 + 1e-9);
        QVERIFY(footer->rect.top() > name->rect.bottom());
    }

    // No column title runs into the next column's.
    void columnTitlesStayApart()
    {
        const auto pages = Traportsit().pages({work(1)});
        const auto& page = pages[0];
        QList<const zp::report::Item*> titles;
        for (const char* t : {"Numele clientului", "Adresa", "Telefon", "Email", "Data executiei", "Lucrarii",
                              "Persoana", "care raspunde", "Perioada de", "functionare", "Rezolvat",
                              "Lucrarea executata"})
            titles << page.findText(QString::fromLatin1(t));
        // Every pair is compared in both orders; with twelve titles that is 132 cheap rectangle
        // checks.
        for (const auto* a : titles)
            for (const auto* b : titles)
                if (a != b)
                    QVERIFY2(!a->rect.intersects(b->rect), qPrintable(a->text + QStringLiteral(" / ") + b->text));
    }

    void longListRunsOverPages()
    {
        QList<WorkRow> rows;
        for (int i = 1; i <= 80; ++i)
            rows << work(i);
        // The 41st work gets a 250-character text with one space at index 10, a long entry that
        // makes its row taller than the others; the list must still run over pages without losing
        // or reordering rows.
        rows[40][Lucrarea] = QString(250, QLatin1Char('w')).replace(10, 1, QLatin1Char(' '));
        const auto pages = Traportsit().pages(rows);
        QVERIFY(pages.size() >= 3);
        QStringList names;
        for (const auto& page : pages) {
            // Each page repeats the column titles and carries its own page number in the footer.
            QVERIFY(page.findText(QStringLiteral("Numele clientului")));
            QVERIFY(page.findText(QStringLiteral("Pagina %1").arg(page.number)));
            for (const QString& t : page.texts())
                if (t.startsWith(QStringLiteral("Client ")))
                    names << t;
        }
        // Counting the names across all pages proves each of the 80 rows appears once, and the
        // first and last names show the order survives the page breaks.
        QCOMPARE(names.size(), 80);
        QCOMPARE(names.first(), QStringLiteral("Client 1"));
        QCOMPARE(names.last(), QStringLiteral("Client 80"));
    }

    void windowPrintsItsCurrentList()
    {
        QTemporaryDir dir;
        Tmfprincipal form(dir.path());
        // The first activation runs on an empty folder.
        form.FormActivate();
        {
            // The inner block ends the table object's lifetime after saving, before the form reads
            // the file again on its second activation.
            auto table = zp::table::TableFile::open(dir.path(), QStringLiteral("tabel.kvr"));
            for (int i = 1; i <= 3; ++i)
                table->appendRow(work(i));
            table->save();
        }
        form.FormActivate();
        // The checks below expect only Client 2 on the printed page, so the radio button and the
        // edit text must narrow the window's current list before BitBtn2 prints it.
        form.RadioButton1->click();
        form.Edit19->setText(QStringLiteral("Client 2"));
        std::vector<zp::report::Page> shown;
        // The handler receives the pages in place of a preview window, so the test can inspect
        // exactly what the button would show.
        zp::report::ScopedPreviewHandler handler(
            [&](const zp::report::ReportDescription&, const std::vector<zp::report::Page>& pages) { shown = pages; });
        form.BitBtn2->click();
        QCOMPARE(shown.size(), size_t(1));
        QVERIFY(shown[0].findText(QStringLiteral("Client 2")));
        QVERIFY(!shown[0].findText(QStringLiteral("Client 1")));
    }

    void pdfHoldsTheListsText()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // The check needs the external pdftotext tool to read text back out of the PDF; without it
        // the case is skipped rather than failed.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("situatie.pdf"));
        WorkRow w = work(7);
        // A name with Romanian diacritics checks that text outside Latin-1 survives the PDF export
        // and can be extracted again.
        w[Nume] = QStringLiteral("Ştefănescu Ţăran");
        const Traportsit report;
        QString error;
        QVERIFY2(zp::report::exportPdf(pdf, report.description(), report.pages({w, work(8)}), &error),
                 qPrintable(error));
        QProcess p;
        // -layout keeps the page's text arrangement, and "-" sends the extracted text to standard
        // output for reading below.
        p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString& t : {QStringLiteral("Raport de Gestiune Periodica a Lucrarilor"),
                                 QStringLiteral("Numele clientului"), QStringLiteral("Ştefănescu Ţăran"),
                                 QStringLiteral("Revizie anuala 8"), QStringLiteral("c7@example.ro"),
                                 QStringLiteral("Gestiune Periodica"), QStringLiteral("Pagina 1")})
            QVERIFY2(text.contains(t), qPrintable(t + QStringLiteral(" missing in:\n") + text));
    }
};

// QTEST_MAIN creates a full application object, which the window test needs for its widgets.
QTEST_MAIN(TestRaportsit)
#include "test_raportsit.moc"
