/*
 * Edits the signed-in customer's profile through the profile page, the small editors and the
 * picture chooser, then compares the profile held by the app with what was sent and what is shown.
 * Many tests hold a reply back, leave the page, save again or change the customer, and only then
 * release it. The hold has to be set before the tap that sends the request. A late reply may
 * update the held profile and the pages on show, but must not undo a later save or reach another
 * customer.
 */
#include <array>
#include <filesystem>
#include <functional>

#include "pages/user/ChangeUseInfo.h"
#include "pages/user/ChangeUserSexLayer.h"
#include "pages/user/HelpCenter.h"
#include "pages/user/PersonLayer.h"
#include "pages/user/UserMainLayer.h"
#include "platform/desktop/Host.h"
#include "tests/pages/AccountTest.h"
#include "tests/support/Disk.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Profile : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    signIn();
    tap(pictures::kTabUser);
  }
  // Returns the app's own profile by reference, so a test can also change it behind the pages'
  // backs. Whoever needs the earlier values later has to copy them first.
  UserInfo& held() const { return app().getUserInfo(); }
  std::vector<demo::Request> saves() const { return shop.requests("userinfo"); }
  void answerNextSave(const std::string& data) {
    // The text is put in unchecked as the data value, so a lone { leaves the whole reply
    // unreadable.
    shop.replaceNext("userinfo", R"({"state":true,"data":)" + data + "}");
  }
  // Answers the picture chooser, which a tap on the head picture must have opened before.
  void pickPicture() { answer(buildFolder() + "/resources/Layer/" + pictures::kLaunch); }
  // The head picture's file name, as the screen knows it.
  std::string headName() const { return std::filesystem::path(cachedHead()).filename(); }
  // The name follows from the held picture address, so it changes once a new picture is taken.
  // Tests that look for the old picture keep its name beforehand.
  std::string cachedHead() const { return XHttp::pictureCacheFile(held().headpic); }
  // What the demo customer's profile page shows of them, but for the head picture.
  static constexpr std::array kFirstCustomersFields{"林小满", demo::kCustomerPhone, "10000000",
                                                    "xiaoman@pelmora.example", "桂花路18号"};
  // The first customer's picture name has to be passed in, because headName() already speaks of
  // the customer who is signed in now.
  void expectNothingOfTheFirstCustomer(const std::string& firstHead) const {
    for (const char* field : kFirstCustomersFields) EXPECT_FALSE(shows(field)) << field;
    EXPECT_THAT(matches(firstHead), IsEmpty());
    EXPECT_EQ(matches(pictures::kDefaultHead).size(), 1u);
  }
};

TEST_F(Profile, SavesEveryFieldAsItStandsAndKeepsTheBalance) {
  tap("个人资料");
  shot("profile");
  tap("汉子");
  tap("林小满");
  // Erasing two characters leaves 林. The typed &, = and + have a meaning of their own in a form,
  // so they show whether the value is encoded.
  erase(2);
  type("A&b=+");
  tap("保存");
  EXPECT_THAT(saves().at(0).fields,
              testing::IsSupersetOf(demo::Fields{{"sex", "2"},
                                                 {"qq", "10000000"},
                                                 {"email", "xiaoman@pelmora.example"},
                                                 {"truename", "林A&b=+"},
                                                 {"tel", "13800000000"},
                                                 {"address", "上海市徐汇区桂花路18号"}}));
  EXPECT_EQ(lastToast(), "保存成功");
  EXPECT_EQ(held().truename, "林A&b=+");
  // The balance is not among the edited fields, and taking over the saved profile must not lose
  // it.
  EXPECT_EQ(held().money, "200.00");

  tap("妹子");
  tap("保存");
  EXPECT_EQ(held().sex, 1);
}

