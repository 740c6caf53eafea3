/*
 * Assembles form rows from the basic rows, labels and buttons of the layout helpers, with one
 * font, text colour and margin for the edit boxes. A chevron row and its value belong together:
 * the row tags its chevron, and the value is later placed by finding that tag.
 */
#include "widgets/Forms.h"

#include "app/Pictures.h"

namespace ui {
namespace {

constexpr auto kFont = "Arial";
constexpr float kChevronGap = 10;
constexpr int kChevronTag = 1;

XEditBox* withMargin(XEditBox* box) {
  box->setInputStartX(static_cast<int>(theme::kMargin));
  return box;
}

// The box takes the row's full size, so a tap anywhere on the row meets it.
InputRow withEditBox(XLayer* line, const std::string& placeholder) {
  return {line, line->add(editBox(placeholder, line->getContentSize()), line->centre())};
}

}  // namespace

XEditBox* editBox(const std::string& placeholder, Size size, float fontSize) {
  return withMargin(XEditBox::create(placeholder, size, kFont, theme::kText, fontSize));
}

XEditBox* editBox(const std::string& placeholder, const std::string& normal, const std::string& focused,
                  float fontSize) {
  return withMargin(XEditBox::create(placeholder, normal, focused, kFont, theme::kText, fontSize));
}

InputRow plainInputRow(const std::string& placeholder) { return withEditBox(row(), placeholder); }

InputRow inputRow(const std::string& placeholder) { return withEditBox(borderedRow(), placeholder); }

Sprite* addTick(XMenuSprite& checkBox) {
  Sprite* tick = checkBox.add(Sprite::create(pictures::kCheckBoxOn), checkBox.centre());
  // Hidden, not left out, so that the owner can keep the pointer and merely switch its visibility.
  tick->setVisible(false);
  return tick;
}

XMenuLayer* chevronRow(const std::string& caption, const XMenuListener& callback, int tag) {
  XLayer* line = row();
  const float middle = line->centre().y;
  Sprite* chevron = Sprite::create(pictures::kChevronRight);
  line->add(chevron, {line->width() - theme::kMargin, middle}, anchor::kRight)->setTag(kChevronTag);
  // Read after the chevron has been placed, as its frame decides the room. With its left edge at
  // 590 and a margin of 20, the caption gets 590 - 10 - 20 = 560.
  const float room = chevron->frame().left() - kChevronGap - theme::kMargin;
  line->add(fittedLabel(caption, 34, theme::kText, room), {theme::kMargin, middle}, anchor::kLeft);
  return rowButton(line, callback, tag);
}

Label* addRowValue(XMenuLayer& row, const std::string& value) {
  // Works only on a row from chevronRow(), whose content holds the tagged chevron.
  Node* line = row.contentLayer();
  const float right = line->getChildByTag(kChevronTag)->frame().left() - kChevronGap;
  // The value shrinks to at most half the row. The caption's width is not considered, so a long
  // caption can reach under it.
  return line->add(fittedLabel(value, 28, theme::kText, line->width() / 2), {right, line->centre().y},
                   anchor::kRight);
}

}  // namespace ui
