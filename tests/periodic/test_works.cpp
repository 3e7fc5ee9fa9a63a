// Rules of the periodic-works register: dates, periods, due works, renewals
// and the dynamic selection.
#include "periodic/works.h"

#include <QTest>

using namespace periodic;

namespace {

WorkRow work(const QString& name, const QString& date, const QString& months,
             const QString& mark = QStringLiteral("NU"))
{
    // Starting from blankWork and setting each field by name keeps the helper correct whatever
    // field order the row uses.
    WorkRow row = blankWork();
    row[Nume] = name;
    row[Adresa] = QStringLiteral("Str. Lunga 3, Iasi");
    row[Telefon] = QStringLiteral("0232 123456");
    row[Email] = QStringLiteral("client@example.ro");
    row[Data] = date;
    row[Raspunde] = QStringLiteral("Ionescu");
    row[Luni] = months;
    // The mark defaults to "NU", an open work; "DA" marks a resolved one in the cases below.
    row[Atribut] = mark;
    row[Lucrarea] = QStringLiteral("Revizie centrala");
    return row;
}

} // namespace

class TestWorks : public QObject {
    Q_OBJECT
private slots:
    void layoutIsTheRegistersNineFields()
    {
        const auto& layout = registerLayout();
        QStringList names;
        int width = 0;
        for (const auto& f : layout) {
            names << QString::fromLatin1(f.name);
            width += f.width;
        }
        // The register's field names must keep this order, because rows are read and written by
        // position.
        QCOMPARE(names.join(u','), QStringLiteral("nume,adresa,telefon,email,data,raspunde,luni,atribut,lucrarea"));
        // Widths sum to 651 characters per record.
        QCOMPARE(width, 50 + 100 + 100 + 80 + 15 + 50 + 3 + 3 + 250);
    }

