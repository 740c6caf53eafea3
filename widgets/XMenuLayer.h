// A button made of layers: a normal one and, if wanted, a pressed and a disabled one. The pressed one
// also stands in for a missing disabled one.
#pragma once

#include "widgets/XMenuNode.h"

class XMenuLayer : public XMenuNode {
 public:
  static XMenuLayer* create(Node* normal, Node* selected, Node* disabled, const XMenuListener& callback) {
    return engine::make<XMenuLayer>(normal, selected, disabled, callback);
  }
  bool init(Node* normal, Node* selected, Node* disabled, const XMenuListener& callback);

  Node* contentLayer() const { return normalLayer; }

 protected:
  void refreshLook() override;

 private:
  Node* currentLook() const;

  Node* normalLayer = nullptr;
  Node* selectedLayer = nullptr;
  Node* disabledLayer = nullptr;
};
