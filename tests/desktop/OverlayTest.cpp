/*
 * Counts blue pixels before, during and after a toast: fewer while it covers the plain scene, and
 * exactly as many again once it has gone, which needs a repaint although the scene itself has not
 * changed.
 */
#include "platform/engine/Layer.h"
#include "tests/desktop/CanvasFixture.h"
#include "widgets/XToast.h"

namespace {

using namespace engine;

using Overlay = CanvasFixture;

TEST_F(Overlay, AToastComesAndGoesOverASceneThatIsOtherwiseNotRepainted) {
  director().runScene(ColorLayer::create(kBlue, {kSide, kSide}));
  EXPECT_TRUE(runtime.frame(0));
  const int bare = count(kBlue);
  EXPECT_EQ(bare, kSide * (kSide - 22)) << "the status bar is 40 of 720 units high";
  // The clock's minute may turn in one frame, but not in two.
  EXPECT_FALSE(runtime.frame(0) && runtime.frame(0));

  XToast::show("网络错误");
  EXPECT_TRUE(runtime.frame(0.1f));
  EXPECT_LT(count(kBlue), bare);
  EXPECT_TRUE(runtime.frame(3));
  EXPECT_EQ(count(kBlue), bare);
}

}  // namespace
