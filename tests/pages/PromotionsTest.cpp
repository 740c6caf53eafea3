/*
 * Drives the promotions list and the page behind a card through the running app, with scripted
 * replies where the demo shop's own will not do. The fixture puts up the list layer itself instead
 * of tapping its way there. Expectations on frames rely on y growing upwards, so a text stands
 * above another when its bottom is greater than the other's top.
 */
#include "app/Navigation.h"
#include "pages/home/ActivityInfoLayer.h"
#include "pages/home/ActivitysLayer.h"
#include "tests/support/AppTest.h"

namespace {

class Promotions : public AppTest {
 protected:
  void openList() {
    navigation::wrap(ActivitysLayer::create());
    settle();
  }
  void openList(const std::string& promotions) {
    // The argument goes in as raw JSON, so "7" makes the list a bare number. The reply must be
    // queued before the layer asks.
    shop.replaceNext("activity_score", R"({"state":true,"data":{"activity_score":)" + promotions + "}}");
    openList();
  }
};

TEST_F(Promotions, AreListedFromTheFirstAndAskedForAtEachOpening) {
  openList();
  shot("promotions");
  EXPECT_GT(match("当季鲜果尝鲜周").frame.bottom(), match("田头直送时令菜").frame.top());
  tap("田头直送时令菜");
  shot("promotion");
  back();
  // Leaves the list too, so the next opening makes a new layer, which has to ask again.
  back();
  openList("7");
  EXPECT_THAT(shownTexts(), testing::ElementsAre("活动"));
}

TEST_F(Promotions, LongTextsAreCutOnTheCardAndThePageShowsTheContent) {
  const std::string picture = shop.serve("/seen.png", "");
  openList(R"([{"title":"一二三四五六七八九十拾壹拾贰","createtime":"1438603200","content":"<img src=')" +
           picture + R"('>","description":"WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWW"}])");
  shot("promotion-long-texts");
  const auto texts = shownTexts();
  // The title's 14 characters are cut to 10 and an ellipsis. 1438603200 is 2015-08-03 12:00 UTC,
  // the 3rd or 4th by local time, hence the open last digit.
  ASSERT_THAT(texts, testing::ElementsAre("活动", "一二三四五六七八九十……", testing::StartsWith("WWW"),
                                          testing::StartsWith("2015-08-0")));
  EXPECT_LE(match(texts[1]).frame.right(), scene()->width());
  EXPECT_GE(match(texts[2]).frame.bottom(), match(texts[3]).frame.top());

  tap(texts[1]);
  EXPECT_TRUE(front<ActivityInfoLayer>() && shows("一二三四五六七八九十拾壹拾贰"));
  EXPECT_EQ(shop.requests("/seen.png").size(), 1u);
  back();
  EXPECT_EQ(shownTexts(), texts);
}

}  // namespace
