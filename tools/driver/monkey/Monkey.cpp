/*
 * Drives the app with random input for a given number of steps, and turns a standard exception on
 * the way into a Failure that names the seed and the step. Each step moves the held fingers, then
 * either follows a known route towards a goal page or performs one weighted habit, and checks the
 * invariants before and after each frame it runs. The choices come from one dice, shared with the
 * network, so an added or reordered roll changes what a seed replays. Button taps feed the routes
 * that later steps follow.
 */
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
// The limit itself is not reached: below(12) gives 0 to 11.
constexpr int kMostErasures = 12;
constexpr int kNewGoalPercent = 3;
constexpr int kPurposefulPercent = 50;
// Of a long list of like buttons, no more than this many count in the choice of one.
constexpr std::size_t kMostAlike = 4;

engine::Input& input() { return director().input(); }

template <class T>
std::vector<T*> shownInFront() {
  return ofClass<T>(shownNodes(frontNode()));
}

// Rounded to whole units, so 119.6 by 88.2 becomes "120x88". Buttons that differ by less than the
// rounding fall into one group.
std::string sizeOf(const Node& node) {
  return std::to_string(std::lround(node.width())) + 'x' + std::to_string(std::lround(node.height()));
}

// The buttons in front, by their size.
std::map<std::string, std::vector<XMenuNode*>> buttonsInFront() {
  std::map<std::string, std::vector<XMenuNode*>> buttons;
  for (XMenuNode* button : shownInFront<XMenuNode>()) buttons[sizeOf(*button)].push_back(button);
  return buttons;
}

// A node that cannot be brought into reach is an ordinary event for random input, so the Failure
// becomes an empty result instead of ending the run.
std::optional<Vec2> pointOn(Node& node) {
  try {
    return bringIntoReach({.node = &node, .frame = node.sceneFrame()});
  } catch (const Failure&) {
    return std::nullopt;
  }
}

std::optional<Vec2> pointOn(const Routes::Button& button) {
  // Copied, because the map is a temporary that ends with this statement. A size that is not on
  // the page yields an empty list. The remainder keeps a remembered place valid when the list has
  // become shorter: place 5 among 3 buttons taps number 2.
  const std::vector<XMenuNode*> alike = buttonsInFront()[button.size];
  return alike.empty() ? std::nullopt : pointOn(*alike[button.place % alike.size()]);
}

}  // namespace

