/*
 * Follows replies from XHttp to the receivers that registered for them, and checks the toasts and
 * the loading overlay on the way. A Receiver writes down the calls it gets; a test sends a
 * request, passes the returned URL to addMsgCallBackListener, lets the app settle and compares the
 * record. Replies are replaced, cut off or held at the shop, which has to be arranged before the
 * request goes out. Some receivers are destroyed while they wait or during a call.
 */
#include <atomic>

#include "app/Settings.h"
#include "app/XLoadingLayer.h"
#include "app/XMain.h"
#include "net/XHttp.h"
#include "net/XHttpMsgDelegate.h"
#include "net/XReadJson.h"
#include "platform/engine/Director.h"
#include "tests/support/SceneTest.h"
#include "tests/support/Serving.h"

namespace {

using Calls = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

// The full sequence for a success with tag T: the raw text first, then the unwrapped data without
// the tag, then with it.
const Calls kEveryCall{"getInfos T", "replaceData", "replaceData T"};

class Receiver : public XHttpMsgDelegate {
 public:
  void getInfos(const std::string& text, const std::string& tag) override {
    // The note comes after the base call and still stands first in the record, so the base must
    // not make the replaceData calls from within getInfos.
    XHttpMsgDelegate::getInfos(text, tag);
    note("getInfos " + tag);
  }
  void replaceData(const rapidjson::Value&, XReadJson*) override { note("replaceData"); }
  void replaceData(const rapidjson::Value&, XReadJson*, const std::string& tag) override {
    note("replaceData " + tag);
  }

  void askForCats() { addMsgCallBackListener(XHttp::getInstance()->getCats("T")); }

  // Shared, so that a test can read them when the receiver is gone.
  std::shared_ptr<Calls> calls = std::make_shared<Calls>();
  std::function<void()> afterCall = [] {};

 private:
  void note(std::string call) {
    calls->push_back(std::move(call));
    // The action may destroy this receiver, and afterCall with it, so a copy is run. Nothing after
    // the call may touch a member.
    const auto action = afterCall;
    action();
  }
};

// Being a node as well, it can be shown and then ended by removeFromParent(). Tests take its
// shared record before that.
class ReceivingPage : public engine::Node, public Receiver {};

class Routing : public SceneTest {
 protected:
  static bool overlayShows() { return XLoadingLayer::getInstance()->isShowing(); }

