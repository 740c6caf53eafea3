/*
 * Drives the app through its page stack and checks what the back key, pop-ups, late closes and the
 * loading overlay do to the page in front. The first tests launch the whole app and end up at home
 * or at its exit; the Layers tests put single layers into a bare scene. Page records when it is
 * covered and uncovered, and weak pointers show whether a page has been destroyed or merely
 * hidden.
 */
#include "app/Frament.h"
#include "app/HelloWorld.h"
#include "app/InvisibleActivity.h"
#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/XBarActivity.h"
#include "app/XBarScroll.h"
#include "app/XBaseLayer.h"
#include "app/XLayerManager.h"
#include "app/XLoadingLayer.h"
#include "app/XMain.h"
#include "pages/home/HomePage.h"
#include "tests/support/AppTest.h"
#include "tests/support/SceneTest.h"
#include "widgets/Layout.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes when it is covered and uncovered.
class Page : public XBarActivity {
 public:
  bool init(const std::string& name) {
    setLayerTitle(name);
    return XBarActivity::init();
  }
  void XOnExit() override {
    XBarActivity::XOnExit();
    heard.emplace_back("covered");
  }
  void XOnEnter() override {
    XBarActivity::XOnEnter();
    heard.emplace_back("uncovered");
  }

  // In order of arrival; empty as long as no other page has covered this one.
  std::vector<std::string> heard;
};

class PopUp : public Frament {
 public:
  bool init() {
    Frament::init();
    // Spans 200 to 500 across and 500 to 800 upwards, so (300, 600) lies inside it and (300, 300)
    // below it.
    touchRect = {{200, 500}, {300, 300}};
    return true;
  }
};

class PageStack : public AppTest {
 protected:
  static constexpr Vec2 kInsidePopUp{300, 600};
  static constexpr Vec2 kOutsidePopUp{300, 300};

  Page* push(const std::string& name) {
    Page* page = engine::make<Page>(name);
    navigation::push(page);
    return page;
  }
};

using Launch = BeforeLaunch<AppTest>;

