// The shop's web page about a product. The web view keeps its touches to itself, so a script in the page
// reports them, and the layer turns those reports into a drag of its own top edge.
#pragma once

#include "app/XLayer.h"

namespace engine {
class WebView;
}

class GoodsWebInfoLayer : public XLayer {
 public:
  // The size is the one that the layer has when it is fully up; the caller sets the present one.
  static GoodsWebInfoLayer* create(const std::string& id, Size size) {
    return engine::make<GoodsWebInfoLayer>(id, size);
  }
  bool init(const std::string& id, Size size);

  // Told when the layer has been dragged away.
  void setUpLoadListner(const std::function<void()>& callback) { upLoadListener = callback; }
  // Unlike XLayer's, told only of the resizing that a drag causes.
  void setChangeSizeListner(const std::function<void()>& callback) { sizeListener = callback; }

  void setContentSize(Size size) override;
  void setOnDidFinishLoading(engine::WebView* view, const std::string& address);
  void setOnJsCallBack(engine::WebView* view, const std::string& address);
  void scrollStart(const std::string&) {}
  void scrollMove(const std::string&) {}

 protected:
  void build() override;

 private:
  std::string url() const;
  float topScreenY() const;
  float touchYAfter(std::string_view key, std::string_view message) const;
  void beginDrag(float touchY);
  void continueDrag(float touchY);
  void endDrag();
  void dragTo(float newHeight);

  std::string productId;
  bool firstLoad = true;
  float lastTouchY = 0;
  engine::WebView* webView = nullptr;
  float fullHeight = 0;
  std::function<void()> upLoadListener;
  std::function<void()> sizeListener;
  bool timeOutDone = true;  // False while a drag still counts as quick.
};
