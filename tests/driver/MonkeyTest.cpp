/*
 * Runs the random-use monkey into faults and checks that whatever stops it names the seed and step
 * needed to repeat the run. The first test breaks the invariants one by one. The next ones plant a
 * fault on the scene's timer and read the failure or the dying words. The last runs the driver as
 * a separate program against a demo shop and compares whole courses, so it needs no fixture.
 */
#include "tools/driver/monkey/Monkey.h"

#include <climits>

#include "app/Activity.h"
#include "app/XLayerManager.h"
#include "app/XLoadingLayer.h"
#include "tests/support/AppTest.h"
#include "tools/driver/monkey/Invariants.h"
#include "widgets/XMenuNode.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RandomUse : public AppTest {
 protected:
  static void expectBroken(const std::string& complaint) {
    EXPECT_THAT([] { driver::checkInvariants(/*fingerIsDown=*/false); },
                ThrowsMessage<driver::Failure>(HasSubstr(complaint)));
  }

  // The fault fires from the scene's own timer two seconds into the run, so it strikes between the
  // monkey's steps and not before the first. The thousand steps have to last longer than that, or
  // the run would end unharmed.
  void runInto(const std::function<void()>& fault) {
    scene()->scheduleOnce("fault", 2, fault);
    driver::Monkey(*this, 7).run(1000);
  }
};

TEST_F(RandomUse, NoticesEachBrokenInvariant) {
  driver::checkInvariants(/*fingerIsDown=*/false);

  // The faults pile up, as none is undone before the next. Each complaint must therefore come
  // through while the earlier causes are still there.
  fingerDown(reach("搜索"));
  expectBroken("touch lock");
  XLoadingLayer::getInstance()->show(true);
  expectBroken("loading overlay");

  Node* home = driver::frontNode();
  Node* page = open(engine::make<Activity>());
  // Two visible pages come first, then the wrong one alone, then none.
  home->setVisible(true);
  expectBroken("more than one page");
  page->setVisible(false);
  expectBroken("another page in front");
  home->setVisible(false);
  expectBroken("no page");
}

TEST_F(RandomUse, AFailureNamesTheSeedAndTheStep) {
  EXPECT_THAT([&] { runInto([] { engine::director().end(); }); },
              ThrowsMessage<driver::Failure>(ContainsRegex("\"monkey 7 [0-9]+\" fails.*the app has ended")));
}

// Each of them is a process of its own, since the app's threads do not survive a bare fork.
void expectLastWords(const std::function<void()>& crash) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(crash(), "\"monkey 7 [0-9]+\" dies");
}

TEST_F(RandomUse, ACrashNamesThemToo) {
  expectLastWords([&] { runInto(std::abort); });
}

#ifdef __SANITIZE_ADDRESS__
TEST_F(RandomUse, SoDoesUndefinedBehaviour) {
  // Volatile keeps the compiler from working out the overflow beforehand, so the addition really
  // happens at run time.
  volatile int largest = INT_MAX;
  expectLastWords([&] { runInto([&] { largest = largest + 1; }); });
}
#endif

// Where the monkey went and what the shop heard.
std::string courseOfRun(const std::string& script, std::chrono::milliseconds shopDelay) {
  demo::DemoShop shop;
  shop.setHook([&](const demo::Request&, demo::Reply& reply) { reply.delay = shopDelay; });
  const ProgramRun run =
      runProgram("pelmora-drive", {"--server", shop.baseUrl(), "--size", "270x480", "-"}, script);
  EXPECT_EQ(run.exitCode, 0) << run;
  // If either marker is missing, find gives npos and substr or erase throws, so a run without a
  // monkey report cannot pass as an empty course.
  std::string course = run.output.substr(run.output.find("monkey took"));
  course.erase(course.find("monkey left"));
  for (const demo::Request& request : shop.requests()) course += request.target + ' ' + request.body + '\n';
  return course;
}

TEST(Replay, TheSeedDecidesTheRunAndTheShopsSpeedDoesNot) {
  using namespace std::chrono_literals;
  const std::string course = courseOfRun("monkey 3 300", 0ms);
  EXPECT_EQ(courseOfRun("monkey 3 300", 20ms), course);
  // Another seed must differ, or the equality above would also hold for a course that never
  // changes.
  EXPECT_NE(courseOfRun("monkey 4 300", 0ms), course);
}

}  // namespace
