// The product page: the product or its web description, between a green title bar and the basket bar.
#pragma once

#include "app/XBarActivity.h"

class GoodsView;
class WebAndLayer;

class GoodsLayer : public XBarActivity {
 public:
  static GoodsLayer* create(const std::string& id) { return engine::make<GoodsLayer>(id); }
  bool init(const std::string& productId);

  // Puts the web description away first, if it is up.
  void returnClick() override;
  void menuPassClickCallback(XMenuNode* button, XTouchType type);
  void menuSelectShareClickCallback(XMenuNode* button, XTouchType type);
  void menuSelectReturnClickCallback(XMenuNode* button, XTouchType type) {
    menuReturnClickCallback(button, type);
  }

 protected:
  void build() override { setLayerTitle("商品详情"); }

 private:
  void addSwitcher(const std::string& productId);

  GoodsView* goodsView = nullptr;
  WebAndLayer* webAndLayer = nullptr;
};
