/*
 * Builds a white row 100 high, with the caption and the chevron each placed 50 in from its own
 * side.
 */
#include "pages/user/QueryOneMenu.h"

#include "app/Pictures.h"
#include "widgets/Layout.h"

namespace {

constexpr float kHeight = 100;
constexpr float kInset = 50;

}  // namespace

bool QueryOneMenu::init(const std::string& caption) {
  // The base must be ready before children are added.
  if (!XLayer::init()) return false;
  setContentSize({width(), kHeight});
  setBackColor(theme::kWhite);
  add(ui::label(caption, 36, theme::kText), {kInset, centre().y}, anchor::kLeft);
  add(Sprite::create(pictures::kChevronRight), {width() - kInset, centre().y});
  return true;
}
