#include "core/accesscodes.h"

#include "core/coretables.h"
#include "platform/table/layouts.h"
#include "platform/table/tablefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sodium.h>

namespace zp::core::access {

using table::TableFile;

namespace {

constexpr int kCodeWidth = 128; // crypto_pwhash_STRBYTES

void ensureSodium() {
    if (sodium_init() < 0)
        throw CoreError(QStringLiteral("Biblioteca de criptare nu poate fi pornita."));
}

// The designer data's layout with the wide code fields.
const table::Registration kLayout{{QString::fromLatin1(kDesignerTable),
                                   table::alphaFields({{"Firma", 100},
                                                       {"Autorizat", 40},
                                                       {"Codfisc", 20},
                                                       {"Sediu", 150},
                                                       {"Codintrare", kCodeWidth},
                                                       {"Codparola", kCodeWidth}})}};

} // namespace

QString hashCode(const QString &code) {
    ensureSodium();
    const QByteArray bytes = code.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), quint64(bytes.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw CoreError(QStringLiteral("Codul nu poate fi criptat (memorie insuficienta)."));
    return QString::fromLatin1(out);
}

bool isHashed(const QString &stored) { return stored.startsWith(QLatin1String("$argon2id$")); }

bool matches(const QString &stored, const QString &entry) {
    if (stored.isEmpty())
        return entry.isEmpty();
    if (!isHashed(stored))
        return stored == entry; // an older clear code, compared exactly
    ensureSodium();
    const QByteArray hash = stored.toLatin1();
    const QByteArray bytes = entry.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), quint64(bytes.size())) == 0;
}

bool widenCodeFields(const QString &folder) {
    auto t = TableFile::open(folder, QString::fromLatin1(kDesignerTable));
    if (t->fieldWidth(Codintrare) >= kCodeWidth && t->fieldWidth(Codparola) >= kCodeWidth)
        return false;
    // The wide table is written in a scratch folder beside it, then put over the old one
    // in one step; an open copy is re-read.
    table::Fields fields = t->fields();
    fields[Codintrare].width = std::max(fields[Codintrare].width, kCodeWidth);
    fields[Codparola].width = std::max(fields[Codparola].width, kCodeWidth);
    QTemporaryDir scratch(QDir(folder).filePath(QStringLiteral(".initializare-XXXXXX")));
    if (!scratch.isValid())
        throw table::TableError(t->name(), table::ErrorReason::WriteFailed, scratch.errorString());
    {
        auto wide = TableFile::create(scratch.path(), t->name(), fields);
        for (int r = 0; r < t->rowCount(); ++r)
            wide->appendRow(t->rowValues(r));
        wide->save();
    }
    TableFile::copyOver(scratch.path(), folder, t->name());
    return true;
}

bool checkCode(const QString &folder, Field field, const QString &entry) {
    auto t = TableFile::open(folder, QString::fromLatin1(kDesignerTable));
    const QString stored = t->rowCount() > 0 ? t->value(0, field) : QString();
    if (!matches(stored, entry))
        return false;
    if (!stored.isEmpty() && !isHashed(stored)) {
        // The clear code becomes its hash. Where the folder cannot be written (read-only,
        // no lock, disk full) the right code still opens: the clear code stays, and the
        // rewrite is tried again at the next success.
        try {
            storeCode(folder, field, entry);
        } catch (const table::TableError &) {
        } catch (const CoreError &) {
        }
    }
    return true;
}

void storeCode(const QString &folder, Field field, const QString &code) {
    if (code.isEmpty())
        return;
    const QString hash = hashCode(code);
    widenCodeFields(folder);
    auto t = TableFile::open(folder, QString::fromLatin1(kDesignerTable));
    if (t->rowCount() == 0)
        t->appendRow();
    t->setValue(0, field, hash);
    t->save();
}

} // namespace zp::core::access
