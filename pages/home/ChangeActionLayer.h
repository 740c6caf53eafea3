// The strip under a product that tells which way to pull for its web description.
#pragma once

#include "app/XLayer.h"

class ChangeActionLayer : public XLayer {
 public:
  static ChangeActionLayer* create() { return engine::make<ChangeActionLayer>(); }
  bool init();

  void changeState(bool up);

 private:
  XLayer* addHint(const char* arrow, const std::string& text);

  XLayer* upPanel = nullptr;
  XLayer* downPanel = nullptr;
};
