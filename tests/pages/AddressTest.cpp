#include "app/Pictures.h"
#include "app/XMain.h"
#include "pages/shop/AddAddressLayer.h"
#include "pages/shop/AddressManagerLayer.h"
#include "pages/shop/AddressManagerView.h"
#include "pages/shop/ChangeAddressLayer.h"
#include "pages/shop/SelectAddressLayer.h"
#include "pages/shop/ShopSureLayer.h"
#include "tests/pages/ShoppingTest.h"
#include "widgets/XEditBox.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr auto kContact = "联系人(必填)";
constexpr auto kPhone = "联系电话(必填)";
constexpr auto kStreet = "请填写地址";

std::string entry(const std::string& id, const std::string& remark, const std::string& phone = "1") {
  return R"({"addr_id":)" + id + R"(,"consignee":"客)" + id + R"(","remark":")" + remark +
         R"(","phone_mob":")" + phone + R"("})";
}

// The demo customer's cards are, from the top, `home` (the default) and `parents`.
class Addresses : public ShoppingTest {
 protected:
  void SetUp() override {
    ShoppingTest::SetUp();
    signIn();
  }

  void openChooser() { open(engine::make<SelectAddressLayer>()); }
  void openChooserWith(const std::string& list) {
    shop.replaceNext("my_address", R"({"state":true,"data":{"address":)" + list + "}}");
    openChooser();
  }
  void openChooserFromCheckout() {
    basket().addOrder(apples(1));
    open(ShopSureLayer::create());
    tap("收货信息");
  }
  void fillForm(const AddressInfo& info) {
    fill(kContact, info.consignee);
    fill(kPhone, info.phone_mob);
    fill(kStreet, info.address);
  }
  void submitOrder() {
    tap("使用余额");
    tap("提交订单");
  }

  std::string selectedId() const {
    const AddressInfo* selected = addresses().selectedAddress();
    return selected ? selected->addr_id : "";
  }
  // The radio marks from the top, such as "-x-" for the middle one of three.
  std::string marks() const {
    std::map<float, char, std::greater<>> byHeight;
    for (const auto& item : matches(pictures::kRadioOff)) byHeight[item.frame.top()] = '-';
    for (const auto& item : matches(pictures::kRadioOn)) byHeight[item.frame.top()] = 'x';
    std::string text;
    for (const auto& [height, mark] : byHeight) text += mark;
    return text;
  }
  std::vector<demo::Request> saves() const { return shop.requests("add_address"); }

  const AddressInfo office{"", "张江路1号 A&B座=3层", "周晓", "13712345678", "", true};
};

TEST_F(Addresses, TheShopsDefaultIsSelectedAndElseTheLast) {
  const struct {
    std::string remarks, selected, marks;
  } cases[] = {{"100", "1", "--x"}, {"110", "2", "-x-"}, {"000", "3", "x--"}};
  for (const auto& [remarks, selected, expectedMarks] : cases) {
    openChooserWith("[" + entry("1", {remarks[0]}) + "," + entry("2", {remarks[1]}) + "," +
                    entry("3", {remarks[2]}) + "]");
    EXPECT_EQ(selectedId(), selected) << remarks;
    EXPECT_EQ(marks(), expectedMarks) << remarks;
    back();
  }
}

TEST_F(Addresses, CardsMaskPhonesOfAnyLength) {
  openChooserWith("[" + entry("1", "0", "13812345678") + "," + entry("2", "0", "5551234") + "," +
                  entry("3", "0", "110") + "," + entry("4", "0", "12") + "," +
                  entry("5", "0", "55512转分机8") + "]");
  EXPECT_THAT(shownTexts(), IsSupersetOf({"138****5678", "555****", "110****", "12", "555****机8"}));
}

TEST_F(Addresses, AListOfRubbishLeavesNothingToSendAnOrderTo) {
  for (const char* list : {"[]", "null", R"("none")"}) {
    addresses().setAddressList({home});
    openChooserWith(list);
    EXPECT_FALSE(shows(home.consignee)) << list;
    EXPECT_THAT(addresses().getAddressList(), IsEmpty()) << list;
    back();
  }
}

TEST_F(Addresses, WithoutTheShopAStoredAddressCanStillBeChosen) {
  addresses().setAddressList({parents, home});
  shop.dropNext("my_address");
  openChooser();
  EXPECT_EQ(lastToast(), "网络错误");
  EXPECT_EQ(marks(), "x-");
  tap(parents.consignee);
  EXPECT_EQ(marks(), "-x");
  EXPECT_EQ(selectedId(), parents.addr_id);
  EXPECT_THAT(saves(), IsEmpty());
  shot("address-rows");
}

