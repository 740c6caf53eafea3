/*
 * Builds a PNG of random pixels byte by byte, with no image library, and serves it through
 * PictureServer. noisePng() writes the header chunk, one IDAT chunk of stored blocks with both
 * checksums, and the end chunk. The same number in a path always gives the same picture, since it
 * seeds the generator.
 */
#include "bench/NoisePictures.h"

#include <algorithm>
#include <memory>
#include <random>

#include "tools/driver/Png.h"

namespace bench {
namespace {

constexpr int kChannels = 3;
constexpr std::size_t kRowBytes = 1 + NoisePictures::kSide * kChannels;  // A filter byte, then the pixels.
constexpr std::size_t kMostStored = 65'535;
constexpr int kServingThreads = 2;

// Adler-32, which ends a zlib stream.
class Adler {
 public:
  void add(unsigned char byte) {
    a_ = (a_ + byte) % kModulus;
    b_ = (b_ + a_) % kModulus;
  }
  unsigned sum() const { return b_ << 16 | a_; }

 private:
  static constexpr unsigned kModulus = 65'521;
  unsigned a_ = 1;
  unsigned b_ = 0;
};

std::string littleEndian16(std::size_t number) {
  return {static_cast<char>(number & 0xFF), static_cast<char>(number >> 8 & 0xFF)};
}

// The length counts the data alone, while the checksum covers the type as well.
std::string chunk(const std::string& type, const std::string& data) {
  return driver::bigEndian(static_cast<unsigned>(data.size()), 4) + type + data +
         driver::bigEndian(driver::crc32(type + data), 4);
}

// Written in one piece, for a copy would double what serving costs. The pixels go in deflate's stored
// blocks, which any decoder reads.
std::string noisePng(unsigned long seed) {
  constexpr std::size_t kRawBytes = kRowBytes * NoisePictures::kSide;
  // Rounded up: 1,500 rows of 4,501 bytes are 6,751,500 bytes, which fill 103 blocks and leave
  // 1,395 bytes for the 104th.
  constexpr std::size_t kBlocks = (kRawBytes + kMostStored - 1) / kMostStored;
  constexpr std::size_t kBlockFrame = 5;
  const std::string side = driver::bigEndian(NoisePictures::kSide, 4);
  // Eight bits of red, green and blue, without interlacing.
  std::string png = "\x89PNG\r\n\x1a\n" + chunk("IHDR", side + side + std::string("\x08\x02\x00\x00\x00", 5));
  // The zlib header, the blocks with their frames, and the Adler-32. It is written before the
  // data, so it must match exactly what the loop appends.
  const std::size_t streamBytes = 2 + kBlocks * kBlockFrame + kRawBytes + 4;
  png.reserve(png.size() + streamBytes + 3 * 12);
  png += driver::bigEndian(static_cast<unsigned>(streamBytes), 4);
  // The checksum starts here, at the type, and so leaves out the length.
  const std::size_t idat = png.size();
  png += "IDAT\x78\x01";
  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  Adler adler;
  for (std::size_t start = 0; start < kRawBytes; start += kMostStored) {
    const std::size_t length = std::min(kMostStored, kRawBytes - start);
    // Only the last block carries the final flag.
    png += static_cast<char>(start + length == kRawBytes ? 1 : 0);
    // A stored block gives its length twice, the second time with its bits inverted.
    png += littleEndian16(length) + littleEndian16(~length & 0xFFFF);
    for (std::size_t at = start; at < start + length; ++at) {
      const auto byte = static_cast<unsigned char>(at % kRowBytes == 0 ? 0 : random());
      png += static_cast<char>(byte);
      adler.add(byte);
    }
  }
  png += driver::bigEndian(adler.sum(), 4);
  png += driver::bigEndian(driver::crc32(std::string_view(png).substr(idat)), 4);
  return png + chunk("IEND", "");
}

}  // namespace

NoisePictures::NoisePictures()
    : PictureServer(
          [](const std::string& path) {
            // Skips the leading slash; stoul() then stops at the first character that is no digit.
            return std::make_shared<const std::string>(noisePng(std::stoul(path.substr(1))));
          },
          kServingThreads) {}

}  // namespace bench
