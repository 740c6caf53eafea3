// The panel that gives an account a new password, to whoever can read the texts sent to its phone.
#pragma once

#include "pages/user/SmsCodeForm.h"

class ForgetPwdLayer : public SmsCodeForm {
 protected:
  void build() override { buildForm("找回密码", "找回", Agreement::NotAsked); }
  void submit() override;
};
