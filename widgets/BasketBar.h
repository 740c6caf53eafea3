// The dark bar along the bottom of a page: the basket with its count, the basket's total and one green
// button. It follows the basket by itself.
#pragma once

#include "widgets/XMenuNode.h"

class BasketBar : public XLayer {
 public:
  static constexpr float kHeight = theme::kBarHeight;
  enum Tag { kBasketTag = 0, kActionTag = 1 };

  // Both buttons report to the callback, which tells them apart by their tags.
  static BasketBar* create(const std::string& caption, const XMenuListener& callback) {
    return engine::make<BasketBar>(caption, callback);
  }
  bool init(const std::string& caption, const XMenuListener& callback);

 protected:
  void build() override;

 private:
  void addBasketButton(const XMenuListener& callback);
  void addActionButton(const std::string& caption, const XMenuListener& callback);
  void refresh();

  Label* countLabel = nullptr;
  Label* totalLabel = nullptr;
};
