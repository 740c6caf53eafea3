/*
 * Lists the recommended products under a heading. build gives the layer a provisional height; a
 * reply adds its products and runs reload, which makes the rows anew, sets the heading above them,
 * fits the layer's height and then tells the listener. A tap on a row opens that product's page.
 */
#include "pages/home/GoodsHotLayer.h"

#include "app/Navigation.h"
#include "net/XReadJson.h"
#include "pages/home/GoodsLayer.h"
#include "pages/home/ProductInfoLayer.h"
#include "widgets/Layout.h"

namespace {

constexpr float kHeightWhileWaiting = 195;
constexpr float kTitleHeight = 70;
constexpr Size kMark{10, 0.8f * kTitleHeight};
// The background shows as a line under each row.
constexpr float kLineThickness = 1;

}  // namespace

void GoodsHotLayer::build() {
  titleLayer = add(ui::box({width(), kTitleHeight}, theme::kBackdrop), {0, theme::kMargin});
  const float middle = titleLayer->centre().y;
  titleLayer->add(ui::box(kMark, theme::kGreen), {0, middle}, anchor::kLeft);
  titleLayer->add(ui::label("搭配推荐：", 38, theme::kOrange), {2 * kMark.width, middle}, anchor::kLeft);
  itemsLayer = add(ui::box({width(), 0}));
  setContentSize({width(), kHeightWhileWaiting});
  setBackColor(theme::kPressedGrey);
}

void GoodsHotLayer::replaceData(const rapidjson::Value& data, XReadJson*) {
  if (const auto recommended = XReadJson::getArray_json(data, "tuijian")) {
    for (const auto& product : *recommended) products.push_back(readProductInfo(product));
  }
  // Runs without recommendations too, so the provisional height is replaced and the listener told.
  reload();
}

void GoodsHotLayer::reload() {
  itemsLayer->removeAllChildren();
  ui::BottomUpStack stack{*itemsLayer};
  for (const ProductInfo& product : products) {
    stack.skip(kLineThickness);
    stack.add(
        ProductInfoLayer::createButton(product, false, listener(&GoodsHotLayer::menuSelectClickCallback)));
  }
  stack.resizeOwner();
  // The heading's bottom edge goes to the top of the rows; it must move before its frame is used
  // for the layer's height.
  titleLayer->setPositionY(stack.top());
  setContentSize({width(), titleLayer->frame().top()});
  // Called last, since GoodsView measures this layer's new height in the call.
  if (reLoadListener) reLoadListener();
}

void GoodsHotLayer::menuSelectClickCallback(XMenuNode* row, XTouchType type) {
  // The row's name serves as the product id.
  if (type == XTouchType::Tap) navigation::push(GoodsLayer::create(row->getName()));
}

void GoodsHotLayer::menuSelectTypeClickCallback(XMenuNode* button, XTouchType type) {
  if (type != XTouchType::Tap) return;
  for (XMenuNode* other : typeButtons) {
    if (other) other->setEnabled(true);
  }
  typeTag = button->getTag();
  button->setEnabled(false);
  reload();
}
