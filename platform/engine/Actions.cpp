#include "platform/engine/Actions.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Node.h"

namespace engine {
namespace {

class Player {
 public:
  Player(Node& node, std::vector<Action> actions, Repeat repeat)
      : node_(node), actions_(std::move(actions)), repeat_(repeat) {}

  bool operator()(float seconds) {
    elapsed_ += seconds;
    while (current_ < actions_.size() && node_.isInScene()) {
      if (!advanceCurrent()) return true;
      ++current_;
    }
    current_ = 0;
    return repeat_ == Repeat::Forever;
  }

 private:
  // True when the action has ended; the time left over goes to the next one.
  bool advanceCurrent() {
    const Action& action = actions_[current_];
    if (!tween_) tween_ = action.begin(node_);
    const bool ended = elapsed_ >= action.seconds;
    tween_(ended ? 1 : elapsed_ / action.seconds);
    if (ended) {
      elapsed_ -= action.seconds;
      tween_ = nullptr;
    }
    return ended;
  }

  Node& node_;
  std::vector<Action> actions_;
  Repeat repeat_;
  std::size_t current_ = 0;
  float elapsed_ = 0;
  Action::Tween tween_;
};

}  // namespace

Action moveTo(float seconds, Vec2 position) {
  return {seconds, [position](Node& node) {
            return [&node, from = node.getPosition(), position](float t) {
              node.setPosition({std::lerp(from.x, position.x, t), std::lerp(from.y, position.y, t)});
            };
          }};
}

Action rotateBy(float seconds, float degrees) {
  return {seconds, [degrees](Node& node) {
            return [&node, from = node.getRotation(), degrees](float t) {
              node.setRotation(from + degrees * t);
            };
          }};
}

Action fadeTo(float seconds, std::uint8_t alpha) {
  return {seconds, [alpha](Node& node) {
            return [&node, from = node.getColor().a, alpha](float t) {
              node.setColor(node.getColor().withAlpha(static_cast<std::uint8_t>(std::lerp(from, alpha, t))));
            };
          }};
}

Action delay(float seconds) {
  return {seconds, [](Node&) { return [](float) {}; }};
}

Action call(std::function<void()> callback) {
  return {0, [callback = std::move(callback)](Node&) { return [callback](float) { callback(); }; }};
}

Action removeSelf() {
  return {0, [](Node& node) { return [&node](float) { node.removeFromParent(); }; }};
}

Action easeOut(Action action) {
  return {action.seconds, [begin = std::move(action.begin)](Node& node) {
            return [tween = begin(node)](float t) { tween(std::sin(t * std::numbers::pi_v<float> / 2)); };
          }};
}

FrameTask play(Node& node, std::vector<Action> actions, Repeat repeat) {
  return Player(node, std::move(actions), repeat);
}

}  // namespace engine
