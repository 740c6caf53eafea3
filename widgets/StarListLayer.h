// A rating of five stars. A tap lights the stars up to the one tapped.
#pragma once

#include <vector>

#include "widgets/XMenuNode.h"

class StarListLayer : public XLayer {
 public:
  bool init();

  // The number of lit stars.
  int getSelectIndex() const { return selectIndex; }
  // Shows a rating that no tap can change.
  void setShow(int stars);
  void refresh();
  void menuSelectClickCallback(XMenuNode* star, XTouchType type);

 private:
  std::vector<XMenuNode*> addStars(const std::string& picture);

  std::vector<XMenuNode*> greyStars;
  std::vector<XMenuNode*> litStars;
  int selectIndex = 0;
};
