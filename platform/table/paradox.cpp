// Paradox tables (.db and the suite's other extensions) read and written with
// our own code: header, chained data blocks, alpha and graphic fields, the
// .MB companion holding picture data. Protected tables are decrypted and
// encrypted block by block with pxlib's cipher functions; the password is
// checked here, since pxlib reads protected tables without it. The layout
// follows the published description of the format and is checked against
// pxlib's reader in the tests.

#include "platform/table/tabledata.h"

#include <QtCore/QDateTime>
#include <QtCore/QLibrary>
#include <QtCore/QSet>

#include <algorithm>
#include <cstring>

namespace zp::table {

namespace {

// The block cipher of pxlib (exported by libpx, not declared in its header).
// The library is loaded on the first protected table only: with the
// libraries it needs it would cost every start of every program a
// noticeable time, for tables most projects never hold.
struct PxCipher {
  using DbBlock = void (*)(unsigned char*, unsigned char*, unsigned long, unsigned long, unsigned long);
  using MbBlock = void (*)(unsigned char*, unsigned char*, unsigned long, unsigned long);
  using Checksum = long (*)(const char*);
  DbBlock encryptDb = nullptr, decryptDb = nullptr;
  MbBlock encryptMb = nullptr, decryptMb = nullptr;
  Checksum checksum = nullptr;
};

const PxCipher& pxCipher() {
  static const PxCipher cipher = [] {
    PxCipher c;
    QLibrary lib(QStringLiteral("px"), 0);
    if (!lib.load()) return c;
    c.encryptDb = reinterpret_cast<PxCipher::DbBlock>(lib.resolve("px_encrypt_db_block"));
    c.decryptDb = reinterpret_cast<PxCipher::DbBlock>(lib.resolve("px_decrypt_db_block"));
    c.encryptMb = reinterpret_cast<PxCipher::MbBlock>(lib.resolve("px_encrypt_mb_block"));
    c.decryptMb = reinterpret_cast<PxCipher::MbBlock>(lib.resolve("px_decrypt_mb_block"));
    c.checksum = reinterpret_cast<PxCipher::Checksum>(lib.resolve("px_passwd_checksum"));
    return c;
  }();
  if (!cipher.encryptDb || !cipher.decryptDb || !cipher.encryptMb || !cipher.decryptMb || !cipher.checksum)
    throw TableError(QStringLiteral("libpx.so.0"), ErrorReason::Unsupported,
                     QStringLiteral("tabelele protejate nu pot fi citite: biblioteca pxlib lipseste"));
  return cipher;
}

}  // namespace

quint32 paradoxPasswordChecksum(const QByteArray& password) {
  if (password.isEmpty()) return 0;
  // pxlib copies the password into a 256-byte buffer.
  return quint32(pxCipher().checksum(password.left(255).constData()));
}

namespace {

void paradoxDecryptBlock(uchar* b, int size, quint32 key, int blockNo) {
  pxCipher().decryptDb(b, b, key, unsigned(size), unsigned(blockNo));
}
void paradoxEncryptBlock(uchar* b, int size, quint32 key, int blockNo) {
  pxCipher().encryptDb(b, b, key, unsigned(size), unsigned(blockNo));
}
void paradoxDecryptMb(uchar* b, int size, quint32 key) {
  pxCipher().decryptMb(b, b, key, unsigned(size));
}
void paradoxEncryptMb(uchar* b, int size, quint32 key) {
  pxCipher().encryptMb(b, b, key, unsigned(size));
}

constexpr int kTypeAlpha = 0x01;
constexpr int kTypeGraphic = 0x10;
constexpr int kBlockHead = 6;       // next, previous, offset of the last record
constexpr int kMbChunk = 0x1000;    // .MB blocks are multiples of 4 KB
// A picture blob starts with an 8-byte graphic header: count 1 (16 bits),
// kind 0x0100 (16 bits), picture length (32 bits); the blob length counts it.
constexpr int kGraphicPrefix = 8;
constexpr int kBlobPointer = 10;    // offset|index, length, modification number

qint16 s16(const uchar* p) { return qint16(u16(p)); }
void put16(char* p, unsigned v) {
  p[0] = char(v & 0xff);
  p[1] = char((v >> 8) & 0xff);
}
void put32(char* p, quint32 v) {
  for (int i = 0; i < 4; ++i) p[i] = char((v >> (8 * i)) & 0xff);
}


// Size a field takes in the record.
int recordWidth(const Field& f) {
  return f.type == FieldType::Alpha ? f.width : kBlobPointer + (f.width > 0 ? f.width : 0);
}

// ------------------------------------------------------------ .MB reading

QByteArray graphicBlob(const QByteArray& picture) {
  QByteArray blob(kGraphicPrefix, '\0');
  put16(blob.data(), 1);
  put16(blob.data() + 2, 0x0100);
  put32(blob.data() + 4, quint32(picture.size()));
  return blob + picture;
}

// The picture inside a graphic blob: without its graphic header when it has
// one, else the blob as it is (written by tools that leave the header out).
QByteArray pictureOfBlob(QByteArray blob) {
  const auto* b = reinterpret_cast<const uchar*>(blob.constData());
  if (blob.size() >= kGraphicPrefix && u16(b) == 1 && u16(b + 2) == 0x0100 &&
      u32(b + 4) == quint32(blob.size() - kGraphicPrefix))
    blob.remove(0, kGraphicPrefix);
  return blob;
}

// The blob a pointer (offset|index, length) designates in the plain .MB;
// `graphic` drops the 8-byte prefix of picture data.
QByteArray blobInMb(const TableFile::Data& d, const QByteArray& mb, quint32 offsetIndex, quint32 size,
                    bool graphic) {
  const quint32 offset = offsetIndex & 0xffffff00u;
  const quint32 index = offsetIndex & 0xffu;
  const auto* m = reinterpret_cast<const uchar*>(mb.constData());
  const qint64 mbSize = mb.size();
  if (offset < quint32(kMbChunk) || qint64(offset) + 12 > mbSize)
    corrupt(d, QStringLiteral("adresa imaginii in fisierul .MB"));
  const uchar* block = m + offset;
  QByteArray out;
  if (block[0] == 2) {
    if (index != 0xff) corrupt(d, QStringLiteral("bloc .MB"));
    if (u32(block + 3) != size) corrupt(d, QStringLiteral("lungimea imaginii"));
    if (qint64(offset) + 9 + qint64(size) > mbSize) corrupt(d, QStringLiteral("fisierul .MB este trunchiat"));
    out = QByteArray(reinterpret_cast<const char*>(block + 9), int(size));
  } else if (block[0] == 3) {
    if (index > 63) corrupt(d, QStringLiteral("bloc .MB"));
    if (qint64(offset) + kMbChunk > mbSize) corrupt(d, QStringLiteral("fisierul .MB este trunchiat"));
    const uchar* entry = block + 12 + index * 5;
    const quint32 start = quint32(entry[0]) * 16;
    const quint32 chunks = entry[1];
    const quint32 rest = entry[4];
    if (start == 0 || chunks == 0 || rest == 0 || rest > 16) corrupt(d, QStringLiteral("bloc .MB"));
    const quint32 length = (chunks - 1) * 16 + rest;
    if (length != size || start + length > quint32(kMbChunk)) corrupt(d, QStringLiteral("lungimea imaginii"));
    out = QByteArray(reinterpret_cast<const char*>(block + start), int(length));
  } else {
    corrupt(d, QStringLiteral("bloc .MB"));
  }
  return graphic ? pictureOfBlob(out) : out;
}

// The picture a record's graphic field designates; *origin gets its .MB
// pointer (0 when it sits in the leader or is empty).
QByteArray readBlob(const TableFile::Data& d, const uchar* field, int leader, const QByteArray* mb,
                    quint32* origin) {
  const uchar* ptr = field + leader;
  const quint32 offsetIndex = u32(ptr);
  const quint32 size = u32(ptr + 4);
  *origin = 0;
  if (size == 0) return {};
  if (offsetIndex == 0) {  // the whole blob sits in the leader
    if (size > quint32(leader)) corrupt(d, QStringLiteral("imagine fara date"));
    return pictureOfBlob(QByteArray(reinterpret_cast<const char*>(field), int(size)));
  }
  if (!mb) throw TableError(d.name, ErrorReason::MissingBlob);
  *origin = offsetIndex;
  return blobInMb(d, *mb, offsetIndex, size, true);
}

}  // namespace

// ------------------------------------------------------------ reading

void readParadox(TableFile::Data& d, const QByteArray& file, const QByteArray* mbFile) {
  const auto* p = reinterpret_cast<const uchar*>(file.constData());
  const qint64 size = file.size();
  if (size < 0x58) corrupt(d, QStringLiteral("antet incomplet"));
  const int recordSize = u16(p + 0x00);
  const int headerSize = u16(p + 0x02);
  const int fileType = p[0x04];
  const int blockKb = p[0x05];
  const quint32 numRecords = u32(p + 0x06);
  const int firstBlock = u16(p + 0x0E);
  const int numFields = s16(p + 0x21);
  const int version = p[0x39];
  if (fileType != 0 && fileType != 2) corrupt(d, QStringLiteral("nu este o tabela Paradox"));
  if (blockKb < 1 || blockKb > 32) corrupt(d, QStringLiteral("marimea blocurilor"));
  if (version < 3 || version > 15) corrupt(d, QStringLiteral("versiunea fisierului"));
  if (recordSize <= 0 || headerSize < 0x58 || headerSize > size) corrupt(d, QStringLiteral("antet"));
  if (numFields <= 0 || numFields > 255) corrupt(d, QStringLiteral("numarul de campuri"));
  const bool v4 = version >= 5;
  const int fieldInfoAt = v4 ? 0x78 : 0x58;
  const int nameLen = version >= 12 ? 261 : 79;
  quint32 encryption = u32(p + 0x25);
  if (encryption == 0xFF00FF00u) encryption = v4 ? u32(p + 0x5C) : 0;

  // Field types and sizes, pointers, table name, field names.
  qint64 at = fieldInfoAt;
  if (at + numFields * 2 > headerSize) corrupt(d, QStringLiteral("antet"));
  QList<std::pair<int, int>> typeSize;
  for (int i = 0; i < numFields; ++i) typeSize.append({p[at + 2 * i], p[at + 2 * i + 1]});
  at += numFields * 2 + 4 + numFields * 4 + nameLen;
  Fields fields;
  int sum = 0;
  for (int i = 0; i < numFields; ++i) {
    qint64 end = at;
    while (end < headerSize && p[end] != 0) ++end;
    if (end >= headerSize) corrupt(d, QStringLiteral("numele campurilor"));
    Field f;
    f.name = decode1250(reinterpret_cast<const char*>(p + at), int(end - at));
    at = end + 1;
    const auto [type, fsize] = typeSize[i];
    if (type == kTypeAlpha) {
      if (fsize < 1) corrupt(d, QStringLiteral("latimea campului ") + f.name);
      f.type = FieldType::Alpha;
      f.width = fsize;
    } else if (type == kTypeGraphic) {
      if (fsize < kBlobPointer) corrupt(d, QStringLiteral("latimea campului ") + f.name);
      f.type = FieldType::Graphic;
      f.width = fsize - kBlobPointer;  // leader
    } else {
      throw TableError(d.name, ErrorReason::Unsupported,
                       QStringLiteral("tip de camp necunoscut (%1) la campul ").arg(type) + f.name);
    }
    sum += recordWidth(f);
    fields.append(f);
  }
  if (sum != recordSize) corrupt(d, QStringLiteral("lungimea inregistrarii"));

  // The sort order name follows the field numbers.
  QByteArray sortName;
  at += numFields * 2;
  if (at < headerSize) {
    qint64 end = at;
    while (end < headerSize && p[end] != 0) ++end;
    sortName = QByteArray(reinterpret_cast<const char*>(p + at), int(std::min<qint64>(end - at, 31)));
  }

  if (encryption != 0 && encryption != paradoxPasswordChecksum(encode1250(tablePassword())))
    throw TableError(d.name, ErrorReason::WrongPassword);

  d.setFields(fields);
  d.px.blockSizeKb = blockKb;
  d.px.fileVersion = version;
  d.px.codePage = v4 ? u16(p + 0x6A) : 0;
  d.px.sortOrder = p[0x29];
  d.px.sortOrderName = sortName;
  d.px.encryption = encryption;

  // Decrypt the .MB once when the table is protected.
  QByteArray mbPlain;
  const QByteArray* mb = mbFile;
  if (mbFile && encryption != 0) {
    mbPlain = *mbFile;
    mbPlain.truncate(mbPlain.size() & ~qsizetype(0xff));
    paradoxDecryptMb(reinterpret_cast<uchar*>(mbPlain.data()), int(mbPlain.size()), encryption);
    mb = &mbPlain;
  }
  if (mb && (mb->size() < kMbChunk || mb->at(0) != 0)) corrupt(d, QStringLiteral("fisierul .MB"));
  d.mbPlain = mb ? *mb : QByteArray();

  // Data blocks in chain order.
  const int blockSize = blockKb * 0x400;
  const int perBlock = (blockSize - kBlockHead) / recordSize;
  if (perBlock < 1) corrupt(d, QStringLiteral("lungimea inregistrarii"));
  QByteArray plain(blockSize, Qt::Uninitialized);
  QSet<int> seen;
  quint32 count = 0;
  d.rows.clear();
  const qint64 maxRecords = (size - headerSize) / blockSize * perBlock;
  if (qint64(numRecords) > maxRecords) corrupt(d, QStringLiteral("numarul de inregistrari"));
  d.rows.reserve(qsizetype(numRecords));
  prefault(d.rows.data(), d.rows.capacity() * qsizetype(sizeof(Row)));
  const bool withPictures = d.recordSize != recordSize
      || std::any_of(fields.begin(), fields.end(), [](const Field& f) { return f.type == FieldType::Graphic; });
  RecordBlock records(withPictures ? 0 : qsizetype(numRecords), recordSize);
  for (int block = firstBlock; block != 0;) {
    if (seen.contains(block)) corrupt(d, QStringLiteral("lantul blocurilor"));
    seen.insert(block);
    const qint64 pos = qint64(headerSize) + qint64(block - 1) * blockSize;
    if (block < 1 || pos + blockSize > size) corrupt(d, QStringLiteral("fisier trunchiat"));
    const uchar* b = p + pos;
    if (encryption != 0) {
      std::memcpy(plain.data(), b, size_t(blockSize));
      paradoxDecryptBlock(reinterpret_cast<uchar*>(plain.data()), blockSize, encryption, block);
      b = reinterpret_cast<const uchar*>(plain.constData());
    }
    const int next = u16(b);
    const int addDataSize = s16(b + 4);
    if (addDataSize < -recordSize || (addDataSize + recordSize) % recordSize != 0)
      corrupt(d, QStringLiteral("bloc de date"));
    const int n = addDataSize / recordSize + 1;
    if (n > perBlock) corrupt(d, QStringLiteral("bloc de date"));
    for (int r = 0; r < n; ++r) {
      const uchar* rec = b + kBlockHead + r * recordSize;
      if (!withPictures) {
        // Text fields only, laid out as we keep them: the record as it
        // stands, each field blank after the NUL that ends its text.
        Row row;
        row.id = d.nextId++;
        char* dst = records.next();
        std::memcpy(dst, rec, size_t(recordSize));
        for (int f = 0; f < fields.size(); ++f) {
          char* field = dst + d.offsets[f];
          if (void* nul = std::memchr(field, '\0', size_t(fields[f].width)))
            std::memset(nul, ' ', size_t(field + fields[f].width - static_cast<char*>(nul)));
        }
        row.record = records.take();
        d.rows.append(std::move(row));
        continue;
      }
      Row row = d.blankRow();
      int off = 0;
      for (int f = 0; f < fields.size(); ++f) {
        const Field& field = fields[f];
        if (field.type == FieldType::Alpha) {
          char* dst = row.record.data() + d.offsets[f];
          int len = 0;
          while (len < field.width && rec[off + len] != 0) ++len;
          std::memcpy(dst, rec + off, size_t(len));  // the rest stays blank
        } else {
          quint32 origin = 0;
          row.pictures.resize(fields.size());
          row.pictures[f] = readBlob(d, rec + off, field.width, mb, &origin);
          if (origin != 0) {
            row.blobOrigins.resize(fields.size());
            row.blobOrigins[f] = origin;
          }
        }
        off += recordWidth(field);
      }
      d.rows.append(std::move(row));
    }
    count += quint32(n);
    if (count > numRecords) corrupt(d, QStringLiteral("numarul de inregistrari"));
    block = next;
  }
  if (count != numRecords) corrupt(d, QStringLiteral("numarul de inregistrari"));
}

// ------------------------------------------------------------ writing

namespace {

// The .MB companion: a 4 KB header block and one single-blob block per
// picture. Returns the blob pointer (offset|0xff) of each blob appended.
struct MbWriter {
  QByteArray bytes;
  explicit MbWriter(const QByteArray& keep) {
    if (!keep.isEmpty()) {  // the blocks of the old file stay where they are
      bytes = keep;
      bytes.resize((bytes.size() + kMbChunk - 1) / kMbChunk * kMbChunk, '\0');
      return;
    }
    bytes = QByteArray(kMbChunk, '\0');
    char* h = bytes.data();
    h[0] = 0;              // header block
    put16(h + 1, 1);       // 4 KB long
    put16(h + 3, 1);       // modification count
    put16(h + 0x0B, 0x1000);
    put16(h + 0x0D, 0x1000);
    h[0x10] = 0x10;
    put16(h + 0x11, 0x40);
    put16(h + 0x13, 0x800);
  }
  quint32 add(const QByteArray& blob) {
    const qint64 offset = bytes.size();
    const qint64 total = 9 + blob.size();
    const qint64 chunks = (total + kMbChunk - 1) / kMbChunk;
    bytes.append(QByteArray(chunks * kMbChunk, '\0'));
    char* b = bytes.data() + offset;
    b[0] = 2;
    put16(b + 1, unsigned(chunks));
    put32(b + 3, quint32(blob.size()));
    put16(b + 7, 1);
    std::memcpy(b + 9, blob.constData(), size_t(blob.size()));
    return quint32(offset) | 0xffu;
  }
};

}  // namespace

QByteArray writeParadox(const TableFile::Data& d, QByteArray* mbOut, PictureState* after) {
  const Fields& fields = d.fields;
  int recordSize = 0;
  for (const Field& f : fields) recordSize += recordWidth(f);
  const int version = d.px.fileVersion >= 5 ? d.px.fileVersion : 0x0c;
  const int nameLen = version >= 12 ? 261 : 79;
  // Smallest block size that the table's own (or the default) allows and a
  // record fits in.
  int blockKb = std::max(1, d.px.blockSizeKb);
  while (blockKb < 32 && (blockKb * 0x400 - kBlockHead) / recordSize < 1) blockKb *= 2;
  const int blockSize = blockKb * 0x400;
  const int perBlock = (blockSize - kBlockHead) / recordSize;
  if (perBlock < 1) throw TableError(d.name, ErrorReason::Unsupported, QStringLiteral("inregistrare prea lunga"));
  const qint64 blocks = (d.rows.size() + perBlock - 1) / perBlock;
  if (blocks > 0xffff) throw TableError(d.name, ErrorReason::Unsupported, QStringLiteral("tabela prea mare"));

  // Header.
  QList<QByteArray> names;
  int namesLen = 0;
  for (const Field& f : fields) {
    names.append(encode1250(f.name));
    namesLen += int(names.back().size()) + 1;
  }
  const QByteArray sortName = d.px.sortOrderName.isEmpty() ? QByteArrayLiteral("ANSIINTL") : d.px.sortOrderName;
  const int n = int(fields.size());
  const int realHeader = 0x78 + n * 2 + 4 + n * 4 + nameLen + namesLen + n * 2 + int(sortName.size()) + 1;
  const int headerSize = (realHeader + 0x7ff) / 0x800 * 0x800;

  QByteArray out(headerSize + blocks * blockSize, '\0');
  char* h = out.data();
  put16(h + 0x00, unsigned(recordSize));
  put16(h + 0x02, unsigned(headerSize));
  h[0x04] = 2;  // table without a primary index
  h[0x05] = char(blockKb);
  put32(h + 0x06, quint32(d.rows.size()));
  put16(h + 0x0A, unsigned(blocks));  // next block to use
  put16(h + 0x0C, unsigned(blocks));  // blocks in the file
  put16(h + 0x0E, blocks > 0 ? 1 : 0);
  put16(h + 0x10, unsigned(blocks));
  put16(h + 0x21, unsigned(n));
  put32(h + 0x25, 0xFF00FF00u);  // the checksum sits in the extended header
  h[0x29] = char(d.px.sortOrder);
  h[0x2D] = 2;
  h[0x2E] = 1;
  h[0x39] = char(version);
  put16(h + 0x3A, unsigned(blocks));
  h[0x3E] = 0x1f;
  h[0x3F] = 0x0f;
  put16(h + 0x51, unsigned(realHeader));
  h[0x56] = 0x20;
  const unsigned verId = 0x0100 | unsigned(version);
  put16(h + 0x58, verId);
  put16(h + 0x5A, verId);
  put32(h + 0x5C, d.px.encryption);
  put32(h + 0x60, quint32(QDateTime::currentSecsSinceEpoch()));
  put16(h + 0x64, unsigned(n + 1));
  put16(h + 0x66, unsigned(0x20 + n * 6 + 4 + nameLen + namesLen));
  put16(h + 0x6A, unsigned(d.px.codePage > 0 ? d.px.codePage : 1250));
  h[0x6C] = 1;
  h[0x6D] = 1;
  put16(h + 0x6E, unsigned(0x18 + n * 8 + 4 + nameLen + namesLen + 8));
  char* at = h + 0x78;
  for (const Field& f : fields) {
    at[0] = char(f.type == FieldType::Alpha ? kTypeAlpha : kTypeGraphic);
    at[1] = char(recordWidth(f));
    at += 2;
  }
  at += 4 + n * 4;  // table name pointer and field name pointers: not used by readers
  const QByteArray tableName = encode1250(d.name).left(nameLen - 1);
  std::memcpy(at, tableName.constData(), size_t(tableName.size()));
  at += nameLen;
  for (const QByteArray& name : names) {
    std::memcpy(at, name.constData(), size_t(name.size()));
    at += name.size() + 1;
  }
  for (int i = 0; i < n; ++i, at += 2) put16(at, unsigned(i + 1));
  std::memcpy(at, sortName.constData(), size_t(sortName.size()));

  // Records and pictures.
  // Pictures already in the .MB keep their blocks, so that until the new .DB is
  // in place the old one still finds its pictures in the new .MB. The file is
  // rebuilt only when more than half of it is no longer used.
  qint64 live = kMbChunk;
  for (const Row& row : d.rows)
    for (const QByteArray& pic : row.pictures)
      if (!pic.isEmpty()) live += (9 + kGraphicPrefix + pic.size() + kMbChunk - 1) / kMbChunk * kMbChunk;
  const bool keepOld = !d.mbPlain.isEmpty() && d.mbPlain.size() <= 2 * live + 64 * kMbChunk;
  MbWriter mb(keepOld ? d.mbPlain : QByteArray());
  if (after) after->origins.assign(d.rows.size(), {});
  bool anyBlob = false;
  QByteArray rec(recordSize, '\0');
  for (qint64 blk = 0; blk < blocks; ++blk) {
    char* b = out.data() + headerSize + blk * blockSize;
    const qint64 first = blk * perBlock;
    const int inBlock = int(std::min<qint64>(perBlock, d.rows.size() - first));
    put16(b, blk + 1 < blocks ? unsigned(blk + 2) : 0u);
    put16(b + 2, unsigned(blk));
    put16(b + 4, unsigned((inBlock - 1) * recordSize) & 0xffffu);
    for (int r = 0; r < inBlock; ++r) {
      const Row& row = d.rows[first + r];
      char* dst = b + kBlockHead + r * recordSize;
      int off = 0;
      for (int f = 0; f < n; ++f) {
        const Field& field = fields[f];
        if (field.type == FieldType::Alpha) {
          const char* src = row.record.constData() + d.offsets[f];
          int len = field.width;
          while (len > 0 && src[len - 1] == ' ') --len;  // Paradox pads with NULs
          std::memcpy(dst + off, src, size_t(len));
        } else {
          const QByteArray& pic = row.pictures.value(f);
          if (!pic.isEmpty()) {
            const QByteArray blob = graphicBlob(pic);
            const int leader = field.width;
            quint32 pointer = 0;
            const quint32 origin = row.blobOrigins.value(f);
            if (keepOld && origin != 0) {
              try {
                if (blobInMb(d, d.mbPlain, origin, quint32(blob.size()), true) == pic) pointer = origin;
              } catch (const TableError&) {
              }
            }
            if (pointer == 0) pointer = mb.add(blob);
            if (after) {
              after->origins[first + r].resize(n);
              after->origins[first + r][f] = pointer;
            }
            std::memcpy(dst + off, blob.constData(), size_t(std::min<qsizetype>(leader, blob.size())));
            put32(dst + off + leader, pointer);
            put32(dst + off + leader + 4, quint32(blob.size()));
            put16(dst + off + leader + 8, 1);
            anyBlob = true;
          }
        }
        off += recordWidth(field);
      }
    }
    if (d.px.encryption != 0)
      paradoxEncryptBlock(reinterpret_cast<uchar*>(b), blockSize, d.px.encryption, int(blk + 1));
  }
  if (mbOut) {
    const bool hasGraphic = std::any_of(fields.begin(), fields.end(),
                                        [](const Field& f) { return f.type == FieldType::Graphic; });
    *mbOut = hasGraphic || anyBlob ? mb.bytes : QByteArray();
    if (after) after->mbPlain = *mbOut;
    if (!mbOut->isEmpty() && d.px.encryption != 0)
      paradoxEncryptMb(reinterpret_cast<uchar*>(mbOut->data()), int(mbOut->size()), d.px.encryption);
  }
  return out;
}

}  // namespace zp::table
