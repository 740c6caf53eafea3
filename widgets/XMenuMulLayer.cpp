/*
 * Keeps both layers as children and toggles by swapping two pointers, so that shownLayer is the
 * current one at each refresh.
 */
#include "widgets/XMenuMulLayer.h"

#include <utility>

bool XMenuMulLayer::init(Node* first, Node* second, Node* disabled, const XMenuListener& callback) {
  if (!XMenuNode::init(first)) return false;
  shownLayer = first;
  hiddenLayer = addLook(second);
  disabledLayer = addLook(disabled);
  setListener(callback);
  refreshLook();
  return true;
}

void XMenuMulLayer::changeLayer() {
  // Without a second layer the picture stays, yet isSelected still flips.
  if (hiddenLayer) std::swap(shownLayer, hiddenLayer);
  isSelected = !isSelected;
  refreshLook();
}

void XMenuMulLayer::touchEnded() {
  // Toggling comes before the base's report, so the listener already reads the new isSelected.
  if (wasTap()) changeLayer();
  XMenuNode::touchEnded();
}

void XMenuMulLayer::refreshLook() {
  Node* current = shownLayer;
  if (!enabled && disabledLayer) current = disabledLayer;
  if ((!enabled || isPressed()) && hiddenLayer) current = hiddenLayer;
  for (Node* look : {shownLayer, hiddenLayer, disabledLayer}) {
    if (look) look->setVisible(look == current);
  }
  showToggleFeedback(*shownLayer, !hiddenLayer, !hiddenLayer && !disabledLayer);
}
