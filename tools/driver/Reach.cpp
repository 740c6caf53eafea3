/*
 * Finds the point at which a finger can touch an item, after scrolling the lists around it.
 * bringIntoReach goes through the enclosing scroll views from the innermost outwards and moves a
 * list only if the item lies at or beyond its ends or is covered there. It then checks what can
 * still be seen of the item through all of them. The item is remembered as a point in its node's
 * own coordinates, because every scroll changes its place in the scene.
 */
#include "tools/driver/Reach.h"

#include <algorithm>

#include "platform/engine/Director.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "tools/driver/Failure.h"

namespace driver {
namespace {

using engine::Node;
using engine::Rect;
using engine::ScrollView;
using engine::Vec2;

// From the innermost.
std::vector<ScrollView*> listsAround(const Node& node) {
  std::vector<ScrollView*> lists;
  for (Node* above = node.getParent(); above; above = above->getParent()) {
    if (auto* list = dynamic_cast<ScrollView*>(above)) lists.push_back(list);
  }
  return lists;
}

// The part of the screen on which the node can be seen.
Rect windowOf(const Node& node) {
  // Begins with the whole scene and keeps what it shares with the frame of each enclosing list, so
  // a node in no list gets the full scene.
  Rect window{{}, engine::sceneSize()};
  for (const ScrollView* list : listsAround(node)) window = window.intersection(list->sceneFrame());
  return window;
}

bool isOpaque(const Node* node) {
  return dynamic_cast<const engine::ColorLayer*>(node) && node->getColor().a == engine::kWhite.a;
}

// The fills and pictures outside the list that are drawn over it at that point.
std::vector<Node*> coversAt(ScrollView& list, Vec2 point) {
  std::vector<Node*> nodes = shownNodes(frontNode());
  const auto found = std::ranges::find(nodes, &list);
  if (found == nodes.end()) return {};
  // A parent comes right before its descendants, so the list and its shown subtree form one
  // unbroken run. Erasing up to the end of that run leaves only what is drawn later.
  nodes.erase(nodes.begin(), found + std::ssize(shownNodes(&list)));
  std::erase_if(nodes, [&](const Node* node) {
    const bool hides = isOpaque(node) || dynamic_cast<const engine::Sprite*>(node);
    return !hides || !node->containsScenePoint(point) || !windowOf(*node).contains(point);
  });
  return nodes;
}

void scrollToMiddle(ScrollView& list, Vec2 point) {
  const Vec2 distance = list.centre() - list.pointFromScene(point);
  const bool vertical = list.getDirection() == ScrollView::Direction::Vertical;
  // Only the list's own axis moves. Clamping may stop an item near an end of the list short of the
  // middle.
  const Vec2 offset =
      list.clampOffset(list.getOffset() + (vertical ? Vec2{0, distance.y} : Vec2{distance.x, 0}));
  if (offset != list.getOffset()) list.setOffset(offset);
}

// Whether the point lies between the list's two ends, with room for a finger.
bool isBetweenEnds(const ScrollView& list, Vec2 point) {
  constexpr float kRoom = 4;
  // A list that reaches from 100 to 500 accepts points between 104 and 496, both excluded.
  const Rect seen = list.sceneFrame().intersection({{}, engine::sceneSize()});
  return list.getDirection() == ScrollView::Direction::Vertical
             ? point.y > seen.bottom() + kRoom && point.y < seen.top() - kRoom
             : point.x > seen.left() + kRoom && point.x < seen.right() - kRoom;
}

}  // namespace

bool isInMovingList(const Node& node) {
  return std::ranges::any_of(listsAround(node), &ScrollView::isMoving);
}

Vec2 bringIntoReach(const Item& item) {
  const Node& node = *item.node;
  const Vec2 own = node.pointFromScene(item.frame.centre());
  const std::vector<ScrollView*> lists = listsAround(node);
  for (ScrollView* list : lists) {
    const Vec2 point = node.pointToScene(own);
    if (!isBetweenEnds(*list, point) || !coversAt(*list, point).empty()) scrollToMiddle(*list, point);
  }

  // The item's frame can be that of an edit box around the node, so it is rebuilt from its old
  // size about the new centre, not read from the node.
  const Rect frame{node.pointToScene(own) - item.frame.size.centre(), item.frame.size};
  const Rect seen = frame.intersection(windowOf(node));
  if (seen.isEmpty()) throw Failure(inQuotes(item.text) + " cannot be brought into view");
  // The outermost list decides here, and only opaque fills count: a picture over the point makes
  // the loop above scroll, but does not fail the item.
  if (!lists.empty() && std::ranges::any_of(coversAt(*lists.back(), seen.centre()), isOpaque)) {
    throw Failure(inQuotes(item.text) + " stays covered however its list is scrolled");
  }
  return seen.centre();
}

}  // namespace driver
