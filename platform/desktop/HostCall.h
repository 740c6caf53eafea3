// A call that the app has made on its host or on the social SDK, written out as text.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace desktop {

struct HostCall {
  std::string method;
  std::vector<std::string> arguments;

  // "method first|second|…"
  std::string text() const {
    std::string line = method;
    for (const std::string& argument : arguments)
      line += (&argument == &arguments.front() ? ' ' : '|') + argument;
    return line;
  }
  bool operator==(const HostCall&) const = default;
};

template <class T>
std::string argumentText(const T& value) {
  std::ostringstream text;
  text << std::boolalpha << value;
  return text.str();
}

}  // namespace desktop
