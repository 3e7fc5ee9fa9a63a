// libFuzzer target over both table readers. The first byte picks the reader:
// even: dBase; odd: Paradox, where the next two bytes give the length of the
// .DB part in 16-byte units and the rest is its .MB companion (none when empty). Whatever a
// reader accepts must write back and read again to the same rows.

#include "platform/table/tabledata.h"

#include <cstdint>
#include <cstdlib>

using namespace zp::table;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool paradox = data[0] & 1;
  TableFile::Data d;
  d.name = paradox ? QStringLiteral("fuzz.db") : QStringLiteral("fuzz.dbf");
  d.format = paradox ? Format::Paradox : Format::DBase;
  try {
    if (!paradox) {
      readDbf(d, QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    } else {
      if (size < 3) return 0;
      const size_t dbLen = std::min<size_t>(size - 3, (size_t(data[1]) | (size_t(data[2]) << 8)) << 4);
      const QByteArray db(reinterpret_cast<const char*>(data + 3), qsizetype(dbLen));
      const QByteArray mb(reinterpret_cast<const char*>(data + 3 + dbLen), qsizetype(size - 3 - dbLen));
      readParadox(d, db, mb.isEmpty() ? nullptr : &mb);
    }
  } catch (const TableError&) {
    return 0;  // refused with a clear error: fine
  }
  // Accepted: every value reads, and the table writes and reads back alike.
  for (const Row& r : d.rows)
    for (int f = 0; f < d.fields.size(); ++f) (void)getText(d, r, f);
  try {
    TableFile::Data again;
    again.name = d.name;
    again.format = d.format;
    if (!paradox) {
      readDbf(again, writeDbf(d));
    } else {
      QByteArray mb;
      const QByteArray db = writeParadox(d, &mb);
      readParadox(again, db, mb.isEmpty() ? nullptr : &mb);
    }
    if (again.rows.size() != d.rows.size()) std::abort();
    for (qsizetype i = 0; i < d.rows.size(); ++i) {
      for (int f = 0; f < d.fields.size(); ++f)
        if (getText(d, d.rows[i], f) != getText(again, again.rows[i], f)) std::abort();
      if (d.rows[i].pictures != again.rows[i].pictures) std::abort();
    }
  } catch (const TableError&) {
    // A table we cannot write (too large for the format) is refused cleanly.
  }
  return 0;
}
