/*
 * Lays two hints over each other in the middle of the strip and shows one at a time;
 * changeState(true) picks the one for pulling up.
 */
#include "pages/home/ChangeActionLayer.h"

#include "app/Pictures.h"
#include "widgets/Layout.h"

namespace {

constexpr float kHeight = 120;

}  // namespace

bool ChangeActionLayer::init() {
  if (!XLayer::init()) return false;
  setContentSize({width(), kHeight});
  setBackColor(theme::kWhite);
  upPanel = addHint(pictures::kChevronUp, "上拉显示图文详情");
  downPanel = addHint(pictures::kChevronDown, "下拉隐藏图文详情");
  // changeState follows both pointers, so the two hints are made first.
  changeState(true);
  return true;
}

XLayer* ChangeActionLayer::addHint(const char* arrow, const std::string& text) {
  return add(ui::iconAndText(arrow, ui::label(text, 38, theme::kText), 10), centre(), anchor::kCentre);
}

void ChangeActionLayer::changeState(bool up) {
  upPanel->setVisible(up);
  downPanel->setVisible(!up);
}
