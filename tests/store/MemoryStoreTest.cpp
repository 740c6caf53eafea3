/*
 * Tests the stores that keep addresses and orders in memory, and the readers that turn the shop's
 * JSON into records. Literal JSON goes through reply() into a reader or into replaceData. Each
 * AddressStore test has a fresh AddressDataManager and compares it as a short string such as
 * "ab*c", while the order tests work on the shared objects behind getIntanse, whose changes last
 * from one call to the next.
 */
#include <gmock/gmock.h>

#include "app/Events.h"
#include "app/Utils.h"
#include "net/XReadJson.h"
#include "store/AddressDataManager.h"
#include "store/OrderDataManager.h"
#include "store/OrderListManager.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

rapidjson::Document reply(const char* text) {
  rapidjson::Document doc;
  doc.Parse(text);
  return doc;
}

class AddressStore : public testing::Test {
 protected:
  // The ids in order, each selected one marked with a star.
  std::string list() const {
    std::string text;
    for (const AddressInfo& address : store.getAddressList())
      text += address.addr_id + (address.isDefault ? "*" : "");
    return text;
  }

  AddressDataManager store;
};

TEST_F(AddressStore, SelectsOneAddressAtMostAndAnnouncesSelectionsAndChanges) {
  std::vector<std::string> selections;
  std::vector<std::string> changes;
  engine::EventListener selectionListener;
  // list() runs while the event is being told, so each entry records the store as a listener finds
  // it at that moment. The listeners are declared after the vectors they write to and are
  // therefore destroyed first.
  selectionListener.listen(events::kSelectAddress, [&] { selections.push_back(list()); });
  engine::EventListener changeListener;
  changeListener.listen(events::kAddressListChange, [&] { changes.push_back(list()); });

  for (const char* id : {"a", "b", "c"}) store.addAddress({id});
  // Turns abc* into ab*c. The move of the star is told as a list change only: selections has no
  // entry for it.
  store.editAddress({.addr_id = "b", .address = "new door", .isDefault = true});
  EXPECT_EQ(list(), "ab*c");
  store.editAddress({.addr_id = "a"});
  EXPECT_EQ(store.selectedAddress()->address, "new door");
  store.removeAddress(store.selectedAddress()->addr_id);
  EXPECT_EQ(store.selectedAddress(), nullptr);
  store.selectAddress("a");
  // An unknown id takes the star away instead of leaving it on a, which gives the second "ac" in
  // selections.
  store.selectAddress("absent");
  // An address that the shop has listed already takes the place of the one held.
  store.addAddress({.addr_id = "a", .address = "again"});
  EXPECT_EQ(list(), "a*c");
  EXPECT_EQ(store.selectedAddress()->address, "again");
  store.clear();
  EXPECT_THAT(selections, ElementsAre("a*", "ab*", "abc*", "ac", "a*c", "ac", "a*c"));
  // Each change of the list is told before the selection that it brings.
  EXPECT_THAT(changes, ElementsAre("a", "a*b", "ab*c", "ab*c", "ab*c", "ac", "ac", ""));
}

TEST_F(AddressStore, TakesItsListFromAReply) {
  store.addAddress({"old"});
  // The numeric ids become strings. readAddressInfo takes an entry without a remark for a default
  // too, yet only the later of these two ends up with the star.
  store.replaceData(reply(R"({"address_all":[{"addr_id":1},{"addr_id":2,"remark":"1"}]})"), nullptr, "");
  EXPECT_EQ(list(), "12*");
}

