// The row that every product list shows: picture, name, description, price and, if wanted, a button that
// adds one to the basket.
#pragma once

#include "pages/home/ProductInfo.h"
#include "widgets/XMenuNode.h"

class ProductInfoLayer : public XLayer {
 public:
  // Between two rows of a list.
  static constexpr float kGap = 2;

  static ProductInfoLayer* create(const ProductInfo& product, bool withAddButton) {
    return engine::make<ProductInfoLayer>(product, withAddButton);
  }
  // The row as a button that is named with the product's id.
  static XMenuNode* createButton(const ProductInfo& product, bool withAddButton,
                                 const XMenuListener& callback);
  // The picture with its hot tag, for rows of any layout.
  static void addPicture(Node& row, const ProductInfo& product, const Rect& place);
  bool init(const ProductInfo& product, bool withAddButton);

  void menuSelectClickCallback(XMenuNode* button, XTouchType type);

 private:
  void addTexts();
  void addPrice();
  void addBasketButton();

  ProductInfo info;
};