TEST_F(Profile, ChangesMadeJustBeforeLeavingAreHeldAndSoNotUndoneByTheNextSave) {
  tap("个人资料");
  tap("林小满");
  type("满");
  hold();
  tap("保存");
  back();
  // The page that saved is already closed when its reply arrives, yet the profile and the toast
  // must still follow it.
  release();
  EXPECT_EQ(held().truename, "林小满满");
  EXPECT_EQ(lastToast(), "保存成功");

  openPanel(ChangeUseInfo::create("修改QQ", "100", UserInfoField::QQ));
  tap("100");
  type("86");
  hold();
  tap("保存");
  back();
  release();
  EXPECT_EQ(held().qq, "10086");
  // A save sends every field, so a page that opened with old values would undo both earlier
  // changes here.
  tap("个人资料");
  tap("保存");
  EXPECT_EQ(saves().back().field("truename"), "林小满满");
  EXPECT_EQ(saves().back().field("qq"), "10086");
  back();

  const std::string head = held().headpic;
  hold();
  tap(headName());
  pickPicture();
  back();
  release();
  EXPECT_NE(held().headpic, head);
}

TEST_F(Profile, AnUntouchedSexIsSentBackOnlyWhenItIsAKnownOne) {
  // 7 is no known code and is sent as 0, while 0, 1 and 2 go back as they are.
  for (const auto& [stored, sent] : {std::pair{1, "1"}, {2, "2"}, {0, "0"}, {7, "0"}}) {
    held().sex = stored;
    tap("个人资料");
    tap("保存");
    EXPECT_EQ(saves().back().field("sex"), sent);
    back();
  }
}

TEST_F(Profile, AReplyWithoutAProfileLeavesTheHeldOne) {
  tap("个人资料");
  for (const char* data : {R"({"message":"unseen"})", R"({"userinfo":null,"message":"稍后再试"})", "{"}) {
    answerNextSave(data);
    tap("保存");
    EXPECT_EQ(held().truename, "林小满") << data;
  }
  // The message is shown when userinfo is there but null, and not when it is absent. The
  // unreadable third reply counts as a network error.
  EXPECT_THAT(toasts(), ElementsAre("稍后再试", "网络错误"));
}

TEST_F(Profile, OnComingBackTheCaptionsTellTheHeldProfile) {
  PersonLayer* panel = PersonLayer::create();
  openPanel(panel);
  panel->menuSelectNameCallBack(nullptr, XTouchType::Tap);
  show(engine::make<HelpCenter>());
  // The profile changes while another page covers the panel, so the captions can only be right if
  // they are read again on the way back.
  held().sex = 2;
  held().qq = "7";
  back();
  EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"性别：男", "QQ号码：7"}));
}

TEST_F(Profile, AHeadPictureLongerThanADownloadIsRefusedAndLeftAsItIs) {
  const std::string picture = dataFolder / "vast.png";
  saveLongFile(picture, loadFile(buildFolder() + "/resources/Layer/" + pictures::kLaunch), kVastFile);
  tap(headName());
  EXPECT_THROW(answer(picture), driver::Failure);
  EXPECT_EQ(runtime().host().toast(), "无法使用这张图片，请换一张");
  EXPECT_THAT(saves(), IsEmpty());
  // The refused picture belongs to the customer, so it must be neither shortened nor removed.
  EXPECT_EQ(std::filesystem::file_size(picture), kVastFile);
}

TEST_F(Profile, AHeadPictureThatIsAPipeIsRefusedAtOnceAlsoThroughALink) {
  namespace fs = std::filesystem;
  const std::string picture = loadFile(buildFolder() + "/resources/PlaceLayer/" + pictures::kChooseButton);
  // Both pipes have to live until the loop is over, the second one because link.png leads to it. A
  // pipe has no length to check beforehand, and reading it could wait without end.
  const FedPipe pipe(dataFolder / "pipe.png", picture);
  const FedPipe linked(dataFolder / "linked.png", picture);
  fs::create_symlink(dataFolder / "linked.png", dataFolder / "link.png");
  for (const char* name : {"pipe.png", "link.png"}) {
    tap(headName());
    EXPECT_THROW(answer(dataFolder / name), driver::Failure) << name;
    EXPECT_EQ(runtime().host().toast(), "无法使用这张图片，请换一张");
  }
  EXPECT_THAT(saves(), IsEmpty());
}

