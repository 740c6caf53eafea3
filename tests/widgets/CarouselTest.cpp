/*
 * Checks how the carousel turns its pages: by time, by drag and by its dots. Each page is a
 * picture of one plain colour, so a single pixel tells which page is in view. The last case drives
 * the scrolling strip directly, without a carousel around it.
 */
#include "app/Pictures.h"
#include "tests/widgets/KitTest.h"
#include "widgets/AdLayer.h"

namespace {

class Carousel : public KitTest {
 protected:
  static constexpr Vec2 kMiddle{360, 800};
  const std::vector<Color> kPages{theme::kOrange, theme::kYellow, theme::kInk};

  // It is filled before it enters the scene, as on the product page.
  AdLayer* showCarousel(const std::vector<Color>& colors) {
    AdLayer* carousel = AdLayer::create();
    carousel->setContentSize({720, 400});
    carousel->addImageList(plainPictureUrls(colors));
    return show(carousel, {0, 600});
  }

  // Three dots stand 28 apart around the middle of the 720 wide page, at 332, 360 and 388, so this
  // fits three pages only.
  static Vec2 dot(int index) { return {332 + 28 * static_cast<float>(index), 634}; }

  void expectPage(int index) {
    // Both edges are read, so a page that stopped partway through a turn fails.
    EXPECT_EQ(colorAt({1, 800}), kPages[index]);
    EXPECT_EQ(colorAt({718, 800}), kPages[index]);
    EXPECT_EQ(match(pictures::kCarouselDotCurrent).frame.centre(), dot(index));
  }
};

TEST_F(Carousel, AdvancesEveryThreeSecondsAndWraps) {
  showCarousel(kPages);
  shot("kit-carousel");
  EXPECT_FALSE(shows("加载中..."));
  for (const int page : {0, 1, 2, 0}) {
    expectPage(page);
    runClock(3);
  }
}

TEST_F(Carousel, TurnsOnlyForADragOfMoreThanHalfAPage) {
  showCarousel(kPages);
  // Each drag starts on the page that the one before left. Half of 720 is 360, so -360 stays and
  // -361 turns. The first page does not go back to the last, but the last goes on to the first.
  const std::pair<float, int> drags[] = {{400, 0}, {-360, 0}, {-361, 1}, {-400, 2},
                                         {400, 1}, {-400, 2}, {-400, 0}};
  for (const auto& [distance, page] : drags) {
    SCOPED_TRACE(distance);
    pull(kMiddle, {distance, 0});
    expectPage(page);
  }
}

TEST_F(Carousel, FollowsOnlyASidewaysFingerAndWaitsForIt) {
  showCarousel(kPages);
  fingerDown(kMiddle);
  // With 150 up against 50 sideways the page does not follow, and the finger on it also holds back
  // the timed turn.
  fingerMove(kMiddle + Vec2{-50, 150});
  runClock(4);
  expectPage(0);
  fingerMove(kMiddle + Vec2{-450, 150});
  EXPECT_EQ(colorAt(kMiddle), kPages[1]);

  // A cancelled touch returns to its page even from beyond half, and the three seconds then run
  // again.
  engine::director().input().cancelTouches();
  settle();
  expectPage(0);
  runClock(3);
  expectPage(1);
}

TEST_F(Carousel, ADotLeadsToItsPage) {
  showCarousel(kPages);
  tapAt(dot(2));
  expectPage(2);
}

TEST_F(Carousel, WaitsForItsPicturesAndAppendsLaterOnes) {
  AdLayer* carousel = showCarousel({});
  EXPECT_EQ(match("加载中...").frame.centre(), kMiddle);
  runClock(4);

  const std::vector<std::string> urls = plainPictureUrls(kPages);
  carousel->addImageList(std::vector<AdInfo>{{.name = "first", .imageUrl = urls[0]}});
  // The two lists differ in type but join up: the second dot leads to the first picture of this
  // call.
  carousel->addImageList(std::vector{urls[1], urls[2]});
  settle();
  EXPECT_FALSE(shows("加载中..."));
  expectPage(0);
  tapAt(dot(1));
  expectPage(1);
}

TEST_F(Carousel, AStripFindsThePageUnderATouchAndTurnsToAButtonsTag) {
  auto* strip = show(engine::make<XScrollViewAd>());
  strip->setScrollViewSize({720, 1280});
  strip->addMenuNode(XMenuNode::create(XLayer::create()));
  XMenuNode* second = XMenuNode::create(XLayer::create());
  second->setTag(2);
  strip->addMenuNode(second);
  strip->menuSelectClickCallback(second, XTouchType::Tap);
  settle();
  EXPECT_EQ(strip->getItemForTouch({.location = kMiddle}), second);
}

}  // namespace
