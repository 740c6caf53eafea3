/*
 * Covers the start with a picture and then swaps itself for the home page in the same scene.
 */
#include "app/HelloWorld.h"

#include "app/InvisibleActivity.h"
#include "app/Pictures.h"
#include "app/XMain.h"
#include "pages/home/HomePage.h"

namespace {

constexpr float kLaunchSeconds = 2;
// Above InvisibleActivity, which joins the same scene without a z of its own and would otherwise
// cover the picture with its white sheet.
constexpr int kLaunchZ = 2;
constexpr int kPictureZ = 1024;

}  // namespace

Node* HelloWorld::createScene() {
  auto* scene = engine::make<engine::Layer>();
  scene->addChild(engine::make<HelloWorld>(), kLaunchZ);
  return scene;
}

bool HelloWorld::init() {
  if (!Layer::init()) return false;
  setPositionY(XMain::getInstance()->getSystemPosY());
  add(Sprite::create(pictures::kLaunch), centre(), kPictureZ);
  scheduleOnce("begin", kLaunchSeconds, [this] { begin(0); });
  return true;
}

void HelloWorld::onEnter() {
  Layer::onEnter();
  engine::director().scheduler().runOnMainThread(
      [] { engine::director().runningScene()->addChild(engine::make<InvisibleActivity>()); });
}

void HelloWorld::begin(float) {
  // The page may be gone after this, so the next line uses none of its members.
  removeFromParent();
  engine::director().runningScene()->addChild(engine::make<HomePage>());
}
