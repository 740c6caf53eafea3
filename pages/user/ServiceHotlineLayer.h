// The customer-service number and its hours, with a button that dials it.
#pragma once

#include "app/XBarActivity.h"

class ServiceHotlineLayer : public XBarActivity {
 public:
  // The call button.
  void menuQuitSelectClickCallBack(XMenuNode* button, XTouchType type);

 protected:
  void build() override;
};
