#pragma once
// pxlib as the independent Paradox reader and writer of the tests.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

struct PxField {
  QByteArray name;
  int type = 0x01;  // alpha
  int size = 0;
};

struct PxTable {
  QList<PxField> fields;
  QList<QList<QByteArray>> rows;  // raw field bytes up to the first NUL
  int codePage = 0;
  quint32 encryption = 0;
};

// Reads a table with pxlib (alpha fields only); throws std::runtime_error.
PxTable pxRead(const QString& path);
// Writes a table of alpha fields with pxlib; `password` makes it protected.
void pxWrite(const QString& path, const QList<PxField>& fields, const QList<QList<QByteArray>>& rows,
             const QByteArray& password = {});
