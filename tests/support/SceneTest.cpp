#include "tests/support/SceneTest.h"

#include "platform/engine/Director.h"
#include "platform/engine/Layer.h"

void SceneTest::launch() {
  start();
  // What the launch has queued for its first frame belongs to the scene that is about to be replaced.
  runFrames();
  engine::director().runScene(engine::make<engine::Layer>());
  runClock(kFrameSeconds);
}
