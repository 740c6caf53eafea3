// The panel in which a signed-in customer changes the password. The login page then takes its place.
#pragma once

#include "app/XBarScroll.h"
#include "net/XHttpMsgDelegate.h"
#include "widgets/XMenuNode.h"

class XEditBox;

class ChangePwdLayer : public XBarScroll, public XHttpMsgDelegate {
 public:
  static ChangePwdLayer* create() { return engine::make<ChangePwdLayer>(); }

  // The request is not the panel's own, for its answer must be told and kept after the panel closed.
  void menuSelectCallBack(XMenuNode* button, XTouchType type);

 protected:
  void build() override;

 private:
  // Says what the shop answered, whichever page is in front; true when it agreed.
  static bool tell(const std::string& text);
  void showLogin();

  XEditBox* oldPwdBox = nullptr;
  XEditBox* newPwdBox = nullptr;
  XEditBox* confirmPwdBox = nullptr;
};
