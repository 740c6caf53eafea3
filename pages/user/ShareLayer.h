// Invites the customer to pass the app on, by the share menu or a QR code: a panel for navigation::wrap.
#pragma once

#include "app/XBarScroll.h"
#include "widgets/XMenuNode.h"

class ShareLayer : public XBarScroll {
 public:
  static ShareLayer* create() { return engine::make<ShareLayer>(); }
  // Opens the share menu for the app itself.
  static void shareApp();

  void menuSelectClickCallBack(XMenuNode* button, XTouchType type);

 protected:
  void build() override;
};
