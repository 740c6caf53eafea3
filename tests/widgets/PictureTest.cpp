/*
 * Checks how a picture node gets its picture from the shop's server, the cache on disk or the
 * shipped files, and which size it then has. The shop counts requests, which tells a download from
 * a cached picture. The logo (240 × 190) and the badge (34 × 34) differ in size, so the size of a
 * node's content tells which of them it shows. The content has the picture's own size, while the
 * frame has the size the node was given.
 */
#include "app/Pictures.h"
#include "net/XHttp.h"
#include "platform/engine/Director.h"
#include "platform/engine/Http.h"
#include "tests/support/Disk.h"
#include "tests/support/SceneTest.h"
#include "tools/driver/Png.h"
#include "widgets/XDrawNode.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Pictures : public SceneTest {
 protected:
  // A shipped picture of 240 × 190, at an address of the shop.
  std::string serve(const std::string& path) {
    return shop.serve(path, *engine::files().read(pictures::kLogo, engine::kLargestBody));
  }
  XDrawNode* add(const std::string& url) { return scene()->add(XDrawNode::create(url, true)); }
};

TEST_F(Pictures, OneDownloadServesEveryNodeAndKeepsTheSizeThatEachWasGiven) {
  const std::string url = serve("/logo.png");
  XDrawNode* sized = add(url);
  sized->setImgSize({300, 200});
  XDrawNode* natural = add(url);
  XDrawNode* limited = add(url);
  // Zero sets no limit on the height, and the width is cut without keeping the proportions: 240 ×
  // 190 becomes 120 × 190.
  limited->setMaxSize({120, 0});
  // This node is gone before its picture comes, which must not disturb the others that wait for
  // the same download.
  add(url)->removeFromParent();
  EXPECT_EQ(sized->frame().size, (Size{300, 200}));
  settle();

  EXPECT_TRUE(sized->hasTexture());
  EXPECT_EQ(sized->frame().size, (Size{300, 200}));
  EXPECT_EQ(natural->frame().size, (Size{240, 190}));
  EXPECT_EQ(limited->frame().size, (Size{120, 190}));
  // No settling here: once the picture is loaded, a new node has it at once and sends no second
  // request.
  EXPECT_TRUE(add(url)->hasTexture());
  EXPECT_THAT(shop.requests(), SizeIs(1));
}

TEST_F(Pictures, TwoAddressesThatReadAlikeKeepTheirOwnPictures) {
  // The two paths would become the same file name if a slash were simply turned into an
  // underscore, and one picture would then replace the other.
  const std::string logo = serve("/c/a/b.png");
  const std::string badge =
      shop.serve("/c/a_b.png", *engine::files().read(pictures::kBadge, engine::kLargestBody));
  for (const std::string& url : {logo, badge}) add(url);
  settle();
  // Now from the cache.
  EXPECT_EQ(add(logo)->getContentSize(), (Size{240, 190}));
  EXPECT_EQ(add(badge)->getContentSize(), (Size{34, 34}));
  EXPECT_THAT(shop.requests(), SizeIs(2));
}

// Longer than a download may be, the cached file holds no picture, so it is neither decoded nor shown.
TEST_F(Pictures, ACachedFileLongerThanADownloadIsFetchedAgain) {
  const std::string badge = *engine::files().read(pictures::kBadge, engine::kLargestBody);
  // A cached file of exactly the longest length is still used, so the badge shows and nothing is
  // requested. One byte more, and the logo is downloaded in its place.
  const std::pair<std::uintmax_t, bool> cases[] = {
      {engine::kLargestBody, true}, {engine::kLargestBody + 1, false}, {kVastFile, false}};
  for (const auto& [length, isShown] : cases) {
    const std::string path = "/logo-" + std::to_string(length) + ".png";
    const std::string url = serve(path);
    // The cache is filled before the node is made, with another picture than the server has at
    // that address.
    saveLongFile(XHttp::pictureCacheFile(url), badge, length);
    XDrawNode* node = add(url);
    settle();
    EXPECT_EQ(node->getContentSize(), isShown ? (Size{34, 34}) : (Size{240, 190})) << length;
    EXPECT_EQ(shop.requests(path).size(), isShown ? 0u : 1u) << length;
  }
}

TEST_F(Pictures, AChangedPictureKeepsItsPlaceAndIgnoresTheOneBefore) {
  XDrawNode* node =
      add(shop.serve("/first.png", *engine::files().read(pictures::kBadge, engine::kLargestBody)));
  node->setImgSize({120, 95});
  // The change comes before the first picture has settled, so a late badge must not replace the
  // logo. The size set for the first picture holds for the second.
  node->changImg(serve("/second.png"));
  settle();
  EXPECT_EQ(node->getContentSize(), (Size{240, 190}));
  EXPECT_EQ(node->frame().size, (Size{120, 95}));
}

TEST_F(Pictures, WhatCannotBeShownLeavesTheNodeEmptyAtItsSize) {
  // The first one has the bytes of a good picture; only its address ends in .gif. The others are
  // an empty body, a body that is no picture, and a 404.
  for (const std::string& url : {serve("/moving.gif"), shop.serve("/empty.png", ""),
                                 shop.serve("/bad.png", "rubbish"), shop.serve("/gone.png", "", 404)}) {
    XDrawNode* node = add(url);
    node->setImgSize({300, 200});
    settle();
    EXPECT_FALSE(node->hasTexture()) << url;
    EXPECT_EQ(node->frame().size, (Size{300, 200})) << url;
  }
}

TEST_F(Pictures, AMissingShippedFileSendsNoRequest) {
  // With false the node takes its picture from the shipped files, so even a full address of the
  // shop is not asked for.
  show(XDrawNode::create(shop.origin() + "/missing.png", false));
  EXPECT_THAT(shop.requests(), IsEmpty());
}

// A texture lasts as long as its nodes, so it must not keep what a picture is padded with.
TEST_F(Pictures, APaddedPictureTakesNoMoreMemoryThanItsPixels) {
  const std::string logo = *engine::files().read(pictures::kLogo, engine::kLargestBody);
  XDrawNode* node = add(shop.serve("/padded.png", driver::paddedPng(logo, engine::kLargestBody)));
  settle();
  ASSERT_EQ(node->getContentSize(), (Size{240, 190}));
  const auto texture = engine::director().textures().load(node->getPicture());
  ASSERT_TRUE(texture);
  // Four bytes for each pixel make 182400, and what the texture keeps must stay below that,
  // however long the padded file was.
  EXPECT_LT(texture->bytes()->size(), 240 * 190 * 4);
}

}  // namespace
