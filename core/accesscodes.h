#pragma once
// The designer's access codes in initializare.db: the administrator code `Codintrare` and
// the program password `Codparola`. A code is never stored or shown in the clear: the
// table holds libsodium's password hash string (Argon2id, interactive limits), which
// carries its own random salt and parameters, and entries are checked against it in
// constant time. A stored code that is not such a hash is an older clear code: it is
// compared exactly and replaced by its hash at a success where the table can be written. An empty stored code
// means none: an empty entry passes and nothing is written.

#include <QString>

namespace zp::core::access {

// Positions of initializare.db's fields.
enum Field { Firma = 0, Autorizat, Codfisc, Sediu, Codintrare, Codparola, FieldCount };

inline constexpr const char *kDesignerTable = "initializare.db";

// The hash string of a code. Throws CoreError when the hash cannot be made.
QString hashCode(const QString &code);
// True when the stored text is a hash string (begins with "$argon2id$").
bool isHashed(const QString &stored);
// True when the entry matches the stored code (hash, old clear code, or none).
bool matches(const QString &stored, const QString &entry);

// Checks an entry against the code of `field` (Codintrare or Codparola) of the designer
// data in `folder`. An old clear code that matches is replaced by its hash at once; when
// that write fails the code is still accepted and stays in the clear until a later check.
// Throws table::TableError when the table cannot be read.
bool checkCode(const QString &folder, Field field, const QString &entry);

// Stores a new code for `field`, hashed; an empty code keeps the current one. A table
// whose code fields are narrower than a hash is rewritten first with wide code fields,
// same field order, atomically.
void storeCode(const QString &folder, Field field, const QString &code);

// Makes the code fields of the table wide enough for a hash (128); true when rewritten.
bool widenCodeFields(const QString &folder);

} // namespace zp::core::access
