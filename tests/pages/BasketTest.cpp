/*
 * Plays through the basket page by taps and compares what the screen shows with what the basket
 * holds. The fixture fills the basket before it opens the page by its tab, and its two readers
 * find a count by its place on the screen. Tests that need a special answer hold back or replace
 * the demo shop's reply, so that a late order can meet a basket changed in the meantime.
 */
#include <limits>

#include "app/Pictures.h"
#include "pages/home/ActivityInfoLayer.h"
#include "pages/home/GoodsLayer.h"
#include "pages/home/HomePage.h"
#include "pages/shop/ShopSureLayer.h"
#include "pages/shop/ShopingCarLayer.h"
#include "pages/user/LoginLayer.h"
#include "tests/pages/ShoppingTest.h"
#include "tools/driver/Screen.h"

namespace {

class Basket : public ShoppingTest {
 protected:
  void openWith(const std::vector<OrderInfo>& lines) {
    for (const OrderInfo& added : lines) basket().addOrder(added);
    tap(pictures::kTabBasket);
  }
  // The count on the tab bar's badge.
  std::string badge() const {
    const engine::Rect around = match(pictures::kBadge).frame;
    for (const driver::Item& item : driver::shownItems()) {
      if (item.kind == driver::Item::Kind::Label && around.contains(item.frame.centre())) return item.text;
    }
    return "";
  }
  // The count of the row that shows the product's name: the nearest number under the name.
  std::string countOf(const std::string& name) const {
    const float y = match(name).frame.centre().y;
    std::string nearest;
    float distance = std::numeric_limits<float>::max();
    for (const driver::Item& item : driver::shownItems()) {
      // Only bare digits pass, so a price such as ¥33.10 is not taken for a count.
      const bool isCount = item.kind == driver::Item::Kind::Label && !item.text.empty() &&
                           item.text.find_first_not_of("0123456789") == std::string::npos;
      // Screen y grows upwards, so a label under the name gives a positive distance.
      const float below = y - item.frame.centre().y;
      if (isCount && below > 0 && below < distance) {
        distance = below;
        nearest = item.text;
      }
    }
    return nearest;
  }
};

TEST_F(Basket, TheStepperChangesItsOwnLineAndTheTotal) {
  openWith({apples(2), bananas(1)});
  // An apple costs 12.80 and a banana 7.50: 2 * 12.80 + 7.50 = 33.10, and a third apple makes
  // 45.90.
  EXPECT_TRUE(shows("¥33.10"));
  shot("basket");

  // With these two rows, match 2 is the apples' stepper.
  tap(pictures::kStepperPlus, 2);
  tap(pictures::kStepperPlus, 2);
  tap(pictures::kStepperMinus, 2);
  EXPECT_EQ(basket().getOrderNumberByID("101"), 3);
  EXPECT_EQ(basket().getOrderNumberByID("103"), 1);
  EXPECT_EQ(matches("3").size(), 1u);
  EXPECT_TRUE(shows("¥45.90"));
}

TEST_F(Basket, AnOrderAcceptedLateTakesOnlyWhatItCarriedFromThePageInFront) {
  signIn();
  addresses().setAddressList({home});
  openWith({apples(2), bananas(1)});
  tap("结算");
  tap("使用余额");
  hold("orderCart");
  tap("提交订单");
  back();
  ASSERT_TRUE(front<ShopingCarLayer>());
  // The order already sent carries 2 apples and 1 banana. The reply must take off just those: 3 -
  // 2 = 1 apple and both units of 104 stay, so 12.80 + 27.20 = 40.00.
  tap(pictures::kStepperPlus, 2);
  basket().addOrder(line("104", 2, 13.6f, "赣南脐橙"));
  release("orderCart");
  EXPECT_EQ(lastToast(), "下单成功，已用余额支付");
  EXPECT_FALSE(shows(bananas(1).name));
  EXPECT_THAT(matches(pictures::kStepperPlus), testing::SizeIs(2));
  EXPECT_EQ(countOf(apples(1).name), "1");
  EXPECT_EQ(countOf("赣南脐橙"), "2");
  EXPECT_TRUE(shows("¥40.00"));
  EXPECT_EQ(badge(), "3");
  shot("basket-after-late-order");

  tap(pictures::kStepperPlus, 2);
  EXPECT_EQ(basket().getOrderNumberByID("101"), 2);
  EXPECT_EQ(matches("2").size(), 2u);
  EXPECT_EQ(badge(), "4");
}

TEST_F(Basket, ALineWithoutUnitsCanOnlyGrow) {
  openWith({apples(0)});
  tap(pictures::kStepperMinus);
  EXPECT_TRUE(shows("¥0.00"));
  // Had the minus gone below zero, this plus would give 0 and not 1.
  tap(pictures::kStepperPlus);
  EXPECT_EQ(basket().getOrderNumberByID("101"), 1);
}

TEST_F(Basket, DecliningADeletionClosesOnlyTheDialogEvenIfThatWentFirst) {
  openWith({apples(1)});
  tap(pictures::kStepperMinus);
  shot("basket-delete");
  // Without settling, the answer may still be at work when back() comes. Whichever closes the
  // dialog first, the other must not close the basket page beneath it.
  tapWithoutSettling("否");
  back();
  EXPECT_TRUE(front<ShopingCarLayer>());
  EXPECT_EQ(basket().getOrderNumberByID("101"), 1);
}

TEST_F(Basket, SettlingNeedsALoginAndThenALine) {
  openWith({});
  shot("basket-empty");
  tap("结算");
  // Exactly one toast: the login is asked for before the empty basket is noticed.
  EXPECT_THAT(toasts(), testing::ElementsAre("亲，您还没登录哦"));
  EXPECT_TRUE(front<LoginLayer>());

  back();
  signIn();
  tap("结算");
  EXPECT_EQ(lastToast(), "亲，您的菜篮子还是空的");

  basket().addOrder(apples(1));
  tap("结算");
  EXPECT_TRUE(front<ShopSureLayer>());
}

TEST_F(Basket, ARowOpensItsProductInPlaceOfTheBasket) {
  openWith({apples(1), bananas(1)});
  tap("烟台红富士苹果");
  EXPECT_TRUE(front<GoodsLayer>());
  EXPECT_TRUE(shows("烟台红富士苹果"));
  back();
  EXPECT_TRUE(front<HomePage>());
}

TEST_F(Basket, TheLinkOpensThePickUpArticleIfThereIsOne) {
  openWith({});
  shop.setHook([](const demo::Request&, demo::Reply& reply) {
    reply.body = R"({"state":true,"data":{"article":[]}})";
  });
  tap("自提点说明");
  EXPECT_TRUE(front<ShopingCarLayer>());

  // With the hook gone, the demo shop answers by itself again, and it has the article.
  shop.setHook({});
  tap("自提点说明");
  EXPECT_TRUE(front<ActivityInfoLayer>());
  EXPECT_TRUE(shows("自提说明"));
}

TEST_F(Basket, LongTextsStayInTheirPlaces) {
  // Floats of this size lie 8 apart and 98765432 is a multiple of 8, so the price is held exactly.
  // Of the name's 16 characters, 12 stay before the dots.
  OrderInfo hamper = line("102", 9999, 98765432.f, "一二三四五六七八九十甲乙丙丁戊己");
  hamper.descirble = "第一行\n第二行\nWWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWW";
  openWith({hamper});
  shot("basket-long");
  EXPECT_LE(match("一二三四五六七八九十甲乙……").frame.right(), 720);
  EXPECT_LT(match("98765432.00").frame.right(), match(pictures::kStepperMinus).frame.left());
  const auto texts = shownTexts();
  const auto description =
      std::ranges::find_if(texts, [](const auto& text) { return text.starts_with("第一行"); });
  ASSERT_NE(description, texts.end());
  EXPECT_GT(match(*description).frame.bottom(), match(pictures::kStepperMinus).frame.top());
  EXPECT_LT(match("9999").frame.right(), match(pictures::kStepperPlus).frame.left());
}

}  // namespace
