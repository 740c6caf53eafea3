/*
 * Fills a JNI function table whose entries work on plain C++ objects. A caller looks a method up
 * by name and signature, gets the address of its Method as the id, and calls it through
 * callStatic(), where call() unpacks the arguments and runs the body. Strings and classes are
 * Objects in references_ and live until the frame around them is popped.
 */
#include "platform/desktop/InProcessJni.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Jni.h"

namespace desktop {

// Entries that the constructor does not set stay null, so a JNI function must be added here before
// anything calls it. The table has no state of its own: self() finds the instance from the
// environment pointer, and one table serves every instance.
struct InProcessJni::Table : JNINativeInterface_ {
  static InProcessJni& self(JNIEnv* env) { return *static_cast<InProcessJni*>(env); }
  static const std::vector<jchar>& textOf(jstring text) { return static_cast<Object*>(text)->text; }

  template <class Result>
  static Result callStatic(JNIEnv* env, jclass, jmethodID id, const jvalue* values) {
    return static_cast<Result>(self(env).call(id, values));
  }

  Table() : JNINativeInterface_{} {
    PushLocalFrame = [](JNIEnv* env, jint) -> jint {
      self(env).frameStarts_.push_back(self(env).references_.size());
      return JNI_OK;
    };
    PopLocalFrame = [](JNIEnv* env, jobject) -> jobject {
      // Destroys the references made since the matching push: with 3 live at the push and 2 made
      // after it, the count goes from 5 back to 3. There must be a frame to pop.
      self(env).references_.resize(self(env).frameStarts_.back());
      self(env).frameStarts_.pop_back();
      return nullptr;
    };

    NewString = [](JNIEnv* env, const jchar* units, jsize length) {
      return static_cast<jstring>(self(env).newReference({units, units + length}));
    };
    GetStringLength = [](JNIEnv*, jstring text) { return static_cast<jsize>(textOf(text).size()); };
    GetStringRegion = [](JNIEnv*, jstring text, jsize start, jsize length, jchar* units) {
      std::copy_n(textOf(text).begin() + start, length, units);
    };

    FindClass = [](JNIEnv* env, const char* name) {
      return name == self(env).className_ ? static_cast<jclass>(self(env).newReference({})) : nullptr;
    };
    GetStaticMethodID = [](JNIEnv* env, jclass, const char* name, const char* signature) {
      return self(env).find(name, signature);
    };
    CallStaticVoidMethodA = callStatic<void>;
    CallStaticIntMethodA = callStatic<jint>;
    CallStaticFloatMethodA = callStatic<jfloat>;

    // Nothing here throws: a failed look-up only answers null.
    ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
  }
};

InProcessJni::InProcessJni(std::string className) : className_(std::move(className)) {
  static const Table table;
  functions = &table;
}

void InProcessJni::define(std::string name, std::string signature, Body body) {
  methods_.push_back({std::move(name), std::move(signature), std::move(body)});
}

jobject InProcessJni::newReference(std::vector<jchar> text) {
  return &references_.emplace_back(Object{{}, std::move(text)});
}

jmethodID InProcessJni::find(const std::string& name, const std::string& signature) {
  const auto found = std::ranges::find_if(
      methods_, [&](const Method& method) { return method.name == name && method.signature == signature; });
  return found == methods_.end() ? nullptr : reinterpret_cast<jmethodID>(&*found);
}

double InProcessJni::call(jmethodID id, const jvalue* values) {
  const Method& method = *reinterpret_cast<const Method*>(id);
  Arguments arguments;
  for (std::size_t at = 1; method.signature[at] != ')'; ++at, ++values) {
    switch (method.signature[at]) {
      case 'Z':
        arguments.emplace_back(values->z != JNI_FALSE);
        break;
      case 'I':
        arguments.emplace_back(values->i);
        break;
      case 'D':
        arguments.emplace_back(values->d);
        break;
      default:
        arguments.emplace_back(engine::jni::readText(*this, static_cast<jstring>(values->l)));
        at = method.signature.find(';', at);
    }
  }
  return method.body(arguments);
}

}  // namespace desktop
