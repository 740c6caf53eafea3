// Takes the browser's place for as long as it lives, because a real one keeps its own time. Its pages show
// nothing, load in a fixed time, and report touches as the script in a product's description does.
#pragma once

#include "platform/engine/Web.h"

namespace driver {

class BlankBrowser : public engine::WebBrowser {
 public:
  BlankBrowser();
  ~BlankBrowser() override;

  // The page may outlive this browser.
  std::unique_ptr<engine::WebPage> openPage(engine::WebPage::Observer observer) override;
  bool isBusy() const override { return false; }

 private:
  engine::WebBrowser& real_;
};

}  // namespace driver
