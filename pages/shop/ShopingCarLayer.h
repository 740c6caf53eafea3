// The basket tab: the basket's lines over their total, and the way to the checkout.
#pragma once

#include "app/XBarActivity.h"

class ShopingCarView;

class ShopingCarLayer : public XBarActivity {
 public:
  static ShopingCarLayer* create() { return engine::make<ShopingCarLayer>(); }
  bool init();

  // The link to the article on picking up, and the settle button.
  void menuManagerClickCallback(XMenuNode* button, XTouchType type);
  void menuPassClickCallback(XMenuNode* button, XTouchType type);

  using XBarActivity::replaceData;
  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;

 protected:
  void build() override;

 private:
  XLayer* makeTotalBar();
  void showTotal();

  XScrollView* listScroll = nullptr;
  ShopingCarView* cartView = nullptr;
  Label* totalLabel = nullptr;
  float totalWidth = 0;
};
