#include "pages/home/ActivityLayer.h"

#include "app/Navigation.h"
#include "app/Utils.h"
#include "pages/home/ActivityInfoLayer.h"
#include "widgets/Layout.h"
#include "widgets/XDrawNode.h"

namespace {

constexpr float kHeight = 220;
constexpr float kInset = 10;
constexpr float kLineThickness = 3;
constexpr Rect kPicture{{theme::kMargin, kInset}, {300, 200}};
constexpr float kTextLeft = kPicture.right() + theme::kMargin;
constexpr float kTitleSize = 35;
constexpr int kTitleUnits = 20;
constexpr int kDescriptionUnits = 49;
constexpr Color kTitleColor{54, 186, 126};
constexpr Color kDescriptionColor{140, 140, 140};

// A cut text ends in the Chinese ellipsis, which has two of these marks.
std::string shortened(const std::string& text, int units) {
  const std::string cut = Utils::SubHanZi(text, units);
  return ui::onOneLine(cut.size() < text.size() ? cut + "…" : cut);
}

// Wide letters and long words take more lines than their units suggest.
Label* descriptionLabel(const std::string& text, Size room) {
  int units = kDescriptionUnits;
  Label* label = ui::wrappedLabel(shortened(text, units), 27, kDescriptionColor, room.width);
  while (label->height() > room.height && units > 0) label->setText(shortened(text, --units));
  return label;
}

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
  look->add(ui::fittedLabel(shortened(title, kTitleUnits), kTitleSize, kTitleColor, textWidth),
            {kTextLeft, kPicture.top()}, anchor::kTopLeft);
  const Label* dateLabel = look->add(ui::label(date, 24, theme::kFaintText),
                                     {width() - theme::kMargin, kInset}, anchor::kBottomRight);
  const float top = std::trunc(kPicture.top() - kTitleSize * engine::kLineHeight) - kInset;
  look->add(descriptionLabel(description, {textWidth, top - dateLabel->frame().top()}), {kTextLeft, top},
            anchor::kTopLeft);

  add(ui::rowButton(look, listener(&ActivityLayer::menuSelectClickCallback)), centre());
  add(ColorLayer::create(theme::kBackdrop, {width(), kLineThickness}));
}

void ActivityLayer::menuSelectClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::push(ActivityInfoLayer::create(title, content));
}
