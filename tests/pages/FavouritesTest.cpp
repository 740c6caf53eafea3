/*
 * Checks the favourites page from the customer's side: taps and back presses go in, and shown
 * texts, requests that reached the shop and toasts come out. Every test signs in, directly or
 * through openFavourites(), because the list belongs to a customer. Replies that differ from the
 * demo shop's are queued before the step that makes the page ask, since replaceNext() serves the
 * next matching request. Frames are compared with y growing upwards, so a bottom edge greater than
 * another row's top edge means higher on screen.
 */
#include "app/Pictures.h"
#include "app/XMain.h"
#include "pages/home/HomePage.h"
#include "pages/shop/ShopingCarLayer.h"
#include "pages/user/MyCollectLayer.h"
#include "tests/support/AppTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The demo customer's favourites, from the top.
constexpr auto kStrawberries = "丹东奶油草莓";
constexpr auto kSteak = "原切西冷牛排";
constexpr auto kCroissants = "黄油可颂";
constexpr auto kEmptyHint = "收藏起来吧！";
constexpr auto kList = "collectionlist";
constexpr auto kDelete = "collectiondel";

class Favourites : public AppTest {
 protected:
  void openFavourites() {
    signIn();
    open(MyCollectLayer::create());
  }
  void answerNextList(const std::string& data) {
    // The data is spliced in raw, which lets a caller break the reply on purpose: "{" gives
    // {"state":true,"data":{} with one brace missing.
    shop.replaceNext(kList, R"({"state":true,"data":)" + data + "}");
  }
};

TEST_F(Favourites, ARowOpensItsProductAndItsButtonFillsTheBasket) {
  openFavourites();
  EXPECT_GT(match(kStrawberries).frame.bottom(), match(kSteak).frame.top());
  tap(pictures::kAddToBasket, 1);
  tap(pictures::kAddToBasket, 3);
  shot("favourites");
  EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"2", "¥47.90"}));
  EXPECT_EQ(XMain::getInstance()->getAllShopping().at(0).id, "102");
  // One request in total: filling the basket must not reload the list.
  EXPECT_EQ(shop.requests(kList).size(), 1u);

  tap(kSteak);
  EXPECT_TRUE(shows("产品编号：301"));
  // Each round first goes back, from the product in the first and from the basket in the second,
  // so both buttons are tapped on the favourites page.
  for (const char* way : {"去结算", pictures::kBarBasket}) {
    back();
    tap(way);
    EXPECT_TRUE(front<ShopingCarLayer>()) << way;
  }
}

TEST_F(Favourites, TheManagerDeletesTheTickedOnes) {
  openFavourites();
  tap("管理");
  // The steak is tapped twice, which ticks and unticks it. Only 7001 and 7003 are sent, and the
  // steak is the one unticked row left afterwards.
  for (const char* row : {kStrawberries, kSteak, kCroissants, kSteak}) tap(row);
  shot("favourites-manager");
  tap("删除");
  demo::Fields ids = shop.requests(kDelete).at(0).fields;
  // The request carries one id[] field per ticked row; the other fields are dropped so that the
  // ids can be compared in order.
  std::erase_if(ids, [](const auto& field) { return field.first != "id[]"; });
  EXPECT_THAT(ids, ElementsAre(Pair("id[]", "7001"), Pair("id[]", "7003")));
  EXPECT_EQ(lastToast(), "删除成功");
  EXPECT_EQ(matches(pictures::kRadioOff).size(), 1u);

  back();
  ASSERT_TRUE(front<MyCollectLayer>());
  EXPECT_TRUE(shows(kSteak));
  EXPECT_FALSE(shows(kStrawberries));
}

TEST_F(Favourites, ARefusedDeletionKeepsTheTicks) {
  openFavourites();
  tap("管理");
  tap(kSteak);
  // The outer state is true and the inner one false: the page has to go by the inner one.
  shop.replaceNext(kDelete, R"({"state":true,"data":{"state":false,"message":"删除失败"}})");
  tap("删除");
  EXPECT_EQ(lastToast(), "删除失败");
  EXPECT_EQ(matches(pictures::kRadioOn).size(), 1u);
}

TEST_F(Favourites, TheAnswerToADeletionThatWasLeftIsNotToldForALaterOne) {
  openFavourites();
  tap("管理");
  tap(kSteak);
  hold(kDelete);
  tap("删除");
  back();
  tap("管理");
  tap(kCroissants);
  shop.replaceNext(kDelete, R"({"state":true,"data":{"state":false,"message":"删除失败"}})");
  tap("删除");
  release(kDelete);
  // Only the second deletion speaks. Its refusal keeps the croissants ticked, and the first answer
  // adds no toast of its own.
  EXPECT_THAT(toasts(), ElementsAre("删除失败"));
  EXPECT_EQ(matches(pictures::kRadioOn).size(), 1u);
}

TEST_F(Favourites, AFailedReplyKeepsTheListAndOnlyAMissingListShowsTheHint) {
  openFavourites();
  // Coming back from the basket makes the page ask again, so the reply is queued while the basket
  // is still in front.
  const auto comeBackTo = [this](const std::string& data) {
    tap("去结算");
    answerNextList(data);
    back();
  };
  comeBackTo("{");
  EXPECT_TRUE(shows(kSteak));
  comeBackTo(R"({"collections":[]})");
  EXPECT_FALSE(shows(kSteak));
  EXPECT_FALSE(shows(kEmptyHint));
  comeBackTo("{}");
  EXPECT_TRUE(shows(kEmptyHint));
  tap(pictures::kGoShoppingButton);
  EXPECT_TRUE(front<HomePage>());
}

TEST_F(Favourites, LongTextsStayInsideTheirRows) {
  const std::string wide = '"' + std::string(80, 'W') + '"';
  // The 7 is an entry that is no object; the row before it must still be shown.
  const std::string list =
      R"({"collections":[{"name":)" + wide + R"(,"description":)" + wide + R"(,"price":"9"},7]})";
  answerNextList(list);
  openFavourites();
  for (const driver::Item& item : driver::shownItems()) {
    if (item.text.starts_with('W')) {
      EXPECT_GT(item.frame.bottom(), match("9").frame.top());
    }
  }

  // The manager page fetches the list itself, so the long one is queued a second time.
  answerNextList(list);
  tap("管理");
  const float rowBottom = match(pictures::kRadioOff).frame.centre().y - 110;
  EXPECT_GT(match("¥9").frame.bottom(), rowBottom);
  for (const driver::Item& item : driver::shownItems()) EXPECT_LE(item.frame.right(), 720) << item.text;
}

TEST_F(Favourites, AfterALogOutTheLastCustomersAreOutOfReach) {
  openFavourites();
  tap("管理");
  tap(kSteak);
  XMain::getInstance()->quitSystem();
  // Counted after the log-out, so the final comparison proves that neither the old page nor a new
  // one asks for a list without a customer.
  const std::size_t lists = shop.requests(kList).size();
  tap("删除");
  back();
  EXPECT_FALSE(shows(kSteak));

  open(MyCollectLayer::create());
  shot("favourites-empty");
  EXPECT_TRUE(shows(kEmptyHint));
  tap("管理");
  EXPECT_EQ(shop.requests(kList).size(), lists);
  EXPECT_THAT(shop.requests(kDelete), IsEmpty());
}

}  // namespace
