/*
 * Puts broken, oversized and sound pictures into the product list and checks that the list works
 * as before. The free functions build the damaged bodies out of a sound PNG, a sound JPEG or
 * nothing, and the fixture serves each from the demo shop and names it in a product row. The test
 * loads that list in two categories, buys from each row, and compares the peak memory of the
 * process before and after.
 */
#include <sys/resource.h>

#include "app/Pictures.h"
#include "platform/engine/Director.h"
#include "platform/engine/Http.h"

#include "tests/abuse/ProductPictures.h"
#include "tests/support/AppTest.h"
#include "tools/driver/Png.h"

namespace {

using driver::bigEndian;
using driver::crc32;
using namespace std::string_literals;

// At four bytes a pixel, 30'000 x 30'000 comes to 3.6 billion bytes, yet the side still fits the
// 16-bit size fields of JPEG and GIF.
constexpr unsigned kVastSide = 30'000;

// Lowest byte first, as GIF wants it: 30'000 is 0x7530 and becomes 30 75.
std::string littleEndian(unsigned number, int bytes) {
  std::string text;
  for (; bytes > 0; --bytes, number >>= 8) text += static_cast<char>(number);
  return text;
}

// These announce their size in a sound header, which is what makes a decoder ask for the memory.
std::string vastPng(std::string png) {
  // Eight bytes of signature and four of length precede the chunk type at 12. Width and height
  // follow at 16 and 20, and the checksum at 29 covers the 17 bytes from the type onwards.
  constexpr int kHeader = 12, kSize = 16, kChecksum = 29;
  png.replace(kSize, 8, bigEndian(kVastSide, 4) + bigEndian(kVastSide, 4));
  // Without a fresh checksum a decoder could turn the header down before it looks at the size.
  return png.replace(kChecksum, 4, bigEndian(crc32(png.substr(kHeader, kChecksum - kHeader)), 4));
}

std::string vastJpeg(std::string jpeg) {
  // The marker takes two bytes, the segment length two and the precision one; then come height and
  // width.
  constexpr int kSizeInFrame = 5;
  return jpeg.replace(jpeg.find("\xFF\xC0") + kSizeInFrame, 4,
                      bigEndian(kVastSide, 2) + bigEndian(kVastSide, 2));
}

std::string gifWithVastFrame(unsigned screenSide) {
  const auto square = [](unsigned side) { return littleEndian(side, 2) + littleEndian(side, 2); };
  // The s suffix keeps the zero bytes, at which a plain literal would end. 0x80 announces a
  // palette of two colours, black and white, and the comma starts the frame, whose size is
  // separate from the screen's.
  return "GIF89a" + square(screenSide) + "\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0"s + square(kVastSide) +
         "\0\x02\x02\x44\x01\0;"s;
}

std::string scrambled(std::string bytes) {
  // Only the third quarter changes, bytes 500 to 749 of 1000, so the header at the front stays
  // readable.
  for (std::size_t at = bytes.size() / 2; at < bytes.size() * 3 / 4; ++at) bytes[at] ^= 0x5A;
  return bytes;
}

long peakMegabytes() {
  // Linux reports the peak in kilobytes. It never falls, so the difference of two readings shows
  // growth even if the memory has been freed since.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

class DamagedPictures : public AppTest {
 protected:
  // The sound PNG must stay last, because the test looks for it in the lowest row.
  std::vector<std::string> hostilePictures() {
    const std::string png = *engine::files().read(pictures::kLogo, engine::kLargestBody);
    const engine::Image grey{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 128)};
    EXPECT_TRUE(engine::director().backend().pictures->save(grey, dataFolder / "grey.jpg"));
    const std::string jpeg = readData("grey.jpg");
    return {"",
            "<html>404</html>",
            png.substr(0, png.size() / 2),
            jpeg.substr(0, jpeg.size() / 2),
            scrambled(png),
            scrambled(jpeg),
            vastPng(png),
            vastJpeg(jpeg),
            gifWithVastFrame(kVastSide),
            gifWithVastFrame(1),
            png};
  }

  // One product for each picture, named by its position.
  std::string productList(const std::vector<std::string>& bodies) {
    std::string rows;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      const std::string id = std::to_string(i);
      // Each row starts with a comma and substr drops the first, so there must be at least one
      // body.
      rows += R"(,{"id":")" + id + R"(","name":"商品)" + id + R"(","price":"1","logourl":")" +
              shop.serve("/hostile-" + id, bodies[i]) + R"("})";
    }
    return R"({"state":true,"data":{"articles":{"res":[)" + rows.substr(1) + "]}}}";
  }
};

TEST_F(DamagedPictures, KeepTheirPlacesInAListThatWorksAsEver) {
  const std::vector<std::string> bodies = hostilePictures();
  const long memoryBefore = peakMegabytes();
  // The second time, they come from the cache.
  for (const char* category : {"蔬菜", "水果"}) {
    shop.replaceNext("cat_pros", productList(bodies));
    tap(category);
    for (int row = 1; row <= std::ssize(bodies); ++row) tap(pictures::kAddToBasket, row);
    const std::vector<XDrawNode*> shown = productPictures();
    ASSERT_EQ(shown.size(), bodies.size());
    for (const XDrawNode* picture : shown) EXPECT_NEAR(picture->frame().size.width, 250, 0.01);
    const auto* sound =
        *std::ranges::min_element(shown, {}, [](auto* node) { return node->sceneFrame().top(); });
    EXPECT_TRUE(sound->hasTexture());
  }
  tap(pictures::kTabBasket);
  shot("damaged-pictures");
  // Eleven products at 1 each, tapped once in both rounds, make 22.
  EXPECT_TRUE(shows("¥22.00"));
  // One vast picture would take 3600.
  EXPECT_LT(peakMegabytes() - memoryBefore, 500);
}

}  // namespace