TEST_F(Launch, ThePictureStaysForTwoSecondsWhateverTheBackKeyDoes) {
  start();
  runClock(1);
  backWithoutSettling();
  backWithoutSettling();
  // 1 + 0.9 seconds is just short of the two, and another 0.2 takes the clock past them. The two
  // presses before must neither skip the picture nor count towards the exit.
  runClock(0.9f);
  EXPECT_EQ(matches(pictures::kLaunch).size(), 1u);
  runClock(0.2f);
  EXPECT_TRUE(front<HomePage>());
  EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(PageStack, BackReturnsThroughPushedPagesAndSkipsReplacedOnes) {
  Page* first = push("一");
  // Held weakly because the replacement destroys it, whereas the first page stays alive, hidden
  // under the new one.
  const engine::Weak<Page> second = push("二");
  navigation::replace(engine::make<Page>("三"));
  EXPECT_FALSE(second);
  EXPECT_FALSE(first->isVisible());

  tap(pictures::kBackGreen);
  EXPECT_EQ(front<Page>(), first);
  // Replacing the page above it must not tell the first page anything, so it hears just one pair.
  EXPECT_THAT(first->heard, ElementsAre("covered", "uncovered"));
  back();
  EXPECT_TRUE(front<HomePage>()->isVisible());
  EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(PageStack, TheSecondBackWithinThreeSecondsEndsTheAppAndEmptiesItsData) {
  writeData("Data/1.png", "picked");
  back();
  // The wait lets the first press expire. The next one therefore counts as a first press again and
  // shows the same toast, and only the third ends the app.
  wait(3);
  back();
  EXPECT_THAT(toasts(), ElementsAre("双击退出", "双击退出"));
  EXPECT_FALSE(hasEnded());
  back();
  EXPECT_TRUE(hasEnded());
  EXPECT_FALSE(hasData("Data/1.png"));
}

TEST_F(PageStack, OpeningAPageDisarmsTheExit) {
  back();
  push("一");
  // This press closes the page. The one after it is a first press again, since the push has
  // cancelled the one made at home.
  back();
  back();
  EXPECT_FALSE(hasEnded());
}

TEST_F(PageStack, APopUpIsModalAndClosesWithoutDisturbingThePageUnderIt) {
  Page* page = push("一");
  const engine::Weak<PopUp> first = show(engine::make<PopUp>());
  const engine::Weak<PopUp> second = show(engine::make<PopUp>());
  // Showing a second pop-up destroys the first, so one is open at a time.
  EXPECT_FALSE(first);
  tapAt(kInsidePopUp);
  EXPECT_TRUE(second);
  // The touch closes the pop-up but must not reach the button beneath it, or the page would close
  // as well. The page hears nothing, because a pop-up does not count as covering it.
  tapAt({45, page->bodySize().height + 45});  // On the page's return button.
  EXPECT_FALSE(second);
  EXPECT_EQ(front<Page>(), page);
  EXPECT_THAT(page->heard, IsEmpty());
}

TEST_F(PageStack, ATouchOutsideAPopUpNeverEndsTheApp) {
  // Arms the exit: if the touch outside were treated as another back press, it would end the app.
  back();
  show(engine::make<PopUp>());
  tapAt(kOutsidePopUp);
  EXPECT_FALSE(hasEnded());
  EXPECT_TRUE(front<HomePage>());
}

TEST_F(PageStack, ALateCloseClosesItsOwnPageOrNothing) {
  Page* bottom = push("一");
  Page* middle = push("二");
  Page* top = push("三");
  navigation::close(middle);
  // Closing the same page again must change nothing, and the page in front stays where it is.
  navigation::close(middle);
  EXPECT_EQ(front<Page>(), top);
  // Any node inside a page stands for that page. With the middle one already gone, the bottom one
  // appears.
  navigation::close(top->add(ui::row()));
  EXPECT_EQ(front<Page>(), bottom);
}

TEST_F(PageStack, GoingToTheRootClosesEverythingAboveIt) {
  const engine::Weak<Page> hidden = push("一");
  push("二");
  // Clears the stack down to home and puts the new page directly on it, so a single back press
  // leads home.
  navigation::restartAt(engine::make<Page>("三"));
  EXPECT_FALSE(hidden);
  back();
  EXPECT_TRUE(front<HomePage>());

  push("四");
  show(engine::make<PopUp>());
  navigation::goHome();
  EXPECT_TRUE(front<HomePage>()->isVisible());
  // No toast: going home does not pass for a press of the back key.
  EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(PageStack, BackPassesOverWhatWasTakenOffTheStack) {
  XLayerManager& stack = *XLayerManager::getInstance();
  Page* kept = push("一");
  Page* forgotten = push("二");
  Page* fragment = push("三");
  push("四");
  // Only pages marked like this are dropped by removeAllFarment. With 四 in front, the last layer
  // is the page that back would show: 二 after the fragment has gone, and 一 once 二 is removed too.
  fragment->setIsFrament(true);
  stack.removeAllFarment();
  EXPECT_EQ(stack.getLastLayer(), forgotten);
  stack.removeLayer(forgotten);
  back();
  EXPECT_EQ(front<Page>(), kept);
}

TEST_F(PageStack, TheLoadingOverlayBlocksTouchesUntilBackHidesIt) {
  XLoadingLayer::getInstance()->show(true);
  // The overlay swallows this tap, which would otherwise add a product and show a toast. The same
  // tap works once back has hidden the overlay.
  tap(pictures::kAddToBasket);
  EXPECT_THAT(toasts(), IsEmpty());
  back();
  tap(pictures::kAddToBasket);
  EXPECT_EQ(lastToast(), "加入成功");

  const engine::Weak<XLoadingLayer> overlay = XLoadingLayer::getInstance();
  // Destroys the single instance. The next getInstance makes another, which is already in the
  // scene.
  XLoadingLayer::remove();
  EXPECT_FALSE(overlay);
  EXPECT_TRUE(XLoadingLayer::getInstance()->isInScene());
}

TEST_F(PageStack, AWrappedPanelSetsItsPagesTitleAndButton) {
  struct Panel : XBarScroll {
    void build() override {
      setLayerTitle("很长很长很长很长很长很长很长很长很长很长的标题");
      // The panel has no title bar of its own, so title and button go to the page that wraps it.
      addOtherMenuNode(button = ui::button(ui::box({160, 40}), {}));
    }
    XMenuNode* button = nullptr;
  };
  auto* panel = engine::make<Panel>();
  navigation::wrap(panel);
  EXPECT_EQ(panel->owner->getTopPos(), 130);
  EXPECT_EQ(panel->button->sceneFrame(), (Rect{{540, 1175}, {160, 40}}));
  // The title has to be cut where the button begins, at 540; the hundredth allows for rounding.
  EXPECT_LE(match(shownTexts().at(0)).node->sceneFrame().right(), 540.01f);
}

TEST_F(PageStack, TheBasketTabShowsEvenALongCountWhole) {
  XMain::getInstance()->addOrder({.id = "1", .count = 1200});
  XMain::getInstance()->addOrder({.id = "2", .count = 34});
  // The badge shows the sum of the counts, 1200 + 34, and not the number of different products.
  EXPECT_LT(match("1234").frame.size.width, match(pictures::kBadge).frame.size.width);
}

using Layers = SceneTest;

TEST_F(Layers, ResizingTellsTheListenerOnlyOfRealChanges) {
  XLayer* layer = show(ui::box({10, 10}, theme::kRed));
  int changes = 0;
  layer->setChangeSizeListner([&] { ++changes; });
  layer->setContentSize({20, 20});
  // The same size again is no change, so the listener hears of one.
  layer->setContentSize({20, 20});
  EXPECT_EQ(changes, 1);

  layer->add(ui::row());
  // The coloured background is itself a child of the layer. It survives the removal and has
  // followed the new size.
  layer->removeAllChildren();
  ASSERT_EQ(layer->getChildren().size(), 1u);
  EXPECT_EQ(layer->getChildren()[0]->getColor(), theme::kRed);
  EXPECT_EQ(layer->getChildren()[0]->getContentSize(), (Size{20, 20}));
}

TEST_F(Layers, OneThatListensForKeysEndsTheAppOnBackOnlyWhileActive) {
  XLayer* layer = show(XLayer::create());
  layer->listenForKeys();
  layer->setActivity(false);
  // Settles after each switch, before the key is pressed. On a layer like this one, a single press
  // is enough to end the app.
  settle();
  back();
  EXPECT_FALSE(hasEnded());
  layer->setActivity(true);
  settle();
  back();
  EXPECT_TRUE(hasEnded());
}

TEST_F(Layers, ValuesAreLookedUpInTheUserData) {
  XLayer* layer = XLayer::create();
  EXPECT_EQ(layer->getValueByKey("name"), "");
  layer->jsonUserData = R"({"name":"x"})";
  EXPECT_EQ(layer->getValueByKey("name"), "x");
  // A leading dollar sign is ignored in the lookup. Without any user data the answer is an empty
  // string.
  EXPECT_EQ(layer->getValueByKey("$name"), "x");
}

TEST_F(Layers, TheOlderTitleBarShowsItsTitleAndReturns) {
  struct OldPage : XBaseLayer {
    // Counts the calls in place of the usual return, so the test can see that one tap causes
    // exactly one.
    void returnClick() override { ++returns; }
    int returns = 0;
  };
  auto* page = engine::make<OldPage>();
  page->setLayerTitle("旧页面");
  show(page);
  tap(pictures::kBackWhitePadded);
  EXPECT_TRUE(shows("旧页面"));
  EXPECT_EQ(page->returns, 1);
}

TEST_F(Layers, AParticleBurstIsGoneAfterHalfASecond) {
  auto* backdrop = show(engine::make<InvisibleActivity>());
  backdrop->createParticle({360, 640});
  runClock(0.4f);
  shot("particles");
  // The burst is one child beside the one that the backdrop keeps. At 0.4 seconds both are there,
  // at 0.6 only the latter.
  EXPECT_EQ(backdrop->getChildren().size(), 2u);
  runClock(0.2f);
  EXPECT_EQ(backdrop->getChildren().size(), 1u);
}

}  // namespace
