// The radio list of online pay types. A tap announces the choice, and the mark follows whatever choice is
// announced, so that paying from the balance unmarks every row.
#pragma once

#include <vector>

#include "widgets/XMenuNode.h"

class SelectPayTypeLayer : public XLayer {
 public:
  bool init();

  // A row's index and tag are the value of the online PayType that it stands for.
  XMenuNode* createMenuNode(int index);
  void reload(int chosen);
  void menuSelectClickCallBack(XMenuNode* button, XTouchType type);

 protected:
  void build() override;

 private:
  std::vector<XMenuNode*> menuNodes;
};
