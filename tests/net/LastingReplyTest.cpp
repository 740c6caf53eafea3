/*
 * Checks requests whose completion belongs to the request itself and not to a page. The tests hold
 * replies back at the demo shop, so that they decide the order of arrival and what changes
 * meanwhile, then let them go and read what the completions noted. They also cover requests that
 * never reach the shop, and whether a reply still concerns the user who sent it.
 */
#include <optional>

#include "app/Settings.h"
#include "app/XLoadingLayer.h"
#include "app/XMain.h"
#include "net/LastingReply.h"
#include "net/XHttp.h"
#include "net/XHttpMsgDelegate.h"
#include "net/XReadJson.h"
#include "tests/support/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LastingRequests : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Each edit is answered with the id that it named, so that a reply shows which request it belongs to.
    shop.setHook([](const demo::Request& request, demo::Reply& reply) {
      if (request.action != "add_address") return;
      const std::string id = request.field("addr_id");
      reply.body = R"({"state":true,"data":{"state":true,"addr_id":")" + id + R"("}})";
    });
  }
  void TearDown() override {
    shop.setHook({});
    SceneTest::TearDown();
  }

  // Sends an edit of the address `id`, whose completion notes "id ← the id that its reply named".
  void edit(const std::string& id) {
    // The first function starts the request and returns the text that identifies it; the second
    // runs when the reply is there. By then edit has long returned, so the id is captured by
    // value.
    lasting::send(
        [&](XHttp& http) { return http.changeAddress(id, "林小满", "13800000000", "桂花路18号", "0", ""); },
        [this, id](const lasting::Reply& reply) {
          rapidjson::Document parsed;
          XReadJson::getJsonRootValueByJsonData(reply.text(), parsed);
          const auto& data = XReadJson::getSubValue_json(parsed, "data");
          answers.push_back(id + " ← " + XReadJson::getString_json(data, "addr_id"));
        });
  }

  static void signInAs(const std::string& uid) {
    XMain& app = *XMain::getInstance();
    app.setUserIDInfo({.uid = uid});
    app.setLoginInfo("name of " + uid, "password");
  }

  std::vector<std::string> answers;
};

// A page that sends a request to the same URL hears its own reply and none of the others.
class Page : public XHttpMsgDelegate {
 public:
  void getInfos(const std::string& text, const std::string&) override { heard.push_back(addressIn(text)); }
  static std::string addressIn(const std::string& text) {
    rapidjson::Document parsed;
    XReadJson::getJsonRootValueByJsonData(text, parsed);
    return XReadJson::getString_json(XReadJson::getSubValue_json(parsed, "data"), "addr_id");
  }
  std::vector<std::string> heard;
};

// Three requests to the same URL are open at once, and the one sent first is answered last. A
// reply handed to the wrong completion would show up as "slow ← fast", for example. The page uses
// the ordinary listener and must hear only the answer to its own request.
TEST_F(LastingRequests, EachReplyReachesItsOwnRequestWhateverOrderTheyComeIn) {
  Page page;
  hold("addr_id=slow");
  edit("slow");
  page.addMsgCallBackListener(
      XHttp::getInstance()->changeAddress("page", "林小满", "13800000000", "桂花路18号", "0", ""));
  edit("fast");
  settle();
  EXPECT_THAT(answers, ElementsAre("fast ← fast"));

  release("addr_id=slow");
  settle();
  EXPECT_THAT(answers, ElementsAre("fast ← fast", "slow ← slow"));
  EXPECT_THAT(page.heard, ElementsAre("page"));
  EXPECT_FALSE(XLoadingLayer::getInstance()->isShowing());
}

// The second request goes to the same URL after the first reply has been released. Its answer must
// not call the first completion again, hence the check for exactly one entry. That check is an
// assertion because the next line reads the entry.
TEST_F(LastingRequests, ACompletionIsCalledOnceWithItsReplyAndTheRequestIsThenNoLongerUnderWay) {
  std::vector<std::string> told;
  holdReply("del_address");
  lasting::send([](XHttp& http) { return http.delAddress("301"); },
                [&told](const lasting::Reply& reply) { told.push_back(reply.text()); });
  settle();
  EXPECT_TRUE(lasting::isUnderWay());
  EXPECT_THAT(told, IsEmpty());
  releaseReply("del_address");
  lasting::send([](XHttp& http) { return http.delAddress("302"); }, [](const lasting::Reply&) {});
  settle();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_THAT(told[0], testing::HasSubstr("state"));
  EXPECT_FALSE(lasting::isUnderWay());
}

// Else the request would stay under way for good, and the checkout would wait for it for ever.
TEST_F(LastingRequests, ARequestThatSendsNothingOrHasNoClientIsAFailedTransfer) {
  std::vector<std::string> told;
  const auto note = [&told](const lasting::Reply& reply) { told.push_back("«" + reply.text() + "»"); };
  // An empty return value means that nothing was sent. The completion is still called, with an
  // empty text, but not from inside send: the list is empty until time has passed.
  lasting::send([](XHttp&) { return std::string(); }, note);
  EXPECT_THAT(told, IsEmpty());
  settle();
  EXPECT_THAT(told, ElementsAre("«»"));

  // The client is taken away only for these two frames and put back before the checks, so that the
  // rest of the test and the tear-down have the usual backend. The shop must have seen neither
  // request.
  const engine::Backend backend = engine::director().backend();
  engine::Backend withoutClient = backend;
  withoutClient.http = nullptr;
  engine::director().setBackend(withoutClient);
  lasting::send([](XHttp& http) { return http.delAddress("301"); }, note);
  runFrames(2);
  engine::director().setBackend(backend);
  EXPECT_THAT(told, ElementsAre("«»", "«»"));
  EXPECT_FALSE(lasting::isUnderWay());
  EXPECT_TRUE(shop.requests("del_address").empty());
}

TEST_F(LastingRequests, AReplyIsForItsSenderOnlyWhileTheyAreStillSignedIn) {
  // Only the same user at both ends makes the reply the sender's. A request sent while signed out
  // belongs to nobody, so the answer is false even if nobody has signed in since.
  const struct {
    const char* sender;
    const char* signedInAtReply;
    bool forSender;
  } cases[] = {
      {"1", "1", true}, {"1", "", false}, {"1", "2", false}, {"", "", false}, {"", "1", false},
  };
  for (const auto& [sender, signedInAtReply, forSender] : cases) {
    SCOPED_TRACE(std::string(sender) + " then " + signedInAtReply);
    *sender ? signInAs(sender) : XMain::getInstance()->quitSystem();
    // Starts without a value, so that a completion that was never called differs from one that
    // said false.
    std::optional<bool> told;
    holdReply("del_address");
    lasting::send([](XHttp& http) { return http.delAddress("301"); },
                  [&told](const lasting::Reply& reply) { told = reply.isForSender(); });
    // Lets the request get under way as the sender before the user changes. The held reply then
    // arrives under the new user.
    settle();
    *signedInAtReply ? signInAs(signedInAtReply) : XMain::getInstance()->quitSystem();
    releaseReply("del_address");
    EXPECT_EQ(told, forSender);
  }
}

}  // namespace
