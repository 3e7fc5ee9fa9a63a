#include "platform/table/tabledata.h"

#include <array>

namespace zp::table {

namespace {

// Unicode of the bytes 0x80..0xFF of code page 1250 (U+FFFD: unassigned).
constexpr char16_t kHigh[128] = {
  0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
  0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
  0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
  0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
  0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
  0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
  0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
  0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
  0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
  0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
  0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
  0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
  0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
  0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
  0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
  0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// Unicode -> byte for the upper half, built once from kHigh.
struct Reverse {
  std::array<unsigned char, 0x2200> map{};  // every character of kHigh is below U+2200
  Reverse() {
    for (int i = 0; i < 128; ++i)
      if (kHigh[i] != 0xFFFD) map[kHigh[i]] = static_cast<unsigned char>(0x80 + i);
  }
};

const Reverse& reverse() {
  static const Reverse r;
  return r;
}

// Romanian comma-below letters are written as their cedilla forms, which the
// code page has.
char16_t cedillaForm(char16_t c) {
  switch (c) {
    case 0x0218: return 0x015E;  // Ș -> Ş
    case 0x0219: return 0x015F;  // ș -> ş
    case 0x021A: return 0x0162;  // Ț -> Ţ
    case 0x021B: return 0x0163;  // ț -> ţ
    default: return c;
  }
}

// The byte of a character in code page 1250; 0 when the code page lacks it.
unsigned char byteOf(char16_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  const Reverse& rev = reverse();
  return c < rev.map.size() ? rev.map[c] : 0;
}

}  // namespace

QString asStored(const QString& text) {
  QString out = text;
  for (QChar& c : out) c = QChar(cedillaForm(c.unicode()));
  return out;
}

bool sameAsStored(const QString& a, const QString& b, Qt::CaseSensitivity cs) {
  return a.size() == b.size() && asStored(a).compare(asStored(b), cs) == 0;
}

QString unstorableCharacter(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = cedillaForm(text[i].unicode());
    if (c == 0 || byteOf(c) != 0) continue;  // a NUL is written as "?", as it always was
    // A character beyond the first 65 536 is two units: both are named.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) return text.mid(i, 2);
    return text.mid(i, 1);
  }
  return {};
}

QString UnstorableText::refusal(const QString& character) {
  return QStringLiteral("caracterul \"%1\" nu poate fi pastrat in tabela").arg(character);
}

UnstorableText::UnstorableText(QString table, QString field, QString text, QString character)
    : TableError(table, ErrorReason::Unstorable,
                 refusal(character) + QStringLiteral(" (campul ") + field + QLatin1Char(')')),
      field_(std::move(field)),
      text_(std::move(text)),
      character_(std::move(character)) {}

QByteArray encode1250(const QString& text) {
  QByteArray out;
  out.resize(text.size());
  char* o = out.data();
  for (QChar qc : text) {
    const char16_t c = cedillaForm(qc.unicode());
    unsigned char b = c == 0 ? 0 : byteOf(c);
    // A NUL would end the field's text on reading; a character the code page
    // lacks is kept visible rather than dropped (values refuse it before here:
    // see unstorableCharacter).
    if (b == 0) b = '?';
    *o++ = static_cast<char>(b);
  }
  return out;
}

QString decode1250(const char* data, int size) {
  while (size > 0 && (data[size - 1] == ' ' || data[size - 1] == '\0')) --size;
  // Plain ASCII (the common case) converts in one pass.
  bool ascii = true;
  for (int i = 0; i < size; ++i)
    if (static_cast<unsigned char>(data[i]) >= 0x80 || data[i] == '\0') {
      ascii = false;
      break;
    }
  if (ascii) return QString::fromLatin1(data, size);
  QString out(size, Qt::Uninitialized);
  QChar* o = out.data();
  for (int i = 0; i < size; ++i) {
    const unsigned char b = static_cast<unsigned char>(data[i]);
    if (b == 0) {  // text ends at the first NUL of a Paradox field
      out.truncate(i);
      break;
    }
    o[i] = QChar(b < 0x80 ? char16_t(b) : kHigh[b - 0x80]);
  }
  return out;
}

}  // namespace zp::table
