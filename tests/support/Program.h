// Runs one of the build's programs to its end.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct ProgramRun {
  int exitCode = 0;  // 128 + the signal, when one ended it.
  std::string output;
  std::string errors;

  friend std::ostream& operator<<(std::ostream& stream, const ProgramRun& run);
};

// The folder that holds "bin" and "resources".
std::string buildFolder();

// `name` is that of a program in "bin"; `input` is its standard input.
ProgramRun runProgram(const std::string& name, std::vector<std::string> arguments,
                      const std::string& input = "");
