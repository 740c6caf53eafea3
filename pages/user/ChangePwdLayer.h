// The panel in which a signed-in customer changes the password. The login page then takes its place.
#pragma once

#include "app/XBarScroll.h"
#include "net/XHttpMsgDelegate.h"
#include "widgets/XMenuNode.h"

class XEditBox;

class ChangePwdLayer : public XBarScroll, public XHttpMsgDelegate {
 public:
  static ChangePwdLayer* create() { return engine::make<ChangePwdLayer>(); }

  void menuSelectCallBack(XMenuNode* button, XTouchType type);
  // Shows why the shop has refused.
  void getInfos(const std::string& text, const std::string& tag) override;
  void replaceData(const rapidjson::Value& data, XReadJson* reader) override;

 protected:
  void build() override;

 private:
  XEditBox* oldPwdBox = nullptr;
  XEditBox* newPwdBox = nullptr;
  XEditBox* confirmPwdBox = nullptr;
};
