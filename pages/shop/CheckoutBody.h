// What the bodies of the two checkouts share: the look of their rows, and a delivery row that always shows
// the address that the order would go to.
#pragma once

#include <string>
#include <vector>

#include "store/Records.h"
#include "widgets/XMenuNode.h"

class CheckoutBody : public XLayer {
 public:
  // Stacks the sections and sets the body's height.
  virtual void reload() = 0;
  bool isReloadGoods() const;

  void XOnEnter() override;

 protected:
  static constexpr float kAddressRowHeight = 180;
  static constexpr float kGoodsGap = 2;

  // A white row with a picture at its right end, and a line of its title, this far above its middle.
  static XLayer* sectionRow(const std::string& picture, float height = theme::kRowHeight);
  static Label* addTitle(XLayer& row, const std::string& text, float rise = 0);
  static void setTitle(Label& title, const std::string& text);
  static XLayer* titledRow(const std::vector<std::string>& lines, const std::string& picture,
                           float height = theme::kRowHeight);
  static void openAddressChooser();

  // `address` is null while none is selected.
  virtual XMenuNode* makeDeliveryRow(const AddressInfo* address) = 0;
  // Builds the delivery row anew from the address store, and stacks the sections.
  void showAddress();

  XMenuNode* deliveryRow = nullptr;
  XLayer* goodsPanel = nullptr;
};
