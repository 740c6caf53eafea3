// The engine's hub: it holds the back end and the one scene, and turns the host's ticks into frames.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Files.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/TextureCache.h"

namespace engine {

class HttpClient;
class SocialSdk;
class WebBrowser;

// The host owns these, and keeps them until it has shut the director down.
struct Backend {
  Canvas* canvas = nullptr;
  Typesetter* typesetter = nullptr;
  PictureCodec* pictures = nullptr;
  HttpClient* http = nullptr;
  WebBrowser* browser = nullptr;
  SocialSdk* social = nullptr;
};

// The surface that the scene is shown on.
struct View {
  std::string name;
  Size pixels;
};

// Work that needs the drawn frame. Commands run after the scene, from the lowest z.
struct DrawCommand {
  float z = 0;
  std::function<void()> function;
};

class Director {
 public:
  // For the host.
  void setBackend(const Backend& backend) { backend_ = backend; }
  // One frame's work, without drawing: replies, queued functions, schedules and actions.
  void advance(float seconds);
  // Paints the scene, unless nothing that can be seen has changed. True when it painted.
  bool draw();
  void shutDown();
  bool isAnimating() const { return animating_ && !ended_; }
  bool hasEnded() const { return ended_; }
  // Whether any work waits for the next drawing pass.
  bool hasCommands() const { return !commands_.empty(); }
  float frameInterval() const { return frameInterval_; }
  Transform sceneToFrame() const;

  // For the app.
  const std::optional<View>& view() const { return view_; }
  void setView(View view) { view_ = std::move(view); }
  // The scene is always this wide; its height follows the view's proportions.
  void setDesignWidth(float width) { designWidth_ = width; }
  Size sceneSize() const;
  void setFrameInterval(float seconds) { frameInterval_ = seconds; }
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  void runScene(Node* scene);
  Node* runningScene() const { return scene_.get(); }
  // Asks the host to close; the frame at hand still finishes.
  void end() { ended_ = true; }
  // The command must live until the next drawing pass, which runs it once for each time it was queued.
  void queueCommand(const DrawCommand& command);
  // Seconds that the frames have advanced so far.
  double now() const { return now_; }

  const Backend& backend() const { return backend_; }
  Scheduler& scheduler() { return scheduler_; }
  Input& input() { return input_; }
  Files& files() { return files_; }
  TextureCache& textures() { return textures_; }

  // For the nodes.
  void requestDraw() { drawRequested_ = true; }
  void releaseLater(std::shared_ptr<Node> node) { unowned_.push_back(std::move(node)); }
  // Frees the nodes without a parent. Only to be called where no callback is running.
  void releaseNodes();
  void listenersChanged() { listenersStale_ = true; }
  // The nodes of the scene that listen to anything, from front to back.
  const std::vector<Node*>& listeningNodes();

 private:
  void deliverResponses();

  Backend backend_;
  std::optional<View> view_;
  float designWidth_ = 0;
  float frameInterval_ = 0;
  double now_ = 0;
  bool animating_ = true;
  bool ended_ = false;
  bool drawRequested_ = false;
  bool listenersStale_ = false;
  Scheduler scheduler_;
  Input input_;
  Files files_;
  TextureCache textures_;
  std::shared_ptr<Node> scene_;
  std::vector<std::shared_ptr<Node>> unowned_;
  std::vector<Node*> listeningNodes_;
  std::vector<const DrawCommand*> commands_;
};

Director& director();
inline Files& files() { return director().files(); }
inline Size sceneSize() { return director().sceneSize(); }

}  // namespace engine
