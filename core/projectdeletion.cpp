#include "core/projectdeletion.h"

#include "core/coretables.h"
#include "platform/table/tablefile.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <memory>
#include <system_error>

namespace zp::core {

namespace fs = std::filesystem;

namespace {

std::function<bool(const QString &)> &removalGuard() {
    static std::function<bool(const QString &)> fn;
    return fn;
}

QString fromPath(const fs::path &p);

bool removeOne(const fs::path &p, std::error_code &e) {
    if (removalGuard() && !removalGuard()(fromPath(p)))
        return false;
    return fs::remove(p, e) && !e;
}

fs::path toPath(const QString &s) { return fs::path(QFile::encodeName(s).toStdString()); }
QString fromPath(const fs::path &p) { return QFile::decodeName(QByteArray::fromStdString(p.string())); }

// Removes everything below `dir` and then `dir`; a link is removed as a link. Entries
// that cannot be removed are collected relative to `root`. `last` (the folder's lock
// file) is removed after every other entry, and only when none of them stayed. True
// when `dir` is gone.
bool removeTree(const fs::path &root, const fs::path &dir, QStringList &left, const fs::path &last = {}) {
    const qsizetype before = left.size();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!last.empty() && it->path() == last)
            continue;
        std::error_code e;
        const fs::file_status st = it->symlink_status(e);
        if (!e && fs::is_directory(st))
            removeTree(root, it->path(), left);
        else if (!removeOne(it->path(), e))
            left << fromPath(it->path().lexically_relative(root));
    }
    std::error_code e;
    if (!last.empty()) {
        if (ec || left.size() != before)
            return false; // the lock file stays with what stayed
        if (fs::exists(fs::symlink_status(last, e)) && !removeOne(last, e)) {
            left << fromPath(last.filename());
            return false;
        }
    }
    if (!ec && removeOne(dir, e))
        return true;
    if (left.size() == before) // nothing inside stayed: the folder itself could not go
        left << (dir == root ? fromPath(dir.filename()) : fromPath(dir.lexically_relative(root))) + QLatin1Char('/');
    return false;
}

QString canonicalOrAbsolute(const QString &path) {
    const QFileInfo info(path);
    const QString c = info.canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : c;
}

} // namespace

void setRemovalGuard(std::function<bool(const QString &)> mayRemove) { removalGuard() = std::move(mayRemove); }

bool sameFolder(const QString &a, const QString &b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    return canonicalOrAbsolute(a) == canonicalOrAbsolute(b);
}

DeletionResult deleteProjectFolder(const QString &programFolder, const QString &projectFolder) {
    const QFileInfo folder(QDir::cleanPath(QFileInfo(projectFolder).absoluteFilePath()));
    // The parent is compared without following the folder itself, which may be a link.
    const QString parent = canonicalOrAbsolute(folder.absolutePath());
    const QString program = canonicalOrAbsolute(programFolder);
    if (folder.fileName().isEmpty() || folder.fileName() == QLatin1String("..") ||
        folder.fileName() == QLatin1String(".") || parent != program)
        throw CoreError(QStringLiteral("Dosarul ") + QDir::toNativeSeparators(projectFolder) +
                        QStringLiteral(" nu este un dosar de proiect; nu a fost sters nimic."));

    DeletionResult result;
    const fs::path path = toPath(folder.absoluteFilePath());
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(path, ec);
    if (ec || !fs::exists(st)) {
        result.removed = true; // no folder: nothing to remove
        return result;
    }
    if (!fs::is_directory(st)) {
        // A link (or a stray file) in the folder's place goes, not what it points to.
        result.removed = removeOne(path, ec);
        if (!result.removed)
            result.leftovers << folder.fileName();
        return result;
    }
    // No program saves or reads the project while it goes; a save that waited for the
    // lock finds the folder gone. Where no lock can be had, no program saves there.
    std::unique_ptr<table::FolderDeletionLock> lock;
    try {
        lock = std::make_unique<table::FolderDeletionLock>(folder.absoluteFilePath());
    } catch (const table::TableError &e) {
        if (e.reason() == table::ErrorReason::Busy) {
            result.busy = true;
            return result;
        }
    }
    result.removed = removeTree(path, path, result.leftovers,
                                lock ? path / toPath(table::folderLockName()) : fs::path());
    return result;
}

} // namespace zp::core
