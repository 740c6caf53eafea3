/*
 * Checks that the app and its stores cope with files that are half written, vast, planted or
 * impossible to write. The first fixture has no app: it uses store objects directly, in a
 * temporary folder, and lets child processes die while they write there. The other fixtures drive
 * the app through its pages and put the files in place before a launch, a restart or the step that
 * needs them. What cannot be kept must not stop the customer, and some tests also look for the
 * message about it on the error stream.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <random>

#include "app/Pictures.h"
#include "app/XMain.h"
#include "platform/engine/Director.h"
#include "platform/engine/Http.h"
#include "store/DataManager.h"
#include "store/PlaceDataManager.h"
#include "store/ShoppingDataManager.h"
#include "store/StoreFile.h"
#include "tests/abuse/ProductPictures.h"
#include "tests/pages/AccountTest.h"
#include "tests/support/AppTest.h"
#include "tests/support/Disk.h"

namespace {

namespace fs = std::filesystem;
using Nanoseconds = std::chrono::nanoseconds;

// Goes into subfolders but returns bare names, so "Layer/picture" is listed as "picture".
std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename());
  }
  return names;
}

// No app runs here, because a process with threads cannot be forked.
class KilledWhileSaving : public testing::Test {
 protected:
  // The forked children inherit these folders, so the parent later reads the very files that they
  // wrote.
  KilledWhileSaving() { engine::files().setFolders(buildFolder() + "/resources", folder.path()); }

  // One letter throughout, so that a shortened text or a mixture of two saves is noticed.
  static std::string textOf(char letter) { return std::string(100, letter); }

  static void save(char letter) {
    DataManager().setLoginInfo(textOf(letter), textOf(letter));
    PlaceDataManager().setPlaceInfo({textOf(letter), textOf(letter)});
  }

  // The kernel sends SIGKILL, which a process can neither catch nor delay, so the child has no
  // chance to tidy up.
  static void killMeAfter(Nanoseconds time) {
    sigevent killing{};
    killing.sigev_notify = SIGEV_SIGNAL;
    killing.sigev_signo = SIGKILL;
    timer_t timer{};
    timer_create(CLOCK_MONOTONIC, &killing, &timer);
    // 1'500'000'000 nanoseconds become 1 second and 500'000'000. The interval stays zero, so the
    // timer fires once. A time of zero would disarm it.
    const itimerspec once{.it_value = {time.count() / std::nano::den, time.count() % std::nano::den}};
    timer_settime(timer, 0, &once, nullptr);
  }

  // Killed within its second save, or near it: the first one tells how long a save takes on this machine.
  static void killASaver(double shareOfASave) {
    constexpr unsigned kOrphanSeconds = 60;
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // Ends the child if the timer should fail, as the loop below has no way out. The parent then
      // sees SIGALRM instead of SIGKILL and the test fails.
      alarm(kOrphanSeconds);
      const auto start = std::chrono::steady_clock::now();
      save('a');
      killMeAfter(
          std::chrono::duration_cast<Nanoseconds>((std::chrono::steady_clock::now() - start) * shareOfASave));
      // Round 1 writes 'b', round 25 'z' and round 26 'a' again, so neighbouring saves always
      // differ.
      for (int round = 1;; ++round) save(static_cast<char>('a' + round % 26));
    }
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  // Compares the two texts of one store only, because a kill between the two stores may leave them
  // a round apart. An empty text fails too: its first character reads as null, and a hundred of
  // those are expected.
  static bool isOneWholeSave(const std::string& first, const std::string& second) {
    return first == textOf(first[0]) && second == first;
  }

  const driver::TemporaryFolder folder;
};

TEST_F(KilledWhileSaving, TheFilesAreOldOrNew) {
  constexpr int kKills = 100;
  // Seeded by default, so each run draws the same shares, though the machine's timing still moves
  // the kills.
  std::minstd_rand dice;
  std::uniform_real_distribution share(0.01, 1.0);
  for (int round = 0; round < kKills; ++round) {
    // A fatal assertion only leaves the helper it stands in, so the test has to ask whether one
    // failed.
    ASSERT_NO_FATAL_FAILURE(killASaver(share(dice)));
    // A new object knows only what it reads from the disk. The child finished one save before its
    // timer started, so there is something whole to find even after the first kill.
    DataManager login;
    login.initData();
    ASSERT_TRUE(isOneWholeSave(login.getUserName(), login.getPassword())) << "after kill " << round;
    PlaceDataManager place;
    place.initData();
    ASSERT_TRUE(isOneWholeSave(place.place.name, place.place.id)) << "after kill " << round;
  }
}

TEST_F(KilledWhileSaving, TheNextLaunchClearsAwayWhatWasHalfWritten) {
  save('a');
  const std::vector<std::string> whole = filesIn(folder.path());
  fs::create_directory(folder / "Layer");
  // The system ends a process at the very write that exceeds this limit.
  const auto dieWriting = [&](const std::string& name) {
    const rlimit tiny{4, 4}, none{0, 0};
    // No core file may be left behind, because the files are counted below.
    setrlimit(RLIMIT_CORE, &none);
    setrlimit(RLIMIT_FSIZE, &tiny);
    engine::writeFile(folder / name, textOf('b'));
  };
  // EXPECT_EXIT runs the statement in a child process, so the limits do not bind the test itself.
  for (const char* name : {"place.txt", "Layer/picture"})
    EXPECT_EXIT(dieWriting(name), testing::KilledBySignal(SIGXFSZ), "");
  // place.txt was there already, so two more files show that its half-written text lies under
  // another name.
  ASSERT_EQ(filesIn(folder.path()).size(), whole.size() + 2);

  // The launch is a process of its own. Afterwards the names from before must be back, in whatever
  // order the folder lists them.
  const ProgramRun launch = runProgram("pelmora-drive", {"--data-dir", folder.path(), "-"});
  ASSERT_EQ(launch.exitCode, 0) << launch;
  EXPECT_THAT(filesIn(folder.path()), testing::UnorderedElementsAreArray(whole));
}

using VastFiles = AppTest;

TEST_F(VastFiles, StopNoLaunchAndThePicturesAmongThemAreFetchedAgain) {
  signIn();
  writeData("place.txt", R"({"id":"11","name":"徐汇店"})");
  writeData("shopping.txt", R"({"shopping":[{"id":"1","count":2}]})");
  const std::vector<std::string> pictures = filesIn(dataFolder / "Layer");
  ASSERT_FALSE(pictures.empty());
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataFolder.path())) {
    // Growing a file keeps its beginning and fills up with zero bytes, so even a file that starts
    // well is too long.
    if (entry.is_regular_file()) fs::resize_file(entry.path(), kVastFile);
  }

  ASSERT_TRUE(afterRestart("wait 2\nexpect 水果"));
  // Fetched again, or let go for the room that it took.
  for (const std::string& name : pictures) {
    const fs::path path = dataFolder / ("Layer/" + name);
    // A picture that is gone counts as 0 bytes, so both outcomes pass.
    EXPECT_LE(fs::exists(path) ? fs::file_size(path) : 0, engine::kLargestBody) << name;
  }
  // The login was made vast as well, so a small file here means that it has been replaced.
  EXPECT_LE(fs::file_size(dataFolder / "login.txt"), kLargestRecord);
}

// Whatever a customer does is either there at the next launch, or the error stream says that it will not be.
class OverLongInput : public AccountTest {
 protected:
  void SetUp() override {
    // Starts before the launch, so that its messages are caught too.
    testing::internal::CaptureStderr();
    AccountTest::SetUp();
  }
  void TearDown() override {
    testing::internal::GetCapturedStderr();
    AccountTest::TearDown();
  }
  // Whether a line about the file has been said since the last question, and tells that cost.
  bool wasTold(const std::string& file, const std::string& cost) const {
    const std::string heard = testing::internal::GetCapturedStderr();
    // Taking the text ends the capture. It starts again at once, both for the next question and
    // because TearDown() ends a running one.
    testing::internal::CaptureStderr();
    const std::size_t line = heard.find(dataFolder / file + ":");
    // The cost must follow the file's name before the line ends. A cost that is not found has the
    // largest position, so the comparison fails.
    return line != std::string::npos && heard.find(cost, line) < heard.find('\n', line);
  }
};

TEST_F(OverLongInput, APickUpPointNamedLongerThanItsFileHoldsIsRefused) {
  signIn();
  shop.replaceNext("addr_info", R"({"state":true,"data":{"Address":[{"addr_id":"77","name":")" +
                                    std::string(8102, 'x') + R"("}]}})");
  for (const char* name : {pictures::kTabPickUp, "上海", "徐汇区", pictures::kChooseButton}) tap(name);
  EXPECT_TRUE(wasTold("place.txt", "refused"));
  const PlaceDataManager& held = *PlaceDataManager::getIntanse();
  // The refusal must hold in memory and on the disk: nothing is chosen, and a store read afresh
  // equals the running one.
  EXPECT_EQ(held.option.id, "");
  PlaceDataManager next;
  next.initData();
  EXPECT_EQ(next.WriteToJson(), held.WriteToJson());
}

TEST_F(OverLongInput, ALoginWhoseKeyCannotBeMadeSaysThatThePasswordIsNotRemembered) {
  // Makes a folder of the key file's name, so the key cannot be written there.
  writeData("login.key/in the way", "");
  openLogin();
  tap(pictures::kCheckBoxOff);
  logIn();
  // The login itself still succeeds; only remembering the password fails.
  EXPECT_THAT(toasts(), testing::ElementsAre("登录成功"));
  EXPECT_TRUE(wasTold("login.key", "the password is not remembered"));
}

using PlantedBasket = BeforeLaunch<AppTest>;

TEST_F(PlantedBasket, LinesWithNoGoodsOrNothingToPayForAreNeitherShownNorOrdered) {
  // Only the first line is fit to load: 102 has a count below 1, 103 a price below 0, and the last
  // has no id. What remains is 2 at 3.5, hence ¥7.00.
  writeData("shopping.txt", R"({"shopping":[{"id":"101","count":2,"price":3.5,"descirble":""},)"
                            R"({"id":"102","count":-5,"price":12.8},{"id":"103","count":1,"price":-64},)"
                            R"({"id":"","count":1,"price":2}]})");
  launch();
  tap(pictures::kTabBasket);
  shot("basket-planted");
  EXPECT_TRUE(shows("¥7.00"));
  EXPECT_FALSE(shows("-5"));
  EXPECT_EQ(ShoppingDataManager::getIntanse()->getSubOrder(),
            R"([{"catid":101,"count":2,"price":3.5,"descirble":"","spec_id":2}])");
}

// Permissions would not stop the superuser, so these put something else in the way.
class UnwritableFolder : public BeforeLaunch<AppTest> {
 protected:
  // One customer's way through the app, shared by both tests. The order of steps matters: the
  // basket needs goods, and the order needs the login and the point.
  void expectAWorkingApp() {
    launch();
    const auto pictures = productPictures();
    // all_of() is true for an empty list, so the list must also be shown to hold something.
    EXPECT_TRUE(!pictures.empty() && std::ranges::all_of(pictures, &XDrawNode::hasTexture));
    tap("烟台红富士苹果");
    tap("加入菜篮子");
    back();
    logInAndChooseAPoint();
    order();
    useTheSettings();
  }

 private:
  // The first tap on the choose button leads to the login form. Once logged in, the customer has
  // to tap it again.
  void logInAndChooseAPoint() {
    for (const char* name : {pictures::kTabPickUp, "上海", "徐汇区", pictures::kChooseButton}) tap(name);
    fill("用户名", demo::kCustomerPhone);
    fill("密码", demo::kCustomerPassword);
    for (const char* name : {pictures::kCheckBoxOff, pictures::kLoginButton, pictures::kChooseButton})
      tap(name);
  }

  void order() {
    for (const char* name : {pictures::kTabBasket, "结算", "收货信息"}) tap(name);
    back();
    tap("使用余额");
    tap("提交订单");
    EXPECT_EQ(lastToast(), "下单成功，已用余额支付");
    // The point can only come from memory here, since place.txt could not be written.
    EXPECT_EQ(shop.requests("orderCart").at(0).field("pupoint"), "11");
  }

  void useTheSettings() {
    for (const char* name : {"设置", "清除缓存", "版本信息"}) tap(name);
    EXPECT_NE(XMain::getInstance()->getVersion(), "");
    EXPECT_NE(lastToast(), "您有新的版本需要更新");
  }
};

// A plain file replaces the data folder itself, so nothing can be created beneath it. It must also
// keep its content.
TEST_F(UnwritableFolder, AFileInItsPlaceStopsNothing) {
  fs::remove_all(dataFolder.path());
  saveFile(dataFolder.path(), "in the way");
  expectAWorkingApp();
  EXPECT_EQ(loadFile(dataFolder.path()), "in the way");
}

TEST_F(UnwritableFolder, FoldersInThePlacesOfItsFilesStopNothing) {
  for (const std::string name : {"login.txt", "login.key", "place.txt"}) writeData(name + "/in the way", "");
  // The other way round: a file stands where the pictures' folder belongs.
  writeData("Layer", "");
  expectAWorkingApp();
  // Only the planted files may be found, so no failed write has left anything behind.
  EXPECT_THAT(filesIn(dataFolder.path()), testing::Each(testing::AnyOf("in the way", "Layer")));
}

}  // namespace
