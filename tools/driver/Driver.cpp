/*
 * Works the app by feeding touches, keys and text to the engine's input and running its frames. An
 * action starts with beginAction(), which checks that the app still runs and marks the end of the
 * host log; it then gives its input and calls settle(). runClock() advances the app's time in
 * fixed frames, and before each one waitUntilIdle() runs frames of no length until outstanding
 * work is done. Lookups by name or text read the items shown at that moment.
 */
#include "tools/driver/Driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <thread>

#include "platform/desktop/Host.h"
#include "platform/engine/Director.h"
#include "platform/engine/Http.h"
#include "platform/engine/Web.h"
#include "tools/driver/HeldReplies.h"
#include "tools/driver/Reach.h"

namespace driver {
namespace {

using engine::director;
using engine::TouchPhase;
using engine::Vec2;

constexpr auto kPollInterval = std::chrono::milliseconds(1);
// Longer than the fastest flick coasts.
constexpr float kLongestCoastSeconds = 5;

desktop::Options headless(desktop::Options options) {
  options.headless = true;
  return options;
}

std::string lineOf(const desktop::HostCall& call) { return "host " + onOneLine(call.text()); }

// Rounds up to whole frames: 0.02 s is 1.2 frames and gives 2. The slack absorbs float error, so
// that 0.5 s stays 30 frames even if the quotient comes out slightly above 30. Zero seconds give
// no frame.
int framesIn(float seconds) {
  constexpr float kRoundingSlack = 0.01f;
  return static_cast<int>(std::ceil(seconds / Driver::kFrameSeconds - kRoundingSlack));
}

void requireEditBox() {
  if (!director().input().textFocus()) throw Failure("no edit box is being edited");
}

}  // namespace

Driver::Driver(desktop::Options options, std::ostream* echo) : runtime_(headless(std::move(options))) {
  // The observer keeps the raw `echo` pointer, so the stream must outlive the driver, whose
  // shutdown may still cause host calls.
  runtime_.host().setObserver([this, echo](const desktop::HostCall& call) {
    hostLog_.push_back(call);
    if (echo) *echo << lineOf(call) << std::endl;
  });
}

// Defined here because the header only declares HeldReplies, and unique_ptr needs the complete
// type to delete it.
Driver::~Driver() = default;

void Driver::start() {
  if (!runtime_.launch()) throw Failure("the app refused to start");
}

void Driver::tap(const std::string& name, int nth) {
  tapWithoutSettling(name, nth);
  settle();
}

void Driver::tapAt(Vec2 point) {
  beginAction();
  pressAndLift(point);
  settle();
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
  beginAction();
  fingerDown(from);
  // One move a frame: 0.3 s gives 18 moves, each 1/18 of the way. Even a drag of zero seconds
  // makes one move, so that it reaches `to`.
  const int moves = std::max(framesIn(seconds), 1);
  for (int move = 1; move <= moves && !hasEnded(); ++move) {
    runClock(kFrameSeconds);
    touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)), 0);
  }
  // Only frames of no length can run here, so no app time passes between the last move and the
  // lift.
  waitUntilIdle();
  fingerUp(to);
  settle();
}

void Driver::type(const std::string& text) {
  beginAction();
  requireEditBox();
  director().input().insertText(text);
  settle();
}

void Driver::erase(int characters) {
  beginAction();
  requireEditBox();
  for (int i = 0; i < characters; ++i) director().input().deleteBackward();
  settle();
}

void Driver::back() {
  backWithoutSettling();
  settle();
}

void Driver::wait(float seconds) {
  beginAction();
  runClock(seconds);
  settle();
}

void Driver::answer(const std::string& text) {
  beginAction();
  if (!runtime_.host().question()) throw Failure("the host has asked nothing");
  if (!runtime_.host().answer(text)) throw Failure("the host cannot use " + inQuotes(text));
  settle();
}

void Driver::hold() { heldReplies().hold(); }

void Driver::hold(const std::string& text) { heldReplies().hold(text); }

void Driver::release() {
  beginAction();
  requireHolding();
  // This only queues the replies. The app takes them during the frames that settle() runs.
  heldReplies_->release();
  settle();
}

void Driver::release(const std::string& text) {
  beginAction();
  requireHolding();
  if (!heldReplies_->release(text)) throw Failure("no reply held matches " + inQuotes(text));
  settle();
}

// Searches the labels, and the host calls only from the current action's mark on, so an older call
// cannot satisfy expect(). Host calls are searched with "host " in front, but without the
// onOneLine() that hostLines() applies.
bool Driver::finds(const std::string& text) const {
  const auto holdsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
  return std::ranges::any_of(shownTexts(), holdsText) ||
         std::any_of(hostLog_.begin() + callsBeforeAction_, hostLog_.end(),
                     [&](const desktop::HostCall& call) { return holdsText("host " + call.text()); });
}

void Driver::expect(const std::string& text) const {
  if (!finds(text)) throw Failure(inQuotes(text) + " is not shown");
}

void Driver::absent(const std::string& text) const {
  if (finds(text)) throw Failure(inQuotes(text) + " is shown");
}

void Driver::saveShot(const std::string& path) {
  if (!runtime_.screenshot(path)) throw Failure("cannot write " + path);
}

std::string Driver::dump() const {
  std::string lines;
  for (const Item& item : shownItems()) lines += describe(item) + '\n';
  return lines;
}

