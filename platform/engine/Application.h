// What the engine asks of the app that it runs.
#pragma once

#include <memory>

namespace engine {

// Bits per pixel that the app wants of the drawing surface.
struct SurfaceFormat {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
};

class Application {
 public:
  virtual ~Application() = default;

  virtual SurfaceFormat surfaceFormat() const = 0;
  virtual bool onLaunched() = 0;
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
};

// The app's entry point: it defines this, and the host calls it once.
std::unique_ptr<Application> createApplication();

}  // namespace engine
