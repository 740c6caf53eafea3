/*
 * Keeps the typed text in editText and shows it through a field inside a clip, with a separate
 * cursor above. Touches open or close the input method through setEditing; what it types or
 * deletes changes editText, and textChanged then redraws and tells the delegate. The cursor's
 * visibility is itself the editing state.
 */
#include "widgets/XEditBox.h"

#include <algorithm>

#include "platform/engine/ScrollView.h"
#include "widgets/Layout.h"

namespace {

constexpr Color kCursorRed{191, 13, 35};
constexpr float kCursorWidth = 3;
constexpr float kCursorGap = 3;
constexpr float kBlinkSeconds = 0.6f;
constexpr float kLeastPictureHeight = 54;

}  // namespace

bool XEditBox::init(const std::string& placeholder, Size size, const std::string& font, Color color,
                    float fontSize) {
  if (!Layer::init()) return false;
  setAnchor(anchor::kCentre);
  setContentSize(size);
  placeholderText = placeholder;
  const Vec2 lineStart{0, centre().y};
  clip = add(engine::ClipNode::create(size), {}, anchor::kBottomLeft, 1);
  textField = XTextInputField::textFieldWithPlaceHolder(placeholder, font, fontSize);
  textField->setTextColor(color);
  textField->setDelegate(this);
  clip->add(textField, lineStart, anchor::kLeft);
  // The cursor is a child of the box and not of the clip, so its position has to include the
  // margin.
  cursorLayer =
      add(ColorLayer::create(kCursorRed, {kCursorWidth, height() / 2}), lineStart, anchor::kLeft, 2);
  cursorLayer->setVisible(false);
  return true;
}

bool XEditBox::init(const std::string& placeholder, const std::string& normal, const std::string& focused,
                    const std::string& font, Color color, float fontSize) {
  normalFile = normal;
  focusedFile = focused;
  backgroundSprite = Sprite::create(normal);
  // A picture 40 high still gives a box 54 high, with the picture along its bottom edge.
  const Size size{backgroundSprite->width(), std::max(backgroundSprite->height(), kLeastPictureHeight)};
  add(backgroundSprite, {size.width / 2, 0}, anchor::kBottom, -1);
  return init(placeholder, size, font, color, fontSize);
}

void XEditBox::onEnter() {
  Layer::onEnter();
  listenForTouches(engine::TouchMode::Share);
}

void XEditBox::setInputMode(InputMode mode) {
  inputMode = mode;
  showText();
}

void XEditBox::setInputStartX(int x) {
  startX = x;
  const auto margin = static_cast<float>(x);
  clip->setPositionX(margin);
  // In a box 300 wide, a margin of 20 leaves a clip of 260.
  clip->setContentSize({width() - 2 * margin, height()});
  showText();
}

void XEditBox::setText(const std::string& text) {
  // A refused text leaves the old one in place, but the delegate is told in both cases. A delegate
  // that calls setText from its callback is therefore called again.
  if (accepts(text)) editText = text;
  textChanged();
}

void XEditBox::setBackFile(const std::string& file) {
  // Boxes without a background come here too, with empty names, whenever editing starts or ends.
  if (backgroundSprite && !file.empty()) backgroundSprite->setPicture(file);
}

bool XEditBox::isNumber(const std::string& text) {
  // An empty text passes, so a number box can be cleared; so does "1.2.3", while a minus sign does
  // not.
  return text.find_first_not_of("0123456789.") == std::string::npos;
}

bool XEditBox::onInsertText(const std::string& text) {
  if (accepts(text)) editText += text;
  textChanged();
  return true;
}

// The field's own count is that of a star, which may stand for only a part of a character.
bool XEditBox::onDeleteBackward(std::size_t) {
  editText.resize(editText.size() - engine::lastCharacterLength(editText));
  textChanged();
  return true;
}

bool XEditBox::onTouchBegan(const Touch& touch) {
  const bool inside = isWithinReach(touch.location);
  // A touch outside ends editing as soon as it begins; one inside has no effect until it is
  // lifted.
  if (!inside) setEditing(false);
  return inside;
}

void XEditBox::onTouchEnded(const Touch& touch) { setEditing(isWithinReach(touch.location)); }

// What has been scrolled out of a list's window is as hidden as an invisible box.
bool XEditBox::isWithinReach(Vec2 point) const {
  for (const Node* node = getParent(); node; node = node->getParent()) {
    if (dynamic_cast<const engine::ScrollView*>(node) && !node->containsScenePoint(point)) return false;
  }
  return isShown() && containsScenePoint(point);
}

void XEditBox::setEditing(bool editing) {
  // Done before the check for a change, so a tap on a box already being edited asks for the input
  // method again.
  editing ? textField->openIME() : textField->closeIME();
  if (editing == isEditing()) return;
  textField->setPlaceholder(editing ? "" : placeholderText);
  setBackFile(editing ? focusedFile : normalFile);
  cursorLayer->setVisible(editing);
  cursorLayer->stopActions();
  if (!editing) return;
  // The last blink may have stopped in the middle of a fade, so the colour is set anew.
  cursorLayer->setColor(kCursorRed);
  cursorLayer->run({engine::fadeTo(kBlinkSeconds, 0), engine::fadeTo(kBlinkSeconds, 255)},
                   engine::Repeat::Forever);
}

void XEditBox::textChanged() {
  // The display is brought up to date first, so the delegate finds the box in its new state.
  showText();
  if (editDelegate) editDelegate->editBoxTextChanged(this);
}

// A long text moves left, so that its end stays a character's width inside the clip.
void XEditBox::showText() {
  textField->setValue(inputMode == InputMode::Password ? std::string(editText.size(), '*')
                                                       : ui::onOneLine(editText));
  const auto margin = static_cast<float>(startX);
  // The field may be showing the placeholder now, and the cursor belongs at its start, not behind
  // it.
  if (editText.empty()) {
    textField->setPositionX(0);
    cursorLayer->setPositionX(margin);
    return;
  }
  // With a clip of 260, a font size of 30 and a text 300 wide, the field moves to -70 and ends at
  // 230. With a margin of 20 the cursor then stands at 253. A text 100 wide stays at 0.
  textField->setPositionX(std::min(0.f, clip->width() - textField->getStyle().size - textField->width()));
  cursorLayer->setPositionX(margin + textField->frame().right() + kCursorGap);
}
