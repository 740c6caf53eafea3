#include "pages/home/WebChLayer.h"

#include "pages/home/ChangeActionLayer.h"
#include "pages/home/GoodsWebInfoLayer.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"

namespace {

constexpr float kGapAboveHint = 20;
constexpr float kGapAboveWeb = 10;

}  // namespace

void WebChLayer::setChildLayer(XLayer* top, GoodsWebInfoLayer* web) {
  topLayer = top;
  topLayer->setChangeSizeListner(listener(&WebChLayer::TopLayerChange));
  listView = add(XScrollView::create(getContentSize()));
  listView->setLoadNewListener(listener(&WebChLayer::loadNew));
  listView->addSpriteNames(listContent());

  webLayer = add(web);
  webLayer->setUpLoadListner(listener(&WebChLayer::downLoad));
  webLayer->setChangeSizeListner(listener(&WebChLayer::ChangeWebSize));
  showWeb(false);
}

XLayer* WebChLayer::listContent() {
  XLayer* content = ui::box({width(), 0}, theme::kBackdrop);
  ui::BottomUpStack stack{*content};
  hintStrip = ChangeActionLayer::create();
  hintButton =
      stack.add(ui::rowButton(hintStrip, listener(&WebChLayer::menuSelectClickCallback)), kGapAboveHint);
  stack.add(topLayer);
  stack.resizeOwner();
  return content;
}

void WebChLayer::loadNew() { showWeb(true); }

void WebChLayer::downLoad() {
  showWeb(false);
  listView->setPositionY(0);
}

void WebChLayer::showWeb(bool shown) {
  webNow = shown;
  hintStrip->changeState(!shown);
  webLayer->setContentSize({width(), shown ? height() : 0});
  listView->setContentSize({width(), shown ? 0 : height()});
}

void WebChLayer::ChangeWebSize() {
  listView->setContentSize({width(), height() - webLayer->height()});
  listView->setPositionY(webLayer->height() + kGapAboveWeb);
}

void WebChLayer::TopLayerChange() {
  topLayer->getParent()->setContentSize({width(), topLayer->frame().top()});
}

void WebChLayer::menuSelectClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) loadNew();
}
