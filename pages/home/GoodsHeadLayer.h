// The product itself: picture, name, description, price with a quantity stepper, and its number with the
// favourite button. The product's id is kept in jsonUserData.
#pragma once

#include "net/XHttpMsgDelegate.h"
#include "widgets/XMenuNode.h"

class AdLayer;
class Stepper;

class GoodsHeadLayer : public XLayer, public XHttpMsgDelegate {
 public:
  static GoodsHeadLayer* create() { return engine::make<GoodsHeadLayer>(); }

  void replaceHeader(const rapidjson::Value& data, XReadJson* reader);
  int getQuantity() const { return quantity; }

  // The reply to a new favourite.
  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;
  void menuSelectSubClickCallback(XMenuNode* button, XTouchType type);
  void menuSelectAddClickCallback(XMenuNode* button, XTouchType type);
  // The favourite button.
  void menuSelectPhoneClickCallback(XMenuNode* button, XTouchType type);

  void menuSelectClickCallback(XMenuNode*, XTouchType) {}
  void menuSelectCollectClickCallback(XMenuNode*, XTouchType) {}
  void menuSelectShopClickCallback(XMenuNode* button, XTouchType type);
  void menuSelectAddressClickCallback(XMenuNode* button, XTouchType type) {
    menuSelectShopClickCallback(button, type);
  }

 protected:
  void build() override;

 private:
  XLayer* numberRow(bool collected);
  XLayer* priceRow(const std::string& price);
  void addCarousel(float y);
  void setQuantity(int value);

  AdLayer* carousel = nullptr;
  Stepper* stepper = nullptr;
  int quantity = 1;
  XMenuNode* collectButton = nullptr;
};
