#include "pages/home/UserOptionLayer.h"

#include <ranges>

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/Utils.h"
#include "app/XLayerManager.h"
#include "app/XMain.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/home/PickUpPage.h"
#include "pages/user/LoginLayer.h"
#include "store/PlaceDataManager.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"
#include "widgets/XToast.h"

namespace {

constexpr float kCardHeight = 400;
constexpr float kNameDepth = 37;
constexpr float kGap = 20;
constexpr float kDetailSize = 30;

struct Detail {
  const char* caption;
  const char* key;
};
constexpr Detail kDetails[] = {
    {"地址：", "address"}, {"电话：", "tel"}, {"自提时间：", "period"}, {"备注：", "beizhu"}};

void addPointTexts(XLayer& card, const rapidjson::Value& point) {
  const float room = card.width() - 2 * theme::kMargin;
  const std::string name = XReadJson::getString_json(point, "name");
  const Label* title = card.add(ui::fittedLabel(name.empty() ? "名称" : name, 34, theme::kText, room),
                                {theme::kMargin, card.height() - kNameDepth}, anchor::kLeft);
  float top = title->getPosition().y - title->height() / 2;
  for (const auto& [caption, key] : kDetails) {
    top = std::trunc(top - kGap);
    const std::string text = caption + XReadJson::getString_json(point, key);
    card.add(ui::fittedLabel(text, kDetailSize, theme::kFaintText, room), {theme::kMargin, top},
             anchor::kTopLeft);
    top -= kDetailSize * engine::kLineHeight;
  }
}

}  // namespace

bool UserOptionLayer::init(Type pageType) {
  if (!XLayer::init()) return false;
  type = pageType;
  setBackColor(theme::kWhite);
  return true;
}

void UserOptionLayer::build() { addMsgCallBackListener(XHttp::getInstance()->getAllOption("")); }

void UserOptionLayer::replaceData(const rapidjson::Value& data, XReadJson*, const std::string&) {
  const auto points = XReadJson::getArray_json(data, "Address");
  if (!points) return;
  XLayer* content = ui::box({width(), 0});
  ui::BottomUpStack stack{*content};
  for (const auto& point : std::views::reverse(*points)) stack.add(pointCard(point), kGap);
  stack.resizeOwner();
  add(XScrollView::create(getContentSize()))->addSpriteNames(content);
}

XLayer* UserOptionLayer::pointCard(const rapidjson::Value& point) {
  XLayer* card = ui::box({width(), kCardHeight}, theme::kWhite);
  addPointTexts(*card, point);
  XLayer* strip = card->add(ui::box({width(), theme::kBarHeight}, theme::kBackdrop));
  strip->add(chooseButton(point), {width() - theme::kMargin, strip->centre().y}, anchor::kRight);
  return card;
}

XMenuNode* UserOptionLayer::chooseButton(const rapidjson::Value& point) {
  auto* button =
      XMenuSprite::create(pictures::kChooseButton, pictures::kChooseButton, pictures::kChosenButton,
                          listener(&UserOptionLayer::menuSelectClickCallback));
  button->setName(XReadJson::getString_json(point, "addr_id"));
  button->jsonUserData = Utils::getJsonString(point);
  button->setEnabled(button->getName() != PlaceDataManager::getIntanse()->option.id);
  return button;
}

void UserOptionLayer::menuSelectClickCallback(XMenuNode* button, XTouchType touch) {
  if (touch != XTouchType::Tap) return;
  if (!XMain::getInstance()->isLogin()) {
    XToast::show("您还未登录");
    return navigation::push(LoginLayer::create(false, true));
  }
  PlaceDataManager* store = PlaceDataManager::getIntanse();
  store->option = {.name = button->getValueByKey("name"), .id = button->getValueByKey("addr_id")};
  store->saveData();
  reopen();
}

// The area chooser that led here has done its work. Any other page below, such as the checkout, stays.
void UserOptionLayer::reopen() {
  navigation::close(dynamic_cast<AreaChooserPage*>(XLayerManager::getInstance()->getLastLayer()));
  navigation::replace(PickUpPage::pointList(type));
}
