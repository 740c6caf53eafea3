/*
 * Builds a heading over a grid of word buttons, filled from left to right and from the top down. A
 * tap hands the button's word to the listener given at creation.
 */
#include "pages/home/HotWordLayer.h"

#include "app/Utils.h"
#include "widgets/Layout.h"

namespace {

constexpr int kWordsAcross = 4;
constexpr float kRowPitch = 90;
// Two rows of four give room for eight words.
constexpr float kGridHeight = 2 * kRowPitch;
constexpr float kWordHeight = 70;
constexpr float kWordPadding = 4;
constexpr int kWordUnits = 8;

}  // namespace

bool HotWordLayer::init(const WordListener& callback, const std::vector<std::string>& words) {
  if (!XLayer::init()) return false;
  wordListener = callback;
  setContentSize({width(), kGridHeight + theme::kRowHeight});
  setBackColor(theme::kWhite);
  for (int index = 0; const std::string& word : words) addWord(word, index++);

  XLayer* heading = add(ui::box({width(), theme::kRowHeight}, theme::kBackdrop), {0, kGridHeight});
  heading->add(ui::label("热门搜索：", 34, theme::kMutedText), {theme::kMargin, heading->centre().y},
               anchor::kLeft);
  return true;
}

void HotWordLayer::addWord(const std::string& word, int index) {
  const float cell = std::trunc(width() / kWordsAcross);
  XLayer* look = ui::box({cell - 2 * theme::kMargin, kWordHeight}, theme::kWhite);
  ui::addOutline(*look, {{}, look->getContentSize()});
  look->add(
      ui::fittedLabel(Utils::SubHanZi(word, kWordUnits), 30, theme::kGreen, look->width() - 2 * kWordPadding),
      look->centre());

  const auto column = static_cast<float>(index % kWordsAcross);
  const auto row = static_cast<float>(index / kWordsAcross);
  // The row is counted from the top. At a width of 750 a cell is 187, and the word at index 5 has
  // its centre at x 280 and y 180 - 1.5 * 90 = 45. The name keeps the whole word, since the label
  // may show a shortened one.
  add(ui::rowButton(look, listener(&HotWordLayer::menuSelectClickCallBack)),
      {std::trunc((column + 0.5f) * cell), kGridHeight - (row + 0.5f) * kRowPitch})
      ->setName(word);
}

void HotWordLayer::menuSelectClickCallBack(XMenuNode* button, XTouchType type) {
  if (type == XTouchType::Tap && wordListener) wordListener(button->getName());
}
