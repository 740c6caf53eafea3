// The settings panel: the picture cache, the version, the ways to the about, help and password pages, and
// logging out.
#pragma once

#include "app/XBarScroll.h"
#include "net/XHttpMsgDelegate.h"
#include "widgets/XMenuLayer.h"

class UserSetLayer : public XBarScroll, public XHttpMsgDelegate {
 public:
  static UserSetLayer* create() { return engine::make<UserSetLayer>(); }

  // Measures the cache anew.
  void reload();
  void menuSelectClickCallBack(XMenuNode* button, XTouchType type);
  void menuSelectClickQuitCallBack(XMenuNode* button, XTouchType type);
  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;

 protected:
  void build() override;

 private:
  enum Row { ClearCache = 0, Version = 1, About = 2, Help = 3, ChangePassword = 4 };

  XMenuLayer* row(const std::string& caption, Row tag);

  Label* cacheSizeLabel = nullptr;
};
