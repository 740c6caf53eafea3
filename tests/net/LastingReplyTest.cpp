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
    lasting::send(
        [&](XHttp& http) { http.changeAddress(id, "林小满", "13800000000", "桂花路18号", "0", ""); },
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

class UrlListener : public XHttpMsgDelegate {
 public:
  void getInfos(const std::string& text, const std::string&) override { heard.push_back(text); }
  std::vector<std::string> heard;
};

TEST_F(LastingRequests, EachReplyReachesItsOwnRequestWhateverOrderTheyComeIn) {
  UrlListener page;
  page.addMsgCallBackListener(settings::shopUrl() + "m=Users&a=add_address");
  hold("addr_id=slow");
  edit("slow");
  edit("fast");
  settle();
  EXPECT_THAT(answers, ElementsAre("fast ← fast"));

  release("addr_id=slow");
  settle();
  EXPECT_THAT(answers, ElementsAre("fast ← fast", "slow ← slow"));
  EXPECT_FALSE(XLoadingLayer::getInstance()->isShowing());
  // A page that waits on the same URL hears none of them.
  EXPECT_THAT(page.heard, IsEmpty());
}

TEST_F(LastingRequests, ACompletionIsCalledOnceAndLetGoOnceItsReplyHasCome) {
  const auto held = std::make_shared<int>(0);
  lasting::send([](XHttp& http) { http.delAddress("301"); }, [held](const lasting::Reply&) { ++*held; });
  EXPECT_EQ(held.use_count(), 2);
  settle();
  lasting::send([](XHttp& http) { http.delAddress("301"); }, [](const lasting::Reply&) {});
  settle();
  EXPECT_EQ(*held, 1);
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(LastingRequests, AReplyIsForItsSenderOnlyWhileTheyAreStillSignedIn) {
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
    std::optional<bool> told;
    holdReply("del_address");
    lasting::send([](XHttp& http) { http.delAddress("301"); },
                  [&told](const lasting::Reply& reply) { told = reply.isForSender(); });
    settle();
    *signedInAtReply ? signInAs(signedInAtReply) : XMain::getInstance()->quitSystem();
    releaseReply("del_address");
    EXPECT_EQ(told, forSender);
  }
}

}  // namespace
