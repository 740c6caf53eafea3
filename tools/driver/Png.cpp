/*
 * Builds the parts of a PNG chunk, big-endian numbers and checksums, and uses them to lengthen a
 * finished picture with one chunk of zero bytes.
 */
#include "tools/driver/Png.h"

#include <array>

namespace driver {
namespace {

constexpr std::size_t kChunkFrame = 12;  // Its length, type and checksum.

constexpr std::array<unsigned, 256> crcTable() {
  std::array<unsigned, 256> table{};
  for (unsigned byte = 0; byte < table.size(); ++byte) {
    unsigned crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
    table[byte] = crc;
  }
  return table;
}

}  // namespace

std::string bigEndian(unsigned number, int bytes) {
  std::string text(static_cast<std::size_t>(bytes), '\0');
  // Fills from the last byte to the first, as the lowest eight bits belong at the end: 258 in 4
  // bytes gives 0, 0, 1, 2.
  for (auto byte = text.rbegin(); byte != text.rend(); ++byte, number >>= 8)
    *byte = static_cast<char>(number);
  return text;
}

unsigned crc32(std::string_view bytes) {
  static constexpr std::array<unsigned, 256> kTable = crcTable();
  unsigned crc = ~0u;
  for (const unsigned char byte : bytes) crc = kTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::string paddedPng(const std::string& png, std::size_t length) {
  // Even an empty chunk takes 12 bytes, so a picture of 100 bytes can grow to 112 but not to 111,
  // and comes back unchanged.
  if (length < png.size() + kChunkFrame) return png;
  // Ancillary, private and safe to copy, by the case of its letters.
  const std::string chunk = "paDd" + std::string(length - png.size() - kChunkFrame, '\0');
  const std::size_t lastChunk = png.size() - kChunkFrame;
  // The length field counts the data without the 4 letters of the type, while the checksum covers
  // both.
  return png.substr(0, lastChunk) + bigEndian(static_cast<unsigned>(chunk.size() - 4), 4) + chunk +
         bigEndian(crc32(chunk), 4) + png.substr(lastChunk);
}

}  // namespace driver
