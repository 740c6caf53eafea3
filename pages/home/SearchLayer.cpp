/*
 * Shows a search bar over one scrolling layer that holds either the hot words or the products
 * found. The hot words are asked for once, when the page is built, and a search when its button is
 * tapped; replaceData sorts the replies by tag. Each reply that has its array empties the layer
 * before filling it. A tapped hot word goes into the search box, and the search still waits for
 * the button.
 */
#include "pages/home/SearchLayer.h"

#include <ranges>

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/XMain.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/home/GoodsLayer.h"
#include "pages/home/HotWordLayer.h"
#include "pages/home/ProductInfoLayer.h"
#include "widgets/Layout.h"
#include "widgets/XEditBox.h"
#include "widgets/XMenuLabel.h"
#include "widgets/XScrollView.h"

namespace {

constexpr auto kHotWordsTag = "gethotword";
constexpr auto kSearchTag = "searchword";

constexpr float kMagnifierWidth = 40;
constexpr int kInputMargin = 20;
constexpr float kGapUnderBar = 3;

}  // namespace

void SearchLayer::build() {
  setBackColor(theme::kWhite);
  // The bar comes first, because the list's height is taken from its lower edge.
  addSearchBar();
  resultLayer = ui::box({width(), 0});
  add(XScrollView::create({width(), searchBar->frame().bottom() - kGapUnderBar}))
      ->addSpriteNames(resultLayer);
  addMsgCallBackListener(XHttp::getInstance()->getHotWord(kHotWordsTag));
}

void SearchLayer::addSearchBar() {
  // The bar starts below the strip at the top that getSystemPosY measures.
  searchBar = add(ui::box({width(), theme::kBarHeight}, theme::kGreen),
                  {0, height() - XMain::getInstance()->getSystemPosY() - theme::kBarHeight});
  const Vec2 middle = searchBar->centre();
  searchBar->add(searchField(), middle, anchor::kCentre);
  // The field is centred over the bar's whole width, so the buttons at both ends get a z order of
  // their own.
  searchBar->add(XMenuLabel::create("搜索", listener(&SearchLayer::menuSelectClickCallBack), "Arial", 35,
                                    theme::kYellow),
                 {width() - theme::kMargin, middle.y}, anchor::kRight, theme::kBarButtonZ);
  searchBar->add(ui::returnButton(Sprite::create(pictures::kBackWhite),
                                  listener(&SearchLayer::menuSelectClickReturnCallBack)),
                 {0, middle.y}, anchor::kLeft, theme::kBarButtonZ);
}

XLayer* SearchLayer::searchField() {
  Sprite* picture = Sprite::create(pictures::kSearchField);
  XLayer* field = ui::box(picture->getContentSize());
  field->add(picture, field->centre());
  // The input gives up the field's left 40 to the magnifier in the picture, and is moved right by
  // the same amount.
  editBox = XEditBox::create("关键词", Size{field->width() - kMagnifierWidth, field->height()}, "Arial",
                             theme::kText, 28);
  editBox->setInputStartX(kInputMargin);
  field->add(editBox, {kMagnifierWidth, field->centre().y}, anchor::kLeft);
  return field;
}

void SearchLayer::searchWord(const std::string& word) { editBox->setText(word); }

void SearchLayer::replaceData(const rapidjson::Value& data, XReadJson*, const std::string& tag) {
  if (tag == kHotWordsTag) showHotWords(data);
  if (tag == kSearchTag) showProducts(data);
}

void SearchLayer::showHotWords(const rapidjson::Value& data) {
  const auto hotWords = XReadJson::getArray_json(data, "hotword");
  // A reply without the array leaves on the page whatever is there.
  if (!hotWords) return;
  clearResults();
  std::vector<std::string> words;
  // The words are proposed in the opposite order to the reply's, its last one first.
  for (const auto& word : std::views::reverse(*hotWords)) {
    words.push_back(XReadJson::getString_json(word, "keyword"));
  }
  const Node* grid = resultLayer->add(HotWordLayer::create(listener(&SearchLayer::searchWord), words));
  // The layer must be as high as its content, as clearResults has brought it down to nothing.
  resultLayer->setContentSize({width(), grid->height()});
}

void SearchLayer::showProducts(const rapidjson::Value& data) {
  const auto products = XReadJson::getArray_json(data, "products");
  if (!products) return;
  // An empty array also gets here, so a search that finds nothing leaves an empty list.
  clearResults();
  // The rows are stacked from the bottom in the reply's order, so its last product ends up on top.
  ui::BottomUpStack stack{*resultLayer};
  for (const auto& product : *products) {
    ProductInfo info = readProductInfo(product);
    // Search results carry no hot tag, whatever the reply says; addPicture leaves it out when this
    // is false.
    info.hot = false;
    stack.add(
        ProductInfoLayer::createButton(info, true, listener(&SearchLayer::menuSelectProductClickCallBack)),
        ProductInfoLayer::kGap);
  }
  stack.resizeOwner();
}

// The list keeps its place when it grows, so what comes next is shown from its top.
void SearchLayer::clearResults() {
  resultLayer->removeAllChildren();
  resultLayer->setContentSize({width(), 0});
}

void SearchLayer::menuSelectClickCallBack(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  // The text goes out as it stands in the box, even when it is empty.
  addMsgCallBackListener(XHttp::getInstance()->search(editBox->getText(), kSearchTag));
}

void SearchLayer::menuSelectClickReturnCallBack(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::pop();
}

void SearchLayer::menuSelectProductClickCallBack(XMenuNode* row, XTouchType type) {
  // Pushed, so that the results are still there on the way back.
  if (type == XTouchType::Tap) navigation::push(GoodsLayer::create(row->getName()));
}

void SearchLayer::menuSelectClearClickCallBack(XMenuNode*, XTouchType type) {
  // This clears only the box; the results below stay.
  if (type == XTouchType::Tap) editBox->setText("");
}
