// A panel of help topics, each an article of the article server. No page offers it at present.
#pragma once

#include "app/XBarScroll.h"
#include "net/XHttpMsgDelegate.h"
#include "widgets/XMenuNode.h"

class QuestionAndAnserLayer : public XBarScroll, public XHttpMsgDelegate {
 public:
  static QuestionAndAnserLayer* create() { return engine::make<QuestionAndAnserLayer>(); }

  void reload() {}
  void menuSelectClickCallBack(XMenuNode* button, XTouchType type);
  void replaceData(const rapidjson::Value& data, XReadJson* reader) override;

 protected:
  void build() override;
};
