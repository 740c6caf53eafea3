// Reads the scene as a customer sees it: the labels and pictures of the page or pop-up in front.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"

namespace driver {

// Valid until the next frame or touch.
struct Item {
  enum class Kind { Label, Picture };

  Kind kind;
  engine::Node* node;
  engine::Rect frame;                      // In the scene.
  std::string text;                        // A label's text, or a picture's file name.
  std::optional<std::string> placeholder;  // An edit box's, whatever it shows just now.

  bool isNamed(const std::string& name) const { return text == name || placeholder == name; }
};

// The page or pop-up in front; the whole scene while there is none.
engine::Node* frontNode();

// The node and its descendants in drawing order, without the hidden ones.
std::vector<engine::Node*> shownNodes(engine::Node* root);

// What is shown in front, from the top and then from the left. What is scrolled out of view counts.
std::vector<Item> shownItems();

// One line: kind, x, y, width, height, text.
std::string describe(const Item& item);

// The text with its line breaks written as \n.
std::string onOneLine(const std::string& text);

}  // namespace driver