TEST_F(Addresses, TheDefaultMovesOnlyWhenTheShopAgrees) {
  openChooser();
  shop.replaceNext("add_address", R"({"state":true,"data":{"state":false}})");
  tap("默认地址", 2);
  EXPECT_EQ(marks(), "x-");

  tap("默认地址", 2);
  EXPECT_EQ(marks(), "-x");
  EXPECT_EQ(selectedId(), parents.addr_id);
  EXPECT_THAT(saves().back().fields, IsSupersetOf(demo::Fields{{"addr_id", parents.addr_id},
                                                               {"consignee", parents.consignee},
                                                               {"phone_mob", parents.phone_mob},
                                                               {"address", parents.address},
                                                               {"remark", "1"}}));
}

TEST_F(Addresses, AnOrderGoesToTheAddressThatWasAddedAndThenCorrected) {
  openChooserFromCheckout();
  tap(pictures::kAddAddress);
  fillForm(office);
  tap("保存");
  EXPECT_EQ(marks(), "x--");
  tap("编辑");
  fill(kPhone, "13700000001");
  tap("保存");
  EXPECT_TRUE(front<ChangeAddressLayer>());
  back();
  back();
  EXPECT_TRUE(shows("13700000001"));
  submitOrder();
  ASSERT_EQ(orders().size(), 1u);
  EXPECT_THAT(orders()[0].fields,
              IsSupersetOf(demo::Fields{
                  {"truename", office.consignee}, {"tel", "13700000001"}, {"address", office.address}}));
}

TEST_F(Addresses, AfterAnAddTheOlderCardsStillSelect) {
  openChooser();
  tap(pictures::kAddAddress);
  fillForm(office);
  tap("保存");
  tap("默认地址", 3);
  EXPECT_EQ(selectedId(), parents.addr_id);
}

TEST_F(Addresses, NoCardUndoesAnEditEvenWhenTheListCannotBeFetchedAgain) {
  openChooser();
  tap("编辑", 2);
  fill(kStreet, office.address);
  tap("保存");
  EXPECT_EQ(saves().back().field("remark"), "0");
  shop.dropNext("my_address");
  back();
  tap("默认地址", 2);
  ASSERT_EQ(saves().size(), 2u);
  EXPECT_EQ(saves().back().field("address"), office.address);
}

TEST_F(Addresses, EditingMovesTheDefaultOnlyWhenTheBoxIsTapped) {
  openChooser();
  tap("默认地址", 2);
  for (const int card : {2, 1}) {
    tap("编辑", card);
    tap("保存");
    back();
    EXPECT_EQ(selectedId(), parents.addr_id) << card;
  }
  tap("编辑", 1);
  tap(pictures::kRadioOff);
  EXPECT_EQ(marks(), "x");
  tap("保存");
  back();
  EXPECT_EQ(selectedId(), home.addr_id);
}

TEST_F(Addresses, NoOrderGoesToADeletedAddressEvenWhenTheListCannotBeFetchedAgain) {
  openChooserFromCheckout();
  shop.dropNext("my_address");
  tap("删除");
  EXPECT_EQ(shop.requests("del_address").at(0).field("id"), home.addr_id);
  EXPECT_FALSE(shows(home.consignee));
  back();
  ASSERT_TRUE(front<ShopSureLayer>());
  submitOrder();
  EXPECT_THAT(orders(), IsEmpty());
}

TEST_F(Addresses, ALateDeletionLeavesAnOpenFormAlone) {
  openChooser();
  holdReply("del_address");
  tapWithoutSettling("删除", 2);
  tap("编辑");
  releaseReply("del_address");
  ASSERT_TRUE(front<ChangeAddressLayer>());
  back();
  EXPECT_EQ(marks(), "x");
}

TEST_F(Addresses, ADefaultAndAnEditMadeJustBeforeLeavingDecideWhereTheOrderGoes) {
  openChooserFromCheckout();
  hold();
  tap("默认地址", 2);
  back();
  release();
  EXPECT_EQ(selectedId(), parents.addr_id);
  EXPECT_TRUE(shows(parents.consignee));

  tap(parents.consignee);
  tap("编辑", 2);
  fill(kStreet, office.address);
  hold();
  tap("保存");
  back();
  back();
  release();
  ASSERT_TRUE(front<ShopSureLayer>());
  submitOrder();
  ASSERT_EQ(orders().size(), 1u);
  EXPECT_EQ(orders()[0].field("address"), office.address);
}

TEST_F(Addresses, AnAddressAddedJustBeforeLeavingIsTheOneTheOrderGoesTo) {
  openChooserFromCheckout();
  tap(pictures::kAddAddress);
  fillForm(office);
  hold();
  tap("保存");
  back();
  back();
  release();
  EXPECT_TRUE(shows(office.consignee));
  submitOrder();
  ASSERT_EQ(orders().size(), 1u);
  EXPECT_EQ(orders()[0].field("truename"), office.consignee);
}

