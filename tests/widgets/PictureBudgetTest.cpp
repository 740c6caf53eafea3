#include <filesystem>

#include "net/XHttp.h"
#include "tests/support/Disk.h"
#include "tests/widgets/KitTest.h"
#include "tools/driver/Png.h"
#include "widgets/XDrawNode.h"

namespace {

using engine::TextureCache;

constexpr Vec2 kSpot{360, 600};
// More pictures than the budget holds, each kept as it was served.
constexpr std::size_t kPictures = TextureCache::kMostKeptBytes / TextureCache::kMostBytesKeptAsRead + 8;

class PictureBudget : public KitTest {
 protected:
  // A picture of one colour, padded to the most that is kept as served, with bytes of its own.
  std::string serveLarge(Color color, std::size_t nth) {
    const std::string name = batch + std::to_string(nth) + ".png";
    const std::string plain = loadFile(plainPictureFile(name, color));
    return shop.serve("/" + name, driver::paddedPng(plain, TextureCache::kMostBytesKeptAsRead - ++served));
  }

  XDrawNode* add(const std::string& url, Size size) {
    XDrawNode* node = scene()->add(XDrawNode::create(url, true), kSpot);
    node->setImgSize(size);
    return node;
  }

  // Shows a green picture, then hides it behind many others that come after it, as a long list does.
  XDrawNode* showFirstThenMany() {
    first = serveLarge(theme::kGreen, 0);
    XDrawNode* node = add(first, {200, 150});
    settle();
    EXPECT_EQ(colorAt(kSpot), theme::kGreen);
    node->setVisible(false);
    for (std::size_t nth = 1; nth <= kPictures; ++nth) add(serveLarge(theme::kRed, nth), {100, 75});
    settle();
    EXPECT_LE(textures().keptBytes(), TextureCache::kMostKeptBytes);
    for (engine::Node* other : scene()->getChildren()) other->setVisible(other == node);
    return node;
  }

  static TextureCache& textures() { return engine::director().textures(); }

  std::string batch = "large";
  std::size_t served = 0;
  std::string first;
};

TEST_F(PictureBudget, ManyLargePicturesKeepTheirBytesWithinTheBudgetAndOneLetGoIsReadBack) {
  XDrawNode* node = showFirstThenMany();
  // Another size, so that the picture is decoded again rather than shown as it was painted.
  node->setImgSize({220, 165});
  EXPECT_EQ(colorAt(kSpot), theme::kGreen);
  EXPECT_LE(textures().keptBytes(), TextureCache::kMostKeptBytes);
  EXPECT_EQ(shop.requests("/large0.png").size(), 1u);
}

// Without a file to read again, the picture is missing until it has come once more.
TEST_F(PictureBudget, APictureLetGoWhoseFileIsGoneIsFetchedAgain) {
  const std::pair<const char*, bool> cases[] = {{"removed", false}, {"unstored", true}};
  for (const auto& [what, isFolderInTheWay] : cases) {
    if (isFolderInTheWay) {
      std::filesystem::remove_all(dataFolder / "Layer");
      writeData("Layer", "a file in the folder's place");
    }
    scene()->removeAllChildren();
    batch = what;
    XDrawNode* node = showFirstThenMany();
    std::error_code none;  // When nothing was stored.
    std::filesystem::remove(XHttp::pictureCacheFile(first), none);
    node->setImgSize({220, 165});
    EXPECT_NE(colorAt(kSpot), theme::kGreen) << what;
    settle();
    EXPECT_EQ(colorAt(kSpot), theme::kGreen) << what;
    EXPECT_EQ(node->frame().size, (Size{220, 165})) << what;
    EXPECT_EQ(shop.requests("/" + batch + "0.png").size(), 2u) << what;
    EXPECT_LE(textures().keptBytes(), TextureCache::kMostKeptBytes) << what;
  }
}

}  // namespace
