#include "platform/engine/WebView.h"

#include "platform/engine/Director.h"

namespace engine {
namespace {

float pixelsPerUnit() { return director().sceneToFrame().a; }

}  // namespace

bool WebView::init(Size size) {
  page_ = director().backend().browser->openPage({.finishedLoading = deferred(&WebView::loadCallback_),
                                                  .navigatedToCallback = deferred(&WebView::schemeCallback_),
                                                  .repainted = [this] { lookChanged(); },
                                                  .touchHandled = [this] { touchHandled(); }});
  setContentSize(size);
  listenForTouches(TouchMode::Swallow);
  return true;
}

// The app may remove this node from its callback, which must not happen under the browser's own call.
std::function<void(const std::string&)> WebView::deferred(Callback WebView::*callback) {
  return [this, callback](const std::string& url) {
    director().scheduler().runOnMainThread(whileAlive([this, callback, url] {
      if (this->*callback) (this->*callback)(this, url);
    }));
  };
}

void WebView::loadFile(const std::string& name) { page_->loadFile(files().fullPath(name)); }

void WebView::setSchemeCallback(const std::string& scheme, Callback callback) {
  schemeCallback_ = std::move(callback);
  page_->setCallbackScheme(scheme);
}

void WebView::setContentSize(Size size) {
  Node::setContentSize(size);
  page_->resize({size.width * pixelsPerUnit(), size.height * pixelsPerUnit()});
}

Vec2 WebView::pointOnPage(Vec2 point) const {
  const Vec2 own = pointFromScene(point);
  return Vec2{own.x, height() - own.y} * pixelsPerUnit();
}

bool WebView::onTouchBegan(const Touch& touch) {
  if (!containsScenePoint(touch.location)) return false;
  if (!finger_) finger_ = touch.id;
  forward(TouchPhase::Began, touch);
  return true;
}

void WebView::forward(TouchPhase phase, const Touch& touch) {
  if (finger_ != touch.id) return;
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) finger_.reset();
  const bool replacesLast =
      phase == TouchPhase::Moved && !waitingTouches_.empty() && waitingTouches_.back().phase == phase;
  if (replacesLast) waitingTouches_.pop_back();
  waitingTouches_.push_back({phase, touch.location});
  sendNextTouch();
}

// The page's answer to a touch may move or resize this node. So the next touch waits for that answer, and
// only then is turned into a point on the page: one worked out earlier would make a dragged edge swing.
void WebView::sendNextTouch() {
  if (pageHasTouch_ || waitingTouches_.empty()) return;
  const WaitingTouch next = waitingTouches_.front();
  waitingTouches_.pop_front();
  pageHasTouch_ = true;
  page_->touch(next.phase, pointOnPage(next.location));
}

void WebView::touchHandled() {
  director().scheduler().runOnMainThread(whileAlive([this] {
    pageHasTouch_ = false;
    sendNextTouch();
  }));
}

bool WebView::onWheel(Vec2 point, float distance) {
  if (!containsScenePoint(point)) return false;
  page_->scroll(pointOnPage(point), distance * pixelsPerUnit());
  return true;
}

void WebView::draw(Canvas& canvas, const Transform& toFrame) const {
  canvas.fill(ownBounds(), kWhite, toFrame);
  const PixelView view = page_->snapshot();
  if (!view.pixels) return;
  // While a resize is under way the last picture hangs from the top edge, unstretched.
  const Size size{static_cast<float>(view.width) / pixelsPerUnit(),
                  static_cast<float>(view.height) / pixelsPerUnit()};
  canvas.drawPixels(view, {{0, height() - size.height}, size}, toFrame);
}

}  // namespace engine
