/*
 * Checks how input travels from the engine to its listeners. Probes write touches and custom
 * events into one journal, so that the order of the entries is the order of delivery, and their
 * reactions change the scene in the middle of a dispatch. Bare event listeners cover destruction
 * during a call. The typing tests follow the text focus from field to field and onto none.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Director.h"
#include "platform/engine/TextField.h"
#include "tests/engine/Probe.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kPoint{100, 100};

class Touches : public ProbeTest {
 protected:
  // Adding a probe empties the journal, so create the listeners before the touches whose entries
  // matter.
  Probe* listener(const std::string& name, TouchMode mode = TouchMode::Share, Node* parent = nullptr,
                  int z = 0) {
    Probe* added = addProbe(name, parent, z);
    added->listenForTouches(mode);
    return added;
  }
};

// The button lies in front of its page and the backdrop, with z -1, behind it. The button refuses
// the touch, so it neither swallows it nor hears the move and the end. The backdrop swallows it,
// which is why "behind the page" hears nothing, and the hidden node is passed over although it was
// added last.
TEST_F(Touches, AreOfferedFromFrontToBackUntilOneSwallowsThem) {
  listener("raised", TouchMode::Share, nullptr, 1);
  listener("behind the page");
  Probe* page = listener("page");
  listener("backdrop", TouchMode::Swallow, page, -1);
  listener("button", TouchMode::Swallow, page)->takesTouches = false;
  listener("hidden", TouchMode::Swallow)->setVisible(false);

  fingerDown(kPoint);
  EXPECT_THAT(takeJournal(), ElementsAre("raised began", "button began", "page began", "backdrop began"));
  fingerMove(kPoint * 2);
  fingerUp(kPoint * 2);
  EXPECT_THAT(takeJournal(), ElementsAre("raised moved", "page moved", "backdrop moved", "raised ended",
                                         "page ended", "backdrop ended"));
}

TEST_F(Touches, ReachNeitherAListenerAddedNorOneRemovedDuringTheDispatch) {
  Probe* last = listener("last");
  Probe* removed = listener("removed");
  Probe* front = listener("front");
  // The new node has z -1 and so would be next after "last" if the dispatch looked at the scene
  // afresh.
  front->reactions["began"] = [&] {
    removed->removeFromParent();
    scene()->add(probe("added"), {}, -1)->listenForTouches(TouchMode::Share);
  };
  front->reactions["ended"] = [&] {
    front->removeFromParent();
    last->removeFromParent();
    // The node can still write after its own removal because it is not destroyed in the middle of
    // the dispatch. "last" took the touch too, yet hears no end once it has been removed.
    front->note("goes on");
  };

  tapAt(kPoint);
  EXPECT_THAT(takeJournal(), ElementsAre("front began", "removed leaves", "added enters", "last began",
                                         "front ended", "front leaves", "last leaves", "front goes on"));
}

// The journal lacks "first began" because adding the second listener empties it. Finger 2 lands on
// the second listener, which is now in front. The move of finger 1 after its release reaches
// nobody, and a second press of finger 2 without a release first cancels the old touch and then
// begins a new one.
TEST_F(Touches, EachFingerGoesToItsOwnTakersAndALostReleaseCancels) {
  listener("first", TouchMode::Swallow);
  fingerDown(kPoint, 1);
  listener("second", TouchMode::Swallow);
  fingerDown(kPoint, 2);
  fingerUp(kPoint, 1);
  fingerMove(kPoint, 1);
  fingerDown(kPoint, 2);
  EXPECT_THAT(takeJournal(), ElementsAre("second began", "first ended", "second cancelled", "second began"));
}

class CustomEvents : public ProbeTest {
 protected:
  static constexpr Event<int> kChanged{"changed"};

  static Probe* hearing(Probe* node) {
    node->listen(kChanged, [node](int value) { node->note("hears " + std::to_string(value)); });
    return node;
  }
};

TEST_F(CustomEvents, ReachHiddenNodesButNotThoseAddedOrRemovedMeanwhile) {
  hearing(addProbe("hidden"))->setVisible(false);
  Probe* removed = hearing(addProbe("removed"));
  // The reaction runs while event 1 is being delivered to the front node. The added node misses
  // that event and hears the next one, in last place because of its z of -1.
  hearing(addProbe("front"))->reactions["hears 1"] = [&] {
    removed->removeFromParent();
    scene()->addChild(hearing(probe("added")), -1);
  };

  post(kChanged, 1);
  EXPECT_THAT(takeJournal(),
              ElementsAre("front hears 1", "removed leaves", "added enters", "hidden hears 1"));
  post(kChanged, 2);
  EXPECT_THAT(takeJournal(), ElementsAre("front hears 2", "hidden hears 2", "added hears 2"));
  // The same name with another data type is another event: the int listeners must not be called
  // with a string.
  post(Event<std::string>{kChanged.name}, "another kind of data");
  EXPECT_THAT(takeJournal(), IsEmpty());
}

TEST_F(CustomEvents, AListenerMayDestroyItselfAndTheNextOne) {
  auto first = std::make_unique<EventListener>();
  auto second = std::make_unique<EventListener>();
  EventListener third;
  Journal heard;
  // The callback owns a string too long for the usual in-place storage and reads it after
  // destroying its own listener. The engine must therefore keep the callback alive until it
  // returns. The characters from 4 for a length of 5 are "first".
  first->listen(kChanged, [&, name = std::string("the first, whose name is on the heap")](int) {
    first.reset();
    second.reset();
    heard.push_back(name.substr(4, 5));
  });
  second->listen(kChanged, [&](int) { heard.push_back("second"); });
  third.listen(kChanged, [&](int) { heard.push_back("third"); });

  post(kChanged, 1);
  post(kChanged, 2);
  EXPECT_THAT(heard, ElementsAre("first", "third", "third"));
}

class Typing : public SceneTest {
 protected:
  TextField* editedField() {
    auto* field = show(make<TextField>("备注", TextStyle{.size = 30}), {360, 640});
    field->attachToInputMethod();
    return field;
  }
};

TEST_F(Typing, ErasesWholeCharactersAndBringsThePlaceholderBack) {
  TextField* field = editedField();
  // The three characters take 1, 3 and 4 bytes in UTF-8, so erasing one must remove 4 bytes.
  // Erasing five of the two that are left stops at the empty value, and the text shown is then the
  // placeholder while the value stays empty.
  type("a苹🍎");
  erase(1);
  EXPECT_EQ(field->getText(), "a苹");
  erase(5);
  EXPECT_EQ(field->getValue(), "");
  EXPECT_EQ(field->getText(), "备注");
}

TEST_F(Typing, GoesToTheNewestFieldAndNeverToAHiddenOrRemovedOne) {
  TextField* older = editedField();
  TextField* newer = editedField();
  // The newer field took over the focus when it attached, so detaching the older one must not
  // clear it.
  older->detachFromInputMethod();
  type("1");
  newer->setVisible(false);
  // The newer field still holds "1" afterwards: text for a hidden field is dropped and does not
  // fall back to the older field.
  director().input().insertText("2");
  EXPECT_EQ(older->getValue(), "");
  EXPECT_EQ(newer->getValue(), "1");

  newer->setVisible(true);
  newer->removeFromParent();
  runFrames();
  EXPECT_EQ(director().input().textFocus(), nullptr);
}

}  // namespace
