// A toggle made of two layers. A tap swaps them before the listener is told.
#pragma once

#include "widgets/XMenuNode.h"

class XMenuMulLayer : public XMenuNode {
 public:
  static XMenuMulLayer* create(Node* first, Node* second, Node* disabled, const XMenuListener& callback) {
    return engine::make<XMenuMulLayer>(first, second, disabled, callback);
  }
  bool init(Node* first, Node* second, Node* disabled, const XMenuListener& callback);

  // Toggles without telling the listener.
  void changeLayer();

  // Whether the second layer is the shown one.
  bool isSelected = false;

 protected:
  void touchEnded() override;
  void refreshLook() override;

 private:
  Node* shownLayer = nullptr;
  Node* hiddenLayer = nullptr;
  Node* disabledLayer = nullptr;
};
