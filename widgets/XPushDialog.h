// The base of the dialogs: a pop-up in the middle of the window, over a veil that dims the page.
#pragma once

#include "app/Frament.h"

class XPushDialog : public Frament {
 public:
  static XPushDialog* create(const std::function<void()>& callback) {
    return engine::make<XPushDialog>(callback);
  }
  bool init(const std::function<void()>& callback);

 protected:
  void joinScene() override;

  std::function<void()> dialogListener;
};
