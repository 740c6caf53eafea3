// A program that runs beside the test. If it still runs when this object ends, it is stopped.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/Program.h"
#include "tools/driver/TemporaryFolder.h"

class Process {
 public:
  // The first word is a path, or a name on the PATH. `input` is the program's standard input.
  explicit Process(std::vector<std::string> commandLine, const std::string& input = "");
  ~Process();

  bool hasEnded();
  // What it has printed so far.
  std::string output() const;
  std::string errors() const;
  // Waits for its end.
  ProgramRun finish();

 private:
  std::string fileOf(int stream) const { return streams_ / std::to_string(stream); }
  void reap(int waitOptions);

  const driver::TemporaryFolder streams_;
  pid_t id_ = 0;
  std::optional<int> exitCode_;
};
