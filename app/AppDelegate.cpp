/*
 * Hands the engine its application object and, at launch, runs prepare() before it builds the
 * scene. That order matters, because the launch page asks XMain for its vertical position and its
 * picture is looked up along the search paths that are set here. Going to the background stops the
 * animation and coming back starts it again.
 */
#include "app/AppDelegate.h"

#include "app/HelloWorld.h"
#include "app/XMain.h"
#include "bridge/ShareSDKSet.h"
#include "net/XHttp.h"
#include "platform/engine/Log.h"

namespace {

constexpr Size kDesignSize{720, 1280};

// The writable folders come first, so that a downloaded picture shadows a shipped one of its name.
void addSearchPaths(engine::Files& files) {
  for (const char* folder : {"", "files", "Layer"}) files.addSearchPath(files.writablePath() + folder);
  for (const char* folder : {"yzm", "Layer", "UI", "activity", "Layer/UserCenter", "AddPlace", "PlaceLayer",
                             "HomePage", "PhoneLayer"}) {
    files.addSearchPath(folder);
  }
}

}  // namespace

std::unique_ptr<engine::Application> engine::createApplication() {
  logDebug("main", "createApplication");
  return std::make_unique<AppDelegate>();
}

engine::SurfaceFormat AppDelegate::surfaceFormat() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

void AppDelegate::prepare() {
  engine::Director& director = engine::director();
  // A view that is already there is kept, with the name and size it has.
  if (!director.view()) director.setView({"My Game", kDesignSize});
  ShareSDKSet::getInstance();
  addSearchPaths(director.files());
  engine::removeUnfinishedFiles(director.files().writablePath());
  engine::removeUnfinishedFiles(XHttp::pictureCacheFolder());
  XMain::getInstance();
  director.setDesignWidth(kDesignSize.width);
  // The float literal matters: 1 / 60 in whole numbers would be 0.
  director.setFrameInterval(1.f / 60);
}

bool AppDelegate::onLaunched() {
  prepare();
  engine::director().runScene(HelloWorld::createScene());
  return true;
}

void AppDelegate::onBackground() { engine::director().stopAnimation(); }

void AppDelegate::onForeground() { engine::director().startAnimation(); }
