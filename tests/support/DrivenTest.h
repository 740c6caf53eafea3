// What SceneTest and AppTest share: the real back end with a data folder and a demo shop of its own,
// and the driver, whose operations (tap, type, back, wait, settle, …) a test calls as its own.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/Printers.h"
#include "tests/support/Program.h"
#include "tools/demo-shop/DemoShop.h"
#include "tools/driver/Driver.h"
#include "tools/driver/TemporaryFolder.h"

// A base class, because these must outlive the driver.
struct Surroundings {
  driver::TemporaryFolder dataFolder;
  demo::DemoShop shop;
};

class DrivenTest : public testing::Test, public Surroundings, public driver::Driver {
 public:
  using Arguments = std::vector<std::string>;

  explicit DrivenTest(engine::Size screen = desktop::Options().size);

  // Files of the data folder, by their path in it. Reading a missing one fails the test.
  void writeData(const std::string& name, const std::string& bytes) const;
  std::string readData(const std::string& name) const;
  bool hasData(const std::string& name) const;

  engine::Node* scene() const;
  // Adds a node to the scene and settles.
  template <class T>
  T* show(T* node, engine::Vec2 position) {
    node->setPosition(position);
    return show(node);
  }
  template <class T>
  T* show(T* node) {
    scene()->addChild(node);
    settle();
    return node;
  }
  // Opens a page over the one in front, so that going back returns to it.
  template <class T>
  T* open(T* page) {
    pushPage();
    return show(page);
  }
  // The page or pop-up in front; null when it is no T.
  template <class T>
  T* front() const {
    return dynamic_cast<T*>(driver::frontNode());
  }

  // Replaces what the edit box holds.
  void fill(const std::string& placeholder, const std::string& text);
  // Logs the demo customer in, through the app's own request.
  void signIn();

  // Holds back the shop's next reply to `action`. Meanwhile the actions settle without it.
  void holdReply(const std::string& action);
  // Lets it go and settles.
  void releaseReply(const std::string& action);

  // Whether a label in front contains the text, scrolled out of view or not.
  bool shows(const std::string& text) const;
  // The arguments of every call of that host or social SDK method so far.
  std::vector<Arguments> hostCalls(const std::string& method) const;
  std::vector<std::string> toasts() const;
  // Empty before the first.
  std::string lastToast() const;
  // Writes NAME.png to the folder "shots" of the build.
  void shot(const std::string& name);

  // Starts the app anew in another process, on this data folder and this shop, and runs a driver script
  // from its launch picture: EXPECT_TRUE(afterRestart("wait 2\nexpect 购物车"));
  testing::AssertionResult afterRestart(const std::string& script) const;

 protected:
  virtual void launch() = 0;
  void SetUp() override { launch(); }
  // After a failure, prints what was on screen.
  void TearDown() override;

 private:
  void pushPage();
  std::size_t repliesHeld() const;

  // For each held action, how many requests for it had come before.
  std::map<std::string, std::size_t> held_;
};

// A fixture whose tests first prepare the data folder or the shop, and then call launch() themselves.
template <class Fixture>
class BeforeLaunch : public Fixture {
 protected:
  void SetUp() override {}
};
