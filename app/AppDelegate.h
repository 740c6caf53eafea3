// Start-up: prepares the engine and the services, and runs the one scene with the launch page in it.
#pragma once

#include "platform/engine/Application.h"

class AppDelegate : public engine::Application {
 public:
  // Everything that a page needs before it can be shown.
  static void prepare();

  engine::SurfaceFormat surfaceFormat() const override;
  bool onLaunched() override;
  void onBackground() override;
  void onForeground() override;
};
