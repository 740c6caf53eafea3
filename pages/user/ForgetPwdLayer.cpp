#include "pages/user/ForgetPwdLayer.h"

#include "net/XHttp.h"

void ForgetPwdLayer::submit() {
  addMsgCallBackListener(XHttp::getInstance()->forgetPassword(phoneBox->getText(), codeBox->getText(),
                                                              passwordBox->getText(), kSubmitTag));
}
