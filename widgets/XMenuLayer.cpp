/*
 * Stacks the looks on the button and shows one at a time, picked from enabled and isPressed() at
 * each refresh.
 */
#include "widgets/XMenuLayer.h"

bool XMenuLayer::init(Node* normal, Node* selected, Node* disabled, const XMenuListener& callback) {
  if (!XMenuNode::init(normal)) return false;
  normalLayer = normal;
  selectedLayer = addLook(selected);
  disabledLayer = addLook(disabled);
  setListener(callback);
  refreshLook();
  return true;
}

Node* XMenuLayer::currentLook() const {
  if (!enabled && disabledLayer) return disabledLayer;
  if ((!enabled || isPressed()) && selectedLayer) return selectedLayer;
  return normalLayer;
}

void XMenuLayer::refreshLook() {
  for (Node* look : {normalLayer, selectedLayer, disabledLayer}) {
    if (look) look->setVisible(look == currentLook());
  }
  // Enlarging or tinting steps in just where no layer shows the state; a pressed layer alone rules
  // out both.
  showFeedback(*normalLayer, !selectedLayer, !selectedLayer && !disabledLayer);
}
