/*
 * Maps the programs' data paths onto one root folder: ZANTREL_ROOT, or else the XDG data home plus
 * "zantrel". Each path component is matched to an existing entry exactly, then without case, then
 * through table::sameAsStored. This lets Windows-style paths find files whatever their spelling on
 * disk. Program folders and the catalog folder are created on demand under that root. Seeding
 * copies the installed data tree into them without overwriting and skips folder lock files. Client
 * folder names are checked before use, and free text is escaped for use in file names.
 */
#include "platform/desktop/folders.h"

#include "platform/table/tablefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

#ifndef ZP_BUILD_DATA_DIR
// Empty when the build supplies no data folder; installedDataDir then skips this choice.
#define ZP_BUILD_DATA_DIR ""
#endif

namespace zp::desktop {

QString dataRoot()
{
    // Every call reads the environment again and creates the root if it is missing.
    QString root = qEnvironmentVariable("ZANTREL_ROOT");
    if (root.isEmpty()) {
        QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
        if (xdg.isEmpty())
            xdg = QDir::homePath() + QStringLiteral("/.local/share");
        root = xdg + QStringLiteral("/zantrel");
    }
    root = QDir::cleanPath(QDir(root).absolutePath());
    QDir().mkpath(root);
    return root;
}

QString windowsPath(const QString &winPath)
{
    QString p = winPath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Drops a drive letter. For example, "C:\Rerovi\Plenora\" becomes "Rerovi/Plenora/", then
    // root/rerovi/plenora/ when the folders exist in lower case.
    if (p.size() >= 2 && p[1] == QLatin1Char(':'))
        p = p.mid(2);
    while (p.startsWith(QLatin1Char('/')))
        p.remove(0, 1);
    const bool trailing = p.endsWith(QLatin1Char('/'));
    QString out = dataRoot();
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // "." and ".." parts are dropped, so the result never climbs above the data root.
        if (part == QLatin1String("..") || part == QLatin1String("."))
            continue;
        out = resolveFile(out, part);
    }
    if (trailing && !out.endsWith(QLatin1Char('/')))
        out += QLatin1Char('/');
    return out;
}

static QString ensure(const QString &path)
{
    QDir().mkpath(path);
    return path;
}

QString programFolder(Program program)
{
    switch (program) {
    case Program::Plenora:
        return ensure(dataRoot() + QStringLiteral("/rerovi/plenora"));
    case Program::Rerovi:
        return ensure(dataRoot() + QStringLiteral("/rerovi/application"));
    case Program::Periodic:
        return ensure(dataRoot() + QStringLiteral("/rerovi/periodic"));
    case Program::Korvalent:
        return ensure(dataRoot() + QStringLiteral("/rerovi/korvalent"));
    }
    // Reached only for a value outside the listed cases.
    return dataRoot();
}

QString catalogFolder()
{
    return ensure(dataRoot() + QStringLiteral("/rerovi/application/database"));
}

static QString matchEntry(const QString &folder, const QString &name)
{
    // The order is the exact name, then a case-insensitive match, then table::sameAsStored. With
    // no match the name is returned as given, so callers can create it under that spelling.
    if (name.isEmpty())
        return folder;
    const QString direct = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(direct))
        return direct;
    QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + e;
    }
    // Ș/Ț spelt with a comma or with a cedilla name one file.
    for (const QString &e : entries) {
        if (table::sameAsStored(e, name, Qt::CaseInsensitive))
            return folder + QLatin1Char('/') + e;
    }
    return direct;
}

QString resolveFile(const QString &folder, const QString &name)
{
    QString f = folder;
    // Strips trailing slashes but keeps a lone "/".
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString out = f;
    for (const QString &part : parts)
        out = matchEntry(out, part);
    return out;
}

bool fileExists(const QString &folder, const QString &name)
{
    return QFileInfo::exists(resolveFile(folder, name));
}

QString safeChildFolder(const QString &parent, const QString &typed, QString *error)
{
    const QString name = table::asStored(typed);
    auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return QString();
    };
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return refuse(QStringLiteral("Numele clientului nu poate fi gol"));
    // The checks run on the untrimmed name, so leading and trailing spaces stay in the folder
    // name.
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return refuse(QStringLiteral("Numele clientului contine caractere nepermise"));
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return refuse(QStringLiteral("Numele clientului nu poate contine caracterele / \\ :"));
    }
    // Any ".." inside the name is refused too, e.g. "a..b".
    if (trimmed == QLatin1String(".") || trimmed == QLatin1String("..") || trimmed.contains(QLatin1String("..")))
        return refuse(QStringLiteral("Numele clientului nu poate contine \"..\""));
    QString p = QDir::cleanPath(QDir(parent).absolutePath());
    const QString child = QDir::cleanPath(p + QLatin1Char('/') + name);
    // The cleaned path must lie directly inside the parent.
    if (QFileInfo(child).absolutePath() != p)
        return refuse(QStringLiteral("Numele clientului nu este un nume de dosar valid"));
    // Resolved against existing entries, so a client folder spelt in another case is reused.
    return resolveFile(p, name);
}

