// A line for the standard error stream in case the process dies while this object lives: by a sanitizer's
// report, by a fatal signal, or because the line was not renewed for so long that the process must hang.
#pragma once

#include <string>

namespace driver {

class LastWords {
 public:
  LastWords();
  LastWords(const LastWords&) = delete;
  LastWords& operator=(const LastWords&) = delete;
  ~LastWords();

  void renew(const std::string& line);
};

}  // namespace driver
