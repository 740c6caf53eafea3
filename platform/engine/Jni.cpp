/*
 * Converts text between UTF-8 and UTF-16 and calls static Java methods. callStatic opens a
 * LocalFrame, converts its arguments and passes them to invoke, which looks up the method and
 * clears exceptions before and after the call. setCurrentEnv has to come first: without an
 * environment callStatic returns an empty result and calls nothing.
 */
#include "platform/engine/Jni.h"

#include <vector>

namespace engine::jni {
namespace {

constexpr jint kFrameCapacity = 16;

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

// By the number of bytes that follow the first in UTF-8: the first byte's marker and the lowest character.
constexpr std::array<unsigned char, 4> kLeadMarker{0x00, 0xC0, 0xE0, 0xF0};
constexpr std::array<char32_t, 4> kLowest{0, 0x80, 0x800, kFirstPaired};

// Shared by the whole process, though a JNIEnv is valid only on the thread it belongs to.
JNIEnv* threadEnv = nullptr;

bool isSurrogate(char32_t c) { return c >= kHighSurrogate && c < kSurrogatesEnd; }
bool isLowSurrogate(char32_t c) { return c >= kLowSurrogate && c < kSurrogatesEnd; }

// Needs a non-empty view and takes at least one byte, which ends makeText's loop. A byte that does
// not continue the character stays for the next call: E2 82 41 gives U+FFFD, then "A".
char32_t takeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < kLeadMarker[1]) return kReplacement;
  // For E2 82 AC, two bytes follow and c starts as 2; the loop makes it 0x82, then 0x20AC.
  const int following = 1 + (lead >= kLeadMarker[2]) + (lead >= kLeadMarker[3]);
  char32_t c = lead - kLeadMarker[following];
  for (int i = 0; i < following; ++i) {
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
    c = c << 6 | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  // Refuses overlong forms, such as C0 80 for 0, and leads above F4, whose values exceed the last
  // character.
  return c < kLowest[following] || c > kLastCharacter || isSurrogate(c) ? kReplacement : c;
}

void appendUtf8(std::string& utf8, char32_t c) {
  // U+20AC passes two of the limits, so two bytes follow: E0 | 2 is E2, then come 82 and AC.
  int following = (c >= kLowest[1]) + (c >= kLowest[2]) + (c >= kLowest[3]);
  utf8 += static_cast<char>(kLeadMarker[following] | c >> 6 * following);
  while (following-- > 0) utf8 += static_cast<char>(0x80 | (c >> 6 * following & 0x3F));
}

void appendUtf16(std::vector<jchar>& units, char32_t c) {
  if (c < kFirstPaired) return units.push_back(c);
  // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D; the low ten bits, 0x200, give
  // DE00.
  units.push_back(kHighSurrogate + ((c - kFirstPaired) >> 10));
  units.push_back(kLowSurrogate + (c & 0x3FF));
}

}  // namespace

JNIEnv* currentEnv() { return threadEnv; }
void setCurrentEnv(JNIEnv* env) { threadEnv = env; }

jstring makeText(JNIEnv& env, std::string_view utf8) {
  std::vector<jchar> units;
  // One more, so that even an empty text has an address.
  units.reserve(utf8.size() + 1);
  while (!utf8.empty()) appendUtf16(units, takeCharacter(utf8));
  return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string readText(JNIEnv& env, jstring text) {
  const jsize length = text ? env.GetStringLength(text) : 0;
  if (length == 0) return {};
  std::vector<jchar> units(length);
  env.GetStringRegion(text, 0, length, units.data());

  std::string utf8;
  for (jsize i = 0; i < length; ++i) {
    char32_t c = units[i];
    if (isSurrogate(c)) {
      // Only a high surrogate directly before a low one is a pair, and the second unit is then
      // skipped. A lone one becomes a single U+FFFD.
      const bool paired = !isLowSurrogate(c) && i + 1 < length && isLowSurrogate(units[i + 1]);
      c = paired ? kFirstPaired + ((c - kHighSurrogate) << 10) + (units[++i] - kLowSurrogate) : kReplacement;
    }
    appendUtf8(utf8, c);
  }
  return utf8;
}

LocalFrame::LocalFrame(JNIEnv& env) : env_(env), pushed_(env.PushLocalFrame(kFrameCapacity) == JNI_OK) {}

LocalFrame::~LocalFrame() {
  // Popping after a failed push would release a frame that belongs to the caller.
  if (pushed_) env_.PopLocalFrame(nullptr);
}

bool dropException(JNIEnv& env) {
  if (!env.ExceptionCheck()) return false;
  env.ExceptionClear();
  return true;
}

jvalue detail::invoke(JNIEnv& env, const char* className, const char* method, const std::string& signature,
                      const jvalue* arguments) {
  // Making the arguments can run out of memory.
  if (dropException(env)) return {.j = 0};
  const jclass type = env.FindClass(className);
  // A failed lookup leaves an exception pending, under which no further lookup or call may be
  // made; the last line clears it.
  const jmethodID id = type ? env.GetStaticMethodID(type, method, signature.c_str()) : nullptr;

  jvalue result{.j = 0};
  if (id) {
    switch (signature.back()) {
      case 'I':
        result.i = env.CallStaticIntMethodA(type, id, arguments);
        break;
      case 'F':
        result.f = env.CallStaticFloatMethodA(type, id, arguments);
        break;
      default:
        env.CallStaticVoidMethodA(type, id, arguments);
    }
  }
  // After a throw the call's return value means nothing, so zero replaces it.
  return dropException(env) ? jvalue{.j = 0} : result;
}

}  // namespace engine::jni
