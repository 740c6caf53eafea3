/*
 * Fetches the categories once when the layer is built, then the products of one category at a
 * time. Both replies come in through replaceData, which tells them apart by tag: the first builds
 * the tabs and selects the foremost, the second appends rows. Taps on a tab and swipes meet in
 * selectTab, which goes on to empty the list and ask for the first page. The category, the page
 * count and the list of rows belong together and are reset together.
 */
#include "pages/home/HomeCatsLayer.h"

#include <algorithm>
#include <ranges>

#include "app/Navigation.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/home/GoodsLayer.h"
#include "pages/home/ProductInfoLayer.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"

namespace {

constexpr auto kCatsTag = "Cats";
constexpr auto kListTag = "List";

constexpr float kTabsAcross = 5;
constexpr float kTabPadding = 8;

// A swipe goes further across than the first share of the width, and less far up or down than the second.
constexpr float kSwipeLength = 0.5f;
constexpr float kSwipeDrift = 0.2f;

XLayer* tabLook(const std::string& name, Size size, bool current) {
  XLayer* look = ui::box(size, theme::kWhite);
  look->add(ui::fittedLabel(name, 32, current ? theme::kGreen : theme::kText, size.width - 2 * kTabPadding),
            look->centre());
  ui::addRule(*look, current ? theme::kGreen : theme::kHairline);
  return look;
}

}  // namespace

bool HomeCatsLayer::init(const SelectListener& callback) {
  selectListener = callback;
  return XLayer::init();
}

void HomeCatsLayer::build() {
  const float listHeight = height() - theme::kBarHeight;
  catBar = add(ui::box({width(), theme::kBarHeight}), {0, listHeight});

  XScrollView* list = add(XScrollView::create({width(), listHeight}));
  list->setLoadNewListener(listener(&HomeCatsLayer::loadNew));
  // It starts without height and takes its size from the rows that appendProducts stacks in it.
  goodsLayer = ui::box({width(), 0});
  list->addSpriteNames(goodsLayer);

  addMsgCallBackListener(XHttp::getInstance()->getCats(kCatsTag));
  listenForTouches(engine::TouchMode::Share);
}

void HomeCatsLayer::replaceData(const rapidjson::Value& data, XReadJson*, const std::string& tag) {
  if (tag == kCatsTag) showCategories(data);
  if (tag == kListTag) appendProducts(data);
}

void HomeCatsLayer::showCategories(const rapidjson::Value& data) {
  const auto categories = XReadJson::getArray_json(data, "cats");
  if (!categories) return;
  for (const auto& category : *categories) {
    addTab(XReadJson::getString_json(category, "id"), XReadJson::getString_json(category, "name"));
  }
  // With no categories, no tab is current and no products are asked for from here.
  if (!catButtons.empty()) selectTab(catButtons.front());
}

void HomeCatsLayer::addTab(const std::string& id, const std::string& name) {
  const Size size{width() / kTabsAcross, catBar->height()};
  XMenuNode* tab = ui::choiceButton([&](bool current) { return tabLook(name, size, current); },
                                    listener(&HomeCatsLayer::menuSelectClickCallback));
  tab->setName(id);
  // The number of tabs so far is the new tab's index, so the tab may join the list only
  // afterwards: the third one lands at 2 * width / 5.
  catBar->add(tab, {static_cast<float>(catButtons.size()) * size.width, 0}, anchor::kBottomLeft);
  catButtons.push_back(tab);
}

void HomeCatsLayer::selectTab(XMenuNode* tab) {
  currentTab = tab;
  for (XMenuNode* button : catButtons) button->setEnabled(button != tab);
  selectCats(tab->getName());
}

void HomeCatsLayer::selectCats(const std::string& id) {
  // selectCats is public, and there is no list to empty until build has run.
  if (goodsLayer) {
    goodsLayer->removeAllChildren();
    goodsLayer->setContentSize({width(), 0});
  }
  // These pointers refer to the rows just removed, and the next appendProducts would stack them
  // again.
  goodsNodes.clear();
  page = 0;
  catId = id;
  loadNew();
}

void HomeCatsLayer::loadNew() {
  // Only the latest request counts: an earlier one was for another category, or for this same page.
  constexpr bool kClearOthers = true;
  addMsgCallBackListener(XHttp::getInstance()->getGoodsList(catId, kListTag, page + 1), kClearOthers);
}

void HomeCatsLayer::appendProducts(const rapidjson::Value& data) {
  if (!XReadJson::isHave(data, "articles")) return;
  const auto products = XReadJson::getArray_json(XReadJson::getSubValue_json(data, "articles"), "res");
  if (!products) return;
  // Counted only when a product array has arrived, even an empty one. After page 2, loadNew asks
  // for page 3 until this line is reached again.
  ++page;
  for (const auto& product : *products) {
    goodsNodes.push_back(ProductInfoLayer::createButton(
        readProductInfo(product), true, listener(&HomeCatsLayer::menuSelectCatsClickCallback)));
  }
  // Positions count from the bottom, so a new page beneath moves the earlier rows too. All are
  // placed afresh, the last product first.
  ui::BottomUpStack stack{*goodsLayer};
  for (XMenuNode* row : std::views::reverse(goodsNodes)) stack.add(row, ProductInfoLayer::kGap);
  stack.resizeOwner();
}

void HomeCatsLayer::menuSelectClickCallback(XMenuNode* tab, XTouchType type) {
  if (type == XTouchType::Tap) selectTab(tab);
}

void HomeCatsLayer::menuSelectCatsClickCallback(XMenuNode* row, XTouchType type) {
  if (type == XTouchType::Tap) navigation::replace(GoodsLayer::create(row->getName()));
}

void HomeCatsLayer::onTouchEnded(const Touch& touch) {
  const Vec2 travel = touch.travel();
  // Both limits are shares of the width: at 750 across, a swipe must cover more than 375 sideways
  // and stay under 150 up or down.
  if (std::abs(travel.x) <= width() * kSwipeLength || std::abs(travel.y) >= width() * kSwipeDrift) return;
  // The content follows the finger, so a swipe to the right brings the tab on the left.
  selectNeighbour(travel.x > 0 ? -1 : 1);
}

void HomeCatsLayer::selectNeighbour(int step) {
  // A missing current tab is found at the end: with three tabs and a step of -1 the index would be
  // 2, which is within range, hence the separate test of currentTab. Beyond the first and last tab
  // nothing happens.
  const auto index = std::ranges::find(catButtons, currentTab) - catButtons.begin() + step;
  if (currentTab && index >= 0 && index < std::ssize(catButtons)) selectTab(catButtons[index]);
}
