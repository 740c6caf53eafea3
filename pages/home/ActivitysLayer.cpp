/*
 * Asks the shop for its promotions on entering and turns the reply into a stack of cards. The
 * reply comes to replaceData, and one without the array leaves the list as it was.
 */
#include "pages/home/ActivitysLayer.h"

#include <ranges>

#include "app/Utils.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/home/ActivityLayer.h"
#include "widgets/Layout.h"

namespace {

ActivityLayer* cardFor(const rapidjson::Value& promotion) {
  const auto text = [&](const char* key) { return XReadJson::getString_json(promotion, key); };
  auto* card = engine::make<ActivityLayer>();
  card->addProductInfo(text("default_image"), text("title"), text("description"), text("content"),
                       Utils::formatTime(Utils::toLong(text("createtime"))));
  return card;
}

}  // namespace

void ActivitysLayer::onEnter() {
  XBarScroll::onEnter();
  setLayerTitle("活动");
  addMsgCallBackListener(XHttp::getInstance()->getActivity(""));
}

void ActivitysLayer::replaceData(const rapidjson::Value& data, XReadJson*, const std::string&) {
  const auto promotions = XReadJson::getArray_json(data, "activity_score");
  if (!promotions) return;
  ui::BottomUpStack stack{*this};
  // The stack grows from the bottom, so the last promotion goes in first and the first ends at the
  // top.
  for (const auto& promotion : std::views::reverse(*promotions)) stack.add(cardFor(promotion));
  stack.resizeOwner();
}
