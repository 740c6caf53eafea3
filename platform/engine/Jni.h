// Calls into the host through JNI, on the engine's thread. Text crosses as UTF-16, because JNI's own "UTF"
// calls use an encoding that garbles emoji and aborts on broken input.
#pragma once

#include <jni.h>

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::jni {

// The environment of the engine's thread; null while there is no host.
JNIEnv* currentEnv();
void setCurrentEnv(JNIEnv* env);

// Both ways, whatever is not a well-formed character becomes U+FFFD. A null string reads as empty.
jstring makeText(JNIEnv& env, std::string_view utf8);
std::string readText(JNIEnv& env, jstring text);

// Releases the local references that were made during its life.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv& env);
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame();

 private:
  JNIEnv& env_;
  bool pushed_;
};

// Clears a pending Java exception. True when there was one.
bool dropException(JNIEnv& env);

namespace detail {

template <class T>
inline constexpr const char* kTypeCode = nullptr;
template <>
inline constexpr const char* kTypeCode<void> = "V";
template <>
inline constexpr const char* kTypeCode<bool> = "Z";
template <>
inline constexpr const char* kTypeCode<int> = "I";
template <>
inline constexpr const char* kTypeCode<float> = "F";
template <>
inline constexpr const char* kTypeCode<double> = "D";
template <>
inline constexpr const char* kTypeCode<std::string> = "Ljava/lang/String;";

inline jvalue toValue(JNIEnv&, bool flag) { return {.z = flag}; }
inline jvalue toValue(JNIEnv&, int number) { return {.i = number}; }
inline jvalue toValue(JNIEnv&, double number) { return {.d = number}; }
inline jvalue toValue(JNIEnv& env, const std::string& text) { return {.l = makeText(env, text)}; }

// The signature's last letter names the result's type. Zero when the method is missing or throws.
jvalue invoke(JNIEnv& env, const char* className, const char* method, const std::string& signature,
              const jvalue* arguments);

}  // namespace detail

// Calls a static method, whose signature follows from the C++ types. When the method is missing or
// throws, the result is 0.
template <class Result = void, class... Args>
Result callStatic(const char* className, const char* method, const Args&... args) {
  static_assert(((detail::kTypeCode<Args> != nullptr) && ...), "an argument has no Java type");
  JNIEnv* env = currentEnv();
  if (!env) return Result();
  const LocalFrame frame(*env);
  const std::string signature =
      (std::string("(") + ... + detail::kTypeCode<Args>)+")" + detail::kTypeCode<Result>;
  const std::array<jvalue, sizeof...(Args)> values{detail::toValue(*env, args)...};
  [[maybe_unused]] const jvalue result = detail::invoke(*env, className, method, signature, values.data());
  if constexpr (std::is_same_v<Result, int>)
    return result.i;
  else if constexpr (std::is_same_v<Result, float>)
    return result.f;
  else
    static_assert(std::is_void_v<Result>);
}

}  // namespace engine::jni
