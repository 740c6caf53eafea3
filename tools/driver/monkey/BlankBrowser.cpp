/*
 * Puts a browser into the director's backend whose pages do nothing but answer their observer. The
 * constructor remembers the browser it finds and the destructor puts it back, so the object has to
 * live around the time in which the app opens pages. A page reports each load after a fixed delay
 * on the engine's scheduler, and turns touches into callback addresses.
 */
#include "tools/driver/monkey/BlankBrowser.h"

#include "platform/engine/Director.h"

namespace driver {
namespace {

using engine::director;
using engine::TouchPhase;

constexpr float kLoadSeconds = 0.2f;

class BlankPage : public engine::WebPage {
 public:
  explicit BlankPage(Observer observer) : observer_(std::move(observer)) {}
  // The scheduled functions hold `this`, so they must not outlast the page.
  ~BlankPage() override { director().scheduler().cancelAll(this); }

  void loadUrl(const std::string& url) override {
    director().scheduler().add(this, url,
                               engine::after(kLoadSeconds, [this, url] { observer_.finishedLoading(url); }));
  }
  void loadHtml(const std::string&, const std::string& baseUrl) override { loadUrl(baseUrl); }
  void loadFile(const std::string& path) override { loadUrl(path); }
  void evaluate(const std::string&) override { hasScript_ = true; }
  void setCallbackScheme(const std::string& scheme) override { scheme_ = scheme; }
  void setScalesToFit(bool) override {}

  void resize(engine::Size) override {}
  void touch(TouchPhase phase, engine::Vec2 point) override {
    const char* message = phase == TouchPhase::Began   ? ":start:"
                          : phase == TouchPhase::Moved ? ":move:"
                                                       : ":end:";
    // Touches become navigations only once a script has been evaluated. With the scheme "x", a
    // touch that begins at y = 5 gives "x:start:5.000000". The observer hears that the touch was
    // handled in either case.
    if (hasScript_) observer_.navigatedToCallback(scheme_ + message + std::to_string(point.y));
    observer_.touchHandled();
  }
  void scroll(engine::Vec2, float) override {}
  engine::PixelView snapshot() override { return {}; }

 private:
  Observer observer_;
  std::string scheme_;
  bool hasScript_ = false;
};

void useBrowser(engine::WebBrowser& browser) {
  // Works on a copy of the whole backend, so that the other members stay as they are.
  engine::Backend backend = director().backend();
  backend.browser = &browser;
  director().setBackend(backend);
}

}  // namespace

// The old browser is read before the swap, and there must be one, since its pointer is
// dereferenced.
BlankBrowser::BlankBrowser() : real_(*director().backend().browser) { useBrowser(*this); }

BlankBrowser::~BlankBrowser() { useBrowser(real_); }

std::unique_ptr<engine::WebPage> BlankBrowser::openPage(engine::WebPage::Observer observer) {
  return std::make_unique<BlankPage>(std::move(observer));
}

}  // namespace driver
