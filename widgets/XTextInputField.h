// The text display of an edit box, and its connection to the input method.
#pragma once

#include "platform/engine/TextField.h"

class XTextInputField : public engine::TextField {
 public:
  static XTextInputField* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& font,
                                                   float fontSize) {
    return engine::make<XTextInputField>(placeholder, font, fontSize);
  }
  bool init(const std::string& placeholder, const std::string& font, float fontSize) {
    return initTextFieldWithPlaceHolder(placeholder, font, fontSize);
  }
  bool initTextFieldWithPlaceHolder(const std::string& placeholder, const std::string& font, float fontSize) {
    return TextField::init(placeholder, {.size = fontSize, .font = font});
  }

  void openIME() { attachToInputMethod(); }
  void closeIME() { detachFromInputMethod(); }
};
