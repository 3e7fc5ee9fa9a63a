// Qt's own dialogs speak Romanian, whatever language the environment gives:
// the program's catalogue of Qt texts is loaded and the Romanian locale set
// before the first window.

#include "platform/forms/dialogs.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <QTreeView>
#include <QTest>

// Checks, both through Qt's translation lookup and through live dialogs, that the program's locale
// setup puts Qt's own texts and default locale into Romanian. initTestCase calls
// zp::useProgramLocale once, before any other slot runs, so every widget built later sees the
// installed translations and locale. Two slots query QCoreApplication::translate directly, and two
// build real dialogs and read the texts their child widgets show.
class TestQtTexts : public QObject {
    Q_OBJECT
private slots:
    // Runs before every other slot, and the widgets below are created after it, so they pick up
    // the locale and translations it sets.
    void initTestCase() { zp::useProgramLocale(); }

    void localeIsRomanianWhateverTheEnvironment()
    {
        QCOMPARE(QLocale().language(), QLocale::Romanian);
        // dayName(1) is Monday in Qt's numbering, so "luni" checks the Romanian day names and not
        // only the language code.
        QCOMPARE(QLocale().dayName(1), QStringLiteral("luni"));
        QCalendarWidget calendar;
        // A widget whose locale was never set reports the default locale, so the calendar shows
        // Romanian without being told to.
        QCOMPARE(calendar.locale().language(), QLocale::Romanian);
    }

    // Each row holds a Qt context, the English source text and the expected Romanian text; a wrong
    // context finds no entry.
    void qtTextsAreRomanian_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("romanian");
        QTest::addRow("file list: name") << "QFileSystemModel" << "Name" << "Nume";
        QTest::addRow("file list: size") << "QFileSystemModel" << "Size" << "Marime";
        QTest::addRow("file list: type") << "QFileSystemModel" << "Type" << "Tip";
        QTest::addRow("file list: date") << "QFileSystemModel" << "Date Modified" << "Data modificarii";
        QTest::addRow("file list: computer") << "QFileSystemModel" << "Computer" << "Calculator";
        QTest::addRow("file dialog: look in") << "QFileDialog" << "Look in:" << "Cauta in:";
        QTest::addRow("file dialog: file name") << "QFileDialog" << "File &name:" << "&Numele fisierului:";
        QTest::addRow("buttons: cancel") << "QPlatformTheme" << "Cancel" << "Anuleaza";
        QTest::addRow("buttons: open") << "QPlatformTheme" << "Open" << "Deschide";
        QTest::addRow("buttons: save") << "QPlatformTheme" << "Save" << "Salveaza";
        QTest::addRow("print dialog: title") << "QPrintDialog" << "Print" << "Tipareste";
        QTest::addRow("print dialog: button") << "QPrintDialog" << "&Print" << "&Tipareste";
        QTest::addRow("preview: print") << "QPrintPreviewDialog" << "Print" << "Tipareste";
        QTest::addRow("preview: next page") << "QPrintPreviewDialog" << "Next page" << "Pagina urmatoare";
        QTest::addRow("preview: zoom in") << "QPrintPreviewDialog" << "Zoom in" << "Mareste";
        QTest::addRow("page setup: portrait") << "QPageSetupWidget" << "Portrait" << "Pe inaltime";
        QTest::addRow("colour dialog") << "QColorDialog" << "Select Color" << "Alegeti culoarea";
        QTest::addRow("box menu: paste") << "QLineEdit" << "&Paste" << "&Lipeste";
    }
    void qtTextsAreRomanian()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, romanian);
        // translate returns the source text unchanged when no entry exists, so a missing
        // translation fails as, for example, "Name" against "Nume".
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source)), romanian);
    }

    void fileDialogShowsRomanianColumns()
    {
        QFileDialog dialog(nullptr, QString(), QDir::tempPath());
        // Asks for Qt's own widget dialog, whose tree view and labels are the children searched
        // below.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto *tree = dialog.findChild<QTreeView *>();
        QVERIFY(tree);
        QStringList titles;
        // The header titles come from the dialog's file system model, in column order, so they
        // match the QFileSystemModel rows above.
        for (int c = 0; c < tree->model()->columnCount(); ++c)
            titles << tree->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"Nume", "Marime", "Tip", "Data modificarii"}));
        bool lookIn = false;
        for (QLabel *l : dialog.findChildren<QLabel *>())
            lookIn = lookIn || l->text() == QStringLiteral("Cauta in:");
        QVERIFY(lookIn);
    }

    void printPreviewShowsRomanianActions()
    {
        QPrinter printer;
        QPrintPreviewDialog preview(&printer);
        QStringList texts;
        for (QToolBar *bar : preview.findChildren<QToolBar *>())
            for (QAction *a : bar->actions())
                texts << a->text();
        // The failure message joins every toolbar action text with '|', showing what the preview
        // offered instead.
        QVERIFY2(texts.contains(QStringLiteral("Tipareste")), qPrintable(texts.join('|')));
        QVERIFY(texts.contains(QStringLiteral("Pagina urmatoare")));
        // An action still reading the English "Print" would mean some texts were left
        // untranslated.
        QVERIFY(!texts.contains(QStringLiteral("Print")));
    }
};

QTEST_MAIN(TestQtTexts)
#include "test_qttexts.moc"
