// dBase tables (.dbf) through shapelib: character fields of given widths, the
// deleted flag and the language driver of code page 1250. shapelib reads and
// writes through hooks over a memory buffer, so the file itself is read once
// and written by the table's atomic save. Writing always produces a packed
// file: only the live rows are written.

#include "platform/table/tabledata.h"

extern "C" {
#include <shapefil.h>
}

#include <cstdlib>
#include <cstring>

namespace zp::table {

namespace {

constexpr int kLdid1250 = 200;  // language driver id of code page 1250 ("Windows EE")

// The buffer the hooks read and write; one per thread while a table is read
// or written.
struct MemFile {
  QByteArray* data = nullptr;
  qint64 pos = 0;
};
thread_local QByteArray* tBuffer = nullptr;
thread_local bool tWritable = false;
thread_local QByteArray tError;

SAFile memOpen(const char* name, const char* access) {
  // shapelib also asks for a .cpg companion, which a memory table never has.
  const size_t n = std::strlen(name);
  if (!tBuffer || n < 4 || std::strcmp(name + n - 4, ".dbf") != 0) return nullptr;
  const bool write = std::strchr(access, 'w') != nullptr;
  if (write && !tWritable) return nullptr;
  if (write) tBuffer->clear();
  auto* f = new MemFile{tBuffer, 0};
  return reinterpret_cast<SAFile>(f);
}

SAOffset memRead(void* p, SAOffset size, SAOffset nmemb, SAFile file) {
  auto* f = reinterpret_cast<MemFile*>(file);
  if (size == 0) return 0;
  const qint64 avail = std::max<qint64>(0, f->data->size() - f->pos);
  const qint64 items = std::min<qint64>(qint64(nmemb), avail / qint64(size));
  std::memcpy(p, f->data->constData() + f->pos, size_t(items * qint64(size)));
  f->pos += items * qint64(size);
  return SAOffset(items);
}

SAOffset memWrite(void* p, SAOffset size, SAOffset nmemb, SAFile file) {
  auto* f = reinterpret_cast<MemFile*>(file);
  if (!tWritable) return 0;
  const qint64 bytes = qint64(size) * qint64(nmemb);
  if (f->pos + bytes > f->data->size()) f->data->resize(f->pos + bytes);
  std::memcpy(f->data->data() + f->pos, p, size_t(bytes));
  f->pos += bytes;
  return nmemb;
}

SAOffset memSeek(SAFile file, SAOffset offset, int whence) {
  auto* f = reinterpret_cast<MemFile*>(file);
  qint64 base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? f->data->size() : 0;
  const qint64 to = base + qint64(offset);
  if (to < 0 || to > (qint64(1) << 31)) return SAOffset(-1);
  f->pos = to;
  return 0;
}

SAOffset memTell(SAFile file) { return SAOffset(reinterpret_cast<MemFile*>(file)->pos); }
int memFlush(SAFile) { return 0; }
int memClose(SAFile file) {
  delete reinterpret_cast<MemFile*>(file);
  return 0;
}
int memRemove(const char*) { return 0; }
void memError(const char* message) { tError = message; }
double memAtof(const char* s) { return std::atof(s); }

SAHooks memHooks() {
  SAHooks h{};
  h.FOpen = memOpen;
  h.FRead = memRead;
  h.FWrite = memWrite;
  h.FSeek = memSeek;
  h.FTell = memTell;
  h.FFlush = memFlush;
  h.FClose = memClose;
  h.Remove = memRemove;
  h.Error = memError;
  h.Atof = memAtof;
  return h;
}

struct BufferScope {
  BufferScope(QByteArray* b, bool writable) {
    tBuffer = b;
    tWritable = writable;
    tError.clear();
  }
  ~BufferScope() {
    tBuffer = nullptr;
    tWritable = false;
  }
};

struct DbfCloser {
  DBFHandle h;
  ~DbfCloser() {
    if (h) DBFClose(h);
  }
};



// Checks the header before shapelib sees it: the field descriptors and their
// 0x0D terminator must fill the header (zero padding after the terminator,
// as some writers leave, is taken), the widths must add up to the record
// length, and the file must hold the declared records and no whole record
// more. A header whose length or record count was changed would otherwise
// open with every field shifted or the last rows missing, and the next save
// would make the loss permanent.
void checkHeader(const TableFile::Data& d, const QByteArray& file) {
  const auto* p = reinterpret_cast<const uchar*>(file.constData());
  const qint64 size = file.size();
  if (size < 33) corrupt(d, QStringLiteral("antet incomplet"));
  const int version = p[0] & 0x07;
  if (version != 3 && version != 4 && version != 5) corrupt(d, QStringLiteral("nu este o tabela dBase"));
  const quint32 records = u32(p + 4);
  const int headerLength = u16(p + 8);
  const int recordLength = u16(p + 10);
  if (headerLength < 33 || headerLength > size || recordLength < 1)
    corrupt(d, QStringLiteral("antet"));
  const int fields = (headerLength - 32) / 32;
  int sum = 1;  // the deleted flag
  int count = 0;
  for (int i = 0; i < fields; ++i) {
    const uchar* f = p + 32 + 32 * i;
    if (f[0] == 0x0D) break;
    sum += f[16];
    ++count;
  }
  if (count == 0) corrupt(d, QStringLiteral("tabela fara campuri"));
  const int terminator = 32 + 32 * count;
  if (terminator >= headerLength || p[terminator] != 0x0D)
    corrupt(d, QStringLiteral("campurile nu se potrivesc cu lungimea antetului"));
  for (int i = terminator + 1; i < headerLength; ++i)
    if (p[i] != 0) corrupt(d, QStringLiteral("campurile nu se potrivesc cu lungimea antetului"));
  if (sum != recordLength) corrupt(d, QStringLiteral("lungimea inregistrarii"));
  const qint64 declared = qint64(headerLength) + qint64(records) * recordLength;
  if (declared > size) corrupt(d, QStringLiteral("fisier trunchiat"));
  qint64 extra = size - declared;
  if (extra > 0 && p[size - 1] == 0x1A) --extra;  // the end-of-file mark
  if (extra >= recordLength)
    corrupt(d, QStringLiteral("%1 inregistrari dupa numarul declarat in antet (%2)")
                   .arg(extra / recordLength)
                   .arg(records));
}

}  // namespace

void readDbf(TableFile::Data& d, const QByteArray& file) {
  checkHeader(d, file);
  QByteArray buffer = file;
  BufferScope scope(&buffer, false);
  SAHooks hooks = memHooks();
  DbfCloser dbf{DBFOpenLL("table.dbf", "rb", &hooks)};
  if (!dbf.h) corrupt(d, QString::fromUtf8(tError));
  const int nFields = DBFGetFieldCount(dbf.h);
  Fields fields;
  QList<char> types;
  for (int i = 0; i < nFields; ++i) {
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    int width = 0, decimals = 0;
    DBFGetFieldInfo(dbf.h, i, name, &width, &decimals);
    const char type = DBFGetNativeFieldType(dbf.h, i);
    if (width < 1) corrupt(d, QStringLiteral("latimea campului ") + QString::fromLatin1(name));
    fields.append(Field{decode1250(name, int(std::strlen(name))), width, FieldType::Alpha});
    types.append(type);
  }
  d.setFields(fields);
  d.dbfTypes = types;
  const int nRecords = DBFGetRecordCount(dbf.h);
  d.rows.clear();
  d.rows.reserve(nRecords);
  prefault(d.rows.data(), d.rows.capacity() * qsizetype(sizeof(Row)));
  const int* offsets = dbf.h->panFieldOffset;
  bool allText = true;
  for (int f = 0; f < nFields; ++f)
    allText = allText && types[f] == 'C' && offsets[f] == 1 + d.offsets[f];
  // The records straight from the file (checkHeader saw them all in it),
  // as shapelib would read them, without a copy through its record buffer.
  const char* records = file.constData() + dbf.h->nHeaderLength;
  const qsizetype recordLength = dbf.h->nRecordLength;
  RecordBlock block(nRecords, d.recordSize);
  for (int r = 0; r < nRecords; ++r) {
    const char* rec = records + qsizetype(r) * recordLength;
    if (rec[0] == '*') continue;  // deleted row
    Row row;
    row.id = d.nextId++;
    char* dst = block.next();
    if (allText && !std::memchr(rec + 1, '\0', size_t(d.recordSize))) {
      // Text fields back to back, as we keep them: the record as it stands.
      std::memcpy(dst, rec + 1, size_t(d.recordSize));
    } else {
      std::memset(dst, ' ', size_t(d.recordSize));
      for (int f = 0; f < nFields; ++f) {
        const char* src = rec + offsets[f];
        int width = fields[f].width;
        if (types[f] != 'C') {  // numbers and dates are right-aligned: keep them left
          while (width > 0 && (*src == ' ' || *src == '\0')) {
            ++src;
            --width;
          }
        }
        // NULs that some writers leave in a field end its text.
        int len = 0;
        while (len < width && src[len] != '\0') ++len;
        std::memcpy(dst + d.offsets[f], src, size_t(len));
      }
    }
    row.record = block.take();
    d.rows.append(std::move(row));
  }
}

QByteArray writeDbf(const TableFile::Data& d) {
  QByteArray buffer;
  {
    BufferScope scope(&buffer, true);
    SAHooks hooks = memHooks();
    const QByteArray ldid = QByteArrayLiteral("LDID/") + QByteArray::number(kLdid1250);
    DbfCloser dbf{DBFCreateLL("table.dbf", ldid.constData(), &hooks)};
    if (!dbf.h)
      throw TableError(d.name, ErrorReason::WriteFailed, QString::fromUtf8(tError));
    for (int f = 0; f < d.fields.size(); ++f) {
      const Field& field = d.fields[f];
      const char type = f < d.dbfTypes.size() ? d.dbfTypes[f] : 'C';
      const int decimals = 0;
      if (DBFAddNativeFieldType(dbf.h, encode1250(field.name).constData(), type, field.width,
                                decimals) < 0)
        throw TableError(d.name, ErrorReason::WriteFailed,
                         QStringLiteral("campul ") + field.name + QStringLiteral(": ") +
                             QString::fromUtf8(tError));
    }
    const int recordLength = dbf.h->nRecordLength;
    QByteArray rec(recordLength, ' ');
    // The whole file in one allocation: grown record by record, a large
    // table's buffer was reallocated and copied again and again.
    buffer.reserve(qsizetype(dbf.h->nHeaderLength) + qsizetype(d.rows.size()) * recordLength + 1);
    const int* offsets = dbf.h->panFieldOffset;
    for (int r = 0; r < d.rows.size(); ++r) {
      const Row& row = d.rows[r];
      rec[0] = ' ';
      for (int f = 0; f < d.fields.size(); ++f) {
        const int width = d.fields[f].width;
        const char* src = row.record.constData() + d.offsets[f];
        char* dst = rec.data() + offsets[f];
        const char type = f < d.dbfTypes.size() ? d.dbfTypes[f] : 'C';
        if (type == 'N' || type == 'F') {  // numbers right-aligned
          int len = width;
          while (len > 0 && src[len - 1] == ' ') --len;
          std::memset(dst, ' ', size_t(width - len));
          std::memcpy(dst + width - len, src, size_t(len));
        } else {
          std::memcpy(dst, src, size_t(width));
        }
      }
      if (!DBFWriteTuple(dbf.h, r, rec.data()))
        throw TableError(d.name, ErrorReason::WriteFailed, QString::fromUtf8(tError));
    }
  }
  return buffer;
}

}  // namespace zp::table
