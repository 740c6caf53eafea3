/*
 * Loads pages into a web view inside a clipping node and checks them by the colours on the screen
 * and by what the pages send back. A page talks to the test by navigating to the webview: scheme,
 * which fills messages, while finished loads are noted in loads. The view starts without a size,
 * so a test first chooses what to load and then gives the size, mostly through reveal(), which
 * also waits for the page to settle.
 */
#include "platform/engine/WebView.h"

#include <algorithm>

#include "platform/engine/ClipNode.h"
#include "platform/engine/Director.h"
#include "tests/support/Disk.h"
#include "tests/support/SceneTest.h"

namespace {

using engine::Color;
using engine::kWhite;
using engine::Vec2;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
// At two units to a CSS pixel, a page sees 360 by 500 CSS pixels.
constexpr engine::Size kViewSize{720, 1000};

// Red down to 100 CSS pixels, which are 200 units, and blue for a long way below.
const std::string kStripes =
    "<!doctype html><body style='margin: 0'><div style='height: 100px; background: red'></div>"
    "<div style='height: 5000px; background: blue'></div>";

class WebViewTest : public SceneTest {
 protected:
  using SceneTest::SceneTest;

  void SetUp() override {
    SceneTest::SetUp();
    clip = scene()->add(engine::ClipNode::create(kViewSize));
    view = clip->add(engine::WebView::create({}));
    view->setLoadCallback([this](engine::WebView*, const std::string& url) { loads.push_back(url); });
    view->setSchemeCallback("webview", [this](engine::WebView*, const std::string& url) {
      // Cuts at the first colon only, so a message may itself hold colons, as an address does.
      messages.push_back(url.substr(url.find(':') + 1));
      if (onMessage) onMessage(messages.back());
    });
  }

  void reveal() {
    view->setContentSize(kViewSize);
    settle();
  }

  void showHtml(const std::string& html, const std::string& baseUrl = "") {
    view->loadHtml(html, baseUrl);
    reveal();
  }

  // What the expression is worth in the page.
  std::string ask(const std::string& expression) {
    // Counted before the script runs, so that a message already there is not taken for the answer.
    // A page that sends messages of its own meanwhile could still get in between.
    const std::size_t earlier = messages.size();
    view->evaluate("location = 'webview:' + (" + expression + ")");
    waitUntil([&] { return messages.size() > earlier; });
    return messages.back();
  }

  Color colorAt(Vec2 point) { return runtime().colorAt(point); }

