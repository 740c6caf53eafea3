/*
 * Checks the scene graph's promises about entry, removal, placement, timers and painting. The
 * first tests change the tree from inside its own callbacks and read the order from the probes'
 * journal. The schedule tests step the clock by frames or seconds. The painting tests look up
 * single colours in the picture, or ask whether a frame was painted at all.
 */
#include "platform/engine/Node.h"

#include "platform/engine/Director.h"
#include "tests/engine/Probe.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using SceneGraph = ProbeTest;

TEST_F(SceneGraph, AChildAddedInTheMiddleOfAnEntryEntersAtOnceAndOnce) {
  Probe* page = probe("page");
  Probe* first = page->add(probe("first"));
  page->add(probe("second"));
  // A probe notes "enters" before its base class lets the children enter. "built" therefore joins
  // a page that has itself entered but whose children have not: it enters at once and must be
  // skipped when the page comes to its children.
  page->reactions["enters"] = [&] { page->add(probe("built"))->note("added"); };
  // This child is added while the page is walking through its children, and "second" must still
  // get its turn afterwards.
  first->reactions["enters"] = [&] { page->add(probe("sibling")); };
  EXPECT_THAT(takeJournal(), IsEmpty());

  scene()->addChild(page);
  EXPECT_THAT(takeJournal(), ElementsAre("page enters", "built enters", "built added", "first enters",
                                         "sibling enters", "second enters"));
}

// "second" is removed before its turn and so neither enters nor leaves. "third" removes the whole
// page, which keeps "fourth" out. Children leave before their parent, since a probe notes its exit
// after the base class has finished.
TEST_F(SceneGraph, ChildrenDoNotEnterAfterTheyOrTheirParentWereRemoved) {
  Probe* page = probe("page");
  Probe* first = page->add(probe("first"));
  Probe* second = page->add(probe("second"));
  Probe* third = page->add(probe("third"));
  page->add(probe("fourth"));
  first->reactions["enters"] = [&] { second->removeFromParent(); };
  third->reactions["enters"] = [&] { page->removeFromParent(); };

  scene()->addChild(page);
  EXPECT_THAT(takeJournal(), ElementsAre("page enters", "first enters", "third enters", "first leaves",
                                         "third leaves", "page leaves"));
}

TEST_F(SceneGraph, ANodeThatRemovesItselfLivesUntilTheFrameIsOver) {
  Probe* page = addProbe("page");
  const std::weak_ptr<Node> life = page->weak_from_this();
  // The wrapped call does nothing once the page has left the scene, even though the object still
  // exists at the first call. The second call comes after the page has been destroyed, when the
  // captured pointer is no longer valid.
  const auto lateReply = page->whileAlive([page] { page->note("late reply"); });
  page->scheduleOnce("close", 0, [&] {
    page->removeFromParent();
    page->note("goes on");
    lateReply();
  });
  // Due in the same frame, but the removal before it cancels the timer.
  page->scheduleOnce("same frame", 0, [&] { page->note("timer"); });

  runFrames();
  lateReply();
  EXPECT_THAT(takeJournal(), ElementsAre("page leaves", "page goes on"));
  EXPECT_TRUE(life.expired());
}

TEST_F(SceneGraph, PlacesByAnchorWithYUpwardsAndTurnsClockwise) {
  Node* box = scene()->add(ColorLayer::create(kWhite, {200, 100}), {300, 400});
  EXPECT_EQ(box->sceneFrame(), (Rect{{300, 400}, {200, 100}}));
  // The position stays at (300, 400) and now marks the centre, so the frame's corner moves by half
  // the size: 300 - 100 = 200 and 400 - 50 = 350.
  box->setAnchor(anchor::kCentre);
  EXPECT_EQ(box->sceneFrame(), (Rect{{200, 350}, {200, 100}}));

  box->setRotation(90);
  // The point lies 50 above the centre. A clockwise quarter turn puts it 50 to the right, at (350,
  // 400).
  const Vec2 middleOfTopEdge = box->pointToScene({100, 100});
  EXPECT_NEAR(middleOfTopEdge.x, 350, 0.01);
  EXPECT_NEAR(middleOfTopEdge.y, 400, 0.01);
}

using Schedules = ProbeTest;

