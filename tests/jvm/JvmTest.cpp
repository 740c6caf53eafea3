/*
 * Starts a real Java machine inside the test program and checks the bridge in both directions.
 * Calls to the host go through JNI to a Java activity that records them, and the tests fetch that
 * record as text. The other way round, Java calls the native functions and the callbacks note what
 * arrives. All tests share one machine and one environment pointer, so each begins by emptying the
 * record.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include "app/Events.h"
#include "platform/engine/Director.h"
#include "platform/engine/Jni.h"
#include "tests/bridge/HostContract.h"
#include "tools/driver/TemporaryFolder.h"

// A Java machine raises segmentation faults on purpose and frees nothing at exit.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }

// Tells System.loadLibrary("pelmora") that the library is part of this program.
extern "C" JNIEXPORT jint JNI_OnLoad_pelmora(JavaVM*, void*) { return JNI_VERSION_1_8; }

namespace {

using engine::jni::callStatic;

constexpr auto kActivity = "com/pelmora/AppActivity";

class Jvm : public testing::Test {
 protected:
  // JNI allows one machine per process, hence the set-up once per suite. The environment belongs
  // to the thread that created it, so the tests must run on that thread. The class path is the
  // working directory, where the Java classes have to lie.
  static void SetUpTestSuite() {
    // Makes the machine check each JNI call, so that misuse is reported instead of passing
    // unnoticed. The options take a plain char pointer, hence the arrays.
    char check[] = "-Xcheck:jni";
    char classPath[] = "-Djava.class.path=.";
    JavaVMOption options[] = {{check}, {classPath}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
    JavaVM* machine = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    engine::jni::setCurrentEnv(env);
  }
  void SetUp() override {
    engine::files().setFolders(folder.path(), folder.path());
    takeCalls();
  }

  // Returns the recorded calls and forgets them. They come as bytes because JNI's own string
  // functions use a modified UTF-8, which spells a nul and an emoji differently. The local frame
  // gives back the references that pile up over the loops of the tests.
  static std::string takeCalls() {
    const engine::jni::LocalFrame frame(*env);
    const jclass activity = env->FindClass(kActivity);
    const auto bytes = static_cast<jbyteArray>(
        env->CallStaticObjectMethod(activity, env->GetStaticMethodID(activity, "takeCalls", "()[B")));
    EXPECT_FALSE(engine::jni::dropException(*env));
    std::string lines(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, env->GetArrayLength(bytes), reinterpret_cast<jbyte*>(lines.data()));
    return lines;
  }

  static inline JNIEnv* env = nullptr;
  driver::TemporaryFolder folder;
  SystemJNI& host = *SystemJNI::getInstance();
};

TEST_F(Jvm, EveryHostMethodIsFoundAndGetsItsArgumentsInOrder) {
  for (const auto& [make, line] : hostContract()) {
    make(host);
    EXPECT_EQ(takeCalls(), line);
  }
}

TEST_F(Jvm, ResultsComeBack) {
  engine::director().setView({"phone", {1080, 1920}});
  engine::director().setDesignWidth(720);
  // Still the view's own 1920 pixels, not the 1280 that a design width of 720 would make of them.
  EXPECT_EQ(host.getScreenHeight(), 1920);
  EXPECT_EQ(host.getPosY(), 50);
  EXPECT_EQ(host.getDistance(0, 0), 2.5f);
}

// The texts hold what conversion easily spoils: an emoji outside the basic plane, an embedded nul
// and half a surrogate pair, which arrives as U+FFFD. An empty text must still reach its listener.
// The s suffix keeps the characters after the nul in the expected text.
TEST_F(Jvm, EveryNativeIsFoundByItsExportedName) {
  std::vector<std::string> heard;
  const auto hear = [&](const std::string& who) {
    return [&heard, who](const std::string& text) { heard.push_back(who + " " + text); };
  };
  host.openImages("1.png", hear("picture"), 120, 120);
  host.ZCode(hear("scan"));
  engine::EventListener qq, weChat;
  qq.listen(events::kQQLogin, hear("qq"));
  weChat.listen(events::kWeChatLogin, hear("wechat"));

  EXPECT_EQ(callStatic<int>(kActivity, "callEveryNative"), 1);
  using namespace std::string_literals;
  EXPECT_EQ(heard,
            (std::vector{"picture /相册/🍎.png"s, "scan nul\0 lone\uFFFD"s, "qq 企鹅🐧"s, "qq "s, "wechat "s}));
}

// A sequence cut short becomes one replacement character, and the sound character after it
// survives. Stray bytes are replaced one by one, whereas an overlong form, an encoded surrogate or
// a value above U+10FFFF gives a single replacement for the whole sequence. U+10FFFF itself, the
// highest code point, passes.
TEST_F(Jvm, BrokenTextIsReplacedWhereItIsBroken) {
  const std::pair<std::string, std::string> cases[] = {
      {"cut \xE6\x96", "cut \uFFFD"},
      {"\xF0\x9F\x8D!", "\uFFFD!"},
      {"stray \x80\xFF 果", "stray \uFFFD\uFFFD 果"},
      {"overlong \xC0\xAF", "overlong \uFFFD"},
      {"surrogate \xED\xA0\xBD", "surrogate \uFFFD"},
      {"beyond \xF4\x90\x80\x80 \U0010FFFF", "beyond \uFFFD \U0010FFFF"},
  };
  for (const auto& [sent, arrived] : cases) {
    host.showToast(sent);
    EXPECT_EQ(takeCalls(), "ShowToast " + arrived);
  }
}

TEST_F(Jvm, WhatIsMissingOrThrowsGivesZeroAndLeavesNoException) {
  for (const auto& [className, method] :
       {std::pair{kActivity, "fail"}, {kActivity, "missing"}, {"com/pelmora/Missing", "fail"}}) {
    EXPECT_EQ(callStatic<int>(className, method), 0) << method;
    // A pending exception would spoil the next JNI call, so the bridge has to clear it before
    // returning zero.
    EXPECT_FALSE(env->ExceptionCheck()) << method;
  }
}

}  // namespace
