/*
 * Reads and writes Paradox tables through pxlib, giving the tests a reader and writer independent
 * of the code under test. pxRead opens the file, collects each field's name, type and length, and
 * sums the lengths into a record size. It then reads every record into one buffer and slices the
 * buffer into fields by those lengths. pxWrite builds a field array, creates a non-indexed table,
 * and writes each row as a record. When opening, creating or reading fails, the document is
 * released and a std::runtime_error is thrown.
 */
#include "pxref.h"

extern "C" {
#include <paradox.h>
}

#include <QtCore/QFile>

#include <cstring>
#include <stdexcept>

namespace {
// pxlib reports errors through this callback. Doing nothing silences those reports, so failures
// are seen only through return values.
void quietErrors(pxdoc_t*, int, const char*, void*) {}
}  // namespace

PxTable pxRead(const QString& path) {
  pxdoc_t* px = PX_new2(quietErrors, nullptr, nullptr, nullptr);
  if (PX_open_file(px, QFile::encodeName(path).constData()) < 0) {
    PX_delete(px);
    throw std::runtime_error("pxlib cannot open the table");
  }
  PxTable t;
  const int nFields = PX_get_num_fields(px);
  pxfield_t* fields = PX_get_fields(px);
  int recordSize = 0;
  for (int i = 0; i < nFields; ++i) {
    t.fields.append({QByteArray(fields[i].px_fname), fields[i].px_ftype, fields[i].px_flen});
    recordSize += fields[i].px_flen;
  }
  float cp = 0;
  // A zero return means the code page was found; otherwise codePage stays 0.
  if (PX_get_value(px, "codepage", &cp) == 0) t.codePage = int(cp);
  // One record buffer is reused for every row, sized to the sum of the field lengths.
  QByteArray rec(recordSize, '\0');
  const int n = PX_get_num_records(px);
  for (int r = 0; r < n; ++r) {
    if (!PX_get_record(px, r, rec.data())) {
      PX_close(px);
      PX_delete(px);
      throw std::runtime_error("pxlib cannot read a record");
    }
    QList<QByteArray> row;
    int off = 0;
    for (const PxField& f : t.fields) {
      // Fields lie back to back in the record. With fields of 10 and 20 bytes, the second starts
      // at offset 10 and takes bytes 10 to 29.
      QByteArray v(rec.constData() + off, f.size);
      int end = int(v.indexOf('\0'));
      // An alpha value ends at its first NUL, so bytes after it are not part of the row.
      if (end >= 0) v.truncate(end);
      row.append(v);
      off += f.size;
    }
    t.rows.append(row);
  }
  PX_close(px);
  PX_delete(px);
  return t;
}

void pxWrite(const QString& path, const QList<PxField>& fields, const QList<QList<QByteArray>>& rows,
             const QByteArray& password) {
  pxdoc_t* px = PX_new2(quietErrors, nullptr, nullptr, nullptr);
  auto* pf = static_cast<pxfield_t*>(px->malloc(px, sizeof(pxfield_t) * size_t(fields.size()), nullptr));
  int recordSize = 0;
  for (int i = 0; i < fields.size(); ++i) {
    pf[i].px_fname = PX_strdup(px, fields[i].name.constData());
    pf[i].px_ftype = char(fields[i].type);
    pf[i].px_flen = fields[i].size;
    pf[i].px_fdc = 0;
    recordSize += fields[i].size;
  }
  if (PX_create_file(px, pf, int(fields.size()), QFile::encodeName(path).constData(),
                     pxfFileTypNonIndexDB) < 0) {
    PX_delete(px);
    throw std::runtime_error("pxlib cannot create the table");
  }
  // The password is set after the file is created and before any record is written.
  if (!password.isEmpty()) PX_set_parameter(px, "password", password.constData());
  QByteArray rec(recordSize, '\0');
  for (const auto& row : rows) {
    // Clearing the buffer for each row stops bytes from the previous, longer row from showing
    // through, and ends a short value with NULs.
    rec.fill('\0');
    int off = 0;
    for (int i = 0; i < fields.size(); ++i) {
      // A row with fewer columns gives an empty value for the missing ones. A longer value is cut
      // to the field size, so "Dormitor" in a 5-byte field is stored as "Dormi".
      const QByteArray v = row.value(i).left(fields[i].size);
      std::memcpy(rec.data() + off, v.constData(), size_t(v.size()));
      off += fields[i].size;
    }
    PX_put_record(px, rec.data());
  }
  PX_close(px);
  PX_delete(px);
}
