// A full-screen page. It joins the page stack when it first enters the scene, receives server replies,
// and keeps the touches that its widgets leave from whatever lies behind it.
#pragma once

#include "app/XLayer.h"
#include "net/XHttpMsgDelegate.h"

class Activity : public XLayer, public XHttpMsgDelegate {
 public:
  bool init();

  // Colours the system's status bar and the strip of the page that lies under it.
  void setNavigation(Color color);
  void load(const std::string&) {}

  void XOnExit() override;
  void XOnEnter() override;

 protected:
  void onEnter() override;
  void joinScene() override;
  bool onTouchBegan(const Touch&) override { return activeFlag; }

 private:
  ColorLayer* statusStrip = nullptr;
  bool activeFlag = false;
};