    void parseWorkDate_data()
    {
        QTest::addColumn<QString>("text");
        // Expected dates are kept as QDate; a default QDate is invalid and stands for text that
        // must be refused.
        QTest::addColumn<QDate>("expected"); // null: not a date
        QTest::newRow("fixed format") << "15.01.2025" << QDate(2025, 1, 15);
        QTest::newRow("blanks around") << " 15.01.2025  " << QDate(2025, 1, 15);
        QTest::newRow("no leading zeros") << "5.3.2024" << QDate(2024, 3, 5);
        // Two-digit years map to the 2000s for 24 and to the 1900s for 99.
        QTest::newRow("two-digit year, 2000s") << "05.03.24" << QDate(2024, 3, 5);
        QTest::newRow("two-digit year, 1900s") << "31.12.99" << QDate(1999, 12, 31);
        QTest::newRow("slashes") << "29/02/2024" << QDate(2024, 2, 29);
        QTest::newRow("hyphens") << "01-10-2023" << QDate(2023, 10, 1);
        QTest::newRow("no such day") << "29.02.2025" << QDate();
        QTest::newRow("month 13") << "01.13.2025" << QDate();
        // The day, month and year must be separated by one and the same sign, and year-first text
        // is refused.
        QTest::newRow("mixed separators") << "01.10/2023" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("words") << "ieri" << QDate();
        QTest::newRow("iso order") << "2025-01-15" << QDate();
    }
    void parseWorkDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        const auto date = periodic::parseWorkDate(text);
        // Success is judged by presence alone first, so a refused parse is checked even where
        // there is no date to compare.
        QCOMPARE(date.has_value(), expected.isValid());
        if (date)
            QCOMPARE(*date, expected);
    }

    void datesAreWrittenInTheFixedFormat()
    {
        // Dates are written zero-padded as dd.MM.yyyy, and what is written must parse back to the
        // same day.
        QCOMPARE(formatWorkDate(QDate(2026, 2, 8)), QStringLiteral("08.02.2026"));
        QCOMPARE(*periodic::parseWorkDate(formatWorkDate(QDate(2031, 11, 30))), QDate(2031, 11, 30));
    }

    void parsePeriod_data()
    {
        QTest::addColumn<QString>("text");
        // value_or(-1) in the test turns a refused period into -1, so one int column covers both
        // outcomes.
        QTest::addColumn<int>("expected"); // -1: refused
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("twelve") << "12" << 12;
        QTest::newRow("largest") << "999" << 999;
        QTest::newRow("blanks") << " 6 " << 6;
        QTest::newRow("leading zero") << "006" << 6;
        // Zero is accepted; the accepted range runs from 0 to 999 months, with blanks and leading
        // zeros allowed.
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("zero, three digits") << "000" << 0;
        QTest::newRow("too large") << "1000" << -1;
        QTest::newRow("negative") << "-3" << -1;
        QTest::newRow("fraction") << "1,5" << -1;
        QTest::newRow("letters") << "12a" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void parsePeriod()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const auto months = periodic::parsePeriod(text);
        QCOMPARE(months.value_or(-1), expected);
    }

    void dueState_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("months");
        QTest::addColumn<QDate>("today");
        // The expected state is kept as an int so the data table needs no metatype registered for
        // DueState; it is compared as an int below.
        QTest::addColumn<int>("expected");
        const int no = int(DueState::NotDue), yes = int(DueState::Due), bad = int(DueState::Unreadable);
        // A work falls due once today reaches the work date plus its period in months, on that day
        // and any day after.
        QTest::newRow("12 months, the day it falls due") << "15.01.2025" << "12" << QDate(2026, 1, 15) << yes;
        QTest::newRow("12 months, overdue") << "15.01.2025" << "12" << QDate(2026, 3, 10) << yes;
        QTest::newRow("12 months, the day before") << "15.01.2025" << "12" << QDate(2026, 1, 14) << no;
        QTest::newRow("3 months, on the day") << "15.01.2025" << "3" << QDate(2025, 4, 15) << yes;
        QTest::newRow("3 months, a month later, earlier day") << "15.01.2025" << "3" << QDate(2025, 5, 10) << yes;
        QTest::newRow("3 months, the next year") << "15.01.2025" << "3" << QDate(2026, 2, 1) << yes;
        QTest::newRow("3 months, too early") << "15.01.2025" << "3" << QDate(2025, 4, 14) << no;
        // A due date past the end of a short month is clamped to its last day: 31 January plus one
        // month gives 28 February in 2025 and 29 February in 2024.
        QTest::newRow("month end towards february") << "31.01.2025" << "1" << QDate(2025, 2, 28) << yes;
        QTest::newRow("month end, day before") << "31.01.2025" << "1" << QDate(2025, 2, 27) << no;
        QTest::newRow("leap february") << "31.01.2024" << "1" << QDate(2024, 2, 29) << yes;
        QTest::newRow("over the year end") << "30.11.2025" << "2" << QDate(2026, 1, 30) << yes;
        QTest::newRow("over the year end, too early") << "30.11.2025" << "2" << QDate(2026, 1, 29) << no;
        QTest::newRow("long period") << "01.06.2020" << "60" << QDate(2025, 6, 1) << yes;
        // A zero period means the work is due from its own date onwards.
        QTest::newRow("0 months, on its day") << "15.01.2025" << "0" << QDate(2025, 1, 15) << yes;
        QTest::newRow("0 months, years later") << "15.01.2025" << "0" << QDate(2027, 8, 3) << yes;
        QTest::newRow("0 months, the day before") << "15.01.2025" << "0" << QDate(2025, 1, 14) << no;
        QTest::newRow("old short date") << "15.01.25" << "12" << QDate(2026, 1, 15) << yes;
        QTest::newRow("period with blanks") << "15.01.2025" << "12 " << QDate(2026, 1, 15) << yes;
        // A date or period that cannot be read yields Unreadable, not NotDue, so such rows can be
        // reported apart.
        QTest::newRow("unreadable date") << "ieri" << "12" << QDate(2026, 1, 15) << bad;
        QTest::newRow("unreadable period") << "15.01.2025" << "1,5" << QDate(2026, 1, 15) << bad;
    }
    void dueState()
    {
        QFETCH(QString, date);
        QFETCH(QString, months);
        QFETCH(QDate, today);
        QFETCH(int, expected);
        QCOMPARE(int(periodic::dueState(work(QStringLiteral("Pop"), date, months), today)), expected);
    }

    void resolvedWorksAreNeverDue()
    {
        const QDate today(2030, 1, 1);
        // A row marked "DA" is NotDue whatever its date and period, even when both are unreadable.
        QCOMPARE(periodic::dueState(work(QStringLiteral("Pop"), QStringLiteral("01.01.2020"), QStringLiteral("1"),
                                         QStringLiteral("DA")), today),
                 DueState::NotDue);
        // An unreadable resolved row does not stop anything either.
        QCOMPARE(periodic::dueState(work(QStringLiteral("Pop"), QStringLiteral("?"), QStringLiteral("?"),
                                         QStringLiteral("DA")), today),
                 DueState::NotDue);
    }

    void dueWorksListsEveryReadableDueRow()
    {
        const QList<WorkRow> rows{
            work(QStringLiteral("A"), QStringLiteral("01.01.2025"), QStringLiteral("1")),
            work(QStringLiteral("B"), QStringLiteral("nu stiu"), QStringLiteral("1")),
            work(QStringLiteral("C"), QStringLiteral("01.01.2025"), QStringLiteral("99")),
            work(QStringLiteral("D"), QStringLiteral("01.01.2025"), QStringLiteral("1"), QStringLiteral("DA")),
            work(QStringLiteral("E"), QStringLiteral("10.02.2025"), QStringLiteral("12")),
        };
        // On 1 March 2026: A falls due on 1 February 2025, C only in April 2033, and E on 10
        // February 2026, so due holds indices 0 and 4; B's date cannot be read, and the resolved D
        // is in neither list.
        const auto list = dueWorks(rows, QDate(2026, 3, 1));
        QCOMPARE(list.due, (QList<int>{0, 4}));
        QCOMPARE(list.unreadable, (QList<int>{1}));
        // An empty register gives an empty due list.
        QVERIFY(dueWorks({}, QDate(2026, 3, 1)).due.isEmpty());
    }

    void renewalDate_data()
    {
        QTest::addColumn<QDate>("resolvedOn");
        QTest::addColumn<int>("months");
        QTest::addColumn<QDate>("expected");
        // The renewal adds whole months and clamps to the month's last day where the day does not
        // exist.
        QTest::newRow("31 January + 1, common year") << QDate(2025, 1, 31) << 1 << QDate(2025, 2, 28);
        QTest::newRow("31 January + 1, leap year") << QDate(2024, 1, 31) << 1 << QDate(2024, 2, 29);
        QTest::newRow("31 March + 1") << QDate(2025, 3, 31) << 1 << QDate(2025, 4, 30);
        QTest::newRow("10 March + 11") << QDate(2025, 3, 10) << 11 << QDate(2026, 2, 10);
        QTest::newRow("over two year ends") << QDate(2025, 12, 15) << 25 << QDate(2028, 1, 15);
        QTest::newRow("29 February + 12") << QDate(2024, 2, 29) << 12 << QDate(2025, 2, 28);
        // 999 months is 83 years and 3 months, so 1 January 2025 renews on 1 April 2108.
        QTest::newRow("largest period") << QDate(2025, 1, 1) << 999 << QDate(2108, 4, 1);
    }
    void renewalDate()
    {
        QFETCH(QDate, resolvedOn);
        QFETCH(int, months);
        QFETCH(QDate, expected);
        QCOMPARE(periodic::renewalDate(resolvedOn, months), expected);
    }

    void renewalRowCopiesTheWorkAndOpensIt()
    {
        const WorkRow done = work(QStringLiteral("Pop"), QStringLiteral("31.01.2024"), QStringLiteral("1"),
                                  QStringLiteral("NU"));
        // The new date comes from the day the work was resolved, 31 January 2025, not from the old
        // row's date: plus one month it clamps to 28 February 2025.
        const WorkRow next = renewalRow(done, QDate(2025, 1, 31), 1);
        QCOMPARE(next[Data], QStringLiteral("28.02.2025"));
        QCOMPARE(next[Atribut], QStringLiteral("NU"));
        // Every field other than the date and mark is carried over unchanged.
        for (int f : {Nume, Adresa, Telefon, Email, Raspunde, Luni, Lucrarea})
            QCOMPARE(next[f], done[f]);
    }

    void selection_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("expected");
        // Columns are passed as ints in the data table for the same metatype reason as above and
        // cast back in selection().
        const auto c = [](SelectionColumn s) { return int(s); };
        // With no column chosen or with empty text every row is kept, whatever the text says.
        QTest::newRow("no column chosen: all") << c(SelectionColumn::None) << "zzz" << QList<int>{0, 1, 2};
        QTest::newRow("name contains") << c(SelectionColumn::Nume) << "Pop" << QList<int>{0, 2};
        // A row matches when the chosen field contains the text as a case-sensitive substring.
        QTest::newRow("name is case-sensitive") << c(SelectionColumn::Nume) << "pop" << QList<int>{};
        QTest::newRow("empty text: all") << c(SelectionColumn::Nume) << "" << QList<int>{0, 1, 2};
        QTest::newRow("address") << c(SelectionColumn::Adresa) << "Cluj" << QList<int>{1};
        QTest::newRow("phone") << c(SelectionColumn::Telefon) << "0745" << QList<int>{2};
        QTest::newRow("e-mail") << c(SelectionColumn::Email) << "@firma" << QList<int>{1};
        QTest::newRow("work") << c(SelectionColumn::Lucrare) << "Revizie" << QList<int>{0, 2};
        QTest::newRow("person") << c(SelectionColumn::Raspunde) << "Vasile" << QList<int>{1};
        // The date field is matched as text, so "03.2025" picks the two March works.
        QTest::newRow("date") << c(SelectionColumn::Data) << "03.2025" << QList<int>{0, 1};
        QTest::newRow("resolved") << c(SelectionColumn::Atribut) << "DA" << QList<int>{1};
        QTest::newRow("open") << c(SelectionColumn::Atribut) << "NU" << QList<int>{0, 2};
        // The percent sign and the double quote are matched literally, never as wildcards or
        // delimiters.
        QTest::newRow("percent is a character") << c(SelectionColumn::Lucrare) << "100%" << QList<int>{2};
        QTest::newRow("quote is a character") << c(SelectionColumn::Nume) << "\"" << QList<int>{};
    }
    void selection()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QList<int>, expected);
        // Rows 1 and 2 are then altered so each column has a value found in only some rows.
        QList<WorkRow> rows{
            work(QStringLiteral("Popescu Ion"), QStringLiteral("01.03.2025"), QStringLiteral("6")),
            work(QStringLiteral("Ionescu Ana"), QStringLiteral("15.03.2025"), QStringLiteral("12"), QStringLiteral("DA")),
            work(QStringLiteral("Pop Maria"), QStringLiteral("20.04.2025"), QStringLiteral("24")),
        };
        rows[1][Adresa] = QStringLiteral("Cluj-Napoca");
        rows[1][Email] = QStringLiteral("ana@firma.ro");
        rows[1][Raspunde] = QStringLiteral("Vasile");
        rows[1][Lucrarea] = QStringLiteral("Verificare cos de fum");
        rows[2][Telefon] = QStringLiteral("0745 000111");
        rows[2][Lucrarea] = QStringLiteral("Revizie 100% a instalatiei");
        // The result is the list of matching row indices in register order.
        QCOMPARE(selectRows(rows, SelectionColumn(column), text), expected);
    }
};

// No application object is created, since these cases call only the register's functions.
QTEST_APPLESS_MAIN(TestWorks)
#include "test_works.moc"
