/*
 * Fetches the favourites and shows them as product buttons, or shows a hint with a button to the
 * home page when there is no list or no login. requestList() is the way in, and its reply comes to
 * replaceData(), which picks one of the two displays. Each display first removes all children and
 * then sets the view's size, so they can replace one another any number of times.
 */
#include "pages/user/MyCollectView.h"

#include <ranges>

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/XMain.h"
#include "net/XHttp.h"
#include "pages/home/GoodsLayer.h"
#include "pages/home/ProductInfoLayer.h"
#include "widgets/Layout.h"

namespace {

// What the page's bars take of the window, besides the status bar.
constexpr float kBarsHeight = 195;
constexpr float kHintFontSize = 34;
constexpr float kHintGap = 10;

XLayer* hintLine() {
  Label* start = ui::label("点击", kHintFontSize, theme::kText);
  XLayer* rest = ui::iconAndText(pictures::kFavouriteHintHeart,
                                 ui::label("收藏起来吧！", kHintFontSize, theme::kText), 0);
  // The line is as high as its first label, and the rest is centred on it. With heights of 34 and
  // 50 the offset is -8, so the taller part stands out equally above and below.
  XLayer* line = ui::box({start->width() + rest->width(), start->height()});
  line->add(start, start->centre());
  line->add(rest, {start->width(), (line->height() - rest->height()) / 2});
  return line;
}

}  // namespace

void MyCollectView::build() {
  reload();
  requestList();
}

void MyCollectView::XOnEnter() {
  XLayer::XOnEnter();
  // Asking again on entry lets the list follow deletions made on another page.
  requestList();
}

void MyCollectView::requestList() {
  // The last customer's uid outlives the log-out, and a request would carry it.
  if (!XMain::getInstance()->isLogin()) return showEmptyState();
  addMsgCallBackListener(XHttp::getInstance()->getMyCollect(""));
}

void MyCollectView::replaceData(const rapidjson::Value& data, XReadJson*, const std::string&) {
  const auto favourites = XReadJson::getArray_json(data, "collections");
  // Only a missing array counts as empty here.
  favourites ? showList(*favourites) : showEmptyState();
}

void MyCollectView::showList(XReadJson::Array favourites) {
  removeAllChildren();
  ui::BottomUpStack stack{*this};
  // The stack grows from the bottom, so the shop's first favourite is added last and ends on top.
  for (const rapidjson::Value& favourite : std::views::reverse(favourites)) {
    ProductInfo product = readProductInfo(favourite);
    // "id" names the favourite, not its product.
    product.id = XReadJson::getString_json(favourite, "cid");
    stack.add(ProductInfoLayer::createButton(product, /*withAddButton=*/true,
                                             listener(&MyCollectView::menuSelectClickCallback)),
              ProductInfoLayer::kGap);
  }
  stack.resizeOwner();
}

void MyCollectView::showEmptyState() {
  removeAllChildren();
  // The view takes the height left between the bars, so the hint sits in the middle of the visible
  // part. A scene 1136 high with 40 for the system leaves 1136 - 40 - 195 = 901.
  const float room = engine::sceneSize().height - XMain::getInstance()->getSystemPosY() - kBarsHeight;
  setContentSize({width(), std::trunc(room)});

  XLayer* hint = hintLine();
  add(hint, {(width() - hint->width()) / 2, centre().y + hint->height() / 2 + kHintGap});
  XMenuNode* button = ui::pictureButton(pictures::kGoShoppingButton, pictures::kGoShoppingButtonPressed,
                                        listener(&MyCollectView::menuSelectGoClickCallback));
  add(button, centre() - Vec2{0, kHintGap + button->height() / 2});
}

void MyCollectView::menuSelectClickCallback(XMenuNode* button, XTouchType type) {
  // The button's name serves as the product's id, which is why showList() puts "cid" in place of
  // the favourite's id.
  if (type == XTouchType::Tap) navigation::push(GoodsLayer::create(button->getName()));
}

void MyCollectView::menuSelectGoClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::goHome();
}