TEST_F(Profile, AHeadPictureArrivesUnchangedAndShowsOnBothPages) {
  tap(headName());
  pickPicture();
  // The picture has to come back from the shop byte for byte as it was picked.
  EXPECT_EQ(loadFile(cachedHead()), readData("Data/1.png"));
  shot("user-centre-head");

  const std::string first = headName();
  tap("个人资料");
  tap(first);
  pickPicture();
  EXPECT_NE(headName(), first);
  EXPECT_EQ(matches(headName()).size(), 1u);
  back();
  tap(headName());
  // Each page numbers its own pictures: the user centre asks for 1.png, the profile page for its
  // own 1.png, and the user centre then goes on with 2.png.
  EXPECT_THAT(hostCalls("openImages"),
              ElementsAre(Arguments{"1.png", "120", "120"}, Arguments{"1.png", "120", "120"},
                          Arguments{"2.png", "120", "120"}));
  EXPECT_EQ(held().money, "200.00");
}

TEST_F(Profile, AProfileWithoutAHeadPictureShowsTheShippedOne) {
  tap("个人资料");
  answerNextSave(R"({"userinfo":{},"message":"保存成功"})");
  tap("保存");
  EXPECT_EQ(matches(pictures::kDefaultHead).size(), 1u);
  back();
  EXPECT_EQ(matches(pictures::kDefaultHead).size(), 1u);
}

TEST_F(Profile, APictureForAPageThatIsGoneIsNotUploaded) {
  tap("个人资料");
  // The first round removes the profile page while its chooser is open, the second does the same
  // to the user centre beneath it.
  for (int page = 0; page < 2; ++page) {
    tap(headName());
    navigation::pop();
    settle();
    pickPicture();
  }
  EXPECT_THAT(saves(), IsEmpty());
}

TEST_F(Profile, AChangeAnsweredAfterAnotherCustomerSignedInLeavesThemNothingOfTheFirst) {
  const std::pair<const char*, std::function<void()>> changes[]{
      {"save",
       [this] {
         tap("林小满");
         type("满");
         tap("保存");
       }},
      {"upload",
       [this] {
         tap(headName());
         pickPicture();
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // Taken while the first customer is still signed in, since the name cannot be had from the
    // held profile afterwards.
    const std::string firstHead = headName();
    tap("个人资料");
    holdReply("userinfo");
    change();
    back();
    signOut();
    signInByQQ("77");
    ASSERT_TRUE(front<UserMainLayer>());
    tap("个人资料");
    expectNothingOfTheFirstCustomer(firstHead);
    back();
    // The first customer's reply arrives only now, with the second customer signed in and the user
    // centre in front. It must change neither the page nor the held profile.
    releaseReply("userinfo");
    EXPECT_TRUE(shows("qq77"));
    expectNothingOfTheFirstCustomer(firstHead);
    EXPECT_EQ(held().username, "qq77");

    tap("个人资料");
    expectNothingOfTheFirstCustomer(firstHead);
    tap("保存");
    // The save shows what the page really held: empty fields under the second customer's own uid,
    // even where nothing was visible on the screen.
    EXPECT_THAT(saves().back().fields, testing::IsSupersetOf(demo::Fields{{"uid", app().getUserIDInfo().uid},
                                                                          {"qq", ""},
                                                                          {"email", ""},
                                                                          {"truename", ""},
                                                                          {"tel", ""},
                                                                          {"address", ""}}));
    EXPECT_NE(saves().back().field("uid"), saves().front().field("uid"));
    back();
    signOut();
    // Brings the first customer back, so that the upload round starts from the same place as the
    // save round.
    logIn();
  }
}

TEST_F(Profile, APageOpenedWhileASaveIsUnderWayShowsWhatWasSentThenFollowsTheReplyWhereNotEdited) {
  constexpr auto kEmail = "xiaoman@pelmora.example";
  tap("个人资料");
  tap("林小满");
  type("满");
  tap(kEmail);
  // The address is plain ASCII, so its length in bytes is also the number of characters to erase.
  erase(static_cast<int>(std::string_view(kEmail).size()));
  holdReply("userinfo");
  tap("保存");
  back();
  tap("个人资料");
  EXPECT_TRUE(shows("林小满满"));
  EXPECT_FALSE(shows(kEmail));
  // Edited after the first save was sent, so the reply must leave this field alone: 10000000 with
  // a 2 typed behind it stays 100000002.
  tap("10000000");
  type("2");
  releaseReply("userinfo");
  shot("profile-late-reply");
  // The shop keeps an e-mail that is sent empty.
  EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"林小满满", "100000002", kEmail}));
  tap("保存");
  EXPECT_EQ(saves().back().field("truename"), "林小满满");
  EXPECT_EQ(saves().back().field("qq"), "100000002");
}

