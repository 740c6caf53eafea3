#include "pages/user/ForgetPwdLayer.h"

#include "app/XMain.h"
#include "net/XHttp.h"

void ForgetPwdLayer::submit() {
  const std::string url = XHttp::getInstance()->forgetPassword(phoneBox->getText(), codeBox->getText(),
                                                               passwordBox->getText(), kSubmitTag);
  // Even when the panel has closed first, no later login may try the password that was replaced.
  XMain::getInstance()->awaitNewPassword(url, phoneBox->getText(), passwordBox->getText());
  addMsgCallBackListener(url);
}
