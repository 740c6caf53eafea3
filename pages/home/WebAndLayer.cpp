#include "pages/home/WebAndLayer.h"

#include "pages/home/WebChLayer.h"
#include "platform/engine/ClipNode.h"

bool WebAndLayer::init(XLayer* top, GoodsWebInfoLayer* web) {
  topLayer = top;
  webLayer = web;
  return XLayer::init();
}

void WebAndLayer::build() {
  switcher = WebChLayer::create();
  switcher->setContentSize(getContentSize());
  switcher->setChildLayer(topLayer, webLayer);
  add(engine::ClipNode::create(getContentSize()))->addChild(switcher);
}

void WebAndLayer::reset() { switcher->reset(); }

bool WebAndLayer::isWebNow() const { return switcher->isWebNow(); }
