// An empty box that looks like a drop-down list.
#pragma once

#include "app/XLayer.h"

class XListLayer : public XLayer {
 public:
  bool init();

 protected:
  void build() override;
};
