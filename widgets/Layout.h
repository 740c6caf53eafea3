// The vocabulary that pages are built from: labels, boxes, lines, buttons and stacks. Every text that
// passes through here is prepared for display, so that pages need not.
#pragma once

#include <cmath>

#include "app/Utils.h"
#include "widgets/XMenuLayer.h"
#include "widgets/XMenuSprite.h"

namespace ui {

// The text with its line breaks turned into spaces.
std::string onOneLine(std::string text);
// Like Utils::SubHanZi, but a cut text ends in the Chinese ellipsis, which has two of those marks.
std::string shortened(const std::string& text, int units);

// Labels are placed by their centre.
Label* label(const std::string& text, float size, Color color = theme::kWhite);
Label* wrappedLabel(const std::string& text, float size, Color color, float width);
// For a text of unknown length on one line: it shrinks a little to fit the width, and then is cut.
Label* fittedLabel(const std::string& text, float size, Color color, float width);
void setFittedText(Label& label, const std::string& text, float width);
// The count on a badge. It only shrinks, because a cut number would read as another one.
void setBadgeCount(Label& label, int count);
// For a text of unknown length on a few lines. It is cut to `units`, and further where wide letters or long
// words would make a line too many.
struct Paragraph {
  float width;
  int lines;
  int units;
  std::string (*cut)(const std::string& text, int units) = Utils::SubHanZi;
};
Label* paragraphLabel(const std::string& text, float size, Color color, const Paragraph& room);

// Boxes are placed by their bottom-left corner.
XLayer* box(Size size);
XLayer* box(Size size, Color background);
// A white box as wide as the window.
XLayer* row(float height = theme::kRowHeight);
// The same with a grey line along both edges.
XLayer* borderedRow(float height = theme::kRowHeight);
// A clear row, as high as its fitted text, which starts at the margin.
XLayer* textLine(const std::string& text, float size, Color color);
// A box as high as the icon, with the caption to its right.
XLayer* iconAndText(const std::string& icon, Label* caption, float gap);

// Adds a node to its neighbour's parent, to the right of it and level with it.
template <class T>
T* addBeside(const Node& neighbour, T* node, float gap) {
  const Rect frame = neighbour.frame();
  return neighbour.getParent()->add(node, {frame.right() + gap, frame.centre().y}, anchor::kLeft);
}

void addLine(Node& node, Vec2 from, Vec2 to, Color color = theme::kHairline);
void addBottomLine(Node& node, Color color = theme::kHairline);
void addTopLine(Node& node, Color color = theme::kHairline);
// A thicker line along the bottom edge.
void addRule(Node& node, Color color = theme::kBackdrop);
void addOutline(Node& node, const Rect& rect, Color color = theme::kHairline);

// Buttons are placed by their centre. This one grows while it is pressed.
XMenuLayer* button(Node* content, const XMenuListener& callback, int tag = Node::kNoTag);
// This one turns grey instead, as suits a row or a card.
XMenuLayer* rowButton(Node* content, const XMenuListener& callback, int tag = Node::kNoTag);
// One choice of several; the chosen one is the disabled one. `look` is asked for both of its looks.
XMenuLayer* choiceButton(const std::function<Node*(bool chosen)>& look, const XMenuListener& callback,
                         int tag = Node::kNoTag);
// The pressed picture is also the disabled one.
XMenuSprite* pictureButton(const std::string& normal, const std::string& pressed,
                           const XMenuListener& callback);
XMenuSprite* pictureButton(const std::string& picture, const XMenuListener& callback);
// A blank picture button with a white caption.
XMenuSprite* captionButton(const std::string& normal, const std::string& pressed, const std::string& caption,
                           const XMenuListener& callback, float fontSize = 34);
// The two ends of a title bar.
XMenuLayer* returnButton(Sprite* arrow, const XMenuListener& callback);
XMenuLayer* titleBarButton(const std::string& caption, const XMenuListener& callback);

// Lays nodes one above the other in their owner, from its bottom edge, each centred across it.
// The running height stays a whole number.
class BottomUpStack {
 public:
  explicit BottomUpStack(Node& owner) : owner(owner) {}

  // Adds the node unless it is a child already, and leaves the gap above it.
  template <class T>
  T* add(T* node, float gap = 0) {
    place(*node, gap);
    return node;
  }
  void skip(float gap) { y = std::trunc(y + gap); }
  float top() const { return y; }
  void resizeOwner() { owner.setContentSize({owner.width(), y}); }

 private:
  void place(Node& node, float gap);

  Node& owner;
  float y = 0;
};

}  // namespace ui
