// Where the host hands in touches, the wheel, keys and typed text. Points are in the scene's space.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Touch.h"

namespace engine {

class TextField;

class Input {
 public:
  void touch(TouchPhase phase, int id, Vec2 point);
  void cancelTouches();
  // A positive distance asks for what lies further down the page.
  void wheel(Vec2 point, float distance);
  void keyPressed(Key key);
  void keyReleased(Key key);

  // Typed text goes to the field that is attached to the input method, if there is one.
  void insertText(const std::string& text);
  void deleteBackward();
  TextField* textFocus() const;
  void setTextFocus(TextField* field) { textFocus_ = field; }
  void releaseTextFocus(const TextField& field);

 private:
  struct Finger {
    Touch touch;
    std::vector<Weak<Node>> takers;
  };

  void beginTouch(int id, Vec2 point);
  void continueTouch(TouchPhase phase, int id, Vec2 point);
  void tellKeyListeners(void (Node::*handler)(Key), Key key);
  static std::vector<Node*> touchListeners();

  std::map<int, Finger> fingers_;
  TextField* textFocus_ = nullptr;
};

}  // namespace engine
