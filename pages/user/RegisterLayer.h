// The registration panel. A new customer must accept the agreement, and logs in afterwards.
#pragma once

#include "pages/user/SmsCodeForm.h"

class RegisterLayer : public SmsCodeForm {
 protected:
  void build() override { buildForm("注册", "注册", Agreement::Asked); }
  void submit() override;
};
