// What a back end provides so that a web page can be part of the scene.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Graphics.h"
#include "platform/engine/Touch.h"

namespace engine {

// One browser page, drawn off screen. Sizes and points are frame pixels from its top-left corner.
class WebPage {
 public:
  // Called on the main thread, at any time between frames, while the page lives.
  struct Observer {
    std::function<void(const std::string& url)> finishedLoading;
    std::function<void(const std::string& url)> navigatedToCallback;
    std::function<void()> repainted;
    // Follows each touch, after the navigations that it caused.
    std::function<void()> touchHandled;
  };

  virtual ~WebPage() = default;

  virtual void loadUrl(const std::string& url) = 0;
  virtual void loadHtml(const std::string& html, const std::string& baseUrl) = 0;
  virtual void loadFile(const std::string& path) = 0;
  virtual void evaluate(const std::string& script) = 0;
  // Navigations to this scheme are reported instead of loaded. Set both before the load, or in the same
  // frame.
  virtual void setCallbackScheme(const std::string& scheme) = 0;
  virtual void setScalesToFit(bool scales) = 0;

  virtual void resize(Size pixels) = 0;
  // One at a time: the next must wait for `touchHandled`.
  virtual void touch(TouchPhase phase, Vec2 point) = 0;
  // A positive distance shows more of what lies below.
  virtual void scroll(Vec2 point, float distance) = 0;
  // The page as it looks now, valid until the next call on it; no pixels before its first paint.
  virtual PixelView snapshot() = 0;
};

class WebBrowser {
 public:
  virtual ~WebBrowser() = default;

  virtual std::unique_ptr<WebPage> openPage(WebPage::Observer observer) = 0;
  // Whether a load, a script, a touch or a repaint is still outstanding. Never true for ever.
  virtual bool isBusy() const = 0;
};

}  // namespace engine
