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
  showPicture();
  // A disabled toggle without a picture for it is tinted, never covered.
  showToggleFeedback(*pictureNode, selectedFile.empty(), false);
  pictureNode->setColor(!enabled && disabledFile.empty() ? kDisabledTint : theme::kWhite);
}
