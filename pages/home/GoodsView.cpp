/*
 * Stacks the product above its recommendations and loads both with one request. replaceData passes
 * the reply to the two blocks and keeps the product as a basket line, whose count is filled in
 * when the user adds it.
 */
#include "pages/home/GoodsView.h"

#include "app/Navigation.h"
#include "app/XMain.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/home/GoodsHeadLayer.h"
#include "pages/home/GoodsHotLayer.h"
#include "widgets/Layout.h"
#include "widgets/XToast.h"

namespace {

constexpr float kBlockGap = 2;

}  // namespace

bool GoodsView::init(const std::string& id) {
  if (!XLayer::init()) return false;
  productId = id;
  fillerLayer = add(ui::box({width(), 0}, theme::kBackdrop));
  hotLayer = add(engine::make<GoodsHotLayer>());
  hotLayer->setReLoadListener(listener(&GoodsView::reload));
  header = add(GoodsHeadLayer::create());
  return true;
}

void GoodsView::build() {
  reload();
  addMsgCallBackListener(XHttp::getInstance()->getProductInfo(productId, ""));
}

void GoodsView::replaceData(const rapidjson::Value& data, XReadJson* reader) {
  if (XReadJson::isHave(data, "pro_info")) {
    const auto& info = XReadJson::getSubValue_json(data, "pro_info");
    // Product data without an id means the product is no longer sold, so the page closes before
    // the blocks see the reply.
    if (!XReadJson::isHave(info, "id")) {
      navigation::close(this);
      return XToast::show("此商品已下架");
    }
    product = toBasketLine(readProductInfo(info), 0);
  }
  // The header goes first: the hot layer's update ends in reload here, which measures the header's
  // new height.
  header->replaceHeader(data, reader);
  hotLayer->replaceData(data, reader);
}

void GoodsView::reload() {
  const float blocks = std::trunc(hotLayer->height() + kBlockGap + header->height());
  const float missing = static_cast<float>(availableHeight) - blocks;
  // With 1000 available and blocks of 900 the filler is 101, which makes the content one unit
  // taller than the window.
  fillerLayer->setContentSize({width(), missing > 0 ? missing + 1 : 0});

  ui::BottomUpStack stack{*this};
  stack.add(fillerLayer);
  stack.add(hotLayer, kBlockGap);
  stack.add(header);
  stack.resizeOwner();
}

void GoodsView::addToBar() {
  if (product.id.empty()) return;
  product.count = header->getQuantity();
  XMain::getInstance()->addOrder(product);
}
