// A view that asks for the pick-up areas whenever it enters the scene, and shows nothing of them.
#pragma once

#include "net/XHttp.h"
#include "net/XHttpMsgDelegate.h"
#include "widgets/XMenuNode.h"

class SelectCircleView : public XLayer, public XHttpMsgDelegate {
 public:
  virtual void menuClickCallback(XMenuNode*, XTouchType) {}

 protected:
  void onEnter() override {
    XLayer::onEnter();
    addMsgCallBackListener(XHttp::getInstance()->getUserOption(""));
  }
};
