/*
 * Drives the address chooser, the add and edit forms, the management page and the checkout as a
 * customer would, and checks that they agree on one address store. Changes go out as add_address
 * or del_address requests, and most difficulties come from their timing: a test holds an answer,
 * goes on to other pages and releases it later. Dropping the next my_address reply keeps a fresh
 * list from repairing a wrong store unnoticed. A hold, drop or replacement applies to a coming
 * request and so has to be set before the tap that sends it.
 */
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

// The field labels by which fill() finds the inputs, also in an edit form that already holds text.
constexpr auto kContact = "联系人(必填)";
constexpr auto kPhone = "联系电话(必填)";
constexpr auto kStreet = "请填写地址";

// One address as the shop lists it. The name is 客 with the id, so a test can tell a card made from
// such a list from one with demo or edited texts; a remark of "1" marks the default.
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
  // Takes the list as raw JSON so that tests can also pass null or a text. The replacement serves
  // one fetch, so it must be in place before the chooser opens.
  void openChooserWith(const std::string& list) {
    shop.replaceNext("my_address", R"({"state":true,"data":{"address":)" + list + "}}");
    openChooser();
  }
  // Puts the chooser on top of a checkout with one article, so that back() leads to a page that
  // can send an order.
  void openChooserFromCheckout() {
    basket().addOrder(apples(1));
    open(ShopSureLayer::create());
    tap("收货信息");
  }
  // Leaves out the id, which the shop assigns, and the default mark, which has its own box.
  void fillForm(const AddressInfo& info) {
    fill(kContact, info.consignee);
    fill(kPhone, info.phone_mob);
    fill(kStreet, info.address);
  }
  // From the chooser; the app gets the shop's answer at release(office.phone_mob).
  void addOfficeAnsweredLater() {
    tap(pictures::kAddAddress);
    fillForm(office);
    // The phone number picks this one request out of others to the same action, so they can be
    // answered first.
    hold(office.phone_mob);
    tap("保存");
  }
  void submitOrder() {
    tap("使用余额");
    tap("提交订单");
  }

  // An empty text means that nothing is selected, so a comparison with an expected id fails
  // instead of reading through null.
  std::string selectedId() const {
    const AddressInfo* selected = addresses().selectedAddress();
    return selected ? selected->addr_id : "";
  }
  // The radio marks from the top, such as "-x-" for the middle one of three.
  std::string marks() const {
    // Sorted from high to low because y grows upwards. Both kinds of mark go into one map by
    // height, which puts them in the order seen on the screen; marks at the same height would
    // merge into one.
    std::map<float, char, std::greater<>> byHeight;
    for (const auto& item : matches(pictures::kRadioOff)) byHeight[item.frame.top()] = '-';
    for (const auto& item : matches(pictures::kRadioOn)) byHeight[item.frame.top()] = 'x';
    std::string text;
    for (const auto& [height, mark] : byHeight) text += mark;
    return text;
  }
  // Adding, editing and choosing a default use the same action, so this counts them together,
  // oldest first.
  std::vector<demo::Request> saves() const { return shop.requests("add_address"); }
  // Ways for the next save to be refused or to fail, with what the customer is told.
  struct Mishap {
    std::function<void()> cause;
    std::string told;
  };
  // A refusal is a successful envelope around a false state and brings the shop's own words. An
  // error page and a lost connection both read as a network error. The cause arranges one coming
  // reply, so it has to run before the save.
  std::vector<Mishap> saveMishaps() {
    return {{[this] {
               shop.replaceNext("add_address",
                                R"({"state":true,"data":{"state":false,"message":"超出配送范围"}})");
             },
             "超出配送范围"},
            {[this] { shop.replaceNext("add_address", "<html>", 500); }, "网络错误"},
            {[this] { shop.dropNext("add_address"); }, "网络错误"}};
  }
  // Counting from the top, as `tap` does.
  int cardOf(const std::string& consignee) const {
    const float top = match(consignee).frame.top();
    // Counts the edit buttons above the name and adds one: no button above gives card 1, one
    // button gives card 2. This needs a card's own button to lie no higher than its name.
    return 1 + static_cast<int>(std::ranges::count_if(
                   matches("编辑"), [&](const driver::Item& button) { return button.frame.top() > top; }));
  }

  // The street holds & and =, which would break up the form data if they went out unencoded. The
  // id is empty because the shop has not given one yet.
  const AddressInfo office{"", "张江路1号 A&B座=3层", "周晓", "13712345678", "", true};
};

