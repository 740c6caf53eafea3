// A toggle made of two pictures. A tap swaps them before the listener is told; the owner keeps the state.
#pragma once

#include "widgets/XMenuSprite.h"

class XMenuMulSprite : public XMenuSprite {
 public:
  static XMenuMulSprite* create(const std::string& normal, const std::string& selected,
                                const std::string& disabled, const XMenuListener& callback) {
    return engine::make<XMenuMulSprite>(normal, selected, disabled, callback);
  }

 protected:
  void touchEnded() override;
  void refreshLook() override;
};
