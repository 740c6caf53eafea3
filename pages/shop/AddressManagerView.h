// The stored addresses as plain rows, the first on top. In manage mode a row for adding one lies under
// them; otherwise each row offers to change and to delete it. None of these buttons is wired to the shop.
#pragma once

#include <vector>

#include "net/XHttpMsgDelegate.h"
#include "store/Records.h"
#include "widgets/XMenuNode.h"

class AddressManagerView : public XLayer, public XHttpMsgDelegate {
 public:
  static AddressManagerView* create() { return engine::make<AddressManagerView>(); }

  void addSpriteNames(const std::vector<AddressInfo>& list, bool manage);
  // Rebuilds the rows from the address store.
  void refresh(bool manage);
  void removeOneSpirte(Node* row);

  void menuSelectOrderClickCallback(XMenuNode*, XTouchType) {}
  void menuChangeAddressClickCallback(XMenuNode*, XTouchType) {}
  void menuDelAddressClickCallback(XMenuNode* button, XTouchType type);
  // For the reply to a deletion.
  void getInfos(const std::string& text, const std::string& tag) override;

 protected:
  void build() override;
  void onEnter() override;

 private:
  XMenuNode* makeAddRow();
  XLayer* makeRow(const AddressInfo& info, bool manage);

  int pendingDeleteTag = 0;
  std::vector<AddressInfo> addresses;
  // From the bottom.
  std::vector<Node*> rows;
  bool manageMode = false;
};
