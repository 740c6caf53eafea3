// Why a command could not be carried out, in words for the author of the script or the test.
#pragma once

#include <stdexcept>
#include <string>

namespace driver {

class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline std::string inQuotes(const std::string& text) { return '"' + text + '"'; }

}  // namespace driver