std::vector<std::string> Driver::shownTexts() const {
  std::vector<std::string> texts;
  for (const Item& item : shownItems()) {
    if (item.kind == Item::Kind::Label) texts.push_back(item.text);
  }
  return texts;
}

std::vector<Item> Driver::matches(const std::string& name) const {
  std::vector<Item> items = shownItems();
  std::erase_if(items, [&](const Item& item) { return !item.isNamed(name); });
  return items;
}

Item Driver::match(const std::string& name, int nth) const {
  const std::vector<Item> items = matches(name);
  if (items.empty()) throw Failure("nothing shown is named " + inQuotes(name));
  if (nth < 1 || nth > std::ssize(items)) {
    throw Failure("there is no match " + std::to_string(nth) + " of " + inQuotes(name) + ", only " +
                  std::to_string(items.size()));
  }
  return items[nth - 1];
}

Vec2 Driver::reach(const std::string& name, int nth) {
  // Lets a coasting list come to rest, for at most 300 frames. The match is looked up anew each
  // time, because a frame may replace or reorder the items; if it disappears meanwhile, match()
  // throws.
  for (int frame = 0; frame < framesIn(kLongestCoastSeconds) && isInMovingList(*match(name, nth).node);
       ++frame) {
    runFrames();
  }
  return bringIntoReach(match(name, nth));
}

std::vector<std::string> Driver::hostLines() const {
  std::vector<std::string> lines(hostLog_.size());
  std::ranges::transform(hostLog_, lines.begin(), lineOf);
  return lines;
}

void Driver::forgetHostCalls() {
  hostLog_.clear();
  // Must be reset with the log: an old mark would lie past the end of the emptied log, where
  // finds() starts reading.
  callsBeforeAction_ = 0;
}

bool Driver::hasEnded() const { return director().hasEnded(); }

void Driver::requireRunning() const {
  if (hasEnded()) throw Failure("the app has ended");
}

HeldReplies& Driver::heldReplies() {
  requireRunning();
  // Made at the first hold, which puts it between the app and its client. It stays there after a
  // release and then merely passes replies on.
  if (!heldReplies_) heldReplies_ = std::make_unique<HeldReplies>();
  return *heldReplies_;
}

void Driver::requireHolding() const {
  if (!heldReplies_ || !heldReplies_->isHolding()) throw Failure("no replies are held");
}

void Driver::beginAction() {
  requireRunning();
  callsBeforeAction_ = std::ssize(hostLog_);
  runtime_.host().closeNotice();
}

void Driver::fingerDown(Vec2 point, int id) { touch(TouchPhase::Began, point, id); }

void Driver::fingerMove(Vec2 point, int id) { touch(TouchPhase::Moved, point, id); }

void Driver::fingerUp(Vec2 point, int id) { touch(TouchPhase::Ended, point, id); }

void Driver::touch(TouchPhase phase, Vec2 point, int id) {
  // A frame between two touches may end the app, so touches after that are dropped, not treated as
  // failures.
  if (!hasEnded()) director().input().touch(phase, id, point);
}

void Driver::pressAndLift(Vec2 point) {
  fingerDown(point);
  fingerUp(point);
}

void Driver::tapWithoutSettling(const std::string& name, int nth) {
  beginAction();
  pressAndLift(reach(name, nth));
}

void Driver::backWithoutSettling() {
  beginAction();
  director().input().keyPressed(engine::Key::Back);
  director().input().keyReleased(engine::Key::Back);
}

void Driver::runFrame(float seconds) {
  runtime_.frame(seconds, director().hasCommands() ? desktop::Drawing::Paint : desktop::Drawing::Skip);
}

void Driver::runFrames(int count) {
  for (int frame = 0; frame < count; ++frame) runFrame(kFrameSeconds);
}

// Waiting before each frame makes a reply arrive at the same app time however long it really took.
// Stops early if the app ends.
void Driver::runClock(float seconds) {
  for (int frame = 0; frame < framesIn(seconds) && !hasEnded(); ++frame) {
    waitUntilIdle();
    runFrames();
  }
}

void Driver::settle() {
  runClock(kSettleSeconds);
  // The last frame may itself have started requests, so their replies are taken too before the
  // screen is drawn.
  waitUntilIdle();
  runtime_.screen();
}

// In the background the app takes no replies, so there is nothing to wait for.
bool Driver::isBusy() const {
  const engine::Backend& backend = director().backend();
  const std::size_t held = heldReplies_ ? heldReplies_->held() : 0;
  // Replies that are held or excused will not come, so they must not count as work. With 3
  // requests under way, 1 excused and 1 held, 3 > 2 and the app is still busy. Released replies
  // count until the app takes them.
  return director().isAnimating() &&
         (backend.http->underWay() > excusedRequests_() + held || backend.browser->isBusy());
}

void Driver::waitUntilIdle() {
  waitUntil([this] { return !isBusy(); });
}

// The deadline is in real time, since the app's clock stands still here. The condition is tested
// before the deadline, so one that already holds runs no frame and cannot time out.
void Driver::waitUntil(const std::function<bool()>& condition, float realSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(realSeconds);
  while (!condition()) {
    if (Clock::now() > deadline) {
      throw Failure("gave up waiting, with " + std::to_string(director().backend().http->underWay()) +
                    " requests under way");
    }
    std::this_thread::sleep_for(kPollInterval);
    runFrame(0);
  }
}

}  // namespace driver