TEST_F(Addresses, TheShopsDefaultIsSelectedAndElseTheLast) {
  // The digits are the remarks of entries 1 to 3. The last entry of the list is the top card, so
  // "100" selects entry 1 and marks the bottom one, "--x". With "000" no default is given and the
  // last entry, on top, is selected.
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

TEST_F(Addresses, AnAnswerThatComesAfterThatOfALaterChangeDoesNotUndoIt) {
  // Two edits of one address.
  openChooser();
  for (const char* phone : {"13911110001", "13911110002"}) {
    tap("编辑", cardOf(parents.consignee));
    fill(kPhone, phone);
    // The first edit is held while the second is answered at once. Released afterwards, the older
    // answer must not bring its phone number back.
    if (phone == std::string("13911110001")) hold(phone);
    tap("保存");
    back();
  }
  release("13911110001");
  const auto held = std::ranges::find(addresses().getAddressList(), parents.addr_id, &AddressInfo::addr_id);
  ASSERT_NE(held, addresses().getAddressList().end());
  EXPECT_EQ(held->phone_mob, "13911110002");
  back();

  // Two new defaults.
  hold("remark=1&addr_id=" + parents.addr_id);
  openChooser();
  tap("默认地址", cardOf(parents.consignee));
  back();
  openChooser();
  tap("默认地址", cardOf(home.consignee));
  // The answer for parents now arrives after the one for home. The default that was sent last has
  // to win, not the one answered last.
  release("remark=1&addr_id=" + parents.addr_id);
  EXPECT_EQ(selectedId(), home.addr_id);
}

TEST_F(Addresses, AnEditThatLeavesTheDefaultAloneLetsANewDefaultSentBeforeItTakeEffect) {
  openChooserFromCheckout();
  tap(pictures::kAddAddress);
  fillForm(office);
  tap("保存");
  hold("remark=1&addr_id=" + parents.addr_id);
  // Without settling, the next tap can still reach the page while the new default is under way.
  tapWithoutSettling("默认地址", cardOf(parents.consignee));
  // Past the overlay, which the back key hides. A list that the chooser fetched would hide a wrong
  // selection.
  tap("编辑");
  shop.dropNext("my_address");
  back();
  tap("编辑", cardOf(home.consignee));
  fill(kContact, "林建华");
  tap("保存");
  // The edit says nothing in favour of home as default, so it must not count as a later choice
  // that cancels the pending one.
  EXPECT_EQ(saves().back().field("remark"), "0");
  release("remark=1&addr_id=" + parents.addr_id);
  EXPECT_EQ(selectedId(), parents.addr_id);
  // Both fetches on the way back to the checkout would have to come from the shop. With this one
  // lost, the selection has to be right in the app's own store.
  shop.dropNext("my_address");
  back();
  back();
  ASSERT_TRUE(front<ShopSureLayer>());
  submitOrder();
  ASSERT_EQ(orders().size(), 1u);
  EXPECT_EQ(orders()[0].field("truename"), parents.consignee);
}

TEST_F(Addresses, AListThatTheShopMadeBeforeAnEditDoesNotUndoIt) {
  openChooser();
  tap("编辑", cardOf(parents.consignee));
  fill(kContact, "林建华");
  hold("addr_id=" + parents.addr_id);
  tap("保存");
  // The list that the chooser asks for as the form closes was made before the edit, and comes after it.
  hold("a=my_address");
  // Stands for a list read before the edit: it has the plain name 客 with the id and home as
  // default. It is released after the edit's answer, so taking its texts over would undo the edit.
  shop.replaceNext("my_address", R"({"state":true,"data":{"address":[)" + entry(parents.addr_id, "0") + "," +
                                     entry(home.addr_id, "1") + "]}}");
  back();
  release("addr_id=" + parents.addr_id);
  release("a=my_address");
  EXPECT_TRUE(shows("林建华"));
  EXPECT_FALSE(shows("客" + parents.addr_id));
  ASSERT_EQ(addresses().getAddressList().size(), 2u);
}

TEST_F(Addresses, AFormOpenedWhileItsEditIsUnderWayShowsTheEditAndSendsItOn) {
  openChooser();
  tap("编辑", cardOf(parents.consignee));
  fill(kContact, "林建华");
  // Ticks the default box, so the edit carries a new name and a new default at once.
  tap(pictures::kRadioOff);
  hold("addr_id=" + parents.addr_id);
  tap("保存");
  shop.dropNext("my_address");
  back();
  EXPECT_TRUE(shows("林建华"));
  // The new name shows at once, but home on top stays marked until the shop has agreed to the new
  // default.
  EXPECT_EQ(marks(), "x-");
  tap("编辑", 2);
  EXPECT_TRUE(shows("林建华"));
  // The form has a single box. It is ticked because the form opens with the edit that is under
  // way, not with the stored address.
  EXPECT_EQ(marks(), "x");
  fill(kPhone, "13911110003");
  tap("保存");
  // The second save changes just the phone, yet has to repeat the name and the default of the
  // first. Sent from the stored address, it would take both back.
  EXPECT_THAT(saves().back().fields, IsSupersetOf(demo::Fields{{"consignee", "林建华"},
                                                               {"phone_mob", "13911110003"},
                                                               {"address", parents.address},
                                                               {"remark", "1"}}));
  release("addr_id=" + parents.addr_id);
  EXPECT_EQ(selectedId(), parents.addr_id);
}

TEST_F(Addresses, ADefaultTappedWhileAnEditIsUnderWaySendsTheEditedTexts) {
  openChooser();
  tap("编辑", 2);
  fill(kContact, "林建华");
  fill(kStreet, office.address);
  hold("addr_id=" + parents.addr_id);
  tap("保存");
  shop.dropNext("my_address");
  back();
  tap("默认地址", 2);
  // A new default is sent as a complete address, so its texts have to come from the pending edit,
  // or the shop would get the old name and street again.
  EXPECT_THAT(saves().back().fields, IsSupersetOf(demo::Fields{{"addr_id", parents.addr_id},
                                                               {"consignee", "林建华"},
                                                               {"phone_mob", parents.phone_mob},
                                                               {"address", office.address},
                                                               {"remark", "1"}}));
  release("addr_id=" + parents.addr_id);
  EXPECT_EQ(selectedId(), parents.addr_id);
  EXPECT_TRUE(shows("林建华") && shows(office.address));
}

// The chooser and the management list show the edit while it is under way, and what the shop holds after.
TEST_F(Addresses, AnEditThatIsRefusedOrFailsIsShownNoLonger) {
  for (const auto& [mishap, told] : saveMishaps()) {
    SCOPED_TRACE(told);
    openChooser();
    tap("编辑", cardOf(parents.consignee));
    fill(kContact, "林建华");
    mishap();
    // The mishap is already set as the answer to the save; holding it leaves time to look at both
    // lists while the edit is pending.
    hold("addr_id=" + parents.addr_id);
    tap("保存");
    // Without this loss the chooser would get a fresh list, and the test would not show that the
    // app itself takes the edit back.
    shop.dropNext("my_address");
    back();
    open(AddressManagerLayer::create(false));
    EXPECT_TRUE(shows("林建华"));
    EXPECT_FALSE(shows(parents.consignee));
    release("addr_id=" + parents.addr_id);
    EXPECT_EQ(lastToast(), told);
    EXPECT_FALSE(shows("林建华"));
    EXPECT_TRUE(shows(parents.consignee));
    shop.dropNext("my_address");
    // Uncovers the chooser, which was hidden when the refusal came and still has to show the old
    // name again.
    back();
    ASSERT_TRUE(front<SelectAddressLayer>());
    EXPECT_FALSE(shows("林建华"));
    EXPECT_TRUE(shows(parents.consignee));
    back();
  }
}

TEST_F(Addresses, CardsMaskPhonesOfAnyLength) {
  openChooserWith("[" + entry("1", "0", "13812345678") + "," + entry("2", "0", "5551234") + "," +
                  entry("3", "0", "110") + "," + entry("4", "0", "12") + "," +
                  entry("5", "0", "55512转分机8") + "]");
  // Characters four to seven become asterisks. 13812345678 gives 138****5678, and with nothing
  // behind the seventh, 5551234 gives 555****. 110 still gets the asterisks, 12 is too short and
  // stays whole. The last case counts characters, not bytes: 1, 2, 转 and 分 are hidden and 机8
  // remains.
  EXPECT_THAT(shownTexts(), IsSupersetOf({"138****5678", "555****", "110****", "12", "555****机8"}));
}

TEST_F(Addresses, AListOfRubbishLeavesNothingToSendAnOrderTo) {
  for (const char* list : {"[]", "null", R"("none")"}) {
    // Starts from a filled store, so an empty one afterwards shows that the answer replaced it.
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
  // Home was stored last and therefore stands on top, selected.
  EXPECT_EQ(marks(), "x-");
  tap(parents.consignee);
  EXPECT_EQ(marks(), "-x");
  EXPECT_EQ(selectedId(), parents.addr_id);
  // Tapping a card chooses it for this order in the app alone. Changing the default is what sends
  // a save.
  EXPECT_THAT(saves(), IsEmpty());
  shot("address-rows");
}

TEST_F(Addresses, TheDefaultMovesOnlyWhenTheShopAgrees) {
  openChooser();
  // The envelope succeeds but the inner state is false, so the mark must stay where it is. The
  // next tap gets the shop's normal answer.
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
  // The new address comes on top and is selected, so the tap on 编辑 without a number opens it.
  EXPECT_EQ(marks(), "x--");
  tap("编辑");
  fill(kPhone, "13700000001");
  tap("保存");
  // A saved edit leaves its form open, while a saved add returned to the chooser by itself. That
  // is why two steps back lead to the checkout here.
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
  // The new card pushed parents from second to third place. A card has to go by its address, not
  // by the position it was made with.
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
  // The default is sent with all texts of its card. After the lost fetch the card must have taken
  // the new street from the store.
  EXPECT_EQ(saves().back().field("address"), office.address);
}

TEST_F(Addresses, EditingMovesTheDefaultOnlyWhenTheBoxIsTapped) {
  openChooser();
  tap("默认地址", 2);
  // Saves the default's form unchanged and then that of the other address. Neither may move the
  // default, in whichever state the box was opened.
  for (const int card : {2, 1}) {
    tap("编辑", card);
    tap("保存");
    back();
    EXPECT_EQ(selectedId(), parents.addr_id) << card;
  }
  tap("编辑", 1);
  // Home is not the default here, so its form has an empty box to tap.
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
  // Parents is still in the list but is not taken in place of the deleted address; an order goes
  // to an address that was chosen.
  EXPECT_THAT(orders(), IsEmpty());
}

TEST_F(Addresses, ALateDeletionLeavesAnOpenFormAlone) {
  openChooser();
  holdReply("del_address");
  // Going on without settling lets the form open before the overlay of the deletion gets in the
  // way.
  tapWithoutSettling("删除", 2);
  tap("编辑");
  releaseReply("del_address");
  ASSERT_TRUE(front<ChangeAddressLayer>());
  back();
  // One mark is left: the deletion took its card away behind the form without closing the form.
  EXPECT_EQ(marks(), "x");
}

TEST_F(Addresses, ADefaultAndAnEditMadeJustBeforeLeavingDecideWhereTheOrderGoes) {
  openChooserFromCheckout();
  hold();
  tap("默认地址", 2);
  // Leaves the chooser before the shop has answered. The checkout has to follow the answer,
  // although the page that asked is closed.
  back();
  release();
  EXPECT_EQ(selectedId(), parents.addr_id);
  EXPECT_TRUE(shows(parents.consignee));

  tap(parents.consignee);
  tap("编辑", 2);
  fill(kStreet, office.address);
  hold();
  tap("保存");
  // The form stays open while its save is held, so one step leads to the chooser and the next to
  // the checkout.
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
  // The answer comes after both the form and the chooser are gone and must still put the new
  // address into the checkout.
  EXPECT_EQ(orders()[0].field("truename"), office.consignee);
}

TEST_F(Addresses, ARefusedAddAnsweredAfterAnAcceptedDefaultIsToldAsRefused) {
  openChooser();
  // Meant for the add, which is the next save to be sent. The default that follows gets the shop's
  // normal answer.
  shop.replaceNext("add_address", R"({"state":true,"data":{"state":false,"message":"超出配送范围"}})");
  addOfficeAnsweredLater();
  back();
  // The shop takes the default at once, on the URL of the add.
  tap("默认地址", 2);
  // Two requests to one action are open, and the older is answered last. Its refusal has to be
  // matched to the add; matched to the default, it would undo a choice the shop accepted.
  release(office.phone_mob);
  EXPECT_THAT(toasts(), ElementsAre("超出配送范围"));
  EXPECT_EQ(selectedId(), parents.addr_id);
  EXPECT_EQ(marks(), "-x");
  EXPECT_FALSE(shows(office.consignee));
}

TEST_F(Addresses, ChangesAnsweredInAnotherOrderEachKeepTheirOwnId) {
  const AddressInfo stall{"", "张江路2号", "周二", "13712340000", "", true};
  openChooser();
  addOfficeAnsweredLater();
  back();
  tap(pictures::kAddAddress);
  fillForm(stall);
  tap("保存");
  tap("编辑", cardOf(parents.consignee));
  fill(kContact, "林建华");
  tap("保存");
  back();
  release(office.phone_mob);
  std::map<std::string, std::string> idsByName;
  for (const AddressInfo& held : addresses().getAddressList()) idsByName[held.consignee] = held.addr_id;
  // Ids follow the order in which the shop took the requests, not that of the answers: office was
  // sent first and gets 401 although stall, with 402, was answered before it.
  EXPECT_THAT(idsByName, testing::UnorderedElementsAre(testing::Pair(office.consignee, "401"),
                                                       testing::Pair(stall.consignee, "402"),
                                                       testing::Pair(home.consignee, home.addr_id),
                                                       testing::Pair("林建华", parents.addr_id)));
}

TEST_F(Addresses, AFailedFetchAfterAChangeKeepsTheListWithTheChange) {
  openChooser();
  tap(pictures::kAddAddress);
  fillForm(office);
  // Lost is the fetch that follows the accepted add, not the add itself, so the toasts are a
  // success and then a network error.
  shop.dropNext("my_address");
  tap("保存");
  ASSERT_TRUE(front<SelectAddressLayer>());
  tap("编辑", cardOf(parents.consignee));
  fill(kContact, "林建华");
  tap("保存");
  shop.dropNext("my_address");
  back();
  EXPECT_THAT(toasts(), ElementsAre("保存成功", "网络错误", "保存成功", "网络错误"));
  for (const char* name : {"林小满", "林建华", "周晓"}) EXPECT_TRUE(shows(name)) << name;
  EXPECT_EQ(addresses().getAddressList().size(), 3u);
  // Office was added as the default, and the later edit of parents leaves that selection alone.
  EXPECT_EQ(selectedId(), "401");
}

TEST_F(Addresses, TheChooserInFrontShowsAChangeAnsweredLate) {
  openChooser();
  // Each reply comes after the chooser's own fetch failed.
  const auto answerLate = [&](const std::string& action) {
    shop.dropNext("my_address");
    back();
    EXPECT_TRUE(front<SelectAddressLayer>());
    release(action);
  };
  tap(pictures::kAddAddress);
  fillForm(office);
  hold("add_address");
  tap("保存");
  answerLate("add_address");
  EXPECT_TRUE(shows(office.consignee));
  EXPECT_EQ(selectedId(), "401");

  tap("编辑", cardOf(parents.consignee));
  fill(kContact, "林建华");
  hold("add_address");
  tap("保存");
  answerLate("add_address");
  EXPECT_TRUE(shows("林建华"));
  EXPECT_FALSE(shows(parents.consignee));

  // The overlay that the deletion brings would keep the finger from the form.
  hold("del_address");
  tapWithoutSettling("删除", cardOf(home.consignee));
  tap("编辑");
  answerLate("del_address");
  EXPECT_FALSE(shows(home.consignee));
  EXPECT_TRUE(shows(office.consignee) && shows("林建华"));
}

TEST_F(Addresses, NoOrderGoesOutWhileTheChosenAddressIsChanging) {
  // The cases build on each other at the shop: the second expects the name that the first saved,
  // and the third deletes that address for good.
  const struct {
    std::string action;
    std::function<void()> change;  // On the chooser.
    std::string shownAfter;        // The consignee that the checkout shows after the answer, if any.
  } cases[] = {
      {"add_address",
       [&] {
         tap("编辑");
         fill(kContact, "林大满");
         tap("保存");
         back();
       },
       "林大满"},
      {"del_address",
       [&] {
         shop.replaceNext("del_address", R"({"state":true,"data":{"state":false,"message":"删除失败"}})");
         tap("删除");
       },
       "林大满"},
      {"del_address", [&] { tap("删除"); }, ""},
  };
  for (const auto& [action, change, shownAfter] : cases) {
    SCOPED_TRACE(action + " " + shownAfter);
    // Empties the app's store, so that the case begins with the list that the shop holds by now.
    addresses().clear();
    const std::size_t ordersBefore = orders().size();
    openChooserFromCheckout();
    hold(action);
    change();
    back();
    // The change is still open, so the order is held back. The way of payment chosen here stays,
    // and the button alone is tapped after the answer.
    submitOrder();
    EXPECT_EQ(orders().size(), ordersBefore);
    release(action);
    ASSERT_TRUE(front<ShopSureLayer>());
    // With no address left the checkout shows its prompt for one again.
    EXPECT_TRUE(shows(shownAfter.empty() ? "收货信息" : shownAfter));
    tap("提交订单");
    if (shownAfter.empty()) {
      EXPECT_EQ(lastToast(), "亲，您还没有收货地址哦");
      EXPECT_EQ(orders().size(), ordersBefore);
    } else {
      ASSERT_EQ(orders().size(), ordersBefore + 1);
      EXPECT_EQ(orders().back().field("truename"), shownAfter);
    }
    back();
  }
}

TEST_F(Addresses, ALateRefusalOrFailureIsToldWhicheverPageIsInFront) {
  for (const auto& [mishap, told] : saveMishaps()) {
    SCOPED_TRACE(told);
    open(AddAddressLayer::create());
    fillForm(office);
    mishap();
    hold("add_address");
    tap("保存");
    back();
    // Forgets the earlier toasts, so the one checked below must come from the late answer.
    forgetHostCalls();
    release("add_address");
    EXPECT_THAT(toasts(), ElementsAre(told));
    EXPECT_FALSE(shows(office.consignee));
  }
  EXPECT_THAT(addresses().getAddressList(), IsEmpty());
}

// The next customer also orders while the first one's add is under way: it was no change of theirs.
TEST_F(Addresses, AnAddressAnsweredAfterItsCustomerLeftIsNotTheNextCustomersNorHoldsUpTheirOrder) {
  const AddressInfo theirs{"", "张江路9号", "王小二", "13600000000", "", true};
  openChooserFromCheckout();
  addOfficeAnsweredLater();
  // Leaves the form, the chooser and the checkout, so that the next customer starts with new
  // pages.
  for (int page = 0; page < 3; ++page) back();
  changeCustomer();

  openChooserFromCheckout();
  for (const AddressInfo& other : {office, home, parents}) EXPECT_FALSE(shows(other.consignee));
  tap(pictures::kAddAddress);
  fillForm(theirs);
  tap("保存");
  back();
  for (const AddressInfo& other : {office, home, parents}) EXPECT_FALSE(shows(other.consignee));
  tap("支付方式");
  tap("支付宝");
  tap("提交订单");
  // The open add belongs to the customer who left. If it still counted as a pending change, this
  // order would be held back.
  ASSERT_EQ(orders().size(), 1u);
  EXPECT_THAT(orders()[0].fields,
              IsSupersetOf(demo::Fields{
                  {"truename", theirs.consignee}, {"tel", theirs.phone_mob}, {"address", theirs.address}}));

  forgetHostCalls();
  release(office.phone_mob);
  // The late answer is dropped without a word: no toast for a customer who did not ask, and no
  // entry in their list.
  EXPECT_THAT(hostLines(), IsEmpty());
  ASSERT_EQ(addresses().getAddressList().size(), 1u);
  EXPECT_EQ(addresses().getAddressList()[0].consignee, theirs.consignee);
}

TEST_F(Addresses, ANewAddressNeedsAContactAndAPhoneAndIsSentOnce) {
  open(AddAddressLayer::create());
  // The contact is checked before the phone, so an empty form names the contact first. Neither
  // attempt may reach the shop.
  tap("保存");
  EXPECT_EQ(lastToast(), "请填写联系人");
  fill(kContact, office.consignee);
  tap("保存");
  EXPECT_EQ(lastToast(), "请填写联系电话");
  EXPECT_THAT(saves(), IsEmpty());

  fillForm(office);
  holdReply("add_address");
  // Not settling here leaves the first save open, so the second tap falls into the wait and must
  // not send the address twice.
  tapWithoutSettling("保存");
  tap("保存");
  releaseReply("add_address");
  EXPECT_EQ(saves().size(), 1u);
  EXPECT_EQ(lastToast(), "保存成功");
  EXPECT_EQ(selectedId(), "401");
}

TEST_F(Addresses, AFailedSaveStoresNothingAndCanBeRepeated) {
  // Replies without a verdict bring no toast, and neither does a message without a state. The last
  // case signs the customer out and so has to stay last.
  const struct {
    std::string reply;
    std::vector<std::string> toasts;
  } cases[] = {{"<html>", {"网络错误"}},
               {R"({"state":true})", {}},
               {R"({"data":{"message":"?"}})", {}},
               {R"({"data":{"state":false,"message":"超出配送范围"}})", {"超出配送范围"}},
               {R"({"data":{"state":true,"login_state":0}})", {"您的帐号已在其他地方登录，请重新登录"}}};
  addresses().setAddressList({home});
  // The plus turns each lambda into a plain function pointer. Two lambdas have different types and
  // could not share this list otherwise.
  for (AddressForm* (*make)(const AddressInfo&) :
       {+[](const AddressInfo&) -> AddressForm* { return AddAddressLayer::create(); },
        +[](const AddressInfo& info) -> AddressForm* { return ChangeAddressLayer::create(info); }}) {
    // Signs in for each form because the last reply of the round before ended the login.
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
      // The same form object must still be in front, so what was typed is kept and the next round
      // can save again.
      ASSERT_EQ(front<AddressForm>(), form);
      // Office was in the form each time; home in the store shows that nothing is written before
      // the shop agrees.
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
  // The name is the text that was shortened, found by its ellipsis. The iterator points into
  // texts, which therefore has to stay alive.
  const auto cut = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with("…"); });
  ASSERT_NE(cut, texts.end());
  EXPECT_LT(frameOf(*cut).right(), frameOf("138****5678").left());
  // As y grows upwards, the top of the address below the bottom of the name means they do not
  // overlap. Finding the address by its full text also shows that it was not cut.
  EXPECT_LT(frameOf(name + name + name).top(), frameOf(*cut).bottom());
}

TEST_F(Addresses, TheManagementPageListsTheStoreInBothLooks) {
  addresses().setAddressList({home, parents});
  open(AddressManagerLayer::create(true));
  shot("address-manage");
  EXPECT_TRUE(shows("管理") && shows("添加地址：") && shows(parents.address));
  EXPECT_FALSE(shows("删除"));
  // It follows the store while it is shown.
  addresses().editAddress(
      {parents.addr_id, "杭州市西湖区翠竹路8号", parents.consignee, parents.phone_mob, "", false});
  // The page was already open when the store changed, so the new street can appear only if the
  // page listens to the store.
  EXPECT_TRUE(shows("杭州市西湖区翠竹路8号"));
  EXPECT_FALSE(shows(parents.address));
  back();

  open(AddressManagerLayer::create(false));
  shot("address-view");
  EXPECT_FALSE(shows("添加地址："));
  tap("删除", 2);
  EXPECT_TRUE(shows(parents.consignee));
  EXPECT_THAT(shop.requests("del_address"), IsEmpty());

  // Two steps up from the name: the card that holds the text, then the view that holds the cards.
  auto* view = dynamic_cast<AddressManagerView*>(match(parents.consignee).node->getParent()->getParent());
  ASSERT_TRUE(view);
  // No request went out for the tap, so the shop's consent is handed in directly. It has no id;
  // the view has to remember which card was tapped for deletion.
  view->getInfos(R"({"data":{"state":true,"message":"删除成功"}})", "");
  EXPECT_FALSE(shows(parents.consignee));
  EXPECT_TRUE(shows(home.consignee));

  // Takes the card itself, not the text in it, hence the parent.
  view->removeOneSpirte(match(home.consignee).node->getParent());
  EXPECT_FALSE(shows(home.consignee));
  EXPECT_EQ(view->height(), 0);

  // The amounts add up, 3 and then 3 + 4 = 7, and one label is rewritten, so the old total is
  // gone.
  for (const int amount : {3, 4}) front<AddressManagerLayer>()->addTotalPrice(amount);
  EXPECT_TRUE(shows("总计：7") && !shows("总计：3"));
}

TEST_F(Addresses, OnlyTheAddFormStretchesAPictureBoxToItsWidth) {
  const char* picture = pictures::kSearchField;
  const auto* form = open(AddAddressLayer::create());
  // Compared with a tolerance because the width comes out of a scaling, which need not hit 570
  // exactly.
  EXPECT_NEAR(form->createMyEditBox(kStreet, picture, picture)->frame().size.width, 570, 0.1);
  // The edit form leaves the picture at its own width, so the expected value is read from the
  // picture.
  EXPECT_EQ(ChangeAddressLayer::createMyEditBox(kStreet, picture, picture)->frame().size.width,
            Sprite::create(picture)->width());
}

}  // namespace
