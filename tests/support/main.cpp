#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "platform/desktop/QtBrowser.h"
#include "platform/desktop/Threads.h"
#include "tests/support/Program.h"

namespace {

std::vector<std::string> selectedTests(const testing::UnitTest& tests) {
  std::vector<std::string> names;
  for (int s = 0; s < tests.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *tests.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const testing::TestInfo& test = *suite.GetTestInfo(t);
      if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
    }
  }
  return names;
}

// The app's singletons live as long as the process. So when several tests are selected by hand, each
// gets a process of its own, as it does under ctest.
class OneProcessPerTest : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& tests) override {
    if (tests.test_to_run_count() <= 1) return;
    int failed = 0;
    for (const std::string& name : selectedTests(tests)) {
      const ProgramRun run = runProgram("pelmora-tests", {"--gtest_filter=" + name});
      std::cout << (run.exitCode == 0 ? "[       OK ] " : "[  FAILED  ] ") << name << std::endl;
      if (run.exitCode == 0) continue;
      ++failed;
      std::cout << run;
    }
    std::cout << failed << " of " << tests.test_to_run_count() << " tests failed" << std::endl;
    std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  }
};

// A test that starts a thread waits for it, so that the leak check at the end meets no thread at work or
// half torn down. Only Chromium keeps its workers until the process ends.
int endingWithNoThreadLeft(int result) {
  using namespace std::chrono_literals;
  if (desktop::chromiumHasStarted() || desktop::awaitOnlyThread(30s)) return result;
  std::cout << "Threads still there after the tests:";
  for (const std::string& name : desktop::otherThreads()) std::cout << " \"" << name << '"';
  std::cout << std::endl;
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest);
  return endingWithNoThreadLeft(RUN_ALL_TESTS());
}
