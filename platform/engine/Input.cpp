/*
 * Offers a finger's touch to the listening nodes once, when it begins, and remembers those that
 * accept it under the finger's id, so later phases go to them alone. The wheel stops at the first
 * shown node that answers true, while a key goes to every key listener in the scene. Handlers may
 * change the tree, so each dispatch works on a list taken beforehand and calls releaseNodes only
 * when it is done.
 */
#include "platform/engine/Input.h"

#include <algorithm>

#include "platform/engine/Director.h"
#include "platform/engine/TextField.h"

namespace engine {

void Input::touch(TouchPhase phase, int id, Vec2 point) {
  if (phase == TouchPhase::Began) {
    // A host that lost this finger's last release must not leave its takers waiting.
    continueTouch(TouchPhase::Cancelled, id, point);
    beginTouch(id, point);
  } else {
    continueTouch(phase, id, point);
  }
  director().releaseNodes();
}

void Input::cancelTouches() {
  while (!fingers_.empty()) {
    // Copied, because the cancelled phase erases the map entry it came from. That erasure is also
    // what ends the loop.
    const Touch held = fingers_.begin()->second.touch;
    touch(TouchPhase::Cancelled, held.id, held.location);
  }
}

std::vector<Node*> Input::touchListeners() {
  std::vector<Node*> nodes = director().listeningNodes();
  std::erase_if(nodes, [](const Node* node) { return !node->touchListening_; });
  const auto priority = [](const Node* node) { return node->touchListening_->priority; };
  // Stable, so equal priorities keep the director's order: 0, -1, 0 becomes the -1 node, then the
  // two zeros as they stood.
  if (!std::ranges::is_sorted(nodes, {}, priority)) std::ranges::stable_sort(nodes, {}, priority);
  return nodes;
}

void Input::beginTouch(int id, Vec2 point) {
  Finger finger{.touch = {id, point, point, point}};
  for (Node* node : touchListeners()) {
    // A copy, since onTouchBegan may stop the node's listening while its mode is still needed
    // below.
    const auto listening = node->touchListening_;
    if (!listening || !node->isShown() || !node->onTouchBegan(finger.touch)) continue;
    finger.takers.emplace_back(node);
    if (listening->mode == TouchMode::Swallow) break;
  }
  // Stored even when no node took it; its later phases then reach nobody.
  fingers_[id] = std::move(finger);
}

void Input::continueTouch(TouchPhase phase, int id, Vec2 point) {
  const auto found = fingers_.find(id);
  if (found == fingers_.end()) return;
  found->second.touch.previous = found->second.touch.location;
  found->second.touch.location = point;
  // The handlers get a copy, and a finished finger is erased before they run, so a handler that
  // calls cancelTouches cannot end the same touch twice.
  const Finger finger = found->second;
  if (phase != TouchPhase::Moved) fingers_.erase(found);

  const auto handler = phase == TouchPhase::Moved   ? &Node::onTouchMoved
                       : phase == TouchPhase::Ended ? &Node::onTouchEnded
                                                    : &Node::onTouchCancelled;
  for (const auto& taker : finger.takers) {
    // A taker may have left the scene or stopped listening since the touch began, even through an
    // earlier taker's handler.
    if (taker && taker->touchListening_) (taker.get()->*handler)(finger.touch);
  }
}

void Input::wheel(Vec2 point, float distance) {
  for (Node* node : touchListeners()) {
    if (node->isShown() && node->onWheel(point, distance)) break;
  }
  director().releaseNodes();
}

void Input::keyPressed(Key key) { tellKeyListeners(&Node::onKeyPressed, key); }

void Input::keyReleased(Key key) { tellKeyListeners(&Node::onKeyReleased, key); }

void Input::tellKeyListeners(void (Node::*handler)(Key), Key key) {
  const std::vector<Node*> nodes = director().listeningNodes();
  for (Node* node : nodes) {
    if (node->listensForKeys_ && node->isInScene()) (node->*handler)(key);
  }
  director().releaseNodes();
}

void Input::insertText(const std::string& text) {
  if (TextField* field = textFocus()) field->insertText(text);
}

void Input::deleteBackward() {
  if (TextField* field = textFocus()) field->deleteBackward();
}

TextField* Input::textFocus() const { return textFocus_ && textFocus_->isShown() ? textFocus_ : nullptr; }

void Input::releaseTextFocus(const TextField& field) {
  // A field that lost the focus to another must not clear the new one's.
  if (textFocus_ == &field) textFocus_ = nullptr;
}

}  // namespace engine
