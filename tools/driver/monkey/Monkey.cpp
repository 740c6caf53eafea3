#include "tools/driver/monkey/Monkey.h"

#include <cmath>

#include "app/Pictures.h"
#include "app/XLayerManager.h"
#include "platform/desktop/Host.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "tools/driver/Reach.h"
#include "tools/driver/monkey/BlankBrowser.h"
#include "tools/driver/monkey/FickleNetwork.h"
#include "tools/driver/monkey/Invariants.h"
#include "tools/driver/monkey/LastWords.h"
#include "tools/driver/monkey/Typing.h"
#include "widgets/XEditBox.h"
#include "widgets/XMenuNode.h"

namespace driver {
namespace {

using engine::director;

// For taps and drags, which are over within their step.
constexpr int kQuickFinger = 2;
constexpr int kMostFramesInAStep = 3;
// As long as a frame of the window can be.
constexpr float kLongestFrameSeconds = 0.1f;
constexpr int kDrawingPercent = 2;
constexpr int kMostDragMoves = 5;
constexpr float kLongestWander = 90;
constexpr float kLongestWheelTurn = 1500;
constexpr int kMostErasures = 12;
constexpr float kBoringShare = 2;
constexpr int kEscapingPercent = 30;
constexpr int kLingeringPercent = 60;
constexpr int kButtonsCompared = 6;

engine::Input& input() { return director().input(); }

template <class T>
std::vector<T*> shownInFront() {
  return ofClass<T>(shownNodes(frontNode()));
}

// Buttons of one size on one page count as one kind.
std::string kindOf(const std::string& page, const Node& button) {
  return page + ' ' + std::to_string(std::lround(button.width())) + 'x' +
         std::to_string(std::lround(button.height()));
}

std::optional<Vec2> pointOn(Node& node) {
  try {
    return bringIntoReach({.node = &node, .frame = node.sceneFrame()});
  } catch (const Failure&) {
    return std::nullopt;
  }
}

}  // namespace

std::string Monkey::run(int steps) {
  driver_.settle();
  {
    const FickleNetwork network(dice_);
    const BlankBrowser browser;
    LastWords lastWords;
    for (int step = 1; step <= steps; ++step) {
      const std::string replay = "monkey " + std::to_string(seed_) + " " + std::to_string(step);
      lastWords.renew(inQuotes(replay) + " dies in its last step");
      try {
        takeStep();
        if (step == steps) calmDown();
      } catch (const std::exception& fault) {
        throw Failure(inQuotes(replay) + " fails in its last step: " + fault.what());
      }
    }
  }
  driver_.settle();
  return tally_.summary();
}

void Monkey::takeStep() {
  driver_.forgetHostCalls();
  wanderWithHeldFingers();
  act();
  check();
  runFrames();
  noteSmsCode();
  if (dice_.percent(kDrawingPercent)) driver_.runtime().screen();
  tally_.noteStep();
}

void Monkey::act() {
  struct Habit {
    const char* name;
    int weight;
    void (Monkey::*perform)();
  };
  static constexpr Habit kHabits[]{
      {"tap a button", 50, &Monkey::tapButton},
      {"tap anywhere", 4, &Monkey::tapAnywhere},
      {"drag", 8, &Monkey::drag},
      {"hold or lift a finger", 6, &Monkey::holdOrLiftFinger},
      {"turn the wheel", 2, &Monkey::turnWheel},
      {"fill the form", 12, &Monkey::fillForm},
      {"type oddly", 4, &Monkey::typeOddly},
      {"answer the host", 8, &Monkey::answerHost},
      {"leave and return", 1, &Monkey::leaveAndReturn},
      {"go back", 5, &Monkey::goBack},
  };
  const Habit* habit = kHabits;  // The weights are percentages.
  for (int roll = dice_.below(100); roll >= habit->weight; ++habit) roll -= habit->weight;
  // A product leads on to ever more products, faster than the usual presses lead back.
  const bool isBored = tally_.shareOfPage() > kBoringShare && XLayerManager::getInstance()->getLastLayer();
  if (isBored && dice_.percent(kEscapingPercent)) habit = &kHabits[std::size(kHabits) - 1];
  engine::logDebug("monkey", tally_.page() + ": " + habit->name);
  (this->*habit->perform)();
}

// Sometimes none, for two inputs can come within one frame.
void Monkey::runFrames() {
  for (int frames = dice_.below(kMostFramesInAStep + 1); frames > 0; --frames) {
    driver_.runFrame(dice_.between(Driver::kFrameSeconds, kLongestFrameSeconds));
    check();
  }
}

void Monkey::check() const { checkInvariants(held_[0] || held_[1]); }

void Monkey::calmDown() {
  for (int id = 0; id < std::ssize(held_); ++id) liftFinger(id);
  while (director().backend().http->underWay() > 0) runFrames();
}

void Monkey::tapButton() {
  if (const auto point = pointOnButton()) tapAt(*point);
}

void Monkey::tapAnywhere() { tapAt(anyPoint()); }

void Monkey::drag() {
  const Vec2 from = anyPoint();
  const Vec2 travel = anyPoint() - from;
  const int moves = 1 + dice_.below(kMostDragMoves);
  driver_.fingerDown(from, kQuickFinger);
  for (int move = 1; move <= moves; ++move) {
    driver_.runFrames();
    driver_.fingerMove(from + travel * (static_cast<float>(move) / static_cast<float>(moves)), kQuickFinger);
  }
  driver_.fingerUp(from + travel, kQuickFinger);
}

void Monkey::holdOrLiftFinger() {
  const int id = dice_.below(std::ssize(held_));
  if (held_[id]) return liftFinger(id);
  held_[id] = dice_.percent(50) ? pointOnButton() : anyPoint();
  if (held_[id]) driver_.fingerDown(*held_[id], id);
}

// A finger that rests on a button blocks all others, so none stays down for long.
void Monkey::wanderWithHeldFingers() {
  for (int id = 0; id < std::ssize(held_); ++id) {
    if (dice_.percent(30)) liftFinger(id);
    if (!held_[id] || dice_.percent(50)) continue;
    const Vec2 way{dice_.between(-kLongestWander, kLongestWander),
                   dice_.between(-kLongestWander, kLongestWander)};
    held_[id] = *held_[id] + way;
    driver_.fingerMove(*held_[id], id);
  }
}

void Monkey::liftFinger(int id) {
  if (const auto point = std::exchange(held_[id], std::nullopt)) driver_.fingerUp(*point, id);
}

void Monkey::turnWheel() {
  const Vec2 point = anyPoint();
  input().wheel(point, dice_.between(-kLongestWheelTurn, kLongestWheelTurn));
}

void Monkey::fillForm() {
  const std::vector<XEditBox*> shown = shownInFront<XEditBox>();
  if (shown.empty()) return tapButton();
  for (const auto& box : std::vector<engine::Weak<XEditBox>>(shown.begin(), shown.end())) {
    if (!box || !edit(*box.get()) || !box) continue;
    const std::string text = validText(box->getPlaceholder(), smsCode_, dice_);
    // Backspace would lay a long text out again for each of its characters.
    box->setText("");
    input().insertText(text);
  }
}

void Monkey::typeOddly() {
  const std::vector<XEditBox*> boxes = shownInFront<XEditBox>();
  if (!boxes.empty()) edit(*dice_.oneOf(boxes));
  if (dice_.percent(60)) return input().insertText(oddText(dice_));
  for (int erasures = dice_.below(kMostErasures); erasures > 0; --erasures) input().deleteBackward();
}

// False when no box takes text afterwards.
bool Monkey::edit(Node& box) {
  if (const auto point = pointOn(box)) tapAt(*point);
  return input().textFocus() != nullptr;
}

// The demo shop sends no text message, but names the code in its reply, which becomes a toast.
void Monkey::noteSmsCode() {
  const std::string& toast = driver_.runtime().host().toast();
  if (toast.starts_with("您的验证码")) smsCode_ = toast.substr(toast.rfind(' ') + 1);
}

void Monkey::answerHost() {
  using State = engine::SocialSdk::State;
  desktop::Host& host = driver_.runtime().host();
  host.closeNotice();
  host.socialSdk().deliver(dice_.oneOf(std::array{State::Success, State::Failure, State::Cancelled}));
  if (!host.question()) return goBack();
  if (dice_.percent(15)) return host.dismiss();
  const bool wantsPicture = host.question() == desktop::Host::Question::Picture;
  const std::string fitting = wantsPicture ? engine::files().fullPath(pictures::kLogo) : "monkey";
  host.answer(dice_.percent(85) ? fitting : oddText(dice_));
}

// It lingers where it has seldom been, and never presses back a second time on the home page.
void Monkey::goBack() {
  const bool lingers = tally_.shareOfPage() < 1 && dice_.percent(kLingeringPercent);
  if (lingers || XLayerManager::getInstance()->isExitArmed()) return tapButton();
  driver_.backWithoutSettling();
}

void Monkey::leaveAndReturn() {
  driver_.runtime().enterBackground();
  held_ = {};
  driver_.runtime().enterForeground();
}

void Monkey::tapAt(Vec2 point) {
  driver_.fingerDown(point, kQuickFinger);
  driver_.fingerUp(point, kQuickFinger);
}

Vec2 Monkey::anyPoint() {
  const Size scene = engine::sceneSize();
  return {dice_.between(0, scene.width), dice_.between(0, scene.height)};
}

// Of a few buttons it takes the one it knows least, or a long list of like rows would get all its taps.
std::optional<Vec2> Monkey::pointOnButton() {
  const std::vector<XMenuNode*> buttons = shownInFront<XMenuNode>();
  if (buttons.empty()) return anyPoint();
  XMenuNode* chosen = dice_.oneOf(buttons);
  for (int others = dice_.below(kButtonsCompared); others > 0; --others) {
    XMenuNode* other = dice_.oneOf(buttons);
    if (tapsOn(*other) < tapsOn(*chosen)) chosen = other;
  }
  ++tapsOn(*chosen);
  engine::logDebug("monkey", "aims at " + kindOf(tally_.page(), *chosen));
  return pointOn(*chosen);
}

int& Monkey::tapsOn(Node& button) {
  return taps_[std::hash<std::string>()(kindOf(tally_.page(), button)) % taps_.size()];
}

}  // namespace driver
