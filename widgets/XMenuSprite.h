// A button made of shipped pictures: a normal one and, if wanted, a pressed and a disabled one.
// An empty name means none.
#pragma once

#include "widgets/XMenuNode.h"

class XDrawNode;

class XMenuSprite : public XMenuNode {
 public:
  static XMenuSprite* create(const std::string& normal, const std::string& selected,
                             const std::string& disabled, const XMenuListener& callback) {
    return engine::make<XMenuSprite>(normal, selected, disabled, callback);
  }
  bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
            const XMenuListener& callback);

 protected:
  void refreshLook() override;
  // The picture for isEnabled() and isPressed().
  void showPicture();

  XDrawNode* pictureNode = nullptr;
  std::string normalFile;
  std::string selectedFile;
  std::string disabledFile;
};
