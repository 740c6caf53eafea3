/*
 * Draws a promotion as a card of fixed height and opens its page on a tap. init sets the size,
 * then addProductInfo lays the parts out in a box of that size and turns the box into one row
 * button, so the parts need no listeners of their own. The title and HTML stay in members because
 * the tap handler needs them after the layout is done.
 */
#include "pages/home/ActivityLayer.h"

#include "app/Navigation.h"
#include "pages/home/ActivityInfoLayer.h"
#include "widgets/Layout.h"
#include "widgets/XDrawNode.h"

namespace {

constexpr float kHeight = 220;
constexpr float kInset = 10;
constexpr Rect kPicture{{theme::kMargin, kInset}, {300, 200}};
constexpr float kTextLeft = kPicture.right() + theme::kMargin;
constexpr float kTitleSize = 35;
constexpr int kTitleUnits = 20;
constexpr int kDescriptionUnits = 49;
constexpr int kDescriptionLines = 3;
constexpr Color kTitleColor{54, 186, 126};
constexpr Color kDescriptionColor{140, 140, 140};

}  // namespace

bool ActivityLayer::init() {
  if (!XLayer::init()) return false;
  setContentSize({width(), kHeight});
  setBackColor(theme::kWhite);
  return true;
}

void ActivityLayer::addProductInfo(const std::string& pictureUrl, const std::string& heading,
                                   const std::string& description, const std::string& html,
                                   const std::string& date) {
  title = heading;
  content = html;

  XLayer* look = ui::box(getContentSize());
  look->add(XDrawNode::create(pictureUrl, true), kPicture.centre())->setImgSize(kPicture.size);

  const float textWidth = width() - kTextLeft - theme::kMargin;
  // The label may be cut short, while title keeps the whole text for the opened page.
  look->add(ui::fittedLabel(ui::shortened(title, kTitleUnits), kTitleSize, kTitleColor, textWidth),
            {kTextLeft, kPicture.top()}, anchor::kTopLeft);
  look->add(ui::label(date, 24, theme::kFaintText), {width() - theme::kMargin, kInset}, anchor::kBottomRight);
  // Heights grow upwards: the picture ends at 10 + 200 = 210, and the description starts one title
  // line and another 10 below that.
  const float top = std::trunc(kPicture.top() - kTitleSize * engine::kLineHeight) - kInset;
  const ui::Paragraph room{textWidth, kDescriptionLines, kDescriptionUnits, ui::shortened};
  look->add(ui::paragraphLabel(description, 27, kDescriptionColor, room), {kTextLeft, top}, anchor::kTopLeft);

  add(ui::rowButton(look, listener(&ActivityLayer::menuSelectClickCallback)), centre());
  ui::addRule(*this);
}

void ActivityLayer::menuSelectClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::push(ActivityInfoLayer::create(title, content));
}
