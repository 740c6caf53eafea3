#include "platform/desktop/QtBrowser.h"

namespace desktop {
namespace {

class BlankPage : public engine::WebPage {
 public:
  void loadUrl(const std::string&) override {}
  void loadHtml(const std::string&, const std::string&) override {}
  void loadFile(const std::string&) override {}
  void evaluate(const std::string&) override {}
  void setCallbackScheme(const std::string&) override {}
  void setScalesToFit(bool) override {}
  void resize(engine::Size) override {}
  void touch(engine::TouchPhase, engine::Vec2) override {}
  void scroll(engine::Vec2, float) override {}
  engine::PixelView snapshot() override { return {}; }
};

class QtBrowser : public engine::WebBrowser {
 public:
  std::unique_ptr<engine::WebPage> openPage(engine::WebPage::Observer) override {
    return std::make_unique<BlankPage>();
  }
  bool isBusy() const override { return false; }
};

}  // namespace

void prepareBrowser() {}

std::unique_ptr<engine::WebBrowser> makeBrowser() { return std::make_unique<QtBrowser>(); }

}  // namespace desktop
