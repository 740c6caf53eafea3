// The product page's area between its two bars. It clips the switcher, whose list slides out of it.
#pragma once

#include "app/XLayer.h"

class GoodsWebInfoLayer;
class WebChLayer;

class WebAndLayer : public XLayer {
 public:
  // To be added to the scene at once: until then nothing holds the two layers.
  static WebAndLayer* create(XLayer* top, GoodsWebInfoLayer* web) {
    return engine::make<WebAndLayer>(top, web);
  }
  bool init(XLayer* top, GoodsWebInfoLayer* web);

  void reset();
  bool isWebNow() const;

 protected:
  void build() override;

 private:
  XLayer* topLayer = nullptr;
  GoodsWebInfoLayer* webLayer = nullptr;
  WebChLayer* switcher = nullptr;
};
