/*
 * Lays a caption beside an icon, takes the text size from the icon's height, and then sizes itself
 * to fit both.
 */
#include "widgets/ImageTextLayer.h"

#include "widgets/Layout.h"

namespace {

constexpr float kGap = 10;
constexpr float kTextShare = 0.75f;
constexpr float kHeightWithoutIcon = 40;

}  // namespace

bool ImageTextLayer::init(const std::string& icon, const std::string& caption) {
  if (!XLayer::init()) return false;
  Sprite* picture = add(Sprite::create(icon), {}, anchor::kBottomLeft);
  // An icon 40 high gives text of size 30. Without a texture the fixed height stands in and the
  // caption starts at 0.
  const float rowHeight = picture->hasTexture() ? picture->height() : kHeightWithoutIcon;
  const float left = picture->hasTexture() ? picture->width() + kGap : 0;
  Label* text = ui::label(caption, rowHeight * kTextShare, theme::kMutedText);
  add(text, {left, rowHeight / 2}, anchor::kLeft);
  setContentSize({left + text->width(), rowHeight});
  return true;
}
