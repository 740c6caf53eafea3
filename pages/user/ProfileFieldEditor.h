// What the panels that change one field of the profile share: a row over a save button, and closing once
// the shop has sent the new profile.
#pragma once

#include "app/XBarScroll.h"
#include "net/XHttp.h"
#include "widgets/XMenuNode.h"

class ProfileFieldEditor : public XBarScroll {
 public:
  // The save button.
  virtual void menuSelectCallBack(XMenuNode* button, XTouchType type) = 0;

 protected:
  void layOut(const std::string& title, XLayer* row, float gapAbove);
  void save(UserInfoField field, const std::string& value);
};
