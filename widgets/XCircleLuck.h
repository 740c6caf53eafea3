// A prize wheel, as wide as its layer. A tap on the pointer sets it spinning, once, until the owner names
// the prize.
#pragma once

#include <vector>

#include "store/Records.h"
#include "widgets/XCircleParty.h"
#include "widgets/XMenuSprite.h"

class XCircleLuck : public XLayer {
 public:
  static XCircleLuck* create(const std::vector<AttrInfo>& entries, const std::function<void()>& onStart) {
    return engine::make<XCircleLuck>(entries, onStart);
  }
  bool init(const std::vector<AttrInfo>& entries, const std::function<void()>& onStart);

  // Stops the pointer in the middle of the entry with that id; at the top when there is none.
  void selectIndex(const std::string& id);
  void menuSelectClickCallback(XMenuNode* button, XTouchType type);
  void ScrollEnd() {}

 protected:
  void build() override;

 private:
  void addSector(std::size_t index);

  std::vector<AttrInfo> attrs;
  std::function<void()> startListener;
  std::vector<XCircleParty*> parties;
  XMenuSprite* pointer = nullptr;
};
