// A label that takes typed text while it is attached to the input method, and shows a grey
// placeholder while it is empty.
#pragma once

#include "platform/engine/Label.h"

namespace engine {

// Asked before each edit. Answering true means that the delegate has dealt with it.
class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;

  virtual bool onInsertText(const std::string& text) = 0;
  // `bytes` is the length of the last character that the field shows.
  virtual bool onDeleteBackward(std::size_t bytes) = 0;
};

// The length in bytes of the last character of a UTF-8 text; 0 for an empty one.
std::size_t lastCharacterLength(std::string_view text);

class TextField : public Label {
 public:
  bool init(const std::string& placeholder, const TextStyle& style);

  void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
  // What has been typed. The label's own text is what is shown: this, or else the placeholder.
  void setValue(const std::string& value);
  const std::string& getValue() const { return value_; }
  void setPlaceholder(const std::string& placeholder);
  const std::string& getPlaceholder() const { return placeholder_; }
  void setTextColor(Color color);

  // A field lets go of the input method by itself when it leaves the scene.
  void attachToInputMethod();
  void detachFromInputMethod();

  void insertText(const std::string& text);
  void deleteBackward();

 protected:
  void onExit() override;

 private:
  void refresh();

  TextFieldDelegate* delegate_ = nullptr;
  std::string value_;
  std::string placeholder_;
  Color textColor_ = kWhite;
};

}  // namespace engine
