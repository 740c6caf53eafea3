/*
 * Keeps the typed value apart from the label's text, which refresh derives again after every
 * change of value, placeholder or colour. Typed edits pass the delegate first and reach setValue
 * only if it declines them.
 */
#include "platform/engine/TextField.h"

#include "platform/engine/Director.h"

namespace engine {
namespace {

constexpr Color kPlaceholderGrey{166, 166, 166};

}  // namespace

std::size_t lastCharacterLength(std::string_view text) {
  if (text.empty()) return 0;
  // Steps back over UTF-8 continuation bytes, which have the form 10xxxxxx, to the byte that
  // starts the character. For "aé", the bytes 61 C3 A9, start goes from 2 to 1 and the result is
  // 2.
  std::size_t start = text.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  return text.size() - start;
}

bool TextField::init(const std::string& placeholder, const TextStyle& style) {
  if (!Label::init("", style)) return false;
  setPlaceholder(placeholder);
  return true;
}

void TextField::setValue(const std::string& value) {
  value_ = value;
  refresh();
}

void TextField::setPlaceholder(const std::string& placeholder) {
  placeholder_ = placeholder;
  refresh();
}

void TextField::setTextColor(Color color) {
  textColor_ = color;
  refresh();
}

void TextField::refresh() {
  setText(value_.empty() ? placeholder_ : value_);
  setColor(value_.empty() ? kPlaceholderGrey : textColor_);
}

void TextField::attachToInputMethod() {
  // Leaving the scene is what releases the focus, so a field outside it must not take it.
  if (isInScene()) director().input().setTextFocus(this);
}

void TextField::detachFromInputMethod() { director().input().releaseTextFocus(*this); }

void TextField::insertText(const std::string& text) {
  if (text.empty() || (delegate_ && delegate_->onInsertText(text))) return;
  setValue(value_ + text);
}

void TextField::deleteBackward() {
  const std::size_t bytes = lastCharacterLength(value_);
  if (bytes == 0 || (delegate_ && delegate_->onDeleteBackward(bytes))) return;
  setValue(value_.substr(0, value_.size() - bytes));
}

void TextField::onExit() {
  detachFromInputMethod();
  Label::onExit();
}

}  // namespace engine
