// The nodes that show the downloaded pictures of the product rows in front.
#pragma once

#include "pages/home/ProductInfoLayer.h"
#include "tools/driver/Screen.h"
#include "tools/driver/monkey/Invariants.h"
#include "widgets/XDrawNode.h"

inline std::vector<XDrawNode*> productPictures() {
  std::vector<XDrawNode*> pictures;
  for (ProductInfoLayer* row : driver::ofClass<ProductInfoLayer>(driver::shownNodes(driver::frontNode())))
    pictures.push_back(driver::ofClass<XDrawNode>(row->getChildren()).at(0));
  return pictures;
}