TEST_F(Addresses, ANewAddressNeedsAContactAndAPhoneAndIsSentOnce) {
  open(AddAddressLayer::create());
  tap("保存");
  EXPECT_EQ(lastToast(), "请填写联系人");
  fill(kContact, office.consignee);
  tap("保存");
  EXPECT_EQ(lastToast(), "请填写联系电话");
  EXPECT_THAT(saves(), IsEmpty());

  fillForm(office);
  holdReply("add_address");
  tapWithoutSettling("保存");
  tap("保存");
  releaseReply("add_address");
  EXPECT_EQ(saves().size(), 1u);
  EXPECT_EQ(lastToast(), "保存成功");
  EXPECT_EQ(selectedId(), "401");
}

TEST_F(Addresses, AFailedSaveStoresNothingAndCanBeRepeated) {
  const struct {
    std::string reply;
    std::vector<std::string> toasts;
  } cases[] = {{"<html>", {"网络错误"}},
               {R"({"state":true})", {}},
               {R"({"data":{"message":"?"}})", {}},
               {R"({"data":{"state":false,"message":"超出配送范围"}})", {"超出配送范围"}},
               {R"({"data":{"state":true,"login_state":0}})", {"您的帐号已在其他地方登录，请重新登录"}}};
  addresses().setAddressList({home});
  for (AddressForm* (*make)(const AddressInfo&) :
       {+[](const AddressInfo&) -> AddressForm* { return AddAddressLayer::create(); },
        +[](const AddressInfo& info) -> AddressForm* { return ChangeAddressLayer::create(info); }}) {
    signIn();
    const AddressForm* form = open(make(home));
    fillForm(office);
    for (const auto& [reply, expected] : cases) {
      SCOPED_TRACE(reply);
      const auto before = std::ssize(toasts());
      shop.replaceNext("add_address", reply);
      tap("保存");
      const auto all = toasts();
      EXPECT_EQ(std::vector(all.begin() + before, all.end()), expected);
      ASSERT_EQ(front<AddressForm>(), form);
      EXPECT_THAT(addresses().getAddressList(),
                  ElementsAre(testing::Field(&AddressInfo::address, home.address)));
    }
    EXPECT_FALSE(XMain::getInstance()->isLogin());
    back();
  }
}

TEST_F(Addresses, LongTextsKeepToTheirPlaceOnACard) {
  const std::string name = "欧阳长名字收货人请放在前台转交给三楼的同事";
  openChooserWith(R"([{"addr_id":1,"consignee":")" + name + R"(","phone_mob":"13812345678","address":")" +
                  name + name + name + R"("}])");
  shot("address-long");
  const auto frameOf = [this](const std::string& text) { return match(text).frame; };
  const auto texts = shownTexts();
  const auto cut = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with("…"); });
  ASSERT_NE(cut, texts.end());
  EXPECT_LT(frameOf(*cut).right(), frameOf("138****5678").left());
  EXPECT_LT(frameOf(name + name + name).top(), frameOf(*cut).bottom());
}

TEST_F(Addresses, TheManagementPageListsTheStoreInBothLooks) {
  addresses().setAddressList({home, parents});
  open(AddressManagerLayer::create(true));
  shot("address-manage");
  EXPECT_TRUE(shows("管理") && shows("添加地址：") && shows(parents.address));
  EXPECT_FALSE(shows("删除"));
  back();

  open(AddressManagerLayer::create(false));
  shot("address-view");
  EXPECT_FALSE(shows("添加地址："));
  tap("删除", 2);
  EXPECT_TRUE(shows(parents.consignee));
  EXPECT_THAT(shop.requests("del_address"), IsEmpty());

  auto* view = dynamic_cast<AddressManagerView*>(match(parents.consignee).node->getParent()->getParent());
  ASSERT_TRUE(view);
  view->getInfos(R"({"data":{"state":true,"message":"删除成功"}})", "");
  EXPECT_FALSE(shows(parents.consignee));
  EXPECT_TRUE(shows(home.consignee));

  view->removeOneSpirte(match(home.consignee).node->getParent());
  EXPECT_FALSE(shows(home.consignee));
  EXPECT_EQ(view->height(), 0);

  for (const int amount : {3, 4}) front<AddressManagerLayer>()->addTotalPrice(amount);
  EXPECT_TRUE(shows("总计：7") && !shows("总计：3"));
}

TEST_F(Addresses, OnlyTheAddFormStretchesAPictureBoxToItsWidth) {
  const char* picture = pictures::kSearchField;
  const auto* form = open(AddAddressLayer::create());
  EXPECT_NEAR(form->createMyEditBox(kStreet, picture, picture)->frame().size.width, 570, 0.1);
  EXPECT_EQ(ChangeAddressLayer::createMyEditBox(kStreet, picture, picture)->frame().size.width,
            Sprite::create(picture)->width());
}

}  // namespace
