// The page of the customer's favourites: their list, over the basket bar.
#pragma once

#include "app/XBarActivity.h"

class MyCollectView;

class MyCollectLayer : public XBarActivity {
 public:
  static MyCollectLayer* create() { return engine::make<MyCollectLayer>(); }

  void menuPassClickCallback(XMenuNode* button, XTouchType type);
  void menuManagerClickCallback(XMenuNode* button, XTouchType type);

 protected:
  void build() override;

 private:
  XScrollView* listScroll = nullptr;
  MyCollectView* collectView = nullptr;
};
