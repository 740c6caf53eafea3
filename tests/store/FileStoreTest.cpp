/*
 * Tests the login and place stores against their files, and the opening hours. Most tests damage,
 * lengthen or lock a file, load it into a new store object and compare that with what a next run
 * should see. Others save through the shared store and check the bytes, the file mode and the
 * lines on the error stream. Disk limits, process powers, time zone and captured output belong to
 * the whole process or thread, so the order of setting, acting and restoring matters.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/XMain.h"
#include "store/DataManager.h"
#include "store/PlaceDataManager.h"
#include "store/StoreFile.h"
#include "tests/support/Disk.h"
#include "tests/support/SceneTest.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// The store as the next run would find it.
template <class Manager>
std::unique_ptr<Manager> reloaded() {
  // A new object holds nothing from this run, so what it reports comes from the files or from its
  // initial values. The shared instance is left alone.
  auto store = std::make_unique<Manager>();
  store->initData();
  return store;
}

// Runs the action while no file can grow beyond a few bytes.
void onAFullDisk(const std::function<void()>& action) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops, to 4 bytes; the hard one stays, so that the usual limit can be set
  // again.
  const rlimit tiny{4, usual.rlim_max};
  // Growing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error that the store can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  action();
  // Not reached if the action throws, and every later write in the process would then fail.
  setrlimit(RLIMIT_FSIZE, &usual);
}

// Far less than a file that was read whole, and room for what else the process reads meanwhile.
constexpr std::uintmax_t kLittleRead = 1 << 20;

// Each record at the longest that is read, just longer, and vast.
const std::pair<std::uintmax_t, bool> kLengthsAndWhetherRead[] = {
    {kLargestRecord, true}, {kLargestRecord + 1, false}, {kVastFile, false}};

// The lines of what was said on the error stream that name the file.
std::vector<std::string> linesNaming(const std::string& said, const fs::path& file) {
  // Keeps unrelated output of the process from counting. One element in the result means that the
  // message was said exactly once.
  std::vector<std::string> lines;
  std::istringstream stream(said);
  for (std::string line; std::getline(stream, line);) {
    if (line.find(file.string()) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

using LoginFile = SceneTest;
using PlaceFile = SceneTest;

TEST_F(LoginFile, AMissingOrDamagedOneIsReplacedByTheShippedDefault) {
  const std::string shipped = readData("login.txt");
  const std::string version = DataManager::getIntanse()->getVersion();
  EXPECT_NE(version, "");
  const std::string signedIn = R"({"UserName":"13800000000","Password":"123456","AutoLogin":true})";
  // Nothing, a cut-off record, JSON that is no object, and a good record with garbage behind a
  // zero byte. The s suffix keeps that zero byte and what follows; a parser that stopped there
  // would accept the login.
  for (const std::string& damaged : {""s, "{\"UserName\":"s, "[]"s, signedIn + "\0 garbage"s}) {
    writeData("login.txt", damaged);
    const auto store = reloaded<DataManager>();
    EXPECT_EQ(store->getVersion(), version);
    EXPECT_EQ(store->getUserName(), "");
    EXPECT_FALSE(store->getAutoLogin());
    // Loading also puts the default back on the disk.
    EXPECT_EQ(readData("login.txt"), shipped);
  }
}

TEST_F(LoginFile, ALongerOneIsDamagedAndReplacedUnread) {
  const std::string shipped = readData("login.txt");
  for (const auto& [length, isRead] : kLengthsAndWhetherRead) {
    saveLongFile(dataFolder / "login.txt", R"({"UserName":"name"})", length);
    // The result alone cannot show that a long file was left unread, so the bytes the process
    // reads during the load are measured too.
    const std::uintmax_t readBefore = bytesReadSoFar();
    EXPECT_EQ(reloaded<DataManager>()->getUserName(), isRead ? "name" : "") << length;
    EXPECT_LT(bytesReadSoFar() - readBefore, kLittleRead) << length;
    // Only a file that was refused is replaced by the shipped one; the record of exactly the
    // largest length is left in place.
    EXPECT_EQ(readData("login.txt") == shipped, !isRead) << length;
  }
}

TEST_F(LoginFile, AVastKeyIsNotReadAndTheNextSaveMakesAnother) {
  DataManager::getIntanse()->setLoginInfo("name", "secret");
  // Kept to make the vast file start with the right key, and to compare its size with that of the
  // new key.
  const std::string key = readData("login.key");
  saveLongFile(dataFolder / "login.key", key, kVastFile);
  const std::uintmax_t readBefore = bytesReadSoFar();
  // Without its key the sealed password reads as empty, while the name, which is not sealed,
  // survives.
  EXPECT_EQ(reloaded<DataManager>()->getPassword(), "");
  EXPECT_EQ(reloaded<DataManager>()->getUserName(), "name");
  // Covers both loads above, which together must stay under 1 << 20 bytes.
  EXPECT_LT(bytesReadSoFar() - readBefore, kLittleRead);

  DataManager::getIntanse()->setLoginInfo("name", "other");
  // The save replaced the vast file with a key of the usual size, and the password sealed with it
  // opens again.
  EXPECT_EQ(fs::file_size(dataFolder / "login.key"), key.size());
  EXPECT_EQ(reloaded<DataManager>()->getPassword(), "other");
}

// The superuser reads any file. Without these two powers the calling thread, which is the one that reads
// the stores, is held to a file's mode like an ordinary user.
class HeldToFileModes {
 public:
  // Takes the two powers out of the effective set only. They stay permitted, which is what lets
  // the destructor take them back.
  HeldToFileModes() {
    syscall(SYS_capget, &header_, usual_.data());
    auto held = usual_;
    // The powers are bits spread over 32-bit words. CAP_DAC_OVERRIDE is 1 and CAP_DAC_READ_SEARCH
    // is 2, so both lie in word 0, with the masks 1 << 1 and 1 << 2.
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
      held[power / 32].effective &= ~(1u << power % 32);
    syscall(SYS_capset, &header_, held.data());
  }
  ~HeldToFileModes() { syscall(SYS_capset, &header_, usual_.data()); }
  // A copy would give the powers back at its own end, while the first object still counts on their
  // absence.
  HeldToFileModes(const HeldToFileModes&) = delete;
  HeldToFileModes& operator=(const HeldToFileModes&) = delete;

 private:
  // The 0 is the thread id and stands for the calling thread.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual_{};
};

using UnreadableLoginFile = BeforeLaunch<SceneTest>;

TEST_F(UnreadableLoginFile, IsLeftAsItIsWhileTheAppRunsSignedOutAndSaysSoInOneLine) {
  // A complete login with automatic login on. If the file could be read, the app would send it, so
  // the absence of a checklogin request below means something.
  const std::string saved = std::string(R"({"UserName":")") + demo::kCustomerPhone + R"(","Password":")" +
                            demo::kCustomerPassword + R"(","AutoLogin":true,"Version":"1"})";
  writeData("login.txt", saved);
  const fs::path file = dataFolder / "login.txt";
  fs::permissions(file, fs::perms::none);
  // Has to live until the end of the test, as the launch and the later login both depend on it.
  const HeldToFileModes ordinaryUser;
  // Where the mode does not bind this process, the test would prove nothing.
  if (std::ifstream(file).is_open()) GTEST_SKIP() << "this process reads a file of mode 000 all the same";

  testing::internal::CaptureStderr();
  // The app starts only here, after the file and its mode are in place; the capture begins before
  // it to catch what the launch says.
  start();
  settle();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(XMain::getInstance()->isLogin());
  EXPECT_THAT(shop.requests("checklogin"), testing::IsEmpty());
  // The version has to come from elsewhere than the unreadable file.
  EXPECT_NE(XMain::getInstance()->getVersion(), "");
  EXPECT_THAT(linesNaming(said, file), testing::ElementsAre(HasSubstr("signed out"))) << said;

  // A login of this run is not saved over the file either.
  signIn();
  // Other tests show that a save leaves the file readable and writable by its owner, so mode 000
  // means that it was not replaced.
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::none);
  // This thread is still bound by the mode, so it needs the read bit before it can compare the
  // content.
  fs::permissions(file, fs::perms::owner_read);
  EXPECT_EQ(readData("login.txt"), saved);
}

TEST_F(LoginFile, KeepsThePasswordSealedAndForItsOwnerOnly) {
  DataManager::getIntanse()->setLoginInfo("name", "secret 密码");
  DataManager::getIntanse()->setAutoLogin(true);
  // The password must be there and not empty, but the pattern says nothing of its form; the next
  // check rules out the readable text.
  EXPECT_THAT(readData("login.txt"),
              MatchesRegex(R"(\{"UserName":"name","Password":"[^"]+","AutoLogin":true,"Version":"[^"]+"\})"));
  EXPECT_THAT(readData("login.txt"), Not(HasSubstr("secret 密码")));
  for (const char* name : {"login.txt", "login.key"}) {
    EXPECT_EQ(fs::status(dataFolder / name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_EQ(reloaded<DataManager>()->getPassword(), "secret 密码");
  EXPECT_TRUE(reloaded<DataManager>()->getAutoLogin());
}

TEST_F(LoginFile, AReadablePasswordIsAcceptedAndSealedByTheNextSave) {
  // A password that is not sealed is taken as it stands. AutoLogin is the number 1 and not true,
  // so it counts as off.
  writeData("login.txt", R"({"Password":"hunter two","AutoLogin":1})");
  const auto store = reloaded<DataManager>();
  EXPECT_EQ(store->getPassword(), "hunter two");
  EXPECT_FALSE(store->getAutoLogin());
  store->saveData();
  EXPECT_THAT(readData("login.txt"), Not(HasSubstr("hunter two")));
  EXPECT_EQ(reloaded<DataManager>()->getPassword(), "hunter two");
}

TEST_F(LoginFile, APasswordThatCannotBeOpenedReadsAsEmpty) {
  DataManager::getIntanse()->setLoginInfo("name", "secret");
  const std::string key = readData("login.key");
  // A wrong key of the right length and one of the wrong length: each costs the password only, and
  // the name is still read.
  for (const std::string& wrongKey : {std::string(key.size(), 'k'), std::string("short")}) {
    writeData("login.key", wrongKey);
    EXPECT_EQ(reloaded<DataManager>()->getPassword(), "");
    EXPECT_EQ(reloaded<DataManager>()->getUserName(), "name");
  }
  // With the right key back, the failure below can only come from the record.
  writeData("login.key", key);
  writeData("login.txt", R"({"Password":"$secretbox$AAAA"})");
  // Something marked as sealed that does not open reads as empty; it is not taken for a readable
  // password.
  EXPECT_EQ(reloaded<DataManager>()->getPassword(), "");
}

TEST_F(LoginFile, WhatItHoldsReadsBackOrItSaysThatTheNextLaunchIsSignedOut) {
  // As a name this fills the largest record by itself, so the record around it cannot fit. Of the
  // passwords, 5000 bytes fit when sealed and 6500 do not. The 1400 control characters take six
  // bytes each when escaped, 8400 in all.
  const std::string longest(kLargestRecord, 'x');
  const std::tuple<std::string, std::string, bool> cases[] = {{"name", longest.substr(0, 5000), true},
                                                              {"name", longest.substr(0, 6500), false},
                                                              {longest, "secret", false},
                                                              {std::string(1400, '\x01'), "secret", false}};
  DataManager& store = *DataManager::getIntanse();
  testing::internal::CaptureStderr();
  for (const auto& [name, password, remembered] : cases) {
    SCOPED_TRACE(std::to_string(name.size()) + " and " + std::to_string(password.size()) + " bytes");
    // Each round starts from a login that is remembered, so that an earlier one left on the disk
    // would be noticed.
    store.setLoginInfo("earlier", "secret");
    store.setAutoLogin(true);
    store.setLoginInfo(name, password);
    // The current run keeps the login in full, whether or not the file can hold it.
    EXPECT_EQ(store.getUserName(), name);
    EXPECT_LE(fs::file_size(dataFolder / "login.txt"), kLargestRecord);
    const auto next = reloaded<DataManager>();
    using Login = std::tuple<std::string, std::string, bool>;
    // Else not the login before, either.
    EXPECT_EQ(Login(next->getUserName(), next->getPassword(), next->getAutoLogin()),
              remembered ? Login(name, password, true) : Login());
    // A login that is too long is dropped from the file, but the rest of the record stays valid.
    EXPECT_EQ(next->getVersion(), store.getVersion());
  }
  const std::string said = testing::internal::GetCapturedStderr();
  // Three of the four cases are refused, and the error stream names the file once for all of them.
  EXPECT_THAT(linesNaming(said, dataFolder / "login.txt"), testing::ElementsAre(HasSubstr("signed out")));
}

TEST_F(LoginFile, AKeyThatCannotBeMadeIsSaidOnceAndNoPasswordIsWritten) {
  // Makes login.key a folder with something in it, so no key can be written under that name.
  writeData("login.key/in the way", "");
  testing::internal::CaptureStderr();
  DataManager::getIntanse()->setLoginInfo("name", "secret");
  // A second save, which meets the same obstacle and must not repeat the message.
  DataManager::getIntanse()->setAutoLogin(true);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(linesNaming(said, dataFolder / "login.key"),
              testing::ElementsAre(HasSubstr("the password is not remembered")))
      << said;
  // With no key to seal it, the password is left out instead of being written readable.
  EXPECT_THAT(readData("login.txt"), Not(HasSubstr("secret")));
  EXPECT_EQ(reloaded<DataManager>()->getUserName(), "name");
}

TEST_F(LoginFile, SurvivesAFullDisk) {
  DataManager::getIntanse()->setLoginInfo("old", "secret");
  onAFullDisk([] { DataManager::getIntanse()->setLoginInfo("new", "other"); });
  EXPECT_EQ(DataManager::getIntanse()->getUserName(), "new");
  // The failed save left the old record whole. Had it written over login.txt directly, at most 4
  // bytes would be there now.
  EXPECT_EQ(reloaded<DataManager>()->getUserName(), "old");
  EXPECT_EQ(reloaded<DataManager>()->getPassword(), "secret");
}

TEST_F(PlaceFile, KeepsTheChoiceAndSurvivesAFullDisk) {
  const std::string saved =
      R"({"id":"2","name":"店","city":"北京","circle":"\"东\"","option_id":"9","option_name":"门口"})";
  PlaceDataManager& store = *PlaceDataManager::getIntanse();
  // Setting these fields saves nothing by itself here; setPlaceInfo below writes them together
  // with the place.
  store.city = "北京";
  store.circle = "\"东\"";
  store.option = {"门口", "9"};
  store.setPlaceInfo({"店", "2"});
  EXPECT_EQ(readData("place.txt"), saved);

  onAFullDisk([&] { store.setPlaceInfo({"别的店", "3"}); });
  // The new place was lost to the limit, and the file still holds the complete earlier choice.
  EXPECT_EQ(reloaded<PlaceDataManager>()->WriteToJson(), saved);
}

TEST_F(PlaceFile, AChoiceIsKeptOnlyWhereItReadsBackAndARefusalIsSaid) {
  PlaceDataManager& store = *PlaceDataManager::getIntanse();
  store.option = {"门口", "9"};
  store.saveData();
  // The bytes left for the name once the rest of the record is counted. The ids "9" and "8" are
  // equally long, so a name of `room` letters makes a record of exactly kLargestRecord.
  const std::size_t room = kLargestRecord - (store.WriteToJson().size() - std::string("门口").size());
  // Escaped, each of these takes six bytes.
  const std::pair<std::string, bool> cases[] = {{std::string(room, 'x'), true},
                                                {std::string(room + 1, 'x'), false},
                                                {std::string(room / 6 + 1, '\x01'), false}};
  testing::internal::CaptureStderr();
  for (const auto& [name, kept] : cases) {
    SCOPED_TRACE(name.size());
    // Changes the store before saving. If the save refuses the choice, it also has to put the
    // former one back.
    store.option = {name, "8"};
    store.saveData();
    EXPECT_EQ(store.option.name == name, kept);
    // What the store holds and what the file holds agree after a refusal as well.
    EXPECT_EQ(reloaded<PlaceDataManager>()->WriteToJson(), store.WriteToJson());
    EXPECT_LE(fs::file_size(dataFolder / "place.txt"), kLargestRecord);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(store.option.name, std::get<0>(cases[0]));
  // Two of the three names are refused, but it is said once.
  EXPECT_THAT(linesNaming(said, dataFolder / "place.txt"), testing::ElementsAre(HasSubstr("refused")));
}

TEST_F(PlaceFile, ALongerOneIsDamagedAndLeftUnreadUntilTheNextChoice) {
  for (const auto& [length, isRead] : kLengthsAndWhetherRead) {
    saveLongFile(dataFolder / "place.txt", R"({"id":"2"})", length);
    const std::uintmax_t readBefore = bytesReadSoFar();
    // An unread file leaves the initial id "1". Unlike the login file, nothing is expected to
    // replace it on loading.
    EXPECT_EQ(reloaded<PlaceDataManager>()->getPlaceInfo().id, isRead ? "2" : "1") << length;
    EXPECT_LT(bytesReadSoFar() - readBefore, kLittleRead) << length;
  }
  // The next choice overwrites the vast file with a short record, which is read again.
  PlaceDataManager::getIntanse()->setPlaceInfo({"店", "3"});
  EXPECT_EQ(reloaded<PlaceDataManager>()->getPlaceInfo().id, "3");
}

TEST_F(PlaceFile, WhatItLeavesOutKeepsItsInitialValue) {
  // The id is a number here and is read as the text "9". The place id is absent and keeps its
  // initial "1".
  writeData("place.txt", R"({"option_id":9})");
  const auto store = reloaded<PlaceDataManager>();
  EXPECT_EQ(store->option.id, "9");
  EXPECT_EQ(store->getPlaceInfo().id, "1");
}

TEST(OpeningHours, AreReadFromTheDigitsAroundTheColon) {
  // Other characters are dropped, so "0a7:x5" gives 07 and 5. Without a colon the same digits
  // serve as hour and minute: "9" is 9:09. No digits at all give 0.
  const std::tuple<std::string, int, int> cases[] = {
      {"8:30", 8, 30}, {"9", 9, 9}, {"0a7:x5", 7, 5}, {":", 0, 0}};
  for (const auto& [text, hour, minute] : cases) {
    PlaceDataManager store;
    store.setStartTime(text);
    EXPECT_EQ(std::pair(store.startHour, store.startMinute), std::pair(hour, minute)) << text;
  }
}

// Asks the store in a time zone where it is that minute of the day now.
bool isWorkingAt(const PlaceDataManager& store, int hour, int minute) {
  constexpr int kMinutesADay = 24 * 60;
  for (;;) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // A zone "+h:m" is that far behind UTC.
    int behind = (utc.tm_hour * 60 + utc.tm_min - hour * 60 - minute + kMinutesADay) % kMinutesADay;
    // Keeps the shift within half a day. At 10:00 UTC, asking for 9:30 gives 30, the zone
    // "+00:30". Asking for 18:00 gives 960, which becomes -480, the zone "-08:00".
    if (behind >= kMinutesADay / 2) behind -= kMinutesADay;
    char zone[32];
    // The sign is written apart from the numbers, since a shift of -30 minutes has 0 hours and
    // would otherwise lose it.
    std::snprintf(zone, sizeof zone, "ZZZ%c%02d:%02d", behind < 0 ? '-' : '+', std::abs(behind) / 60,
                  std::abs(behind) % 60);
    // Local time follows TZ, which stays changed after the call; tzset makes the C library read it
    // again.
    setenv("TZ", zone, /*replace=*/true);
    tzset();
    const bool working = store.isWorking();
    if (std::time(nullptr) / 60 == now / 60) return working;  // Else the minute changed under the question.
  }
}

TEST(OpeningHours, AreOpenFromTheFirstMinuteUntilTheLast) {
  PlaceDataManager store;
  store.setStartTime("9:30");
  store.setEndTime("18:00");
  // The first minute, 9:30, is open and the closing time, 18:00, is not; 17:59 is the last open
  // minute.
  const std::tuple<int, int, bool> cases[] = {{9, 29, false}, {9, 30, true},  {12, 0, true},
                                              {17, 59, true}, {18, 0, false}, {0, 0, false}};
  for (const auto& [hour, minute, open] : cases) {
    EXPECT_EQ(isWorkingAt(store, hour, minute), open) << hour << ':' << minute;
  }
}

TEST(OpeningHours, TellWhetherTheStoreIsOpenNow) {
  PlaceDataManager store;
  // With no hours set the store counts as closed.
  EXPECT_FALSE(store.isWorking());
  store.setEndTime("24:00");
  // From the initial start until 24:00 covers each minute of the day, as 23:59 is the latest, so
  // the real clock can be used.
  EXPECT_TRUE(store.isWorking());
  // No time of day reaches 24:00, so the store never opens.
  store.setStartTime(24, 0);
  EXPECT_FALSE(store.isWorking());
}

}  // namespace
