/*
 * Normalises and converts texts one character at a time, through tables that are built once and
 * then only read. Each public function takes a character off the front of a view, turns it into a
 * 16-bit code, looks that up and appends the result to a string of its own, which is copied to the
 * caller at the end. Input and output may therefore be the same buffer, as they are in the two
 * normalising functions. GBK is the hub: the UTF-16 tables for conversion and simplification are
 * derived from the GBK ones.
 */
#include "app/Normalize.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>

#include "app/TextTables.h"

namespace {

using Code = std::uint16_t;
using CaseTable = std::array<unsigned char, 0x80>;
using GbkTable = std::array<Code, 0x8000>;  // By a code without its top bit, which is always set.
using Utf16Table = std::array<Code, 0x10000>;

constexpr Code kGbkTopBit = 0x8000;
constexpr Code kUtf16WideSpace = 0x3000;
constexpr Code kGbkWideSpace = 0xA1A1;

// The index is the code less its top bit: 0xB0A1 is at 0x30A1. An ASCII code would land on another
// character's place, so callers test the top bit first.
std::size_t gbkIndex(Code code) { return code & ~kGbkTopBit; }

// The lead byte lies in 0xA1 to 0xF7 and the second byte starts at 0xA1; GBK's additions fall
// outside.
bool isInGb2312(Code code) { return code >> 8 >= 0xA1 && code >> 8 <= 0xF7 && (code & 0xFF) >= 0xA1; }

class Tables {
 public:
  static const Tables& instance() {
    // The language builds a local static once, even if two threads come here first together.
    static const Tables tables;
    return tables;
  }

  // The table ends at 0x7F, so callers pass only what isAscii() accepts.
  char withCase(unsigned ascii, unsigned flags) const {
    const CaseTable& table = flags & kToLowerCase   ? upperToLower
                             : flags & kToUpperCase ? lowerToUpper
                                                    : plain;
    return static_cast<char>(table[ascii]);
  }
  Code normalGbk(Code code, unsigned flags) const {
    return (flags & kToSimplified ? simplifiedGbk : plainGbk)[gbkIndex(code)];
  }
  Code normalUtf16(Code code, unsigned flags) const {
    return (flags & kToSimplified ? simplifiedUtf16 : plainUtf16)[code];
  }
  // Both give 0 for a character that the other encoding lacks.
  Code toUtf16(Code gbk) const { return gbkToUtf16[gbkIndex(gbk)]; }
  Code toGbk(Code utf16) const { return utf16ToGbk[utf16]; }

 private:
  // Each table is made from the ones before it.
  Tables() {
    _initPlain();
    _initUpper2Lower();
    _initLower2Upper();
    _initPlain_gbk();
    _initPlain_utf16();
    _initGbk2Utf16();
    _initUtf162Gbk();
    _initTrad2Simp_gbk();
    _initTrad2Simp_utf16();
  }

  void _initPlain() { std::iota(plain.begin(), plain.end(), 0); }
  void _initPlain_gbk() { std::iota(plainGbk.begin(), plainGbk.end(), kGbkTopBit); }
  void _initPlain_utf16() { std::iota(plainUtf16.begin(), plainUtf16.end(), 0); }

  void _initUpper2Lower() {
    upperToLower = plain;
    // std::iota stops before its end, hence the + 1 that takes in the 'Z'.
    std::iota(&upperToLower['A'], &upperToLower['Z'] + 1, 'a');
  }

  void _initLower2Upper() {
    lowerToUpper = plain;
    std::iota(&lowerToUpper['a'], &lowerToUpper['z'] + 1, 'A');
  }

  void _initGbk2Utf16() {
    for (const auto& [gbk, utf16] : text_tables::_initGbk2utf16_2()) gbkToUtf16[gbkIndex(gbk)] = utf16;
    for (const auto& [first, last, firstUtf16] : text_tables::_initGbk2utf16_3()) {
      // One row stands for a run of neighbours in both encodings: {0xA3A1, 0xA3A3, 0xFF01} would
      // map three codes to 0xFF01, 0xFF02 and 0xFF03. The last code is included.
      std::iota(&gbkToUtf16[gbkIndex(first)], &gbkToUtf16[gbkIndex(last)] + 1, firstUtf16);
    }
  }

