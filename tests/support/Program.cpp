/*
 * Finds the build's folder from the running executable and runs a program from its bin folder,
 * with that program's path put first among the arguments.
 */
#include "tests/support/Program.h"

#include <filesystem>
#include <ostream>

#include "tests/support/Process.h"

std::ostream& operator<<(std::ostream& stream, const ProgramRun& run) {
  return stream << "exit code " << run.exitCode << '\n' << run.output << run.errors;
}

// /b/bin/tests gives /b, whatever the working folder is.
std::string buildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path(); }

ProgramRun runProgram(const std::string& name, std::vector<std::string> arguments, const std::string& input) {
  arguments.insert(arguments.begin(), buildFolder() + "/bin/" + name);
  return Process(std::move(arguments), input).finish();
}
