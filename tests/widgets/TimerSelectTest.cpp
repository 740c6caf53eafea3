#include "app/Utils.h"
#include "tests/widgets/KitTest.h"
#include "widgets/XTimerSelect.h"

using testing::ElementsAre;

namespace {

class TimerSelect : public KitTest {
 protected:
  enum Wheel { kYear, kMonth, kDay, kHour, kMinute, kSecond };

  void SetUp() override {
    KitTest::SetUp();
    openPicker();
  }

  void openPicker() {
    XTimerSelect::create(XTimerSelect::create([this](const std::string& text) { results.push_back(text); },
                                              [this] { ++closings; }));
    settle();
  }

  static Vec2 band(Wheel wheel) { return {135 + 90 * static_cast<float>(wheel), 640}; }
  // Towards the smaller numbers.
  void turn(Wheel wheel, float rows) { pull(band(wheel), {0, rows * 50}); }
  void turnToYear(int year) { turn(kYear, static_cast<float>(Utils::toInt(inBand(kYear)) - year)); }

  static std::string inBand(Wheel wheel) {
    for (const driver::Item& item : driver::shownItems()) {
      if ((item.frame.centre() - band(wheel)).lengthSquared() < 1) return item.text;
    }
    return "nothing";
  }

  std::string confirmed() {
    tap("确定");
    return results.empty() ? "" : results.back();
  }

  const std::string thisYear = Utils::formatTime().substr(0, 4);
  std::vector<std::string> results;
  int closings = 0;
};

TEST_F(TimerSelect, StartsOnTheLastRowsAndReportsOnlyWhenConfirmed) {
  shot("kit-time-picker");
  tap("取消");
  openPicker();
  tapAt({100, 300});
  EXPECT_EQ(closings, 1);
  tapAt({85, 300});
  openPicker();
  tap("确定");
  EXPECT_THAT(results, ElementsAre(thisYear + "-12-31 24:59:59"));
  EXPECT_EQ(closings, 3);
  EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(TimerSelect, AWheelSnapsToTheNearestRowThatExists) {
  turn(kMonth, 30);
  turn(kDay, -3);
  turn(kHour, 0.4f);
  turn(kMinute, 0.5f);
  turn(kSecond, 53.6f);
  EXPECT_EQ(inBand(kMonth), "1");
  EXPECT_EQ(inBand(kSecond), "5");
  EXPECT_EQ(confirmed(), thisYear + "-1-31 24:58:5");
}

TEST_F(TimerSelect, AFlickedWheelReportsTheRowItComesToRestOn) {
  drag(band(kMinute), band(kMinute) + Vec2{0, 70}, 0.1f);
  wait(3);
  const std::string minute = inBand(kMinute);
  EXPECT_LT(Utils::toInt(minute), 57);
  EXPECT_EQ(confirmed(), thisYear + "-12-31 24:" + minute + ":59");
}

TEST_F(TimerSelect, TheDayFollowsTheBandIntoAShorterMonth) {
  turnToYear(2016);
  turn(kMonth, 8);
  EXPECT_EQ(inBand(kDay), "30");
  turn(kMonth, 2);
  EXPECT_EQ(inBand(kDay), "29");
  turnToYear(2015);
  EXPECT_EQ(confirmed(), "2015-2-28 24:59:59");
}

TEST_F(TimerSelect, ADayThatBothMonthsHaveStays) {
  turnToYear(2015);
  turn(kDay, 3);
  turn(kMonth, 10);
  EXPECT_EQ(inBand(kDay), "28");
  turn(kMonth, -1);
  EXPECT_EQ(confirmed(), "2015-3-28 24:59:59");
}

TEST_F(TimerSelect, ADayThatTheNewMonthLacksBecomesItsLast) {
  turnToYear(2015);
  turn(kDay, 1);
  turn(kMonth, 10);
  EXPECT_EQ(inBand(kDay), "28");
  EXPECT_EQ(confirmed(), "2015-2-28 24:59:59");
}

}  // namespace
