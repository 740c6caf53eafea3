// Works the real app without a window, as a customer would, on a clock of its own. That clock stands
// still while the shop or the browser is at work, so the machine's speed changes no outcome.
// What cannot be done throws a Failure. Points are the scene's. A process has one driver, once.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/HostCall.h"
#include "platform/desktop/Runtime.h"
#include "tools/driver/Failure.h"
#include "tools/driver/Screen.h"

namespace driver {

class HeldReplies;

class Driver {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;
  static constexpr float kSettleSeconds = 0.5f;
  static constexpr float kDragSeconds = 0.3f;
  // In real time; longer than a request can stay silent.
  static constexpr float kPatienceSeconds = 45;

  // Each host line is also printed to `echo`, if there is one.
  explicit Driver(desktop::Options options, std::ostream* echo = nullptr);
  ~Driver();

  // Starts the app, which then shows its launch picture.
  void start();

  // Actions. Each of them settles afterwards.
  // `name` is a label's whole text, an edit box's placeholder or a picture's file name; `nth` counts from 1.
  void tap(const std::string& name, int nth = 1);
  void tapAt(engine::Vec2 point);
  // At an even speed, so a list coasts on.
  void drag(engine::Vec2 from, engine::Vec2 to, float seconds = kDragSeconds);
  void type(const std::string& text);
  void erase(int characters);
  void back();
  void wait(float seconds);
  // The host's reply to the pending picture picker or social login.
  void answer(const std::string& text);
  // Ends every hold, and hands the app the kept replies in the order in which they arrived.
  void release();
  // Hands the app, in that order, only the kept replies to requests whose URL or body holds `text`, and
  // ends `hold(text)`. Any other hold goes on.
  void release(const std::string& text);

  // From now on the app gets no reply, whatever the shop. Meanwhile an action waits only until every
  // request under way has its reply kept or handed over.
  void hold();
  // Besides what is held already, the app gets no reply to a request whose URL or body holds `text`.
  void hold(const std::string& text);

  // Whether a label in front contains the text, or a host line since the last action began does.
  bool finds(const std::string& text) const;
  void expect(const std::string& text) const;
  void absent(const std::string& text) const;
  void saveShot(const std::string& path);
  std::string dump() const;

  // The labels in front, from the top.
  std::vector<std::string> shownTexts() const;
  // What `tap` chooses among, from the top.
  std::vector<Item> matches(const std::string& name) const;
  Item match(const std::string& name, int nth = 1) const;
  // Scrolls a match into view and returns where to touch it.
  engine::Vec2 reach(const std::string& name, int nth = 1);
  // Every call of the host or the social SDK so far, and the same as lines "host METHOD arg|arg|…".
  const std::vector<desktop::HostCall>& hostLog() const { return hostLog_; }
  std::vector<std::string> hostLines() const;
  void forgetHostCalls();
  bool hasEnded() const;
  void requireRunning() const;
  desktop::Runtime& runtime() { return runtime_; }

  // Single steps, after which no frame runs.
  void fingerDown(engine::Vec2 point, int id = 0);
  void fingerMove(engine::Vec2 point, int id = 0);
  void fingerUp(engine::Vec2 point, int id = 0);
  void tapWithoutSettling(const std::string& name, int nth = 1);
  void backWithoutSettling();

  // Frames that wait for nothing.
  void runFrame(float seconds);
  void runFrames(int count = 1);
  // Runs exactly this much of the clock, waiting before each frame for the shop and the browser.
  void runClock(float seconds);
  // Runs half a second of the clock and draws.
  void settle();
  // Takes replies and the browser's reports, with the clock standing still, until the condition holds.
  void waitUntil(const std::function<bool()>& condition, float realSeconds = kPatienceSeconds);
  // `count` tells how many requests are known to get no reply for now, so that nothing waits for them.
  void excuseRequests(std::function<std::size_t()> count) { excusedRequests_ = std::move(count); }

 private:
  void beginAction();
  HeldReplies& heldReplies();
  void requireHolding() const;
  void touch(engine::TouchPhase phase, engine::Vec2 point, int id);
  void pressAndLift(engine::Vec2 point);
  bool isBusy() const;
  void waitUntilIdle();

  std::vector<desktop::HostCall> hostLog_;
  std::ptrdiff_t callsBeforeAction_ = 0;
  std::function<std::size_t()> excusedRequests_ = [] { return 0; };
  // After these, because the app may still call the host while it shuts down.
  desktop::Runtime runtime_;
  // Last, so that the app has its own client back before it shuts down.
  std::unique_ptr<HeldReplies> heldReplies_;
};

}  // namespace driver
