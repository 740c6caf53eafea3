// Stands in for a browser page until it first has a size, and remembers what was asked of it until then.
#pragma once

#include <vector>

#include "platform/engine/Web.h"

namespace desktop {

class LazyPage : public engine::WebPage {
 public:
  // Gives the real page, or null when there is no browser.
  using Opener = std::function<std::unique_ptr<WebPage>()>;

  explicit LazyPage(Opener open) : open_(std::move(open)) {}

  void loadUrl(const std::string& url) override { ask(&WebPage::loadUrl, url); }
  void loadHtml(const std::string& html, const std::string& baseUrl) override {
    ask(&WebPage::loadHtml, html, baseUrl);
  }
  void loadFile(const std::string& path) override { ask(&WebPage::loadFile, path); }
  void evaluate(const std::string& script) override { ask(&WebPage::evaluate, script); }
  void setCallbackScheme(const std::string& scheme) override { ask(&WebPage::setCallbackScheme, scheme); }
  void setScalesToFit(bool scales) override { ask(&WebPage::setScalesToFit, scales); }

  void resize(engine::Size pixels) override;
  void touch(engine::TouchPhase phase, engine::Vec2 point) override;
  void scroll(engine::Vec2 point, float distance) override;
  engine::PixelView snapshot() override;

 private:
  template <class Operation, class... Arguments>
  void ask(Operation operation, const Arguments&... arguments) {
    if (page_) return std::invoke(operation, *page_, arguments...);
    requests_.push_back([=](WebPage& page) { std::invoke(operation, page, arguments...); });
  }

  Opener open_;
  std::unique_ptr<WebPage> page_;
  std::vector<std::function<void(WebPage&)>> requests_;
};

}  // namespace desktop
