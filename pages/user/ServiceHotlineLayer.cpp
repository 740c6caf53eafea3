/*
 * Builds a single panel with the hotline number, its hours and a call button, and puts it in a
 * scroll view. The number shown and the number dialled both come from settings::hotlineNumber, so
 * they cannot differ.
 */
#include "pages/user/ServiceHotlineLayer.h"

#include "app/Pictures.h"
#include "app/Settings.h"
#include "app/XMain.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"

namespace {

constexpr float kPanelHeight = 200;
constexpr float kInset = 60;
constexpr float kHoursInset = 70;
constexpr float kCallButtonScale = 1.4f;

}  // namespace

void ServiceHotlineLayer::build() {
  setLayerTitle("客服热线");
  XLayer* panel = ui::row(kPanelHeight);
  const float middle = panel->centre().y;

  XMenuSprite* call = ui::pictureButton(pictures::kCallButton, pictures::kCallButtonPressed,
                                        listener(&ServiceHotlineLayer::menuQuitSelectClickCallBack));
  panel->add(call, {width() - kInset - call->width() / 2, middle})->setScale(kCallButtonScale);

  // The button must be in place first, as its left edge bounds the number. With that edge at 550
  // and a margin of 20, room is 550 - 60 - 20 = 470.
  const float room = call->frame().left() - kInset - theme::kMargin;
  panel->add(ui::fittedLabel(std::string("客服电话：") + settings::hotlineNumber, 38, theme::kInk, room),
             {kInset, middle}, anchor::kBottomLeft);
  Label* hours = ui::label("9:00-20:00(周一至周日)", 28, theme::kText);
  // One label height below the middle: in this panel, 200 high, hours 30 high are centred at y 70.
  panel->add(hours, {kHoursInset, middle - hours->height()}, anchor::kLeft);
  add(XScrollView::create(bodySize()))->addSpriteNames(panel);
}

void ServiceHotlineLayer::menuQuitSelectClickCallBack(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) XMain::getInstance()->CallPhone(settings::hotlineNumber);
}