std::string Monkey::run(int steps) {
  driver_.settle();
  {
    // These three live in a block of their own, so that they are gone before the last settle() and
    // the summary.
    const FickleNetwork network(dice_);
    const BlankBrowser browser;
    LastWords lastWords;
    for (int step = 1; step <= steps; ++step) {
      const std::string replay = "monkey " + std::to_string(seed_) + " " + std::to_string(step);
      // Renewed before the step, so that a death within it is put down to that step. With seed 7
      // in step 120 the line says "monkey 7 120", which are the arguments that end a replay there.
      lastWords.renew(inQuotes(replay) + " dies in its last step");
      try {
        takeStep();
        // Within the try, so that a fault while the last requests finish is still reported with
        // its seed and step.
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
  if (dice_.percent(kNewGoalPercent)) goal_ = routes_.anyPage(dice_);
  // headForGoal() has done the step's input when it returns true. Otherwise one habit is
  // performed, so a step never does both.
  if (!dice_.percent(kPurposefulPercent) || !headForGoal()) act();
  check();
  runFrames();
  noteSmsCode();
  if (dice_.percent(kDrawingPercent)) driver_.runtime().screen();
  tally_.noteStep();
}

// False at the goal and beyond it.
bool Monkey::headForGoal() {
  const std::string page = frontPageName();
  // On a way from HomePage over A to B with A as the goal, B counts as beyond it: a button on A
  // leads on to B. The monkey is then left to roam there until a new goal is drawn.
  if (goal_.empty() || page == goal_ || routes_.nextButton(goal_, page)) return false;
  engine::logDebug("monkey", page + ": head for " + goal_);
  const auto button = routes_.nextButton(page, goal_);
  // Without a known button from here, going back may lead to a page that is on the way.
  button ? tap(*button) : goBack();
  return true;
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
  // Takes each weight off the roll until the rest falls within a habit. A roll of 63 becomes 13, 9
  // and then 1, which is below 6: hold or lift a finger. The weights must add up to 100, or a high
  // roll would run past the end of the table.
  for (int roll = dice_.below(100); roll >= habit->weight; ++habit) roll -= habit->weight;
  engine::logDebug("monkey", frontPageName() + ": " + habit->name);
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

// Held fingers go up first, as they could keep blocking the app. The loop then ends once no
// request is under way; a round of it may run no frame at all.
void Monkey::calmDown() {
  for (int id = 0; id < std::ssize(held_); ++id) liftFinger(id);
  while (director().backend().http->underWay() > 0) runFrames();
}

void Monkey::tapButton() { tap(anyButton()); }

void Monkey::tap(const Routes::Button& button) {
  const std::string from = frontPageName();
  engine::logDebug("monkey", "button " + std::to_string(button.place) + " of size " + button.size);
  if (const auto point = pointOn(button)) tapAt(*point);
  // No frame has run since the tap, so the page in front now is taken as the one the button leads
  // to. A tap that changes nothing has the same page on both sides, which the routes ignore.
  routes_.noteTap(from, button, frontPageName());
}

void Monkey::tapAnywhere() { tapAt(anyPoint()); }

void Monkey::drag() {
  const Vec2 from = anyPoint();
  const Vec2 travel = anyPoint() - from;
  // One to five moves, with a frame before each. With four of them the finger is at 25, 50, 75 and
  // 100 percent of the way, so it has arrived before it is lifted.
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
  // Stays empty when the chosen button cannot be reached, and then no finger goes down. The entry
  // has to match what the driver was told, since lifting and moving go by it.
  held_[id] = dice_.percent(50) ? pointOn(anyButton()) : anyPoint();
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
  // The entry is cleared before the app hears of the lift. For a finger that is not down, nothing
  // is sent.
  if (const auto point = std::exchange(held_[id], std::nullopt)) driver_.fingerUp(*point, id);
}

void Monkey::turnWheel() {
  const Vec2 point = anyPoint();
  input().wheel(point, dice_.between(-kLongestWheelTurn, kLongestWheelTurn));
}

void Monkey::fillForm() {
  const std::vector<XEditBox*> shown = shownInFront<XEditBox>();
  if (shown.empty()) return tapButton();
  // Weak references, because the tap that focuses one box can destroy it or the others. That is
  // why the box is tested both before and after edit().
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
  // Asks whether there is a focus at all, not whether it is on this box.
  return input().textFocus() != nullptr;
}

// The demo shop sends no text message, but names the code in its reply, which becomes a toast.
void Monkey::noteSmsCode() {
  const std::string& toast = driver_.runtime().host().toast();
  // Takes what follows the last space, so a toast that ends in " 4821" gives 4821. The code is
  // kept until another such toast appears.
  if (toast.starts_with("您的验证码")) smsCode_ = toast.substr(toast.rfind(' ') + 1);
}

void Monkey::answerHost() {
  using State = engine::SocialSdk::State;
  desktop::Host& host = driver_.runtime().host();
  host.closeNotice();
  host.socialSdk().deliver(dice_.oneOf(std::array{State::Success, State::Failure, State::Cancelled}));
  if (!host.question()) return tapButton();
  if (dice_.percent(15)) return host.dismiss();
  const bool wantsPicture = host.question() == desktop::Host::Question::Picture;
  // A picture question gets the path of a file that the app has, other questions a plain word.
  // About one answer in seven is odd text instead.
  const std::string fitting = wantsPicture ? engine::files().fullPath(pictures::kLogo) : "monkey";
  host.answer(dice_.percent(85) ? fitting : oddText(dice_));
}

void Monkey::goBack() {
  // While the exit is armed the key is held back, and the step does nothing.
  if (!XLayerManager::getInstance()->isExitArmed()) driver_.backWithoutSettling();
}

void Monkey::leaveAndReturn() {
  driver_.runtime().enterBackground();
  // The fingers are forgotten between leaving and returning, without a fingerUp. Otherwise later
  // steps would move or lift fingers from before the break.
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

Routes::Button Monkey::anyButton() {
  std::vector<Routes::Button> choices;
  for (const auto& [size, alike] : buttonsInFront()) {
    // One place is drawn for each size, then entered up to four times. With 30 equal rows and 2
    // equal icons, a row is chosen in 4 of 6 cases rather than 30 of 32, so long lists do not
    // crowd out the rest.
    const Routes::Button one{size, static_cast<std::size_t>(dice_.below(std::ssize(alike)))};
    choices.insert(choices.end(), std::min(alike.size(), kMostAlike), one);
  }
  // The default Button fits no group, so tapping it does nothing.
  return choices.empty() ? Routes::Button{} : dice_.oneOf(choices);
}

}  // namespace driver
