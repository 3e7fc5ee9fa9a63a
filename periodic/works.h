// Periodic works: the register's row layout and the rules on dates, periods,
// due works, renewals and the dynamic selection. No widgets here.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace periodic {

// Field positions of a row of the register, in table order.
enum Field { Nume, Adresa, Telefon, Email, Data, Raspunde, Luni, Atribut, Lucrarea, FieldCount };

struct FieldSpec {
    const char* name;
    int width; // characters
};

// The layout of `tabel.kvr`: nine alphanumeric fields.
const std::array<FieldSpec, FieldCount>& registerLayout();

// The register's file name inside the program folder.
inline constexpr const char* registerFileName = "tabel.kvr";

// Marks of the "atribut" field.
inline constexpr const char* openMark = "NU";
inline constexpr const char* resolvedMark = "DA";

// One row of the register: nine texts in field order.
using WorkRow = QStringList;

// A row with nine empty fields except "atribut", which is open.
WorkRow blankWork();

// The fixed date format written into "data".
inline constexpr const char* dateFormat = "dd.MM.yyyy";
QString formatWorkDate(const QDate& date);

// Reads a "data" text: the fixed format, or one of the short formats older
// registers hold (d.M.yyyy, dd.MM.yy, dd/MM/yyyy, dd-MM-yyyy, ...). Two-digit
// years 00..49 are 2000..2049, 50..99 are 1950..1999.
std::optional<QDate> parseWorkDate(const QString& text);

// Reads a "luni" text as it is stored: a whole number of months, with blanks
// around it allowed. Says nothing about the allowed range.
std::optional<int> parseStoredPeriod(const QString& text);

// The range of a period entered or written: the field holds three digits. A
// period of 0 makes the work due from its date on until it is resolved.
inline constexpr int minPeriodMonths = 0;
inline constexpr int maxPeriodMonths = 999;
// Reads a period being entered: a whole number from 0 to 999, else nothing.
std::optional<int> parsePeriod(const QString& text);

// The day on which a work carried out on `done` with a period of `months`
// falls due again; a day missing in the target month becomes its last day.
QDate dueDate(const QDate& done, int months);

// The date of the new row written by a renewal resolved on `resolvedOn`.
QDate renewalDate(const QDate& resolvedOn, int months);

bool isOpen(const WorkRow& row);

// How a row stands for the due list.
enum class DueState { NotDue, Due, Unreadable };
// An open work is due when today is on or after its date plus its period;
// an open row whose date or period cannot be read is Unreadable.
DueState dueState(const WorkRow& row, const QDate& today);

struct DueList {
    QList<int> due;        // indexes into the rows given, in their order
    QList<int> unreadable; // open rows whose date or period cannot be read
};
DueList dueWorks(const QList<WorkRow>& rows, const QDate& today);

// The column a dynamic selection looks in, chosen by the radio buttons.
enum class SelectionColumn { None, Nume, Adresa, Telefon, Email, Lucrare, Raspunde, Data, Atribut };
int fieldOf(SelectionColumn column); // -1 for None

// A row belongs to the selection when the chosen column contains the text
// (case-sensitive). Before a column is chosen every row belongs to it.
QList<int> selectRows(const QList<WorkRow>& rows, SelectionColumn column, const QString& text);
// The same over `count` rows kept elsewhere, whose texts `fieldText(row, field)`
// gives: only the chosen column is read.
QList<int> selectRows(int count, const std::function<QString(int row, int field)>& fieldText,
                      SelectionColumn column, const QString& text);

// The row written for a renewal of `resolved` on `resolvedOn`: the same client,
// person, period and work, open, dated `resolvedOn` plus the period.
WorkRow renewalRow(const WorkRow& resolved, const QDate& resolvedOn, int months);

} // namespace periodic
