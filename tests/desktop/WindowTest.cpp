// The real program in a window on a display of its own, worked by that display's pointer and keyboard.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "tests/support/Process.h"
#include "tools/demo-shop/DemoShop.h"

namespace {

using namespace std::chrono_literals;
using Condition = std::function<bool()>;

constexpr auto kPatience = 60s;
constexpr auto kPatienceForOneTry = 1s;
constexpr auto kPollInterval = 10ms;

// For a character without a key, xdotool changes the keyboard for a moment, which a busy program misses.
constexpr auto kKeyboardWithMilk = R"(xkb_keymap {
  xkb_keycodes { include "evdev" };
  xkb_types { include "complete" };
  xkb_compat { include "complete" };
  xkb_symbols { include "pc+us" replace key <AD01> {[U725B]}; replace key <AD02> {[U5976]}; };
};)";

constexpr auto kTalkativeDescription =
    R"html(<body style="height: 9000px" onload="fetch('/loaded')" onscroll="fetch('/scrolled')">)html";

// In pixels from the window's top left corner, at half the design size.
const std::string kToSearchButton = "mousemove 335 43 ";
const std::string kToSearchBox = "mousemove 180 43 ";
const std::string kToFirstResult = "mousemove 210 110 ";
const std::string kToMiddle = "mousemove 180 320 ";
const std::string kClick = "click 1 ";
const std::string kWheelDown = "click --repeat 10 --delay 10 5 ";
const std::string kPullUp = "mousemove 180 560 mousedown 1 mousemove 180 400 mousemove 180 70 mouseup 1 ";

bool comesTrue(const Condition& condition, std::chrono::seconds patience = kPatience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(comesTrue([&] { return display.output().ends_with('\n'); })) << display.errors();
    const std::string name = ":" + std::to_string(std::stoi(display.output()));
    setenv("DISPLAY", name.c_str(), /*replace=*/true);
    setenv("QT_QPA_PLATFORM", "xcb", /*replace=*/true);
    setenv("XDG_RUNTIME_DIR", sessionFolder.path().c_str(), /*replace=*/true);
    // The display's GL driver, which the app never draws with, leaves memory behind when it is unloaded.
    setenv("QT_XCB_GL_INTEGRATION", "none", /*replace=*/true);
    for (const char* setting : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_IM_MODULE"})
      unsetenv(setting);
    const ProgramRun keyboard = Process({"xkbcomp", "-", name}, kKeyboardWithMilk).finish();
    ASSERT_EQ(keyboard.exitCode, 0) << keyboard;

    shop.setHook([](const demo::Request& request, demo::Reply& reply) {
      if (request.field("thpp") == "web") reply.body = kTalkativeDescription;
      // A try that came too early must leave no results to tap on.
      if (request.action == "search" && request.field("keyword") != "牛奶") reply.body = "{}";
    });
    app.emplace(std::vector<std::string>{buildFolder() + "/bin/pelmora", "--server", shop.baseUrl(),
                                         "--data-dir", dataFolder.path(), "--size", "360x640"});
  }

  void TearDown() override {
    if (!HasFailure() || !app) return;
    for (const demo::Request& request : shop.requests())
      std::cout << request.target << ' ' << request.body << '\n';
    std::cout << app->errors();
  }

  static void xdotool(const std::string& commands) {
    std::istringstream words("xdotool " + commands);
    const ProgramRun run = Process({std::istream_iterator<std::string>(words), {}}).finish();
    EXPECT_EQ(run.exitCode, 0) << commands << '\n' << run;
  }

  // Nothing outside the app tells when its loading overlay has gone, so this tries again, as a customer
  // would.
  testing::AssertionResult repeatUntil(const std::string& commands, const Condition& done) {
    comesTrue([&] {
      xdotool(commands);
      return comesTrue(done, kPatienceForOneTry) || app->hasEnded();
    });
    return testing::AssertionResult(done());
  }

  Condition shopGot(const std::string& action, const std::string& field = "", const std::string& value = "") {
    return [=, this] {
      return std::ranges::any_of(shop.requests(action),
                                 [&](const demo::Request& request) { return request.field(field) == value; });
    };
  }

  demo::DemoShop shop;
  const driver::TemporaryFolder dataFolder;
  const driver::TemporaryFolder sessionFolder;
  Process display{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", "-dpi", "96", "-noreset",
                   "-nolisten", "tcp"}};
  std::optional<Process> app;
};

TEST_F(RealWindow, IsWorkedFromItsLaunchToTheDoubleBackExit) {
  ASSERT_TRUE(comesTrue(shopGot("cat_pros", "page", "1")));
  // Without a window manager, nobody else places the window or gives it the keyboard.
  xdotool("search --sync --onlyvisible --name ^Pelmora$ windowmove 0 0 windowfocus");

  ASSERT_TRUE(repeatUntil(kToMiddle + kWheelDown, shopGot("cat_pros", "page", "2")));
  ASSERT_TRUE(repeatUntil(kToSearchButton + kClick, shopGot("hotword")));
  ASSERT_TRUE(repeatUntil(kToSearchBox + kClick + "key BackSpace BackSpace U725B U5976 x BackSpace Return " +
                              kToSearchButton + kClick,
                          shopGot("search", "keyword", "牛奶")));
  ASSERT_TRUE(repeatUntil(kToFirstResult + kClick, shopGot("pro_info", "id", "404")));
  ASSERT_TRUE(repeatUntil(kPullUp, shopGot("pro_info", "thpp", "web")));
  ASSERT_TRUE(comesTrue(shopGot("/loaded")));
  ASSERT_TRUE(repeatUntil(kToMiddle + kWheelDown, shopGot("/scrolled")));

  // Out of the product, out of the search, and once on the home page, which must not end the app.
  xdotool("key Escape Escape Escape");
  ASSERT_TRUE(repeatUntil(kToSearchButton + kClick, [&] { return shop.requests("hotword").size() == 2; }));
  xdotool("key Escape Escape Escape");
  ASSERT_TRUE(comesTrue([&] { return app->hasEnded(); }));
  const ProgramRun run = app->finish();
  EXPECT_EQ(run.exitCode, 0) << run;
}

}  // namespace
