// The page on which the customer chooses where the order goes. It shows the stored addresses as radio
// rows until the shop's list arrives, and from then on as cards that can also be edited and deleted.
#pragma once

#include <vector>

#include "app/XBarActivity.h"
#include "store/Records.h"

class SelectAddressLayer : public XBarActivity {
 public:
  XLayer* createLayer();
  XMenuNode* createMenuNode(const AddressInfo& info);
  // Marks the radio rows of this address, and no others.
  void reload(const std::string& id);

  void menuSelectClickCallBack(XMenuNode* row, XTouchType type);
  void menuSelectAddAddressClickCallBack(XMenuNode* button, XTouchType type);

  void XOnEnter() override;
  using XBarActivity::replaceData;
  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;

 protected:
  void build() override;

 private:
  void fetchAddresses();
  void showCards();

  std::vector<XMenuNode*> menuNodes;
  int fetches = 0;
  XLayer* listLayer = nullptr;
};
