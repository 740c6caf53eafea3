// The registration agreement, which is shipped with the app.
#pragma once

#include "app/XBarActivity.h"

class RegisterInfo : public XBarActivity {
 protected:
  void build() override;
};