TEST_F(Profile, ASaveFromAPageOpenedWhileAnotherIsUnderWaySendsWhatThatOneSent) {
  tap("个人资料");
  tap("林小满");
  type("满");
  tap("汉子");
  holdReply("userinfo");
  tap("保存");
  back();
  tap("个人资料");
  tap("10000000");
  type("1");
  tap("保存");
  // The second save has to carry the unanswered name and sex along with its own QQ number. With
  // the old values it would undo the first save at the shop.
  EXPECT_EQ(saves().back().field("truename"), "林小满满");
  EXPECT_EQ(saves().back().field("sex"), "2");
  releaseReply("userinfo");
  EXPECT_EQ(held().truename, "林小满满");
  EXPECT_EQ(held().qq, "100000001");
  EXPECT_EQ(held().sex, 2);
}

TEST_F(Profile, WhatARefusedOrFailedSaveSentIsShownNoLongerWhereNotEdited) {
  const std::pair<const char*, std::function<void()>> mishaps[]{
      {"refused", [this] { answerNextSave(R"({"state":false,"message":"稍后再试"})"); }},
      {"answered without a profile", [this] { answerNextSave(R"({"message":"稍后再试"})"); }},
      {"failed", [this] { shop.dropNext("userinfo"); }},
  };
  for (const auto& [name, mishap] : mishaps) {
    SCOPED_TRACE(name);
    tap("个人资料");
    tap("林小满");
    type("满");
    tap("10000000");
    type("1");
    // The mishap is prepared before the hold and the tap, so it falls on this save, and its effect
    // is seen only once the second page is open.
    mishap();
    hold("userinfo");
    tap("保存");
    back();
    tap("个人资料");
    tap("100000001");
    type("2");
    release("userinfo");
    // The name was not touched on the second page and falls back to the held one. The QQ number
    // was, so it keeps both typed digits, including the 1 from the save that came to nothing.
    EXPECT_TRUE(shows("林小满"));
    EXPECT_FALSE(shows("林小满满"));
    EXPECT_TRUE(shows("1000000012"));
    EXPECT_EQ(held().truename, "林小满");
    back();
  }
}