// At sixty frames a second, 0.1 s is six frames, and the replaced timer would have shown up within
// the first five. After 6 + 114 = 120 frames two seconds have passed, hence two ticks. The third
// tick cancels its own timer from inside the callback, so five more seconds add nothing.
TEST_F(Schedules, FireOnTimeAndAKeyInUseIsReplaced) {
  Probe* page = addProbe("page");
  page->scheduleOnce("leave", 0.05f, [&] { page->note("replaced"); });
  page->scheduleOnce("leave", 0.1f, [&] { page->note("once"); });
  int ticks = 0;
  page->scheduleEvery("timer", 1, [&] {
    if (++ticks == 3) page->unschedule("timer");
  });

  runFrames(5);
  EXPECT_THAT(takeJournal(), IsEmpty());
  runFrames(1);
  EXPECT_THAT(takeJournal(), ElementsAre("page once"));
  runFrames(114);
  EXPECT_EQ(ticks, 2);
  runClock(5);
  EXPECT_EQ(ticks, 3);
  EXPECT_THAT(takeJournal(), IsEmpty());
}

TEST_F(Schedules, ActionsRunInTurnAndStopAtARemoval) {
  Probe* dot = addProbe("dot");
  // Half a second into the one-second move from 0 to 200 the dot is at 100. The removal ends the
  // sequence, so its last step never runs.
  dot->run({moveTo(1, {100, 200}), call([&] { dot->note("arrived"); }), removeSelf(),
            call([&] { dot->note("too late"); })});

  runClock(0.5f);
  EXPECT_NEAR(dot->getPosition().y, 100, 0.01);
  runClock(1);
  EXPECT_THAT(takeJournal(), ElementsAre("dot arrived", "dot leaves"));
}

TEST_F(Schedules, EndWhenAnAncestorLeavesEvenIfItComesBack) {
  Probe* page = addProbe("page");
  Probe* spinner = addProbe("spinner", page);
  spinner->scheduleEvery("timer", 0.1f, [&] { spinner->note("tick"); });
  spinner->run({rotateBy(1, 360)}, Repeat::Forever);

  // Leaving stops the timers and actions of the whole subtree, and coming back does not restart
  // them. The journal is emptied since the move itself writes leaving and entering.
  page->removeFromParent();
  scene()->addChild(page);
  takeJournal();
  runClock(1);
  EXPECT_THAT(takeJournal(), IsEmpty());
  EXPECT_EQ(spinner->getRotation(), 0);
}

class Painting : public SceneTest {
 protected:
  static constexpr Color kRed{255, 0, 0};
  static constexpr Color kGreen{0, 255, 0};
  static constexpr Color kBlue{0, 0, 255};

  static Node* square(Color color) { return ColorLayer::create(color, {100, 100}); }
  bool nextFramePaints() {
    director().advance(kFrameSeconds);
    return director().draw();
  }
};

// Each sample lies where only one rule can give the colour. At x 75 the green square with z -1
// sticks out from under its parent, and at 125 the parent covers it. At 240 blue wins over the
// later red square by its z, and at 300 two squares of equal z overlap and the later one is on
// top.
TEST_F(Painting, DrawsByZThenInAddingOrderWithNegativeZUnderTheParent) {
  Node* parent = scene()->add(square(kRed), {100, 100});
  parent->add(square(kGreen), {-50, 0}, -1);
  parent->add(square(kBlue), {60, 0}, 1);
  parent->add(square(kRed), {120, 0});
  parent->add(square(kGreen), {180, 0});

  EXPECT_EQ(runtime().colorAt({75, 150}), kGreen);
  EXPECT_EQ(runtime().colorAt({125, 150}), kRed);
  EXPECT_EQ(runtime().colorAt({240, 150}), kBlue);
  EXPECT_EQ(runtime().colorAt({300, 150}), kGreen);
}

TEST_F(Painting, PaintsNothingWhileOnlyHiddenNodesChange) {
  Node* overlay = show(make<Layer>());
  Node* spinner = overlay->add(square(kRed), {300, 300}, anchor::kCentre);
  spinner->run({rotateBy(1, 360)}, Repeat::Forever);
  EXPECT_TRUE(nextFramePaints());
  EXPECT_TRUE(nextFramePaints());

  overlay->setVisible(false);
  // One more frame has to be painted to wipe the overlay off the screen. After that the spinner's
  // endless turning gives no reason to paint.
  EXPECT_TRUE(nextFramePaints());
  EXPECT_FALSE(nextFramePaints());
  spinner->setPosition({500, 800});
  EXPECT_FALSE(nextFramePaints());

  overlay->setVisible(true);
  // The move made while hidden was not lost.
  EXPECT_EQ(runtime().colorAt({500, 800}), kRed);
}

TEST_F(Painting, AChildThatMovesIntoViewIsNotCulledWithItsParent) {
  // The child ends up at -1000 + 1200 = 200 in the scene, while its parent stays far outside the
  // view. Culling by the parent's place alone would lose it.
  Node* parent = scene()->add(make<Node>(), {-1000, 0});
  Node* child = parent->add(make<Node>())->add(square(kBlue));
  settle();

  child->setPosition({1200, 200});
  EXPECT_EQ(runtime().colorAt({250, 250}), kBlue);
}

}  // namespace
