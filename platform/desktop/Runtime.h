// The app on the desktop back end, with or without a window: it owns the toolkit, the back ends and the
// host, and runs frames on its caller's clock. A process has one, once.
#pragma once

#include <memory>
#include <string>

#include "platform/desktop/Options.h"
#include "platform/engine/Graphics.h"

namespace desktop {

class Host;

enum class Drawing { Paint, Skip };

class Runtime {
 public:
  // Readies the director. Nothing of the app runs before `launch`.
  explicit Runtime(const Options& options);
  ~Runtime();

  // Makes the app and tells it that launching has finished; false when it refuses to start.
  bool launch();
  // Advances the scene and the host, after the toolkit's events when headless. True when the screen changed.
  bool frame(float seconds, Drawing drawing = Drawing::Paint);
  void enterBackground();
  void enterForeground();

  Host& host();

  // The screen is the scene under the host's status bar, toast and notice. These paint it if it is stale.
  engine::PixelView screen();
  // In frame pixels from the top-left corner.
  engine::Color pixel(int x, int y);
  engine::Color colorAt(engine::Vec2 scenePoint);
  bool screenshot(const std::string& path);

 private:
  struct Parts;

  bool paint();

  std::unique_ptr<Parts> parts_;
};

}  // namespace desktop
