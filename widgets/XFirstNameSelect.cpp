/*
 * Fills the strip once with 27 equal rows and turns a finger's height into a row. A touch begins
 * only where a row is found; it shows the mask and runs through onTouchMoved, so the first row is
 * reported at once. currentItem holds the last row, and lifting the finger clears it.
 */
#include "widgets/XFirstNameSelect.h"

#include <ranges>
#include <utility>

#include "widgets/Layout.h"

namespace {

constexpr float kWidth = 40;
constexpr int kLetters = 26;
constexpr int kOthersTag = -1;

XLayer* letterRow(int tag, float height) {
  const char letter = tag == kOthersTag ? '#' : static_cast<char>('A' + tag);
  XLayer* row = ui::box({kWidth, height});
  row->setTag(tag);
  row->add(ui::label({letter}, 22, theme::kText), row->centre());
  return row;
}

}  // namespace

void XFirstNameSelect::onEnter() {
  Layer::onEnter();
  // The layer can enter the scene again; rows, mask and touch listening are set up once.
  if (maskLayer) return;
  listenForTouches(engine::TouchMode::Swallow);
  setContentSize({kWidth, height()});
  ui::BottomUpStack stack{*this};
  for (int tag = kLetters - 1; tag >= kOthersTag; --tag)
    stack.add(letterRow(tag, std::trunc(height() / (kLetters + 1))));
  // Each row's height is cut to a whole number: a height of 600 gives 22, so the rows fill 594.
  maskLayer =
      add(ColorLayer::create(theme::kBlack.withAlpha(120), getContentSize()), {}, theme::kBackgroundZ);
  maskLayer->setVisible(false);
}

XLayer* XFirstNameSelect::getItemForTouch(const Touch& touch) const {
  const float y = pointFromScene(touch.location).y;
  const std::vector<Node*> children = getChildren();
  for (Node* child : std::views::reverse(children)) {
    auto* row = dynamic_cast<XLayer*>(child);
    if (row && row->isVisible() && row->frame().contains({centre().x, y})) return row;
  }
  return nullptr;
}

bool XFirstNameSelect::onTouchBegan(const Touch& touch) {
  if (!touchEnable || !containsScenePoint(touch.location) || !getItemForTouch(touch)) return false;
  currentItem = nullptr;
  maskLayer->setVisible(true);
  onTouchMoved(touch);
  return true;
}

void XFirstNameSelect::onTouchMoved(const Touch& touch) {
  // Off the rows currentItem becomes null without a report, so coming back to the same row reports
  // it again.
  const XLayer* previous = std::exchange(currentItem, getItemForTouch(touch));
  if (currentItem && currentItem != previous && letterListener) letterListener(currentItem->getTag());
}

void XFirstNameSelect::onTouchEnded(const Touch&) {
  currentItem = nullptr;
  maskLayer->setVisible(false);
}
