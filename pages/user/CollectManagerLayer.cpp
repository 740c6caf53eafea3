/*
 * Fetches the customer's favourites, shows each as a row that can be ticked, and asks the shop to
 * delete the ticked ones. Both requests are answered through replaceData(), where the tag tells
 * the list from the outcome of a deletion. The rows are the only record of what is ticked:
 * collectRows keeps them, and each carries its favourite's id as its name.
 */
#include "pages/user/CollectManagerLayer.h"

#include <ranges>

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/Utils.h"
#include "app/XMain.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/home/ProductInfoLayer.h"
#include "widgets/Layout.h"
#include "widgets/XMenuMulLayer.h"
#include "widgets/XScrollView.h"
#include "widgets/XToast.h"

namespace {

constexpr auto kListTag = "getmycollect";
constexpr auto kDeleteTag = "deletemycollect";

constexpr float kRowHeight = 220;
// The picture is centred in the row: 16 below, 188 high and 16 above make 220. It ends at 95 + 250
// = 345, which leaves 45 before the texts.
constexpr Rect kPicture{{95, 16}, {250, 188}};
constexpr float kTextLeft = 390;
constexpr float kTextGap = 20;
constexpr int kNameUnits = 24;
constexpr int kDescriptionUnits = 38;

void addTexts(XLayer& row, const ProductInfo& product) {
  const float room = row.width() - kTextLeft - theme::kMargin;
  float top = kPicture.top();
  for (Label* label : {ui::fittedLabel(Utils::SubHanZi(product.name, kNameUnits), 32, theme::kInk, room),
                       ui::paragraphLabel(product.description, 30, theme::kFaintText,
                                          {.width = room, .lines = 2, .units = kDescriptionUnits}),
                       ui::fittedLabel("¥" + product.price, 26, theme::kOrange, room)}) {
    row.add(label, {kTextLeft, top}, anchor::kTopLeft);
    // Each label hangs from the one above, and truncating keeps the position whole: from 204, a
    // label 40.5 high gives 163.5, then 163, and the next top is 143.
    top = std::trunc(top - label->height()) - kTextGap;
  }
}

XLayer* rowLook(const ProductInfo& product, const char* radio) {
  XLayer* row = ui::row(kRowHeight);
  row->add(Sprite::create(radio), {theme::kMargin, row->centre().y}, anchor::kLeft);
  ProductInfoLayer::addPicture(*row, product, kPicture);
  addTexts(*row, product);
  ui::addBottomLine(*row);
  return row;
}

}  // namespace

void CollectManagerLayer::build() {
  setLayerTitle("管理我的收藏");
  addOtherMenu(ui::titleBarButton("删除", listener(&CollectManagerLayer::menuManagerClickCallback)));
  // The last customer's uid outlives the log-out, and a request would carry it.
  if (XMain::getInstance()->isLogin()) addMsgCallBackListener(XHttp::getInstance()->getMyCollect(kListTag));
}

XMenuMulLayer* CollectManagerLayer::createMenuNode(const ProductInfo& favourite) const {
  // The two looks differ only in the radio picture, so ticking swaps one for the other without
  // moving anything.
  auto* row = XMenuMulLayer::create(rowLook(favourite, pictures::kRadioOff),
                                    rowLook(favourite, pictures::kRadioOn), nullptr, nullptr);
  row->setSelectType(XSelectType::Overlay);
  // The deletion reads the id back from this name. It is the favourite's own id, not the
  // product's.
  row->setName(favourite.id);
  return row;
}

void CollectManagerLayer::menuManagerClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  if (!XMain::getInstance()->isLogin()) return XToast::show("请先登录");
  std::vector<std::string> ids;
  for (const XMenuMulLayer* row : collectRows) {
    if (row->isSelected) ids.push_back(row->getName());
  }
  addMsgCallBackListener(XHttp::getInstance()->removeCollect(ids, kDeleteTag));
}

void CollectManagerLayer::replaceData(const rapidjson::Value& data, XReadJson*, const std::string& tag) {
  if (tag == kListTag) showList(data);
  if (tag == kDeleteTag) showOutcome(data);
}

void CollectManagerLayer::showList(const rapidjson::Value& data) {
  const auto favourites = XReadJson::getArray_json(data, "collections");
  // Without a "collections" array the page stays empty below its title.
  if (!favourites) return;
  XLayer* content = XLayer::create();
  ui::BottomUpStack stack{*content};
  // Stacking starts at the bottom, so walking backwards puts the shop's first favourite on top.
  for (const rapidjson::Value& favourite : std::views::reverse(*favourites)) {
    collectRows.push_back(stack.add(createMenuNode(readProductInfo(favourite)), ProductInfoLayer::kGap));
  }
  stack.resizeOwner();
  add(XScrollView::create(bodySize()))->addSpriteNames(content);
}

void CollectManagerLayer::showOutcome(const rapidjson::Value& data) {
  XToast::show(XReadJson::getString_json(data, "message"));
  // After a success a new page takes this one's place and fetches the list afresh. After a refusal
  // this page stays, with its ticks.
  if (XReadJson::getBooleanValue_json(data, "state")) navigation::replace(create());
}
