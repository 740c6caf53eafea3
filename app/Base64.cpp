/*
 * Turns bytes into base64 text and back, for strings, whole files and caller-owned buffers. Both
 * decoders share two steps: symbolsOf() drops the line breaks and checks the rest, and
 * decodeSymbols() may then look up each symbol without checking it again. The file encoders differ
 * from encodeBytes() only in where the bytes come from and where the text goes.
 */
#include "app/Base64.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/engine/Director.h"
#include "platform/engine/Http.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';

// The text without its line breaks; nothing unless that is digits followed by at most two pads.
std::optional<std::string> symbolsOf(std::string_view text) {
  std::string symbols;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A "\r" goes only together with its "\n"; alone it stays and makes the text invalid.
    if (text[at] != '\n' && text.substr(at, 2) != "\r\n") symbols += text[at];
  }
  // The search gives npos when all symbols are in the alphabet, and substr() would throw on that,
  // hence the min().
  const std::string rest = symbols.substr(std::min(symbols.find_first_not_of(kAlphabet), symbols.size()));
  return rest.empty() || rest == "=" || rest == "==" ? std::optional(symbols) : std::nullopt;
}

// Only whole groups of four count.
std::string decodeSymbols(std::string_view symbols) {
  std::string bytes;
  for (; symbols.size() >= 4; symbols.remove_prefix(4)) {
    const std::string_view group = symbols.substr(0, 4);
    std::uint32_t bits = 0;
    // A pad adds six zero bits and takes one byte off the count: "TWE=" gives 19, 22, 4 and 0,
    // which is 0x4D6100, and of its three bytes the first two, "Ma", are kept.
    for (const char c : group) bits = bits << 6 | (c == kPad ? 0 : kAlphabet.find(c));
    const auto count = 3 - std::ranges::count(group, kPad);
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(bits >> (16 - 8 * i));
  }
  return bytes;
}

}  // namespace

std::string encodeBytes(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t start = 0; start < bytes.size(); start += 3) {
    const std::string_view group = bytes.substr(start, 3);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < group.size(); ++i)
      bits |= static_cast<unsigned char>(group[i]) << (16 - 8 * i);
    // A group of n bytes fills n + 1 symbols: "M" alone becomes "TQ==".
    for (std::size_t i = 0; i < 4; ++i)
      text += i <= group.size() ? kAlphabet[bits >> (18 - 6 * i) & 63] : kPad;
  }
  return text;
}

std::string encodeBase(const std::string& path) {
  return encodeBytes(engine::files().read(path, engine::kLargestBody).value_or(""));
}

std::string decodeBase(const std::string& text) { return decodeSymbols(symbolsOf(text).value_or("")); }

void base64_encode_file(char** buffer, int* length, const std::string& path) {
  const std::string text = encodeBase(path);
  if (text.empty()) return;
  const int needed = static_cast<int>(text.size());
  // Equality counts as too small, since the closing NUL needs a place as well.
  if (needed >= *length) {
    auto* larger = static_cast<char*>(std::realloc(*buffer, text.size() + 1));
    if (!larger) return;
    *buffer = larger;
  }
  std::memcpy(*buffer, text.c_str(), text.size() + 1);
  *length = needed;
}

int base64_decode_x(unsigned char* out, int* length, const char* text, int textLength) {
  if (textLength <= 0) return 0;
  const auto symbols = symbolsOf({text, static_cast<std::size_t>(textLength)});
  if (!symbols) return kBase64InvalidCharacter;
  if (symbols->empty()) return 0;
  // Pads count here, so "TWE=" asks for (4 * 6 + 7) / 8 = 3 bytes although only 2 are written.
  const int needed = static_cast<int>((symbols->size() * 6 + 7) / 8);
  if (*length < needed) {
    *length = needed;
    return kBase64BufferTooSmall;
  }
  *length = static_cast<int>(std::ranges::copy(decodeSymbols(*symbols), out).out - out);
  return 0;
}
