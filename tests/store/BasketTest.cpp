/*
 * Tests the basket store by itself: how lines merge, what is announced, what is submitted with an
 * order and what is accepted from its file. Each test works on a basket of its own and compares
 * whole lines or the exact JSON. File tests write shopping.txt first and then call initData, which
 * replaces whatever the basket held.
 */
#include <climits>
#include <cmath>
#include <filesystem>

#include "app/Events.h"
#include "net/XReadJson.h"
#include "store/ShoppingDataManager.h"
#include "tests/support/Disk.h"
#include "tests/support/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class BasketStore : public SceneTest {
 protected:
  ShoppingDataManager basket;
};

TEST_F(BasketStore, MergesLinesByIdAndAnnouncesEveryChangeAfterwards) {
  std::vector<int> counts;
  engine::EventListener listener;
  // Reads the totals inside the event, so a change announced before it was made would show the old
  // count.
  listener.listen(events::kOrderNumberChange, [&] { counts.push_back(basket.totals().count); });

  basket.addOrder({"1", 1, 3, "白菜", "first.png", "old"});
  basket.addOrder({"2", 2, 1.25, "葱"});
  // The same id adds its count and brings the new price and description, while name and picture
  // stay. That gives 3 * 3.5 + 2 * 1.25 = 13 for 5 pieces.
  basket.addOrder({"1", 2, 3.5, "other", "other.png", "new"});
  EXPECT_THAT(basket.totals(), FieldsAre(5, 13));
  // Taking 5 from 2 stops at 0, and the line stays in the basket.
  basket.subOrder("2", 5);
  basket.removeOrder("absent");
  EXPECT_THAT(basket.getAllShopping(), ElementsAre(FieldsAre("1", 3, 3.5, "白菜", "first.png", "new"),
                                                   FieldsAre("2", 0, 1.25, "葱", "", "")));
  basket.removeOrder(basket.getAllShopping().front().id);
  EXPECT_EQ(basket.getAllShopping().size(), 1u);
  basket.clearOrder();
  EXPECT_EQ(basket.getSubOrder(), "[]");
  // One count for each of the seven calls. The second 3 is the removal of an absent id, which is
  // announced too, and the last 0 is clearing.
  EXPECT_THAT(counts, ElementsAre(1, 3, 5, 3, 3, 0, 0));
  EXPECT_FALSE(hasData("shopping.txt"));
}

TEST_F(BasketStore, SubmitsEveryLine) {
  // The id is submitted as a number: leading space and trailing letters are ignored, and "ab"
  // gives 0. The price is the float 12.8 widened to double, hence its long tail. A line with count
  // 0 is sent as well.
  basket.addOrder({.id = " 12ab", .count = 2, .price = 12.8f, .descirble = "大\"个"});
  basket.addOrder({.id = "ab", .count = 0, .price = 5});
  EXPECT_EQ(basket.getSubOrder(),
            R"([{"catid":12,"count":2,"price":12.800000190734863,"descirble":"大\"个","spec_id":2},)"
            R"({"catid":0,"count":0,"price":5.0,"descirble":"","spec_id":2}])");
}

TEST_F(BasketStore, HostileNumbersStayNumbers) {
  // Adding INT_MAX twice to one id must stop at INT_MAX instead of overflowing. INT_MAX * 3e38 is
  // beyond the range of a float, yet the total has to stay finite.
  for (const char* id : {"1", "1", "99999999999999999999"}) basket.addOrder({id, INT_MAX, 3e38f});
  EXPECT_EQ(basket.getOrderNumberByID("1"), INT_MAX);
  EXPECT_EQ(basket.totals().count, INT_MAX);
  EXPECT_TRUE(std::isfinite(basket.totals().price));

  // JSON has no infinity, so written as it is it would make the whole order unreadable.
  basket.addOrder({"2", 1, INFINITY});
  rapidjson::Document submitted;
  EXPECT_TRUE(XReadJson::getJsonRootValueByJsonData(basket.getSubOrder(), submitted));
}

TEST_F(BasketStore, LoadsTheLinesOfItsFileAsTheyStand) {
  writeData("shopping.txt",
            R"({"shopping":[{"id":"1","count":2,"price":1.5,"descirble":"d"},7,{"id":"1","count":1}]})");
  basket.initData();
  // The 7 is no line and is skipped; the two lines with the same id are not merged on loading.
  EXPECT_EQ(basket.WriteToJson(), R"({"shopping":[{"id":"1","descirble":"d","count":2,"price":1.5},)"
                                  R"({"id":"1","descirble":"","count":1,"price":0.0}]})");
  basket.addOrder({"1", 1});
  // Both lines with id 1 take the added piece: 2 + 1 = 3 and 1 + 1 = 2. This call answers with the
  // first of them, the next one with the last.
  EXPECT_EQ(basket.getOrderInfo("1")->count, 3);
  EXPECT_EQ(basket.getOrderNumberByID("1"), 2);

  writeData("shopping.txt", R"({"shopping":{}})");
  basket.initData();
  EXPECT_TRUE(basket.getAllShopping().empty());
}

TEST_F(BasketStore, LeavesOutTheLinesWithNoGoodsOrNothingToPayFor) {
  // A negative count or price, an empty or absent id, and a zero or absent count each drop the
  // line. A price of 0, as in the good line beside it, is allowed.
  const char* damaged[] = {R"({"id":"2","count":-5,"price":12.8})", R"({"id":"3","count":1,"price":-64})",
                           R"({"id":"","count":1,"price":1})",      R"({"count":1,"price":1})",
                           R"({"id":"4","count":0,"price":1})",     R"({"id":"5","price":1})"};
  for (const char* line : damaged) {
    writeData("shopping.txt", std::string(R"({"shopping":[{"id":"1","count":1,"price":0},)") + line + "]}");
    basket.initData();
    EXPECT_THAT(basket.getAllShopping(), ElementsAre(FieldsAre("1", 1, 0, "", "", ""))) << line;
  }
}

TEST_F(BasketStore, AVastFileIsDamagedAndNotRead) {
  saveLongFile(dataFolder / "shopping.txt", R"({"shopping":[{"id":"1","count":2}]})", kVastFile);
  basket.addOrder({"2", 1});
  basket.initData();
  // The line added before loading is gone too: a file that is refused leaves an empty basket. Its
  // size below shows that loading did not rewrite it.
  EXPECT_TRUE(basket.getAllShopping().empty());
  EXPECT_EQ(std::filesystem::file_size(dataFolder / "shopping.txt"), kVastFile);
}

}  // namespace
