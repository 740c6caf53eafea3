/*
 * Makes the labels, rows, lines and buttons that pages are built from. Text is converted for
 * display on its way into a label, and can then be wrapped, shrunk or cut to the room it has.
 * Boxes and rows are plain layers of a given size, and the button helpers wrap such content with a
 * callback and a tag. Lines and outlines are child nodes measured when they are added, so a node
 * needs its final size first.
 */
#include "widgets/Layout.h"

#include <algorithm>

#include "app/Iconv.h"
#include "platform/engine/ShapeNode.h"

namespace ui {
namespace {

// A fitted text shrinks to this share of its size before it is cut.
constexpr float kSmallestFit = 0.7f;
// No character is narrower than this share of the font size.
constexpr float kNarrowestCharacter = 0.2f;
constexpr float kBadgeTextWidth = 28;
constexpr float kRuleHeight = 3;

std::string forDisplay(const std::string& text) { return Iconv::getInstance()->gbk2utf8(text.c_str()); }

// Searches for the longest beginning of the text that is no wider than the limit.
void cutToWidth(Label& label, const std::string& text, float limit) {
  int fits = 0;
  // The search keeps two bounds: `fits` is known to fit and `tooLong` is known not to. At size 30
  // and a limit of 300, no more than 300 / 6 = 50 characters can fit, so it starts at 51.
  int tooLong = static_cast<int>(limit / (kNarrowestCharacter * label.getStyle().size)) + 1;
  while (tooLong - fits > 1) {
    const int units = (fits + tooLong) / 2;
    label.setText(Utils::SubHanZi(text, units));
    (label.width() <= limit ? fits : tooLong) = units;
  }
  // The last length tried may have been too long, so the best one is set again.
  label.setText(Utils::SubHanZi(text, fits));
}

}  // namespace

std::string onOneLine(std::string text) {
  std::ranges::replace_if(
      text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}

std::string shortened(const std::string& text, int units) {
  const std::string cut = Utils::SubHanZi(text, units);
  // The mark is added only if something was cut, and it comes on top of the given units.
  return cut.size() < text.size() ? cut + "…" : cut;
}

Label* label(const std::string& text, float size, Color color) {
  Label* made = Utils::createTTF(forDisplay(text), size);
  made->setColor(color);
  return made;
}

Label* wrappedLabel(const std::string& text, float size, Color color, float width) {
  Label* made = Label::create(forDisplay(text), {.size = size, .wrapWidth = width});
  made->setColor(color);
  return made;
}

Label* fittedLabel(const std::string& text, float size, Color color, float width) {
  // Starts empty because setFittedText() converts the text itself; passing it here too would
  // convert it twice.
  Label* made = label("", size, color);
  setFittedText(*made, text, width);
  return made;
}

void setFittedText(Label& label, const std::string& text, float width) {
  const std::string line = onOneLine(forDisplay(text));
  // At least 1, so that a zero or negative width still gives a positive limit and scale.
  const float room = std::max(width, 1.f);
  label.setText(line);
  // With room for 210, a text 280 wide is only scaled, to 0.75. One of 400 would need less than
  // 0.7, so it is first cut to at most 300.
  if (label.width() * kSmallestFit > room) cutToWidth(label, line, room / kSmallestFit);
  // Setting 1 matters for a label that is used again: it undoes the shrinking for an earlier,
  // longer text. An empty label also ends here, without a division by its zero width.
  label.setScale(label.width() > room ? room / label.width() : 1);
}

void setBadgeCount(Label& label, int count) {
  label.setText(std::to_string(count));
  // A count 35 wide is scaled to 0.8; one that fits keeps its size.
  label.setScale(std::min(1.f, kBadgeTextWidth / label.width()));
}

Label* paragraphLabel(const std::string& text, float size, Color color, const Paragraph& room) {
  const auto cutTo = [&](int units) { return onOneLine(forDisplay(room.cut(text, units))); };
  Label* made = wrappedLabel("", size, color, room.width);
  // Takes away one unit at a time until the wrapped text has few enough lines, laying it out anew
  // each time. If even 0 units do not pass, that last text stays.
  for (int units = room.units; units >= 0; --units) {
    made->setText(cutTo(units));
    // The height divided by that of one line, rounded, gives the number of lines.
    if (std::lround(made->height() / (size * engine::kLineHeight)) <= room.lines) break;
  }
  return made;
}

XLayer* box(Size size) {
  XLayer* layer = XLayer::create();
  layer->setContentSize(size);
  return layer;
}

XLayer* box(Size size, Color background) {
  XLayer* layer = box(size);
  layer->setBackColor(background);
  return layer;
}

XLayer* row(float height) { return box({engine::sceneSize().width, height}, theme::kWhite); }

XLayer* borderedRow(float height) {
  XLayer* line = row(height);
  addBottomLine(*line, theme::kBorder);
  addTopLine(*line, theme::kBorder);
  return line;
}

XLayer* textLine(const std::string& text, float size, Color color) {
  XLayer* line = box({engine::sceneSize().width, size * engine::kLineHeight});
  line->add(fittedLabel(text, size, color, line->width() - 2 * theme::kMargin),
            {theme::kMargin, line->centre().y}, anchor::kLeft);
  return line;
}

XLayer* iconAndText(const std::string& icon, Label* caption, float gap) {
  Sprite* picture = Sprite::create(icon);
  // The group is exactly as high as the picture, so the picture's own centre is also its place in
  // the group. The caption does not add to the height.
  XLayer* group = box({picture->width() + gap + caption->frame().size.width, picture->height()});
  group->add(picture, picture->centre());
  group->add(caption, {picture->width() + gap, picture->centre().y}, anchor::kLeft);
  return group;
}

void addLine(Node& node, Vec2 from, Vec2 to, Color color) {
  node.add(engine::ShapeNode::create())->drawLine(from, to, color);
}

void addBottomLine(Node& node, Color color) { addLine(node, {0, 0}, {node.width(), 0}, color); }

void addTopLine(Node& node, Color color) {
  addLine(node, {0, node.height()}, {node.width(), node.height()}, color);
}

void addRule(Node& node, Color color) { node.add(ColorLayer::create(color, {node.width(), kRuleHeight})); }

void addOutline(Node& node, const Rect& rect, Color color) {
  node.add(engine::ShapeNode::create())->drawOutline(rect, color);
}

XMenuLayer* button(Node* content, const XMenuListener& callback, int tag) {
  XMenuLayer* made = XMenuLayer::create(content, nullptr, nullptr, callback);
  made->setTag(tag);
  return made;
}

XMenuLayer* rowButton(Node* content, const XMenuListener& callback, int tag) {
  XMenuLayer* made = button(content, callback, tag);
  made->setSelectType(XSelectType::Overlay);
  return made;
}

XMenuLayer* choiceButton(const std::function<Node*(bool chosen)>& look, const XMenuListener& callback,
                         int tag) {
  // Both looks are made at once, so the function is called twice here and is not needed
  // afterwards.
  XMenuLayer* made = XMenuLayer::create(look(false), look(true), nullptr, callback);
  made->setTag(tag);
  return made;
}

XMenuSprite* pictureButton(const std::string& normal, const std::string& pressed,
                           const XMenuListener& callback) {
  return XMenuSprite::create(normal, pressed, pressed, callback);
}

XMenuSprite* pictureButton(const std::string& picture, const XMenuListener& callback) {
  return pictureButton(picture, "", callback);
}

XMenuSprite* captionButton(const std::string& normal, const std::string& pressed, const std::string& caption,
                           const XMenuListener& callback, float fontSize) {
  XMenuSprite* made = pictureButton(normal, pressed, callback);
  made->add(label(caption, fontSize), made->centre());
  return made;
}

XMenuLayer* returnButton(Sprite* arrow, const XMenuListener& callback) {
  // The square makes the area to tap as large as the bar is high, however small the arrow.
  XLayer* square = box({theme::kBarHeight, theme::kBarHeight});
  square->add(arrow, square->centre());
  return button(square, callback);
}

XMenuLayer* titleBarButton(const std::string& caption, const XMenuListener& callback) {
  return rowButton(label(caption, 30, theme::kText), callback);
}

void BottomUpStack::place(Node& node, float gap) {
  const Size size = node.frame().size;
  const Vec2 pin = node.getAnchor();
  // Centres the node whatever its anchor: in an owner 640 wide, a node of 200 goes to x 220 with
  // anchor 0 and to 420 with anchor 1. Its bottom edge rests on y in the same way.
  node.setPosition({owner.width() / 2 + (pin.x - 0.5f) * size.width, y + pin.y * size.height});
  // A node that already has a parent is only moved, so a stack can be laid out again with the same
  // nodes.
  if (!node.getParent()) owner.addChild(&node);
  skip(size.height + gap);
}

}  // namespace ui
