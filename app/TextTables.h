// The stored data behind the text normalisation. The build generates it with tools/text-tables.
#pragma once

#include <cstdint>
#include <span>

namespace text_tables {

struct Pair {
  std::uint16_t from;
  std::uint16_t to;
};

// Consecutive GBK codes that have consecutive UTF-16 codes.
struct Range {
  std::uint16_t first;
  std::uint16_t last;
  std::uint16_t firstUtf16;
};

// From a traditional character to its simplified form, both in GBK.
std::span<const Pair> _initTns();
// From GBK to UTF-16. Together they hold every double-byte code.
std::span<const Pair> _initGbk2utf16_2();
std::span<const Range> _initGbk2utf16_3();

}  // namespace text_tables
