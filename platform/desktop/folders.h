#pragma once
// The data root and the folders of the suite.
//
// One writable data root R stands for the drive the programs were installed
// on: a fixed path "c:\a\b\" is R/a/b/. R is $ZANTREL_ROOT, by default
// $XDG_DATA_HOME/zantrel. Table and picture names are matched without regard
// to letter case, through resolveFile().

#include <QString>
#include <QStringList>

namespace zp::desktop {

enum class Program { Plenora, Rerovi, Periodic, Korvalent };

// The data root, created when missing.
QString dataRoot();

// "c:\rerovi\application\database\" -> R/rerovi/application/database/
// (drive letter dropped, backslashes turned into slashes, trailing slash kept).
QString windowsPath(const QString &winPath);

// The program folder of each program (created when missing):
// Plenora R/rerovi/plenora, Rerovi R/rerovi/application,
// Periodic R/rerovi/periodic, Korvalent R/rerovi/korvalent.
QString programFolder(Program program);

// The catalogue folder, "c:\rerovi\application\database\".
QString catalogFolder();

// Joins a folder and a file name, matching the name case-insensitively (and
// Ș/Ț spelt with a comma or a cedilla alike, zp::table::sameAsStored) against
// what is in the folder: returns the existing file's path when one matches,
// otherwise folder/name as given (so a new file is created with that name).
// A name with a folder part is resolved part by part the same way.
QString resolveFile(const QString &folder, const QString &name);

// True when a file of that name exists in the folder, in any letter case.
bool fileExists(const QString &folder, const QString &name);

// The folder for a name given by the user (a client's names), named from the
// name as the tables store it (zp::table::asStored): refuses an empty or blank
// name, separators, "..", "." and control characters, and keeps the result a
// direct child of `parent`. On refusal returns an empty string and,
// when `error` is given, a message in Romanian that says why.
QString safeChildFolder(const QString &parent, const QString &name, QString *error = nullptr);

// A text made fit to be part of a file name (a room name in the name of its table),
// from the text as the tables store it (zp::table::asStored): "%", the characters a file name cannot hold (/ \ : * ? " < > |) and control
// characters are written as % and two hex digits ("a/b" -> "a%2Fb"); every other
// character stays. Joined to a plain suffix, the result is always a single name,
// so the file stays a direct child of its folder; texts distinct as stored give distinct names.
QString escapedFileNamePart(const QString &text);

// A setting of a program's installation, from the file "zantrel.ini" of its
// program folder (seeded from the installed data): `key` as "group/name".
// Returns `fallback` when the file or the key is missing.
QString programSetting(Program program, const QString &key, const QString &fallback = QString());

// Where the installed data of the suite lies: $ZANTREL_DATA_DIR, else the
// data folder the build produced, else <executable>/../share/zantrel.
QString installedDataDir();

// Copies what the installed data holds for a program's folder (and the
// catalogue folder) into the data root, never over an existing file.
// Returns the files copied.
QStringList seedProgramFolder(Program program);

// Copies every file below `from` into `to`, keeping the tree, never over an
// existing file (names compared without regard to case). Returns the files copied.
QStringList copyTreeNoOverwrite(const QString &from, const QString &to);

} // namespace zp::desktop
