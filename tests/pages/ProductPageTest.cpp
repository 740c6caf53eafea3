/*
 * Opens product pages on replies from the demo shop and checks the basket, the favourites, the
 * recommendations and the web description that is pulled up over the page. A hook or replacement
 * reply has to be in place before the page or tap that sends the request. The description tests
 * share a fixture that pulls the description up first and then measures every drag against the
 * height it had at that moment.
 */
#include "app/Pictures.h"
#include "app/XMain.h"
#include "pages/home/GoodsHotLayer.h"
#include "pages/home/GoodsLayer.h"
#include "pages/home/GoodsWebInfoLayer.h"
#include "pages/home/HomePage.h"
#include "pages/user/LoginLayer.h"
#include "tests/support/AppTest.h"
#include "widgets/Layout.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kPullUp = "上拉显示图文详情";
constexpr auto kPullDown = "下拉隐藏图文详情";

class ProductPage : public AppTest {
 protected:
  void openProduct(const std::string& id = "101") { open(GoodsLayer::create(id)); }
  // The web description is asked for under the same action, and stays the shop's own.
  void openAnswered(const std::string& body) {
    shop.setHook([body](const demo::Request& request, demo::Reply& reply) {
      if (request.action == "pro_info" && !request.has("thpp")) reply.body = body;
    });
    openProduct();
    // The hook goes as soon as the page is open, so later requests, such as that of a tapped
    // recommendation, get the shop's own answers.
    shop.setHook({});
  }
  const std::vector<OrderInfo>& basket() const { return XMain::getInstance()->getAllShopping(); }
};

TEST_F(ProductPage, AddsTheChosenQuantityWhichNeverFallsBelowOne) {
  openProduct();
  EXPECT_TRUE(shows("¥0.00"));
  // From 1, two minus taps stay at 1, two plus taps give 3 and the last minus gives 2. Without the
  // lower bound the same taps would end at 0.
  for (const char* key : {pictures::kStepperMinus, pictures::kStepperMinus, pictures::kStepperPlus,
                          pictures::kStepperPlus, pictures::kStepperMinus}) {
    tap(key);
  }
  tap("加入菜篮子");
  tap("加入菜篮子");
  // Adding the same product twice raises the count of one entry: 2 and 2 make 4, and 4 at ¥12.80
  // make ¥51.20.
  ASSERT_EQ(basket().size(), 1u);
  EXPECT_EQ(basket()[0].name, "烟台红富士苹果");
  EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"2", "4", "¥51.20"}));
  EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(ProductPage, SharesTheProductByItsName) {
  openProduct();
  tap(pictures::kShareProduct);
  EXPECT_THAT(hostCalls("showShareMenu").at(0).at(1), testing::HasSubstr("烟台红富士苹果"));
}

TEST_F(ProductPage, WithoutItsProductItAddsNothingAndStaysUsable) {
  for (const char* reply : {"", R"({"state":false})", R"({"state":true,"data":{"tuijian":7}})"}) {
    SCOPED_TRACE(reply);
    openAnswered(reply);
    EXPECT_TRUE(scene()->sceneFrame().contains(match("搭配推荐：").frame.centre()));
    tap("加入菜篮子");
    EXPECT_THAT(basket(), IsEmpty());
    tap(kPullUp);
    EXPECT_TRUE(shows(kPullDown));
    back();
    EXPECT_TRUE(front<HomePage>());
  }
  // The toasts of all three rounds are counted together: only the empty body is reported as a
  // network error, while the two readable replies pass without a toast.
  EXPECT_THAT(toasts(), ElementsAre("网络错误"));
}

TEST_F(ProductPage, AProductThatIsOffSaleClosesOnlyItsOwnPage) {
  openProduct();
  openProduct("999");
  EXPECT_EQ(lastToast(), "此商品已下架");
  EXPECT_TRUE(shows("产品编号：101"));
}

TEST_F(ProductPage, RecommendationsRiseFromTheFirstAndEachOpensItsOwnProduct) {
  openAnswered(R"({"state":true,"data":{"pro_info":{"id":"101"},
                   "tuijian":[{"id":"a","name":"甲"},{"id":"b","name":"乙"}]}})");
  // Heights grow upwards, so the second recommendation lies above the first when its bottom is
  // over the first one's top.
  EXPECT_GT(match("乙").frame.bottom(), match("甲").frame.top());
  tap("乙");
  EXPECT_EQ(shop.requests("pro_info").back().field("id"), "b");
}

TEST_F(ProductPage, AGuestWhoWantsAFavouriteGetsTheLoginPageInItsPlace) {
  openProduct();
  tap("收藏");
  EXPECT_EQ(lastToast(), "请先登录");
  EXPECT_TRUE(front<LoginLayer>());
  // The login page has replaced the product page, so a single step back already reaches the home
  // page.
  back();
  EXPECT_TRUE(front<HomePage>());
}

