/*
 * Checks the prize wheel's colours, the places of its names and the turning of its pointer. Angles
 * are in degrees, clockwise from the top, and the wheel is centred on kHub.
 */
#include <cmath>
#include <numbers>

#include "tests/widgets/KitTest.h"
#include "widgets/XCircleLuck.h"

namespace {

class PrizeWheel : public KitTest {
 protected:
  static constexpr Vec2 kHub{360, 640};
  static constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

  void showWheel(int count) {
    if (wheel) wheel->removeFromParent();
    std::vector<AttrInfo> entries;
    for (int index = 0; index < count; ++index) entries.push_back({"一等奖", "id" + std::to_string(index)});
    wheel = XCircleLuck::create(entries, [this] { ++starts; });
    wheel->setContentSize({600, 600});
    show(wheel, kHub - wheel->centre());
  }

  Color colorNearRim(float degrees) {
    // Sine gives x and cosine gives y, so 0 is up and 90 is right. At 280 of a radius of 300 the
    // point is clear of the names.
    return colorAt(kHub +
                   Vec2{std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree)} * 280);
  }
  float pointerAngle() const { return wheel->getChildren().back()->getRotation(); }

  XCircleLuck* wheel = nullptr;
  int starts = 0;
};

TEST_F(PrizeWheel, SectorsRunClockwiseAndTheLastDiffersFromTheFirst) {
  showWheel(4);
  EXPECT_EQ(colorNearRim(45), (Color{0, 0, 255}));
  EXPECT_EQ(colorNearRim(135), theme::kOrange);
  EXPECT_EQ(colorNearRim(315), theme::kRed);
  showWheel(7);
  shot("kit-prize-wheel");
  // Seven sectors take about 51.4 degrees each, so 340 lies in the last one, which starts near
  // 308.6.
  EXPECT_EQ(colorNearRim(340), theme::kOrange);
}

TEST_F(PrizeWheel, ANameLiesInItsOwnSector) {
  for (const int count : {2, 3, 4, 5, 8, 12}) {
    showWheel(count);
    const Node* firstName = wheel->getChildren().front()->getChildren().back();
    const Vec2 place = firstName->sceneFrame().centre() - kHub;
    // Half a sector is the middle of the first one: 45 degrees for four sectors, 15 for twelve.
    EXPECT_NEAR(std::atan2(place.x, place.y) / kRadiansPerDegree, 180.0 / count, 4) << count << " sectors";
  }
}

TEST_F(PrizeWheel, SpinsOnceAndSlowsDownForwardsOntoThePrize) {
  showWheel(4);
  tapAt(kHub);
  tapAt(kHub);
  wait(5);
  EXPECT_EQ(starts, 1);
  EXPECT_GT(pointerAngle(), 5000);

  wheel->selectIndex("id1");
  // Read after selectIndex, as the angle starts again lower there: the spin had passed 5000, yet
  // the end is 3015.
  const float before = pointerAngle();
  runClock(1);
  EXPECT_GT(pointerAngle(), before);
  runClock(3);
  // The entry id1 covers 90 to 180, so its middle is 135, reached after eight full turns (2880).
  // An unknown id ends at the top.
  EXPECT_NEAR(pointerAngle(), 135 + 2880, 0.01);

  wheel->selectIndex("unknown");
  runClock(4);
  EXPECT_NEAR(pointerAngle(), 2880, 0.01);
}

}  // namespace
