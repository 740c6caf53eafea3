/*
 * Flattens the node tree into a sorted list of what can be read on the screen. shownItems takes
 * the front node and whatever the scene draws after it, collects the shown nodes of each, keeps
 * those that make an item, and sorts them by row and then by left edge. The same walk, through
 * frontNode and shownNodes, also tells other code what is drawn over what.
 */
#include "tools/driver/Screen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "app/XLayer.h"
#include "app/XLayerManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextField.h"
#include "widgets/XEditBox.h"

namespace driver {
namespace {

using engine::Node;

void collectShown(Node* node, std::vector<Node*>& nodes) {
  // A hidden node ends the walk at this branch, so its children are left out even if they are
  // visible themselves.
  if (!node->isVisible()) return;
  nodes.push_back(node);
  for (Node* child : node->getChildren()) collectShown(child, nodes);
}

// An overlay that is added straight to the scene is in front too, though the page stack does not know it.
std::vector<Node*> frontAndOverlays() {
  Node* front = frontNode();
  if (!front) return {};
  std::vector<Node*> roots{front};
  const std::vector<Node*> layers = engine::director().runningScene()->getChildren();
  const auto found = std::ranges::find(layers, front);
  // If the front node is the scene itself, it is not among its own children, and nothing is added.
  if (found != layers.end()) roots.insert(roots.end(), found + 1, layers.end());
  return roots;
}

// A field's own frame is only that of its text, and it drops its placeholder while its box is edited.
Item itemOfField(engine::TextField& field) {
  // The nearest edit box above lends its frame and placeholder, but the text is still the field's
  // own.
  for (Node* above = field.getParent(); above; above = above->getParent()) {
    if (const auto* box = dynamic_cast<XEditBox*>(above)) {
      return {Item::Kind::Label, &field, box->sceneFrame(), field.getText(), box->getPlaceholder()};
    }
  }
  return {Item::Kind::Label, &field, field.sceneFrame(), field.getText(), field.getPlaceholder()};
}

std::optional<Item> itemOf(Node* node) {
  // A field makes an item even when its text is empty, unlike the plain label below, so an empty
  // field can be found by its placeholder.
  if (auto* field = dynamic_cast<engine::TextField*>(node)) return itemOfField(*field);
  if (const auto* label = dynamic_cast<engine::Label*>(node); label && !label->getText().empty()) {
    return Item{Item::Kind::Label, node, node->sceneFrame(), label->getText()};
  }
  if (const auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && sprite->hasTexture()) {
    const std::string& path = sprite->getPicture();
    // Without a slash, rfind gives npos and adding 1 wraps it to 0, which keeps the whole path;
    // "a/b.png" gives "b.png".
    return Item{Item::Kind::Picture, node, node->sceneFrame(), path.substr(path.rfind('/') + 1)};
  }
  return std::nullopt;
}

}  // namespace

Node* frontNode() {
  Node* scene = engine::director().runningScene();
  // Null comes back only when no scene is running, and then the layer manager is not asked at all.
  Node* front = scene ? XLayerManager::getInstance()->frontLayer() : nullptr;
  return front ? front : scene;
}

std::vector<Node*> shownNodes(Node* root) {
  std::vector<Node*> nodes;
  if (root && root->isShown()) collectShown(root, nodes);
  return nodes;
}

std::vector<Item> shownItems() {
  std::vector<Item> items;
  for (Node* root : frontAndOverlays()) {
    for (Node* node : shownNodes(root)) {
      if (auto item = itemOf(node)) items.push_back(std::move(*item));
    }
  }
  std::ranges::stable_sort(items, {}, [](const Item& item) {
    // y grows upwards, so it is negated to put the top first. Rounding puts centres at 99.8 and
    // 100.2 into one row, ordered by left edge, and the stable sort leaves full ties in drawing
    // order.
    return std::pair(-std::round(item.frame.centre().y), item.frame.left());
  });
  return items;
}

std::string describe(const Item& item) {
  std::string line = item.kind == Item::Kind::Label ? "label" : "picture";
  const auto& [origin, size] = item.frame;
  for (const float number : {origin.x, origin.y, size.width, size.height}) {
    line += " " + std::to_string(std::lround(number));
  }
  return line + " " + onOneLine(item.text);
}

std::string onOneLine(const std::string& text) {
  std::string line;
  for (const char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
  return line;
}

}  // namespace driver
