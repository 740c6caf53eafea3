// The hotline pop-up: a strip with the number and a call button, at the top of a dark backdrop.
#pragma once

#include "app/Frament.h"
#include "widgets/XMenuNode.h"

class CompanyPhoneLayer : public Frament {
 public:
  bool init();

  // Told when the pop-up leaves the scene.
  void setListener(const std::function<void()>& callback) { closeListener = callback; }
  void menuPassClickCallback(XMenuNode* button, XTouchType type);

 protected:
  void onExit() override;

 private:
  XLayer* hotlineStrip();

  std::function<void()> closeListener;
};