QString escapedFileNamePart(const QString &text)
{
    static const QString kReserved = QStringLiteral("%/\\:*?\"<>|");
    QString out;
    out.reserve(text.size());
    for (const QChar c : table::asStored(text)) {
        const ushort u = c.unicode();
        // Each refused character becomes '%' plus at least two hex digits: ':' gives "%3A", a tab
        // "%09". '%' itself gives "%25", so every '%' in the result starts an escape.
        if (u < 0x20 || u == 0x7f || c.category() == QChar::Other_Control || kReserved.contains(c))
            out += QLatin1Char('%') + QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString programSetting(Program program, const QString &key, const QString &fallback)
{
    const QString file = resolveFile(programFolder(program), QStringLiteral("zantrel.ini"));
    // A missing settings file returns the fallback without creating the file.
    if (!QFileInfo::exists(file))
        return fallback;
    const QSettings settings(file, QSettings::IniFormat);
    return settings.value(key, fallback).toString();
}

QString installedDataDir()
{
    const QString env = qEnvironmentVariable("ZANTREL_DATA_DIR");
    // The environment wins, then the build folder; the path beside the executable is returned
    // without checking that it exists.
    if (!env.isEmpty() && QFileInfo(env).isDir())
        return env;
    const QString built = QStringLiteral(ZP_BUILD_DATA_DIR);
    if (!built.isEmpty() && QFileInfo(built).isDir())
        return built;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zantrel");
}

QStringList copyTreeNoOverwrite(const QString &from, const QString &to)
{
    QStringList copied;
    // A missing source gives an empty list.
    if (!QFileInfo(from).isDir())
        return copied;
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir src(from);
    // Each folder of the tree is found (or made) once, not once per file in it: every
    // start walks the whole tree.
    QHash<QString, QString> targetFolders; // folder relative to `from` -> its folder under `to`
    while (it.hasNext()) {
        const QString file = it.next();
        // A folder's lock file, and the identity in it, belong to that folder alone.
        if (it.fileName() == zp::table::folderLockName())
            continue;
        const QString rel = src.relativeFilePath(file);
        const QString relFolder = QFileInfo(rel).path();
        // Caches each relative folder's target, so each folder is resolved and created once.
        auto made = targetFolders.constFind(relFolder);
        if (made == targetFolders.cend()) {
            QString folder = to;
            if (relFolder != QLatin1String(".")) {
                // Each part is matched against existing entries, so a folder spelt in another case
                // is reused rather than duplicated.
                for (const QString &part : relFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
                    folder = resolveFile(folder, part);
                    QDir().mkpath(folder);
                }
            } else {
                QDir().mkpath(folder);
            }
            made = targetFolders.insert(relFolder, folder);
        }
        const QString &targetFolder = *made;
        // A file already present under any matching spelling is kept.
        if (fileExists(targetFolder, QFileInfo(rel).fileName()))
            continue;
        const QString target = targetFolder + QLatin1Char('/') + QFileInfo(rel).fileName();
        if (QFile::copy(file, target)) {
            // Adds owner write permission to the copy, which QFile::copy gives the source's
            // permissions.
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
            // Only copies that succeeded are listed.
            copied << target;
        }
    }
    return copied;
}

QStringList seedProgramFolder(Program program)
{
    const QString data = installedDataDir();
    QString rel;
    switch (program) {
    case Program::Plenora:
        rel = QStringLiteral("rerovi/plenora");
        break;
    case Program::Rerovi:
        rel = QStringLiteral("rerovi/application");
        break;
    case Program::Periodic:
        rel = QStringLiteral("rerovi/periodic");
        break;
    case Program::Korvalent:
        rel = QStringLiteral("rerovi/korvalent");
        break;
    }
    QStringList copied = copyTreeNoOverwrite(data + QLatin1Char('/') + rel, programFolder(program));
    // Plenora and Rerovi also receive the shared catalog database.
    if (program == Program::Plenora || program == Program::Rerovi)
        copied += copyTreeNoOverwrite(data + QStringLiteral("/rerovi/application/database"), catalogFolder());
    return copied;
}

} // namespace zp::desktop
