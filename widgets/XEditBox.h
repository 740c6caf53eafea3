// The one-line text input of every form, placed by its centre. A tap on it opens the input method and a
// touch anywhere else closes it. It keeps the text itself, so that a password never reaches a label.
#pragma once

#include "app/EngineNames.h"
#include "platform/engine/ClipNode.h"
#include "widgets/XTextInputField.h"

class XEditBox;

class XEditBoxDelegate {
 public:
  virtual ~XEditBoxDelegate() = default;

  virtual void editBoxTextChanged(XEditBox* box) = 0;
};

class XEditBox : public engine::Layer, public engine::TextFieldDelegate {
 public:
  // A number is digits and points; an insertion with anything else in it is dropped whole.
  enum class InputType { Any = 0, Number = 1 };
  enum class InputMode { Plain = 0, Password = 1 };

  static XEditBox* create(const std::string& placeholder, Size size, const std::string& font, Color color,
                          float fontSize) {
    return engine::make<XEditBox>(placeholder, size, font, color, fontSize);
  }
  // A box as large as its background picture, which changes while it is edited.
  static XEditBox* create(const std::string& placeholder, const std::string& normal,
                          const std::string& focused, const std::string& font, Color color, float fontSize) {
    return engine::make<XEditBox>(placeholder, normal, focused, font, color, fontSize);
  }
  bool init(const std::string& placeholder, Size size, const std::string& font, Color color, float fontSize);
  bool init(const std::string& placeholder, const std::string& normal, const std::string& focused,
            const std::string& font, Color color, float fontSize);

  void setInputType(InputType type) { inputType = type; }
  void setInputMode(InputMode mode);
  // The inner margin at both ends.
  void setInputStartX(int x);
  void setText(const std::string& text);
  const std::string& getText() const { return editText; }
  const std::string& getPlaceholder() const { return placeholderText; }
  bool isEditing() const { return cursorLayer->isVisible(); }

  void setBackFile(const std::string& file);
  void setEditDelegate(XEditBoxDelegate* delegate) { editDelegate = delegate; }
  void setMultiType(bool value) { multiType = value; }
  void appendCallBack(float x) { cursorLayer->setPositionX(x); }
  static bool isNumber(const std::string& text);
  static bool isChar(const std::string&) { return true; }

  bool onInsertText(const std::string& text) override;
  bool onDeleteBackward(std::size_t bytes) override;

 protected:
  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  bool accepts(const std::string& text) const { return inputType == InputType::Any || isNumber(text); }
  bool isWithinReach(Vec2 point) const;
  void setEditing(bool editing);
  void textChanged();
  void showText();

  bool multiType = false;
  engine::ClipNode* clip = nullptr;
  XTextInputField* textField = nullptr;
  ColorLayer* cursorLayer = nullptr;
  Sprite* backgroundSprite = nullptr;
  std::string editText;
  std::string placeholderText;
  InputType inputType = InputType::Any;
  InputMode inputMode = InputMode::Plain;
  std::string focusedFile;
  std::string normalFile;
  int startX = 0;
  XEditBoxDelegate* editDelegate = nullptr;
};
