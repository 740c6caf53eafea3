/*
 * Sets three buttons side by side in the header and sends their taps through one callback, which
 * tells them apart by tag. The hotline is made first, because the pick-up point's button is
 * measured against it. The point's name is read from the store and fitted anew whenever the header
 * enters the scene. The hotline opens an overlay below the header's button, and the overlay's
 * listener changes the button's look.
 */
#include "pages/home/HomeHeadLayer.h"

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/Utils.h"
#include "app/XMain.h"
#include "pages/home/CompanyPhoneLayer.h"
#include "pages/home/SearchLayer.h"
#include "pages/home/UserOptionManagerLayer.h"
#include "pages/user/LoginLayer.h"
#include "store/PlaceDataManager.h"
#include "widgets/Layout.h"
#include "widgets/XMenuMulLayer.h"
#include "widgets/XToast.h"

namespace {

constexpr float kHeight = 105;
constexpr float kCaptionSize = 28;
constexpr int kPlaceNameUnits = 10;
constexpr float kIconGap = 5;

std::string placeName() {
  // Without a stored name the button invites the customer to choose a point.
  const std::string& name = PlaceDataManager::getIntanse()->option.name;
  return Utils::SubHanZi(name.empty() ? "选择自提点" : name, kPlaceNameUnits);
}

XLayer* hotlineLook(const char* arrowPicture) {
  constexpr float kGap = 10;
  Sprite* handset = Sprite::create(pictures::kHandset);
  Sprite* arrow = Sprite::create(arrowPicture);
  // The box is as high as the header, so the look is more than its two small pictures. The two
  // looks of the toggle differ only in the arrow.
  XLayer* look = ui::box({handset->width() + kGap + arrow->width(), kHeight});
  look->add(handset, {0, kHeight / 2}, anchor::kLeft);
  look->add(arrow, {look->width(), kHeight / 2}, anchor::kRight);
  return look;
}

void openPlaceManager() {
  // Only a customer who is logged in gets to the points; others see a notice and the login page.
  if (XMain::getInstance()->isLogin()) return navigation::replace(UserOptionManagerLayer::create());
  XToast::show("您还未登录");
  navigation::replace(LoginLayer::create(false, true));
}

}  // namespace

bool HomeHeadLayer::init() {
  if (!XLayer::init()) return false;
  // The height is set here and not in build, because HomePage reads it right after making the
  // header.
  setContentSize({width(), kHeight});
  setBackColor(theme::kGreen);
  return true;
}

void HomeHeadLayer::build() {
  // This must come before placeButton, which reads the left edge of phoneButton.
  phoneButton = add(hotlineToggle(), centre());
  add(placeButton(), {theme::kMargin, centre().y}, anchor::kLeft);
  add(captionedIcon(pictures::kMagnifier, ui::label("搜索", kCaptionSize, theme::kYellow), kSearchTag),
      {width() - theme::kMargin, centre().y}, anchor::kRight);
}

// The name is fitted into the room that the hotline leaves, and the button takes that room, whatever name
// the customer chooses later.
XMenuNode* HomeHeadLayer::placeButton() {
  placeLabel = ui::label("", kCaptionSize, theme::kYellow);
  XLayer* look = ui::iconAndText(pictures::kMapPin, placeLabel, kIconGap);
  const float nameLeft = theme::kMargin + placeLabel->frame().left();
  // A margin stays free before the hotline. With a margin of 20, a label that starts 40 into the
  // look and a hotline at 300, the name begins at 60 and gets 220; the look is then 260 wide and
  // ends at 280.
  placeNameRoom = phoneButton->frame().left() - theme::kMargin - nameLeft;
  ui::setFittedText(*placeLabel, placeName(), placeNameRoom);
  look->setContentSize({placeLabel->frame().left() + placeNameRoom, look->height()});
  return ui::button(look, listener(&HomeHeadLayer::menuSelectClickCallback), kPlaceTag);
}

XMenuNode* HomeHeadLayer::captionedIcon(const char* icon, Label* caption, Tag tag) {
  return ui::button(ui::iconAndText(icon, caption, kIconGap),
                    listener(&HomeHeadLayer::menuSelectClickCallback), tag);
}

XMenuMulLayer* HomeHeadLayer::hotlineToggle() {
  auto* toggle =
      XMenuMulLayer::create(hotlineLook(pictures::kHotlineArrowDown), hotlineLook(pictures::kHotlineArrowUp),
                            nullptr, listener(&HomeHeadLayer::menuSelectClickCallback));
  toggle->setTag(kHotlineTag);
  return toggle;
}

void HomeHeadLayer::XOnEnter() {
  XLayer::XOnEnter();
  // The point may have been changed on another page since the last time. The label is null until
  // build has made it.
  if (placeLabel) ui::setFittedText(*placeLabel, placeName(), placeNameRoom);
}

void HomeHeadLayer::menuSelectClickCallback(XMenuNode* button, XTouchType type) {
  if (type != XTouchType::Tap) return;
  switch (button->getTag()) {
    case kHotlineTag:
      return openHotline();
    case kSearchTag:
      return navigation::replace(SearchLayer::create());
    case kPlaceTag:
      return openPlaceManager();
  }
}

void HomeHeadLayer::openHotline() {
  auto* overlay = engine::make<CompanyPhoneLayer>();
  overlay->setListener(whileAlive([this] { PhoneLayerClose(); }));
  overlay->setAnchor(anchor::kTopLeft);
  // The overlay does not lie inside the header, so it needs the button's edge in scene
  // coordinates.
  overlay->setPosition({0, phoneButton->sceneFrame().bottom()});
  navigation::popUp(overlay);
}

void HomeHeadLayer::PhoneLayerClose() { phoneButton->changeLayer(); }