TEST_F(AddressStore, ShowsWhatTheEditsUnderWaySentUntilTheirAnswers) {
  using Selection = AddressDataManager::Selection;
  const auto shown = [&] {
    std::string text;
    for (const AddressInfo& address : store.shownAddressList())
      text += address.consignee + (address.isDefault ? "* " : " ");
    return text;
  };
  store.setAddressList(
      {{.addr_id = "a", .consignee = "held"}, {.addr_id = "b", .consignee = "b", .isDefault = true}});
  const auto first =
      store.beginEdit({.addr_id = "a", .consignee = "first", .isDefault = true}, Selection::Changed);
  const auto second = store.beginEdit({.addr_id = "a", .consignee = "second"}, Selection::Left);
  const auto refused = store.beginEdit({.addr_id = "b", .consignee = "refused"}, Selection::Changed);
  // The selection moves only with the shop's answer.
  EXPECT_EQ(shown(), "second refused* ");
  // Only an edit sent with Selection::Changed counts here, so a still reports the true of its
  // first edit although the second came later.
  EXPECT_EQ(store.sentDefault("a"), true);
  EXPECT_EQ(store.sentDefault("b"), false);

  // An answer that stores nothing acts as a refusal: the held text b shows again.
  store.endChange(refused, [] {});
  EXPECT_EQ(shown(), "second b* ");
  EXPECT_EQ(store.sentDefault("b"), std::nullopt);
  // A default accepted after the first edit was sent outdates what it said of the selection, not its texts.
  const auto selection = store.beginChange();
  store.endChange(selection, [&] { store.selectAddress("b"); });
  EXPECT_EQ(store.sentDefault("a"), std::nullopt);
  // The second edit's answer outdates the first edit, whose answer changes nothing when it comes.
  store.endChange(second,
                  [&] { store.editAddress({.addr_id = "a", .consignee = "second"}, Selection::Left); });
  EXPECT_EQ(shown(), "second b* ");
  // The answers come in the order refused, selection, second, first. What counts is which change
  // was begun later, so this one may neither bring back the text "first" nor move the star to a.
  store.endChange(first,
                  [&] { store.editAddress({.addr_id = "a", .consignee = "first", .isDefault = true}); });
  EXPECT_EQ(shown(), "second b* ");
  EXPECT_FALSE(store.isChanging());

  // Another customer's list with the same id shows nothing of the edit.
  const auto left = store.beginEdit({.addr_id = "a", .consignee = "theirs"}, Selection::Left);
  store.forgetCustomer();
  store.setAddressList({{.addr_id = "a", .consignee = "mine"}});
  EXPECT_EQ(shown(), "mine ");
  store.endChange(left, [] {});
  EXPECT_EQ(shown(), "mine ");
}

TEST(Records, AnAddressIsTheDefaultUnlessItsRemarkIsZero) {
  EXPECT_THAT(readAddressInfo(reply(R"({"addr_id":3,"address":"a","consignee":"c","phone_mob":"p"})")),
              FieldsAre("3", "a", "c", "p", "", true));
  EXPECT_FALSE(readAddressInfo(reply(R"({"remark":0})")).isDefault);
}

TEST(Records, AListedOrderAddsUpItsProducts) {
  // The total is 2 x 3.50 + 1 x 0.25 = 7.25, from counts and prices given both as strings and as
  // numbers.
  const auto order = readOrderListInfo(reply(R"({"id":8,"refund":1,"dining":"3","tel":"t","pupoint":"p",
      "truename":"n","time":"1457140020","pros":[
        {"catid":"5","count":"2","price":"3.50","pname":"葱","plogourl":"u","status":1},{"count":1,"price":0.25}]})"));
  ASSERT_TRUE(order);
  EXPECT_THAT(*order, FieldsAre(ElementsAre(FieldsAre("5", 2, 3.5, "葱", "u", 1), testing::_), true, "8",
                                "7.25", "3", "订单号：8", "t", "p", "n", Utils::formatTimeToMin(1457140020),
                                testing::Optional(std::string("7.25"))));
  // An empty product list still makes an order, worth 0.00, whereas a null one makes none.
  EXPECT_EQ(readOrderListInfo(reply(R"({"pros":[]})")).value().total, "0.00");
  EXPECT_FALSE(readOrderListInfo(reply(R"({"pros":null})")));
}

TEST(DemonstrationOrders, AreMadeOnFirstUseAndCanBeChanged) {
  OrderDataManager::getIntanse()->removeOrder("e");
  OrderDataManager::getIntanse()->addNewOrder({"m"});
  const OrderDataManager& store = *OrderDataManager::getIntanse();
  std::string ids;
  for (const OrderDataInfo& order : store.getAllShopping()) ids += order.id;
  // Adding m does not replace the m already there, so the id stands at both ends of the list. The
  // lookup below finds the one with three goods.
  EXPECT_EQ(ids, "mdfghijklm");
  EXPECT_EQ(store.getOrderNumberByID("e"), nullptr);

  const std::vector<GoodsInfo>& goods = store.getOrderNumberByID("m")->goods;
  ASSERT_EQ(goods.size(), 3u);
  EXPECT_EQ(store.getOrderSubmit({goods[0]}), R"([{"catid":23,"count":5,"price":100.0,"spec_id":2}])");
}

TEST(ListedOrders, StartEmptyAndHaveNothingToSubmit) {
  OrderListManager& store = *OrderListManager::getIntanse();
  EXPECT_TRUE(store.getAllShopping().empty());
  store.addOrder({.id = "7", .total = "1.00"});
  store.addNewOrder({.id = "7", .total = "2.00"});
  // The later order with the same id does not displace the first in the lookup.
  EXPECT_EQ(store.getOrderNumberByID("7")->total, "1.00");
  EXPECT_EQ(store.getOrderSubmit(), "[]");
  // One removal is enough after both additions, and it returns the shared list to the empty state
  // that this test expects at its start.
  store.removeOrder("7");
  EXPECT_TRUE(store.getAllShopping().empty());
}

}  // namespace
