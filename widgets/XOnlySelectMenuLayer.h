// Makes a set of buttons one single-choice group: the one last tapped is disabled, which shows it as
// chosen. It draws nothing and reports nothing; the owner listens to the buttons themselves.
#pragma once

#include <vector>

#include "widgets/XMenuNode.h"

class XOnlySelectMenuLayer : public XLayer {
 public:
  // The text is the index of the option that is chosen at first; empty for none.
  static XOnlySelectMenuLayer* create(const std::string& text) {
    return engine::make<XOnlySelectMenuLayer>(text);
  }
  bool init(const std::string& text);

  bool isTouchNode(XMenuNode* button) const;

  // Filled by the owner, who also keeps the buttons in the scene.
  std::vector<XMenuNode*> selectNodes;

 protected:
  void build() override;

 private:
  void choose(const XMenuNode* chosen);
};
