// A JNI environment without a Java machine: one class, whose static methods are C++ functions. Its table
// holds only the functions that engine::jni calls.
#pragma once

#include <jni.h>

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace desktop {

class InProcessJni : public JNIEnv {
 public:
  using Argument = std::variant<bool, int, double, std::string>;
  using Arguments = std::vector<Argument>;
  // The result is converted to the type that the method's signature names.
  using Body = std::function<double(const Arguments&)>;

  explicit InProcessJni(std::string className);

  void define(std::string name, std::string signature, Body body);
  std::size_t liveReferences() const { return references_.size(); }

 private:
  struct Table;
  struct Method {
    std::string name;
    std::string signature;
    Body body;
  };
  // The class is an object without text.
  struct Object : _jstring {
    std::vector<jchar> text;
  };

  jobject newReference(std::vector<jchar> text);
  jmethodID find(const std::string& name, const std::string& signature);
  double call(jmethodID id, const jvalue* values);

  std::string className_;
  // Deques, because the handles given out are the elements' addresses.
  std::deque<Method> methods_;
  std::deque<Object> references_;
  std::vector<std::size_t> frameStarts_;
};

}  // namespace desktop
