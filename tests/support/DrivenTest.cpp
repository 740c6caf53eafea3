/*
 * Drives the app against a demo shop and a data folder that belong to the test. Operations that
 * start work in the app settle before they return, so that a test can check the result at once.
 * Replies held back on purpose are the exception: held_ tells how many there are, and the driver
 * excuses that many requests. The queries read the screen's texts and the host log afresh on each
 * call.
 */
#include "tests/support/DrivenTest.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/XLayerManager.h"
#include "app/XMain.h"
#include "net/XHttp.h"
#include "platform/engine/Director.h"
#include "platform/engine/TextField.h"
#include "tests/support/Disk.h"

DrivenTest::DrivenTest(engine::Size screen)
    : Driver({.server = shop.baseUrl(), .dataDir = dataFolder.path(), .size = screen}) {
  excuseRequests([this] { return repliesHeld(); });
}

void DrivenTest::TearDown() {
  if (!HasFailure()) return;
  std::cout << "On screen:\n" << dump();
  for (const std::string& line : hostLines()) std::cout << line << '\n';
}

void DrivenTest::writeData(const std::string& name, const std::string& bytes) const {
  saveFile(dataFolder / name, bytes);
}

std::string DrivenTest::readData(const std::string& name) const { return loadFile(dataFolder / name); }

bool DrivenTest::hasData(const std::string& name) const { return std::filesystem::exists(dataFolder / name); }

engine::Node* DrivenTest::scene() const { return engine::director().runningScene(); }

void DrivenTest::pushPage() { XLayerManager::getInstance()->pushLayer(); }

void DrivenTest::fill(const std::string& placeholder, const std::string& text) {
  tap(placeholder);
  // The tap has to come first, since it decides which field has the focus and thus whose old text
  // is erased.
  const engine::TextField* field = engine::director().input().textFocus();
  if (field && !field->getValue().empty()) erase(static_cast<int>(field->getValue().size()));
  type(text);
}

void DrivenTest::signIn() {
  XMain& app = *XMain::getInstance();
  const std::string url = XHttp::getInstance()->UserLogin(demo::kCustomerPhone, demo::kCustomerPassword);
  app.addMsgCallBackListener(url, /*clearOthers=*/true, /*showLoading=*/false);
  // The login answer must have arrived before isLogin() is asked. The phone and password are
  // handed over only after a login that worked.
  settle();
  if (!app.isLogin()) throw driver::Failure("the demo customer could not log in");
  app.setLoginInfo(demo::kCustomerPhone, demo::kCustomerPassword);
}

void DrivenTest::holdReply(const std::string& action) {
  // The count is taken before the hold. If 2 requests had come before, the third makes 3 > 2, and
  // repliesHeld() counts the action from then on.
  held_[action] = shop.requests(action).size();
  shop.holdNext(action);
}

void DrivenTest::releaseReply(const std::string& action) {
  // The entry goes before settle(), which must now wait for this reply instead of excusing it.
  held_.erase(action);
  shop.release(action);
  settle();
}

std::size_t DrivenTest::repliesHeld() const {
  // Counts an action once however many requests followed, because holdNext holds back a single
  // reply.
  return std::ranges::count_if(
      held_, [&](const auto& hold) { return shop.requests(hold.first).size() > hold.second; });
}

bool DrivenTest::shows(const std::string& text) const {
  return std::ranges::any_of(shownTexts(),
                             [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

std::vector<DrivenTest::Arguments> DrivenTest::hostCalls(const std::string& method) const {
  std::vector<Arguments> calls;
  for (const desktop::HostCall& call : hostLog()) {
    if (call.method == method) calls.push_back(call.arguments);
  }
  return calls;
}

std::vector<std::string> DrivenTest::toasts() const {
  std::vector<std::string> texts;
  for (const Arguments& arguments : hostCalls("ShowToast")) texts.push_back(arguments.at(0));
  return texts;
}

std::string DrivenTest::lastToast() const {
  const std::vector<std::string> texts = toasts();
  return texts.empty() ? "" : texts.back();
}

void DrivenTest::shot(const std::string& name) {
  const std::string folder = buildFolder() + "/shots/";
  std::filesystem::create_directories(folder);
  saveShot(folder + name + ".png");
}

testing::AssertionResult DrivenTest::afterRestart(const std::string& script) const {
  const ProgramRun run =
      runProgram("pelmora-drive", {"--server", shop.baseUrl(), "--data-dir", dataFolder.path(), "-"}, script);
  // Exit code 0 alone is a success. The run is attached as the message, so a failed expectation
  // shows it.
  return testing::AssertionResult(run.exitCode == 0) << run;
}