  void _initUtf162Gbk() {
    for (const Code gbk : plainGbk) {
      // Codes come in rising order, so where two share a character the higher one stays. Those
      // without a counterpart are passed over and leave their 0 in place.
      if (const Code utf16 = toUtf16(gbk)) utf16ToGbk[utf16] = gbk;
    }
  }

  // A traditional character inside GB2312 is in use in simplified texts too, and stays.
  void _initTrad2Simp_gbk() {
    simplifiedGbk = plainGbk;
    for (const auto& [traditional, simplified] : text_tables::_initTns()) {
      if (!isInGb2312(traditional)) simplifiedGbk[gbkIndex(traditional)] = simplified;
    }
  }

  void _initTrad2Simp_utf16() {
    simplifiedUtf16 = plainUtf16;
    for (const text_tables::Pair& pair : text_tables::_initTns()) {
      // Goes through the finished GBK table rather than `pair.to`, so that the characters spared
      // there are spared here too.
      simplifiedUtf16[toUtf16(pair.from)] = toUtf16(simplifiedGbk[gbkIndex(pair.from)]);
    }
  }

  CaseTable plain{};
  CaseTable upperToLower{};
  CaseTable lowerToUpper{};
  GbkTable plainGbk{};
  GbkTable simplifiedGbk{};
  // The zeros of the initialiser count: they are how toUtf16() reports a code that no row has
  // filled.
  GbkTable gbkToUtf16{};
  Utf16Table plainUtf16{};
  Utf16Table simplifiedUtf16{};
  Utf16Table utf16ToGbk{};
};

unsigned byteAt(std::string_view text, std::size_t at) { return static_cast<unsigned char>(text[at]); }

bool isAscii(unsigned code) { return code < 0x80; }

// Takes one byte or one pair off a GBK text. A lead byte at the very end comes alone.
Code takeGbk(std::string_view& text) {
  const bool isPair = !isAscii(byteAt(text, 0)) && text.size() >= 2;
  // The bytes B0 A1 give 0xB0A1. A lone B0 at the end gives 0x00B0, whose clear top bit tells it
  // from a pair.
  const Code code = isPair ? byteAt(text, 0) << 8 | byteAt(text, 1) : byteAt(text, 0);
  text.remove_prefix(isPair ? 2 : 1);
  return code;
}

void appendGbk(std::string& text, Code code) {
  // A pair is written lead byte first. A lone lead byte, or a character made half-width, takes one
  // byte.
  if (code > 0xFF) text += static_cast<char>(code >> 8);
  text += static_cast<char>(code);
}

// Bytes from 0x80 to 0xC1 cannot begin a character and count as 1, so that a broken text still
// moves on.
std::size_t utf8Length(unsigned lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1; }

bool startsWithThreeByteCharacter(std::string_view text) {
  const auto continues = [&](std::size_t at) {
    return at < text.size() && (byteAt(text, at) & 0xC0) == 0x80;
  };
  return utf8Length(byteAt(text, 0)) == 3 && continues(1) && continues(2);
}

// Of a sequence of two or three bytes.
Code decodeUtf8(std::string_view sequence) {
  // For E4 BD A0 the lead gives 4, and the other two add six bits each, 0x3D and 0x20: together
  // 0x4F60.
  unsigned code = byteAt(sequence, 0) & (sequence.size() == 2 ? 0x1F : 0x0F);
  for (const char byte : sequence.substr(1)) code = code << 6 | (byte & 0x3F);
  return static_cast<Code>(code);
}

void appendUtf8(std::string& text, Code code) {
  const int following = isAscii(code) ? 0 : code < 0x800 ? 1 : 2;
  constexpr int kLeadMarks[] = {0x00, 0xC0, 0xE0};
  // The reverse of decodeUtf8(): 0x4F60 has two following bytes, so its lead is 0xE0 | 4, and the
  // loop adds BD and A0.
  text += static_cast<char>(kLeadMarks[following] | code >> 6 * following);
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

Code halfWidthOfUtf16(Code code) {
  if (code == kUtf16WideSpace) return ' ';
  // 0xFF21, the wide "A", becomes 0x21 + 0x20 = 0x41.
  return code >= 0xFF01 && code <= 0xFF5F ? (code & 0xFF) + 0x20 : code;
}

Code halfWidthOfGbk(Code code) {
  if (code == kGbkWideSpace) return ' ';
  // 0xA3C1, the wide "A", becomes 0xC1 - 0x80 = 0x41.
  return code >= 0xA3A1 && code <= 0xA3FF ? (code & 0xFF) - 0x80 : code;
}

// Room for the text and its NUL is the caller's duty, as no capacity is passed; the reported
// length leaves the NUL out.
int deliver(const std::string& text, char* out, int* outLength) {
  std::memcpy(out, text.c_str(), text.size() + 1);
  *outLength = static_cast<int>(text.size());
  return 0;
}

}  // namespace

void str_normalize_init() { Tables::instance(); }

char* str_normalize_utf8(char* text, unsigned flags) {
  const Tables& tables = Tables::instance();
  std::string normal;
  for (std::string_view rest = text; !rest.empty();) {
    // Characters of two or four bytes go through here byte by byte and come out unchanged.
    if (!startsWithThreeByteCharacter(rest)) {
      normal += isAscii(byteAt(rest, 0)) ? tables.withCase(byteAt(rest, 0), flags) : rest.front();
      rest.remove_prefix(1);
      continue;
    }
    Code code = decodeUtf8(rest.substr(0, 3));
    // Before the case step, so that a wide "A" becomes "A" and then, with kToLowerCase, "a".
    if (flags & kToHalfWidth) code = halfWidthOfUtf16(code);
    appendUtf8(normal, isAscii(code) ? tables.withCase(code, flags) : tables.normalUtf16(code, flags));
    rest.remove_prefix(3);
  }
  // Three bytes give at most three and one gives one, so the result fits where the text was.
  return std::strcpy(text, normal.c_str());
}

char* str_normalize_gbk(char* text, unsigned flags) {
  const Tables& tables = Tables::instance();
  std::string normal;
  for (std::string_view rest = text; !rest.empty();) {
    Code code = takeGbk(rest);
    if (code & kGbkTopBit) code = tables.normalGbk(code, flags);
    // Comes after the table, which takes only codes with the top bit, and before the case step,
    // which takes only ASCII.
    if (flags & kToHalfWidth) code = halfWidthOfGbk(code);
    appendGbk(normal, isAscii(code) ? tables.withCase(code, flags) : code);
  }
  return std::strcpy(text, normal.c_str());
}

int gbk_to_utf8(const char* in, int length, char** out, int* outLength) {
  if (!in || length <= 0 || !*out) return -1;
  std::string utf8;
  for (std::string_view rest(in, length); !rest.empty();) {
    const Code code = takeGbk(rest);
    if (isAscii(code)) appendUtf8(utf8, code);
    // Drops a lead byte that was cut off at the end; ASCII has been written already.
    if (!(code & kGbkTopBit)) continue;
    if (const Code utf16 = Tables::instance().toUtf16(code)) appendUtf8(utf8, utf16);
  }
  return deliver(utf8, *out, outLength);
}

int utf8_to_gbk(const char* in, unsigned length, char** out, int* outLength) {
  if (!in || length == 0 || !*out) return -1;
  std::string gbk;
  for (std::string_view rest(in, length); !rest.empty();) {
    const std::size_t size = utf8Length(byteAt(rest, 0));
    // A character cut off at the end finishes the conversion, and what came before it is still
    // delivered.
    if (size > rest.size()) break;
    if (isAscii(byteAt(rest, 0))) gbk += rest.front();
    // Four-byte characters do not fit a 16-bit code and are left out, as are stray bytes of size 1
    // that are not ASCII.
    if (size == 2 || size == 3) {
      if (const Code code = Tables::instance().toGbk(decodeUtf8(rest.substr(0, size)))) appendGbk(gbk, code);
    }
    rest.remove_prefix(size);
  }
  return deliver(gbk, *out, outLength);
}
