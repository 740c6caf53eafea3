/*
 * Shows the product's web description and lets a downward pull put it away. A script in the page
 * turns touches into webview: addresses, which arrive in setOnJsCallBack; from there beginDrag,
 * continueDrag and endDrag follow the finger by changing the layer's height. endDrag then either
 * calls upLoadListener or restores the full height. Touch positions are first turned into scene
 * coordinates, because the view's top edge moves under the finger.
 */
#include "pages/home/GoodsWebInfoLayer.h"

#include <algorithm>
#include <utility>

#include "app/Settings.h"
#include "app/Utils.h"
#include "app/XMain.h"
#include "platform/engine/WebView.h"

namespace {

// Must equal the prefix that the script puts before its messages.
constexpr auto kScheme = "webview";

// A drag puts the description away when it is longer and quicker than these.
constexpr float kDismissDistance = 100;
constexpr float kDismissSeconds = 1;

// A move is reported, instead of scrolling the page, when it pulls down from the page's top or when the
// view has already given way.
constexpr auto kTouchScript = R"js((function () {
  function reportTouches() {
    var start = 0;
    var height = 0;
    var root = document.documentElement;
    function send(message) { window.location = 'webview:' + message; }
    function scrollOffset() {
      var standards = document.compatMode && document.compatMode != 'BackCompat';
      return window.pageYOffset || (standards ? root : document.body).scrollTop;
    }
    function end() { send('end:0'); }

    document.body.addEventListener('touchstart', function (event) {
      start = event.targetTouches[0].clientY;
      height = root.clientHeight;
      send('start:' + start);
    });
    document.body.addEventListener('touchmove', function (event) {
      var y = event.targetTouches[0].clientY;
      if ((scrollOffset() <= 1 && y > start) || root.clientHeight < height) {
        event.preventDefault();
        send('move:' + y);
      }
    });
    document.body.addEventListener('touchend', end);
    document.body.addEventListener('touchcancel', end);
  }
  var script = document.createElement('script');
  script.text = '(' + reportTouches + ')();';
  document.head.appendChild(script);
})();)js";

}  // namespace

bool GoodsWebInfoLayer::init(const std::string& id, Size size) {
  productId = id;
  // A negative height becomes 0, since std::clamp in dragTo needs an upper bound that is not below
  // its lower one.
  fullHeight = std::max(size.height, 0.f);
  return XLayer::init();
}

void GoodsWebInfoLayer::build() {
  webView = add(engine::WebView::create(getContentSize()));
  webView->setLoadCallback(listener(&GoodsWebInfoLayer::setOnDidFinishLoading));
  webView->setSchemeCallback(kScheme, listener(&GoodsWebInfoLayer::setOnJsCallBack));
  webView->setScalesToFit(true);
  webView->loadUrl(url());
}

std::string GoodsWebInfoLayer::url() const {
  const XMain* app = XMain::getInstance();
  // A raw & in the id would begin a new parameter, hence the encoding.
  return settings::shopUrl() + "m=Product&a=pro_info&id=" + Utils::UrlEncode(productId) +
         "&latitude=" + Utils::formatDecimal(app->latitude) +
         "&longitude=" + Utils::formatDecimal(app->longitude) + "&thpp=web";
}

void GoodsWebInfoLayer::setContentSize(Size size) {
  XLayer::setContentSize(size);
  // The web view follows each resize; before build there is none yet.
  if (webView) webView->setContentSize(size);
}

void GoodsWebInfoLayer::setOnDidFinishLoading(engine::WebView* view, const std::string&) {
  // The flag is cleared on use, because a second copy of the script in the same page would report
  // each touch twice.
  if (std::exchange(firstLoad, false)) view->evaluate(kTouchScript);
}

void GoodsWebInfoLayer::setOnJsCallBack(engine::WebView*, const std::string& address) {
  const auto has = [&](const char* word) { return address.find(word) != std::string::npos; };
  if (!has(kScheme)) return;
  if (has("start")) return beginDrag(touchYAfter("start:", address));
  if (has("move")) return continueDrag(touchYAfter("move:", address));
  if (has("end")) endDrag();
}

float GoodsWebInfoLayer::topScreenY() const { return Utils::getPosInScreen(sceneFrame().top()); }

// The page measures from the view's top edge, which moves; the result is the scene's.
float GoodsWebInfoLayer::touchYAfter(std::string_view key, std::string_view message) const {
  const std::size_t at = message.find(key);
  // In webview:start:120 the key is found at 8 and the number begins at 14, giving 120; a missing
  // key counts as 0.
  const int belowTop = at == message.npos ? 0 : Utils::toInt(message.substr(at + key.size()));
  return Utils::getPosInScene(static_cast<float>(belowTop) + topScreenY());
}

void GoodsWebInfoLayer::beginDrag(float touchY) {
  lastTouchY = touchY;
  // One timer runs at a time: timeOutDone stays false until it fires, and endDrag reads it to tell
  // a quick pull from a slow one.
  if (std::exchange(timeOutDone, false)) {
    scheduleOnce("TimeOut", kDismissSeconds, [this] { timeOutDone = true; });
  }
}

void GoodsWebInfoLayer::continueDrag(float touchY) {
  // Scene heights grow upwards, so a finger going from 600 down to 550 shrinks a view of 800 to
  // 750.
  dragTo(height() + (touchY - std::exchange(lastTouchY, touchY)));
}

void GoodsWebInfoLayer::endDrag() {
  // With a full height of 800, a quick drag to 650 dismisses, while one to 700 springs back, as
  // 100 is not more than 100.
  if (!timeOutDone && upLoadListener && fullHeight - height() > kDismissDistance) return upLoadListener();
  dragTo(fullHeight);
}

void GoodsWebInfoLayer::dragTo(float newHeight) {
  setContentSize({width(), std::clamp(newHeight, 0.f, fullHeight)});
  // Told after the resize, so the listener can read the new height.
  if (sizeListener) sizeListener();
}
