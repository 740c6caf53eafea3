#include "widgets/XMenuMulSprite.h"

#include "widgets/XDrawNode.h"

namespace {

constexpr Color kDisabledTint{166, 166, 166};

}  // namespace

void XMenuMulSprite::touchEnded() {
  if (wasTap() && !selectedFile.empty()) {
    normalFile.swap(selectedFile);
    refreshLook();
  }
  XMenuSprite::touchEnded();
}

void XMenuMulSprite::refreshLook() {
  XMenuSprite::refreshLook();
  setColorVisable(false);
  pictureNode->setColor(!enabled && disabledFile.empty() ? kDisabledTint : theme::kWhite);
}