  XHttp& http = *XHttp::getInstance();
};

TEST_F(Routing, OnlyASuccessfulEnvelopeIsUnwrapped) {
  // To be unwrapped, a reply needs the boolean true as state, not 1 or "true", and a data member.
  // Text that is not JSON brings a toast. The case with a NUL would pass if parsing stopped there,
  // and the 200,000 brackets would exhaust the stack of a parser that recurses.
  const struct {
    std::string body;
    bool unwrapped;
    bool isJson;
  } cases[] = {
      {R"({"state":true,"data":{}})", true, true},
      {R"({"state":true})", false, true},
      {R"({"state":1,"data":{}})", false, true},
      {R"({"state":"true","data":{}})", false, true},
      {R"({"state":false,"data":{}})", false, true},
      {"[true]", false, true},
      {"<html>", false, false},
      {R"({"state":true,"data":{}})" + std::string(1, '\0') + " this is not JSON ]]]", false, false},
      {std::string(200'000, '['), false, false},
  };
  for (const auto& [body, unwrapped, isJson] : cases) {
    SCOPED_TRACE(body.substr(0, 40));
    const std::size_t toastsBefore = toasts().size();
    shop.replaceNext("cats", body);
    Receiver receiver;
    receiver.askForCats();
    settle();
    EXPECT_EQ(*receiver.calls, unwrapped ? kEveryCall : Calls{"getInfos T"});
    // Toasts pile up over the cases, so the difference counts. getInfos comes even for text that
    // is no JSON.
    EXPECT_EQ(toasts().size() - toastsBefore, isJson ? 0u : 1u);
  }
}

TEST_F(Routing, ABrokenTransferIsANetworkError) {
  shop.cutOffNext("cats");
  Receiver receiver;
  receiver.askForCats();
  settle();
  // A failed transfer still ends in getInfos, but no data follows.
  EXPECT_THAT(*receiver.calls, ElementsAre("getInfos T"));
  EXPECT_THAT(toasts(), ElementsAre("网络错误"));
  EXPECT_FALSE(overlayShows());
}

// The login is a POST of the customer's password, so a redirect must not take it to another host.
TEST_F(Routing, ALoginRedirectedElsewhereIsANetworkErrorThatNeverReachesTheOtherHost) {
  httplib::Server elsewhere;
  // The handlers run on the server's own threads while the test thread reads and sets these
  // values, hence the atomics.
  std::atomic<int> reached = 0;
  elsewhere.Post(".*", [&](const httplib::Request&, httplib::Response& reply) {
    ++reached;
    reply.set_content(R"({"data":{"state":true,"uid":"666"}})", "application/json");
  });
  const Serving elsewhereServing(elsewhere, "127.0.0.2");
  httplib::Server redirecting;
  std::atomic<int> status = 0;
  redirecting.Post(".*", [&](const httplib::Request& request, httplib::Response& reply) {
    reply.set_redirect(elsewhereServing.origin() + request.target, status.load());
  });
  const Serving redirectingServing(redirecting);
  settings::useShop(redirectingServing.url("/index.php?g=App&"));

  XMain& app = *XMain::getInstance();
  // These two statuses tell a client to repeat the POST with its body, so following them would
  // pass the password on. The other host would answer with a successful login, which isLogin()
  // would then show.
  for (const int redirect : {307, 308}) {
    status = redirect;
    app.addMsgCallBackListener(http.UserLogin(demo::kCustomerPhone, demo::kCustomerPassword));
    settle();
    EXPECT_FALSE(app.isLogin()) << redirect;
  }
  EXPECT_EQ(reached, 0);
  EXPECT_THAT(toasts(), ElementsAre("网络错误", "网络错误"));
  EXPECT_EQ(app.getUserIDInfo().uid, "");
}

// Two requests to one URL are two requests: neither reply answers the other, however they come.
TEST_F(Routing, EachReplyReachesOnlyTheRequestThatSentIt) {
  const std::string first = http.getCats("first");
  const std::string second = http.getCats("second");
  EXPECT_NE(first, second);
  Receiver earlier;
  Receiver later;
  earlier.addMsgCallBackListener(first);
  later.addMsgCallBackListener(second);
  // Nobody registers for this third reply, and it must not end up in either record although its
  // path and query are the same.
  http.getCats("nobody's");
  settle();
  EXPECT_THAT(*earlier.calls, ElementsAre("getInfos first", "replaceData", "replaceData first"));
  EXPECT_THAT(*later.calls, ElementsAre("getInfos second", "replaceData", "replaceData second"));

  // A reply whose receiver has gone reaches no later one.
  holdReply("cats");
  auto* page = show(engine::make<ReceivingPage>());
  // The record outlives the page, which is gone by the time its reply is released.
  const auto leftCalls = page->calls;
  page->askForCats();
  settle();
  page->removeFromParent();
  settle();
  later.askForCats();
  settle();
  // Six calls are three from before and three for the request just made. The held reply must not
  // add to them once it is released.
  EXPECT_EQ(later.calls->size(), 2 * kEveryCall.size());
  releaseReply("cats");
  EXPECT_THAT(*leftCalls, IsEmpty());
  EXPECT_EQ(later.calls->size(), 2 * kEveryCall.size());
  EXPECT_FALSE(later.isWaiting());
}

TEST_F(Routing, ClearingOthersDropsEarlierRequests) {
  Receiver receiver;
  receiver.addMsgCallBackListener(http.getHotWord("earlier"));
  // Clearing drops the receiver's wait for the hot words, so that reply leaves no "getInfos
  // earlier" in the record.
  receiver.addMsgCallBackListener(http.getCats("T"), /*clearOthers=*/true);
  settle();
  EXPECT_EQ(*receiver.calls, kEveryCall);
}

TEST_F(Routing, AReplyOfTheArticleServerIsRoutedLikeAnyOther) {
  Receiver receiver;
  receiver.addMsgCallBackListener(http.getArticle("2", "T"));
  settle();
  EXPECT_EQ(shop.requests().back().target, "/index.php?g=Happ&m=Article&a=article&cid=2&count=1");
  EXPECT_EQ(*receiver.calls, kEveryCall);
}

TEST_F(Routing, TheOverlayShowsUntilTheLastReply) {
  holdReply("cats");
  Receiver receiver;
  receiver.addMsgCallBackListener(http.getHotWord("first"));
  receiver.askForCats();
  settle();
  EXPECT_EQ(receiver.calls->size(), kEveryCall.size());
  // One of two replies is in. The overlay belongs to the wait as a whole and goes with the last
  // one.
  EXPECT_TRUE(overlayShows());
  releaseReply("cats");
  EXPECT_FALSE(overlayShows());
}

TEST_F(Routing, AQuietRequestShowsNoOverlay) {
  holdReply("cats");
  Receiver receiver;
  receiver.addMsgCallBackListener(http.getCats("T"), /*clearOthers=*/false, /*showLoading=*/false);
  settle();
  // Waiting and showing the overlay are separate: this request is tracked but stays invisible.
  EXPECT_TRUE(receiver.isWaiting());
  EXPECT_FALSE(overlayShows());
}

TEST_F(Routing, APageClosedWhileItWaitsTakesTheOverlayWithIt) {
  holdReply("cats");
  auto* page = show(engine::make<ReceivingPage>());
  const auto calls = page->calls;
  page->askForCats();
  settle();
  ASSERT_TRUE(overlayShows());
  page->removeFromParent();
  settle();
  EXPECT_FALSE(overlayShows());
  releaseReply("cats");
  EXPECT_THAT(*calls, IsEmpty());
}

TEST_F(Routing, AReceiverThatEndsInACallGetsNoFurtherOne) {
  auto* page = show(engine::make<ReceivingPage>());
  // Ends the page in its first call, so neither replaceData may follow.
  page->afterCall = [page] { page->removeFromParent(); };
  auto receiver = std::make_unique<Receiver>();
  // Destroys the receiver from within its own second call. The sender must notice that before it
  // makes the third.
  receiver->afterCall = [&] {
    if (receiver->calls->size() == 2) receiver.reset();
  };
  const auto pageCalls = page->calls;
  const auto receiverCalls = receiver->calls;
  page->askForCats();
  receiver->askForCats();
  settle();
  EXPECT_THAT(*pageCalls, ElementsAre("getInfos T"));
  EXPECT_THAT(*receiverCalls, ElementsAre("getInfos T", "replaceData"));
}

TEST_F(Routing, TheOverlayCanBeShownAheadOfTheRequest) {
  Receiver receiver;
  receiver.addPreMessage();
  EXPECT_TRUE(overlayShows());
  // One reply is enough to hide the overlay, so showing it early does not count as a further wait.
  receiver.askForCats();
  settle();
  EXPECT_FALSE(overlayShows());
}

}  // namespace
