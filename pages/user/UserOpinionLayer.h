// The feedback panel. The shop has no way to take an opinion, so its button sends nothing and no page
// offers it.
#pragma once

#include "app/XBarScroll.h"
#include "net/XHttpMsgDelegate.h"
#include "widgets/XMenuNode.h"

class XEditBox;

class UserOpinionLayer : public XBarScroll, public XHttpMsgDelegate {
 public:
  static UserOpinionLayer* create() { return engine::make<UserOpinionLayer>(); }

  void menuSelectClickCallBack(XMenuNode*, XTouchType) {}
  void replaceData(const rapidjson::Value& data, XReadJson* reader) override;

 protected:
  void build() override;

 private:
  XEditBox* opinionBox = nullptr;
};
