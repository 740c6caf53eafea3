// A browser page as a node: it is drawn, clipped and hidden like any other, and takes the touches on it.
#pragma once

#include <deque>

#include "platform/engine/Node.h"
#include "platform/engine/Web.h"

namespace engine {

class WebView : public Node {
 public:
  using Callback = std::function<void(WebView*, const std::string& url)>;

  static WebView* create(Size size) { return make<WebView>(size); }
  bool init(Size size);

  void loadUrl(const std::string& url) { page_->loadUrl(url); }
  void loadHtml(const std::string& html, const std::string& baseUrl) { page_->loadHtml(html, baseUrl); }
  // The name is looked up along the search paths.
  void loadFile(const std::string& name);
  void evaluate(const std::string& script) { page_->evaluate(script); }
  void setScalesToFit(bool scales) { page_->setScalesToFit(scales); }

  // Both callbacks run at the start of a frame.
  void setLoadCallback(Callback callback) { loadCallback_ = std::move(callback); }
  // The page's navigations to the scheme go to the callback and are not loaded.
  void setSchemeCallback(const std::string& scheme, Callback callback);

  void setContentSize(Size size) override;

 protected:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override { forward(TouchPhase::Moved, touch); }
  void onTouchEnded(const Touch& touch) override { forward(TouchPhase::Ended, touch); }
  void onTouchCancelled(const Touch& touch) override { forward(TouchPhase::Cancelled, touch); }
  bool onWheel(Vec2 point, float distance) override;
  void draw(Canvas& canvas, const Transform& toFrame) const override;
  Rect ownBounds() const override { return {{}, getContentSize()}; }
  std::optional<Rect> clipBounds() const override { return ownBounds(); }

 private:
  struct WaitingTouch {
    TouchPhase phase;
    Vec2 location;
  };

  std::function<void(const std::string&)> deferred(Callback WebView::*callback);
  void forward(TouchPhase phase, const Touch& touch);
  void sendNextTouch();
  void touchHandled();
  Vec2 pointOnPage(Vec2 point) const;

  std::unique_ptr<WebPage> page_;
  Callback loadCallback_;
  Callback schemeCallback_;
  std::optional<int> finger_;
  std::deque<WaitingTouch> waitingTouches_;
  bool pageHasTouch_ = false;
};

}  // namespace engine
