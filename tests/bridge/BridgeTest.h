// The bridge on the desktop host alone, before any launch and without a scene.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "bridge/SystemJNI.h"
#include "platform/desktop/Host.h"
#include "platform/engine/Director.h"
#include "tests/support/Printers.h"
#include "tools/driver/TemporaryFolder.h"

class BridgeTest : public testing::Test {
 protected:
  BridgeTest() {
    engine::files().setFolders(folder.path(), folder.path());
    engine::director().setBackend({.social = &host.socialSdk()});
    host.setObserver(
        [this](const desktop::HostCall& call) { calls += (calls.empty() ? "" : "\n") + call.text(); });
  }
  ~BridgeTest() override { engine::director().shutDown(); }

  // The calls since the last time, one to a line.
  std::string takeCalls() { return std::exchange(calls, {}); }

  // In place of a picture, it writes down what it was asked for.
  static bool fitPicture(const std::string& source, const std::string& target, int width, int height) {
    return source.ends_with(".jpg") &&
           engine::writeFile(target, source + " " + std::to_string(width) + "x" + std::to_string(height));
  }

  driver::TemporaryFolder folder;
  std::string calls;
  desktop::Host host{fitPicture};
  SystemJNI& bridge = *SystemJNI::getInstance();
};
