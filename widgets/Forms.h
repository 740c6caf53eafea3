// The rows that forms and settings pages are made of.
#pragma once

#include "widgets/Layout.h"
#include "widgets/XEditBox.h"

namespace ui {

inline constexpr float kInputFontSize = 28;

// The usual edit box: dark grey text that starts a margin in. It is placed by its centre.
XEditBox* editBox(const std::string& placeholder, Size size, float fontSize = kInputFontSize);
// The same on a picture, with a second one for while it is edited.
XEditBox* editBox(const std::string& placeholder, const std::string& normal, const std::string& focused,
                  float fontSize = kInputFontSize);

// A white row as wide as the window, filled by an edit box. `row` is the one to place.
struct InputRow {
  XLayer* row;
  XEditBox* box;
};
InputRow plainInputRow(const std::string& placeholder);
// The same with a grey line along both edges.
InputRow inputRow(const std::string& placeholder);

// Between a check box and its caption.
inline constexpr float kTickGap = 6;
// Lays a tick over an empty check box. It is hidden until its owner shows it.
Sprite* addTick(XMenuSprite& checkBox);

// A white row that leads somewhere: a caption at the left and a chevron at the right. It is a button, and
// so is placed by its centre.
XMenuLayer* chevronRow(const std::string& caption, const XMenuListener& callback, int tag = Node::kNoTag);
// Writes a value just left of such a row's chevron.
Label* addRowValue(XMenuLayer& row, const std::string& value);

}  // namespace ui
