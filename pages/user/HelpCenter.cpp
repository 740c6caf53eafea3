/*
 * Lists five rows, of which four ask the shop for an article and one opens a page of the app. The
 * four share askOnTap(), which differs only in the category it is given, and their replies all end
 * in replaceData(), which opens the first article. No tag is needed, since this page sends only
 * one kind of request.
 */
#include "pages/user/HelpCenter.h"

#include "app/Navigation.h"
#include "net/XHttp.h"
#include "pages/home/ActivityInfoLayer.h"
#include "pages/user/AboutUsLayer.h"
#include "pages/user/QueryOneMenu.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"

namespace {

constexpr float kRowGap = 3;
constexpr float kGapUnderBar = 5;

}  // namespace

void HelpCenter::build() {
  setLayerTitle("帮助中心");
  body = add(XScrollView::create(bodySize()));
  body->setBackColor(theme::kBackdrop);
  body->addSpriteNames(rows());
}

XLayer* HelpCenter::rows() {
  const auto row = [this](const std::string& caption, auto callback) {
    return ui::rowButton(QueryOneMenu::create(caption), listener(callback));
  };
  XLayer* content = XLayer::create();
  ui::BottomUpStack stack{*content};
  // The second argument is the gap above a row. Rows are added from the bottom, so the last one
  // lies under the title bar.
  stack.add(row("关于我们", &HelpCenter::menuFiveSelectClickCallBack), kRowGap);
  stack.add(row("联系我们", &HelpCenter::menuFourSelectClickCallBack), kRowGap);
  stack.add(row("常见问题", &HelpCenter::menuThreeSelectClickCallBack), kRowGap);
  stack.add(row("退货政策", &HelpCenter::menuTwoSelectClickCallBack), kRowGap);
  stack.add(row("自提说明", &HelpCenter::menuOneSelectClickCallBack), kGapUnderBar);
  stack.resizeOwner();
  return content;
}

void HelpCenter::askOnTap(XTouchType type, Category category) {
  if (type != XTouchType::Tap) return;
  // The category travels as its decimal number: PickUp is sent as "79".
  addMsgCallBackListener(XHttp::getInstance()->getWebInfo(std::to_string(static_cast<int>(category)), ""));
}

void HelpCenter::menuFiveSelectClickCallBack(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::push(engine::make<AboutUsLayer>());
}

void HelpCenter::replaceData(const rapidjson::Value& data, XReadJson*, const std::string& /*tag*/) {
  ActivityInfoLayer::openFirstArticle(data);
}