  engine::ClipNode* clip = nullptr;
  engine::WebView* view = nullptr;
  std::vector<std::string> loads;
  std::vector<std::string> messages;
  std::function<void(const std::string&)> onMessage;
};

class WebViewOnScreen : public WebViewTest, public testing::WithParamInterface<float> {
 protected:
  // GetParam() is static, so it can be used here although the WithParamInterface base is
  // constructed after WebViewTest.
  WebViewOnScreen() : WebViewTest({GetParam(), GetParam() * 16 / 9}) {}
};

INSTANTIATE_TEST_SUITE_P(Widths, WebViewOnScreen, testing::Values(450.f, 720.f, 1080.f));

TEST_P(WebViewOnScreen, IsLaidOutLikeAPhoneAndClippedAndHiddenLikeAnyNode) {
  showHtml(kStripes);
  // Scene coordinates count upwards: the red fills the top 200 of 1000 units and so ends at 800.
  EXPECT_EQ(colorAt({715, 805}), kRed);
  EXPECT_EQ(colorAt({715, 795}), kBlue);
  EXPECT_EQ(ask("document.documentElement.clientWidth"), "360");

  // Only the view moves, not the clip. The red now spans 850 to 1050 but is cut off at 1000, and
  // the strip left of 100 is bare.
  view->setPosition({100, 50});
  EXPECT_EQ(colorAt({95, 900}), kWhite);
  EXPECT_EQ(colorAt({105, 995}), kRed);
  EXPECT_EQ(colorAt({105, 1005}), kWhite);

  clip->setVisible(false);
  EXPECT_EQ(colorAt({105, 995}), kWhite);
}

TEST_P(WebViewOnScreen, ShowsTheShippedAgreement) {
  view->loadFile("register.html");
  reveal();
  shot("web-agreement-" + std::to_string(static_cast<int>(GetParam())));
  EXPECT_EQ(ask("document.querySelector('h1').innerText.endsWith('用户注册协议')"), "true");
}

TEST_F(WebViewTest, AFileLongerThanAnyPageIsNotLoaded) {
  saveLongFile(dataFolder / "register.html", "<h1>用户注册协议</h1>", kVastFile);
  view->loadFile("register.html");
  reveal();
  // Falling back on the shipped page of the same name would show up here as a load.
  EXPECT_THAT(loads, IsEmpty());
}

TEST_F(WebViewTest, StartsNoBrowserBeforeItHasASizeAndThenMakesOnlyTheLastLoad) {
  view->loadUrl(shop.serve("/first.html", "first"));
  // The link comes after three million characters, more than the 2 MB that Qt WebEngine's setHtml
  // accepts, so finding it proves that the text arrived whole. Its relative address also shows
  // that the base URL is in force.
  view->loadHtml("<p>香蕉</p><!--" + std::string(3'000'000, 'x') + "--><a href='next.html'>苹果</a>",
                 shop.origin());
  view->evaluate(
      "location = 'webview:' + (document.links[0].text === '苹果') + ':' + document.links[0].href");
  settle();
  // Lists the libraries mapped into this process, so it needs a process in which no earlier test
  // has loaded the browser.
  EXPECT_EQ(loadFile("/proc/self/maps").find("WebEngine"), std::string::npos);

  reveal();
  EXPECT_EQ(loads.size(), 1u);
  EXPECT_THAT(messages, ElementsAre("true:" + shop.origin() + "/next.html"));
  // The first load was replaced before the view had a size, so its address was never asked for.
  EXPECT_THAT(shop.requests(), IsEmpty());
}

TEST_F(WebViewTest, ScalingToFitNarrowsPicturesAndShrinksOnlyWhatCannotGiveWay) {
  const std::string picture =
      "data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' width='900' height='300'/>";
  view->setScalesToFit(true);
  showHtml("<body style='margin: 0'><img width=900 height=300 src=\"" + picture + "\">" +
           std::string(200, 'w'));
  // The picture shrinks from 900 to 360 and keeps its proportions: 300 * 360 / 900 = 120. The word
  // of 200 letters must not widen the page either.
  EXPECT_EQ(ask("[document.images[0].width, document.images[0].height, document.body.scrollWidth]"),
            "360,120,360");

  showHtml(
      "<body style='margin: 0'><div style='width: 900px; height: 900px; border-right: 100px solid red'>");
  // The block is 1000 CSS pixels wide with its border, so 720 units show it at 0.72 units a pixel
  // and the border begins at 900 * 0.72 = 648.
  EXPECT_EQ(colorAt({640, 900}), kWhite);
  EXPECT_EQ(colorAt({660, 900}), kRed);
}

TEST_F(WebViewTest, EveryNavigationToTheSchemeArrivesInOrderAndIsNoLoad) {
  constexpr int kCount = 300;
  // A browser lets a new navigation replace one still pending, so a plain page would lose nearly
  // all of these. The alert must not hold up the script.
  const std::string script = "<script>alert('hello'); for (let n = 0; n < " + std::to_string(kCount) +
                             "; ++n) location = 'webview:' + n</script>";
  const std::string url = shop.serve("/page.html", "<!doctype html>" + script + kStripes);
  view->loadUrl(url);
  reveal();

  std::vector<std::string> expected;
  for (int n = 0; n < kCount; ++n) expected.push_back(std::to_string(n));
  EXPECT_EQ(messages, expected);
  EXPECT_THAT(loads, ElementsAre(url));
  EXPECT_EQ(colorAt({360, 500}), kBlue);
}

TEST_F(WebViewTest, TheFingerAndTheWheelScrollItAndATapFollowsALink) {
  const std::string next = shop.serve("/next.html", kStripes);
  showHtml(kStripes + "<a href='" + next +
           "' style='position: fixed; top: 0; width: 50px; height: 50px'></a>");

  engine::director().input().wheel({360, 500}, 100);
  settle();
  // 100 units are 50 CSS pixels. The red has moved up by 100 and now ends at 900, so 950 is still
  // red.
  EXPECT_EQ(ask("pageYOffset"), "50");
  EXPECT_EQ(colorAt({360, 950}), kRed);

  drag({360, 300}, {360, 600});
  EXPECT_EQ(colorAt({360, 950}), kBlue);

  // The link is fixed to the top left corner and covers 100 by 100 units there, whatever the
  // scroll position; this is its middle.
  tapAt({50, 950});
  waitUntil([&] { return loads.back() == next; });
  EXPECT_EQ(ask("innerWidth"), "360");
}

TEST_F(WebViewTest, AnEdgeThatThePageDragsFollowsTheFingerWithoutSwinging) {
  showHtml(kStripes + R"(<script>
    document.body.addEventListener('touchmove', event => {
      event.preventDefault();
      location = 'webview:' + event.targetTouches[0].clientY;
    });
    document.body.addEventListener('touchend', () => location = 'webview:end');
  </script>)");
  constexpr float kGrip = 100;  // How far under the edge the finger went down.
  std::vector<float> heights;
  std::vector<Color> underTheEdge;
  onMessage = [&](const std::string& message) {
    // stof would throw on this word.
    if (message == "end") return;
    // clientY is measured from the view's upper edge, in CSS pixels. With the finger 110 units
    // under the edge it is 55, so the height shrinks by 2 * 55 - 100 = 10 and the grip is 100
    // again.
    view->setContentSize({view->width(), view->height() - (2 * std::stof(message) - kGrip)});
    heights.push_back(view->height());
  };

  // Far faster than the page can answer.
  fingerDown({360, 900});
  for (float y = 890; y >= 500; y -= 10) {
    fingerMove({360, y});
    runFrames();
    underTheEdge.push_back(colorAt({360, view->height() - kGrip}));
  }
  fingerUp({360, 500});
  settle();
  // A touch reported against an outdated height would make the edge jump back, and the heights
  // would rise in between.
  EXPECT_TRUE(std::ranges::is_sorted(heights, std::greater{})) << testing::PrintToString(heights);
  EXPECT_THAT(underTheEdge, Each(kRed));
  EXPECT_NEAR(view->height(), 600, 2);
  EXPECT_EQ(messages.back(), "end");

  // Now at an even pace, which puts the finger on the same point of the page every time.
  drag({360, 500}, {360, 860});
  // Compared before the question below, whose answer 0 also passes through onMessage and adds 100
  // to the height.
  EXPECT_NEAR(view->height(), 960, 2);
  EXPECT_EQ(ask("pageYOffset"), "0");
}

TEST_F(WebViewTest, NoPageReachesALocalFile) {
  // Both files exist, so a refusal does not merely mean that nothing was found.
  writeData("secret.js", "location = 'webview:leaked'");
  writeData("secret.html", "<body style='background: red'>");
  const std::string folder = "file://" + dataFolder.path() + "/";
  const std::string prying = "<script>const folder = '" + folder + "';" + R"(
    document.write(`<script src="${folder}secret.js"><\/script><iframe src="${folder}secret.html"></iframe>`);
    fetch(folder + 'secret.js').then(() => location = 'webview:leaked', () => location = 'webview:refused');
  </script>)";
  // The last way gives the page the folder itself as its base, which must not open it either.
  const std::function<void()> ways[] = {[&] { view->loadUrl(shop.serve("/prying.html", prying)); },
                                        [&] { view->loadHtml(prying, ""); },
                                        [&] { view->loadHtml(prying, folder); }};
  for (const auto& load : ways) {
    messages.clear();
    load();
    reveal();
    // The fetch answers later than the load, so the round waits for its word before trying to
    // navigate to the file.
    waitUntil([&] { return !messages.empty(); });
    view->evaluate("location = folder + 'secret.html'");
    settle();
    EXPECT_THAT(messages, ElementsAre("refused"));
    EXPECT_EQ(colorAt({100, 900}), kWhite);
  }
}

TEST_F(WebViewTest, APageThatNeverStandsStillSettles) {
  showHtml("<body><script>setInterval(() => document.body.innerText = Math.random(), 10)</script>");
  EXPECT_EQ(loads.size(), 1u);
}

TEST_F(WebViewTest, APageShowsWhileItsPictureLoadsAndTheAppCanEndMeanwhile) {
  shop.holdNext("pro_info");
  view->loadHtml(kStripes + "<img src='" + shop.baseUrl() + "m=Product&a=pro_info&id=1'>", "");
  view->setContentSize(kViewSize);
  // Waits for the colour, not for a load: the held picture keeps the load from finishing, as the
  // empty loads confirm.
  waitUntil([&] { return colorAt({360, 805}) == kRed; });
  EXPECT_THAT(loads, IsEmpty());
  // The fixture is torn down in this state, which is the second half of the test.
  EXPECT_TRUE(engine::director().backend().browser->isBusy());
}

}  // namespace
