/*
 * Turns the host's ticks into frames: advance moves time, replies and schedules on, and draw
 * paints only if something has asked for it since the last painting. Both do nothing while
 * animation is stopped or once the director has ended. Nodes handed to releaseLater, such as a
 * replaced scene, stay alive until releaseNodes runs between callbacks.
 */
#include "platform/engine/Director.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Http.h"

namespace engine {

Director& director() {
  // Never destroyed: nodes and singletons may call on it until the process ends.
  static auto* const instance = new Director;
  return *instance;
}

Size Director::sceneSize() const {
  if (!view_ || view_->pixels.isEmpty()) return {};
  if (designWidth_ <= 0) return view_->pixels;
  return {designWidth_, view_->pixels.height * designWidth_ / view_->pixels.width};
}

Transform Director::sceneToFrame() const {
  if (sceneSize().isEmpty()) return {};
  const float scale = view_->pixels.width / sceneSize().width;
  // The negative d turns y over: with scale 2 and a height of 1920 pixels, scene y 0 lands on row
  // 1920 and y 960 on row 0.
  return {scale, 0, 0, -scale, 0, view_->pixels.height};
}

void Director::runScene(Node* scene) {
  if (scene_) {
    scene_->exit();
    releaseLater(std::exchange(scene_, nullptr));
  }
  if (!scene) return;
  scene_ = scene->shared_from_this();
  scene_->enter();
  requestDraw();
}

void Director::advance(float seconds) {
  if (!isAnimating()) return;
  now_ += seconds;
  deliverResponses();
  scheduler_.advance(seconds);
  releaseNodes();
}

void Director::deliverResponses() {
  if (!backend_.http) return;
  for (const HttpResponse& response : backend_.http->takeFinished()) {
    if (response.request.callback) response.request.callback(response);
    releaseNodes();
  }
}

void Director::queueCommand(const DrawCommand& command) {
  commands_.insert(std::ranges::upper_bound(commands_, command.z, {}, &DrawCommand::z), &command);
  requestDraw();
}

bool Director::draw() {
  // The request is taken last, so a call that cannot paint yet leaves it standing.
  if (!scene_ || !view_ || !isAnimating() || !std::exchange(drawRequested_, false)) return false;
  Canvas& canvas = *backend_.canvas;
  canvas.beginFrame(view_->pixels);
  scene_->paint(canvas, sceneToFrame(), {{}, sceneSize()});
  // The list is emptied before the first command runs, so a command queued by another waits for
  // the next pass.
  for (const DrawCommand* command : std::exchange(commands_, {})) command->function();
  canvas.endFrame();
  return true;
}

void Director::shutDown() {
  ended_ = true;
  runScene(nullptr);
  scheduler_.clear();
  commands_.clear();
  releaseNodes();
  backend_ = {};
}

void Director::releaseNodes() {
  // A destructor may let go of further nodes.
  while (!unowned_.empty()) std::exchange(unowned_, {}).clear();
}

const std::vector<Node*>& Director::listeningNodes() {
  if (std::exchange(listenersStale_, false)) {
    listeningNodes_.clear();
    if (scene_) scene_->collectListeners(listeningNodes_);
    std::ranges::reverse(listeningNodes_);
  }
  return listeningNodes_;
}

}  // namespace engine
