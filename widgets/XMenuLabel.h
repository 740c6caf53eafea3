// A button that is just a text.
#pragma once

#include "widgets/XMenuNode.h"

// Joins one label to the touch handling of XMenuNode: init builds the label and the base reports
// its touches.
class XMenuLabel : public XMenuNode {
 public:
  static XMenuLabel* create(const std::string& text, const XMenuListener& callback, const std::string& font,
                            unsigned fontSize, Color color) {
    return engine::make<XMenuLabel>(text, callback, font, fontSize, color);
  }
  bool init(const std::string& text, const XMenuListener& callback, const std::string& font,
            unsigned fontSize, Color color);

  // The button keeps its size.
  void setText(const std::string& text) { textLabel->setText(text); }

 protected:
  // A text has no look for either state, so the base's feedback has to show both.
  void refreshLook() override { showFeedback(*textLabel, true, true); }

 private:
  Label* textLabel = nullptr;
};
