// The list of the shop's promotions, a panel for navigation::wrap.
#pragma once

#include "app/XBarScroll.h"
#include "net/XHttpMsgDelegate.h"
#include "widgets/XMenuNode.h"

class ActivitysLayer : public XBarScroll, public XHttpMsgDelegate {
 public:
  static ActivitysLayer* create() { return engine::make<ActivitysLayer>(); }

  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;
  void menuSelectClickCallBack(XMenuNode*, XTouchType) {}

 protected:
  void onEnter() override;
};
