#include "pages/user/ForgetPwdLayer.h"

#include "app/Navigation.h"
#include "app/XMain.h"
#include "net/XHttp.h"

// Even when the panel has closed first, no later login may try the password that was replaced, and the
// customer hears how the shop answered.
void ForgetPwdLayer::submit() {
  const auto answered = [panel = engine::Weak<ForgetPwdLayer>(this)](const lasting::Reply& reply) {
    if (tell(reply.text()) && panel) navigation::close(panel.get());
  };
  XMain::getInstance()->sendNewPassword(
      [&](XHttp& http) {
        return http.forgetPassword(phoneBox->getText(), codeBox->getText(), passwordBox->getText(),
                                   kSubmitTag);
      },
      phoneBox->getText(), passwordBox->getText(), answered);
}
