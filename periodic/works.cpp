/*
 * Holds the register's field layout and the rules on rows kept as plain text lists. Dates are
 * written in one fixed format and read in a few older ones, and periods are whole months. A row is
 * due when it is open and today is on or after its date plus its period. Selection compares one
 * column's text case-sensitively. Renewals copy a resolved row with a new date and the open mark.
 */
#include "periodic/works.h"

#include <QRegularExpression>

namespace periodic {

const std::array<FieldSpec, FieldCount>& registerLayout()
{
    // The order matches the Field enum, so registerLayout()[Nume] is "nume". The widths are the
    // character widths the table is created with.
    static const std::array<FieldSpec, FieldCount> layout{{
        {"nume", 50},
        {"adresa", 100},
        {"telefon", 100},
        {"email", 80},
        {"data", 15},
        {"raspunde", 50},
        {"luni", 3},
        {"atribut", 3},
        {"lucrarea", 250},
    }};
    return layout;
}

WorkRow blankWork()
{
    WorkRow row;
    for (int i = 0; i < FieldCount; ++i)
        row << QString();
    // Only "atribut" is filled, with the open mark, so a new work starts open.
    row[Atribut] = QString::fromLatin1(openMark);
    return row;
}

QString formatWorkDate(const QDate& date)
{
    return date.toString(QString::fromLatin1(dateFormat));
}

std::optional<QDate> parseWorkDate(const QString& text)
{
    // Day, month and year separated by the same mark: dots as written now,
    // slashes or hyphens as some older registers hold them.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2})([./-])(\\d{1,2})\\2(\\d{4}|\\d{2})$"));
    // Example: " 5/3/24 " trims to "5/3/24", and \2 requires the second separator to match the
    // first. That gives day 5, month 3 and year 24, read as 2024; "5.3/24" fails because the
    // separators differ.
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int day = match.captured(1).toInt();
    const int month = match.captured(3).toInt();
    int year = match.captured(4).toInt();
    if (match.captured(4).size() == 2)
        year += year < 50 ? 2000 : 1900;
    // QDate rejects impossible days: 31.02.2024 gives an invalid date, and nothing is returned.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<int> parseStoredPeriod(const QString& text)
{
    // At most nine digits keeps toInt within int range; signs, decimals and inner blanks fail the
    // match.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    const QString t = text.trimmed();
    if (!digits.match(t).hasMatch())
        return std::nullopt;
    return t.toInt();
}

std::optional<int> parsePeriod(const QString& text)
{
    const auto months = parseStoredPeriod(text);
    // Stored periods outside 0..999 still read through parseStoredPeriod; only an entered period
    // is bounded here.
    if (!months || *months < minPeriodMonths || *months > maxPeriodMonths)
        return std::nullopt;
    return months;
}

// Example: 31.01.2023 with 1 month gives 28.02.2023; with 0 months the due day is the done day
// itself.
QDate dueDate(const QDate& done, int months)
{
    // QDate::addMonths keeps the day, or takes the month's last day when the
    // target month is shorter.
    return done.addMonths(months);
}

QDate renewalDate(const QDate& resolvedOn, int months)
{
    return resolvedOn.addMonths(months);
}

bool isOpen(const WorkRow& row)
{
    // The text is compared after trimming, so " NU " counts as open. A row too short to have the
    // field is not open.
    return row.size() > Atribut && row[Atribut].trimmed() == QLatin1String(openMark);
}

DueState dueState(const WorkRow& row, const QDate& today)
{
    // Resolved or short rows are NotDue whatever their date or period holds, so they are never
    // reported as unreadable.
    if (row.size() < FieldCount || !isOpen(row))
        return DueState::NotDue;
    const auto done = parseWorkDate(row[Data]);
    const auto months = parseStoredPeriod(row[Luni]);
    if (!done || !months)
        return DueState::Unreadable;
    // Example: done on 15.03.2024 with 6 months falls due on 15.09.2024. On that day it is Due; on
    // 14.09.2024 it is NotDue.
    return today >= dueDate(*done, *months) ? DueState::Due : DueState::NotDue;
}

DueList dueWorks(const QList<WorkRow>& rows, const QDate& today)
{
    DueList list;
    for (int i = 0; i < rows.size(); ++i) {
        switch (dueState(rows[i], today)) {
        case DueState::Due: list.due << i; break;
        case DueState::Unreadable: list.unreadable << i; break;
        case DueState::NotDue: break;
        }
    }
    return list;
}

int fieldOf(SelectionColumn column)
{
    switch (column) {
    case SelectionColumn::None: return -1;
    case SelectionColumn::Nume: return Nume;
    case SelectionColumn::Adresa: return Adresa;
    case SelectionColumn::Telefon: return Telefon;
    case SelectionColumn::Email: return Email;
    case SelectionColumn::Lucrare: return Lucrarea;
    case SelectionColumn::Raspunde: return Raspunde;
    case SelectionColumn::Data: return Data;
    case SelectionColumn::Atribut: return Atribut;
    }
    return -1;
}

QList<int> selectRows(const QList<WorkRow>& rows, SelectionColumn column, const QString& text)
{
    return selectRows(
        int(rows.size()),
        [&rows](int row, int field) { return field < rows[row].size() ? rows[row][field] : QString(); }, column,
        text);
}

QList<int> selectRows(int count, const std::function<QString(int row, int field)>& fieldText,
                      SelectionColumn column, const QString& text)
{
    const int field = fieldOf(column);
    QList<int> selected;
    selected.reserve(count);
    for (int i = 0; i < count; ++i)
        if (field < 0 || fieldText(i, field).contains(text, Qt::CaseSensitive))
            selected << i;
    return selected;
}

WorkRow renewalRow(const WorkRow& resolved, const QDate& resolvedOn, int months)
{
    WorkRow row = resolved;
    while (row.size() < FieldCount)
        row << QString();
    // The new date counts from the day of resolving, not from the old date: resolved on 10.05.2024
    // with 12 months gives 10.05.2025.
    row[Data] = formatWorkDate(renewalDate(resolvedOn, months));
    row[Atribut] = QString::fromLatin1(openMark);
    return row;
}

} // namespace periodic
