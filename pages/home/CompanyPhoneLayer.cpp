/*
 * Builds the hotline strip on a see-through black layer, dials the number when the button is
 * tapped, and tells its owner on leaving.
 */
#include "pages/home/CompanyPhoneLayer.h"

#include "app/Pictures.h"
#include "app/Settings.h"
#include "app/XMain.h"
#include "widgets/Layout.h"

namespace {

constexpr float kStripHeight = 125;
constexpr float kInset = 80;
constexpr float kLineGap = 5;

}  // namespace

bool CompanyPhoneLayer::init() {
  if (!Frament::init()) return false;
  setBackColor(theme::kBlack.withAlpha(200));
  // The frame is read after the strip has been placed, 125 high against the layer's top edge.
  touchRect = add(hotlineStrip(), {0, height() - kStripHeight})->frame();
  return true;
}

XLayer* CompanyPhoneLayer::hotlineStrip() {
  XLayer* strip = ui::row(kStripHeight);
  const float middle = strip->centre().y;
  auto* call =
      ui::pictureButton(pictures::kOverlayCallButton, listener(&CompanyPhoneLayer::menuPassClickCallback));
  strip->add(call, {width() - kInset, middle}, anchor::kRight);
  // The button is placed first, because the number gets what is left between the left inset and
  // the button, less a margin.
  const float room = call->frame().left() - kInset - theme::kMargin;
  strip->add(ui::fittedLabel(std::string("客服电话：") + settings::hotlineNumber, 38, theme::kText, room),
             {kInset, middle + kLineGap}, anchor::kBottomLeft);
  strip->add(ui::label("9:00-20:00 (周一至周日)", 28, theme::kFaintText), {kInset, middle - kLineGap},
             anchor::kTopLeft);
  return strip;
}

void CompanyPhoneLayer::menuPassClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) XMain::getInstance()->CallPhone(settings::hotlineNumber);
}

void CompanyPhoneLayer::onExit() {
  // A listener is optional, and calling an empty std::function would throw.
  if (closeListener) closeListener();
  Frament::onExit();
}