// A shop may store a picture after it has answered a later save, whose profile then lacks it.
TEST_F(Profile, AHeadPictureAnsweredAfterALaterSaveOfTheOtherFieldsIsTaken) {
  const std::string first = headName();
  // A copy, because the held profile changes below while the old values are still needed for the
  // reply and the comparison.
  const UserInfo before = held();
  tap("个人资料");
  holdReply("userinfo");
  tap(first);
  pickPicture();
  back();
  tap("个人资料");
  // Set only after the upload has been sent, or the upload would take this reply. It repeats the
  // old picture address, as a shop would that has not stored the new picture yet.
  answerNextSave(R"({"message":"保存成功","userinfo":{"username":")" + before.username + R"(","headpic":")" +
                 before.headpic + R"(","truename":"林小满满","tel":")" + before.tel + R"(","qq":")" +
                 before.qq + R"(","email":")" + before.email + R"(","address":")" + before.address +
                 R"(","sex":"1"}})");
  tap("保存");
  releaseReply("userinfo");
  // The late upload reply brings in its picture, but must not put back the name from before the
  // later save.
  EXPECT_NE(held().headpic, before.headpic);
  EXPECT_EQ(held().truename, "林小满满");
  back();
  EXPECT_NE(headName(), first);
  EXPECT_THAT(matches(first), IsEmpty());
}

TEST_F(Profile, ASaveAnsweredAfterALaterOneDoesNotUndoIt) {
  // The second page shows what the first one sent.
  for (const auto& [shown, digit] : {std::pair{"10000000", "1"}, {"100000001", "2"}}) {
    tap("个人资料");
    tap(shown);
    if (digit == std::string("2")) erase(1);
    type(digit);
    // Holds the first save by its content, so the second, with 100000002, is answered at once and
    // the two replies arrive in reverse order.
    if (digit == std::string("1")) hold("qq=100000001");
    tap("保存");
    back();
  }
  // Nor does it show over the later one while it is under way.
  tap("个人资料");
  EXPECT_TRUE(shows("100000002"));
  EXPECT_FALSE(shows("100000001"));
  back();
  release("qq=100000001");
  EXPECT_EQ(app().getUserInfo().qq, "100000002");
  tap("个人资料");
  EXPECT_TRUE(shows("100000002"));
}

TEST_F(Profile, AHeadPictureUploadedLateShowsOnTheUserCentreBeneath) {
  const std::string first = headName();
  tap("个人资料");
  holdReply("userinfo");
  tap(first);
  pickPicture();
  back();
  ASSERT_TRUE(front<UserMainLayer>());
  // The user centre is already in front when the reply comes, so it has to change the picture
  // without being entered again.
  releaseReply("userinfo");
  shot("user-centre-late-head");
  ASSERT_NE(headName(), first);
  EXPECT_EQ(matches(headName()).size(), 1u);
  EXPECT_THAT(matches(first), IsEmpty());
}

TEST_F(Profile, TheTextEditorClosesOnlyOnceTheShopSendsTheNewProfile) {
  openPanel(ChangeUseInfo::create("修改QQ", "100", UserInfoField::QQ));
  tap("100");
  type("86");
  shot("profile-text-editor");
  // An empty data object confirms nothing, so the editor stays open with the typed text, and the
  // second tap can save it.
  answerNextSave("{}");
  tap("保存");
  EXPECT_TRUE(shows("修改QQ"));
  tap("保存");
  EXPECT_TRUE(front<UserMainLayer>());
  EXPECT_EQ(held().qq, "10086");
}

TEST_F(Profile, TheSexEditorUsesTheCodesOfTheProfilePage) {
  // The second round starts from what the first one saved: 女 becomes 男 with code 2, then 男 becomes
  // 女 with code 1.
  for (const auto& [before, chosen, code] : {std::tuple{"女", "男", 2}, {"男", "女", 1}}) {
    openPanel(ChangeUserSexLayer::create());
    const std::size_t sent = saves().size();
    tap("保存");
    // Saving before anything was chosen sends no request and leaves the editor open.
    EXPECT_EQ(saves().size(), sent);
    tap(before);
    shot("profile-sex-editor");
    tap(chosen);
    EXPECT_TRUE(shows(chosen));
    tap("保存");
    EXPECT_TRUE(front<UserMainLayer>());
    EXPECT_EQ(held().sex, code);
  }
}

}  // namespace
