/*
 * Shows all states through one picture node whose file is exchanged on refresh.
 */
#include "widgets/XMenuSprite.h"

#include "widgets/XDrawNode.h"

bool XMenuSprite::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                       const XMenuListener& callback) {
  normalFile = normal;
  selectedFile = selected;
  disabledFile = disabled;
  pictureNode = XDrawNode::create(normal, false);
  setListener(callback);
  return XMenuNode::init(pictureNode);
}

void XMenuSprite::refreshLook() {
  showPicture();
  showFeedback(*pictureNode, selectedFile.empty(), disabledFile.empty());
}

void XMenuSprite::showPicture() {
  // Disabled outranks pressed. An empty name falls back to the normal picture, and refreshLook
  // then adds the base's feedback for that state.
  const std::string& wanted = !enabled ? disabledFile : isPressed() ? selectedFile : normalFile;
  const std::string& file = wanted.empty() ? normalFile : wanted;
  // Sets the picture only on a change, as a refresh often wants the same file.
  if (file != pictureNode->getPicture()) pictureNode->setPicture(file);
}