TEST_F(ProductPage, AFavouriteIsAddedOnceAndOnlyWhenTheShopAgrees) {
  signIn();
  openProduct();
  const auto asked = [&] { return shop.requests("collection").size(); };
  shop.replaceNext("collection", R"({"state":false})");
  tap("收藏");
  EXPECT_THAT(matches(pictures::kHeartOn), IsEmpty());
  tap("收藏");
  tap("收藏");
  // The refused request and the accepted one make two. The third tap finds the product already a
  // favourite and sends nothing.
  EXPECT_EQ(asked(), 2u);

  openProduct();
  tap(pictures::kHeartOn);
  EXPECT_EQ(asked(), 2u);
}

TEST_F(ProductPage, TheProductIdCannotChangeTheAddressOfItsDescription) {
  // Put into an address as it stands, the & would start a second thpp field and the # would cut
  // off the rest. The shop has to receive the id whole and thpp only as web.
  const std::string id = "101&thpp=x#草";
  shop.setHook([](const demo::Request&, demo::Reply& reply) { reply.body = "{}"; });
  openProduct(id);
  tap(kPullUp);
  EXPECT_THAT(shop.requests("pro_info").back().fields,
              testing::IsSupersetOf(demo::Fields{
                  {"id", id}, {"latitude", "0.000000"}, {"longitude", "0.000000"}, {"thpp", "web"}}));
}

class WebDescription : public ProductPage {
 protected:
  void SetUp() override {
    ProductPage::SetUp();
    openProduct();
    for (Node* node : driver::shownNodes(scene())) {
      if (auto* found = dynamic_cast<GoodsWebInfoLayer*>(node)) web = found;
    }
    tap(kPullUp);
    // The height is taken after the pull-up, since a description that is put away has height 0.
    fullHeight = web->height();
  }
  // Hands the message straight to the layer, as if the web page had sent it, so distances and
  // times can be set exactly.
  void send(const std::string& message) { web->setOnJsCallBack(nullptr, "webview:" + message); }
  bool isUp() const { return shows(kPullDown) && web->height() == fullHeight; }
  bool isAway() const { return shows(kPullUp) && web->height() == 0; }

  GoodsWebInfoLayer* web = nullptr;
  float fullHeight = 0;
};

TEST_F(WebDescription, FollowsAPullFromItsTopButScrollsAnywhereElse) {
  const auto pull = [&](float from, float step) {
    fingerDown({360, from});
    for (int i = 1; i <= 6; ++i) {
      fingerMove({360, from + step * static_cast<float>(i)});
      runClock(2 * kFrameSeconds);
    }
  };
  // Six steps of 50 take the finger from 900 down to 600, so the description should lose about 300
  // of its height.
  pull(900, -50);
  shot("product-description-pulled");
  EXPECT_NEAR(web->height(), fullHeight - 300, 60);
  EXPECT_GT(match(kPullDown).frame.bottom(), web->sceneFrame().top());
  fingerUp({360, 600});
  settle();
  EXPECT_TRUE(isAway());

  tap(kPullUp);
  pull(300, 100);
  fingerUp({360, 900});
  settle();
  // The drag before this one scrolled the text away from its top. These 150 units downwards would
  // otherwise be enough to put the description away, but now they only scroll it back.
  pull(900, -25);
  EXPECT_TRUE(isUp());
}

TEST_F(WebDescription, APullCountsWhenOverAHundredAndWithinASecondOfTheFirstTouch) {
  const auto pull = [&](int distance) {
    send("start:200");
    send("move:" + std::to_string(200 + distance));
    EXPECT_FLOAT_EQ(web->height(), fullHeight - static_cast<float>(distance));
  };
  pull(100);
  send("end:0");
  EXPECT_TRUE(isUp());

  // The second pull starts 0.6 seconds after the first and ends at 1.2. It is long enough and
  // lasts only 0.6 seconds itself, yet it does not count, because the second runs from the first
  // touch. The third pull starts a new count, and 101 is just over the limit that 100 missed.
  runClock(0.6f);
  pull(150);
  runClock(0.6f);
  send("end:0");
  EXPECT_TRUE(isUp());

  pull(101);
  send("end:0");
  EXPECT_TRUE(isAway());
}

TEST_F(WebDescription, ItsHeightStaysInBoundsWhateverThePageReports) {
  // The start carries no position and the moves exceed a 32-bit integer. The height still ends at
  // one of its two bounds.
  send("start");
  send("move:-99999999999999");
  EXPECT_EQ(web->height(), fullHeight);
  send("move:99999999999999");
  EXPECT_EQ(web->height(), 0);
}

TEST_F(WebDescription, TheReturnButtonPutsItAwayBeforeItClosesThePage) {
  tap(pictures::kBackWhite);
  EXPECT_TRUE(isAway());
  tap(pictures::kBackWhite);
  EXPECT_TRUE(front<HomePage>());
}

TEST_F(ProductPage, ATypeButtonIsMarkedAndRebuildsTheRecommendations) {
  auto* recommendations = show(engine::make<GoodsHotLayer>());
  int rebuilt = 0;
  recommendations->setReLoadListener([&] { ++rebuilt; });
  XMenuNode* button = ui::button(XLayer::create(), {});
  recommendations->menuSelectTypeClickCallback(button, XTouchType::Tap);
  EXPECT_EQ(rebuilt, 1);
  EXPECT_FALSE(button->isEnabled());
}

}  // namespace
