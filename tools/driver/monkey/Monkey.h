// Uses the app at random, waiting for nothing, and checks after each step that it is still sound. The same
// seed from the same state takes the same steps, so a shorter run replays the start of a longer one.
// With PELMORA_DEBUG set, it tells each thing that it does.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "tools/driver/Driver.h"
#include "tools/driver/monkey/Dice.h"
#include "tools/driver/monkey/Routes.h"
#include "tools/driver/monkey/Tally.h"

namespace driver {

class Monkey {
 public:
  Monkey(Driver& driver, unsigned seed) : driver_(driver), seed_(seed), dice_(seed) {}

  // Returns a few lines on where it has been. A Failure, and the report of a crash, name the seed and step.
  std::string run(int steps);

 private:
  void takeStep();
  bool headForGoal();
  void act();
  void runFrames();
  void check() const;
  void calmDown();

  void tapButton();
  void tapAnywhere();
  void drag();
  void holdOrLiftFinger();
  void turnWheel();
  void fillForm();
  void typeOddly();
  void answerHost();
  void goBack();
  void leaveAndReturn();

  void wanderWithHeldFingers();
  void liftFinger(int id);
  void tap(const Routes::Button& button);
  void tapAt(engine::Vec2 point);
  bool edit(engine::Node& box);
  void noteSmsCode();
  engine::Vec2 anyPoint();
  Routes::Button anyButton();

  Driver& driver_;
  const unsigned seed_;
  Dice dice_;
  Tally tally_;
  Routes routes_;
  std::string goal_;
  // The fingers that stay down from step to step, by their id.
  std::array<std::optional<engine::Vec2>, 2> held_;
  std::string smsCode_;
};

}  // namespace driver
